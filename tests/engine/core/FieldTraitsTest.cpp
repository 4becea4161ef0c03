/*
 * Checks how JSON values turn into typed fields, and which ones are refused. Each test goes
 * through read, which parses a text, hands it to FieldTraits for the wanted type and returns the
 * success flag together with the value. Mode and Settings stand for an enum and a record of a
 * game's own, made readable by specialising EnumNames and RecordFields.
 */
#include <gtest/gtest.h>

#include "engine/core/FieldTraits.h"
#include "engine/scene/Content.h"

using namespace engine;

namespace {

// Bad JSON fails the test with the parser's message and yields an empty Value, so the caller can
// carry on.
Value parse(const char* json) {
    std::string error;
    auto v = parseJson(json, error);
    EXPECT_TRUE(v) << error;
    return v ? *v : Value();
}

template <class T>
std::pair<bool, T> read(const char* json) {
    // Value-initialised, so a member missing from the text keeps its default: {"x": 1, "z": 3}
    // gives (1, 0, 3).
    T out{};
    NullLoadContext ctx;
    bool ok = FieldTraits<T>::read(parse(json), out, ctx);
    return {ok, out};
}

enum class Mode { Off, On };

struct Settings {
    float torque = 0;
    int gears = 0;
};

}  // namespace

// Must stand before the first use of FieldTraits with Mode, and outside the unnamed namespace,
// because it specialises a template of engine.
template <>
struct engine::EnumNames<Mode> {
    static constexpr std::pair<Mode, const char*> values[] = {{Mode::Off, "Off"}, {Mode::On, "On"}};
};
template <>
struct engine::RecordFields<Settings> {
    // Passes each name with its member pointer to whatever visitor is given, so one list serves
    // every use of the record.
    static void describe(auto f) {
        f("torque", &Settings::torque);
        f("gears", &Settings::gears);
    }
};

TEST(FieldValues, VectorsReadFromListsOrRecords) {
    EXPECT_EQ(read<Vector3>("[1, 2, 3]").second, Vector3(1, 2, 3));
    EXPECT_EQ(read<Vector3>(R"({"x": 1, "z": 3})").second, Vector3(1, 0, 3));
    EXPECT_FALSE(read<Vector3>("[1, 2]").first);
    EXPECT_FALSE(read<Vector3>(R"(["a", 2, 3])").first);
}

TEST(FieldValues, ThreeNumbersAreEulerDegreesFourAreAQuaternion) {
    Quaternion q = read<Quaternion>("[0, 90, 0]").second;
    // A quarter turn about y carries forward onto the x axis, so x close to 1 shows that the
    // numbers were taken as degrees.
    Vector3 r = q * Vector3::forward();
    EXPECT_NEAR(r.x, 1.0f, 1e-5f);
    EXPECT_EQ(read<Quaternion>("[0, 0, 0, 1]").second, Quaternion::identity());
}

TEST(FieldValues, ColoursFromNumbersOrHex) {
    EXPECT_EQ(read<Color>("[1, 0, 0]").second, Color(1, 0, 0, 1));
    // The last pair is alpha: hex 80 is 128, and 128 / 255 is about 0.502. A list of three
    // numbers, as above, gets alpha 1.
    Color c = read<Color>(R"("#FF000080")").second;
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(read<Color>(R"("#GG0000")").first);
    EXPECT_FALSE(read<Color>(R"("red")").first);
}

TEST(FieldValues, WholeNumbersRefuseFractionsAndOutOfRange) {
    EXPECT_EQ(read<int>("42").second, 42);
    EXPECT_EQ(read<int>("2.0").second, 2);
    EXPECT_FALSE(read<int>("2.5").first);
    // One more than the largest 32-bit int, while the next line holds the smallest, which still
    // fits.
    EXPECT_FALSE(read<int>("2147483648").first);
    EXPECT_TRUE(read<int>("-2147483648").first);
    EXPECT_FALSE(read<unsigned>("-1").first);
}

TEST(FieldValues, EnumsByNameOrNumber) {
    EXPECT_EQ(read<Mode>(R"("On")").second, Mode::On);
    EXPECT_EQ(read<Mode>("0").second, Mode::Off);
    EXPECT_FALSE(read<Mode>(R"("Maybe")").first);
    // Writing goes the other way and gives the name, not the number.
    EXPECT_EQ(FieldTraits<Mode>::get(Mode::On).asString(), "On");
}

TEST(FieldValues, RecordsAndListsReadTheirMembers) {
    auto [ok, s] = read<Settings>(R"({"torque": 1.5, "gears": 5})");
    EXPECT_TRUE(ok);
    EXPECT_FLOAT_EQ(s.torque, 1.5f);
    EXPECT_EQ(s.gears, 5);
    // A key that the record does not describe makes the read fail instead of being passed over.
    EXPECT_FALSE(read<Settings>(R"({"turbo": 1})").first);
    auto [listOk, list] = read<std::vector<int>>("[1, 2, 3]");
    EXPECT_TRUE(listOk);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST(FieldValues, CurvesReadTheirKeys) {
    // Keys of two and of four numbers may be mixed in one curve; a key of a single number is
    // refused.
    auto [ok, c] = read<Curve>("[[0, 0], [1, 10, 0, 0]]");
    EXPECT_TRUE(ok);
    EXPECT_EQ(c.keys().size(), 2u);
    EXPECT_FALSE(read<Curve>("[[0]]").first);
}
