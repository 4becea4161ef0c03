#include <gtest/gtest.h>

#include "engine/core/CachedPart.h"
#include "engine/core/Probe.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace cachedparttest {

struct Part : Component {
    int id = 0;
};
struct SpecialPart : Part {};
struct Other : Component {};

// What a Seeker found while its object was being destroyed: the part's id, -1 for none.
struct SeekerReport {
    bool asked = false;
    int cached = -2;
    int lookedUp = -2;
};

// Keeps the Part of its own object in a cache and asks it again while its object is being destroyed,
// when the object's look-ups no longer see the parts that are going.
struct Seeker : Component {
    CachedPart<Part> part;

protected:
    void onDisable() override;
};

template <class T = Part>
T& addPart(SceneObject& o, int id) {
    auto* p = o.addComponent<T>();
    p->id = id;
    return *p;
}

int idOf(const Part* p) { return p ? p->id : -1; }

void Seeker::onDisable() {
    SeekerReport& r = runtime().shared<SeekerReport>();
    r.asked = true;
    r.cached = idOf(part.of(object()));
    r.lookedUp = idOf(object().getComponent<Part>());
}

}  // namespace cachedparttest

using namespace cachedparttest;

// At every step the cache gives the part the plain look-up gives, as parts come and go.
TEST(CachedPart, GivesWhatTheLookUpGivesAsPartsAreDestroyedAndReplaced) {
    Runtime rt;
    SceneObject& o = rt.createObject("car");
    o.addComponent<Other>();
    CachedPart<Part> cache;
    auto expectBoth = [&](int id, const char* when) {
        EXPECT_EQ(idOf(o.getComponent<Part>()), id) << when;
        EXPECT_EQ(idOf(cache.of(o)), id) << when;
    };
    expectBoth(-1, "none yet");
    Part& first = addPart(o, 1);
    expectBoth(1, "added after a miss");
    Part& second = addPart(o, 2);
    expectBoth(1, "a later one stands behind the first");
    rt.destroy(first);
    expectBoth(1, "destruction waits for the end of the frame");
    rt.advance(0.02f);
    expectBoth(2, "the first gone, the next in line");
    rt.destroy(second);
    rt.advance(0.02f);
    expectBoth(-1, "all gone");
    addPart<SpecialPart>(o, 3);
    expectBoth(3, "a replacement of a derived class");
}

TEST(CachedPart, LooksAgainWhenAskedAboutAnotherObject) {
    Runtime rt;
    SceneObject& a = rt.createObject("a");
    SceneObject& b = rt.createObject("b");
    addPart(a, 1);
    addPart(b, 2);
    CachedPart<Part> cache;
    EXPECT_EQ(idOf(cache.of(a)), 1);
    EXPECT_EQ(idOf(cache.of(b)), 2);
    EXPECT_EQ(idOf(cache.of(a)), 1);
}

// While an object's destruction runs its callbacks its parts still exist (handles read them), but
// look-ups no longer find them: the cache must not either.
TEST(CachedPart, FindsNothingOnAnObjectWhoseDestructionRuns) {
    Runtime rt;
    SceneObject& o = rt.createObject("car");
    addPart(o, 1);
    Seeker& seeker = *o.addComponent<Seeker>();
    ASSERT_EQ(idOf(seeker.part.of(o)), 1);
    rt.destroy(o);
    rt.advance(0.02f);
    const SeekerReport& r = rt.shared<SeekerReport>();
    ASSERT_TRUE(r.asked);
    EXPECT_EQ(r.lookedUp, -1);
    EXPECT_EQ(r.cached, -1);
}

// needPart through a cache writes the engine's line for a missing part, like the plain needPart.
TEST(CachedPart, NeedPartThroughACacheTellsAMissingPartAsThePlainOneDoes) {
    Runtime rt;
    LogCapture capture(rt.log());
    SceneObject& a = rt.createObject("a");
    auto& p = *a.addComponent<enginetest::Probe>();
    SceneObject& bare = rt.createObject("bare");
    capture.clear();
    CachedPart<enginetest::Probe> cache;
    EXPECT_EQ(p.needPart(cache, bare, "other"), nullptr);
    EXPECT_EQ(p.needPart(cache, bare), nullptr);
    EXPECT_EQ(p.needPart(cache, a, "other"), &p);  // found without a word
    EXPECT_EQ(capture.lines(LogLevel::Error), (std::vector<std::string>{
                                                  "The object in field other of Probe has no Probe (object a)",
                                                  "The object of Probe has no Probe (object a)"}));
}
