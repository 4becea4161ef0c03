#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Pose of a scene object: local position, rotation and scale under an optional parent. World values
// are kept from their last reading until this pose or a parent's changes: a change marks the
// subtree below it (down to the parts already marked), and the next read computes them again from the
// nearest parent that is still known.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void setLocalPosition(const Vector3& p);
    void setLocalRotation(const Quaternion& q);
    void setLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::euler(e)); }

    Vector3 position() const { return world().position; }
    Quaternion rotation() const { return world().rotation; }
    Vector3 lossyScale() const { return world().scale; }
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::euler(e)); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(const Vector3& world) const;

    void translate(const Vector3& offset, Space space = Space::Self);
    void rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    // Turns by angleDegrees about axis (need not be unit length; a zero axis leaves the pose), the axis
    // taken in this object's own axes (Self) or in the world's (World). The position stays.
    void rotate(const Vector3& axis, float angleDegrees, Space space = Space::Self);
    // Turns by angleDegrees about the world-space axis through the world point: position and rotation.
    void rotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    void lookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    // Moves this object under a new parent (nullptr: to the scene's root). Keeps the world pose
    // unless told otherwise. A parent inside this object's own subtree is refused with a log line.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by relative path "Child/Grandchild", inactive ones included.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;

    // Changes whenever this pose or a parent's pose changes, for caches such as physics bodies; never
    // the same number twice for two different poses of any transform.
    std::uint64_t version() const { return world().version; }
    // Caches that follow this pose (the physics world's entries) watch it. A move of a watched
    // transform, or of a parent of one, is reported to the host once, until the host clears it; the
    // host then looks through the moved transform's subtree for the watched ones.
    void watch();
    // `parentsAlive` false: the hierarchy is being torn down and the parents may be gone already; their
    // counts are left as they are (they then at most report moves that no one follows).
    void unwatch(bool parentsAlive = true);
    bool watched() const { return watchers_ > 0; }
    bool watchedBelow() const { return watchedBelow_ > 0; }  // this or a descendant is watched
    // Exactly `count` watchers follow this transform, and none follows a descendant.
    bool watchedOnlyHereBy(std::uint32_t count) const { return watchers_ == count && watchedBelow_ == count; }
    void clearMoved() { moved_ = false; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class SceneBuilder;
    void touch() {
        if (!worldStale_) markStale();
        if (watchedBelow_ > 0 && !moved_) reportMoved();
    }
    // The world pose of this and every descendant is to be computed again at its next read.
    void markStale();
    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        std::uint64_t version = 0;
    };
    const WorldPose& world() const {
        if (worldStale_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    void reportMoved();
    void addWatchedToChain(std::uint32_t count, bool add);  // this and every parent

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldPose world_;
    mutable bool worldStale_ = true;  // when false, every parent's is false too
    std::uint32_t watchers_ = 0;
    std::uint32_t watchedBelow_ = 0;  // watchers in the subtree, this one's included
    bool moved_ = false;              // reported and not yet cleared
};

}  // namespace engine
