#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Light;
class Material;
class SceneObject;
}  // namespace engine

// The day/night cycle of one object: the first day lasts 130 s, then dusk (23 s) dims the sun and
// turns it, night (150 s) dims it further, may hang a lamp over the object and takes the night
// material, and day (240 s) brightens it, takes the lamp down a second later and puts the day
// material back; a cycle after the first day is 413 s of game time. A lamp hangs on the first night
// when the scene arms it, and on every later night over objects tagged "udar" (lamp poles). A night
// without a night material ends this object's cycle there.
//
// Materials go to slots 0 and 1 of the object's renderer; other slots keep theirs.
class LightNightTimer1 : public engine::Component {
public:
    static constexpr double kFirstDaySeconds = 130.0;
    static constexpr double kDuskSeconds = 23.0;
    static constexpr double kNightSeconds = 150.0;
    static constexpr double kDaySeconds = 240.0;
    static constexpr float kDuskIntensity = 0.67f;
    static constexpr float kNightIntensity = 0.15f;
    static constexpr float kDayIntensity = 1.3f;
    static constexpr float kLampHeight = 8.5f;
    static constexpr double kLampLingerSeconds = 1.0;
    static constexpr const char* kLampTemplate = "LightEffectGroup";

    std::shared_ptr<engine::Material> theNewMaterial;  // the night material; none ends the cycle at night
    std::shared_ptr<engine::Material> Shenq;           // the day material
    engine::Color endcolor;                            // night ambient, when NightColor
    engine::Color cerekcolor;                          // day ambient
    engine::Handle<engine::Light> Light1;              // the sun
    bool LuysVarvac = false;                           // the coming night hangs a lamp
    bool NightColor = false;

    void func5();  // dusk
    void func4();  // night
    void func6();  // day

    // The lamp hung this night, if any.
    engine::SceneObject* lamp() const { return lamp_.get(); }

protected:
    void start() override;

private:
    // The sun, or nullptr after the engine's line for a missing one.
    engine::Light* sun();
    void putMaterial(const std::shared_ptr<engine::Material>& material, const char* field);

    engine::Handle<engine::SceneObject> Luys;  // the lamp template
    engine::Handle<engine::SceneObject> lamp_;
};
