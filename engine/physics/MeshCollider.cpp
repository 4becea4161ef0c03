/*
 * Holds a mesh and describes it to the physics side as a ColliderShape. Both setters store first
 * and then call shapeChanged(), so a shape asked for from there on has the new data.
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

namespace engine {

void MeshCollider::describe(ClassBuilder<MeshCollider>& c) {
    c.base<Collider>()
        .field("vertices", &MeshCollider::vertices_)
        .field("triangles", &MeshCollider::triangles_)
        .field("convex", &MeshCollider::convex_);
}

ENGINE_CLASS(MeshCollider) { MeshCollider::describe(c); }

// The vectors are taken by value and moved in, so a caller that moves its own avoids a copy.
// Indices are not checked here.
void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    shapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = convex_ ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::Mesh;
    // The shape borrows these vectors and owns nothing: it must not outlive the collider, and a
    // later setMesh changes what it points to.
    s.vertices = &vertices_;
    s.triangles = &triangles_;
    return s;
}

}  // namespace engine
