#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

// How a navigation mesh is cut for its walkers: their radius and height, the highest step they climb
// and the steepest slope (degrees) they walk; the voxel size defaults to a third of the radius.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.0f;  // 0: agentRadius / 3, at least 0.05
};

// World-space triangles to build from; a triangle not walkable only blocks.
struct NavMeshInput {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices a triangle
    std::vector<bool> walkable;  // one a triangle
    void addTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool walk);
};

// A navigation mesh and its path queries.
class NavMesh {
public:
    static constexpr std::size_t kMaxCorners = 64;

    // nullptr and the reason in `error` when nothing walkable came out of the input.
    static std::unique_ptr<NavMesh> build(const NavMeshInput& input, const NavMeshBuildSettings& settings,
                                          std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The point of the mesh nearest to `point` (searched out to the whole mesh); nullopt on an empty mesh.
    std::optional<Vector3> nearestPoint(const Vector3& point) const;
    // The corners of the shortest path from `from` to `to` along the mesh, both first moved to their
    // nearest points on it, written into `corners` (at most kMaxCorners; the last is the end reached).
    // Where `to` cannot be reached the path ends at the reachable point nearest to it. False (and no
    // corners) when either end finds no mesh.
    bool findPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;

    const NavMeshBuildSettings& settings() const { return settings_; }
    Bounds bounds() const { return bounds_; }
    int polygonCount() const;

    struct Detail;  // the navigation library's objects: engine/navigation only
    Detail& detail() const { return *detail_; }

private:
    NavMesh();
    std::unique_ptr<Detail> detail_;
    NavMeshBuildSettings settings_;
    Bounds bounds_;
};

}  // namespace engine
