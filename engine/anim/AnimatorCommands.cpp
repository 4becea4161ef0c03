// Play-script expectations about animators:
//   expect animator PATH state NAME
//   expect animator PATH param NAME = VALUE
#include "engine/anim/Animator.h"
#include "engine/play/ComponentAt.h"
#include "engine/play/PlayText.h"

namespace engine {

namespace {

// Both accepted forms fix the word count, which lets runAnimator read w[4] and w[6] without
// testing the size; a new form needs a branch in both functions.
PlayFailure checkAnimator(const PlayWords& w) {
    if (w.size() == 5 && w[3] == "state") return std::nullopt;
    if (w.size() == 7 && w[3] == "param" && w[5] == "=") return std::nullopt;
    return std::string("expected expect animator PATH state NAME or expect animator PATH param NAME = VALUE");
}

PlayFailure runAnimator(PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    // On failure the pointer is null and report carries the reason back to the caller.
    Animator* a = componentAt<Animator>(s, w[2], "animator", report);
    if (!a) return report;
    if (w[3] == "state") {
        if (a->currentState() == w[4]) return std::nullopt;
        // An empty current state is worded as "no state", so the message doesn't end in a blank
        // name.
        return "found " + (a->currentState().empty() ? std::string("no state") : "state " + a->currentState());
    }
    Value v = a->parameterValue(w[4]);
    // A null value means the animator has no such parameter, which is reported apart from a wrong
    // value.
    if (v.isNull()) return "found no parameter " + w[4];
    if (playtext::matches(v, w[6])) return std::nullopt;
    return "found " + v.toString();
}

[[maybe_unused]] const bool registered = PlayCommands::addEngine(PlayCommand{
    "expect animator", "expect animator PATH state NAME\nexpect animator PATH param NAME = VALUE",
    "the animator on the object at PATH is in state NAME / has the parameter NAME at VALUE (bools true or "
    "false, a trigger true while set)",
    checkAnimator, runAnimator});

}  // namespace

}  // namespace engine
