#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The first-start animation: enabled as the scene starts until `ad` has stored "CityStartt".
class MyAd : public engine::Component {
public:
    static constexpr const char* kSeenKey = "CityStartt";

    engine::Handle<engine::SceneObject> MyAdsTrue;  // carries the animation

    // Stores "CityStartt" with the text it held as the scene started (empty the first time).
    void ad();

protected:
    void start() override;

private:
    std::string StartAd;
};
