/*
 * Builds the expect commands of the play script. Each entry pairs a name, usage and help text with
 * a check, which looks at the words alone, and a run function, which compares them with the state
 * of the session. A run function returns an empty PlayFailure when the expectation holds and
 * otherwise a text, usually "found" and the actual value. It leans on the check having passed for
 * the same line: words are indexed without a size test, and numbers are parsed a second time with
 * 0 as a mere fallback.
 */
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/play/BuiltinCommands.h"
#include "engine/play/PlaySession.h"
#include "engine/play/PlayText.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace engine::builtin {

namespace {

// Applies when the line gives no tolerance. The help texts of expect position and expect scale
// spell it out as 0.001, so the two have to change together.
constexpr double kPositionTolerance = 1e-3;

// The result is a set PlayFailure, so returning it always fails the expectation.
PlayFailure found(const std::string& what) { return "found " + what; }
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string sceneShown(const SceneInfo& s) {
    if (s.id == kNoScene) return "no scene";
    return s.name + " (index " + std::to_string(s.buildIndex) + ")";
}

// "expect KIND PATH": the object's state as a word.
std::string activityOf(PlaySession& s, const std::string& path) {
    // findAny also returns inactive objects, which is what lets "inactive" be told from "missing".
    SceneObject* o = s.findAny(path);
    if (!o) return "missing";
    return o->activeInHierarchy() ? "active" : "inactive";
}

// Makes one of three commands from a state word. The word is both the end of the command's name
// and the text compared with the result of activityOf, so it must be spelled as that function
// spells it or the expectation could never hold. The run function keeps its own string copy and
// does not depend on the pointer passed in.
PlayCommand activityExpectation(const char* state) {
    std::string name = std::string("expect ") + state;
    return {name, name + " PATH",
            std::string("the object at PATH is ") + state +
                (std::string(state) == "missing" ? " (no such object)" : " in the hierarchy"),
            [](const PlayWords& w) { return wordCount(w, 3, 3); },
            [state = std::string(state)](PlaySession& s, const PlayWords& w) -> PlayFailure {
                std::string now = activityOf(s, w[2]);
                return now == state ? PlayFailure() : found(now);
            }};
}

// The number of words tells the two forms apart, and runPref relies on that. "expect pref KEY =
// absent" has five words, so a stored text "absent" can still be expected.
PlayFailure checkPref(const PlayWords& w) {
    if (w.size() == 4 && w[3] == "absent") return std::nullopt;
    if (w.size() == 5 && w[3] == "=") return std::nullopt;
    return std::string("expected expect pref KEY = VALUE or expect pref KEY absent");
}

PlayFailure runPref(PlaySession& s, const PlayWords& w) {
    const Prefs& prefs = s.runtime().prefs();
    const std::string& key = w[2];
    // After checkPref, four words can only be the absent form.
    if (w.size() == 4) return prefs.hasKey(key) ? found(prefs.shown(key)) : PlayFailure();
    // Settled before the type is asked for, so no getter is called for a key that is not there.
    if (!prefs.hasKey(key)) return found("absent");
    PrefType type = prefs.typeOf(key);
    if (type == PrefType::Int) {
        // As the whole number it is: exactly, or within the tolerance for a number written otherwise ("5.0").
        const Value want = playtext::valueOf(w[4]);
        if (want.kind() == Value::Kind::Int ? want.asInt() == prefs.getInt(key)
                                            : playtext::matches(Value(prefs.getInt(key)), w[4]))
            return std::nullopt;
    } else if (type == PrefType::Float) {
        if (playtext::matches(Value(prefs.getFloat(key)), w[4])) return std::nullopt;
    } else if (prefs.shown(key) == w[4]) {
        return std::nullopt;
    }
    // A mismatch of any type falls through to here. Prefs that are neither Int nor Float were
    // compared in the same shown form that this report prints.
    return found(prefs.shown(key));
}

// Works from the class registry without a session, so a misspelt class or field is refused by the
// check, before the command looks for any object. In "expect field Crate Rigidbody.mass = 2", w[3]
// is the member and w[5] the value.
PlayFailure checkField(const PlayWords& w) {
    if (w.size() != 6 || w[4] != "=") return std::string("expected expect field PATH Class.field = VALUE");
    std::string cls, field;
    if (!splitMember(w[3], cls, field)) return "expected Class.field, not " + w[3];
    const ClassInfo* info = ClassRegistry::find(cls);
    if (!info) return "unknown class " + cls;
    if (!info->field(field)) return "unknown field " + w[3];
    return std::nullopt;
}

PlayFailure runField(PlaySession& s, const PlayWords& w) {
    MemberTarget t;
    PlayFailure report;
    if (!memberTarget(s, w[2], w[3], t, report)) return report;
    // Each step passes a null on, so a missing component, a class without info and an absent field
    // all end in the one report below. Past that test f is set, which implies that info and
    // t.component are set too.
    const ClassInfo* info = t.component ? t.component->classInfo() : nullptr;
    const FieldInfo* f = info ? info->field(t.member) : nullptr;
    if (!f) return found("no component " + t.cls + " on " + t.object->path());
    Value value = f->get(info->self(*t.component));
    return playtext::matches(value, w[5]) ? PlayFailure() : found(value.toString());
}

// `expect position` and `expect scale`: one vector of the object's transform, each number within the
// line's tolerance.
template <Vector3 (Transform::*vectorOf)() const>
PlayFailure runTransformVector(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    SceneObject* o = objectAt(s, w[2], report);
    if (!o) return report;
    double tolerance = w.size() == 7 ? playtext::number(w[6]).value_or(0.0) : kPositionTolerance;
    // vectorOf is a template argument, so each use is an ordinary function with the signature of a
    // run function and needs no capture.
    Vector3 p = (o->transform().*vectorOf)();
    double want[3] = {playtext::number(w[3]).value_or(0.0), playtext::number(w[4]).value_or(0.0),
                      playtext::number(w[5]).value_or(0.0)};
    double have[3] = {p.x, p.y, p.z};
    // The test is written as a negated <= so that a NaN fails, since every ordered comparison with
    // NaN is false. With a tolerance of 0.001, 2.0005 passes for 2 and 2.002 does not. The first
    // number that is off reports the whole vector.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(have[i] - want[i]) <= tolerance))
            return found(Value(ValueList{p.x, p.y, p.z}).toString());
    return std::nullopt;
}

// Returns the first line with exactly this text, whatever its level, or nullptr. Callers use the
// pointer at once and do not keep it.
const PlayLogLine* logLine(PlaySession& s, const std::string& text) {
    for (const PlayLogLine& l : s.logLines())
        if (l.text == text) return &l;
    return nullptr;
}

// On a mismatch the report adds the text of the first error line, so a line that expected 0 errors
// shows what went wrong. If no line of that level is found, the count stands alone.
PlayFailure runErrorCount(PlaySession& s, const PlayWords& w) {
    int want = playtext::integer(w[3]).value_or(0);
    int have = s.errorCount();
    if (have == want) return std::nullopt;
    for (const PlayLogLine& l : s.logLines())
        if (l.level == LogLevel::Error) return found(std::to_string(have) + ", the first: " + quoted(l.text));
    return found(std::to_string(have));
}

PlayFailure runUrl(PlaySession& s, const PlayWords& w) {
    const auto& urls = s.runtime().device().openedUrls();
    // Filled during the search and used only when nothing matched, by which time it holds all the
    // opened addresses.
    std::string list;
    for (const std::string& u : urls) {
        if (u == w[2]) return std::nullopt;
        list += (list.empty() ? "" : ", ") + quoted(u);
    }
    return found(list.empty() ? "no address opened" : list);
}

PlayFailure runText(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    SceneObject* o = objectAt(s, w[2], report);
    if (!o) return report;
    for (const auto& c : o->components()) {
        const ClassInfo* info = c->classInfo();
        const FieldInfo* f = info ? info->field("text") : nullptr;
        // Components without class info or without a text field are passed over. The first one
        // that has the field decides the result, even if a later one would match.
        if (!f) continue;
        Value text = f->get(info->self(*c));
        return text.toString() == w[4] ? PlayFailure() : found(quoted(text.toString()));
    }
    return found("no text on " + o->path());
}

}  // namespace

