/*
 * Runs one game: it owns the objects and their components, advances the clock and calls the hooks
 * in a fixed order per frame. Components sit in order_ and in one list per phase; attachComponent
 * enters them, syncComponent switches them live or not, and runPhase calls those that are started
 * and live. Destruction asked for through destroy is queued and carried out in endOfFrame, which
 * also closes the nulls it leaves in the lists. Callbacks can create, hide or destroy things, so
 * the loops around them use handles or an index up to a count taken beforehand.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
// Due times and the clock are sums that can land a hair apart; with this margin 2.4999995 counts
// as having reached 2.5.
constexpr double kDueTolerance = 1e-6;

static_assert(kHookFixedUpdate == 1 && kHookUpdate == 2 && kHookLateUpdate == 4 && kHookOnGUI == 8,
              "a phase list's number is the position of its hook's bit");

// Closes the holes of a list of components, keeping their order, and tells each its new place.
template <class Place>
void closeHoles(std::vector<Component*>& list, Place place) {
    // [A, null, B, null, C] becomes [A, B, C], with B's place going from 2 to 1 and C's from 4 to
    // 2. The write position never passes the read position, so nothing unread is overwritten.
    std::size_t w = 0;
    for (Component* c : list)
        if (c) {
            place(*c) = w;
            list[w++] = c;
        }
    list.resize(w);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : random_(options.seed) {
    // Added first, so that messages from opening the save and reading the content reach the trace
    // too.
    log_.addSink([this](const LogEntry& e) { trace_.emit(traceKindOf(e.level), e.text); });
    // What opening the save and reading the build said, kept for whoever starts listening afterwards.
    const Log::SinkId startup = log_.addSink([this](const LogEntry& e) { startupLog_.push_back(e); });
    prefs_ = Prefs::open(options.savePath, log_);
    prefs_->onWrite = [this](std::string_view key, std::string_view shown) {
        trace_.emit("pref", std::string(key) + " = " + std::string(shown));
    };
    content_ = std::make_unique<Content>(options.contentDir, log_);
    log_.removeSink(startup);
    scenes_ = std::make_unique<SceneManager>(*this);
    physics_ = std::make_unique<PhysicsWorld>(*this);
    setPhysicsStep([this](float dt) { physics_->step(dt); });
}

Runtime::~Runtime() {
    // Set first: syncComponent returns at once from here on, so nothing is woken or enabled during
    // the teardown. The objects go without destroyNow and the callbacks it makes.
    shuttingDown_ = true;
    scheduler_.clear();
    mainThread_.clear();
    order_.clear();
    for (auto& list : phases_) list.clear();
    // Children before parents, so that no transform outlives its parent's list of children.
    while (!objects_.empty()) objects_.pop_back();
}

// ---- the frame ----

void Runtime::advance(float frameSeconds) {
    // Written this way round so that NaN, which fails every such comparison, becomes 0 along with
    // negative values.
    if (!(frameSeconds > 0.0f)) frameSeconds = 0.0f;
    // Raised before anything runs: runStart compares it with bornFrame_, and the main-thread queue
    // with its stamps, to tell this frame's arrivals from earlier ones.
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = frameSeconds;
    time_.unscaledTime_ += frameSeconds;
    // With a maximum of 0.1 and a time scale of 2, a frame of 0.5 seconds moves the game by 0.2,
    // while the unscaled clock moves by 0.5.
    float scaled = std::min(frameSeconds, time_.maximumDeltaTime_) * time_.timeScale_;
    time_.deltaTime_ = scaled;
    time_.time_ += scaled;

    input_.latch();          // 1
    runStart();              // 2
    runFixedSteps();         // 3
    runUiEvents();           // 4
    runPhase(&Component::update, kPhaseUpdate);  // 5
    mainThread_.deliver();
    scheduler_.runDueCalls(time_.time_, time_.frameCount_);  // 6
    scheduler_.resumeSequences(time_.time_, time_.unscaledTime_, time_.frameCount_);
    runPhase(&Component::lateUpdate, kPhaseLateUpdate);  // 7
    runPhase(&Component::onGUI, kPhaseOnGUI);
    endOfFrame();  // 8
}

void Runtime::runStart() {
    // The count only has to be nonzero while something waits. A component disabled before its
    // start stays counted, and enabling it again counts it twice; the recount below puts both
    // right.
    if (unstarted_ == 0) return;
    // Counted again: those the pass sees waiting but too young, and (through syncComponent) those that
    // come to life while it runs, whether or not it reaches them.
    unstarted_ = 0;
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = order_[i];
        if (!c || !c->live_ || c->started_) continue;
        // A component attached during frame 7 has bornFrame_ 7 and starts in frame 8 at the
        // earliest; one attached between the two frames does so as well.
        if (c->bornFrame_ < time_.frameCount_) {
            c->started_ = true;
            c->start();
        } else {
            ++unstarted_;
        }
    }
}

void Runtime::runFixedSteps() {
    // The steps a frame owes are capped as the frame's own time is: by the maximum delta time.
    time_.fixedAccumulator_ += std::min(time_.deltaTime_, time_.maximumDeltaTime_);
    const double step = time_.fixedDeltaTime_;
    // With 0.005 left over, a frame of 0.04 and a step of 0.02, the sum is 0.045: two steps run
    // and 0.005 stays for the next frame. The small margin lets a sum that rounding left just
    // short of a step still count.
    while (time_.fixedAccumulator_ + 1e-9 >= step) {
        time_.fixedAccumulator_ -= step;
        time_.fixedTime_ += step;
        time_.inFixedStep_ = true;
        runPhase(&Component::fixedUpdate, kPhaseFixedUpdate);
        if (physicsStep_) physicsStep_(time_.fixedDeltaTime_);
        time_.inFixedStep_ = false;
    }
}

void Runtime::runUiEvents() {
    std::vector<PointerEvent> queue;
    // Swapped out, so a pointer event queued by a handler waits for the next frame instead of
    // growing the list being walked.
    queue.swap(pointerQueue_);
    for (const PointerEvent& e : queue) {
        SceneObject* target = e.target.get();
        auto held = pointersDown_.find(e.pointerId);
        switch (e.kind) {
            case Pointer::Down:
                // A second press without a release in between: the object held so far is released
                // first, so there is at most one pressed object per pointer id.
                if (held != pointersDown_.end()) {
                    SceneObject* previous = held->second.get();
                    pointersDown_.erase(held);
                    deliverPointer(previous, Pointer::Up);
                }
                if (!target || !target->activeInHierarchy()) break;
                pointersDown_[e.pointerId] = target;
                deliverPointer(target, Pointer::Down);
                break;
            case Pointer::Up:
                // The release goes to the object that took the press, even if the event names
                // another. The event's own target is used only when no press is on record.
                if (held != pointersDown_.end()) {
                    target = held->second.get();
                    pointersDown_.erase(held);
                }
                deliverPointer(target, Pointer::Up);
                break;
            case Pointer::Click: deliverPointer(target, Pointer::Click); break;
        }
    }
}

void Runtime::deliverPointer(SceneObject* target, Pointer kind) {
    if (!target || !target->activeInHierarchy()) return;
    std::vector<Handle<Component>> receivers;
    for (const auto& c : target->components_) receivers.emplace_back(c.get());
    for (const Handle<Component>& h : receivers) {
        Component* c = h.get();
        if (!c || !c->live_) continue;
        switch (kind) {
            case Pointer::Down: c->onPointerDown(); break;
            case Pointer::Up: c->onPointerUp(); break;
            case Pointer::Click: c->onPointerClick(); break;
        }
    }
}

void Runtime::runPhase(void (Component::*hook)(), Phase phase) {
    // Components added during the phase wait for the next one; the list may grow meanwhile, so it is
    // read by index.
    const std::vector<Component*>& list = phases_[phase];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // A null is the place of a component removed since the holes were last closed; the list
        // does not shrink during the loop.
        if (c && c->started_ && c->live_) (c->*hook)();
    }
}

void Runtime::endOfFrame() {
    // Destruction may request more destruction (onDestroy); a bound keeps a faulty loop finite.
    for (int round = 0; round < 64; ++round) {
        // componentsDue_ is empty here, so requests made by the callbacks below land in a fresh
        // list and are taken in the next round.
        componentsDue_.swap(pendingComponentDestroy_);
        for (const auto& h : componentsDue_)
            if (Component* c = h.get()) destroyComponentNow(*c);
        componentsDue_.clear();
        // The objects due now leave the list; the others keep their places.
        objectsDue_.clear();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
            SceneObject* o = pendingDestroy_[i].get();
            if (!o) continue;
            // An object destroyed at time 2 with a delay of 0.5 has destroyAt_ 2.5 and stays in
            // the kept part until the clock gets there.
            if (o->destroyAt_ <= time_.time_ + kDueTolerance) objectsDue_.push_back(pendingDestroy_[i]);
            else pendingDestroy_[kept++] = pendingDestroy_[i];
        }
        pendingDestroy_.resize(kept);
        if (objectsDue_.empty() && pendingComponentDestroy_.empty()) break;
        for (const auto& h : objectsDue_)
            if (SceneObject* o = h.get()) destroyNow(*o);
    }
    // Ahead of closing the holes, so any that destroyScene makes on the way are closed in the same
    // frame.
    scenes_->processRequests();
    if (!unlisted_) return;
    unlisted_ = false;
    closeHoles(order_, [](Component& c) -> std::size_t& { return c.orderIndex_; });
    for (std::size_t p = 0; p < kPhaseCount; ++p)
        closeHoles(phases_[p], [p](Component& c) -> std::size_t& { return c.phaseIndex_[p]; });
}

void Runtime::unlist(Component& c) {
    auto empty = [&](std::vector<Component*>& list, std::size_t at) {
        // The place is checked because a component has no valid index for a list it never joined,
        // such as a phase its class has no hook for or, for a transform, every list.
        if (at < list.size() && list[at] == &c) {
            list[at] = nullptr;
            unlisted_ = true;
        }
    };
    empty(order_, c.orderIndex_);
    for (std::size_t p = 0; p < kPhaseCount; ++p) empty(phases_[p], c.phaseIndex_[p]);
}

// ---- lifecycle ----

SceneObject& Runtime::newObject(std::string name, SceneId scene, std::size_t components) {
    // objects_ is a linked list, so references to objects and the iterators kept in self_ stay
    // valid while others come and go; destroyNow erases through self_.
    SceneObject& o = objects_.emplace_back(SceneObject::Key());
    o.self_ = std::prev(objects_.end());
    o.components_.reserve(1 + components);
    o.bind(*this);
    o.name_ = std::move(name);
    o.scene_ = scene;
    auto t = std::make_unique<Transform>();
    // Set before attaching, since attachComponent tells the transform from other components by
    // this pointer.
    o.transform_ = t.get();
    attachComponent(o, std::move(t), false);
    return o;
}

void Runtime::attachComponent(SceneObject& object, std::unique_ptr<Component> component, bool life) {
    Component& c = *component;
    c.object_ = &object;
    c.bind(*this);
    c.classInfo_ = ClassRegistry::find(typeid(c));
    c.hooks_ = c.classInfo_ ? c.classInfo_->hooks : std::uint8_t{kAllHooks};  // unregistered classes hear everything
    c.bornFrame_ = time_.frameCount_;
    object.components_.push_back(std::move(component));
    if (&c == object.transform_) return;  // transforms take no callbacks
    c.orderIndex_ = order_.size();
    order_.push_back(&c);
    static_assert(sizeof(c.phaseIndex_) / sizeof(c.phaseIndex_[0]) == kPhaseCount);
    for (std::size_t p = 0; p < kPhaseCount; ++p)
        if (c.hooks_ & (1u << p)) {
            c.phaseIndex_[p] = phases_[p].size();
            phases_[p].push_back(&c);
        }
    // copyTree passes false, because a copy may wake only after its fields have been remapped;
    // copyOf then calls bringToLife.
    if (life) syncComponent(c);
}

// Brings a component's state in line with its object's activity and its own enabled flag. It may
// be entered again from the callbacks it makes, because awoken_ and live_ change before the call
// they guard. A disabled component on an active object is woken but does not get onEnable.
void Runtime::syncComponent(Component& c) {
    if (c.destroyed_ || shuttingDown_) return;
    SceneObject& o = *c.object_;
    bool active = o.activeInHierarchy();
    if (active && !c.awoken_) {
        c.awoken_ = true;
        c.awake();
        // awake may have destroyed the component or hidden its object, so both are looked at
        // again.
        if (c.destroyed_) return;
        active = o.activeInHierarchy();
    }
    bool want = active && c.enabled_;
    if (want && !c.live_) {
        c.live_ = true;
        if (!c.started_) ++unstarted_;
        c.onEnable();
    } else if (!want && c.live_) {
        c.live_ = false;
        c.onDisable();
    }
}

void Runtime::bringToLife(const std::vector<Component*>& components) {
    std::vector<Handle<Component>> handles(components.begin(), components.end());
    for (const auto& h : handles)
        if (Component* c = h.get()) syncComponent(*c);
}

namespace {
// Parents come before their children in out; destroyNow relies on that when it walks the list
// backwards to delete.
void collectSubtree(SceneObject& root, std::vector<Handle<SceneObject>>& out) {
    out.emplace_back(&root);
    for (Transform* child : root.transform().children()) collectSubtree(child->object(), out);
}
}  // namespace

void Runtime::hierarchyActiveChanged(SceneObject& root) {
    std::vector<Handle<SceneObject>> subtree;
    collectSubtree(root, subtree);
    for (const auto& h : subtree) {
        SceneObject* o = h.get();
        if (!o) continue;
        if (!o->activeInHierarchy()) scheduler_.stopAllOf(*o);
        std::vector<Handle<Component>> comps;
        for (const auto& c : o->components_) comps.emplace_back(c.get());
        for (const auto& ch : comps)
            if (Component* c = ch.get(); c && c != o->transform_) syncComponent(*c);
    }
}

void Runtime::transformMoved(Transform& moved) { physics_->transformMoved(moved); }
void Runtime::transformReparented(Transform& moved) { physics_->transformReparented(moved); }

// The earliest request wins and the object is queued once. At time 10, delays of 5, 2 and 8 give
// 15, then 12, and then 12 still. A negative delay counts as none, and a negative destroyAt_ means
// that nothing has been requested yet.
void Runtime::destroy(SceneObject& object, double delaySeconds) {
    double at = time_.time_ + (delaySeconds > 0.0 ? delaySeconds : 0.0);
    if (object.destroyAt_ >= 0.0) {
        object.destroyAt_ = std::min(object.destroyAt_, at);
        return;
    }
    object.destroyAt_ = at;
    pendingDestroy_.emplace_back(&object);
}

void Runtime::destroy(Component& component) {
    if (&component == component.object_->transform_) {
        log_.error("a transform cannot be destroyed apart from its object", component.name());
        return;
    }
    pendingComponentDestroy_.emplace_back(&component);
}

// Destroys an object and everything below it at once, in passes over the whole subtree: mark,
// onDisable, onDestroy, scheduler clean-up, unlink, delete. The callbacks therefore run before
// this method deletes any object of the subtree, and its onDestroy calls wait until its onDisable
// calls are done.
void Runtime::destroyNow(SceneObject& object) {
    std::vector<Handle<SceneObject>> subtree;
    collectSubtree(object, subtree);
    std::vector<Handle<Component>> comps;
    for (const auto& h : subtree)
        if (SceneObject* o = h.get()) {
            // From here on nothing can leave the subtree or join it, so the list stays the truth.
            o->destroying_ = true;
            // An object without a request gets the current time, so a destroy called on it from
            // one of these callbacks does not queue it again.
            o->destroyAt_ = o->destroyAt_ >= 0.0 ? o->destroyAt_ : time_.time_;
            for (const auto& c : o->components_)
                if (c.get() != o->transform_) comps.emplace_back(c.get());
        }
    for (const auto& h : comps)
        if (Component* c = h.get()) {
            bool wasLive = c->live_;
            c->destroyed_ = true;
            c->live_ = false;
            if (wasLive) c->onDisable();
        }
    for (const auto& h : comps)
        if (Component* c = h.get(); c && c->awoken_) c->onDestroy();
    for (const auto& h : subtree)
        if (SceneObject* o = h.get()) {
            scheduler_.stopAllOf(*o);
            for (const auto& c : o->components_) scheduler_.cancel(*c, {});
        }
    if (!object.transform_) return;
    if (Transform* p = object.transform_->parent_) std::erase(p->children_, object.transform_);
    object.transform_->parent_ = nullptr;
    object.transform_->markStale();
    // No transform of the subtree lists children any more, so none points at one already deleted.
    for (const auto& h : subtree)
        if (SceneObject* o = h.get()) o->transform_->children_.clear();
    // Delete the deepest objects first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* o = it->get();
        if (!o) continue;
        for (const auto& c : o->components_) unlist(*c);
        objects_.erase(o->self_);
    }
}

void Runtime::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    bool wasLive = c.live_;
    c.destroyed_ = true;
    c.live_ = false;
    if (wasLive) c.onDisable();
    if (c.awoken_) c.onDestroy();
    scheduler_.stopAll(c);
    scheduler_.cancel(c, {});
    unlist(c);
    auto& list = c.object_->components_;
    // This deletes c, so nothing may touch it afterwards.
    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Runtime::dontDestroyOnLoad(SceneObject& object) {
    if (object.transform().parent()) {
        log_.warning("only a root object can be kept across scene loads: " + object.path(), object.name());
        return;
    }
    // The object and its children get a scene id of their own, so destroyScene no longer finds it
    // among the roots of the scene it came from.
    object.setSceneRecursive(kKeptScene);
}

// Works at once and not at the end of the frame; the handles cover a root that goes away during
// the callbacks of an earlier one.
void Runtime::destroyScene(SceneId scene) {
    std::vector<Handle<SceneObject>> roots;
    for (SceneObject* o : rootObjects(scene)) roots.emplace_back(o);
    for (const auto& h : roots)
        if (SceneObject* o = h.get()) destroyNow(*o);
}

SceneId Runtime::activeSceneId() const { return scenes_->activeSceneId(); }

SceneObject& Runtime::createObject(std::string name, Transform* parent) {
    if (parent && parent->object().beingDestroyed()) {
        log_.error("cannot add " + name + " under " + parent->object().path() + " while it is being destroyed",
                   parent->object().name());
        // The object is still made, as a root in the active scene, because the caller is owed a
        // reference.
        parent = nullptr;
    }
    SceneObject& o = newObject(std::move(name), parent ? parent->object().scene() : activeSceneId());
    if (parent) o.transform().setParent(parent, false);
    return o;
}

// ---- copies ----

SceneObject* Runtime::copyTree(const SceneObject& original, Transform* parent,
                               std::unordered_map<Object*, Object*>& map, std::vector<Component*>& born) {
    // Taken before the copy is linked in: a copy made under its own original must not copy itself.
    const std::vector<Transform*> originalChildren = original.transform_->children_;
    SceneId scene = parent ? parent->object().scene() : activeSceneId();
    SceneObject& copy = newObject(original.name_, scene, original.components_.size());
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.active_ = original.active_;
    // The map pairs each original object, transform and copied component with its counterpart;
    // copyOf uses it to redirect references once the whole tree exists.
    map[const_cast<SceneObject*>(&original)] = &copy;
    map[original.transform_] = copy.transform_;
    if (parent) {
        copy.transform_->parent_ = parent;
        parent->children_.push_back(copy.transform_);
    }
    copy.transform_->localPosition_ = original.transform_->localPosition_;
    copy.transform_->localRotation_ = original.transform_->localRotation_;
    copy.transform_->localScale_ = original.transform_->localScale_;
    copy.transform_->markStale();
    for (const auto& c : original.components_) {
        if (c.get() == original.transform_ || c->destroyed_) continue;
        const ClassInfo* info = c->classInfo_;
        if (!info || !info->create) {
            log_.error("cannot copy a component of an unregistered class on " + original.path(), original.name());
            continue;
        }
        std::unique_ptr<Component> dup = info->create();
        dup->enabled_ = c->enabled_;
        for (const ClassInfo* k = info; k; k = k->base())
            for (const FieldInfo& f : k->fields) f.copy(info->self(*c), info->self(*dup));
        Component* raw = dup.get();
        map[c.get()] = raw;
        attachComponent(copy, std::move(dup), false);
        born.push_back(raw);
    }
    for (Transform* child : originalChildren) copyTree(child->object(), copy.transform_, map, born);
    return &copy;
}

// The order matters: copy, place, remap, then wake. An awake thus sees the final position and
// references that lead into the copy. Only the root's name gets the suffix.
SceneObject* Runtime::copyOf(const SceneObject& original, Transform* parent,
                              const std::function<void(SceneObject&)>& place) {
    if (parent && parent->object().beingDestroyed()) {
        log_.error("cannot copy " + original.name() + " under " + parent->object().path() +
                       " while it is being destroyed",
                   parent->object().name());
        parent = nullptr;
    }
    std::unordered_map<Object*, Object*> map;
    std::vector<Component*> born;
    SceneObject* copy = copyTree(original, parent, map, born);
    copy->name_ += "(Clone)";
    place(*copy);
    Remap remap = [&map](Object* o) {
        auto it = map.find(o);
        // A field that names something inside the original tree now names its counterpart in the
        // copy; one that names something outside, such as a common target, stays as it is.
        return it == map.end() ? o : it->second;
    };
    for (Component* c : born)
        for (const ClassInfo* k = c->classInfo_; k; k = k->base())
            for (const FieldInfo& f : k->fields) f.remap(c->classInfo_->self(*c), remap);
    bringToLife(born);
    return copy;
}

SceneObject* Runtime::instantiate(const SceneObject& original, Transform* parent) {
    return copyOf(original, parent, [&](SceneObject& copy) {
        // Without a parent the copy stands where the original stands in the world.
        if (!parent) {
            // An original at local x 1 under an unrotated, unscaled parent at x 10 gives a copy at
            // x 11. Scale is not converted and keeps the original's local value.
            copy.transform_->localPosition_ = original.transform_->position();
            copy.transform_->localRotation_ = original.transform_->rotation();
            copy.transform_->markStale();
        }
    });
}

SceneObject* Runtime::instantiate(const SceneObject& original, const Vector3& position,
                                  const Quaternion& rotation, Transform* parent) {
    return copyOf(original, parent,
                  [&](SceneObject& copy) { copy.transform_->setPositionAndRotation(position, rotation); });
}

SceneObject* Runtime::findTemplate(std::string_view name) {
    auto it = templates_.find(std::string(name));
    // A template destroyed since then leaves an empty handle and is built again. A failed build is
    // not remembered, so the next call tries and warns anew.
    if (it != templates_.end())
        if (SceneObject* t = it->second.get()) return t;
    SceneObject* t = scenes_->buildTemplate(name);
    if (!t) {
        log_.warning("no template named " + std::string(name));
        return nullptr;
    }
    templates_[std::string(name)] = Handle<SceneObject>(t);
    return t;
}

// ---- look-ups ----

// The objects are the Runtime's own to hand out, from a const look-up too.
std::vector<SceneObject*> Runtime::rootObjects(SceneId scene) const {
    std::vector<SceneObject*> out;
    for (SceneObject& o : const_cast<std::list<SceneObject>&>(objects_))
        if (o.scene_ == scene && !o.transform_->parent_) out.push_back(&o);
    return out;
}

std::vector<SceneObject*> Runtime::allObjects() const {
    std::vector<SceneObject*> out;
    for (SceneObject& o : const_cast<std::list<SceneObject>&>(objects_))
        if (!o.isTemplate()) out.push_back(&o);
    return out;
}

// A bare name matches an active object at any depth. With a slash, the part before it must name a
// root, so UI/Panel/Title looks for Panel/Title below a root called UI. If that path fails or ends
// at a hidden object, the next root of the same name is tried. Objects are visited in creation
// order and the first match wins.
SceneObject* Runtime::find(std::string_view nameOrPath) {
    std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (SceneObject& o : objects_)
            if (o.name_ == nameOrPath && o.activeInHierarchy()) return &o;
        return nullptr;
    }
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (SceneObject& o : objects_)
        if (!o.transform_->parent_ && !o.isTemplate() && o.name_ == rootName)
            if (Transform* t = o.transform_->find(rest); t && t->object().activeInHierarchy()) return &t->object();
    return nullptr;
}

SceneObject* Runtime::findWithTag(std::string_view tag) {
    for (SceneObject& o : objects_)
        if (o.tag_ == tag && o.activeInHierarchy()) return &o;
    return nullptr;
}

std::vector<SceneObject*> Runtime::findAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (SceneObject& o : objects_)
        if (o.tag_ == tag && o.activeInHierarchy()) out.push_back(&o);
    return out;
}

// ---- contacts and pointers ----

namespace {
// Hidden objects, and objects whose destruction has fallen due (by an earlier callback, say), hear nothing.
bool hears(const SceneObject& receiver, double now) {
    return receiver.activeInHierarchy() && !(receiver.destroyRequested() && receiver.destroyTime() <= now + kDueTolerance);
}

// The receiver's components as they were when the news came, held in a list that nested dispatches
// share (each takes the part past the one it was called from), so news allocate nothing.
template <class F>
void toEveryComponent(SceneObject& receiver, double now, std::vector<Handle<Component>>& held, std::uint8_t hook,
                      F&& f) {
    if (!hears(receiver, now)) return;
    // If the outer dispatch holds places 0 to 2, one nested in its callback uses 3 onwards and
    // cuts the list back to 3 when done, leaving the outer part untouched.
    const std::size_t begin = held.size();
    for (const auto& c : receiver.components())
        if (c->takesHook(hook)) held.emplace_back(c.get());
    const std::size_t end = held.size();
    // Read by index, since a nested dispatch may make the list reallocate. The receiver is asked
    // again before each call, as an earlier component may have hidden or destroyed it. Unlike
    // runPhase, this does not look at live_.
    for (std::size_t i = begin; i < end; ++i)
        if (Component* c = held[i].get(); c && hears(receiver, now)) f(*c);
    held.resize(begin);
}
}  // namespace

void Runtime::dispatchTriggerEnter(SceneObject& receiver, Collider& other) {
    toEveryComponent(receiver, time_.time_, heldReceivers_, kHookTriggerEnter, [&](Component& c) { c.onTriggerEnter(other); });
}
void Runtime::dispatchTriggerExit(SceneObject& receiver, Collider& other) {
    toEveryComponent(receiver, time_.time_, heldReceivers_, kHookTriggerExit, [&](Component& c) { c.onTriggerExit(other); });
}
void Runtime::dispatchCollisionEnter(SceneObject& receiver, const Collision& collision) {
    toEveryComponent(receiver, time_.time_, heldReceivers_, kHookCollisionEnter,
                     [&](Component& c) { c.onCollisionEnter(collision); });
}
void Runtime::dispatchCollisionExit(SceneObject& receiver, const Collision& collision) {
    toEveryComponent(receiver, time_.time_, heldReceivers_, kHookCollisionExit,
                     [&](Component& c) { c.onCollisionExit(collision); });
}

void Runtime::queuePointer(SceneObject& target, Pointer kind, int pointerId) {
    // Waits for the next runUiEvents; a target destroyed before then reads as null there.
    pointerQueue_.push_back({&target, kind, pointerId});
}

SceneObject* Runtime::pointerPressed(int pointerId) const {
    auto it = pointersDown_.find(pointerId);
    // Null both for a pointer that is not down and for one whose pressed object is gone.
    return it == pointersDown_.end() ? nullptr : it->second.get();
}

}  // namespace engine
