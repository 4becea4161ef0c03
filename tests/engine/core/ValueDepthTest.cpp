#include <gtest/gtest.h>

#include "engine/core/Value.h"

namespace engine {
namespace {

// Far deeper than content may nest: freeing it must not recurse once a level.
constexpr int kDepth = 300000;

TEST(ValueDepth, ADeepTreeOfListsAndRecordsIsFreedWithoutRecursion) {
    Value tree = ValueList{};
    for (int i = 0; i < kDepth; ++i) {
        if (i % 2 == 0) tree = Value(ValueList{std::move(tree), Value(i)});
        else tree = Value(ValueRecord{{"child", std::move(tree)}});
    }
    Value shared = tree;  // a part others still hold stays whole
    tree = Value();
    ASSERT_EQ(shared.kind(), Value::Kind::Record);
    EXPECT_EQ(shared.find("child")->asList()[1].asInt(), kDepth - 2);
}

}  // namespace
}  // namespace engine
