#pragma once
#include <memory>
#include <vector>

#include "bike/SkidMarkSection.h"
#include "engine/core/Component.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace Torvenix {

// The tyre marks of one bike: a ring of sections drawn as one dynamic mesh in world space, where
// each section that continues a strip owns one quad. The oldest sections are overwritten when the
// ring wraps. The object sits at the world origin without rotation, so the world-space vertices
// draw where they lie.
class SkidmarkController : public engine::Component {
public:
    static constexpr int MaxSkidMarks = 2048;
    static constexpr float contact_Offset = 0.02f;  // lift of every point along its normal
    static constexpr float MinDistance = 0.25f;
    static constexpr float MinDistanceSquare = 0.0625f;
    static constexpr float MaxOpacity = 1.0f;
    // Beyond this squared distance from the previous section a point starts a new strip.
    static constexpr float StripBreakSquare = 0.625f;
    static constexpr float MeshHalfSize = 5000.0f;

    std::shared_ptr<engine::Material> SkidmarkMaterial;
    float SkidmarkWidth = 0.5f;  // the bike sets it to its rear wheel width
    int markIndex = 0;           // ring slot the next section goes to

    // The form the bike calls: opacity 0..1 (above 1 counts as 1; below 0, or NaN, draws nothing).
    // Returns the ring index to continue the strip from, or -1 when nothing was drawn.
    int AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float opacity, int lastIndex);
    // The same with an explicit colour; alpha 0 draws nothing.
    int AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, engine::Color32 colour, int lastIndex);

    const std::vector<SkidMarkSection>& skidmarks() const { return skidmarks_; }
    const std::shared_ptr<engine::Mesh>& marksMesh() const { return marksMesh_; }
    bool meshUpdated() const { return meshUpdated_; }
    bool haveSetBounds() const { return haveSetBounds_; }

protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    void updateSkidmarksMesh(int slot);
    void upload();

    std::vector<SkidMarkSection> skidmarks_;
    std::shared_ptr<engine::Mesh> marksMesh_;
    engine::Handle<engine::MeshRenderer> mr_;
    engine::Handle<engine::MeshFilter> mf_;
    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector3> normals_;
    std::vector<engine::Vector4> tangents_;
    std::vector<engine::Color32> colors_;
    std::vector<engine::Vector2> uvs_;
    std::vector<int> triangles_;
    bool meshUpdated_ = false;
    bool haveSetBounds_ = false;
    engine::Color32 black_{0, 0, 0, 255};  // the opacity form's colour; its alpha is set per call
};

}  // namespace Torvenix
