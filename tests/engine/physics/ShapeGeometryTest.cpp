/*
 * Checks the geometry of world shapes with no scene or physics world: ray hits, bounds, closest
 * points and sphere overlap. Each test builds its shapes through one helper with fixed local
 * dimensions, so the expected numbers can be worked out by hand from those and the scale and
 * rotation passed in. Limits are tested from both sides, with values just inside and just outside
 * a surface or range.
 */
#include "engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

namespace {
// One set of dimensions serves the three kinds. The capsule lies along z and its height includes
// the caps: 3 / 2 - 0.5 leaves a half segment of 1. The centre is off the origin, so code that
// ignored the position would fail.
WorldShape Shape(ShapeKind kind, const Vector3& scale = Vector3::one(), const Quaternion& rot = Quaternion::identity()) {
    LocalShape local;
    local.kind = kind;
    local.size = {2.0f, 1.0f, 4.0f};
    local.radius = 0.5f;
    local.height = 3.0f;
    local.direction = 2;
    return MakeWorldShape(local, {1.0f, 0.0f, 0.0f}, rot, scale);
}

struct RayCase {
    const char* what;
    ShapeKind kind;
    Vector3 origin;
    Vector3 direction;
    // A miss leaves the normal empty, as it is not compared then.
    float expected;  // < 0: no hit
    Vector3 normal;
};
}  // namespace

TEST(ShapeGeometryTest, RaysMeetEachShapeWhereItsSurfaceIs) {
    // Box: 2 x 1 x 4 around (1, 0, 0). Sphere: radius 0.5. Capsule along z: caps 1 from the centre.
    const RayCase cases[] = {
        {"box from the side", ShapeKind::Box, {-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 5.0f, {-1.0f, 0.0f, 0.0f}},
        {"box from above", ShapeKind::Box, {1.5f, 9.0f, 1.9f}, {0.0f, -1.0f, 0.0f}, 8.5f, {0.0f, 1.0f, 0.0f}},
        {"box missed", ShapeKind::Box, {-5.0f, 0.6f, 0.0f}, {1.0f, 0.0f, 0.0f}, -1.0f, {}},
        {"box pointing away", ShapeKind::Box, {-5.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, -1.0f, {}},
        {"box from inside", ShapeKind::Box, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, -1.0f, {}},
        {"sphere", ShapeKind::Sphere, {1.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 4.5f, {0.0f, 1.0f, 0.0f}},
        {"sphere grazed off", ShapeKind::Sphere, {1.51f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, -1.0f, {}},
        {"capsule side", ShapeKind::Capsule, {1.0f, 5.0f, 0.7f}, {0.0f, -1.0f, 0.0f}, 4.5f, {0.0f, 1.0f, 0.0f}},
        {"capsule end", ShapeKind::Capsule, {1.0f, 0.0f, -9.0f}, {0.0f, 0.0f, 1.0f}, 7.5f, {0.0f, 0.0f, -1.0f}},
        {"capsule cap edge", ShapeKind::Capsule, {1.3f, 5.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, 5.0f - 0.4f, {0.6f, 0.8f, 0.0f}},
        {"capsule beyond the cap", ShapeKind::Capsule, {1.0f, 5.0f, 1.6f}, {0.0f, -1.0f, 0.0f}, -1.0f, {}},
    };
    for (const auto& c : cases) {
        const auto hit = IntersectRay(Shape(c.kind), c.origin, c.direction, 100.0f);
        if (c.expected < 0.0f) {
            EXPECT_FALSE(hit.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << c.what;
        // For the cap edge the ray passes 0.3 beside the axis, so it meets the cap at height
        // sqrt(0.25 - 0.09) = 0.4, where the normal is (0.3, 0.4) / 0.5.
        EXPECT_NEAR(hit->distance, c.expected, 1e-4f) << c.what;
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f) << c.what;
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f) << c.what;
        EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f) << c.what;
        // The maximum distance cuts hits off: the sphere met at 4.5 is missed with a limit of
        // 4.49.
        EXPECT_FALSE(IntersectRay(Shape(c.kind), c.origin, c.direction, c.expected - 0.01f).has_value()) << c.what;
    }
}

TEST(ShapeGeometryTest, RotatedBoxAndScaledShapes) {
    const WorldShape turned = Shape(ShapeKind::Box, Vector3::one(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Turned a quarter about y: its 4-long side now lies along x.
    const auto hit = IntersectRay(turned, {-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    // The near face is at 1 - 2 = -1, which is 4 from the start at -5.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
    // Extents are half sizes, so the 4-long side gives 2.
    EXPECT_NEAR(BoundsOf(turned).extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(BoundsOf(turned).extents.z, 1.0f, 1e-5f);

    const WorldShape ball = Shape(ShapeKind::Sphere, {1.0f, -4.0f, 2.0f});
    EXPECT_FLOAT_EQ(ball.radius, 2.0f);  // the largest axis, sign ignored
    const WorldShape capsule = Shape(ShapeKind::Capsule, {3.0f, 1.0f, 2.0f});
    EXPECT_FLOAT_EQ(capsule.radius, 1.5f);       // the larger cross axis
    EXPECT_FLOAT_EQ(capsule.halfSegment, 1.5f);  // 3 x 2 long, less the caps
    // The radius grows to 2 while half the height stays 1.5; the difference of -0.5 is held at 0.
    const WorldShape stubby = Shape(ShapeKind::Capsule, {4.0f, 1.0f, 1.0f});
    EXPECT_FLOAT_EQ(stubby.halfSegment, 0.0f);  // never shorter than a ball
    // A scale of zero still leaves the box some thickness.
    const WorldShape flat = Shape(ShapeKind::Box, {0.0f, 1.0f, 1.0f});
    EXPECT_GT(flat.halfExtents.x, 0.0f);
}

TEST(ShapeGeometryTest, ClosestPointAndSphereOverlap) {
    const WorldShape box = Shape(ShapeKind::Box);
    EXPECT_EQ(ClosestPointOn(box, {1.2f, 0.1f, 0.3f}), (Vector3{1.2f, 0.1f, 0.3f}));  // inside: itself
    // The box spans x 0 to 2 and y -0.5 to 0.5, and each coordinate is clamped to its own range.
    const Vector3 p = ClosestPointOn(box, {5.0f, 3.0f, 0.0f});
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    // Touching counts as overlap: the gap to the face at x = 2 equals the radius.
    EXPECT_TRUE(OverlapsSphere(box, {2.5f, 0.0f, 0.0f}, 0.5f));
    EXPECT_FALSE(OverlapsSphere(box, {2.51f, 0.0f, 0.0f}, 0.5f));
    const WorldShape capsule = Shape(ShapeKind::Capsule);
    const Vector3 q = ClosestPointOn(capsule, {1.0f, 0.0f, 9.0f});
    EXPECT_NEAR(q.z, 1.5f, 1e-5f);
    // The capsule's top is at y = 0.5, a gap of 0.4 that the two radii straddle.
    EXPECT_TRUE(OverlapsSphere(capsule, {1.0f, 0.9f, 0.0f}, 0.41f));
    EXPECT_FALSE(OverlapsSphere(capsule, {1.0f, 0.9f, 0.0f}, 0.39f));
}
