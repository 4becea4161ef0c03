#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The first component of class T on an object, looked up once and kept in a weak handle: every call
// gives what holder.getComponent<T>() would give, for the price of a handle read while that part lives.
// Components join an object at the end of its list and leave it only by destruction, so the part
// found stays the first T there until it is destroyed; then, or while there is none, or when asked
// about another object, the object is searched again. For look-ups a component makes every frame.
template <class T>
class CachedPart {
public:
    T* of(const SceneObject& holder) {
        if (T* p = part_.get(); p && !p->destroyed() && &p->object() == &holder) return p;
        T* found = holder.getComponent<T>();
        part_ = Handle<T>(found);
        return found;
    }

private:
    Handle<T> part_;
};

template <class T>
T* Component::needPart(CachedPart<T>& cache, const SceneObject& holder, std::string_view field) const {
    if (T* p = cache.of(holder)) return p;
    reportMissingPart(field, typeid(T));
    return nullptr;
}

}  // namespace engine
