#pragma once
// A mission scene around one monster of the family, for the monster tests: the player character
// (tag "Animal") at the origin, the monster with its agent, animator, sounds, health bar, hit
// particles, foot dust and first-aid kit, the separate hurt animator, and a robot shot.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "gameplay/actors/MonsterBase.h"

namespace monstertest {

constexpr float kFrame = 0.02f;

struct MonsterSpec {
    std::string className = "MonstrAction3";
    float z = 20.0f;          // where the monster stands on the z axis
    float distance = 10.0f;   // chase radius
    float speed = 3.5f;       // agent speed
    bool withPlayer = true;   // "player" set, else left to the "Animal" look-up
    bool withFeet = true;     // the class registers FootLeft and FootRight
    bool withKit = true;      // the class registers Aptechka
    bool withBar = true;      // "MonstrHit" set
    std::string extra;        // more fields of the monster component, with a leading comma
};

inline std::string monsterObject(const MonsterSpec& m, const std::string& name = "Beast") {
    const std::string p = name + "/";
    std::string fields = R"("agent": ")" + name + R"(", "Monster": ")" + p + R"(Hurt", "Monster_Anim": ")" + name +
                         R"(", "distance": )" + std::to_string(m.distance) + R"(, "Death_sfx": ")" + p +
                         R"(DeathSfx", "feetAudio": ")" + p + R"(Feet", "MonstrUdar": ")" + p +
                         R"(Udar", "MonstrHit_Object": ")" + p + R"(Bar", "GreenPartycle": ")" + p + R"(Green")";
    if (m.withBar) fields += R"(, "MonstrHit": ")" + p + R"(Bar/Fill")";
    if (m.withPlayer) fields += R"(, "player": "Player")";
    if (m.withFeet) fields += R"(, "FootLeft": ")" + p + R"(DustL", "FootRight": ")" + p + R"(DustR")";
    if (m.withKit) fields += R"(, "Aptechka": "Kit")";
    fields += m.extra;
    const std::string sound = R"({"type": "AudioSource", "playOnAwake": false, "clip": {"name": "Roar", "length": 1}})";
    const std::string dust = R"({"type": "ParticleSystem", "playOnAwake": false, "looping": false})";
    return R"({"name": ")" + name + R"(", "position": [0, 0, )" + std::to_string(m.z) + R"(], "components": [
      {"type": "NavMeshAgent", "speed": )" +
           std::to_string(m.speed) + R"(, "angularSpeed": 720}, {"type": "Animator"}, {"type": "BoxCollider"},
      {"type": ")" + m.className +
           R"(", )" + fields + R"(}],
     "children": [
      {"name": "Hurt", "components": [{"type": "Animator"}]},
      {"name": "DeathSfx", "components": [)" +
           sound + R"(]}, {"name": "Feet", "components": [)" + sound + R"(]},
      {"name": "Udar", "components": [)" +
           sound + R"(]},
      {"name": "Bar", "children": [{"name": "Fill", "components": [{"type": "Image", "fillAmount": 1}]}]},
      {"name": "Green", "active": false},
      {"name": "DustL", "components": [)" +
           dust + R"(]}, {"name": "DustR", "components": [)" + dust + R"(]}]})";
}

inline std::string monsterScene(const MonsterSpec& m, const std::string& more = "") {
    return R"({"objects": [
  {"name": "Player", "tag": "Animal", "components": [{"type": "SphereCollider"}]},
  {"name": "Shot", "tag": "Bomb", "components": [{"type": "SphereCollider", "isTrigger": true}]},
  {"name": "Stone", "tag": "udar", "components": [{"type": "SphereCollider", "isTrigger": true}]},
  {"name": "Kit", "active": false},
  )" + monsterObject(m) +
           more + "]}";
}

// A runtime with the scene open and its first frame run: a runtime of its own, or one a test
// has set up, to which the scene is added beside the open ones.
class MonsterWorld {
private:
    std::unique_ptr<engine::Runtime> own_;

public:
    engine::Runtime& rt;
    engine::LogCapture logs{rt.log()};

    explicit MonsterWorld(const std::string& scene) : own_(std::make_unique<engine::Runtime>()), rt(*own_) {
        rt.content().addScene("Mission", scene);
        rt.scenes().loadScene(0);
        open();
    }
    MonsterWorld(engine::Runtime& beside, const std::string& scene) : rt(beside) {
        rt.content().addScene("Mission", scene);
        rt.scenes().loadScene("Mission", engine::LoadMode::Additive);
        open();
    }
    void open() {
        rt.scenes().processRequests();
        frame();
    }
    void frame() { rt.advance(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    engine::SceneObject* find(const std::string& path) {
        for (engine::SceneObject* o : rt.allObjects())
            if (!o->isTemplate() && (o->path() == path || o->name() == path)) return o;
        return nullptr;
    }
    engine::SceneObject& obj(const std::string& path) {
        engine::SceneObject* o = find(path);
        if (!o) {
            ADD_FAILURE() << "no object " << path;
            return rt.createObject("<missing>");
        }
        return *o;
    }
    template <class T>
    T& part(const std::string& path) {
        T* c = obj(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    MonsterBase& monster(const std::string& name = "Beast") {
        MonsterBase* m = obj(name).getComponent<MonsterBase>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    engine::Animator& anim(const std::string& name = "Beast") { return part<engine::Animator>(name); }
    engine::NavMeshAgent& agent(const std::string& name = "Beast") { return part<engine::NavMeshAgent>(name); }
    float fill(const std::string& name = "Beast") { return part<engine::Image>(name + "/Bar/Fill").fillAmount(); }

    // A robot shot (or anything else) enters the monster.
    void hit(const std::string& name = "Beast", const std::string& by = "Shot") {
        rt.dispatchTriggerEnter(obj(name), part<engine::Collider>(by));
    }
    void hits(int n, const std::string& name = "Beast") {
        for (int i = 0; i < n; ++i) hit(name);
    }
    void placePlayer(float z) { obj("Player").transform().setPosition({0.0f, 0.0f, z}); }
    float gap(const std::string& name = "Beast") {
        return engine::Vector3::distance(obj("Player").transform().position(), obj(name).transform().position());
    }
    int errors() const { return static_cast<int>(logs.lines(engine::LogLevel::Error).size()); }
};

}  // namespace monstertest
