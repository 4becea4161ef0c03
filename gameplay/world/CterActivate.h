#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// A place that knows whether the player has been there: the first visit reveals a character
// (`Cter`), and 0.3 s later the visit counts; every later visit shows a hint (`KacinText`) for 3 s.
// Two visits within those 0.3 s both count, so the counter passes 1 and the hint never shows.
class CterActivate : public engine::Component {
public:
    int ctertiv = 0;  // 0 first visit, 1 later visits
    engine::Handle<engine::SceneObject> Cter;
    engine::Handle<engine::SceneObject> KacinText;

    static constexpr double kCountAfter = 0.3;
    static constexpr double kHintFor = 3.0;

    void TivPlus();
    void KacinTxtfalse();

    void onTriggerEnter(engine::Collider& other) override;
};
