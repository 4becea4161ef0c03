#pragma once
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to a scene object or component. It never keeps its target alive and reads as
// empty once the target is destroyed. A reference the content left unset is an empty handle too.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target && target->isBound()) {
            table_ = target->objectTable();
            id_ = target->objectId();
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {
        if (!other.get()) {
            table_ = other.table_;
            id_ = other.id_;
        }
    }

    T* get() const {
        if (!table_) return nullptr;
        return static_cast<T*>(table_->lookup(id_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when the content or code assigned something, even if it has died since.
    bool wasAssigned() const { return table_ != nullptr; }
    void reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    friend class Handle;
    ObjectTable* table_ = nullptr;
    ObjectTable::Id id_{};
};

// Narrows a handle to a derived type: empty when the target is not a U.
template <class U, class T>
Handle<U> handleCast(const Handle<T>& h) {
    return Handle<U>(dynamic_cast<U*>(h.get()));
}

}  // namespace engine
