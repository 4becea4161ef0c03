/*
 * Moves tagged visitors in and out of one trigger zone and checks what its Point does by number
 * and tag. Numbers 1 to 3 show a matching button and play a sound until the visitor leaves; number
 * 4 is a coin that pays 5 and is destroyed. Yard stores the starting amount, builds the scene from
 * a YardSetup and runs a first step, after which moveTo shifts a visitor and steps physics so that
 * the contact is delivered before the checks. The coin tests cover double entries, the top of the
 * range and copies.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "shell/economy/Point.h"

using namespace engine;

namespace {

// One zone (or coin) at the origin with its three buttons, its sound and a wallet label elsewhere;
// two visitors waiting far off, each with a body, so the zone finds them when they are moved in.
struct YardSetup {
    int trigerNumber;
    std::string tag;
    std::string secondTag;
    bool wired = true;  // the sound and the buttons assigned
};

// The zone's box reaches 1 unit from the origin and a visitor's sphere 0.5, so visitors parked at
// 50 and -50 are well clear, while one at 0 or 0.5 overlaps it.
std::string zoneScene(const YardSetup& s) {
    // An unwired zone leaves these fields out altogether. The leading comma is needed because the
    // text is joined straight after the trigerNumber value.
    const std::string wiring = s.wired ? R"(, "sound": "Zone",
      "Buttongo1": "Buttons/Go1", "Buttongo2": "Buttons/Go2", "Buttongo3": "Buttons/Go3")"
                                       : "";
    return R"({"objects": [
  {"name": "Zone", "components": [
     {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
     {"type": "AudioSource", "playOnAwake": false, "clip": {"name": "Prompt", "length": 1.0}},
     {"type": "Point", "trigerNumber": )" + std::to_string(s.trigerNumber) + wiring + R"(}]},
  {"name": "Buttons", "children": [
     {"name": "Go1", "active": false}, {"name": "Go2", "active": false}, {"name": "Go3", "active": false}]},
  {"name": "Visitor", "tag": ")" + s.tag + R"(", "position": [50, 0, 0], "components": [
     {"type": "Rigidbody", "useGravity": false, "isKinematic": true},
     {"type": "SphereCollider", "radius": 0.5}]},
  {"name": "Second", "tag": ")" + s.secondTag + R"(", "position": [-50, 0, 0], "components": [
     {"type": "Rigidbody", "useGravity": false, "isKinematic": true},
     {"type": "SphereCollider", "radius": 0.5}]}]})";
}

struct Yard {
    Runtime rt;
    explicit Yard(const YardSetup& setup, int stored = 1000) {
        rt.prefs().setInt("player_money", stored);
        rt.content().addScene("Yard", zoneScene(setup));
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        step();
    }
    // One frame of exactly one physics step.
    void step() { rt.advance(0.02f); }
    // Moving alone delivers nothing; the step that follows lets physics notice the new overlap or
    // its end.
    void moveTo(const char* name, float x) {
        rt.find(name)->transform().setPosition(Vector3(x, 0, 0));
        step();
    }
    SceneObject* zone() { return rt.find("Zone"); }
    // Joins the names of all active buttons, so a second one shown by mistake gives Go1Go2 instead
    // of passing unnoticed.
    std::string shownButtons() {
        std::string out;
        for (const char* b : {"Go1", "Go2", "Go3"})
            if (rt.find("Buttons")->transform().find(b)->object().activeSelf()) out += b;
        return out;
    }
    // A paid coin no longer exists, so a null zone counts as silent.
    bool soundPlaying() { return zone() && zone()->getComponent<AudioSource>()->isPlaying(); }
    int money() { return Point::money(rt); }
};

struct Contact {
    int trigerNumber;
    const char* tag;
    const char* shownInside;  // the buttons shown while the visitor is inside
    bool sound;
    int paid;
    bool coinGone;
};

// Both dambul and Vehicle work the prompts and collect the coin; Player, Human, Animal and
// Untagged do neither. Numbers 0, 5 and -1 lie outside the known roles and must do nothing, even
// for an accepted tag.
const Contact kContacts[] = {
    {1, "dambul", "Go1", true, 0, false},    {2, "dambul", "Go2", true, 0, false},
    {3, "dambul", "Go3", true, 0, false},    {1, "Vehicle", "Go1", true, 0, false},
    {2, "Vehicle", "Go2", true, 0, false},   {3, "Vehicle", "Go3", true, 0, false},
    {2, "Player", "", false, 0, false},      {2, "Animal", "", false, 0, false},
    {1, "Untagged", "", false, 0, false},    {4, "Vehicle", "", false, 5, true},
    {4, "dambul", "", false, 5, true},       {4, "Human", "", false, 0, false},
    {4, "Player", "", false, 0, false},      {0, "dambul", "", false, 0, false},
    {5, "Vehicle", "", false, 0, false},     {-1, "dambul", "", false, 0, false},
};

class ZoneContact : public ::testing::TestWithParam<Contact> {};

// A minus sign is not allowed in a test name, so -1 with dambul becomes ZoneMinus1_dambul.
std::string contactName(const ::testing::TestParamInfo<Contact>& info) {
    const int n = info.param.trigerNumber;
    return "Zone" + (n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n)) + "_" + info.param.tag;
}

}  // namespace

TEST_P(ZoneContact, EntryAndExitActByRoleAndTag) {
    const Contact& c = GetParam();
    Yard y({c.trigerNumber, c.tag, c.tag});
    y.moveTo("Visitor", 0.0f);
    EXPECT_EQ(y.shownButtons(), c.shownInside);
    EXPECT_EQ(y.money(), 1000 + c.paid);
    EXPECT_EQ(y.rt.prefs().getInt("player_money"), 1000 + c.paid);
    EXPECT_EQ(y.zone() == nullptr, c.coinGone);
    // A collected coin is gone, so there is no zone left to query or to leave.
    if (!c.coinGone) {
        EXPECT_EQ(y.soundPlaying(), c.sound);
        y.moveTo("Visitor", 50.0f);
        EXPECT_EQ(y.shownButtons(), "") << "leaving hides the button";
        EXPECT_EQ(y.money(), 1000 + c.paid) << "leaving pays nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Point, ZoneContact, ::testing::ValuesIn(kContacts), contactName);

TEST(PromptZone, CollidersOfOtherTagsAreIgnoredBothWays) {
    Yard y({2, "dambul", "Human"});
    y.moveTo("Visitor", 0.0f);
    ASSERT_EQ(y.shownButtons(), "Go2");
    // The clip lasts a second and would still be playing, so it is stopped to make a restart by
    // the second visitor noticeable.
    y.zone()->getComponent<AudioSource>()->stop();
    y.moveTo("Second", 0.5f);
    y.moveTo("Second", -50.0f);
    EXPECT_EQ(y.shownButtons(), "Go2");
    EXPECT_FALSE(y.soundPlaying());
    y.moveTo("Visitor", 50.0f);
    EXPECT_EQ(y.shownButtons(), "");
}

TEST(PromptZone, WithoutSoundOrButtonsEntryDoesNothingAndReportsNothing) {
    Yard y({3, "Vehicle", "Vehicle", false});
    LogCapture log(y.rt.log());
    y.moveTo("Visitor", 0.0f);
    y.moveTo("Visitor", 50.0f);
    EXPECT_EQ(y.shownButtons(), "");
    EXPECT_FALSE(y.soundPlaying());
    EXPECT_TRUE(log.entries().empty());
}

TEST(Coin, PaysOnceEvenWhenMoreCollidersEnterBeforeItIsGone) {
    Yard y({4, "dambul", "Vehicle"});
    // Both visitors are placed without moveTo, whose step would end the frame and remove the coin
    // before the second arrived.
    y.rt.find("Visitor")->transform().setPosition(Vector3(0.5f, 0, 0));
    y.rt.find("Second")->transform().setPosition(Vector3(-0.5f, 0, 0));
    y.rt.advance(0.04f);  // two physics steps before the frame ends and the coin goes
    EXPECT_EQ(y.money(), 1005);
    EXPECT_EQ(y.rt.prefs().getInt("player_money"), 1005);
    EXPECT_EQ(y.zone(), nullptr);
}

TEST(Coin, PaysOnceWhenToldOfEntriesDirectly) {
    // The engine keeps contacts from an object whose destruction is due; the coin does not rely on it.
    Yard y({4, "dambul", "Vehicle"});
    Point* coin = y.zone()->getComponent<Point>();
    // No frame passes between the two calls, so the coin object still exists for the second and
    // has to refuse it itself.
    coin->onTriggerEnter(*y.rt.find("Visitor")->getComponent<Collider>());
    coin->onTriggerEnter(*y.rt.find("Second")->getComponent<Collider>());
    EXPECT_EQ(y.money(), 1005);
    y.step();
    EXPECT_EQ(y.zone(), nullptr);
}

TEST(Coin, HoldsTheWalletAtTheLargestAmount) {
    // Adding 5 would pass the top by 3.
    Yard y({4, "Vehicle", "Vehicle"}, INT_MAX - 2);
    y.moveTo("Visitor", 0.0f);
    EXPECT_EQ(y.money(), INT_MAX);
    EXPECT_EQ(y.rt.prefs().getInt("player_money"), INT_MAX);
}

TEST(Coin, EveryCopyOfACoinPaysOnce) {
    Yard y({4, "dambul", "dambul"});
    // The copy is made while the original is still unpaid and stands 10 units away, beyond the
    // first visitor's reach. Each coin then pays its own 5, giving 1010.
    SceneObject* copy = y.rt.instantiate(*y.zone(), Vector3(10, 0, 0), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    y.moveTo("Visitor", 0.0f);
    y.moveTo("Second", 10.0f);
    EXPECT_EQ(y.money(), 1010);
}
