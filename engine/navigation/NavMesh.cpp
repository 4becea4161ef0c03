/*
 * Voxelises input triangles with Recast, turns the result into a single-tile Detour mesh, and
 * answers nearest-point and path queries on it. NavMesh::build runs the stages in a fixed order
 * and leaves at the first failure with a reason in `error`. Both queries first snap their points
 * to a polygon through Detail::nearest, which relies on the bounds stored at the end of the build.
 * Though const, they work through the one query object and polygon buffer in Detail, so queries on
 * the same mesh must not overlap.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavMeshDetail.h"

namespace engine {

namespace {

// Given to every polygon and asked for by the query filter. Detour passes a polygon only if its
// flags share a bit with the include flags, so a polygon left at 0 would never be found.
constexpr unsigned short kWalkFlag = 1;

// Frees a Recast object at the end of the build.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* q) : p(q) {}
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T& operator*() const { return *p; }
};

void toFloats(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 fromFloats(const float* f) { return {f[0], f[1], f[2]}; }

}  // namespace

void NavMeshInput::addTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool walk) {
    // Vertices are not shared between triangles: on an empty input the second call gets base 3 and
    // adds indices 3, 4, 5.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
    walkable.push_back(walk);
}

NavMesh::NavMesh() : detail_(std::make_unique<Detail>()) {}
NavMesh::~NavMesh() = default;

// Both free functions accept null, so build can abandon a half-made mesh simply by returning. The
// query refers to the mesh and goes first.
NavMesh::Detail::~Detail() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

int NavMesh::polygonCount() const {
    const dtNavMesh* m = detail_->mesh;
    const dtMeshTile* tile = m ? m->getTile(0) : nullptr;
    return tile && tile->header ? tile->header->polyCount : 0;
}

std::unique_ptr<NavMesh> NavMesh::build(const NavMeshInput& input, const NavMeshBuildSettings& s,
                                        std::string& error) {
    const int triangleCount = static_cast<int>(input.triangles.size() / 3);
    if (triangleCount == 0 || input.walkable.size() != static_cast<std::size_t>(triangleCount)) {
        error = "nothing to build a navigation mesh from";
        return nullptr;
    }
    // Recast indexes the vertex array without checking, so a bad index has to be stopped here.
    for (int index : input.triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= input.vertices.size()) {
            error = "a triangle names a vertex that is not there";
            return nullptr;
        }

    rcConfig cfg{};
    cfg.cs = s.cellSize > 0.0f ? s.cellSize : std::max(s.agentRadius / 3.0f, 0.05f);
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = std::clamp(s.agentSlope, 0.0f, 89.0f);
    // Recast wants these in voxels. Height and radius round up and climb rounds down, so the voxel
    // agent is never slimmer or a better climber than asked. With cellSize 0.25, ch is 0.125:
    // height 2.0 gives 16, climb 0.4 gives 3 (from 3.2) and radius 0.5 gives 2.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cfg.cs)));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells, not world units: 64 cells of size 0.25 cover 4 square units, so a
    // finer cell size also keeps smaller islands.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    std::vector<float> verts(input.vertices.size() * 3);
    for (std::size_t i = 0; i < input.vertices.size(); ++i) toFloats(input.vertices[i], &verts[i * 3]);
    const int vertexCount = static_cast<int>(input.vertices.size());
    rcCalcBounds(verts.data(), vertexCount, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Recast's polygon mesh stores cell coordinates in 16 bits, so a wider grid would wrap. With
    // cells of 0.25 the limit is about 16383 units a side.
    if (cfg.width > 0xfffe || cfg.height > 0xfffe) {
        error = "the navigation mesh is too large for its cell size";
        return nullptr;
    }

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    // Walkable triangles flat enough to walk; the rest only block.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    // Sets only the triangles within the slope limit and leaves the others as they were, which is
    // why the array starts out as RC_NULL_AREA.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertexCount, input.triangles.data(),
                            triangleCount, areas.data());
    // Has to follow the slope marking, which would otherwise make flat blockers walkable again.
    // They are still rasterised below, and so take up space.
    for (int t = 0; t < triangleCount; ++t)
        if (!input.walkable[static_cast<std::size_t>(t)]) areas[static_cast<std::size_t>(t)] = RC_NULL_AREA;
    rcRasterizeTriangles(&ctx, verts.data(), vertexCount, input.triangles.data(), areas.data(), triangleCount,
                         *solid, cfg.walkableClimb);
    // A blocker whose top is within walkableClimb of walkable ground can become walkable here, as
    // a step.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Each stage reads what the one before it wrote, and && stops at the first failure. Erosion
    // comes before the regions, so the finished polygons keep the agent's radius away from walls
    // and a path can treat the agent as a point.
    bool built = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
                 rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
                 rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
                 rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
                 rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) &&
                 rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail);
    if (!built) {
        error = "the navigation mesh could not be built";
        return nullptr;
    }
    // The stages can all succeed and still leave no polygons, for example when the only ground is
    // a strip narrower than the agent and erosion removes it.
    if ((*poly).npolys == 0) {
        error = "nothing walkable for the agent's size";
        return nullptr;
    }
    // Polygons refer to vertices by 16-bit index, with 0xffff reserved for "none".
    if ((*poly).nverts >= 0xffff) {
        error = "the navigation mesh has too many vertices";
        return nullptr;
    }
    std::vector<unsigned short> flags(static_cast<std::size_t>((*poly).npolys), kWalkFlag);

    dtNavMeshCreateParams params{};
    params.verts = (*poly).verts;
    params.vertCount = (*poly).nverts;
    params.polys = (*poly).polys;
    params.polyAreas = (*poly).areas;
    params.polyFlags = flags.data();
    params.polyCount = (*poly).npolys;
    params.nvp = (*poly).nvp;
    params.detailMeshes = (*detail).meshes;
    params.detailVerts = (*detail).verts;
    params.detailVertsCount = (*detail).nverts;
    params.detailTris = (*detail).tris;
    params.detailTriCount = (*detail).ntris;
    // Detour takes these three in world units, unlike the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, (*poly).bmin);
    rcVcopy(params.bmax, (*poly).bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "the navigation mesh data could not be made";
        return nullptr;
    }

    std::unique_ptr<NavMesh> out(new NavMesh());
    Detail& d = *out->detail_;
    d.mesh = dtAllocNavMesh();
    d.query = dtAllocNavMeshQuery();
    // init runs only once both allocations succeeded. With DT_TILE_FREE_DATA a mesh that accepts
    // the data frees it itself, so the returns after this block need no cleanup.
    if (!d.mesh || !d.query || dtStatusFailed(d.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);  // a mesh that failed to take the tile does not own it
        error = "the navigation mesh could not be loaded";
        return nullptr;
    }
    // The number caps the search nodes; a search that runs out of them yields a partial path, not
    // a failure.
    if (dtStatusFailed(d.query->init(d.mesh, 16384))) {
        error = "the navigation mesh could not be queried";
        return nullptr;
    }
    d.filter.setIncludeFlags(kWalkFlag);
    d.filter.setExcludeFlags(0);
    out->settings_ = s;
    // These are the bounds of the voxel grid, so they cover blockers as well as walkable ground.
    const Vector3 lo = fromFloats((*poly).bmin), hi = fromFloats((*poly).bmax);
    out->bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
    return out;
}

dtPolyRef NavMesh::Detail::nearest(const float* point, float* onMesh, const Bounds& bounds) const {
    // Near first (cheap), then widening until the box holds the whole mesh.
    const Vector3 p = fromFloats(point);
    const Vector3 toMin = p - bounds.min(), toMax = bounds.max() - p;
    // The farthest distance from the point to a side of the bounds, plus a margin of 1. With 100
    // as the largest distance, reach is 101 and the half extents tried are 2, 16 and 101.
    float reach = 1.0f;
    for (float v : {toMin.x, toMin.y, toMin.z, toMax.x, toMax.y, toMax.z}) reach = std::max(reach, std::fabs(v) + 1.0f);
    for (float half = 2.0f;; half *= 8.0f) {
        const float h = std::min(half, reach);
        const float extents[3] = {h, h, h};
        dtPolyRef ref = 0;
        // Detour also reports success for a box without polygons, leaving ref at 0, so both are
        // checked.
        if (dtStatusSucceed(query->findNearestPoly(point, extents, &filter, &ref, onMesh)) && ref) return ref;
        if (h >= reach) return 0;
    }
}

std::optional<Vector3> NavMesh::nearestPoint(const Vector3& point) const {
    float p[3], on[3];
    toFloats(point, p);
    if (!detail_->nearest(p, on, bounds_)) return std::nullopt;
    return fromFloats(on);
}

bool NavMesh::findPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
    corners.clear();
    Detail& d = *detail_;
    float a[3], b[3], start[3], end[3];
    toFloats(from, a);
    toFloats(to, b);
    const dtPolyRef startRef = d.nearest(a, start, bounds_);
    const dtPolyRef endRef = startRef ? d.nearest(b, end, bounds_) : 0;
    if (!startRef || !endRef) return false;
    int count = 0;
    // A corridor longer than kMaxPolys still succeeds but is cut off, so its last polygon is not
    // endRef and it is handled as a partial path below.
    if (dtStatusFailed(d.query->findPath(startRef, endRef, start, end, &d.filter, d.polys, &count,
                                         Detail::kMaxPolys)) ||
        count == 0)
        return false;
    // A partial path ends on the reachable polygon nearest to the goal.
    float last[3];
    rcVcopy(last, end);
    if (d.polys[count - 1] != endRef) d.query->closestPointOnPoly(d.polys[count - 1], end, last, nullptr);
    float straight[kMaxCorners * 3];
    int straightCount = 0;
    // Pulls the corridor tight into corners, the first being the start point itself. A path with
    // more than kMaxCorners is cut there, and its last corner then lies short of the goal.
    if (dtStatusFailed(d.query->findStraightPath(start, last, d.polys, count, straight, nullptr, nullptr,
                                                 &straightCount, static_cast<int>(kMaxCorners))))
        return false;
    for (int i = 0; i < straightCount; ++i) corners.push_back(fromFloats(&straight[i * 3]));
    return !corners.empty();
}

}  // namespace engine
