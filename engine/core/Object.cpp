/*
 * Registers an object in its host's table once, and expires its handles on unbinding or
 * destruction.
 */
#include "engine/core/Object.h"

#include "engine/core/ObjectTable.h"

namespace engine {

Object::~Object() { unbind(); }

ObjectTable* Object::objectTable() const { return host_ ? &host_->objectTable() : nullptr; }

void Object::bind(ObjectHost& host) {
    if (host_) return;
    host_ = &host;
    id_ = host.objectTable().add(this);
}

void Object::unbind() {
    if (!host_) return;
    host_->objectTable().remove(id_);
    // Generation 0 matches no slot, so a repeated unbind removes nothing.
    id_ = {};
}

}  // namespace engine
