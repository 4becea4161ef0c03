#pragma once
#include "engine/core/Component.h"

// Bird-flock package: a landing spot and the birds that sit on it, the `FlockBird` components on its
// object and everything below it (hidden ones included). Scaring it sends every one of them up at
// once; the flock does not come back.
class LandingSpotController : public engine::Component {
public:
    int scares = 0;  // how often the spot was scared

    void ScareAll();
};
