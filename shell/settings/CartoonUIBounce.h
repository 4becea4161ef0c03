#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Makes a UI element pop in: every time it is activated it starts at `popScale` times its scale and
// eases back within `duration` seconds of real time. At creation it can give the element a dark
// outline and a soft drop shadow.
class CartoonUIBounce : public engine::Component {
public:
    float popScale = 1.25f;
    float duration = 0.25f;
    engine::Curve ease = DefaultEase();
    bool addOutline = true;
    bool addShadow = true;
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color shadowColor{0.0f, 0.0f, 0.0f, 0.45f};
    engine::Vector2 shadowOffset{4.0f, -4.0f};
    int outlineThickness = 2;  // 1 to 6

    // Ease in and out from (0, 0) to (1, 1), flat at both ends: 3t² - 2t³.
    static engine::Curve DefaultEase();

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void ApplyCartoonStyle();

    engine::Vector3 baseScale{1.0f, 1.0f, 1.0f};
    float timer = 0.0f;
    bool animating = false;
};
