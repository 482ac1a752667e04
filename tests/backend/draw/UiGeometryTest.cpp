// What the UI hands the rasteriser: a cut shape only where it is kept, a hidden middle not at all,
// and every part shaded as the whole shape (its own corners and half extents).

#ifdef HOMESTEAD_HAVE_WINDOW

#include "TableCase.h"
#include "backend/draw/UiGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// An 800 by 600 card. In its own frame it runs from -400 to 400 across and from -300 to 300 up,
// which are the numbers the tests below use.
UiQuad Card() {
    UiQuad q;
    q.centre = {500.0f, 900.0f};
    q.halfWidth = 400.0f;
    q.halfHeight = 300.0f;
    return q;
}

// The local rectangle the quads cover, from their corners.
struct Covered {
    // Starts inside out, so the first vertex replaces all four bounds. Geometry without vertices
    // stays inside out.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

Covered CoveredBy(const UiGeometry& g) {
    Covered c;
    for (const UiVertex& v : g.vertices) {
        c.x0 = std::min(c.x0, v.local[0]);
        c.y0 = std::min(c.y0, v.local[1]);
        c.x1 = std::max(c.x1, v.local[0]);
        c.y1 = std::max(c.y1, v.local[1]);
    }
    return c;
}

// Whether the point (in the shape's own frame) lies in one of the quads.
bool Inside(const UiGeometry& g, float x, float y) {
    // Relies on four vertices per quad, with the first and third at opposite corners, lowest and
    // highest. Points on an edge count as inside.
    for (size_t i = 0; i < g.vertices.size(); i += 4) {
        const float* a = g.vertices[i].local;
        const float* b = g.vertices[i + 2].local;
        if (x >= a[0] && x <= b[0] && y >= a[1] && y <= b[1]) {
            return true;
        }
    }
    return false;
}

// As the table below uses them, method 1 cuts across and 2 cuts upwards; origin 0 keeps the left
// or bottom end, 1 the right or top.
struct CutCase : TableCase {
    int method;
    int origin;
    float amount;
    Covered kept;  // what must be covered; the quad may run a unit past the cut
};

class CutShapeTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutShapeTest, OnlyTheKeptShareIsDrawnAndShadedAsTheWhole) {
    const CutCase& c = GetParam();
    UiFill fill;
    fill.method = c.method;
    fill.origin = c.origin;
    fill.amount = c.amount;
    UiGeometry g;
    g.AddShape(Card(), UiShape::RoundedRect, Color::white(), 20.0f, 0.0f, fill);
    ASSERT_EQ(g.QuadCount(), 1);
    const Covered got = CoveredBy(g);
    EXPECT_LE(got.x0, c.kept.x0);
    EXPECT_GE(got.x1, c.kept.x1);
    EXPECT_LE(got.y0, c.kept.y0);
    EXPECT_GE(got.y1, c.kept.y1);
    // Adds up the overshoot on all four sides. Once the four checks above hold no term is
    // negative, so one side cannot make up for another.
    EXPECT_LE(c.kept.x0 - got.x0 + got.x1 - c.kept.x1 + c.kept.y0 - got.y0 + got.y1 - c.kept.y1, 1.0f + 1e-3f)
        << "no more than a unit past the cut";
    for (const UiVertex& v : g.vertices) {
        // A cut quad still carries the whole card's half extents; with its own smaller ones, the
        // rounding would follow the cut instead of the card's corners.
        EXPECT_FLOAT_EQ(v.halfSize[0], 400.0f);
        EXPECT_FLOAT_EQ(v.halfSize[1], 300.0f);
        EXPECT_FLOAT_EQ(v.position[0], 500.0f + v.local[0]);
        EXPECT_FLOAT_EQ(v.position[1], 900.0f + v.local[1]);
    }
}

// A quarter of 800 is 200, so the left fill ends at -400 + 200 = -200. The top band is 0.22 of
// 600, or 132, and begins at 300 - 132 = 168.
INSTANTIATE_TEST_SUITE_P(
    Fills, CutShapeTest,
    ::testing::Values(CutCase{{"from the left, a quarter"}, 1, 0, 0.25f, {-400.0f, -300.0f, -200.0f, 300.0f}},
                      CutCase{{"from the right, a quarter"}, 1, 1, 0.25f, {200.0f, -300.0f, 400.0f, 300.0f}},
                      CutCase{{"from the bottom, half"}, 2, 0, 0.5f, {-400.0f, -300.0f, 400.0f, 0.0f}},
                      CutCase{{"from the top, a band"}, 2, 1, 0.22f, {-400.0f, 168.0f, 400.0f, 300.0f}},
                      CutCase{{"whole"}, 2, 1, 1.0f, {-400.0f, -300.0f, 400.0f, 300.0f}}),
    CaseNames());

// A border of 80 leaves a hole from -320 to 320 across and -220 to 220 up. The sample points sit
// one unit to either side of those limits.
TEST(UiFrameTest, ALargeShapesFrameLeavesTheMiddleOutAndKeepsEveryEdge) {
    UiGeometry g;
    g.AddShapeFrame(Card(), UiShape::SoftRect, Color{0.0f, 0.0f, 0.0f, 0.4f}, 60.0f, 26.0f, 80.0f);
    ASSERT_EQ(g.QuadCount(), 4);
    for (const auto& [x, y] : {std::pair{-399.0f, 0.0f}, {399.0f, 0.0f}, {0.0f, 299.0f}, {0.0f, -299.0f},
                               {-321.0f, -221.0f}, {321.0f, 221.0f}, {-399.0f, 299.0f}}) {
        EXPECT_TRUE(Inside(g, x, y)) << x << ", " << y << " is within the border";
    }
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {-319.0f, 0.0f}, {0.0f, 219.0f}}) {
        EXPECT_FALSE(Inside(g, x, y)) << x << ", " << y << " is hidden by what lies over it";
    }
    for (const UiVertex& v : g.vertices) {
        EXPECT_FLOAT_EQ(v.shape[0], static_cast<float>(UiShape::SoftRect));
        EXPECT_FLOAT_EQ(v.halfSize[0], 400.0f);
        EXPECT_FLOAT_EQ(v.halfSize[1], 300.0f);
    }
}

// The card is 140 high, less than two borders of 80, so there is no middle to leave out and a
// single quad covers it.
TEST(UiFrameTest, AShapeNarrowerThanTwoBordersIsDrawnWhole) {
    UiQuad small = Card();
    small.halfHeight = 70.0f;
    UiGeometry g;
    g.AddShapeFrame(small, UiShape::RoundedRect, Color::white(), 20.0f, 0.0f, 80.0f);
    ASSERT_EQ(g.QuadCount(), 1);
    EXPECT_TRUE(Inside(g, 0.0f, 0.0f));
}
}  // namespace

#endif
