#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// One scene's texts in the stored language, read as English for 0 and Russian for 1: which of its
// two mission texts shows, the twenty-years-later caption, and in Russian the skip and garage
// labels. It works once, before the first frame, and stores "sceneTiv" = 1.
class Language_2 : public engine::Component {
public:
    int tivLang = 0;
    engine::Handle<engine::SceneObject> RussMissions;
    engine::Handle<engine::SceneObject> EngMissions;
    engine::Handle<engine::Text> Skip;  // may be left unset: the Russian captions are then skipped
    engine::Handle<engine::Text> GarageRus;
    engine::Handle<engine::Text> yearslater;
    int scene_number = 0;

protected:
    void start() override;

private:
    bool showMissions(bool english);
};
