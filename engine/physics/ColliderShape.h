#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// What a collider is made of, in its object's local space (before the object's scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh, ConvexMesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};  // box
    float radius = 0.5f;             // sphere, capsule
    float height = 2.0f;             // capsule, end to end
    int direction = 1;               // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr;  // meshes
    const std::vector<int>* triangles = nullptr;     // meshes: three vertex indices a triangle
};

}  // namespace engine
