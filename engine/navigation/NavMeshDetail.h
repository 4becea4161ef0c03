#pragma once
// The navigation library's side of a NavMesh. Only engine/navigation (and benchmarks that time the
// library itself as a peer) include this.
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"

namespace engine {

struct NavMesh::Detail {
    static constexpr int kMaxPolys = 2048;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    dtPolyRef polys[kMaxPolys] = {};  // a query's corridor, reused by every query

    ~Detail();
    // The polygon nearest to `point` and the point on it; searched out to the whole mesh.
    dtPolyRef nearest(const float* point, float* onMesh, const Bounds& bounds) const;
};

}  // namespace engine
