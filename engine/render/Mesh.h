#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Geometry made by code: vertex positions, normals, tangents, colours and texture coordinates,
// and the triangle index list. Each setter is one upload of a whole array and counts in
// uploadCount(). An upload that does not fit is refused (returns false, nothing changes): per-vertex
// arrays other than positions must be empty or as long as the positions, and every index must name
// a vertex. Accepted uploads also count their bytes in uploadedBytes(). Bounds are only what was set
// or last recalculated.
class Mesh {
public:
    explicit Mesh(std::string name = "") : name_(std::move(name)) {}
    static std::shared_ptr<Mesh> make(std::string name = "") { return std::make_shared<Mesh>(std::move(name)); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Meant to change often (a hint kept for the front end).
    void markDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<Color32>& colors32() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Positions may change length only while no index and no other array disagrees with the new length.
    bool setVertices(const std::vector<Vector3>& vertices);
    bool setNormals(const std::vector<Vector3>& normals);
    bool setTangents(const std::vector<Vector4>& tangents);
    bool setColors32(const std::vector<Color32>& colors);
    bool setUv(const std::vector<Vector2>& uv);
    bool setTriangles(const std::vector<int>& triangles);
    // Empties every array (an upload too).
    void clear();

    const Bounds& bounds() const { return bounds_; }
    void setBounds(const Bounds& bounds) { bounds_ = bounds; }
    // The smallest box around the vertex positions (an empty box at the origin without vertices).
    void recalculateBounds();

    std::uint64_t uploadCount() const { return uploads_; }
    std::uint64_t uploadedBytes() const { return uploadedBytes_; }

private:
    // One per-vertex array other than the positions.
    template <class V>
    bool upload(std::vector<V>& into, const std::vector<V>& from) {
        if (!from.empty() && from.size() != vertices_.size()) return false;
        into = from;
        counted(from);
        return true;
    }

    template <class V>
    void counted(const std::vector<V>& array) {
        ++uploads_;
        uploadedBytes_ += array.size() * sizeof(V);
    }

    std::string name_;
    bool dynamic_ = false;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color32> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t uploads_ = 0;
    std::uint64_t uploadedBytes_ = 0;
};

}  // namespace engine
