#pragma once
#include <array>

// The store's vehicles, by their index in its button arrays: each one's ownership key (present
// once bought, its value an empty string never read) and its price in the store wallet.
namespace storevehicles {

struct Vehicle {
    const char* key;
    int price;
};

constexpr int kCount = 8;
constexpr int kBugat = 4;
constexpr int kRols = 5;
constexpr int kBuggy = 6;
constexpr int kFerr = 7;

constexpr std::array<Vehicle, kCount> kVehicles{{
    {"Car0", 5000},
    {"Car1", 7000},
    {"Car2", 10000},
    {"Car3", 20000},
    {"Bugat", 1500000},
    {"Rols", 1000000},
    {"Buggy", 800000},
    {"Ferr", 1500000},
}};

}  // namespace storevehicles
