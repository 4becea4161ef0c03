#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectHost.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/runtime/MainThreadQueue.h"

namespace engine {

class Prefs;
class Content;
class SceneManager;
class Collider;
struct Collision;
class PhysicsWorld;

struct RuntimeOptions {
    std::string contentDir;          // "" : no build; scenes and templates come from code
    std::string savePath = ":memory:";
    std::uint64_t seed = 1;
};

// One running game: its clock, scenes, objects, services and class-wide state. The frame order
// and the lifecycle rules are written down in docs/engine.md.
class Runtime final : public ObjectHost {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Runs one frame of the given real length.
    void advance(float frameSeconds);

    Time& time() override { return time_; }
    Log& log() override { return log_; }
    Prefs& prefs() { return *prefs_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Device& device() { return device_; }
    Trace& trace() { return trace_; }
    Content& content() { return *content_; }
    // The lines logged while the game started (opening the save, reading the build), before anyone could
    // listen: a runner or a play session shows them first.
    const std::vector<LogEntry>& startupLog() const { return startupLog_; }
    SceneManager& scenes() { return *scenes_; }
    Scheduler& scheduler() override { return scheduler_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    ObjectTable& objectTable() override { return objectTable_; }
    PhysicsWorld& physics() { return *physics_; }

    // Objects. A new object joins the active scene (or its parent's scene).
    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    // Copies an object or template with all its components and field values; references inside the
    // copy to the original's own parts point at the copy's parts. The copy comes to life at once.
    SceneObject* instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject* instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
    // A template of the build by name (content/templates); nullptr and a log line when missing.
    SceneObject* findTemplate(std::string_view name);
    // Destroys at the end of the frame, or after the delay in scaled time; the earliest request wins.
    void destroy(SceneObject& object, double delaySeconds = 0.0);
    void destroy(Component& component);
    void dontDestroyOnLoad(SceneObject& object);

    // Look-ups over live objects of the loaded scenes (and those kept across loads).
    SceneObject* find(std::string_view nameOrPath);  // active objects only
    SceneObject* findWithTag(std::string_view tag);
    std::vector<SceneObject*> findAllWithTag(std::string_view tag);
    template <class T>
    T* findObjectOfType(bool includeInactive = false) {
        for (auto& o : objects_)
            if ((includeInactive || o.activeInHierarchy()) && !o.isTemplate())
                if (T* c = o.getComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (auto& o : objects_)
            if ((includeInactive || o.activeInHierarchy()) && !o.isTemplate())
                for (T* c : o.getComponents<T>()) out.push_back(c);
        return out;
    }
    std::vector<SceneObject*> rootObjects(SceneId scene) const;
    std::vector<SceneObject*> allObjects() const;

    // Class-wide state of a component class: made on first use, kept for the whole process.
    template <class S>
    S& shared() {
        auto it = shared_.find(typeid(S));
        if (it == shared_.end()) it = shared_.emplace(typeid(S), std::make_shared<S>()).first;
        return *std::static_pointer_cast<S>(it->second);
    }

    // Contact dispatch: reaches every component of the receiving object while it is active and its
    // destruction is not due.
    void dispatchTriggerEnter(SceneObject& receiver, Collider& other);
    void dispatchTriggerExit(SceneObject& receiver, Collider& other);
    void dispatchCollisionEnter(SceneObject& receiver, const Collision& collision);
    void dispatchCollisionExit(SceneObject& receiver, const Collision& collision);

    // UI pointer events, queued by the driver and dispatched in the frame's UI phase. Each pointer
    // (a finger; 0 for the mouse) is held on the object it went down on, so several can be held at
    // once on different objects. Its up reaches the object it went down on, wherever it is lifted
    // (the target of an up only counts for a pointer that is not down); a down of a pointer that is
    // already down lifts it from its object first.
    enum class Pointer { Down, Up, Click };
    void queuePointer(SceneObject& target, Pointer kind, int pointerId = 0);
    // The object a pointer is held down on, or nullptr.
    SceneObject* pointerPressed(int pointerId) const;

    // The physics world's step, run after fixedUpdate in every fixed step.
    void setPhysicsStep(std::function<void(float)> step) { physicsStep_ = std::move(step); }

    // Internal to the engine: lifecycle of components and objects.
    void attachComponent(SceneObject& object, std::unique_ptr<Component> component, bool bringToLife) override;
    void bringToLife(const std::vector<Component*>& components);
    void syncComponent(Component& component) override;
    void hierarchyActiveChanged(SceneObject& root) override;
    void transformMoved(Transform& moved) override;
    void transformReparented(Transform& moved) override;
    void destroyNow(SceneObject& object);
    // `components`: how many more than its transform the object is about to get, when known.
    SceneObject& newObject(std::string name, SceneId scene, std::size_t components = 0);
    SceneId activeSceneId() const;
    void destroyScene(SceneId scene);

private:
    void runStart();
    void runFixedSteps();
    void runUiEvents();
    // The phases whose components are listed apart, in the order of their hook bits.
    enum Phase : std::size_t { kPhaseFixedUpdate, kPhaseUpdate, kPhaseLateUpdate, kPhaseOnGUI, kPhaseCount };
    void runPhase(void (Component::*hook)(), Phase phase);
    void endOfFrame();
    void destroyComponentNow(Component& component);
    // Takes a component that is going out of the creation order and the phase lists (its places left
    // empty until the frame's end).
    void unlist(Component& component);
    SceneObject* copyOf(const SceneObject& original, Transform* parent,
                        const std::function<void(SceneObject&)>& place);
    SceneObject* copyTree(const SceneObject& original, Transform* parent,
                          std::unordered_map<Object*, Object*>& map, std::vector<Component*>& born);

    Time time_;
    Log log_;
    Trace trace_;
    ObjectTable objectTable_;
    std::unique_ptr<Prefs> prefs_;
    Random random_;
    Input input_;
    Device device_;
    Scheduler scheduler_;
    MainThreadQueue mainThread_{time_};
    std::unique_ptr<Content> content_;
    std::unique_ptr<SceneManager> scenes_;
    std::list<SceneObject> objects_;  // each object in its node, in creation order
    std::vector<Component*> order_;  // every live component in creation order; nulls swept at frame end
    // Per phase, the components of order_ whose class gives that phase's hook, in the same order.
    std::vector<Component*> phases_[kPhaseCount];
    bool unlisted_ = false;  // an entry of order_ or a phase list was emptied since the last sweep
    // At least the number of live components that have not started: the start pass looks only while
    // it is not 0.
    std::size_t unstarted_ = 0;
    std::vector<Handle<SceneObject>> pendingDestroy_;
    std::vector<Handle<Component>> pendingComponentDestroy_;
    std::vector<Handle<Component>> componentsDue_;  // kept between frames, as the two below
    std::vector<Handle<SceneObject>> objectsDue_;
    std::vector<Handle<Component>> heldReceivers_;  // of contact news being dispatched
    struct PointerEvent {
        Handle<SceneObject> target;
        Pointer kind;
        int pointerId = 0;
    };
    void deliverPointer(SceneObject* target, Pointer kind);
    std::vector<PointerEvent> pointerQueue_;
    std::unordered_map<int, Handle<SceneObject>> pointersDown_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
    std::unordered_map<std::string, Handle<SceneObject>> templates_;
    std::function<void(float)> physicsStep_;
    std::unique_ptr<PhysicsWorld> physics_;
    bool shuttingDown_ = false;
    std::vector<LogEntry> startupLog_;
};

}  // namespace engine
