/*
 * Checks a line's stored points: how many there are, how they are read and written, and where they
 * lie in the world. Setting the count resizes the list, and only then can a point be set by index.
 * An index outside the list is logged and otherwise ignored, so a caller sees no exception.
 */
#include "engine/ui/LineRenderer.h"

#include "engine/ui/UiTestScene.h"

#include <vector>

namespace {
class LineRendererTest : public UiTestScene {};
}  // namespace

TEST_F(LineRendererTest, RubberBandOfTwoPoints) {
    LineRenderer& line = scene().CreateGameObject("Dragger").AddComponent<LineRenderer>();
    EXPECT_EQ(line.positionCount(), 0);

    // Press: shown with two points, the first at the press point.
    line.SetEnabled(true);
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 0, 2});
    line.SetPosition(1, {1.5f, 0, 2.5f});
    EXPECT_TRUE(line.isActiveAndEnabled());
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(0), Vector3(1, 0, 2));
    EXPECT_EQ(line.GetPosition(1), Vector3(1.5f, 0, 2.5f));

    // The next press sets the count again: the points are kept, nothing grows.
    line.SetPositionCount(2);
    EXPECT_EQ(line.GetPosition(1), Vector3(1.5f, 0, 2.5f));

    // Release hides it.
    line.SetEnabled(false);
    EXPECT_FALSE(line.isActiveAndEnabled());
}

TEST_F(LineRendererTest, CountsAndIndexesOutsideTheLine) {
    LineRenderer& line = scene().CreateGameObject("Line").AddComponent<LineRenderer>();
    const std::vector<Vector3> pts{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    line.SetPositions(pts);
    EXPECT_EQ(line.positionCount(), 3);
    // Growing from 3 to 5 adds points 3 and 4 at zero; a negative count, as below, is taken as 0.
    line.SetPositionCount(5);
    EXPECT_EQ(line.GetPosition(4), Vector3::zero());
    line.SetPositionCount(-1);
    EXPECT_EQ(line.positionCount(), 0);

    LogCapture log;
    // With no points even index 0 is outside, and writing there must not lengthen the line.
    line.SetPosition(0, {9, 9, 9});
    EXPECT_EQ(line.GetPosition(-1), Vector3::zero());
    EXPECT_EQ(line.positionCount(), 0);
    EXPECT_TRUE(log.Contains("LineRenderer.SetPosition: index 0 is out of bounds (positionCount 0)"));
    EXPECT_TRUE(log.Contains("LineRenderer.GetPosition: index -1 is out of bounds (positionCount 0)"));
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
    LineRenderer& line = scene().CreateGameObject("Line").AddComponent<LineRenderer>();
    line.transform().SetPosition({10, 0, 0});
    line.SetPositionCount(1);
    line.SetPosition(0, {1, 2, 3});
    EXPECT_EQ(line.GetWorldPosition(0), Vector3(1, 2, 3));
    // The stored point is untouched; only its reading changes. The object's x of 10 was ignored
    // before and is now added: 1 + 10 = 11.
    line.useWorldSpace = false;
    EXPECT_EQ(line.GetWorldPosition(0), Vector3(11, 2, 3));
}
