#include "engine/core/Object.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Object::~Object() { unbind(); }

ObjectTable* Object::objectTable() const { return runtime_ ? &runtime_->objectTable() : nullptr; }

void Object::bind(Runtime& runtime) {
    if (runtime_) return;
    runtime_ = &runtime;
    id_ = runtime.objectTable().add(this);
}

void Object::unbind() {
    if (!runtime_) return;
    runtime_->objectTable().remove(id_);
    id_ = {};
}

}  // namespace engine
