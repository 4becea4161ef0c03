#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

std::vector<std::string>& heard() {
    static std::vector<std::string> lines;
    return lines;
}

// Keeps every default.
class Quiet : public Component {};

// Gives its own update (protected, as game code writes it) and trigger enter.
class Walker : public Component {
protected:
    void update() override { heard().push_back("update " + object().name()); }

public:
    void onTriggerEnter(Collider&) override { heard().push_back("enter " + object().name()); }
};

// Inherits the walker's update and adds its late update, declared private.
class Runner : public Walker {
    void lateUpdate() override { heard().push_back("lateUpdate " + object().name()); }
};

// Not registered: the runtime cannot know, so it is called for everything.
class Unlisted : public Component {
protected:
    void fixedUpdate() override { heard().push_back("fixedUpdate " + object().name()); }
};

}  // namespace

ENGINE_CLASS(Quiet) {}
ENGINE_CLASS(Walker) {}
ENGINE_CLASS(Runner) { c.base<Walker>(); }

TEST(ComponentHooks, ClassesCountOnlyTheHooksTheyOrABaseGive) {
    struct Case {
        const char* name;
        std::uint8_t hooks;
    };
    const Case cases[] = {
        {"Quiet", 0},
        {"Walker", kHookUpdate | kHookTriggerEnter},
        // A private hook cannot be named from outside the class: it counts as given.
        {"Runner", kHookUpdate | kHookTriggerEnter | kHookLateUpdate},
        // Engine classes, for one: a rigidbody keeps every default.
        {"Rigidbody", 0},
    };
    for (const Case& c : cases) {
        const ClassInfo* info = ClassRegistry::find(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->hooks, c.hooks) << c.name;
    }
}

TEST(ComponentHooks, OnlyGivenHooksAreCalledAndNewsStillReachThem) {
    Runtime rt;
    heard().clear();
    SceneObject& zone = rt.createObject("Zone");
    zone.addComponent<BoxCollider>()->setIsTrigger(true);
    zone.addComponent<Quiet>();
    SceneObject& mover = rt.createObject("Mover");
    mover.transform().setPosition({0, 5, 0});
    mover.addComponent<BoxCollider>();
    mover.addComponent<Rigidbody>()->setIsKinematic(true);
    auto* walker = mover.addComponent<Walker>();
    mover.addComponent<Runner>();
    mover.addComponent<Unlisted>();
    EXPECT_FALSE(zone.getComponent<Quiet>()->takesHook(kHookUpdate));
    EXPECT_TRUE(walker->takesHook(kHookUpdate));
    EXPECT_FALSE(walker->takesHook(kHookLateUpdate));
    rt.advance(0.02f);
    heard().clear();
    mover.getComponent<Rigidbody>()->movePosition({0, 0, 0});
    rt.advance(0.02f);
    EXPECT_EQ(heard(), (std::vector<std::string>{"fixedUpdate Mover", "enter Mover", "enter Mover", "update Mover",
                                                 "update Mover", "lateUpdate Mover"}));
}
