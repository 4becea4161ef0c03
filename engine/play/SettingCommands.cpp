/*
 * Builds the commands that change the state around a running game: saved values, what the device
 * reports, the time scale, object visibility, operation calls and scene loads. Each entry pairs a
 * check, which sees only the words, with a run, which gets the session. runPlay checks the whole
 * script before it runs a step, so the run halves parse the same words again without reporting bad
 * ones. Of these commands only load advances a frame; the others take effect between frames.
 */
#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/play/BuiltinCommands.h"
#include "engine/play/PlaySession.h"
#include "engine/play/PlayText.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace engine::builtin {

namespace {

// Checks the value against the type named in the fourth word: "pref set lives int 3" passes, while
// "pref set lives int 1.5" is refused because integer must use up the whole word. A string value
// may be anything.
PlayFailure checkPrefSet(const PlayWords& w) {
    if (auto bad = wordCount(w, 5, 5)) return bad;
    const std::string& type = w[3];
    if (type == "int") return playtext::integer(w[4]) ? PlayFailure() : "not an int: " + w[4];
    if (type == "float") return playtext::number(w[4]) ? PlayFailure() : "not a number: " + w[4];
    if (type == "string") return std::nullopt;
    return "expected int, float or string, not " + type;
}

PlayFailure runPrefSet(PlaySession& s, const PlayWords& w) {
    Prefs& prefs = s.runtime().prefs();
    // The value_or fallbacks only satisfy the optional; checkPrefSet has already refused words
    // that do not parse. The same holds for the fallbacks in the other commands here.
    if (w[3] == "int") prefs.setInt(w[2], playtext::integer(w[4]).value_or(0));
    else if (w[3] == "float") prefs.setFloat(w[2], static_cast<float>(playtext::number(w[4]).value_or(0.0)));
    else prefs.setString(w[2], w[4]);
    return std::nullopt;
}

// Serves both halves of "device reachability": the check only asks whether there is a result, the
// run uses it. A new word added here is accepted by both at once, but the usage and error texts
// list the words separately.
std::optional<Reachability> reachability(const std::string& word) {
    if (word == "none") return Reachability::NotReachable;
    if (word == "carrier") return Reachability::ViaCarrierDataNetwork;
    if (word == "wifi") return Reachability::ViaLocalAreaNetwork;
    return std::nullopt;
}

// Words FROM..TO-1 are whole numbers of 1 or more (sizes in pixels, rates in Hz).
PlayFailure positiveWholes(const PlayWords& w, std::size_t from, std::size_t to) {
    // Stopping at w.size() lets a caller name a range that includes an optional last word. Values
    // above 100000 are refused as well as those below 1.
    for (std::size_t i = from; i < to && i < w.size(); ++i)
        if (auto n = playtext::integer(w[i]); !n || *n < 1 || *n > 100000) return "not a size or rate: " + w[i];
    return std::nullopt;
}

int whole(const std::string& word) { return static_cast<int>(playtext::integer(word).value_or(1)); }

// Makes "show" and "hide" from one body; active is captured by value, so each command keeps its
// own setting after this function returns.
PlayCommand activity(const char* name, bool active, const char* help) {
    return {name, std::string(name) + " PATH", help, [](const PlayWords& w) { return wordCount(w, 2, 2); },
            [active](PlaySession& s, const PlayWords& w) -> PlayFailure {
                PlayFailure report;
                // report is handed to objectAt and returned as it comes back, so this command adds
                // no failure of its own. The null test keeps setActive from being called without
                // an object.
                SceneObject* o = objectAt(s, w[1], report);
                if (o) o->setActive(active);
                return report;
            }};
}

// Settles all that can be known from the words alone: the class, the operation and whether an
// argument belongs there. Whether PATH leads to an object with that component depends on the scene
// at that moment, so it is left to runCall.
PlayFailure checkCall(const PlayWords& w) {
    if (auto bad = wordCount(w, 3, 4)) return bad;
    std::string cls, op;
    if (!splitMember(w[2], cls, op)) return "expected Class.Operation, not " + w[2];
    // SceneObject is answered before the registry is asked and has just one operation, SetActive,
    // whose argument must be spelled true or false.
    if (cls == "SceneObject") {
        if (op != "SetActive") return "unknown operation " + w[2];
        if (w.size() != 4 || (w[3] != "true" && w[3] != "false"))
            return std::string("SceneObject.SetActive takes true or false");
        return std::nullopt;
    }
    const ClassInfo* info = ClassRegistry::find(cls);
    if (!info) return "unknown class " + cls;
    const OperationInfo* operation = info->operation(op);
    if (!operation) return "unknown operation " + w[2];
    // Four words mean an argument was given. An operation that takes one but is called with three
    // words is refused, and so is the reverse.
    if (operation->takesArgument != (w.size() == 4))
        return w[2] + (operation->takesArgument ? " takes an argument" : " takes no argument");
    return std::nullopt;
}

// Runs the operation at once and advances no frame, so the next script line already sees its
// direct effects.
PlayFailure runCall(PlaySession& s, const PlayWords& w) {
    MemberTarget t;
    PlayFailure report;
    if (!memberTarget(s, w[1], w[2], t, report)) return report;
    // valueOf picks the argument's type from its spelling: "true" becomes a bool, "5" an integer,
    // "1.5" a double and other words text. With no argument the operation gets a default Value.
    Value argument = w.size() == 4 ? playtext::valueOf(w[3]) : Value();
    if (t.cls == "SceneObject") {
        t.object->setActive(argument.asBool());
        return std::nullopt;
    }
    // The object was found but has no such component, which is reported before t.component is
    // dereferenced below.
    if (!t.component) return "no component " + t.cls + " on " + t.object->path();
    // The operation is looked up again through the component actually found, since checkCall only
    // consulted the class registered under the written name.
    const OperationInfo* info = t.component->classInfo() ? t.component->classInfo()->operation(t.member) : nullptr;
    if (!info) return "unknown operation " + w[2];
    info->call(*t.component, argument);
    return std::nullopt;
}

// A scene of the build by index (a whole number) or by name, loaded as the game loads one: the load
// happens at the end of the frame this command runs, and the new scene starts in the next frame.
PlayFailure runLoad(PlaySession& s, const PlayWords& w) {
    Runtime& rt = s.runtime();
    // A word that reads as an int is taken as an index and is never tried as a name, so a scene
    // named "2" can only be loaded by its index.
    if (std::optional<int> index = playtext::integer(w[1])) {
        // Valid indexes run from 0 to sceneCount() - 1; with three scenes, "load 3" is a failure,
        // and so is "load -1".
        if (*index < 0 || *index >= rt.content().sceneCount()) return "no scene with build index " + w[1];
        rt.scenes().loadScene(*index);
    } else {
        if (rt.content().indexOf(w[1]) < 0) return "no scene " + w[1] + " in the build";
        rt.scenes().loadScene(w[1]);
    }
    // Without this frame the load would still be pending when the next script line runs. The
    // result is not needed: runPlay asks the session itself whether the frame limit was reached.
    s.advance(1);
    return std::nullopt;
}

}  // namespace

