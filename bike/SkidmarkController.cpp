/*
 * Draws tyre marks as one mesh in world space. AddSkidMark stores a section in a ring of
 * MaxSkidMarks slots and joins it to the section that lastIndex names; the caller hands the
 * returned index to the next call to carry the strip on, or -1 to begin a new one.
 * updateSkidmarksMesh writes the joining quad into the arrays, and lateUpdate sends them to the
 * mesh. start has to run first, as it makes both the ring and the mesh.
 */
#include "bike/SkidmarkController.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace Torvenix {

using engine::Color32;
using engine::Vector3;
using engine::Vector4;

namespace {
// Quads share no vertices, so a slot can be rewritten alone: slot 3 owns vertices 12 to 15 and
// indices 18 to 23.
constexpr int kVerticesPerSlot = 4;
constexpr int kIndicesPerSlot = 6;
// Compared with a squared length, so it stands for a distance of 1e-5.
constexpr float kOriginSquare = 1e-10f;
constexpr float kNoDirection = 1e-5f;  // a cross product this short gives no sideways direction
}  // namespace

void SkidmarkController::awake() {
    // The marks are written in world space. An object off the origin or turned would draw them
    // moved or turned, so either is put right (a template saved at the origin with a rotation too).
    engine::Transform& t = transform();
    if (t.position().sqrMagnitude() >= kOriginSquare || t.rotation() != engine::Quaternion::identity())
        t.setPositionAndRotation(Vector3::zero(), engine::Quaternion::identity());
}

void SkidmarkController::start() {
    skidmarks_.assign(MaxSkidMarks, SkidMarkSection{});
    engine::SceneObject& o = object();
    engine::MeshFilter* filter = o.getComponent<engine::MeshFilter>();
    if (!filter) filter = o.addComponent<engine::MeshFilter>();
    engine::MeshRenderer* renderer = o.getComponent<engine::MeshRenderer>();
    if (!renderer) renderer = o.addComponent<engine::MeshRenderer>();
    mf_ = filter;
    mr_ = renderer;
    marksMesh_ = engine::Mesh::make("Skidmarks");
    marksMesh_->markDynamic();
    filter->setMesh(marksMesh_);
    const std::size_t vertexCount = MaxSkidMarks * kVerticesPerSlot;
    vertices_.assign(vertexCount, Vector3::zero());
    normals_.assign(vertexCount, Vector3::zero());
    tangents_.assign(vertexCount, Vector4());
    colors_.assign(vertexCount, Color32());
    uvs_.assign(vertexCount, engine::Vector2());
    // With all indices 0, the triangles of an unwritten slot have three equal corners and draw
    // nothing.
    triangles_.assign(MaxSkidMarks * kIndicesPerSlot, 0);
    renderer->setCastShadows(false);
    renderer->setReceiveShadows(false);
    renderer->setUseLightProbes(false);
    renderer->setSharedMaterial(SkidmarkMaterial);
}

int SkidmarkController::AddSkidMark(Vector3 pos, Vector3 normal, float opacity, int lastIndex) {
    if (opacity > MaxOpacity) opacity = MaxOpacity;
    // NaN fails every comparison: it is taken as below 0 rather than cast to a byte.
    if (!(opacity >= 0.0f)) return -1;
    // The cast drops the fraction: an opacity of 0.5 gives 127.5 and so 127. Anything under 1/255
    // gives 0, which the other overload turns down with -1.
    black_.a = static_cast<std::uint8_t>(opacity * 255.0f);
    return AddSkidMark(pos, normal, black_, lastIndex);
}

int SkidmarkController::AddSkidMark(Vector3 pos, Vector3 normal, Color32 colour, int lastIndex) {
    if (colour.a == 0) return -1;
    // Before the ring is made, and for an index that names no slot, nothing is drawn.
    if (skidmarks_.empty() || lastIndex < -1 || lastIndex >= MaxSkidMarks) return -1;
    // markIndex is a scene field too: one that names no slot starts the ring again.
    if (markIndex < 0 || markIndex >= MaxSkidMarks) markIndex = 0;
    // The stored Pos of each section is lifted in the same way, so d below runs between two lifted
    // points.
    pos += normal * contact_Offset;
    Vector3 d;
    int previous = -1;
    if (lastIndex != -1) {
        d = pos - skidmarks_[static_cast<std::size_t>(lastIndex)].Pos;
        float q = d.sqrMagnitude();
        // Too close to add a section: the caller keeps the old index, and the distance is measured
        // from that same section next time until it is long enough.
        if (q < MinDistanceSquare) return lastIndex;
        // A longer gap leaves previous at -1, so this section starts a strip of its own instead of
        // stretching a quad across the gap.
        if (q <= StripBreakSquare) previous = lastIndex;
    }

    SkidMarkSection& c = skidmarks_[static_cast<std::size_t>(markIndex)];
    c.Pos = pos;
    c.Normal = normal;
    c.Colour = colour;
    c.LastIndex = previous;
    if (previous != -1) {
        // On flat ground, moving along +z, (0, 0, 1) x (0, 1, 0) gives (-1, 0, 0), so Posl lies
        // towards -x and Posr towards +x. A move straight along the normal gives no sideways
        // direction, and both edges fall together on Pos.
        Vector3 x = Vector3::cross(d, normal);
        float length = x.magnitude();
        x = length > kNoDirection ? x / length : Vector3::zero();
        const float half = SkidmarkWidth * 0.5f;
        c.Posl = c.Pos + x * half;
        c.Tangent = Vector4(x.x, x.y, x.z, 1.0f);
        c.Posr = c.Pos - x * half;
        SkidMarkSection& last = skidmarks_[static_cast<std::size_t>(previous)];
        if (last.LastIndex == -1) {
            // A strip's first section takes its edges from this one: the first quad has no length.
            last.Tangent = c.Tangent;
            last.Posl = c.Pos + x * half;
            last.Posr = c.Pos - x * half;
        }
    }
    updateSkidmarksMesh(markIndex);
    const int written = markIndex;
    // After the last slot comes 0, so a full ring gives up its sections in the order they were
    // written.
    markIndex = (markIndex + 1) % MaxSkidMarks;
    return written;
}