// The words of a command's name count as words of the line, so the arguments start at different
// places: w[2] for "expect url", w[3] for "expect scene index" and "expect no log". The counts
// given to wordCount include the name as well.
std::vector<PlayCommand> expectCommands() {
    std::vector<PlayCommand> out;
    out.push_back({"expect scene index", "expect scene index N", "the active scene has build index N",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 4, 4)) return bad;
                       return playtext::integer(w[3]) ? PlayFailure() : "not an index: " + w[3];
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       const SceneInfo& a = s.runtime().scenes().activeScene();
                       // integer returns an optional, and comparing a number with an empty
                       // optional is false, so no separate test is needed. kNoScene is ruled out
                       // first, so the index of a scene that is not there cannot match.
                       return a.id != kNoScene && a.buildIndex == playtext::integer(w[3]) ? PlayFailure()
                                                                                           : found(sceneShown(a));
                   }});
    out.push_back({"expect scene name", "expect scene name NAME",
                   "the active scene is called NAME (quote a name with blanks)",
                   [](const PlayWords& w) { return wordCount(w, 4, 4); },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       const SceneInfo& a = s.runtime().scenes().activeScene();
                       return a.id != kNoScene && a.name == w[3] ? PlayFailure() : found(sceneShown(a));
                   }});
    out.push_back({"expect pref", "expect pref KEY = VALUE\nexpect pref KEY absent",
                   "the save game holds VALUE at KEY (numbers within 0.0001), or no KEY at all", checkPref,
                   runPref});
    // The three words cover every result of activityOf, so for one path exactly one of these
    // expectations holds at a time.
    for (const char* state : {"active", "inactive", "missing"}) out.push_back(activityExpectation(state));
    out.push_back({"expect field", "expect field PATH Class.field = VALUE",
                   "a registered field of the object's component reads VALUE (numbers within 0.0001; vectors "
                   "as (x, y, z))",
                   checkField, runField});
    out.push_back({"expect position", "expect position PATH X Y Z [TOLERANCE]",
                   "the object's world position, each number within TOLERANCE (default 0.001)", checkVectorLine,
                   runTransformVector<&Transform::position>});
    out.push_back({"expect scale", "expect scale PATH X Y Z [TOLERANCE]",
                   "the object's local scale, each number within TOLERANCE (default 0.001)", checkVectorLine,
                   runTransformVector<&Transform::localScale>});
    out.push_back({"expect log", "expect log \"TEXT\"", "some log line so far, of any level, reads TEXT exactly",
                   [](const PlayWords& w) { return wordCount(w, 3, 3); },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       return logLine(s, w[2]) ? PlayFailure() : found("no such line");
                   }});
    out.push_back({"expect no log", "expect no log \"TEXT\"", "no log line so far reads TEXT",
                   [](const PlayWords& w) { return wordCount(w, 4, 4); },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       const PlayLogLine* l = logLine(s, w[3]);
                       // The sense is reversed here: finding no line is the success, and a found
                       // one is reported with its level and time.
                       if (!l) return std::nullopt;
                       return found(std::string(traceKindOf(l->level)) + " line at " + playtext::shown(l->time) + " s");
                   }});
    out.push_back({"expect error", "expect error \"TEXT\"",
                   "some error line so far reads TEXT exactly; the script means to see it, so it does not fail the "
                   "run",
                   [](const PlayWords& w) { return wordCount(w, 3, 3); },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       // Searches for itself instead of calling logLine, which returns the first
                       // line of any level: an earlier warning with the same text would hide the
                       // error.
                       for (const PlayLogLine& l : s.logLines())
                           if (l.level == LogLevel::Error && l.text == w[2]) {
                               // Called only after a match, so a failed expectation does not mark
                               // the text as expected.
                               s.expectError(w[2]);
                               return std::nullopt;
                           }
                       // No error line matched, so a line found now has another level, and the
                       // report names it.
                       const PlayLogLine* line = logLine(s, w[2]);
                       return found(line ? std::string(traceKindOf(line->level)) + " line" : "no such line");
                   }});
    out.push_back({"expect error count", "expect error count N", "the log had N error lines so far",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 4, 4)) return bad;
                       auto n = playtext::integer(w[3]);
                       // n is tested before it is read. 0 is a valid count and means that no
                       // errors are expected.
                       return n && *n >= 0 ? PlayFailure() : "not a count: " + w[3];
                   },
                   runErrorCount});
    out.push_back({"expect timescale", "expect timescale VALUE", "the time scale (within 0.0001)",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 3, 3)) return bad;
                       return playtext::number(w[2]) ? PlayFailure() : "not a number: " + w[2];
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       double scale = s.runtime().time().timeScale();
                       return playtext::matches(Value(scale), w[2]) ? PlayFailure() : found(playtext::shown(scale));
                   }});
    out.push_back({"expect screen", "expect screen W H [full|windowed] [HZ]",
                   "the screen's resolution as the game set it, its full-screen mode and refresh rate",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 4, 6)) return bad;
                       // The size is in w[2] and w[3]. A mode word is accepted only at w[4]; a
                       // line without one can put the rate there, as in "expect screen 800 600
                       // 60".
                       for (std::size_t i = 2; i < w.size(); ++i)
                           if (!(i == 4 && (w[i] == "full" || w[i] == "windowed")) && !playtext::integer(w[i]))
                               return "not a size, full, windowed or a rate: " + w[i];
                       return std::nullopt;
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       const Device& d = s.runtime().device();
                       // Both sides are built as text, and shown gains a part only for a word the
                       // line gives, so a mode or rate left out is not compared. For "800 600
                       // full" on a windowed screen of that size, shown becomes "800 600 windowed"
                       // and the expectation fails with that text.
                       std::string shown = std::to_string(d.screenWidth()) + " " + std::to_string(d.screenHeight());
                       std::string wanted = w[2] + " " + w[3];
                       for (std::size_t i = 4; i < w.size(); ++i) {
                           bool mode = w[i] == "full" || w[i] == "windowed";
                           shown += ' ';
                           shown += mode ? std::string(d.fullScreen() ? "full" : "windowed")
                                         : std::to_string(d.refreshRate());
                           wanted += " " + w[i];
                       }
                       return shown == wanted ? PlayFailure() : found(shown);
                   }});
    out.push_back({"expect url", "expect url \"ADDRESS\"", "the game opened ADDRESS (at any time so far)",
                   [](const PlayWords& w) { return wordCount(w, 3, 3); }, runUrl});
    out.push_back({"expect quit", "expect quit", "the game asked to quit",
                   [](const PlayWords& w) { return wordCount(w, 2, 2); },
                   [](PlaySession& s, const PlayWords&) -> PlayFailure {
                       return s.quit() ? PlayFailure() : found("no quit");
                   }});
    out.push_back({"expect text", "expect text PATH = \"TEXT\"",
                   "the text the object shows (its first component with a text field) is TEXT exactly",
                   [](const PlayWords& w) -> PlayFailure {
                       // The text must arrive as a single word, w[4], which is the one runText
                       // compares.
                       if (w.size() != 5 || w[3] != "=") return std::string("expected expect text PATH = \"TEXT\"");
                       return std::nullopt;
                   },
                   runText});
    return out;
}

}  // namespace engine::builtin
