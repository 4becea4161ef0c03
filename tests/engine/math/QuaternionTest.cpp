/*
 * Checks rotations stored as x, y, z, w and given as Euler angles in degrees. Since q and -q are
 * the same rotation, results are mostly compared by sameRotation or by where they take a vector,
 * and exact equality is kept for values that come out without rounding. The Euler test comes early
 * because it fixes the turning directions that later tests use when they build their expected
 * values with euler. Degenerate input, such as zero axes, zero quaternions and opposite
 * directions, must give a usable rotation and not NaN.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/MathPrinters.h"

namespace engine {
namespace {

TEST(Quaternion, DefaultIsIdentityAndLeavesVectorsAlone) {
    EXPECT_EQ(Quaternion(), Quaternion::identity());
    EXPECT_EQ(Quaternion::identity(), Quaternion(0, 0, 0, 1));
    EXPECT_EQ(Quaternion() * Vector3(1, -2, 3), Vector3(1, -2, 3));
}

// Each case: euler angles, a vector, where the rotation takes it. The mixed cases only hold for the
// order z, then x, then y about the world axes.
TEST(Quaternion, EulerTurnsVectorsInTheEngineConvention) {
    struct Case {
        Vector3 angles, v, expected;
    };
    // Positive yaw turns forward to right, positive pitch tips forward down and positive roll
    // turns right to up. In {90, 90, 0} the pitch comes first and takes forward to down, which the
    // yaw leaves alone; the other order would end at right. {30, 90, 0} first gives (0, -0.5,
    // 0.866), then the yaw moves z into x.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::forward(), Vector3::forward()},
        {{0, 45, 0}, Vector3::forward(), {0.70710678f, 0, 0.70710678f}},
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{30, 90, 0}, Vector3::forward(), {0.8660254f, -0.5f, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(Quaternion::euler(c.angles) * c.v, c.expected))
            << "euler" << testing::PrintToString(c.angles) << " * " << testing::PrintToString(c.v);
    }
    EXPECT_TRUE(sameRotation(Quaternion::euler(10, 20, 30), Quaternion::euler(Vector3(10, 20, 30))));
}

TEST(Quaternion, CompositionAppliesTheRightFactorFirst) {
    Quaternion yaw = Quaternion::euler(0, 90, 0);
    Quaternion pitch = Quaternion::euler(90, 0, 0);
    // pitch first: right stays right, then the yaw takes it to back.
    EXPECT_TRUE(near((yaw * pitch) * Vector3::right(), Vector3::back()));
    // yaw first: right goes to back, then the pitch takes back to up.
    EXPECT_TRUE(near((pitch * yaw) * Vector3::right(), Vector3::up()));
    Quaternion a = Quaternion::euler(12, -40, 77);
    Quaternion b = Quaternion::euler(-63, 5, 150);
    Vector3 v{0.3f, -2, 1.5f};
    // Rotating by the product must equal rotating by b and then by a; angles with no symmetry keep
    // a swapped order from passing by chance.
    EXPECT_TRUE(near((a * b) * v, a * (b * v), 1e-5f));
    Quaternion c = a;
    c *= b;
    EXPECT_EQ(c, a * b);
}

TEST(Quaternion, AngleAxis) {
    EXPECT_TRUE(sameRotation(Quaternion::angleAxis(90, Vector3::up()), Quaternion::euler(0, 90, 0)));
    // The axis has length 5 and must be normalized first, or the result would not be a unit
    // quaternion.
    EXPECT_TRUE(sameRotation(Quaternion::angleAxis(90, {0, 5, 0}), Quaternion::euler(0, 90, 0)));
    EXPECT_TRUE(sameRotation(Quaternion::angleAxis(-30, Vector3::right()), Quaternion::euler(-30, 0, 0)));
    EXPECT_EQ(Quaternion::angleAxis(90, Vector3::zero()), Quaternion::identity());
    // A third of a turn about the diagonal cycles the axes: x to y, y to z, z to x.
    EXPECT_TRUE(near(Quaternion::angleAxis(120, {1, 1, 1}) * Vector3::right(), Vector3::up()));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::euler(25, -70, 130);
    Vector3 v{1, 2, 3};
    EXPECT_TRUE(near(Quaternion::inverse(q) * (q * v), v, 1e-5f));
    EXPECT_TRUE(sameRotation(q * Quaternion::inverse(q), Quaternion::identity()));
    // A zero quaternion has no inverse, and dividing by its squared length would give NaN.
    EXPECT_EQ(Quaternion::inverse({0, 0, 0, 0}), Quaternion::identity());
    // A quaternion of length 2 is inverted as a quaternion, not just conjugated.
    Quaternion twice{0, 0, 0, 2};
    // The conjugate is divided by the squared length: 2 / 4 = 0.5.
    EXPECT_EQ(Quaternion::inverse(twice), Quaternion(0, 0, 0, 0.5f));
}

TEST(Quaternion, AngleBetweenRotationsTakesTheShortWay) {
    Quaternion yaw90 = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw90), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 270, 0)), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::angle(Quaternion::euler(0, 10, 0), Quaternion::euler(0, 350, 0)), 20, 1e-3f);
    Quaternion negated{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    // Exactly 0 is a strict demand: a dot product one float step below 1 would already become
    // about 0.04 degrees through acos.
    EXPECT_EQ(Quaternion::angle(yaw90, negated), 0.0f);
    EXPECT_EQ(Quaternion::angle(yaw90, yaw90), 0.0f);
    EXPECT_FLOAT_EQ(Quaternion::dot(Quaternion::identity(), Quaternion(1, 2, 3, 4)), 4.0f);
}

TEST(Quaternion, EulerAnglesOfKnownRotations) {
    struct Case {
        Vector3 in, expected;
    };
    // Angles come back in [0, 360), so -30 reads as 330, and 725 loses two full turns to become 5.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 725, 0}, {0, 5, 0}},
        // Past the pole, the same rotation with x back within [-90, 90].
        {{120, 0, 0}, {60, 180, 180}},
        // At the poles only y - z (x = 90) or y + z (x = -90) counts: it all goes to y.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        Vector3 out = Quaternion::euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // Compare on the circle: 359.9999 and 0 are the same angle.
            float diff = std::fabs(std::remainder(out[i] - c.expected[i], 360.0f));
            // The tolerance is wide because the sine is flat near 90 degrees: one float step below
            // 1 is already about 0.02 degrees of pitch.
            EXPECT_LT(diff, 2e-2f) << "euler" << testing::PrintToString(c.in) << " gave "
                                   << testing::PrintToString(out);
        }
    }
}

TEST(Quaternion, EulerAnglesRoundTripEverywhereIncludingThePoles) {
    std::vector<float> pitches;
    for (float x = -180; x <= 180; x += 15) pitches.push_back(x);
    // Pitches close to the pole on both sides, where the switch between the general case and the
    // pole case could lose precision or jump.
    for (float x : {89.0f, 89.9f, 89.99f, 89.999f, 90.001f, 90.01f, 90.1f, 91.0f}) {
        pitches.push_back(x);
        pitches.push_back(-x);
    }
    for (float x : pitches) {
        for (float y = -180; y <= 360; y += 45) {
            for (float z = -180; z <= 360; z += 45) {
                Quaternion q = Quaternion::euler(x, y, z);
                Vector3 e = q.eulerAngles();
                for (int i = 0; i < 3; ++i) {
                    // A failed ASSERT ends the test at once, so a single mistake does not print
                    // thousands of lines from the nested loops.
                    ASSERT_GE(e[i], 0.0f);
                    ASSERT_LT(e[i], 360.0f);
                }
                // The angles themselves may differ from the input, as several triples describe one
                // rotation, so the rotations are compared by where they take the three axes.
                Quaternion back = Quaternion::euler(e);
                for (Vector3 axis : {Vector3::forward(), Vector3::up(), Vector3::right()}) {
                    ASSERT_TRUE(near(back * axis, q * axis, 2e-4f))
                        << "euler(" << x << ", " << y << ", " << z << ") -> " << testing::PrintToString(e);
                }
                // This leaves out the poles, where y and z merge, and also pitches beyond 90,
                // which come back folded, such as 120 as 60 with y and z turned by 180.
                if (std::fabs(x) < 89.0f) {
                    // Away from the poles the angles themselves come back.
                    Vector3 in{x, y, z};
                    for (int i = 0; i < 3; ++i) {
                        ASSERT_LT(std::fabs(std::remainder(e[i] - in[i], 360.0f)), 1e-2f)
                            << "euler(" << x << ", " << y << ", " << z << ") -> "
                            << testing::PrintToString(e);
                    }
                }
            }
        }
    }
}

TEST(Quaternion, LerpAndSlerpClampTakeTheShortWayAndStayUnit) {
    Quaternion yaw90 = Quaternion::euler(0, 90, 0);
    EXPECT_TRUE(
        sameRotation(Quaternion::slerp(Quaternion::identity(), yaw90, 0.5f), Quaternion::euler(0, 45, 0)));
    EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), yaw90, 0.25f),
                             Quaternion::euler(0, 22.5f, 0)));
    // t is clamped to [0, 1], so 3 gives the end and -1 the start; the unclamped form goes on to
    // twice the turn.
    EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), yaw90, 3.0f), yaw90));
    EXPECT_TRUE(
        sameRotation(Quaternion::slerp(Quaternion::identity(), yaw90, -1.0f), Quaternion::identity()));
    EXPECT_TRUE(sameRotation(Quaternion::slerpUnclamped(Quaternion::identity(), yaw90, 2.0f),
                             Quaternion::euler(0, 180, 0)));
    // 270 degrees one way is 90 the other: half of it is -45.
    EXPECT_TRUE(sameRotation(Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 270, 0), 0.5f),
                             Quaternion::euler(0, -45, 0)));
    // The negated end has a negative dot product with the identity. Unless one end is flipped, the
    // path runs the long way and its middle is a yaw of -135 instead of 45.
    Quaternion negated{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    EXPECT_TRUE(
        sameRotation(Quaternion::slerp(Quaternion::identity(), negated, 0.5f), Quaternion::euler(0, 45, 0)));
    EXPECT_TRUE(
        sameRotation(Quaternion::lerp(Quaternion::identity(), negated, 0.5f), Quaternion::euler(0, 45, 0)));
    Quaternion l = Quaternion::lerp(Quaternion::identity(), Quaternion::euler(0, 0, 170), 0.3f);
    // Blending components cuts across the unit sphere: here the raw blend has a length of about
    // 0.79, so lerp has to normalize it.
    EXPECT_NEAR(Quaternion::dot(l, l), 1.0f, 1e-6f);
    EXPECT_TRUE(sameRotation(Quaternion::lerp(Quaternion::identity(), yaw90, 9.0f), yaw90));
    // Equal ends: no division by a zero sine.
    Quaternion same = Quaternion::slerp(yaw90, yaw90, 0.5f);
    EXPECT_FALSE(std::isnan(same.w));
    EXPECT_TRUE(sameRotation(same, yaw90));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion target = Quaternion::euler(0, 90, 0);
    Quaternion step = Quaternion::rotateTowards(Quaternion::identity(), target, 30);
    EXPECT_TRUE(sameRotation(step, Quaternion::euler(0, 30, 0)));
    // A step larger than the 90 degrees left must stop at the target and not turn past it.
    EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(Quaternion::identity(), target, 200), target));
    // No angle is left here, so the step as a fraction of it would be a division by zero.
    EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(target, target, 5), target));
    EXPECT_TRUE(
        sameRotation(Quaternion::rotateTowards(Quaternion::identity(), target, 0), Quaternion::identity()));
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    struct Case {
        Vector3 forward;
        Quaternion expected;
    };
    // The directions need not be unit length. {0, -1, 1} points down, which is a positive pitch.
    // {1, 1.414, 1} rises as much as it runs horizontally, since sqrt(1 + 1) = 1.414, so it is
    // pitched by -45 and yawed by 45.
    const Case cases[] = {
        {Vector3::forward(), Quaternion::identity()},
        {Vector3::right(), Quaternion::euler(0, 90, 0)},
        {Vector3::back(), Quaternion::euler(0, 180, 0)},
        {Vector3::left(), Quaternion::euler(0, -90, 0)},
        {{3, 0, 3}, Quaternion::euler(0, 45, 0)},
        {{0, -1, 1}, Quaternion::euler(45, 0, 0)},
        {{1, 1.41421356f, 1}, Quaternion::euler(-45, 45, 0)},
        // Along up there is no way to keep up: the shortest turn from forward.
        {Vector3::down(), Quaternion::euler(90, 0, 0)},
        {{0, 7, 0}, Quaternion::euler(-90, 0, 0)},
        {Vector3::zero(), Quaternion::identity()},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::lookRotation(c.forward);
        EXPECT_TRUE(sameRotation(q, c.expected)) << "forward " << testing::PrintToString(c.forward);
    }
}

TEST(Quaternion, LookRotationWithAnotherUp) {
    // Forward stays in place and the second argument sets the roll, so the rotated up must point
    // to the right.
    Quaternion rolled = Quaternion::lookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(near(rolled * Vector3::forward(), Vector3::forward()));
    EXPECT_TRUE(near(rolled * Vector3::up(), Vector3::right()));
    // An up that is not at right angles is straightened.
    Quaternion q = Quaternion::lookRotation({1, 0, 0}, {1, 1, 0});
    // Taking the part along forward out of {1, 1, 0} leaves {0, 1, 0}. Forward is kept exactly and
    // up gives way.
    EXPECT_TRUE(near(q * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(near(q * Vector3::up(), Vector3::up()));
    // A zero up is like an up parallel to forward: no NaN.
    Quaternion noUp = Quaternion::lookRotation(Vector3::right(), Vector3::zero());
    EXPECT_FALSE(std::isnan(noUp.w));
    EXPECT_TRUE(near(noUp * Vector3::forward(), Vector3::right()));
}

TEST(Quaternion, FromToRotationIncludingOppositeDirections) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite directions have a zero cross product, so the axis must be chosen some other way.
    // Any axis at right angles to them is correct, which is why no fixed quaternion is expected.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()},
        {Vector3::up(), {1, 1, 0}},
        {{1, 2, 3}, {-3, 0.5f, 2}},
        {Vector3::forward(), Vector3::back()},
        {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::down()},
        {{2, 0, 0}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::fromToRotation(c.from, c.to);
        // A rotation keeps lengths, so the two ends are compared as unit vectors.
        EXPECT_TRUE(near(q * c.from.normalized(), c.to.normalized()))
            << testing::PrintToString(c.from) << " -> " << testing::PrintToString(c.to);
        // Many rotations take one direction to the other; the angle check accepts the shortest and
        // rejects one with an extra twist.
        EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), q), Vector3::angle(c.from, c.to), 2e-2f);
    }
    // A zero vector has no direction to turn from or to, so nothing is turned.
    EXPECT_EQ(Quaternion::fromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
    EXPECT_EQ(Quaternion::fromToRotation(Vector3::up(), Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, Normalize) {
    EXPECT_EQ(Quaternion::normalize({0, 0, 0, 2}), Quaternion::identity());
    // There is no direction to keep in a zero quaternion, so the identity stands in for a division
    // by zero.
    EXPECT_EQ(Quaternion::normalize({0, 0, 0, 0}), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, 3, 0, 4).normalized(), Quaternion(0, 0.6f, 0, 0.8f));
}

}  // namespace
}  // namespace engine
