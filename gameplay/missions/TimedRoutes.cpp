/*
 * Holds the timed routes as data in one flat array. A route is a run of rows closed by an end row,
 * and firstStep says where its run begins. A row describes the move made when the present gate is
 * reached, so a route's first gate stands in kStarts and not in kCheckpoints.
 */
#include "gameplay/missions/TimedRoutes.h"

namespace timedroutes {

// firstStep follows from the row counts: 15 rows put route 2 at 15, 10 more put route 3 at 25, and
// its 8 rows end at kSteps, 33. A row added to one route shifts the later starts.
const std::array<RouteStart, kRoutes> kStarts{{
    {{1001.5471f, 18.7f, 1070.6285f}, 275.0f, {979.56433f, 24.79f, 1072.55f}, 277.1f, 0},
    {{570.5f, 19.0f, 1599.97f}, 55.887f, {623.04f, 24.7347f, 1641.52f}, 52.3f, 15},
    {{258.34f, 19.0f, 2344.34f}, 75.909f, {341.17f, 24.7347f, 2364.72f}, 77.019f, 25},
}};

namespace {
constexpr Checkpoint gate(float x, float y, float z, float yaw) { return {false, {x, y, z}, yaw, false}; }
// The position here is not used: the trigger handler tests end first and returns.
constexpr Checkpoint kEnd{true, {}, std::nullopt, false};
}  // namespace

// Too few rows would still compile, the remainder becoming non-end rows at the origin.
const std::array<Checkpoint, kSteps> kCheckpoints{{
    // Route 1: steps 0..14. The first two moves keep the first gate's yaw.
    {false, {888.68f, 23.17f, 1095.34f}, std::nullopt, true},
    {false, {806.73f, 23.17f, 1113.22f}, std::nullopt, false},
    gate(773.62f, 23.17f, 1146.75f, 23.018f),
    gate(799.67f, 23.17f, 1201.63f, 23.018f),
    gate(822.68f, 23.17f, 1247.38f, 38.932f),
    gate(884.6f, 23.17f, 1289.59f, 31.954f),
    gate(946.59f, 23.17f, 1374.25f, 31.954f),
    gate(981.49f, 23.17f, 1430.2f, 31.954f),
    gate(1004.5f, 24.7347f, 1523.3f, 16.994f),
    gate(1120.8f, 24.7347f, 1660.4f, 68.25f),
    gate(1274.9f, 24.7347f, 1715.9f, 68.25f),
    gate(1453.0f, 24.7347f, 1791.5f, 68.25f),
    gate(1529.86f, 24.7347f, 1755.66f, 171.653f),
    gate(1543.83f, 24.7347f, 1656.87f, 171.653f),
    kEnd,
    // Route 2: steps 15..24.
    gate(755.58f, 24.7347f, 1736.57f, 52.3f),
    gate(925.5f, 24.7347f, 1850.6f, 57.463f),
    gate(1004.9f, 24.7347f, 1778.2f, 160.6f),
    gate(1081.9f, 24.7347f, 1583.2f, 147.634f),
    gate(1151.36f, 24.7347f, 1434.05f, 177.845f),
    gate(1186.93f, 24.7347f, 1301.02f, 84.298f),
    gate(1303.99f, 24.7347f, 1304.11f, 104.376f),
    gate(1311.7f, 24.7347f, 1223.82f, 191.153f),
    gate(1284.92f, 24.7347f, 1130.12f, 198.953f),
    kEnd,
    // Route 3: steps 25..32.
    gate(603.74f, 24.7347f, 2364.81f, 93.49f),
    gate(936.2f, 24.7347f, 2332.7f, 93.49f),
    gate(979.38f, 24.7347f, 2211.42f, 180.653f),
    gate(982.8f, 24.7347f, 1935.2f, 180.653f),
    gate(833.56f, 24.7347f, 1787.01f, 233.885f),
    gate(769.1f, 24.7347f, 1808.25f, 349.073f),
    gate(740.72f, 24.7347f, 1979.02f, 349.073f),
    kEnd,
}};

}  // namespace timedroutes
