/*
 * Builds the commands that let time pass and that act as the player: waiting, pointers, typing,
 * keys, axes and touches, plus moving an object. Input is handed over before any frame is
 * advanced, so the frame that follows can act on it. Pointer commands, type and key tap run that
 * one frame themselves; key down, key up, axis, move and the touch commands run none, so several
 * can be set up for the same frame and a later command has to advance it.
 */
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/play/BuiltinCommands.h"
#include "engine/play/PlaySession.h"
#include "engine/play/PlayText.h"

namespace engine::builtin {

namespace {

// A wait longer than this is surely a typing error (a day of frames).
constexpr double kLongestWait = 86400.0;

// The number of words tells the two forms apart: "wait 2" is seconds, "wait 2 frames" is a frame
// count. A fraction is allowed only for seconds, since count accepts whole numbers alone.
PlayFailure checkWait(const PlayWords& w) {
    if (w.size() == 2) {
        auto s = playtext::number(w[1]);
        if (!s || *s < 0.0 || *s > kLongestWait) return std::string("expected seconds from 0 to 86400");
        return std::nullopt;
    }
    if (w.size() == 3 && w[2] == "frames") {
        auto n = playtext::count(w[1]);
        // The cap works out at 86400 * 1000 = 86400000 frames, whatever the frame rate of the run.
        if (!n || *n > static_cast<std::int64_t>(kLongestWait * 1000.0)) return std::string("expected a frame count");
        return std::nullopt;
    }
    return std::string("expected wait S or wait N frames");
}

PlayFailure runWait(PlaySession& s, const PlayWords& w) {
    std::int64_t frames = 0;
    // Three words can only be the frame form here, because checkWait has refused the rest. Seconds
    // are rounded to the nearest frame: at 60 fps "wait 0.5" gives 30 frames, "wait 0.01" gives
    // 0.6 and so one frame, and "wait 0.005" gives 0.3 and so none.
    if (w.size() == 3) frames = playtext::count(w[1]).value_or(0);
    else frames = std::llround(playtext::number(w[1]).value_or(0.0) * static_cast<double>(s.fps()));
    // A wait cut short is not reported as a failure. After a quit the script reads on, and at the
    // frame limit runPlay ends the run.
    s.advance(frames);
    return std::nullopt;
}

// Checks that the words at the given places are numbers.
PlayFailure numbersAt(const PlayWords& w, std::size_t from, std::size_t to) {
    // Places past the last word are skipped, not reported, so callers check the word count first.
    // checkTouch relies on this for "touch end", where no position follows the id.
    for (std::size_t i = from; i < to && i < w.size(); ++i)
        if (!playtext::number(w[i])) return "not a number: " + w[i];
    return std::nullopt;
}

PlayCommand pointerCommand(const char* name, Runtime::Pointer kind, const char* help) {
    return {name, std::string(name) + " PATH", help, [](const PlayWords& w) { return wordCount(w, 2, 2); },
            [kind](PlaySession& s, const PlayWords& w) -> PlayFailure {
                // The lookup happens when the command runs, so it sees the scene as earlier lines
                // left it.
                SceneObject* o = s.findActive(w[1]);
                if (!o) return notFound(s, w[1], true);
                // Queued before the frame is advanced; in the other order the event would still be
                // waiting when the next line runs.
                s.runtime().queuePointer(*o, kind);
                s.advance(1);
                return std::nullopt;
            }};
}

// press / release with an optional pointer (finger) id, 0 when left out.
PlayCommand heldPointerCommand(const char* name, Runtime::Pointer kind, const char* help) {
    return {name, std::string(name) + " PATH [POINTER]", help,
            [](const PlayWords& w) -> PlayFailure {
                if (auto bad = wordCount(w, 2, 3)) return bad;
                if (w.size() == 3 && !playtext::integer(w[2])) return "not a pointer id: " + w[2];
                return std::nullopt;
            },
            [kind](PlaySession& s, const PlayWords& w) -> PlayFailure {
                SceneObject* o = s.findActive(w[1]);
                if (!o) return notFound(s, w[1], true);
                // "press PATH" and "press PATH 0" name the same pointer. To hold two at once, a
                // script gives them different ids, and each release must repeat the id of its
                // press.
                int pointer = w.size() == 3 ? static_cast<int>(playtext::integer(w[2]).value_or(0)) : 0;
                s.runtime().queuePointer(*o, kind, pointer);
                s.advance(1);
                return std::nullopt;
            }};
}

// The two flags give three commands: press alone holds the key, release alone lets it go, and both
// together make a tap. The name itself is two words, so the key is the third, w[2].
PlayCommand keyCommand(const char* name, const char* help, bool press, bool release) {
    return {name, std::string(name) + " NAME", help, [](const PlayWords& w) { return wordCount(w, 3, 3); },
            [press, release](PlaySession& s, const PlayWords& w) -> PlayFailure {
                if (press) s.runtime().input().pressKey(w[2]);
                // Only a tap runs a frame between the two calls. Without it the key would be
                // pressed and released before a frame had seen it down.
                if (press && release) s.advance(1);
                if (release) s.runtime().input().releaseKey(w[2]);
                return std::nullopt;
            }};
}

// Serves all three touch commands: five words with a position ("touch begin 1 100 200"), three
// without ("touch end 1").
PlayFailure checkTouch(const PlayWords& w, bool withPosition) {
    if (auto bad = wordCount(w, withPosition ? 5 : 3, withPosition ? 5 : 3)) return bad;
    if (!playtext::integer(w[2])) return "not a finger id: " + w[2];
    return numbersAt(w, 3, 5);
}

// wantDown is the state the finger had to be in, so the text names the opposite: begin passes
// false and reports "is down already", move and end pass true and report "is not down".
PlayFailure touchReport(bool ok, const std::string& id, bool wantDown) {
    if (ok) return std::nullopt;
    return "finger " + id + (wantDown ? " is not down" : " is down already");
}

// Reads words i and i + 1 without a bounds test, so the word count must have been checked before.
Vector2 vector2At(const PlayWords& w, std::size_t i) {
    return {static_cast<float>(playtext::number(w[i]).value_or(0.0)),
            static_cast<float>(playtext::number(w[i + 1]).value_or(0.0))};
}

}  // namespace

std::vector<PlayCommand> timeAndInputCommands() {
    std::vector<PlayCommand> out;
    out.push_back({"wait", "wait S\nwait N frames",
                   "runs frames for S seconds of frame time (S times the frame rate, rounded), or N frames",
                   checkWait, runWait});
    out.push_back(pointerCommand("click", Runtime::Pointer::Click,
                                 "clicks the active object at PATH (a button) and runs one frame"));
    out.push_back(heldPointerCommand("press", Runtime::Pointer::Down,
                                     "puts pointer POINTER (default 0) down on the active object at PATH and "
                                     "runs one frame; several pointers can be held at once"));
    out.push_back(heldPointerCommand("release", Runtime::Pointer::Up,
                                     "lifts pointer POINTER (default 0) over the active object at PATH and runs "
                                     "one frame; the object it went down on hears the release"));
    out.push_back({"move", "move PATH X Y Z",
                   "puts the object at PATH at a world position; the next physics step finds it there",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 5, 5)) return bad;
                       return numbersAt(w, 2, 5);
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       PlayFailure report;
                       SceneObject* o = objectAt(s, w[1], report);
                       if (!o) return report;
                       auto at = [&](std::size_t i) { return static_cast<float>(playtext::number(w[i]).value_or(0.0)); };
                       // The coordinates are words 2 to 4, after the command and the path. No
                       // frame runs here, so the object stays at this position until a later
                       // command advances one.
                       o->transform().setPosition({at(2), at(3), at(4)});
                       return std::nullopt;
                   }});
    out.push_back({"type", "type PATH TEXT",
                   "types TEXT into the input field on the active object at PATH, as the player at the "
                   "keyboard, and runs one frame",
                   [](const PlayWords& w) { return wordCount(w, 3, 3); },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       SceneObject* o = s.findActive(w[1]);
                       if (!o) return notFound(s, w[1], true);
                       // An object without an InputField is a failure of the line, tested before
                       // the field is used.
                       auto* field = o->getComponent<InputField>();
                       if (!field) return "found no input field on " + w[1];
                       field->type(w[2]);
                       s.advance(1);
                       return std::nullopt;
                   }});
    out.push_back(keyCommand("key down", "holds a key down from the next frame on", true, false));
    out.push_back(keyCommand("key up", "lets a key go from the next frame on", false, true));
    out.push_back(keyCommand("key tap", "holds a key down for one frame (runs it); it goes up in the next",
                             true, true));
    out.push_back({"axis", "axis NAME VALUE", "sets a named input axis (from the next frame on)",
                   [](const PlayWords& w) -> PlayFailure {
                       if (auto bad = wordCount(w, 3, 3)) return bad;
                       return numbersAt(w, 2, 3);
                   },
                   [](PlaySession& s, const PlayWords& w) -> PlayFailure {
                       s.runtime().input().setAxis(w[1], static_cast<float>(playtext::number(w[2]).value_or(0.0)));
                       return std::nullopt;
                   }});
    out.push_back({"touch begin", "touch begin ID X Y", "puts a finger down at screen position X Y",
                   [](const PlayWords& w) { return checkTouch(w, true); },
                   [](PlaySession& s, const PlayWords& w) {
                       // Finger ids are kept by the session across lines, so a second "touch begin
                       // 1" fails until "touch end 1" has lifted that finger.
                       return touchReport(s.touchBegin(playtext::integer(w[2]).value_or(0), vector2At(w, 3)), w[2], false);
                   }});
    out.push_back({"touch move", "touch move ID X Y", "moves a finger that is down",
                   [](const PlayWords& w) { return checkTouch(w, true); },
                   [](PlaySession& s, const PlayWords& w) {
                       return touchReport(s.touchMove(playtext::integer(w[2]).value_or(0), vector2At(w, 3)), w[2], true);
                   }});
    out.push_back({"touch end", "touch end ID", "lifts a finger",
                   [](const PlayWords& w) { return checkTouch(w, false); },
                   [](PlaySession& s, const PlayWords& w) {
                       return touchReport(s.touchEnd(playtext::integer(w[2]).value_or(0)), w[2], true);
                   }});
    return out;
}

}  // namespace engine::builtin
