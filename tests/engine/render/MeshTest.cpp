/*
 * Exercises a mesh's array uploads and its bounds, without a runtime. Accepted uploads raise a
 * count and a byte total, while a refused one returns false and leaves counters and arrays as they
 * were. Vertices go in first, since normals are checked against their number and triangle indices
 * against their range.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/math/MathPrinters.h"

using namespace engine;

namespace {
// The last corner is raised to y = 1, so the bounds have a height to check.
std::vector<Vector3> quad() { return {{0, 0, 0}, {2, 0, 0}, {0, 0, 4}, {2, 1, 4}}; }
}  // namespace

TEST(Mesh, EveryAcceptedUploadCountsAndRefusedOnesChangeNothing) {
    Mesh m;
    m.markDynamic();
    EXPECT_TRUE(m.isDynamic());
    EXPECT_TRUE(m.setVertices(quad()));
    EXPECT_TRUE(m.setNormals(std::vector<Vector3>(4, Vector3::up())));
    EXPECT_TRUE(m.setTangents(std::vector<Vector4>(4, Vector4(1, 0, 0, 1))));
    EXPECT_TRUE(m.setTriangles({0, 2, 1, 2, 3, 1}));
    EXPECT_TRUE(m.setColors32(std::vector<Color32>(4, Color32(0, 0, 0, 127))));
    EXPECT_TRUE(m.setUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(m.uploadCount(), 6u);
    // Four positions, normals (12 bytes each), tangents (16), colours (4), uvs (8), six indices (4).
    const std::uint64_t bytes = 4 * 12 + 4 * 12 + 4 * 16 + 6 * 4 + 4 * 4 + 4 * 8;
    // 48 + 48 + 64 + 24 + 16 + 32 = 232 bytes.
    EXPECT_EQ(m.uploadedBytes(), bytes);

    EXPECT_FALSE(m.setNormals(std::vector<Vector3>(3))) << "one normal a vertex";
    EXPECT_FALSE(m.setTriangles({0, 1, 4})) << "no vertex 4";
    EXPECT_FALSE(m.setTriangles({0, 1, -1}));
    EXPECT_FALSE(m.setTriangles({0, 1})) << "whole triangles only";
    EXPECT_FALSE(m.setVertices({{0, 0, 0}})) << "the other arrays still have four entries";
    EXPECT_EQ(m.uploadCount(), 6u);
    EXPECT_EQ(m.uploadedBytes(), bytes) << "refused uploads count nothing";
    EXPECT_EQ(m.normals().size(), 4u);
    EXPECT_EQ(m.triangles().size(), 6u);

    // With the other arrays emptied, a single vertex is accepted. The count goes from 6 to 8
    // because clear() counts as well as the upload after it.
    m.clear();
    EXPECT_TRUE(m.setVertices({{0, 0, 0}}));
    EXPECT_EQ(m.uploadCount(), 8u);
}

TEST(Mesh, BoundsAreRecalculatedOnlyWhenAsked) {
    Mesh m;
    m.setVertices(quad());
    EXPECT_EQ(m.bounds(), Bounds()) << "not recalculated by an upload";
    m.recalculateBounds();
    EXPECT_EQ(m.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(m.bounds().max(), Vector3(2, 1, 4));
    EXPECT_EQ(m.bounds().center, Vector3(1, 0.5f, 2));
    m.setBounds(Bounds(Vector3::zero(), Vector3(10000, 10000, 10000)));
    // Bounds take a full size, and extents are half of it.
    EXPECT_EQ(m.bounds().extents, Vector3(5000, 5000, 5000));
    m.clear();
    m.recalculateBounds();
    EXPECT_EQ(m.bounds(), Bounds());
}
