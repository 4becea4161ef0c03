/*
 * Builds the Egypt scene for the mission tests and turns its state into text that can be compared.
 * The constructor stores the prefs, registers the content, starts the journal and then opens the
 * scene, in that order. Tests move the chain through trigger contacts, operations called by name
 * and frames. changesOf compares a snapshot from before a move with one from after it, while the
 * journal keeps ad requests and scene loads in the order they happened.
 */
#include "tests/gameplay/missions/EgyptFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/EgyptMissions.h"
#include "gameplay/missions/Items.h"
#include "packages/ads/AdNetwork.h"
#include "packages/creature/GlobalEvent.h"
#include "packages/creature/TriggerEvent.h"
#include "packages/vcam/ThirdPersonFollow.h"
#include "packages/waypoint/WaypointHud.h"

namespace egypttest {

namespace {

using engine::SceneObject;

// The chain's scene. Every reference is set; objects carry the names of the chain's fields.
// Marker 1 starts shown so that its hiding at the restore is seen.
std::string egyptScene(const Options& o) {
    // The fragment brings its own trailing comma, so the object list is valid JSON with or without
    // the ads object.
    std::string ads = o.adsManager ? R"({"name": "Ads", "components": [{"type": "AdsManager"}]},)" : "";
    // Pasted unquoted into the scene text, where it has to read as a JSON boolean.
    std::string intro = o.introShown ? "true" : "false";
    // Objects are referred to by name or path, so renaming one means changing the chain's fields,
    // the name lists below and snapshot() together. HorseCalled is switched on by a listener for
    // the Horse event, which shows that a raise reached the scene and was not just counted. Player
    // and Stranger differ in their tags, Animal and Vehicle, so tests can tell a contact that
    // counts from one that may not.
    return R"({"objects": [)" + ads + R"(
  {"name": "Hud", "components": [{"type": "WaypointHud", "markers": [{"target": "Chain"}, {"target": "Seat"}]}]},
  {"name": "Chain", "position": [-30, 2, 20], "components": [
     {"type": "BoxCollider", "isTrigger": true},
     {"type": "EgyptMissions",
      "TimeLine_START": "TimeLine_START", "TimeLineDialog": "TimeLineDialog", "TimeLineDoor": "TimeLineDoor",
      "TimeLine_Nature_Dialog": "TimeLine_Nature_Dialog", "TimeLine_Nature_Monstor": "TimeLine_Nature_Monstor",
      "TimeLine_Green_BigMonstor": "TimeLine_Green_BigMonstor", "TimeLine_Cobra": "TimeLine_Cobra",
      "TimeLine_Pirate": "TimeLine_Pirate", "TimeLine_Horse_Flye": "TimeLine_Horse_Flye",
      "ItemInfo": "ItemInfo", "ItemButton": "ItemButton", "Item1": "Item1", "Item2": "Item2",
      "Music": "Music", "Nature_Music": "Nature_Music", "Action_Music": "Action_Music",
      "Action_Music2": "Action_Music2", "Kin": "Kin", "Txa": "Txa", "Karq": "Seat/Karq",
      "GreenMonstr_Door_Open": "GreenMonstr_Door_Open", "GreenMonstr_Door_Open_2": "GreenMonstr_Door_Open_2",
      "vcam": "Vcam", "Horse": "Horse", "HorseTev": "HorseTev", "Health": "Health",
      "PlayerGlobal": "PlayerGlobal", "FogColor2": [0.9, 0.7, 0.4, 1], "FlyHores": "FlyHores",
      "LoadScene": "LoadScene", "TutorHorse": "TutorHorse", "NavDoor_1": "NavDoor_1", "NavDoor_2": "NavDoor_2",
      "Boat": "Boat", "DirectionLight": "DirectionLight", "TutorDoor": "TutorDoor",
      "CinemCam_forSaveTrans": "CinemCam_forSaveTrans", "Respawn": "Respawn"}]},
  {"name": "Player", "tag": "Animal", "components": [{"type": "BoxCollider"}]},
  {"name": "Stranger", "tag": "Vehicle", "components": [{"type": "BoxCollider"}]},
  {"name": "PlayerGlobal", "position": [-30, 0, 18]},
  {"name": "Respawn", "position": [-31, 0, 18]},
  {"name": "TimeLine_START", "active": )" + intro + R"(},
  {"name": "TimeLineDialog", "active": false},
  {"name": "TimeLineDoor", "active": false},
  {"name": "TimeLine_Nature_Dialog", "active": false},
  {"name": "TimeLine_Nature_Monstor", "active": false},
  {"name": "TimeLine_Green_BigMonstor", "active": false},
  {"name": "TimeLine_Cobra", "active": false},
  {"name": "TimeLine_Pirate", "active": false},
  {"name": "TimeLine_Horse_Flye", "active": false},
  {"name": "ItemInfo"},
  {"name": "ItemButton", "active": false},
  {"name": "Item1", "active": false},
  {"name": "Item2", "active": false},
  {"name": "Music", "components": [{"type": "AudioSource", "clip": {"name": "Theme", "length": 120}, "loop": true,
                                    "volume": 0.5}]},
  {"name": "Nature_Music", "active": false, "components": [{"type": "AudioSource",
     "clip": {"name": "Nature", "length": 120}, "loop": true, "volume": 0.5}]},
  {"name": "Action_Music", "active": false, "components": [{"type": "AudioSource",
     "clip": {"name": "Action", "length": 120}, "loop": true, "volume": 0.5}]},
  {"name": "Action_Music2", "active": false, "components": [{"type": "AudioSource",
     "clip": {"name": "Action2", "length": 120}, "loop": true, "volume": 0.5}]},
  {"name": "Kin", "position": [1, 0, 1], "components": [{"type": "Animator"}]},
  {"name": "Txa", "position": [2, 0, 1], "components": [{"type": "Animator"}]},
  {"name": "Seat", "position": [-3, 1, 28], "children": [{"name": "Karq"}]},
  {"name": "GreenMonstr_Door_Open", "components": [{"type": "Animator"}],
   "children": [{"name": "WingA"}, {"name": "WingB"}]},
  {"name": "GreenMonstr_Door_Open_2", "rotation": [0, 30, 0], "children": [{"name": "WingA"}, {"name": "WingB"}]},
  {"name": "Vcam", "components": [{"type": "ThirdPersonFollow", "followTarget": "PlayerGlobal",
                                   "shoulderOffset": [1, 0.2, 0]}]},
  {"name": "HorseListener", "components": [{"type": "GlobalEventListener", "event": "Horse", "response": [
     {"target": "HorseCalled", "component": "SceneObject", "operation": "SetActive", "argument": true}]}]},
  {"name": "HorseCalled", "active": false},
  {"name": "HorseTev"},
  {"name": "Health", "active": false, "components": [{"type": "SphereCollider", "isTrigger": true, "enabled": false},
                                                     {"type": "TriggerEvent", "triggerTag": "Animal", "enabled": false}]},
  {"name": "FlyHores", "position": [-290, 20, 50]},
  {"name": "LoadScene", "active": false},
  {"name": "TutorHorse", "active": false},
  {"name": "NavDoor_1", "children": [{"name": "A", "active": false}, {"name": "B", "active": false}]},
  {"name": "NavDoor_2", "children": [{"name": "A", "active": false}, {"name": "B", "active": false}]},
  {"name": "Boat", "active": false},
  {"name": "DirectionLight", "rotation": [50, -30, 0]},
  {"name": "TutorDoor", "active": false},
  {"name": "CinemCam_forSaveTrans", "active": false},
  {"name": "PirateItem", "position": [-60, 1, 20], "components": [
     {"type": "BoxCollider", "isTrigger": true},
     {"type": "Items", "PirateItem_Anim": "PirateItem/Anim", "PirateItem_Object": "PirateItem/Model",
      "Rotate_PirateItem_Object": "PirateItem", "ItemText": "Canvas/ItemCount"}],
   "children": [{"name": "Model", "components": [{"type": "MeshRenderer"}]}, {"name": "Anim", "active": false}]},
  {"name": "Canvas", "children": [{"name": "ItemCount", "components": [{"type": "Text", "text": "0/2"}]}]}
]})";
}

