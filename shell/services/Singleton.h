#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"

// The one component of class T that a scene wants. Instance() gives the registered one, else an
// active one found in the loaded scenes, else a new one on a new object "Controller" in the active
// scene. A second T created while one is registered removes its own object. The registration belongs
// to the component: it goes when that component is destroyed (a duplicate going leaves it alone), and
// the instance does not outlive its scene.
template <class T>
class Singleton : public engine::Component {
public:
    struct Shared {
        engine::Handle<T> instance;
    };

    static T* Instance(engine::Runtime& runtime) {
        Shared& shared = runtime.shared<Shared>();
        if (T* registered = shared.instance.get()) return registered;
        if (T* found = runtime.findObjectOfType<T>()) {
            shared.instance = found;
            return found;
        }
        engine::SceneObject& holder = runtime.createObject("Controller");
        T* made = holder.addComponent<T>();
        shared.instance = made;
        return made;
    }
    // The registered component, or nullptr; never looks for or makes one.
    static T* Registered(engine::Runtime& runtime) { return runtime.shared<Shared>().instance.get(); }

protected:
    void awake() override {
        Shared& shared = runtime().template shared<Shared>();
        T* self = static_cast<T*>(this);
        if (!shared.instance) {
            shared.instance = self;
        } else if (shared.instance.get() != self) {
            duplicate_ = true;
            runtime().destroy(object());
        }
    }
    void onDestroy() override {
        Shared& shared = runtime().template shared<Shared>();
        if (shared.instance.get() == static_cast<T*>(this)) shared.instance = engine::Handle<T>();
    }
    bool isDuplicate() const { return duplicate_; }

private:
    bool duplicate_ = false;
};
