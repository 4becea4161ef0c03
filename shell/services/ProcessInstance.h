#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"

namespace services {

// The first component of its class in the process claims `slot` and is kept across scene loads; a
// later one removes its own object. True for the one that holds the slot.
template <class T>
bool claimProcessInstance(T& self, engine::Handle<T>& slot) {
    engine::Runtime& runtime = self.runtime();
    if (slot && slot.get() != &self) {
        runtime.destroy(self.object());
        return false;
    }
    runtime.dontDestroyOnLoad(self.object());
    slot = &self;
    return true;
}

}  // namespace services
