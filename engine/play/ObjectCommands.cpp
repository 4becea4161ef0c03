/*
 * Builds the play-script commands that switch components, destroy objects and test the scene and
 * the log. Each entry pairs a check, which sees nothing but the words, with a run step that works
 * on the session. Just the words pass between the two, so a run step parses them again and indexes
 * them on the strength of the check's word count. Words are numbered from the start of the line,
 * command name included: in "expect count name Coin 3", w[2] is "name" and w[4] is "3". An empty
 * PlayFailure is success; text in it is the report.
 */
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/play/BuiltinCommands.h"
#include "engine/play/PlaySession.h"
#include "engine/play/PlayText.h"
#include "engine/runtime/Runtime.h"

namespace engine::builtin {

namespace {

// Degrees a rotation may be off by default.
constexpr double kRotationTolerance = 0.01;

PlayFailure found(const std::string& what) { return "found " + what; }

// The class a word names: renderer, collider and animator stand for the kinds that hold every renderer,
// collider and animator; any other word is a class of the registry.
std::string classNamed(const std::string& word) {
    // The match is exact and case-sensitive. "Renderer" written with a capital falls through to
    // the last line and gives the same class.
    if (word == "renderer") return "Renderer";
    if (word == "collider") return "Collider";
    if (word == "animator") return "Animator";
    return word;
}

PlayFailure checkClass(const std::string& word) {
    // The report quotes the word from the script, not the mapped class name, so the author finds
    // it in the line.
    return ClassRegistry::find(classNamed(word)) ? PlayFailure() : "unknown class " + word;
}

// The first component of the class on the object at PATH, active or not.
Component* componentOf(PlaySession& s, const std::string& path, const std::string& word, PlayFailure& report) {
    // On a null object the caller gets report as objectAt left it. The two failures stay apart
    // this way: a path without an object, and an object without the component.
    SceneObject* o = objectAt(s, path, report);
    if (!o) return nullptr;
    Component* c = o->getComponent(classNamed(word));
    if (!c) report = "found no " + word + " on " + path;
    return c;
}

// Makes both "enable" and "disable". The run lambda captures the flag by value because it is
// called long after this function has returned.
PlayCommand enabling(const char* name, bool enabled) {
    return {name, std::string(name) + " PATH CLASS",
            std::string(enabled ? "enables" : "disables") +
                " the first component of CLASS on the object (renderer, collider and animator name any of "
                "their kind)",
            [](const PlayWords& w) -> PlayFailure {
                // The count has to come first, since w[2] does not exist on a shorter line.
                if (auto bad = wordCount(w, 3, 3)) return bad;
                return checkClass(w[2]);
            },
            [enabled](PlaySession& s, const PlayWords& w) -> PlayFailure {
                PlayFailure report;
                if (Component* c = componentOf(s, w[1], w[2], report)) c->setEnabled(enabled);
                return report;
            }};
}

// A value of `by` other than "name" or "tag" is taken as "class", which holds because checkCount
// lets just those three through. An object with several components of the class still counts once,
// as the test asks whether there is one at all.
bool counts(const SceneObject& o, const std::string& by, const std::string& word) {
    if (by == "name") return o.name() == word;
    if (by == "tag") return o.compareTag(word);
    return o.getComponent(classNamed(word)) != nullptr;
}

PlayFailure checkCount(const PlayWords& w) {
    if (auto bad = wordCount(w, 5, 5)) return bad;
    if (w[2] != "name" && w[2] != "tag" && w[2] != "class") return "expected name, tag or class, not " + w[2];
    // Only a class can be looked up before the run. A name or tag that no object has is a valid
    // question, with the answer 0.
    if (w[2] == "class")
        if (auto bad = checkClass(w[3])) return bad;
    return playtext::count(w[4]) ? PlayFailure() : "not a count: " + w[4];
}

PlayFailure runCount(PlaySession& s, const PlayWords& w) {
    std::int64_t n = 0;
    for (const SceneObject* o : s.runtime().allObjects()) n += counts(*o, w[2], w[3]) ? 1 : 0;
    // With two objects named Coin, "expect count name Coin 3" reports "found 2".
    return n == playtext::count(w[4]) ? PlayFailure() : found(std::to_string(n));
}

PlayFailure runRotation(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    SceneObject* o = objectAt(s, w[2], report);
    if (!o) return report;
    // Words 3 to 5 hold X, Y and Z. The fallback of 0 keeps this free of a failure path of its
    // own.
    auto at = [&](std::size_t i) { return static_cast<float>(playtext::number(w[i]).value_or(0.0)); };
    // Seven words mean that the optional tolerance was written: "expect rotation PATH X Y Z 0.5"
    // has it in w[6]. With six words the default applies. The comparison below includes the limit
    // itself.
    const double tolerance = w.size() == 7 ? playtext::number(w[6]).value_or(0.0) : kRotationTolerance;
    // Compared as turns, so every way of writing one turn in angles ("0 180 0", "180 0 180") holds.
    const Quaternion have = o->transform().rotation();
    if (Quaternion::angle(have, Quaternion::euler(at(3), at(4), at(5))) <= tolerance) return std::nullopt;
    // The report turns the quaternion back into angles, so it may show another spelling of the
    // turn than the one a script author would write.
    const Vector3 e = have.eulerAngles();
    return found(Value(ValueList{e.x, e.y, e.z}).toString());
}

PlayFailure checkEnabled(const PlayWords& w) {
    if (auto bad = wordCount(w, 5, 5)) return bad;
    if (auto bad = checkClass(w[3])) return bad;
    // Limiting the word to these two spellings lets runEnabled compare with "true" alone and take
    // the rest as false.
    return w[4] == "true" || w[4] == "false" ? PlayFailure() : "expected true or false, not " + w[4];
}

PlayFailure runEnabled(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    Component* c = componentOf(s, w[2], w[3], report);
    if (!c) return report;
    return c->enabled() == (w[4] == "true") ? PlayFailure() : found(c->enabled() ? "true" : "false");
}

PlayFailure checkLogged(const PlayWords& w) {
    // The text must be a single word, so a message with blanks has to be quoted in the script.
    if (auto bad = wordCount(w, 4, 4)) return bad;
    return playtext::count(w[2]) ? PlayFailure() : "not a count: " + w[2];
}

PlayFailure runLogged(PlaySession& s, const PlayWords& w) {
    std::int64_t n = 0;
    // The whole text must be equal, not a part of it, and the level of the line plays no role.
    for (const PlayLogLine& l : s.logLines()) n += l.text == w[3] ? 1 : 0;
    return n == playtext::count(w[2]) ? PlayFailure() : found(std::to_string(n));
}

}  // namespace

// The order of the entries matters: PlayCommandTable notes built-in commands in the order it
// receives them and prints the help in that order.
std::vector<PlayCommand> objectCommands() {
    std::vector<PlayCommand> out;
    out.push_back(enabling("enable", true));
    out.push_back(enabling("disable", false));
    out.push_back({"destroy", "destroy PATH",
                   "destroys the object at PATH (active or not) as the game does, at the end of the frame this "
                   "command runs",
                   [](const PlayWords& w) { return wordCount(w, 2, 2); },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       PlayFailure report;
                       SceneObject* o = objectAt(s, w[1], report);
                       if (!o) return report;
                       s.runtime().destroy(*o);
                       // The frame goes through the session rather than straight to the runtime,
                       // so it counts toward the frame limit, ages the touches and polls the
                       // device. The object must not be used after this point.
                       s.advance(1);
                       return std::nullopt;
                   }});
    // The two-word name wins over a plain "expect" because the table tries the longer name first.
    out.push_back({"expect count", "expect count name|tag|class WORD N",
                   "N objects of the loaded scenes (active or not) have the name WORD / the tag WORD / a "
                   "component of class WORD",
                   checkCount, runCount});
    out.push_back({"expect rotation", "expect rotation PATH X Y Z [TOLERANCE]",
                   "the object's world rotation is the turn of the angles X Y Z, within TOLERANCE degrees "
                   "(default 0.01)",
                   checkVectorLine, runRotation});
    out.push_back({"expect enabled", "expect enabled PATH renderer|collider|animator|CLASS true|false",
                   "the first such component on the object is enabled / disabled",
                   checkEnabled, runEnabled});
    out.push_back({"expect logged", "expect logged N \"TEXT\"", "exactly N log lines so far read TEXT",
                   checkLogged, runLogged});
    return out;
}

}  // namespace engine::builtin
