#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct ClassInfo;
class Log;
template <class T>
class CachedPart;

using SequenceId = std::uint64_t;

// The hooks the runtime calls in its phases and with contact news, one bit each: a class whose
// registration shows it keeps the empty default of one is not called for it.
enum ComponentHook : std::uint8_t {
    kHookFixedUpdate = 1,
    kHookUpdate = 2,
    kHookLateUpdate = 4,
    kHookOnGUI = 8,
    kHookTriggerEnter = 16,
    kHookTriggerExit = 32,
    kHookCollisionEnter = 64,
    kHookCollisionExit = 128,
    kAllHooks = 255,
};

// A behaviour attached to a scene object. The engine calls the hooks below; see the lifecycle
// rules in docs/engine.md. Components are made by their class's factory, never copied.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;  // the object's name

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and brought to life.
    bool isActiveAndEnabled() const { return live_; }
    // True from the moment its destruction begins (before onDisable and onDestroy run): look-ups
    // of its object's components no longer find it, though handles read it until it is gone.
    bool destroyed() const { return destroyed_; }

    const ClassInfo* classInfo() const { return classInfo_; }
    // Whether the runtime calls this component's hook (a ComponentHook): false when its class keeps the
    // empty default.
    bool takesHook(std::uint8_t hook) const { return (hooks_ & hook) != 0; }
    // A mark an engine system gives its own components (0: none), so it can find them among an object's
    // components without a cast; each system keeps its own values.
    std::uint8_t systemMark() const { return systemMark_; }
    std::string className() const;

    // Delayed calls of this component's registered operations, in scaled game time.
    void invoke(std::string_view operation, double seconds);
    void invokeRepeating(std::string_view operation, double firstSeconds, double periodSeconds);
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;
    bool isInvoking() const;

    // Timed sequences.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();

    // Helpers for game code.
    Log& log() const;
    // Resolves a scene reference at its point of use. An empty handle logs the engine's error
    // naming the field and this object, and gives nullptr: the caller then stops.
    template <class T>
    T* need(const Handle<T>& handle, std::string_view field) const {
        if (T* p = handle.get()) return p;
        reportMissing(field, handle.wasAssigned());
        return nullptr;
    }
    // A component of class T that this one needs on the object its field names (or, with no
    // field, on its own object). When it is not there: the engine's missing-part line and nullptr.
    // Defined in SceneObject.h.
    template <class T>
    T* needPart(const SceneObject& holder, std::string_view field = {}) const;
    // The same, for a look-up made every frame: the part is kept in `cache` while it lives.
    // Defined in CachedPart.h.
    template <class T>
    T* needPart(CachedPart<T>& cache, const SceneObject& holder, std::string_view field = {}) const;
    // The engine's line for any part that is not there (a component, a child, an asset):
    // "The object in field FIELD of CLASS has no PART (object PATH)", or "The object of CLASS ..."
    // for its own object. need() and needPart() write the same shape.
    void reportMissingPart(std::string_view field, std::string_view part) const;
    // Shows or hides the object a reference names, at its point of use: false, with the engine's
    // line for a missing reference, when it is not there.
    bool needShown(const Handle<SceneObject>& object, std::string_view field, bool shown = true) const;
    // The line for a reference that the scene left unset, for references that are not handles.
    void reportUnassigned(std::string_view field) const { reportMissing(field, false); }

protected:
    explicit Component(std::uint8_t systemMark) : systemMark_(systemMark) {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onGUI() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    // Contact and pointer callbacks reach every component of an active object, enabled or not.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onPointerClick() {}

private:
    friend class Runtime;
    friend class SceneObject;
    friend class SceneBuilder;
    friend class Scheduler;
    void reportMissing(std::string_view field, bool wasAssigned) const;
    void reportMissingPart(std::string_view field, std::type_index part) const;

    SceneObject* object_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    std::uint64_t bornFrame_ = 0;
    std::size_t orderIndex_ = SIZE_MAX;  // place in the Runtime's creation order
    // Place in the Runtime's list of each phase whose hook its class gives (fixedUpdate, update,
    // lateUpdate, onGUI); SIZE_MAX in the others.
    std::size_t phaseIndex_[4] = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool destroyed_ = false;
    std::uint8_t hooks_ = kAllHooks;  // those of its class that it may need called
    std::uint8_t systemMark_ = 0;
    // The scheduler's bookkeeping: the first of this component's delayed calls, and its sequences.
    std::uint32_t firstCall_ = UINT32_MAX;
    std::uint32_t sequences_ = 0;
};

// Resolves a scene reference or stops the calling operation: NEED(bg, BlackBg);
#define NEED(var, field)             \
    auto* var = need(field, #field); \
    if (!var) return

}  // namespace engine
