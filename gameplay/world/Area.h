#pragma once
#include <string>

#include "engine/core/Component.h"

// A named area of a scene, as data for whoever reads it; it does nothing itself.
class Area : public engine::Component {
public:
    std::string name;
    bool isCreated = false;
};
