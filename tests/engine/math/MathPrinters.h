/*
 * Lets the math tests print vectors and quaternions as numbers and compare them with a tolerance.
 * GoogleTest finds the PrintTo overloads by argument-dependent lookup, so they have to stay in the
 * namespace of the types they print. The comparisons return an AssertionResult for use inside
 * EXPECT_TRUE, which then reports both values.
 */
#pragma once

// Readable failure output and tolerant comparisons for the math types.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vector4 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

// Every component within tolerance (and none NaN).
template <typename V>
testing::AssertionResult near(V actual, V expected, float tolerance, int components) {
    for (int i = 0; i < components; ++i) {
        float a = actual[i];
        float e = expected[i];
        // The negated <= is what rejects NaN: a plain > would be false for it and let it pass.
        // Equal infinities fail too, since their difference is NaN.
        if (!(std::fabs(a - e) <= tolerance)) {
            return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within "
                                               << tolerance << " of " << testing::PrintToString(expected);
        }
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult near(Vector2 a, Vector2 e, float tolerance = 1e-5f) {
    return near(a, e, tolerance, 2);
}
inline testing::AssertionResult near(Vector3 a, Vector3 e, float tolerance = 1e-5f) {
    return near(a, e, tolerance, 3);
}
inline testing::AssertionResult near(Vector4 a, Vector4 e, float tolerance = 1e-5f) {
    return near(a, e, tolerance, 4);
}

// The same rotation: q and -q count as equal.
inline testing::AssertionResult sameRotation(Quaternion actual, Quaternion expected,
                                             float tolerance = 1e-5f) {
    // For unit quaternions |dot| is the cosine of half the angle between them, so the default 1e-5
    // accepts rotations up to about 0.5 degrees apart. The upper bound catches results that are
    // too long, and NaN fails both comparisons.
    float d = std::fabs(Quaternion::dot(actual, expected));
    if (d >= 1.0f - tolerance && d <= 1.0f + tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not the rotation "
                                       << testing::PrintToString(expected) << " (|dot| " << d << ")";
}

}  // namespace engine
