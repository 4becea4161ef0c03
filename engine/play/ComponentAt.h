#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/play/BuiltinCommands.h"
#include "engine/play/PlaySession.h"

namespace engine {

// For expect commands about one kind of component: the T on the object at PATH (active or not),
// or nullptr with the report set ("no object PATH" / "no WHAT on PATH").
template <class T>
T* componentAt(PlaySession& session, const std::string& path, const char* what, PlayFailure& report) {
    SceneObject* o = builtin::objectAt(session, path, report);
    if (!o) return nullptr;
    T* c = o->getComponent<T>();
    if (!c) report = std::string("found no ") + what + " on " + path;
    return c;
}

}  // namespace engine
