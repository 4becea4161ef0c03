/*
 * Holds the step and checkpoint tables of the Egypt chain and the arithmetic of its fog. The
 * lookups return pointers into constant tables, or nullptr where nothing is defined, so callers
 * must test the result but never free it. The fog function keeps no state: it takes the current
 * values and returns the next ones.
 */
#include "gameplay/missions/EgyptChain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace egypt {

namespace {

using engine::Vector3;
constexpr std::nullopt_t stays = std::nullopt;

// Steps 0 to 7 and 10 to 32 make the 31 rows. Row 7 leads to 8, which has no row, so trigger
// entries do nothing until other code sets a later step. Row 29 names itself as next and repeats
// until the step is changed from outside.
const std::array<StepRow, 31> kSteps{{
    {0, Vector3{-32.68f, 2.079999f, 22.80999f}, stays, 1},
    {1, Vector3{-32.95f, 10.279f, 22.79f}, stays, 2},
    {2, Vector3{-51.03f, 0.79f, 14.47f}, stays, 3},
    {3, Vector3{-73.65f, 2.07999f, 33.88999f}, stays, 4},
    {4, Vector3{-178.99f, 8.06f, 23.52f}, stays, 5},
    {5, Vector3{-25.799f, 2.109f, 37.189f}, stays, 6},
    {6, stays, stays, 7},
    {7, stays, stays, 8},
    {10, Vector3{-42.83f, 8.14999f, -90.61f}, 33.88f, 11},
    {11, Vector3{-117.0999f, 7.869f, -104.91f}, 82.45f, 12},
    {12, Vector3{-187.55f, 6.9299f, -143.94f}, 41.9f, 13},
    {13, Vector3{-268.2f, 9.26f, -179.58f}, 82.526f, 14},
    {14, Vector3{-358.5f, 5.94f, -173.1f}, 105.9f, 15},
    {15, Vector3{-397.769f, 5.119f, -131.14f}, 167.469f, 16},
    {16, Vector3{-370.549f, 2.3399f, -60.0999f}, 178.308f, 17},
    {17, Vector3{-372.299f, 2.2999f, 76.099f}, 178.308f, 18},
    {18, Vector3{-323.26f, 3.2f, 129.4799f}, 250.125f, 19},
    {19, Vector3{-260.649f, 9.47999f, 191.169f}, 210.294f, 20},
    {20, Vector3{-243.46f, 4.929f, 264.64f}, 181.064f, 21},
    {21, Vector3{-240.889f, 6.3099f, 311.959f}, 181.064f, 22},
    {22, Vector3{-210.279f, 5.84f, 315.089f}, 181.064f, 23},
    {23, Vector3{-206.99f, 4.75f, 295.98f}, 181.064f, 24},
    {24, stays, stays, 25},
    {25, Vector3{-302.49f, 28.95f, 53.25f}, stays, 26},
    {26, Vector3{-312.3999f, 28.95f, 53.82f}, stays, 27},
    {27, stays, stays, 28},
    {28, Vector3{72.3f, 2.31999f, 19.7f}, stays, 29},
    {29, Vector3{88.318f, 10.7399f, 17.809f}, stays, 29},
    {30, Vector3{88.318f, 10.89f, 17.8099f}, stays, 31},
    {31, Vector3{-106.15f, 60.3899f, -148.3399f}, stays, 32},
    {32, stays, stays, 33},
}};

// This trigger position and step match what row 5 leaves behind, so play resumes as if that row
// had just run.
const RestoreRow kItemsPlaced{{-12.5f, 0.0f, 44.72f},          -90.0f,
                              {-25.799f, 2.109f, 37.189f},     6,
                              {-7.014537f, 2.56853f, 44.588764f}, {-0.001f, -88.386f, 0.071f}};
const RestoreRow kFirstTomb{{-207.229f, 2.66799f, 305.64f},          -21.774f,
                            {-219.0f, 5.90999f, 334.44f},            25,
                            {-206.07918f, 4.6884465f, 300.90094f}, {4.64f, -14.297f, 0.082f}};
const RestoreRow kPirateArea{{-311.6629f, 26.982f, 53.77799f},        89.68f,
                             {-300.5199f, 28.95f, 53.81999f},         28,
                             {-315.0754f, 29.79001f, 53.61427f}, {3.953f, 91.828f, 0.097f}};

}  // namespace

const StepRow* stepRow(int step) {
    for (const StepRow& row : kSteps)
        if (row.step == step) return &row;
    return nullptr;
}

const RestoreRow* restoreRow(int gameSaves) {
    switch (gameSaves) {
        case 1: return &kItemsPlaced;
        case 2: return &kFirstTomb;
        case 4:
        case 5: return &kPirateArea;
        default: return nullptr;
    }
}

Fog driftFog(const Fog& fog, const engine::Color& target, double time, float deltaTime) {
    constexpr double kPeriod = 0.01;
    constexpr double kPeak = 0.005;
    // The position inside the current period: time 0.013 gives 0.003, and the next line turns that
    // into t = 0.005 - 0.002 = 0.003, or 0.3 % of the way to the target colour.
    double r = std::clamp(time - std::floor(time / kPeriod) * kPeriod, 0.0, kPeriod);
    auto t = static_cast<float>(std::clamp(kPeak - std::abs(r - kPeak), 0.0, 1.0));
    // The clamp keeps a long frame from overshooting. With deltaTime 0.02, k is 0.0016, so a start
    // distance of 101 becomes 100.84.
    float k = std::clamp(deltaTime * 0.08f, 0.0f, 1.0f);
    return {fog.color + (target - fog.color) * t, fog.start + (1.0f - fog.start) * k,
            fog.end + (170.82f - fog.end) * k};
}

}  // namespace egypt
