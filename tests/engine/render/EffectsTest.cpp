/*
 * Drives a particle system and a text mesh on a bare runtime, without a scene file. Playback time
 * moves only through rt.advance, so the particle checks depend on how many steps ran before them.
 * The text test listens on the runtime's trace and compares the lines it collected.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

using namespace engine;

TEST(ParticleSystem, PlaysWhenLiveCountsEmitsAndEndsUnlessLooping) {
    Runtime rt;
    SceneObject& dust = rt.createObject("FootLeft");
    dust.setActive(false);
    auto* ps = dust.addComponent<ParticleSystem>();
    ps->setPlayOnAwake(false);
    ps->setLooping(false);
    ps->setDuration(1.0f);
    dust.setActive(true);
    EXPECT_FALSE(ps->isPlaying());
    ps->emit(5);
    // The negative count adds nothing, so the total stays at 5.
    ps->emit(-3);
    EXPECT_EQ(ps->emittedCount(), 5) << "emitting needs no play";
    ps->play();
    for (int i = 0; i < 9; ++i) rt.advance(0.1f);
    EXPECT_TRUE(ps->isPlaying());
    ps->play();
    EXPECT_NEAR(ps->time(), 0.9f, 1e-5f) << "playing a playing system goes on";
    // The tenth step of 0.1 reaches the duration of 1.0, which ends playback because looping is
    // off.
    rt.advance(0.1f);
    EXPECT_FALSE(ps->isPlaying());
    ps->setLooping(true);
    ps->play();
    for (int i = 0; i < 30; ++i) rt.advance(0.1f);
    EXPECT_TRUE(ps->isPlaying());
    dust.setActive(false);
    EXPECT_FALSE(ps->isPlaying());
    ps->setRateOverTime(-4.0f);
    EXPECT_EQ(ps->rateOverTime(), 0.0f);
}

TEST(TextMesh, TracesTextChangesMadeWhileLive) {
    Runtime rt;
    std::vector<std::string> lines;
    rt.trace().addSink([&](std::string_view kind, std::string_view line) {
        lines.push_back(std::string(kind) + " " + std::string(line));
    });
    SceneObject& hud = rt.createObject("Hack");
    auto* text = rt.createObject("Progress", &hud.transform()).addComponent<TextMesh>();
    text->setText("50%");
    text->setText("50%");
    text->setEnabled(false);
    text->setText("60%");
    // Four calls leave one line: the repeated "50%" changes nothing, and "60%" is stored but not
    // traced while the component is disabled.
    EXPECT_EQ(lines, (std::vector<std::string>{"text Hack/Progress = 50%"}));
    EXPECT_EQ(text->text(), "60%");
}