std::vector<PlayCommand> settingCommands() {
    std::vector<PlayCommand> out;
    out.push_back({"pref set", "pref set KEY int|float|string VALUE", "stores a value in the save game",
                   checkPrefSet, runPrefSet});
    out.push_back({"pref delete", "pref delete KEY", "removes a key from the save game",
                   [](const PlayWords& w) { return wordCount(w, 3, 3); },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       s.runtime().prefs().deleteKey(w[2]);
                       return std::nullopt;
                   }});
    out.push_back({"pref clear", "pref clear", "empties the save game",
                   [](const PlayWords& w) { return wordCount(w, 2, 2); },
                   [](PlaySession& s, const PlayWords&) -> PlayFailure {
                       s.runtime().prefs().deleteAll();
                       return std::nullopt;
                   }});
    out.push_back({"device memory", "device memory MB", "the system memory the device reports",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 3, 3)) return bad;
                       auto mb = playtext::integer(w[2]);
                       // 0 MB is accepted; only negative or unreadable sizes are refused.
                       return mb && *mb >= 0 ? PlayFailure() : "not a size in MB: " + w[2];
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       s.runtime().device().setSystemMemorySize(playtext::integer(w[2]).value_or(0));
                       return std::nullopt;
                   }});
    out.push_back({"device reachability", "device reachability none|carrier|wifi",
                   "the internet reachability the device reports",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 3, 3)) return bad;
                       return reachability(w[2]) ? PlayFailure() : "expected none, carrier or wifi, not " + w[2];
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       s.runtime().device().setInternetReachability(
                           reachability(w[2]).value_or(Reachability::NotReachable));
                       return std::nullopt;
                   }});
    out.push_back({"device touch", "device touch yes|no", "whether the device reports touch support",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 3, 3)) return bad;
                       return w[2] == "yes" || w[2] == "no" ? PlayFailure() : "expected yes or no, not " + w[2];
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       s.runtime().device().setTouchSupported(w[2] == "yes");
                       return std::nullopt;
                   }});
    out.push_back({"device screen", "device screen W H", "the screen size in pixels",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 4, 4)) return bad;
                       return positiveWholes(w, 2, 4);
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       Device& d = s.runtime().device();
                       // The script names only the size, so the current full-screen setting is
                       // read back and passed on unchanged.
                       d.setResolution(whole(w[2]), whole(w[3]), d.fullScreen());
                       return std::nullopt;
                   }});
    out.push_back({"device display", "device display W H [HZ]",
                   "the display's own resolution and refresh rate (60 Hz if not given), apart from the screen's",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 4, 5)) return bad;
                       // The range covers the optional rate. With "device display 1920 1080" there
                       // are four words and the loop ends after the height; with a fifth word the
                       // rate is checked too.
                       return positiveWholes(w, 2, 5);
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       s.runtime().device().setDisplayResolution(
                           {whole(w[2]), whole(w[3]), w.size() > 4 ? whole(w[4]) : 60});
                       return std::nullopt;
                   }});
    out.push_back({"timescale", "timescale VALUE", "sets the time scale (0 to 100)",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 2, 2)) return bad;
                       auto x = playtext::number(w[1]);
                       // Both ends are allowed, so "timescale 0" passes. number yields only finite
                       // values, so the comparisons never meet a NaN.
                       return x && *x >= 0.0 && *x <= Time::kMaxTimeScale ? PlayFailure()
                                                                           : "not a time scale from 0 to 100: " + w[1];
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       s.runtime().time().setTimeScale(static_cast<float>(playtext::number(w[1]).value_or(1.0)));
                       return std::nullopt;
                   }});
    out.push_back(activity("show", true, "shows the object at PATH (it may be inactive)"));
    out.push_back(activity("hide", false, "hides the object at PATH"));
    out.push_back({"call", "call PATH Class.Operation [ARG]",
                   "runs a registered operation of the object's component at once, as a scene button would "
                   "(SceneObject.SetActive true|false shows or hides)",
                   checkCall, runCall});
    out.push_back({"load", "load INDEX|NAME",
                   "loads a scene of the build by index or name and runs the frame that carries the load out",
                   [](const PlayWords& w) { return wordCount(w, 2, 2); }, runLoad});
    return out;
}

}  // namespace engine::builtin
