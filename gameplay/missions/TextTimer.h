#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// A delayed hint: its rich text shows 2 s after the component starts and is gone 10 s after.
class TextTimer : public engine::Component {
public:
    static constexpr double kShowsAfter = 2.0;
    static constexpr double kGoneAfter = 10.0;

    engine::Handle<engine::SceneObject> Txt;  // carries the hint's rich text, disabled at first

    // Both set up as the component starts.
    void DestroiTXT();
    void Txttrue();

protected:
    void start() override;
};
