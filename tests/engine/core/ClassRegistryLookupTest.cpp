#include <gtest/gtest.h>

#include <typeindex>

#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace registrylookuptest {
struct LatePart : Component {};
struct LateBase : Component {
    int depth = 0;
};
struct EarlyDerived : LateBase {};
}  // namespace registrylookuptest

// A class's own type_info, its type index and its name all find the same entry, asked again and again.
TEST(ClassRegistryLookup, TypeInfoTypeIndexAndNameAgree) {
    const ClassInfo* byName = ClassRegistry::find("Rigidbody");
    ASSERT_NE(byName, nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ClassRegistry::find(typeid(Rigidbody)), byName);
        EXPECT_EQ(ClassRegistry::find(std::type_index(typeid(Rigidbody))), byName);
    }
}

// A type that was looked up before its class was registered is found once it is.
TEST(ClassRegistryLookup, AClassRegisteredAfterAMissIsFound) {
    using registrylookuptest::LatePart;
    EXPECT_EQ(ClassRegistry::find(typeid(LatePart)), nullptr);
    EXPECT_EQ(ClassRegistry::find(typeid(LatePart)), nullptr);
    ClassInfo info;
    info.name = "RegistryLookupTestLatePart";
    info.type = typeid(LatePart);
    const ClassInfo& added = ClassRegistry::insert(std::move(info));
    EXPECT_EQ(ClassRegistry::find(typeid(LatePart)), &added);
    EXPECT_EQ(ClassRegistry::find(std::type_index(typeid(LatePart))), &added);
    EXPECT_EQ(ClassRegistry::find("RegistryLookupTestLatePart"), &added);
}

// A class asked for its base before the base is registered has none; once the base is, the base and
// its fields are found through the class.
TEST(ClassRegistryLookup, ABaseRegisteredAfterItsClassWasAskedIsFound) {
    using registrylookuptest::EarlyDerived;
    using registrylookuptest::LateBase;
    ClassRegistry::add<EarlyDerived>("RegistryLookupTestEarlyDerived",
                                     [](ClassBuilder<EarlyDerived>& c) { c.base<LateBase>(); });
    const ClassInfo* derived = ClassRegistry::find("RegistryLookupTestEarlyDerived");
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->base(), nullptr);
    EXPECT_EQ(derived->field("depth"), nullptr);
    EXPECT_FALSE(derived->isA("RegistryLookupTestLateBase"));
    ClassRegistry::add<LateBase>("RegistryLookupTestLateBase",
                                 [](ClassBuilder<LateBase>& c) { c.field("depth", &LateBase::depth); });
    const ClassInfo* base = ClassRegistry::find("RegistryLookupTestLateBase");
    ASSERT_NE(base, nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(derived->base(), base);
        EXPECT_EQ(derived->field("depth"), base->field("depth"));
        EXPECT_TRUE(derived->isA("RegistryLookupTestLateBase"));
    }
}
