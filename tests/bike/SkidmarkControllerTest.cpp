/*
 * Exercises the ring of skidmark sections and the mesh drawn from it. AddSkidMark writes a section
 * into the slot at markIndex and returns an index that the caller passes back to continue the
 * strip. As a result -1 means that nothing was drawn; as an argument it begins a new strip.
 * Changed quads reach the mesh at the end of a frame, so the tests advance the runtime before they
 * read vertices.
 */
#include "bike/SkidmarkController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/MathPrinters.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"

using namespace engine;
using Torvenix::SkidmarkController;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const Vector3 kUp = Vector3::up();

// A skidmark object after its set-up frame.
struct Marks {
    Runtime rt;
    SkidmarkController* marks = nullptr;
    explicit Marks(Vector3 position = Vector3::zero(), Quaternion rotation = Quaternion::identity()) {
        SceneObject& o = rt.createObject("Skidmarks");
        o.transform().setPositionAndRotation(position, rotation);
        marks = o.addComponent<SkidmarkController>();
        // The first frame runs the controller's set-up; until then AddSkidMark draws nothing.
        rt.advance(kFrame);
    }
    const Torvenix::SkidMarkSection& section(int i) const { return marks->skidmarks()[static_cast<std::size_t>(i)]; }
    Mesh& mesh() const { return *marks->marksMesh(); }
    // The four uploaded corners of a slot.
    std::vector<Vector3> quad(int slot) const {
        // Slot n owns vertices 4n to 4n + 3, so slot 2 reads 8 to 11. Their order is previous
        // left, previous right, new left, new right.
        const auto& v = mesh().vertices();
        auto at = v.begin() + slot * 4;
        return {at, at + 4};
    }
};

}  // namespace

// Points go into the mesh as given, apart from the lift, so an object that was moved or turned
// would show its marks displaced.
TEST(SkidmarkController, ItsObjectIsPutAtTheOriginUnturnedWheneverEitherIsOff) {
    struct Row {
        const char* name;
        Vector3 position;
        Quaternion rotation;
    };
    const Row rows[] = {
        {"moved", {3, 1, -2}, Quaternion::identity()},
        {"turned at the origin", Vector3::zero(), Quaternion::euler(0, 90, 0)},
        {"moved and turned", {0, 0.5f, 0}, Quaternion::euler(10, 0, 0)},
        {"already right", Vector3::zero(), Quaternion::identity()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Marks m(row.position, row.rotation);
        EXPECT_EQ(m.marks->transform().position(), Vector3::zero());
        EXPECT_EQ(m.marks->transform().rotation(), Quaternion::identity());
    }
}

TEST(SkidmarkController, SetUpMakesTheRingTheDynamicMeshAndAQuietRenderer) {
    Marks m;
    EXPECT_EQ(m.marks->skidmarks().size(), 2048u);
    EXPECT_EQ(m.section(0).LastIndex, 0) << "new records name slot 0";
    ASSERT_NE(m.marks->marksMesh(), nullptr);
    EXPECT_TRUE(m.mesh().isDynamic());
    auto* filter = m.marks->object().getComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->mesh(), m.marks->marksMesh());
    auto* renderer = m.marks->object().getComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->castShadows());
    EXPECT_FALSE(renderer->receiveShadows());
    EXPECT_FALSE(renderer->useLightProbes());
    EXPECT_EQ(m.mesh().uploadCount(), 0u) << "nothing to show yet";
}

TEST(SkidmarkController, AddingBeforeSetUpDrawsNothing) {
    Runtime rt;
    auto* marks = rt.createObject("Skidmarks").addComponent<SkidmarkController>();
    EXPECT_EQ(marks->AddSkidMark(Vector3::zero(), kUp, 1.0f, -1), -1);
    EXPECT_EQ(marks->markIndex, 0);
}

TEST(SkidmarkController, OpacityBecomesTheAlphaOrDrawsNothing) {
    struct Row {
        float opacity;
        int result;  // -1, or the slot written (0)
        int alpha;
    };
    // The alpha is the opacity, held to at most 1, times 255 with the fraction cut off: 0.5 gives
    // 127.5 and so 127. An opacity of 0.003 gives 0.765, which becomes 0 and draws nothing, just
    // as zero, negative and NaN opacities do.
    const Row rows[] = {
        {0.5f, 0, 127},  {1.0f, 0, 255}, {2.0f, 0, 255}, {0.1f, 0, 25},
        {0.0f, -1, 0},   {0.003f, -1, 0}, {-0.5f, -1, 0}, {std::numeric_limits<float>::quiet_NaN(), -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.opacity);
        Marks m;
        EXPECT_EQ(m.marks->AddSkidMark({1, 0, 2}, kUp, row.opacity, -1), row.result);
        if (row.result == -1) {
            EXPECT_EQ(m.marks->markIndex, 0) << "nothing written";
            continue;
        }
        EXPECT_EQ(m.section(0).Colour, Color32(0, 0, 0, static_cast<std::uint8_t>(row.alpha)));
        EXPECT_EQ(m.marks->markIndex, 1);
    }
    Marks m;
    EXPECT_EQ(m.marks->AddSkidMark({0, 0, 0}, kUp, Color32(255, 0, 0, 0), -1), -1) << "alpha 0 draws nothing";
}

