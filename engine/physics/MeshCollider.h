#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh (vertices in local space, three vertex indices a triangle, wound clockwise seen from
// the front). A plain mesh is static: it never joins a body and ray casts hit only its front faces.
// A convex one (its vertices' hull) may be part of a body. Fields: isTrigger, vertices, triangles,
// convex.
class MeshCollider : public Collider {
public:
    static void describe(ClassBuilder<MeshCollider>& c);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Triangles that name a vertex out of range are dropped (logged) when the world builds the mesh.
    void setMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    bool convex() const { return convex_; }
    void setConvex(bool convex);

    ColliderShape shape() const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace engine
