// Play-script commands about animators.

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/play/BuiltinCommands.h"
#include "engine/play/PlayCommands.h"
#include "engine/play/PlayText.h"

namespace {

using engine::PlayFailure;
using engine::PlayWords;

// Six words with "=" in fifth place; runAnimatorParameter relies on this when it reads w[3] and
// w[5].
PlayFailure checkAnimatorParameter(const PlayWords& w) {
    if (w.size() != 6 || w[4] != "=") return std::string("expected expect animator PATH PARAMETER = VALUE");
    return std::nullopt;
}

PlayFailure runAnimatorParameter(engine::PlaySession& s, const PlayWords& w) {
    PlayFailure report;
    // A null object means report already holds the reason.
    engine::SceneObject* o = engine::builtin::objectAt(s, w[2], report);
    if (!o) return report;
    const engine::Animator* animator = o->getComponent<engine::Animator>();
    if (!animator) return "found no Animator on " + o->path();
    // Asked before the value is read, so that an unknown name is reported as such and not as a
    // mismatch.
    if (!animator->hasParameter(w[3])) return "found no parameter " + w[3];
    engine::Value value = animator->parameterValue(w[3]);
    // An empty PlayFailure means the expectation held; otherwise the message shows the value
    // actually read.
    return engine::playtext::matches(value, w[5]) ? PlayFailure() : "found " + value.toString();
}

// The initializer does the registering; the bool itself is not read.
[[maybe_unused]] const bool animatorCommands = engine::PlayCommands::add(
    {"expect animator", "expect animator PATH PARAMETER = VALUE",
     "the animator on the object at PATH has the parameter, reading VALUE (true/false, a number)",
     checkAnimatorParameter, runAnimatorParameter});

}  // namespace
