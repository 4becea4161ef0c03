/*
 * Plays the two pickups of the pirate item in the fixture's scene, comparing the changed values
 * after each beat, and then checks how far a pickup gets when a reference is unset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "gameplay/missions/Items.h"
#include "tests/gameplay/missions/EgyptFixture.h"

using namespace egypttest;
using Lines = std::vector<std::string>;

namespace {


struct Beat {
    std::string what;  // "enter", "stranger" or "wait S"
    Lines changes;
};

void perform(EgyptGame& g, const std::string& what) {
    if (what == "enter") g.enterItem();
    else if (what == "stranger")
        g.rt.dispatchTriggerEnter(g.item().object(), *g.object("Stranger")->getComponent<engine::Collider>());
    else if (what.starts_with("wait ")) g.run(std::stof(what.substr(5)));
    else FAIL() << "unknown beat " << what;
}

// Where the first pickup puts the item. No later beat lists a position, so the item has to stay
// here.
const std::string kSecondPlace = kv("item position", at(-178.8379f, 5.9829f, 23.8899f));

}  // namespace

// Two pickups; the second one entered twice, a second apart.
TEST(Items, ThePirateItemIsCollectedTwice) {
    // The second pickup is entered at 0 and again at 1 s. After 3.35 s more the first call is 4.35
    // s old and has fired, while the repeat is 3.35 s old and fires during the next wait, where it
    // must change nothing.
    const std::vector<Beat> beats = {
        {"stranger", {}},
        {"enter", {"PirateItem/Anim=shown", "item model=no", kSecondPlace, "item number=1"}},
        {"wait 4.25", {}},
        {"wait 0.1", {"item model=yes", "item text=1/2"}},  // itemfalse
        {"wait 1", {"PirateItem/Anim=hidden"}},              // itemTrue
        {"enter", {"PirateItem/Anim=shown", "item model=no"}},
        {"wait 1", {}},
        {"enter", {}},  // the same pickup again, while it plays
        {"wait 3.35", {"PirateItem/Anim=hidden", "item text=2/2", "item trigger=no"}},  // the first itemfalse_2
        {"wait 1", {}},  // the second itemfalse_2 and the itemTrue calls change nothing more
        {"wait 2", {}},
    };
    EgyptGame g;
    g.frame();
    for (std::size_t i = 0; i < beats.size(); ++i)
        EXPECT_EQ(g.changesOf([&] { perform(g, beats[i].what); }), sorted(beats[i].changes))
            << "beat " << i << ": " << beats[i].what;
    // The first pickup raises the number; the second and its repeat leave it at 1.
    EXPECT_EQ(g.item().PiratItem_number, 1);
    EXPECT_TRUE(g.errors().empty());
}

TEST(Items, APickupStopsWhereAReferenceIsMissing) {
    EgyptGame g;
    g.frame();
    g.item().PirateItem_Object = nullptr;
    // The animation is shown before the missing object is used, and the number is raised after it,
    // so the failed pickup can be repeated.
    EXPECT_EQ(g.changesOf([&] { g.enterItem(); }), Lines{"PirateItem/Anim=shown"});
    EXPECT_EQ(g.errors(), Lines{"The field PirateItem_Object of Items has not been assigned (object PirateItem)"});
    EXPECT_EQ(g.item().PiratItem_number, 0) << "the next entry runs the first pickup again";
}
