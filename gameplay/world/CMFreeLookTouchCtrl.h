#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Runtime;
}

// Answers the camera rig's requests for its look axes from touch drags. Before its first frame it
// installs its provider as the rig's one for the whole game (replacing any other); the provider stays
// when this component and its scene are gone, so it holds copies of the sensitivities and of the name
// it logs against, never the component.
class CMFreeLookTouchCtrl : public engine::Component {
public:
    float TouchSensitivity_x = 10.0f;  // pixels of drag per unit of axis
    float TouchSensitivity_y = 10.0f;

    // What the installed provider answers: "Mouse X" / "Mouse Y" are the first touch's movement this
    // frame divided by the sensitivity while a finger is down (0 for a sensitivity of 0), else the
    // engine's axis of that name; any other name is 0 with an error line.
    static float HandleAxisInputDelegate(engine::Runtime& runtime, std::string_view axisName, float sensitivityX,
                                         float sensitivityY, std::string_view context);

protected:
    void start() override;
};
