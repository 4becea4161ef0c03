#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshes.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// The world-space triangles of one collider; each faces up (a wall's either way), so that the ground
// of a mesh is walkable whichever way its triangles are wound.
void addShape(const Collider& collider, bool walkable, NavMeshInput& input) {
    const Transform& t = collider.transform();
    const ColliderShape shape = collider.shape();
    auto add = [&](Vector3 a, Vector3 b, Vector3 c) {
        if (Vector3::cross(b - a, c - a).y < 0.0f) std::swap(b, c);
        input.addTriangle(a, b, c, walkable);
    };
    if (shape.kind == ColliderShape::Kind::Mesh || shape.kind == ColliderShape::Kind::ConvexMesh) {
        if (!shape.vertices || !shape.triangles) return;
        const std::vector<Vector3>& v = *shape.vertices;
        const std::vector<int>& tri = *shape.triangles;
        for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
            const int a = tri[i], b = tri[i + 1], c = tri[i + 2];
            const int n = static_cast<int>(v.size());
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            add(t.transformPoint(v[static_cast<std::size_t>(a)]), t.transformPoint(v[static_cast<std::size_t>(b)]),
                t.transformPoint(v[static_cast<std::size_t>(c)]));
        }
        return;
    }
    // Boxes as they are; spheres and capsules as the boxes around them.
    Vector3 size = shape.size;
    if (shape.kind == ColliderShape::Kind::Sphere) size = Vector3(1.0f, 1.0f, 1.0f) * (2.0f * shape.radius);
    if (shape.kind == ColliderShape::Kind::Capsule) {
        size = Vector3(1.0f, 1.0f, 1.0f) * (2.0f * shape.radius);
        const float length = std::max(shape.height, 2.0f * shape.radius);
        if (shape.direction == 0) size.x = length;
        else if (shape.direction == 2) size.z = length;
        else size.y = length;
    }
    const Vector3 h = size * 0.5f;
    Vector3 corner[8];
    for (int i = 0; i < 8; ++i)
        corner[i] = t.transformPoint(shape.center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y,
                                                            (i & 4) ? h.z : -h.z));
    // Six faces, two triangles each; the top (+y) and bottom stay walkable or not by their slope.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    const Vector3 middle = t.transformPoint(shape.center);
    for (const auto& f : kFaces) {
        // Wound outwards: the top faces up, the bottom down.
        Vector3 a = corner[f[0]], b = corner[f[1]], c = corner[f[2]], d = corner[f[3]];
        if (Vector3::dot(Vector3::cross(b - a, c - a), a - middle) < 0.0f) {
            std::swap(b, d);
        }
        input.addTriangle(a, b, c, walkable);
        input.addTriangle(a, c, d, walkable);
    }
}

}  // namespace

void NavMeshSurface::describe(ClassBuilder<NavMeshSurface>& c) { c.field("walkable", &NavMeshSurface::walkable_); }

ENGINE_CLASS(NavMeshSurface) { NavMeshSurface::describe(c); }

void NavMeshSurface::collect(NavMeshInput& input) const {
    for (Collider* c : object().getComponentsInChildren<Collider>())
        if (c->inWorld() && !c->isTrigger() && !c->attachedRigidbody()) addShape(*c, walkable_, input);
}

void NavMeshSurface::onEnable() { NavMeshes::of(runtime()).changed(object().scene()); }
void NavMeshSurface::onDisable() { NavMeshes::of(runtime()).changed(object().scene()); }

}  // namespace engine
