/*
 * Stores local poses and works out world poses on demand. Local setters end in touch(), which
 * marks the subtree stale and reports a watched move; the next world read recomputes the stale
 * chain from the top down. World setters convert into the parent's space and then use the local
 * ones. Watcher counts are kept on a transform and its parents, so setParent() has to move them
 * along with the links.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// An axis scaled to 0 cannot be undone; it gives 0 instead of infinity or NaN, which would spread
// into the local pose.
float safeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
Vector3 divide(const Vector3& a, const Vector3& b) {
    return Vector3(safeDiv(a.x, b.x), safeDiv(a.y, b.y), safeDiv(a.z, b.z));
}
}  // namespace

void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(const Quaternion& q) {
    // Normalized on entry, so rounding does not pile up over repeated rotate() calls.
    localRotation_ = Quaternion::normalize(q);
    touch();
}
void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    touch();
}

void Transform::markStale() {
    // Walked without recursion: hierarchies come from content and may be deep. A transform already
    // stale has a stale subtree, so the walk stops there.
    thread_local std::vector<Transform*> walk;
    worldStale_ = true;
    walk.push_back(this);
    while (!walk.empty()) {
        Transform* t = walk.back();
        walk.pop_back();
        for (Transform* c : t->children_)
            if (!c->worldStale_) {
                c->worldStale_ = true;
                walk.push_back(c);
            }
    }
}

void Transform::refreshWorld() const {
    static std::atomic<std::uint64_t> nextVersion{1};
    // The stale ones from here up, then computed from the topmost down, each from a known parent.
    thread_local std::vector<const Transform*> chain;
    chain.clear();
    // Stops at the first parent that is up to date: its own parents are then up to date too, so
    // its world_ can be used as it stands.
    for (const Transform* t = this; t && t->worldStale_; t = t->parent_) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        WorldPose& w = t->world_;
        if (const Transform* p = t->parent_) {
            const WorldPose& pw = p->world_;
            // A parent at x = 10 with scale 2 and no rotation puts a child of local x = 3 at 10 +
            // 2 * 3 = 16.
            w.position = pw.position + pw.rotation * Vector3::scale(pw.scale, t->localPosition_);
            w.rotation = pw.rotation * t->localRotation_;
            w.scale = Vector3::scale(pw.scale, t->localScale_);
        } else {
            w.position = t->localPosition_;
            w.rotation = t->localRotation_;
            w.scale = t->localScale_;
        }
        // One counter serves all transforms and starts at 1, so 0 stays the mark of a pose not yet
        // computed. Relaxed order is enough, as only the number's uniqueness matters.
        w.version = nextVersion.fetch_add(1, std::memory_order_relaxed);
        t->worldStale_ = false;
    }
}

void Transform::setPosition(const Vector3& p) {
    // Under a parent at x = 10 with scale 2, world x = 16 becomes local (16 - 10) / 2 = 3.
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quaternion& q) {
    setLocalRotation(parent_ ? Quaternion::inverse(parent_->rotation()) * q : q);
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    return position() + rotation() * Vector3::scale(lossyScale(), local);
}

// Undoes transformPoint() in reverse order: position, then rotation, then scale.
Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    return divide(Quaternion::inverse(rotation()) * (world - position()), lossyScale());
}

// Leaves out position and scale, so the length of the vector is kept.
Vector3 Transform::inverseTransformDirection(const Vector3& world) const {
    return Quaternion::inverse(rotation()) * world;
}

void Transform::translate(const Vector3& offset, Space space) {
    // A Self offset is turned by the world rotation but not scaled, so its length counts in world
    // units in both spaces.
    setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = Quaternion::euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::rotate(const Vector3& axis, float angleDegrees, Space space) {
    Quaternion q = Quaternion::angleAxis(angleDegrees, axis);
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
    Quaternion q = Quaternion::angleAxis(angleDegrees, axis);
    // Both arguments are computed from the old pose before either is set. An object 1 unit from
    // the point stays 1 unit away.
    setPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, and the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(dir, worldUp));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (object().beingDestroyed() || (parent && parent->object().beingDestroyed())) {
        host().log().error("cannot move " + object().path() + (parent ? " under " + parent->object().path() : "") +
                                  " while it is being destroyed",
                              object().name());
        return;
    }
    // A loop in the hierarchy would keep root() and the other walks up the parents from ever
    // ending.
    if (parent && (parent == this || parent->isChildOf(*this))) {
        host().log().error("cannot move " + object().path() + " under its own child " + parent->object().path(),
                              object().name());
        return;
    }
    // Read before relinking, since world values are computed through the current parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = object().activeInHierarchy();
    const std::uint32_t carried = watchedBelow_;  // the subtree's watchers go with it
    if (parent_) {
        // With 2 watchers in the subtree, the old parent and those above it lose 2 and the new
        // chain gains 2. This needs parent_ to be still the old one.
        parent_->addWatchedToChain(carried, false);
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    // The cached world poses were computed under the old parent and no longer apply to this
    // subtree.
    markStale();
    if (parent_) {
        parent_->addWatchedToChain(carried, true);
        parent_->children_.push_back(this);
        if (object().scene() != parent_->object().scene()) object().setSceneRecursive(parent_->object().scene());
    }
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // A world scale of 4 under a parent of scale 2 becomes a local scale of 2. On an axis
        // where the parent's scale is 0 the local scale becomes 0, and the old one is lost.
        setLocalScale(parent_ ? divide(worldScale, parent_->lossyScale()) : worldScale);
    }
    // Reports the move of a watched subtree also when the local pose was left untouched.
    touch();
    if (watchedBelow_ > 0) host().transformReparented(*this);
    // The active state can change through the new parents alone. The host hears of it last, when
    // links, scene and pose are settled.
    if (wasActive != object().activeInHierarchy()) host().hierarchyActiveChanged(object());
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Takes the first child of a matching name at each level and does not go back to try another of
// the same name. An empty path gives this transform itself.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->object().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        // "Arm/Hand" leaves "Hand" for the next round; without a slash the part was the whole
        // rest, and the search ends.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// A transform without a parent reports 0, whatever other roots there are.
int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::watch() {
    ++watchers_;
    // Counting on the parents as well lets touch() tell from one number whether a move matters to
    // a watcher, without searching the subtree.
    addWatchedToChain(1, true);
}

void Transform::unwatch(bool parentsAlive) {
    // An unwatch() without a matching watch() changes nothing.
    if (watchers_ == 0) return;
    --watchers_;
    if (parentsAlive) addWatchedToChain(1, false);
    else if (watchedBelow_ > 0) --watchedBelow_;
}

void Transform::addWatchedToChain(std::uint32_t count, bool add) {
    // Subtraction stops at 0: the counts are unsigned, and 2 - 3 would wrap round to a huge
    // number.
    for (Transform* t = this; t; t = t->parent_)
        t->watchedBelow_ = add ? t->watchedBelow_ + count : (t->watchedBelow_ > count ? t->watchedBelow_ - count : 0);
}

void Transform::reportMoved() {
    // Set before the host is told, so further moves, even from within that call, are not reported
    // again until clearMoved().
    moved_ = true;
    host().transformMoved(*this);
}


}  // namespace engine