// An empty scene for the load targets, where just the fact of loading matters.
constexpr const char* kPlain = R"({"objects": []})";

// The operations whose pending calls the snapshot shows.
const char* const kDelayed[] = {"MusicVol", "CinemTrans1", "HealthFalse", "LoadScenes", "LoadScenes2", "LoadScenes5"};

// Objects whose activity the snapshot shows.
const char* const kShown[] = {
    "TimeLine_START", "TimeLineDialog", "TimeLineDoor", "TimeLine_Nature_Dialog", "TimeLine_Nature_Monstor",
    "TimeLine_Green_BigMonstor", "TimeLine_Cobra", "TimeLine_Pirate", "TimeLine_Horse_Flye", "ItemInfo",
    "ItemButton", "Item1", "Item2", "Music", "Nature_Music", "Action_Music", "Action_Music2", "HorseCalled",
    "HorseTev", "Health", "LoadScene", "TutorHorse", "NavDoor_1/A", "NavDoor_1/B", "NavDoor_2/A", "NavDoor_2/B",
    "Boat", "TutorDoor", "CinemCam_forSaveTrans", "PirateItem/Anim"};

// These names are also in kShown, but here they must carry an AudioSource, because snapshot()
// reads its volume and playing state unchecked.
const char* const kMusic[] = {"Music", "Nature_Music", "Action_Music", "Action_Music2"};