TEST(SkidmarkController, PointsAreLiftedAlongTheirNormal) {
    Marks m;
    const Vector3 normal{0, 2, 0};  // not normalised: the lift follows it as given
    ASSERT_EQ(m.marks->AddSkidMark({1, 0, 2}, normal, 1.0f, -1), 0);
    // The lift is 0.02 times the normal, so a normal of length 2 raises the point by 0.04.
    EXPECT_EQ(m.section(0).Pos, Vector3(1, 0.04f, 2));
    EXPECT_EQ(m.section(0).Normal, normal);
    EXPECT_EQ(m.section(0).LastIndex, -1);
}

TEST(SkidmarkController, SpacingKeepsSkipsContinuesOrBreaksTheStrip) {
    struct Row {
        float distance;
        int result;     // what the second call returns
        int lastIndex;  // LastIndex of the section written (when one is)
    };
    // The limits apply to squared distances: below 0.0625 nothing is written and the previous
    // index comes back, above 0.625 the strip breaks. The upper limit is ten times the lower one
    // before the root is taken, so it lies near 0.79 m, not at 2.5 m.
    const Row rows[] = {
        {0.2f, 0, 0},    // closer than 0.25 m: the strip goes on from the same section
        {0.25f, 1, 0},   // 0.0625 exactly is far enough
        {0.5f, 1, 0},    // continues
        {0.79f, 1, 0},   // 0.6241: still within 0.625
        {0.8f, 1, -1},   // 0.64: a new strip
        {1.0f, 1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.distance);
        Marks m;
        ASSERT_EQ(m.marks->AddSkidMark({0, 0, 0}, kUp, 1.0f, -1), 0);
        int got = m.marks->AddSkidMark({0, 0, row.distance}, kUp, 1.0f, 0);
        EXPECT_EQ(got, row.result);
        if (row.result == 0) {
            EXPECT_EQ(m.marks->markIndex, 1) << "nothing was written";
            continue;
        }
        // A broken strip still uses up slot 1; its LastIndex of -1 keeps a quad from spanning the
        // gap.
        EXPECT_EQ(m.section(1).LastIndex, row.lastIndex);
    }
}

TEST(SkidmarkController, AStripsFirstQuadHasNoLengthAndItsThirdSectionShows) {
    Marks m;
    m.marks->SkidmarkWidth = 0.5f;
    // A direction needs two points, so section 0 gets its edges only when section 1 arrives and
    // shares its own. The quad between them therefore starts and ends at z = 0.5, and the first
    // one with any length is slot 2's, from 0.5 to 1.0.
    int a = m.marks->AddSkidMark({0, 0, 0}, kUp, 1.0f, -1);
    int b = m.marks->AddSkidMark({0, 0, 0.5f}, kUp, 1.0f, a);
    int c = m.marks->AddSkidMark({0, 0, 1.0f}, kUp, 1.0f, b);
    ASSERT_EQ(a, 0);
    ASSERT_EQ(b, 1);
    ASSERT_EQ(c, 2);
    // Driving along +z on flat ground the sideways direction is -x: left edge at -x.
    EXPECT_EQ(m.section(1).Tangent, Vector4(-1, 0, 0, 1));
    EXPECT_EQ(m.section(1).Posl, Vector3(-0.25f, 0.02f, 0.5f));
    EXPECT_EQ(m.section(1).Posr, Vector3(0.25f, 0.02f, 0.5f));
    // The first section takes the second's edges, not edges around its own point.
    EXPECT_EQ(m.section(0).Tangent, m.section(1).Tangent);
    EXPECT_EQ(m.section(0).Posl, m.section(1).Posl);
    EXPECT_EQ(m.section(0).Posr, m.section(1).Posr);
    EXPECT_EQ(m.section(2).Posl, Vector3(-0.25f, 0.02f, 1.0f));

    m.rt.advance(kFrame);
    EXPECT_EQ(m.quad(0), (std::vector<Vector3>(4, Vector3::zero()))) << "a strip's first section has no quad";
    std::vector<Vector3> second = m.quad(1);
    EXPECT_EQ(second[0], second[2]) << "zero length";
    EXPECT_EQ(second[1], second[3]);
    EXPECT_EQ(m.quad(2), (std::vector<Vector3>{{-0.25f, 0.02f, 0.5f}, {0.25f, 0.02f, 0.5f},
                                               {-0.25f, 0.02f, 1.0f}, {0.25f, 0.02f, 1.0f}}));
    // Slot 2 has its six indices from 2 * 6 = 12 on and its vertices from 2 * 4 = 8 on; its two
    // triangles share the edge between vertices 9 and 10.
    const auto& t = m.mesh().triangles();
    EXPECT_EQ(std::vector<int>(t.begin() + 12, t.begin() + 18), (std::vector<int>{8, 10, 9, 10, 11, 9}));
    const auto& uv = m.mesh().uv();
    // The first coordinate runs across the strip and the second along it: vertex 9 is the previous
    // right corner, vertex 10 the new left one.
    EXPECT_EQ(uv[9], Vector2(1, 0));
    EXPECT_EQ(uv[10], Vector2(0, 1));
    EXPECT_EQ(m.mesh().colors32()[8], Color32(0, 0, 0, 255));
    EXPECT_EQ(m.mesh().normals()[11], kUp);
}

