/*
 * Runs the chase, the attack and the hits of the monster classes built on it, taking their
 * differences from kind_. update measures the distance to the player, then idles, leaves the agent
 * alone or hands over to chase, which calls attack once close enough. attack clears Hitbul and
 * runbul and the delayed Monstr sets them again, so one attack must recover before the next. Shots
 * arrive through onTriggerEnter, which drains the bar and, when it is empty, clears Death and
 * calls the subclass's died. Death is true while the monster lives.
 */
#include "gameplay/actors/MonsterBase.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

void MonsterBase::start() {
    if (!player.get()) {
        if (engine::SceneObject* animal = runtime().findWithTag("Animal")) player = animal;
    }
}

// The kinds differ only at the edge: with distance 10 and d exactly 10, a monster chases if
// chasesAtRadius is set and not otherwise.
bool MonsterBase::withinRadius(float d) const { return kind_.chasesAtRadius ? d <= distance : d < distance; }

void MonsterBase::update() {
    if (!Death) return;
    // NEED leaves the method when the reference is unset, so without a player the monster neither
    // chases nor idles.
    NEED(target, player);
    const float d = engine::Vector3::distance(target->transform().position(), transform().position());
    if (!withinRadius(d)) {
        if (!kind_.idlesBeyondRadius) return;  // the agent keeps its last destination
        NEED(walker, agent);
        walker->setIsStopped(true);
        NEED(anim, Monster_Anim);
        anim->play("idle");
        anim->setBool("Idle", false);
        return;
    }
    chase(*target);
}

void MonsterBase::chase(engine::SceneObject& target) {
    MoveToPlayer();
    if (runbul) {
        NEED(anim, Monster_Anim);
        if (kind_.runsOnIdleBool) {
            anim->setBool("Idle", true);  // true while the monster runs
            // Undoes the stop made beyond the radius. A Kind that idles there but has
            // runsOnIdleBool false would stay stopped on coming back into reach.
            NEED(walker, agent);
            walker->setIsStopped(false);
        } else {
            anim->setBool("Run", true);
        }
    }
    const float d = engine::Vector3::distance(target.transform().position(), transform().position());
    if (d <= kind_.attackDistance && Hitbul) attack(target);
}

void MonsterBase::attack(engine::SceneObject& target) {
    NEED(walker, agent);
    walker->setIsStopped(true);
    NEED(anim, Monster_Anim);
    anim->play(kind_.attackState);
    // update goes on calling chase during the recovery: the destination is still refreshed, but
    // with both flags down the monster neither sets its run state nor attacks again until Monstr.
    Hitbul = false;
    runbul = false;
    transform().lookAt(target.transform().position());
    invoke("Monstr", kAttackRecoverySeconds);
}

void MonsterBase::MoveToPlayer() {
    NEED(walker, agent);
    NEED(target, player);
    walker->setDestination(target->transform().position());
}

void MonsterBase::Monstr() {
    Hitbul = true;
    runbul = true;
    NEED(walker, agent);
    walker->setIsStopped(false);
}

void MonsterBase::Green_Partycle_False() {
    NEED(particles, GreenPartycle);
    particles->setActive(false);
}

void MonsterBase::feetsfx() {
    NEED(source, feetAudio);
    source->play();
}

void MonsterBase::Monstr_Udar() {
    NEED(source, MonstrUdar);
    source->play();
}

void MonsterBase::Foot_left() {
    NEED(dust, FootLeft);
    dust->play();
}

void MonsterBase::Foot_Right() {
    NEED(dust, FootRight);
    dust->play();
}

void MonsterBase::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Bomb")) return;
    // A shot into a dead monster skips the hit and the loss of health but still passes the
    // first-aid check below.
    const bool wasAlive = Death;
    if (wasAlive) {
        NEED(hurt, Monster);
        hurt->play("MonsterKilll");
        NEED(anim, Monster_Anim);
        anim->play(kind_.hitState);
        NEED(particles, GreenPartycle);
        particles->setActive(true);
        // Hits are not merged: with shots at 0 s and 0.3 s, the first one's call hides the
        // particles at 0.5 s, 0.2 s after the second.
        invoke("Green_Partycle_False", kHitParticleSeconds);
        NEED(sound, Death_sfx);
        sound->play();
        // The references above must be set too, since a missing one ends the hit before the bar
        // loses anything.
        NEED(bar, MonstrHit);
        // Single-precision steps from a full bar; the image holds the fill at 0, so the bar empties
        // after a fixed number of shots.
        bar->setFillAmount(bar->fillAmount() - kind_.fillPerHit);
    }
    NEED(bar, MonstrHit);
    // From a full bar at 0.03 a shot, this is first true on the 17th, with about 0.49 left.
    if (bar->fillAmount() <= kFirstAidFill) {
        if (engine::SceneObject* kit = Aptechka.get()) kit->setActive(true);
    }
    // The exact comparison works because the fill is held at 0: at 0.03 a shot, about 0.01 is left
    // after 33 and the 34th empties the bar.
    if (!wasAlive || bar->fillAmount() != 0.0f) return;
    // Cleared first, so the death runs once even if a part of it is missing from the scene.
    Death = false;
    NEED(anim, Monster_Anim);
    anim->play(kind_.deathState);
    died();
}

bool MonsterBase::stopAgent() {
    auto* walker = need(agent, "agent");
    if (!walker) return false;
    walker->setIsStopped(true);
    return true;
}

bool MonsterBase::hideBar() {
    auto* bar = need(MonstrHit_Object, "MonstrHit_Object");
    if (!bar) return false;
    bar->setActive(false);
    return true;
}

// The delay lets the death state show and the rest of died run on a live object.
void MonsterBase::destroyLater() { runtime().destroy(object(), 3.0); }

void MonsterBase::missingMission(const char* mission, const char* hook) const {
    log().warning(className() + ": no " + mission + " in the scene; " + hook + " is not called", name());
}

void MonsterBase::describe(engine::ClassBuilder<MonsterBase>& c) {
    // The strings passed to invoke in this class match op names registered here, so rename both
    // together.
    c.field("agent", &MonsterBase::agent)
        .field("player", &MonsterBase::player)
        .field("Monster", &MonsterBase::Monster)
        .field("Monster_Anim", &MonsterBase::Monster_Anim)
        .field("distance", &MonsterBase::distance)
        .field("Death_sfx", &MonsterBase::Death_sfx)
        .field("feetAudio", &MonsterBase::feetAudio)
        .field("MonstrUdar", &MonsterBase::MonstrUdar)
        .field("MonstrHit", &MonsterBase::MonstrHit)
        .field("MonstrHit_Object", &MonsterBase::MonstrHit_Object)
        .field("GreenPartycle", &MonsterBase::GreenPartycle)
        .field("Hitbul", &MonsterBase::Hitbul)
        .field("Death", &MonsterBase::Death)
        .field("runbul", &MonsterBase::runbul)
        .op("MoveToPlayer", &MonsterBase::MoveToPlayer)
        .op("Monstr", &MonsterBase::Monstr)
        .op("Green_Partycle_False", &MonsterBase::Green_Partycle_False)
        .op("feetsfx", &MonsterBase::feetsfx)
        .op("Monstr_Udar", &MonsterBase::Monstr_Udar);
}

ENGINE_CLASS(MonsterBase) { MonsterBase::describe(c); }
