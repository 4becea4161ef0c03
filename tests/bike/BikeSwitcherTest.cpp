/*
 * Clicks the real UI buttons of a running game and checks which bikes and cameras the switcher
 * shows and what the reset buttons do to a ridden or crashed bike. Garage builds three bikes, each
 * with a camera and a crash guard, but no switcher; a test first calls open() with the indices of
 * the bikes to hand over and only then clicks. Bikes left out of that list serve as controls that
 * must not change. Effects that are due in a frame, such as set-up and destruction, need frames()
 * before they are checked.
 */
#include "bike/BikeSwitcher.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "bike/CameraController.h"
#include "bike/RagdollActivator.h"
#include "bike/ResetBike.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "tests/bike/BikeScene.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;
using Torvenix::BikeSwitcher;
using Torvenix::CameraController;
using Torvenix::RagdollActivator;
using Torvenix::TorvenixController;

namespace {

// The test bike under another name at the given path, with a chase camera of its own as a child.
std::string namedBike(const std::string& name, const std::string& path, const std::string& position) {
    // Starts with a comma because it is appended after the bike's first child. Its "Bike"
    // reference is rewritten below together with the others.
    const std::string camera = R"(, {"name": "Chase", "components": [{"type": "CameraController", "bikeController": "Bike"}]})";
    std::string json = biketest::bikeObject("", position, camera);
    // The object's own name is hidden behind @ first, or the next step would turn it into a path
    // too. That step rewrites references: for Spot/Bike, "Bike/Rotator" becomes
    // "Spot/Bike/Rotator". The pattern wants a quote or a slash after Bike, so keys such as
    // "BikeRb" and "BikeSteering" stay as they are, and $1 puts the matched character back. The
    // last step fills in the name.
    json = std::regex_replace(json, std::regex(R"("name": "Bike")"), "\"name\": \"@\"");
    json = std::regex_replace(json, std::regex(R"("Bike(["/]))"), "\"" + path + "$1");
    return std::regex_replace(json, std::regex("@"), name);
}

// Three bikes (the second with the prefix the camera names drop), each with its camera and a crash
// guard, parked apart under their own spots; the switcher and the reset buttons come after, made by
// code, so the test decides what they hold before they set up.
struct Garage : biketest::Scene {
    // Index 0 is Spot/Bike, 1 is OrbelkTwo, 2 is Three, and cams runs in the same order. The
    // pointers are raw: once a test destroys a bike, neither its entry nor shown() may be used.
    std::vector<TorvenixController*> all;
    std::vector<SceneObject*> cams;
    BikeSwitcher* switcher = nullptr;
    Torvenix::ResetBike* reset = nullptr;
    Button* next = nullptr;
    Button* previous = nullptr;
    Button* getUp = nullptr;
    Button* resetButton = nullptr;

    // The first bike has a parent away from the origin so that local and world places differ: the
    // spot at (5, 0, 5) plus (1, 0.12, 1) puts it at (6, 0.12, 6). Doll and Dummy are templates,
    // so no object of theirs exists until a crash makes a copy.
    Garage()
        : Scene(R"({"name": "Spot", "position": [5, 0, 5], "children": [)" + namedBike("Bike", "Spot/Bike", "[1, 0.12, 1]") + "]}," +
                    namedBike("OrbelkTwo", "OrbelkTwo", "[10, 0.12, 0]") + "," + namedBike("Three", "Three", "[20, 0.12, 0]") +
                    R"(, {"name": "Rider", "components": [{"type": "Animator"}]},
                      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                        {"name": "Next", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
                        {"name": "Previous", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
                        {"name": "GetUp", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
                        {"name": "Reset", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]})",
                {{"Doll", R"({"name": "Doll", "components": [{"type": "Animator"}]})"},
                 {"Dummy", R"({"name": "Dummy", "components": [{"type": "Rigidbody"}]})"}}) {
        // A physics step of 1000 s never comes due in a few frames of 1/60 s. There is no ground
        // in this scene, so with normal steps the bikes would fall and the position checks would
        // fail.
        rt.time().setFixedDeltaTime(1000.0f);
        for (const char* path : {"Spot/Bike", "OrbelkTwo", "Three"}) {
            TorvenixController* bike = obj(path).getComponent<TorvenixController>();
            all.push_back(bike);
            // The bike was just pushed, so size() - 1 is its own index. This relies on the cameras
            // being found in the order in which the scene lists the bikes.
            CameraController* camera = rt.findObjectsOfType<CameraController>()[all.size() - 1];
            bike->bikeReferences.cameraController = camera;
            cams.push_back(&camera->object());
            auto* crash = bike->object().addComponent<RagdollActivator>();
            crash->bikeController = bike;
            crash->dummyBikePrefab = rt.findTemplate("Dummy");
            crash->characterRagdollPrefab = rt.findTemplate("Doll");
            crash->characterAnimator = obj("Rider").getComponent<Animator>();
            bike->bikeReferences.ragdollActivator = crash;
        }
        next = obj("Canvas/Next").getComponent<Button>();
        previous = obj("Canvas/Previous").getComponent<Button>();
        getUp = obj("Canvas/GetUp").getComponent<Button>();
        resetButton = obj("Canvas/Reset").getComponent<Button>();
        frames(1);  // the crash guards set up
    }
    // The switcher (with these bikes) and the reset buttons, set up in the next frame.
    void open(const std::vector<int>& bikes) {
        // Switcher and reset component sit on one object, so destroying that object removes both.
        // Their fields have to be filled before the frame at the end, in which they set up.
        SceneObject& o = rt.createObject("Switcher");
        switcher = o.addComponent<BikeSwitcher>();
        for (int i : bikes) switcher->bikes.push_back(all[static_cast<std::size_t>(i)]);
        switcher->nextBikeButton = next;
        switcher->previousBikeButton = previous;
        reset = o.addComponent<Torvenix::ResetBike>();
        reset->bikeSwitcher = switcher;
        reset->UnRagdollBikeButton = getUp;
        reset->resetBikeButton = resetButton;
        frames(1);
    }
    // Counts in all, not in the switcher's list: after open({2}) the switcher's bike 0 is
    // crash(2).
    RagdollActivator& crash(int i) { return *all[static_cast<std::size_t>(i)]->bikeReferences.ragdollActivator.get(); }
    // Which bikes and which cameras are shown, as a string of 1s and 0s, bikes first.
    std::string shown() const {
        // For example "010 010" when only the second bike and its camera are on. It reads each
        // object's own active flag, not that of its parents.
        std::string s;
        for (const TorvenixController* b : all) s += b->object().activeSelf() ? '1' : '0';
        s += ' ';
        for (const SceneObject* c : cams) s += c->activeSelf() ? '1' : '0';
        return s;
    }
};

}  // namespace

TEST(BikeSwitcher, ItShowsOneBikeWithItsCameraAndWrapsBothWays) {
    Garage g;
    g.open({0, 1, 2});
    EXPECT_EQ(g.shown(), "100 100");
    EXPECT_EQ(g.switcher->GetCurrentBike(), g.all[0]);
    struct Step {
        const char* press;  // "next" or "previous"
        int index;
        const char* shown;
    };
    // Starting from 0, three clicks on next end on the wrap from 2 to 0, and three on previous
    // begin with the wrap from 0 to 2.
    const Step steps[] = {{"next", 1, "010 010"},     {"next", 2, "001 001"}, {"next", 0, "100 100"},
                          {"previous", 2, "001 001"}, {"previous", 1, "010 010"}, {"previous", 0, "100 100"}};
    for (const Step& step : steps) {
        (std::string(step.press) == "next" ? g.next : g.previous)->click();
        EXPECT_EQ(g.switcher->currentBikeIndex, step.index) << step.press;
        EXPECT_EQ(g.shown(), step.shown) << step.press << " to " << step.index;
        EXPECT_EQ(g.switcher->GetCurrentBike(), g.all[static_cast<std::size_t>(step.index)]);
    }
    // Each shown camera is named after its bike, without the prefix.
    g.next->click();
    // The bike is called OrbelkTwo; the camera's name keeps only "Two".
    EXPECT_EQ(g.cams[1]->name(), "CameraController_Two");
    EXPECT_TRUE(g.errors().empty()) << g.errors().front();
}

TEST(BikeSwitcher, AnEmptyListShowsNothingAndSwitchesNothing) {
    Garage g;
    // With no bikes the index stays 0 although it points at nothing, so GetCurrentBike has to give
    // null, and the four clicks must neither move a bike nor log an error.
    g.open({});
    EXPECT_EQ(g.shown(), "111 111") << "bikes outside the list are left alone";
    g.next->click();
    g.previous->click();
    g.getUp->click();
    g.resetButton->click();
    EXPECT_EQ(g.switcher->currentBikeIndex, 0);
    EXPECT_EQ(g.switcher->GetCurrentBike(), nullptr);
    EXPECT_TRUE(near(g.all[0]->transform().localPosition(), {1, 0.12f, 1}));
    EXPECT_TRUE(g.errors().empty());
}

TEST(BikeSwitcher, WithOneBikeTheButtonsGiveACrashedBikeBackInPlaceAndNameItsCameraAgain) {
    Garage g;
    g.open({2});
    g.crash(2).ForceActivateRagdoll();
    g.frames(1);
    // Read after the crash, as this is where the bike has to reappear.
    const Vector3 spot = g.all[2]->transform().position();
    EXPECT_EQ(g.shown(), "110 111") << "bikes outside the list stay; the camera stays to follow the ragdoll";
    // Spoils the name so that the check below proves the click set it again. With one bike in the
    // list, next wraps from index 0 back to 0 and still goes through the whole switch.
    g.cams[2]->setName("renamed");
    g.next->click();
    EXPECT_EQ(g.shown(), "111 111");
    EXPECT_FALSE(g.crash(2).isRagdollActivated);
    EXPECT_TRUE(near(g.all[2]->transform().position(), spot));
    EXPECT_EQ(g.cams[2]->name(), "CameraController_Three");
    // The ragdoll's copy is gone only after a frame has passed, not right after the click.
    g.frames(1);
    EXPECT_EQ(g.rt.find("Doll(Clone)"), nullptr);
}

TEST(BikeSwitcher, CrashCopiesOfABikeSwitchedAwayLieUntilItComesBack) {
    Garage g;
    g.open({0, 1});
    g.crash(0).ForceActivateRagdoll();
    // Leaving a crashed bike does not clean up: the copy and the crashed state remain. Only the
    // return to this bike gives it back.
    g.next->click();
    EXPECT_NE(g.rt.find("Doll(Clone)"), nullptr);
    EXPECT_TRUE(g.crash(0).isRagdollActivated);
    g.previous->click();
    g.frames(1);
    EXPECT_EQ(g.rt.find("Doll(Clone)"), nullptr);
    EXPECT_EQ(g.shown(), "101 101") << "the third bike is not in the list";
}

TEST(BikeSwitcher, ABikeDestroyedSinceIsSkippedWhereItWouldBeShown) {
    Garage g;
    g.open({0, 1});
    g.rt.destroy(g.all[1]->object());
    // Lets the destruction take effect, so the switcher's entry is dead by the time of the click.
    g.frames(1);
    g.next->click();
    // The dead entry keeps its place in the list: next lands on index 1 with no current bike, and
    // the old bike is hidden all the same. Both reset buttons then have nothing to act on, and
    // another next wraps to 0.
    EXPECT_EQ(g.switcher->currentBikeIndex, 1);
    EXPECT_EQ(g.switcher->GetCurrentBike(), nullptr);
    EXPECT_FALSE(g.all[0]->object().activeSelf());
    g.resetButton->click();
    g.getUp->click();
    g.next->click();
    EXPECT_TRUE(g.all[0]->object().activeSelf());
    EXPECT_TRUE(g.errors().empty());
}

// The buttons outlive the switcher and the reset buttons' holder: a click then does nothing.
TEST(BikeSwitcher, ButtonsThatOutliveTheirComponentsDoNothing) {
    Garage g;
    g.open({0, 1});
    g.rt.destroy(g.switcher->object());
    g.frames(1);
    for (Button* b : {g.next, g.previous, g.getUp, g.resetButton}) b->click();
    // The state open({0, 1}) left: bike 1 hidden, bike 2 outside the list. Four clicks must not
    // alter it.
    EXPECT_EQ(g.shown(), "101 101");
    EXPECT_TRUE(near(g.all[0]->transform().localPosition(), {1, 0.12f, 1}));
    EXPECT_TRUE(g.errors().empty());
}

TEST(ResetBike, ResetWhileRidingPutsTheBikeAtItsParentsOriginUprightAtRestWithNoEvent) {
    Garage g;
    g.open({0});
    int reEnabled = 0;
    g.crash(0).onBikeReEnabled.addListener([&] { ++reEnabled; });
    TorvenixController& bike = *g.all[0];
    Rigidbody& body = *bike.bikeReferences.BikeRb.get();
    // Movement, spin and a turned heading frame are set first, so that rest and upright below are
    // results of the click and not the starting state.
    body.setVelocity({3, 0, 9});
    body.setAngularVelocity({0, 2, 0});
    bike.bikeReferences.Rotator.get()->transform().setLocalEulerAngles({0, 70, 5});
    g.resetButton->click();
    // The parent's origin, (5, 0, 5), and not the world's; the bike stood at (6, 0.12, 6).
    EXPECT_TRUE(near(bike.transform().position(), {5, 0, 5}));
    EXPECT_TRUE(near(body.velocity(), Vector3::zero()));
    EXPECT_TRUE(near(body.angularVelocity(), Vector3::zero()));
    EXPECT_LT(Quaternion::angle(bike.bikeReferences.Rotator.get()->transform().localRotation(), Quaternion::identity()),
              0.01f);
    // The bike was never crashed, so a reset must not announce that it was re-enabled.
    EXPECT_EQ(reEnabled, 0);
}

TEST(ResetBike, TheButtonsGiveACrashedBikeBackWhereItLayOrAtItsParentsOrigin) {
    // A new Garage for each button, since the first click already ends the crash. Getting up
    // leaves the bike at (6, 0.12, 6); resetting takes it to its parent's origin, (5, 0, 5).
    for (bool toOrigin : {false, true}) {
        Garage g;
        g.open({0});
        g.crash(0).ForceActivateRagdoll();
        (toOrigin ? g.resetButton : g.getUp)->click();
        EXPECT_FALSE(g.crash(0).isRagdollActivated) << toOrigin;
        EXPECT_TRUE(g.all[0]->object().activeSelf()) << toOrigin;
        EXPECT_TRUE(near(g.all[0]->transform().position(), toOrigin ? Vector3{5, 0, 5} : Vector3{6, 0.12f, 6}))
            << toOrigin;
    }
}
