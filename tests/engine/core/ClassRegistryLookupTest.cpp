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

namespace registrylookuptest {
struct NamedBase : Component {
    int speed = 0;
    int alpha = 0;
};
struct NamedDerived : NamedBase {
    int speed = 0;  // hides the base's field of the same name
    int zeta = 0;
    int Beta = 0;
};
}  // namespace registrylookuptest

// field() finds a class's own field before a base's of the same name, and a base's fields once the
// base is registered after its class was first asked about; a name no class gives finds nothing.
TEST(ClassRegistryLookup, FieldsByNameFollowTheClassThenItsBases) {
    using registrylookuptest::NamedBase;
    using registrylookuptest::NamedDerived;
    ClassRegistry::add<NamedDerived>("RegistryLookupTestNamedDerived", [](ClassBuilder<NamedDerived>& c) {
        c.base<NamedBase>()
            .field("zeta", &NamedDerived::zeta)
            .field("speed", &NamedDerived::speed)
            .field("Beta", &NamedDerived::Beta);
    });
    const ClassInfo* derived = ClassRegistry::find("RegistryLookupTestNamedDerived");
    ASSERT_NE(derived, nullptr);
    ASSERT_EQ(derived->fields.size(), 3u);
    EXPECT_EQ(derived->field("alpha"), nullptr);
    ClassRegistry::add<NamedBase>("RegistryLookupTestNamedBase", [](ClassBuilder<NamedBase>& c) {
        c.field("speed", &NamedBase::speed).field("alpha", &NamedBase::alpha);
    });
    const ClassInfo* base = ClassRegistry::find("RegistryLookupTestNamedBase");
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->fields.size(), 2u);
    struct Case {
        const char* name;
        const FieldInfo* expected;
    };
    for (const Case& c : {Case{"zeta", &derived->fields[0]}, Case{"speed", &derived->fields[1]},
                          Case{"Beta", &derived->fields[2]}, Case{"alpha", &base->fields[1]},
                          Case{"beta", nullptr}, Case{"", nullptr}, Case{"speedy", nullptr}})
        EXPECT_EQ(derived->field(c.name), c.expected) << c.name;
    EXPECT_EQ(base->field("speed"), &base->fields[0]);
}
