/*
 * Checks where UI objects end up on a 1080 x 1920 canvas, with the origin at the bottom left and y
 * pointing up. Each test builds a small tree under a root canvas, sets anchors, sizes, rotation or
 * scale, and reads back rectangles or corners in canvas units. Rectangles follow their settings at
 * once, while the layout group gets a step to place its children.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"

#include "engine/ui/UiTestScene.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
// Compares with a small tolerance, since rotations and fractions of a size leave rounding errors.
void ExpectNear(const Vector2& a, const Vector2& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

class RectTransformTest : public UiTestScene {};
}  // namespace

TEST_F(RectTransformTest, CanvasRectFollowsAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        // Given as lower anchor, upper anchor, pivot, offset and size, where the size is added to
        // the distance between the anchors. "Stretched across": 400 - 40 = 360 wide, centred at y
        // 960 + 30 = 990, so its bottom is at 990 - 30 = 960.
        RectLayout layout;
        Rect expected;
    };
    // Parent: a 400 x 200 panel centred on the canvas, so spanning x 340..740, y 860..1060.
    const std::vector<Case> cases{
        {"centred box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {490, 935, 100, 50}},
        {"bottom-left corner, pivot there", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {350, 880, 100, 50}},
        {"top-right, pivot there", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}}, {630, 990, 100, 50}},
        {"stretched, no inset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {340, 860, 400, 200}},
        {"stretched across, fixed height", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 30}, {-40, 60}}, {360, 960, 360, 60}},
        {"anchored position moves the pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {50, 0}, {100, 50}}, {590, 910, 100, 50}},
    };
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    GameObject& panel = Ui::CreateObject(scene(), "Panel", canvas.transform());
    panel.GetComponent<RectTransform>()->SetAnchoredRect({0.5f, 0.5f}, {0, 0}, {400, 200});
    GameObject& box = Ui::CreateObject(scene(), "Box", panel.transform());
    RectTransform& rt = *box.GetComponent<RectTransform>();
    for (const Case& c : cases) {
        // The same box is laid out again for each row with no step between, so the rectangle read
        // next must not be one left from the row before.
        rt.SetLayout(c.layout);
        const Rect r = rt.GetCanvasRect();
        ExpectNear(r.min(), c.expected.min(), c.what);
        ExpectNear(r.size(), c.expected.size(), c.what);
    }
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenWhateverItsOwnValues) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    // Values that would give a tiny offset box if the root canvas obeyed them.
    canvas.GetComponent<RectTransform>()->SetAnchoredRect({0, 0}, {300, 300}, {10, 10});
    EXPECT_EQ(canvas.GetComponent<RectTransform>()->GetCanvasRect(), Rect(0, 0, 1080, 1920));
    GameObject& full = Ui::CreateObject(scene(), "Full", canvas.transform());
    // Insets from left, right, bottom and top: the right edge is 1080 - 60 = 1020 and the top
    // stays at 1920.
    full.GetComponent<RectTransform>()->SetStretched(40, 60, 100, 0);
    const Rect r = full.GetComponent<RectTransform>()->GetCanvasRect();
    ExpectNear(r.min(), {40, 100}, "insets");
    ExpectNear(r.max(), {1020, 1920}, "insets");
}

TEST_F(RectTransformTest, RotationAndScaleCarryTheChildren) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    // The force indicator: a container turned about its pivot with an arrow pointing up in it.
    GameObject& container = Ui::CreateAnchored(scene(), "ArrowContainer", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject& arrow = Ui::CreateObject(scene(), "Arrow", container.transform(),
                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0, 0}, {20, 200}});
    // The arrow's pivot is the middle of its lower edge, which sits on the container at (540,
    // 960). Upright, its top left is 10 to the left and 200 up: (530, 1160).
    RectTransform& tip = *arrow.GetComponent<RectTransform>();
    ExpectNear(tip.GetCanvasCorners()[1], {530, 1160}, "upright top-left");

    container.transform().SetLocalEulerAngles({0, 0, -90});  // clockwise: the arrow points right
    // A quarter turn clockwise takes an offset (x, y) to (y, -x), so the top left goes from (-10,
    // 200) to (200, 10), which is (740, 970). Corners keep their index when turned.
    const auto corners = tip.GetCanvasCorners();
    ExpectNear(corners[1], {740, 970}, "turned top-left");
    ExpectNear(corners[2], {740, 950}, "turned top-right");
    EXPECT_NEAR(tip.GetCanvasRotation(), -90.0f, 0.01f);
    EXPECT_TRUE(tip.ContainsCanvasPoint({700, 960}));
    EXPECT_FALSE(tip.ContainsCanvasPoint({540, 1100}));  // where it pointed before

    // The turn is undone first, so that only the scale acts: 20 x 200 becomes 40 x 400, growing
    // from the pivot at (540, 960).
    container.transform().SetLocalEulerAngles({0, 0, 0});
    container.transform().SetLocalScale({2, 2, 1});
    const Rect r = tip.GetCanvasRect();
    ExpectNear(r.min(), {520, 960}, "scaled");
    ExpectNear(r.size(), {40, 400}, "scaled");
}

TEST_F(RectTransformTest, LayoutGroupLinesChildrenUpInCreationOrder) {
    GameObject& canvas = Ui::CreateCanvas(scene(), "Canvas");
    GameObject& row = Ui::CreateAnchored(scene(), "Points", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {600, 100});
    row.AddComponent<LayoutGroup>().spacing = 20.0f;
    std::vector<RectTransform*> points;
    for (int i = 0; i < 3; ++i) {
        GameObject& p = Ui::CreateObject(scene(), "Point", row.transform());
        p.GetComponent<RectTransform>()->SetSizeDelta({60, 60});
        // Kept as pointers because the three objects share one name and could not be told apart by
        // it.
        points.push_back(p.GetComponent<RectTransform>());
    }
    // Gives the layout group a frame in which to place the children.
    engine.Step();
    // 3 x 60 + 2 x 20 = 220 wide, centred on x 540.
    ExpectNear(points[0]->GetCanvasRect().center(), {460, 960}, "first");
    // The row's left edge is 540 - 110 = 430, so the first centre is at 460 and each further one
    // lies 60 + 20 = 80 to the right.
    ExpectNear(points[1]->GetCanvasRect().center(), {540, 960}, "second");
    ExpectNear(points[2]->GetCanvasRect().center(), {620, 960}, "third");
}