void SkidmarkController::updateSkidmarksMesh(int slot) {
    const SkidMarkSection& c = skidmarks_[static_cast<std::size_t>(slot)];
    // A strip's first section has nothing to join. The second makes a quad without length, so the
    // strip begins to show with its third.
    if (c.LastIndex == -1) return;
    const SkidMarkSection& l = skidmarks_[static_cast<std::size_t>(c.LastIndex)];
    const std::size_t v = static_cast<std::size_t>(slot) * kVerticesPerSlot;
    vertices_[v] = l.Posl;
    vertices_[v + 1] = l.Posr;
    vertices_[v + 2] = c.Posl;
    vertices_[v + 3] = c.Posr;
    normals_[v] = normals_[v + 1] = l.Normal;
    normals_[v + 2] = normals_[v + 3] = c.Normal;
    tangents_[v] = tangents_[v + 1] = l.Tangent;
    tangents_[v + 2] = tangents_[v + 3] = c.Tangent;
    colors_[v] = colors_[v + 1] = l.Colour;
    colors_[v + 2] = colors_[v + 3] = c.Colour;
    // The first coordinate runs across the strip and the second along it, from the previous
    // section to this one, so each quad spans the texture once.
    uvs_[v] = {0.0f, 0.0f};
    uvs_[v + 1] = {1.0f, 0.0f};
    uvs_[v + 2] = {0.0f, 1.0f};
    uvs_[v + 3] = {1.0f, 1.0f};
    const std::size_t i = static_cast<std::size_t>(slot) * kIndicesPerSlot;
    const int first = static_cast<int>(v);
    // Slot 3 gives (12, 14, 13) and (14, 15, 13): the triangles share the edge between 13 and 14
    // and wind the same way, so both face the same side.
    triangles_[i] = first;
    triangles_[i + 1] = first + 2;
    triangles_[i + 2] = first + 1;
    triangles_[i + 3] = first + 2;
    triangles_[i + 4] = first + 3;
    triangles_[i + 5] = first + 1;
    meshUpdated_ = true;
}

void SkidmarkController::lateUpdate() {
    // However many sections were added since the last call, they cost one upload.
    if (!meshUpdated_) return;
    meshUpdated_ = false;
    upload();
}

void SkidmarkController::upload() {
    engine::Mesh& mesh = *marksMesh_;
    // The arrays are sent whole, with the quads of every slot. The vertices go before the
    // triangles because the indices refer to them.
    mesh.setVertices(vertices_);
    mesh.setNormals(normals_);
    mesh.setTangents(tangents_);
    mesh.setTriangles(triangles_);
    mesh.setColors32(colors_);
    mesh.setUv(uvs_);
    // The box is centred on the origin and does not depend on the marks, so it is set once.
    // MeshHalfSize has to cover the area driven on, since a mesh is culled by its bounds and not
    // by its vertices.
    if (!haveSetBounds_) {
        mesh.setBounds(engine::Bounds(Vector3::zero(), Vector3::one() * (MeshHalfSize * 2.0f)));
        haveSetBounds_ = true;
    }
    if (engine::MeshFilter* filter = mf_.get()) filter->setMesh(marksMesh_);
}

}  // namespace Torvenix

ENGINE_CLASS_NAMED(Torvenix::SkidmarkController, SkidmarkController, "SkidmarkController") {
    c.field("SkidmarkMaterial", &Torvenix::SkidmarkController::SkidmarkMaterial)
        .field("SkidmarkWidth", &Torvenix::SkidmarkController::SkidmarkWidth)
        .field("markIndex", &Torvenix::SkidmarkController::markIndex);
}
