/*
 * Turns a collider's description and scale into a Bullet shape, stored in the collider's entry
 * with a volume that the body's rebuild uses to share out mass. Primitives take the absolute scale
 * and a least size, while meshes keep the sign of the scale, so that mirroring works. A false
 * result means there is nothing to collide with, and the entry is left without a shape. Mesh
 * buffers live in the entry because Bullet reads them in place.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
constexpr float kSmallest = 1e-4f;  // no dimension of a shape is smaller than this
// An upper bound: makeShape lowers the margin for thin boxes.
constexpr float kBoxMargin = 0.04f;

// A NaN also gives the least value, because its comparison is false.
float atLeast(float v, float least) { return v > least ? v : least; }
Vector3 absolute(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Copies the mesh with the scale applied; triangles that name a missing vertex are left out.
bool buildMesh(ColliderEntry& e, Collider& c, const ColliderShape& s, const Vector3& scale, Log& log) {
    // Bullet's vertex array points into these vectors, so they may change only once the old shape
    // is gone; makeShape drops it first.
    e.meshVertices.clear();
    e.meshIndices.clear();
    e.meshTriangleIds.clear();
    const auto& vertices = *s.vertices;
    const auto& triangles = *s.triangles;
    for (const Vector3& v : vertices) {
        Vector3 w = Vector3::scale(v, scale);
        e.meshVertices.insert(e.meshVertices.end(), {w.x, w.y, w.z});
    }
    std::size_t dropped = 0;
    std::size_t count = triangles.size() / 3;
    auto n = static_cast<long long>(vertices.size());
    for (std::size_t t = 0; t < count; ++t) {
        int a = triangles[3 * t], b = triangles[3 * t + 1], d = triangles[3 * t + 2];
        if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) {
            ++dropped;
            continue;
        }
        e.meshIndices.insert(e.meshIndices.end(), {a, b, d});
        // Maps Bullet's triangle number back to the source. If triangle 1 of 3 is dropped, the ids
        // are 0 and 2, so Bullet's triangle 1 is the source's triangle 2.
        e.meshTriangleIds.push_back(static_cast<int>(t));
    }
    if (dropped > 0 || triangles.size() % 3 != 0)
        log.error("mesh collider " + c.object().path() + ": " + std::to_string(dropped) +
                      " triangles name vertices that do not exist and " + std::to_string(triangles.size() % 3) +
                      " indices are left over; they are left out",
                  c.name());
    if (e.meshIndices.empty()) return false;
    e.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), e.meshVertices.data(), static_cast<int>(3 * sizeof(float)));
    e.shape = std::make_unique<btBvhTriangleMeshShape>(e.meshArray.get(), true);
    // A triangle mesh is static and takes no share of a body's mass.
    e.volume = 0.0f;
    return true;
}
}  // namespace

bool BulletWorld::makeShape(ColliderEntry& e, Collider& c, const ColliderShape& s, const Vector3& scale) {
    // The shape goes before the array it reads from.
    e.shape.reset();
    e.meshArray.reset();
    Vector3 a = absolute(scale);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 half = Vector3::scale(absolute(s.size), a) * 0.5f;
            half = {atLeast(half.x, kSmallest), atLeast(half.y, kSmallest), atLeast(half.z, kSmallest)};
            auto box = std::make_unique<btBoxShape>(toBt(half));
            // The margin stays within half of the thinnest half extent: a half extent of 0.05
            // gives 0.025 rather than 0.04.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
            e.volume = 8.0f * half.x * half.y * half.z;
            e.shape = std::move(box);
            return true;
        }
        case ColliderShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale
            // (1,3,2) gives 1.5.
            float r = atLeast(std::fabs(s.radius) * std::max({a.x, a.y, a.z}), kSmallest);
            e.shape = std::make_unique<btSphereShape>(r);
            e.volume = 4.0f / 3.0f * pi * r * r * r;
            return true;
        }
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(s.direction, 0, 2);
            Vector3 across = a;
            // Scale along the capsule's axis affects its length, not its radius.
            across[axis] = 0.0f;
            float r = atLeast(std::fabs(s.radius) * std::max({across.x, across.y, across.z}), kSmallest);
            // The height includes both caps, while Bullet wants the part between them: height 2
            // with radius 0.5 leaves 1. A height below the diameter leaves 0, which is a sphere.
            float cylinder = std::max(std::fabs(s.height) * a[axis] - 2.0f * r, 0.0f);
            if (axis == 0) e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 1) e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            else e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            e.volume = pi * r * r * cylinder + 4.0f / 3.0f * pi * r * r * r;
            return true;
        }
        case ColliderShape::Kind::Mesh:
            if (!s.vertices || !s.triangles) return false;
            return buildMesh(e, c, s, scale, runtime_.log());
        case ColliderShape::Kind::ConvexMesh: {
            if (!s.vertices || s.vertices->empty()) return false;
            auto hull = std::make_unique<btConvexHullShape>();
            // False puts off the bounds, which are then computed once after the last point.
            for (const Vector3& v : *s.vertices) hull->addPoint(toBt(Vector3::scale(v, scale)), false);
            hull->recalcLocalAabb();
            btVector3 lo, hi;
            hull->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 size = hi - lo;
            // The bounding box stands in for the hull's volume; it serves as a weight, not an
            // exact measure.
            e.volume = size.x() * size.y() * size.z();
            e.shape = std::move(hull);
            return true;
        }
    }
    return false;
}

}  // namespace engine