TEST(SkidmarkController, TheRingWrapsAndANewStripLeavesAnOldPieceShowing) {
    Marks m;
    int last = -1;
    // Steps of 0.5 lie between the two spacing limits, so the 2048 sections form one strip that
    // fills the ring, the last at z = 1023.5.
    for (int i = 0; i < 2048; ++i) last = m.marks->AddSkidMark({0, 0, 0.5f * static_cast<float>(i)}, kUp, 1.0f, last);
    EXPECT_EQ(last, 2047);
    EXPECT_EQ(m.marks->markIndex, 0);
    m.rt.advance(kFrame);
    std::vector<Vector3> oldPiece = m.quad(1);

    // Slot 0 is overwritten by the 2049th section, which continues the strip.
    EXPECT_EQ(m.marks->AddSkidMark({0, 0, 1024.0f}, kUp, 1.0f, last), 0);
    EXPECT_EQ(m.marks->markIndex, 1);
    EXPECT_EQ(m.section(0).LastIndex, 2047);
    // Slot 1 now starts a strip far away: its old quad stays on screen.
    EXPECT_EQ(m.marks->AddSkidMark({50, 0, 0}, kUp, 1.0f, -1), 1);
    // A strip's first section writes no quad, so slot 1 keeps its old vertices although its record
    // is new; the quad written for slot 0 is what makes this frame upload.
    m.rt.advance(kFrame);
    EXPECT_EQ(m.quad(1), oldPiece);
    EXPECT_EQ(m.quad(0)[2], Vector3(-0.25f, 0.02f, 1024.0f));
}

// markIndex is a scene field: a value that names no ring slot starts the ring again at slot 0.
TEST(SkidmarkController, AMarkIndexOutsideTheRingStartsItAgain) {
    // The slots run from 0 to 2047, so 2048 is the first index past the end. The section goes into
    // slot 0 and markIndex moves on to 1, as on a fresh ring.
    for (int bad : {-1, 2048, 100000}) {
        SCOPED_TRACE(bad);
        Marks m;
        m.marks->markIndex = bad;
        EXPECT_EQ(m.marks->AddSkidMark({1, 0, 0}, kUp, 1.0f, -1), 0);
        EXPECT_EQ(m.marks->markIndex, 1);
        EXPECT_EQ(m.section(0).Pos, Vector3(1, 0.02f, 0));
    }
}

TEST(SkidmarkController, TheMeshIsUploadedOnlyAfterAFrameThatChangedAQuad) {
    Marks m;
    Mesh& mesh = m.mesh();
    auto* filter = m.marks->object().getComponent<MeshFilter>();
    // Set-up has already given the filter its mesh, so later hand-overs are counted from here.
    const int handedOver = filter->assignCount();

    int a = m.marks->AddSkidMark({0, 0, 0}, kUp, 1.0f, -1);
    m.rt.advance(kFrame);
    EXPECT_EQ(mesh.uploadCount(), 0u) << "a strip's first section changes no quad";

    m.marks->AddSkidMark({0, 0, 0.5f}, kUp, 1.0f, a);
    EXPECT_TRUE(m.marks->meshUpdated());
    EXPECT_EQ(mesh.uploadCount(), 0u) << "the upload waits for the end of the frame";
    m.rt.advance(kFrame);
    EXPECT_FALSE(m.marks->meshUpdated());
    EXPECT_EQ(mesh.uploadCount(), 6u) << "six whole arrays";
    // The arrays cover the whole ring however few quads changed: 2048 * 4 = 8192 vertices and 2048
    // * 6 = 12288 indices.
    EXPECT_EQ(mesh.vertexCount(), 8192);
    EXPECT_EQ(mesh.triangles().size(), 12288u);
    EXPECT_EQ(filter->assignCount(), handedOver + 1);
    EXPECT_TRUE(m.marks->haveSetBounds());
    EXPECT_EQ(mesh.bounds().center, Vector3::zero());
    EXPECT_EQ(mesh.bounds().extents, Vector3(5000, 5000, 5000));

    m.rt.advance(kFrame);
    EXPECT_EQ(mesh.uploadCount(), 6u) << "nothing changed";
    // These default bounds, put in by hand, would be overwritten if the second upload set the
    // bounds again.
    mesh.setBounds(Bounds());
    m.marks->AddSkidMark({0, 0, 1.0f}, kUp, 1.0f, 1);
    m.rt.advance(kFrame);
    EXPECT_EQ(mesh.uploadCount(), 12u);
    EXPECT_EQ(mesh.bounds(), Bounds()) << "the bounds are set once";
}
