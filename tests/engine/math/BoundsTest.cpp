/*
 * Checks, with numbers small enough to work out by hand, a box built from a centre and a full
 * size, whose stored extents are half that size, and the conversion between float and byte
 * colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "MathPrinters.h"

using namespace engine;

TEST(Bounds, CentreAndSizeGiveMinAndMax) {
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
}

TEST(Bounds, EncapsulateGrowsOnlyWherePointsLieOutside) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.encapsulate(Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b, Bounds({0, 0, 0}, {2, 2, 2}));
    b.encapsulate(Vector3(3, -1, 0));
    // The two ends move independently: the high x end goes from 1 to 3 while the low one stays at
    // -1, so the centre shifts to x = 1.
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    Bounds other({10, 0, 0}, {2, 2, 2});
    b.encapsulate(other);
    EXPECT_EQ(b.max(), Vector3(11, 1, 1));
}

TEST(Bounds, ContainsAndIntersectsCountTheFaces) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.contains({1, 1, 1}));
    EXPECT_FALSE(b.contains({1.001f, 0, 0}));
    EXPECT_TRUE(b.intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
    // This box spans x from 2.25 to 2.75, clear of the face at x = 1.
    EXPECT_FALSE(b.intersects(Bounds({2.5f, 0, 0}, {0.5f, 2, 2})));
}

TEST(Color32, FromColorRoundsClampsAndMapsNanToZero) {
    struct Case {
        float in;
        int out;
    } cases[] = {{0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.499f, 127}, {-0.2f, 0}, {1.7f, 255}, {NAN, 0}};
    for (const Case& c : cases) {
        Color32 b = Color32::fromColor({c.in, c.in, c.in, c.in});
        // 0.5 * 255 = 127.5 goes up to 128, while 0.499 * 255 = 127.245 gives 127.
        EXPECT_EQ(b.r, c.out) << c.in;
        EXPECT_EQ(b.a, c.out) << c.in;
    }
    EXPECT_EQ(Color32(255, 0, 51, 255).toColor(), Color(1.0f, 0.0f, 0.2f, 1.0f));
}