std::string yesNo(bool b) { return b ? "yes" : "no"; }

}  // namespace

// Three fixed decimals make float noise below half a thousandth vanish from comparisons. A tiny
// negative such as -0.0004 prints as "-0.000", which is folded into "0.000" so that the sign of
// zero does not count as a change.
std::string number(float x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(x));
    std::string s = buffer;
    if (s == "-0.000") s = "0.000";
    return s;
}

std::string at(float x, float y, float z) { return "(" + number(x) + ", " + number(y) + ", " + number(z) + ")"; }
std::string at(const engine::Vector3& v) { return at(v.x, v.y, v.z); }

// A quaternion and its negation are the same rotation, so the sign is chosen to make w positive.
// For example (0, 0.985, 0, -0.174) prints as [0.000, -0.985, 0.000, 0.174], the same text as its
// negation. Zero components may become -0 here, which number() folds back.
std::string turned(const engine::Quaternion& q) {
    float s = q.w < 0.0f ? -1.0f : 1.0f;
    return "[" + number(s * q.x) + ", " + number(s * q.y) + ", " + number(s * q.z) + ", " + number(s * q.w) + "]";
}
// Lets a test write an expected rotation in degrees and get exactly the text that snapshot() gives
// for the same quaternion.
std::string turned(float x, float y, float z) { return turned(engine::Quaternion::euler(x, y, z)); }
std::string yaw(float degrees) { return turned(0.0f, degrees, 0.0f); }
// The form of a changesOf() line; building expected lines with it keeps the two in step.
std::string kv(const std::string& key, const std::string& value) { return key + "=" + value; }

// Takes a copy, so the caller's list keeps its order. Expected lists need this same sorting before
// they are compared with changesOf().
std::vector<std::string> sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

EgyptGame::EgyptGame(Options options) {
    // Without a value the key stays absent, which is a different start from a stored 0. Prefs are
    // written before the scene opens so that its components find them from the start.
    if (options.gameSaves) rt.prefs().setInt("GameSaves", *options.gameSaves);
    if (options.noAds) rt.prefs().setInt("noAds", 1);
    rt.content().addResource("AdMediationSettings", R"({"appKey": "egypt-test"})");
    rt.content().addResource("Horse", R"({"kind": "globalEvent"})");
    // The order sets the build indices that the journal prints: Menu is 0, LoadingStory 4,
    // Dambaran3 5, and Egypt, added after them, 6. Inserting a name shifts the indices expected by
    // the exit tests.
    for (const char* name : {"Menu", "Loading", "Two", "Three", "LoadingStory", "Dambaran3"})
        rt.content().addScene(name, kPlain);
    rt.content().addScene("Egypt", egyptScene(options));
    // Added before the load, so the journal also receives the opening of Egypt itself; a test that
    // wants just its own events clears it first. The sink captures this and writes to the journal,
    // so the game object has to stay where it was constructed.
    rt.trace().addSink([this](std::string_view kind, std::string_view line) {
        if (kind == "scene") journal.push_back("scene " + std::string(line));
        if (kind != "ad") return;
        std::string entry = "ad " + std::string(line);
        // Prefs, step and pending load are read at the moment of the request, which lets a test
        // prove what was stored before an ad was asked for. The default of -100 stands for an
        // absent key.
        entry += " | GameSaves=" + std::to_string(rt.prefs().getInt("GameSaves", -100));
        entry += " LoadingScene=" + std::to_string(rt.prefs().getInt("LoadingScene", -100));
        // The chain may not exist when a request arrives, for instance before its scene is open;
        // the step is then left out of the entry.
        if (EgyptMissions* c = EgyptMissions::instance(rt).get()) entry += " hamar=" + std::to_string(c->hamar);
        entry += std::string(" load pending=") + (rt.scenes().hasPendingLoads() ? "yes" : "no");
        journal.push_back(entry);
    });
    rt.scenes().loadScene("Egypt");
    rt.scenes().processRequests();
    // Looked up once, after processRequests() has created the objects; the enter functions use
    // these pointers.
    player_ = object("Player");
    stranger_ = object("Stranger");
}

