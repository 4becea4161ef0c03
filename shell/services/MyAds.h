#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The game's own promo panel: it opens 5 s into every start of its scene until `SaveAd` has
// stored "myad". Closing an open panel is the panel's own business.
class MyAds : public engine::Component {
public:
    static constexpr const char* kDismissedKey = "myad";
    static constexpr double kOpensAfter = 5.0;

    engine::Handle<engine::SceneObject> MyAd;  // the panel, hidden until it opens

    void MyAdFunc();
    // The panel no longer opens from the next start of the scene on.
    void SaveAd();

protected:
    void start() override;
};
