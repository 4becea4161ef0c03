#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

using engine::Input;

// Axes of equal and of different name lengths, names that are prefixes of others, set in a scrambled
// order and set again: each reads its own latest value, and a name never set reads 0.
TEST(InputAxis, EachNameReadsItsLatestValueAndUnknownNamesReadZero) {
    Input in;
    const std::vector<std::pair<std::string, float>> sets = {
        {"Vertical", 1.0f}, {"Brake", 0.5f},   {"Horizontal", -1.0f}, {"Yaw", 0.25f}, {"Throttle", 0.75f},
        {"Vert", 2.0f},     {"", 3.0f},        {"Vertical", -0.5f},   {"Brake", 0.0f}, {"Mouse X", 4.0f},
        {"Mouse Y", 5.0f},  {"Throttle", 0.1f}};
    for (const auto& [name, value] : sets) in.setAxis(name, value);
    const std::vector<std::pair<std::string, float>> reads = {
        {"Vertical", -0.5f}, {"Brake", 0.0f},  {"Horizontal", -1.0f}, {"Yaw", 0.25f}, {"Throttle", 0.1f},
        {"Vert", 2.0f},      {"", 3.0f},       {"Mouse X", 4.0f},     {"Mouse Y", 5.0f}};
    for (const auto& [name, value] : reads) {
        EXPECT_EQ(in.getAxis(name), value) << '"' << name << '"';
        EXPECT_TRUE(in.hasAxis(name)) << '"' << name << '"';
    }
    for (const char* unknown : {"Verticals", "Vertica", "vertical", "Mouse Z", "Ya", "Throttlf"}) {
        EXPECT_EQ(in.getAxis(unknown), 0.0f) << unknown;
        EXPECT_FALSE(in.hasAxis(unknown)) << unknown;
    }
}
