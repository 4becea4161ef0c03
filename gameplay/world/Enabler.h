#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class SceneObject;
}

// Hides the objects of `enable` when it starts and shows them again `seconds` of game time later,
// once for each start.
class Enabler : public engine::Component {
public:
    float seconds = 0.0f;
    std::vector<engine::Handle<engine::SceneObject>> enable;

protected:
    void start() override;

private:
    engine::Sequence hideAndShow();
    void setAll(bool active);
};
