#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light: kind, intensity, colour, shadows and range; where it shines from and to is its
// object's transform. Enabled is the component's flag.
//
// Fields: lightType (Directional), intensity (1), color (white), shadows (None), range (10).
class Light : public Component {
public:
    static void describe(ClassBuilder<Light>& c);

    LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    LightShadows shadows() const { return shadows_; }
    void setShadows(LightShadows shadows) { shadows_ = shadows; }
    float range() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    LightType type_ = LightType::Directional;
    float intensity_ = 1.0f;
    Color color_ = Color::white();
    LightShadows shadows_ = LightShadows::None;
    float range_ = 10.0f;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::LightType> {
    static constexpr std::pair<LightType, const char*> values[] = {
        {LightType::Directional, "Directional"}, {LightType::Point, "Point"}, {LightType::Spot, "Spot"}};
};
template <>
struct engine::EnumNames<engine::LightShadows> {
    static constexpr std::pair<LightShadows, const char*> values[] = {
        {LightShadows::None, "None"}, {LightShadows::Hard, "Hard"}, {LightShadows::Soft, "Soft"}};
};
