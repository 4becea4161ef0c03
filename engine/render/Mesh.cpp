/*
 * Takes in whole arrays and keeps them consistent with one another. Positions come first, since
 * the other setters check lengths and indices against them. Every check runs before anything is
 * stored or counted.
 */
#include "engine/render/Mesh.h"

namespace engine {

// With 4 normals held, going from 4 to 6 positions is refused; call clear() first, or empty the
// normals.
bool Mesh::setVertices(const std::vector<Vector3>& vertices) {
    std::size_t n = vertices.size();
    auto agrees = [n](const auto& a) { return a.empty() || a.size() == n; };
    if (!agrees(normals_) || !agrees(tangents_) || !agrees(colors_) || !agrees(uv_)) return false;
    for (int i : triangles_)
        if (static_cast<std::size_t>(i) >= n) return false;
    vertices_ = vertices;
    counted(vertices);
    return true;
}

bool Mesh::setNormals(const std::vector<Vector3>& normals) { return upload(normals_, normals); }
bool Mesh::setTangents(const std::vector<Vector4>& tangents) { return upload(tangents_, tangents); }
bool Mesh::setColors32(const std::vector<Color32>& colors) { return upload(colors_, colors); }
bool Mesh::setUv(const std::vector<Vector2>& uv) { return upload(uv_, uv); }

bool Mesh::setTriangles(const std::vector<int>& triangles) {
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size()) return false;
    triangles_ = triangles;
    counted(triangles);
    return true;
}

// Leaves bounds_ and the byte count as they were.
void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    ++uploads_;
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex: starting from zero would stretch the box of a distant mesh to the
    // origin.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::min(lo, v);
        hi = Vector3::max(hi, v);
    }
    bounds_.setMinMax(lo, hi);
}

}  // namespace engine