void EgyptGame::run(float seconds) {
    for (int frames = static_cast<int>(std::lround(seconds * 60.0f)); frames > 0; --frames) frame();
}

// Dereferenced without a check, so the chain must exist: call it while Egypt is the open scene.
// The same holds for item().
EgyptMissions& EgyptGame::chain() { return *EgyptMissions::instance(rt).get(); }
Items& EgyptGame::item() { return *Items::instance(rt).get(); }

// Compares full paths, so a child needs its parent in front, as in "Seat/Karq". Inactive objects
// are found too, which snapshot() relies on to report hidden ones. Templates are skipped, and null
// is returned if nothing matches.
SceneObject* EgyptGame::object(const std::string& path) {
    for (SceneObject* o : rt.allObjects())
        if (!o->isTemplate() && o->path() == path) return o;
    return nullptr;
}

// True if the object and its parents are active, unlike snapshot(), which reports the object's own
// flag. A missing object counts as not shown.
bool EgyptGame::shown(const std::string& path) {
    SceneObject* o = object(path);
    return o && o->activeInHierarchy();
}

// Hands the contact straight to the chain's object, so the player need not be moved into the
// trigger and no physics step has to run.
void EgyptGame::enter() { rt.dispatchTriggerEnter(chain().object(), *player_->getComponent<engine::Collider>()); }
void EgyptGame::strangerEnters() {
    rt.dispatchTriggerEnter(chain().object(), *stranger_->getComponent<engine::Collider>());
}
void EgyptGame::enterItem() { rt.dispatchTriggerEnter(item().object(), *player_->getComponent<engine::Collider>()); }

void EgyptGame::call(const std::string& operation) {
    const engine::OperationInfo* op = engine::ClassRegistry::find("EgyptMissions")->operation(operation);
    // A fatal assertion returns from the function, so a misspelt name fails the test here and the
    // null operation is not called. Such an assertion needs a function that returns void.
    ASSERT_NE(op, nullptr) << operation;
    op->call(chain(), engine::Value());
}

