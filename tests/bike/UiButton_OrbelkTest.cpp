/*
 * Checks a hold button under one and several pointers: the pressed flag, the events and which
 * button a release reaches. Pointer events are queued on the runtime and delivered by advancing
 * it, and listeners write the name, the event and the flag's value at that moment into a journal.
 * Comparing the whole journal proves both the order and the absence of extra events.
 */
#include "bike/UiButton_Orbelk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"

using namespace engine;
using Torvenix::UiButton_Orbelk;

namespace {

// Three hold buttons on a canvas-like parent; every press and release is written to a journal.
struct Buttons {
    Runtime rt;
    SceneObject& pad = rt.createObject("Pad");
    std::vector<std::string> journal;
    // The listeners keep the address of this fixture, so a Buttons must stay where it was built.
    // The member initialisers below call add, which uses rt, pad and journal, so those three have
    // to be declared first.
    UiButton_Orbelk* add(const std::string& name) {
        SceneObject& o = rt.createObject(name, &pad.transform());
        auto* b = o.addComponent<UiButton_Orbelk>();
        b->onButtonDown.addListener([this, name, b] { journal.push_back(name + " down " + (b->isPressed ? "1" : "0")); });
        b->onButtonUp.addListener([this, name, b] { journal.push_back(name + " up " + (b->isPressed ? "1" : "0")); });
        return b;
    }
    UiButton_Orbelk* throttle = add("Throttle");
    UiButton_Orbelk* left = add("Left");
    UiButton_Orbelk* brake = add("Brake");
    // A null button means the pointer is over the bare pad. The event is only queued here; the
    // advance that follows delivers it, so callers can check the result at once.
    void pointer(UiButton_Orbelk* over, Runtime::Pointer kind, int id) {
        rt.queuePointer(over ? over->object() : pad, kind, id);
        rt.advance(0.02f);
    }
};

}  // namespace

TEST(UiButton_Orbelk, APressHoldsUntilItsRelease) {
    Buttons b;
    b.pointer(b.throttle, Runtime::Pointer::Down, 0);
    EXPECT_TRUE(b.throttle->isPressed);
    b.rt.advance(0.02f);
    EXPECT_TRUE(b.throttle->isPressed) << "held across frames";
    b.pointer(b.throttle, Runtime::Pointer::Up, 0);
    EXPECT_FALSE(b.throttle->isPressed);
    EXPECT_EQ(b.journal, (std::vector<std::string>{"Throttle down 1", "Throttle up 0"}))
        << "the flag is set before each event";
}

TEST(UiButton_Orbelk, SeveralPointersHoldSeveralButtonsAndEachReleaseFindsItsOwn) {
    Buttons b;
    b.pointer(b.throttle, Runtime::Pointer::Down, 1);
    b.pointer(b.left, Runtime::Pointer::Down, 2);
    EXPECT_TRUE(b.throttle->isPressed);
    EXPECT_TRUE(b.left->isPressed);
    // Finger 2 slides off the left button and is lifted over the pad: the left button lets go.
    b.pointer(nullptr, Runtime::Pointer::Up, 2);
    EXPECT_FALSE(b.left->isPressed);
    EXPECT_TRUE(b.throttle->isPressed);
    // Finger 1 is lifted over the brake: the throttle lets go, the brake hears nothing.
    b.pointer(b.brake, Runtime::Pointer::Up, 1);
    EXPECT_FALSE(b.throttle->isPressed);
    EXPECT_EQ(b.journal, (std::vector<std::string>{"Throttle down 1", "Left down 1", "Left up 0", "Throttle up 0"}));
    // Once released, the pointer id no longer refers to a button, even though it was lifted over
    // the brake.
    EXPECT_EQ(b.rt.pointerPressed(1), nullptr);
}

TEST(UiButton_Orbelk, AReleaseWithoutAPressStillRaisesItsEvent) {
    Buttons b;
    // With no press on record for this pointer, the release goes to the button beneath it. In the
    // test above a recorded press took precedence over the button beneath.
    b.pointer(b.brake, Runtime::Pointer::Up, 0);
    EXPECT_FALSE(b.brake->isPressed);
    EXPECT_EQ(b.journal, (std::vector<std::string>{"Brake up 0"}));
}

TEST(UiButton_Orbelk, APointerThatGoesDownAgainLetsGoOfItsOldButtonFirst) {
    Buttons b;
    b.pointer(b.throttle, Runtime::Pointer::Down, 0);
    // The same id goes down twice with no release queued between. The throttle's release in the
    // journal therefore comes from the second press, and it comes before the left button's own
    // event.
    b.pointer(b.left, Runtime::Pointer::Down, 0);
    EXPECT_FALSE(b.throttle->isPressed);
    EXPECT_TRUE(b.left->isPressed);
    EXPECT_EQ(b.rt.pointerPressed(0), &b.left->object());
    EXPECT_EQ(b.journal, (std::vector<std::string>{"Throttle down 1", "Throttle up 0", "Left down 1"}));
}
