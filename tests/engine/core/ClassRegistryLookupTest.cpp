#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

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

// The table by name holds what field() finds for each name, once, in name order: a class's own field
// before a base's of the same name, and a base registered after its class was first asked about.
TEST(ClassRegistryLookup, FieldsByNameAgreeWithFieldLookUp) {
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
    auto names = [&] {
        std::vector<std::string> out;
        for (const NamedField& f : derived->fieldsByName()) {
            EXPECT_EQ(f.field, derived->field(f.name)) << f.name;
            out.emplace_back(f.name);
        }
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "speed", "zeta"}));
    ClassRegistry::add<NamedBase>("RegistryLookupTestNamedBase", [](ClassBuilder<NamedBase>& c) {
        c.field("speed", &NamedBase::speed).field("alpha", &NamedBase::alpha);
    });
    EXPECT_EQ(names(), (std::vector<std::string>{"Beta", "alpha", "speed", "zeta"}));
    const FieldInfo* own = derived->fields.size() == 3 ? &derived->fields[1] : nullptr;
    EXPECT_EQ(derived->field("speed"), own);
}
