#pragma once
#include "engine/core/Component.h"

// Traffic and vehicle package: the city's traffic. While its object is active the package keeps up
// to `maxVehicles` AI cars and `maxPedestrians` walkers about the player; the game switches it off
// (deactivates the object) for a race and sets the limits from its graphics settings. The stand-in
// spawns nothing of its own: the scene places the traffic it wants.
class TrafficController : public engine::Component {
public:
    int maxPedestrians = 20;
    int maxVehicles = 20;
};