// Reads the state into text under a fixed set of keys, so two snapshots can be compared key by
// key. Lookups are used unchecked almost throughout: the chain, the item and the named objects
// must all exist, which means Egypt must still be loaded.
std::map<std::string, std::string> EgyptGame::snapshot() {
    std::map<std::string, std::string> s;
    EgyptMissions& c = chain();
    s["hamar"] = std::to_string(c.hamar);
    s["itemTiv"] = std::to_string(c.itemTiv);
    s["GameSave"] = std::to_string(c.GameSave);
    s["fog drift"] = yesNo(c.FogBul);
    s["trigger"] = at(c.transform().position());
    s["trigger rotation"] = turned(c.transform().rotation());
    auto* box = c.object().getComponent<engine::BoxCollider>();
    s["box enabled"] = yesNo(box->enabled());
    s["box size"] = at(box->size());
    // The object's own flag, so a child such as NavDoor_1/A shows its own switch whatever its
    // parent does.
    for (const char* name : kShown) s[name] = object(name)->activeSelf() ? "shown" : "hidden";
    for (const char* name : kMusic) {
        auto* source = object(name)->getComponent<engine::AudioSource>();
        s[std::string(name) + " volume"] = number(source->volume());
        s[std::string(name) + " playing"] = yesNo(source->isPlaying());
    }
    s["timescale"] = number(rt.time().timeScale());
    WaypointHud* hud = WaypointHud::current(rt);
    for (int i : {0, 1}) s["marker " + std::to_string(i)] = hud->isHidden(i) ? "hidden" : "shown";
    // "absent" keeps a key that was not written apart from one stored as 0.
    for (const char* key : {"GameSaves", "LoadingScene"})
        s[std::string("pref ") + key] = rt.prefs().hasKey(key) ? std::to_string(rt.prefs().getInt(key)) : "absent";
    s["shoulder"] = at(object("Vcam")->getComponent<ThirdPersonFollow>()->shoulderOffset);
    // The count tells a second raise from the first, which the listener's object, already shown,
    // could not.
    s["Horse raised"] = std::to_string(engine::findResource<GlobalEvent>(rt, "Horse")->raiseCount());
    // Shows a delayed call from the move that schedules it until it runs or is cancelled, so a
    // test sees it without waiting.
    for (const char* op : kDelayed) s[std::string("invoking ") + op] = yesNo(c.isInvoking(op));
    for (const char* name : {"Kin", "Txa"}) {
        SceneObject* o = object(name);
        // Paths change with the parent: once Kin or Txa is seated under Seat it is no longer found
        // by its bare name.
        if (!o) o = object("Seat/" + std::string(name));
        std::string n = name;
        s[n + " parent"] = o->transform().parent() ? o->transform().parent()->object().name() : "none";
        s[n + " local position"] = at(o->transform().localPosition());
        s[n + " rotation"] = turned(o->transform().rotation());
        s[n + " state"] = o->getComponent<engine::Animator>()->currentState();
    }
    // The wings of this door are read relative to the door, those of the second door in world
    // space. The second door is turned 30 degrees about y, so an unturned wing there reads [0.000,
    // 0.259, 0.000, 0.966], not identity.
    SceneObject* door = object("GreenMonstr_Door_Open");
    s["door animator"] = yesNo(door->getComponent<engine::Animator>()->enabled());
    for (int i : {0, 1})
        s["door wing " + std::to_string(i) + " local rotation"] =
            turned(door->transform().child(i)->localRotation());
    SceneObject* door2 = object("GreenMonstr_Door_Open_2");
    for (int i : {0, 1})
        s["door 2 wing " + std::to_string(i) + " rotation"] = turned(door2->transform().child(i)->rotation());
    for (const char* name : {"PlayerGlobal", "Respawn", "CinemCam_forSaveTrans", "FlyHores", "Health"}) {
        s[std::string(name) + " position"] = at(object(name)->transform().position());
        s[std::string(name) + " rotation"] = turned(object(name)->transform().rotation());
    }
    s["DirectionLight rotation"] = turned(object("DirectionLight")->transform().rotation());
    SceneObject* health = object("Health");
    s["Health sphere"] = yesNo(health->getComponent<engine::SphereCollider>()->enabled());
    s["Health trigger event"] = yesNo(health->getComponent<TriggerEvent>()->enabled());
    Items& it = item();
    s["item number"] = std::to_string(it.PiratItem_number);
    s["item text"] = object("Canvas/ItemCount")->getComponent<engine::Text>()->text();
    // The model is hidden through its renderer, so its object's active flag would not show the
    // change.
    s["item model"] = yesNo(object("PirateItem/Model")->getComponent<engine::Renderer>()->enabled());
    s["item trigger"] = yesNo(it.object().getComponent<engine::BoxCollider>()->enabled());
    s["item position"] = at(it.transform().position());
    return s;
}

// Returns the values that differ after the move, plus the ad requests made during it, as sorted
// lines. A value that changes and returns within the move is not reported, and sorting drops the
// order of events; the journal is the place to check order.
std::vector<std::string> EgyptGame::changesOf(const std::function<void()>& move) {
    auto before = snapshot();
    // Discards requests left from earlier, so those listed at the end belong to this move.
    ads::AdNetwork::of(rt).takeRequests();
    move();
    auto after = snapshot();
    std::vector<std::string> changes;
    for (const auto& [key, value] : after)
        if (before[key] != value) changes.push_back(kv(key, value));
    for (const std::string& r : ads::AdNetwork::of(rt).takeRequests()) changes.push_back("ad " + r);
    return sorted(std::move(changes));
}

}  // namespace egypttest
