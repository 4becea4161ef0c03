#pragma once
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/UnitInterval.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<ImageType, const char*> values[] = {
        {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"},
        {ImageType::Tiled, "Tiled"},   {ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> values[] = {
        {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"},
        {FillMethod::Radial90, "Radial90"},     {FillMethod::Radial180, "Radial180"},
        {FillMethod::Radial360, "Radial360"}};
};

// A UI image: a named sprite tinted by its colour. A filled image shows the share fillAmount of
// itself (health bars, timers). Fields: color, sprite, fillAmount, fillMethod, imageType.
//
// The fill amount is always within 0..1: every value set, from code or content, is clamped, and
// NaN gives 0. So a bar that loses a little per hit reaches exactly 0.
class Image : public Graphic {
public:
    static void describe(ClassBuilder<Image>& c);

    float fillAmount() const { return fillAmount_.value(); }
    void setFillAmount(float amount) { fillAmount_ = UnitInterval(amount); }

    std::string sprite;
    FillMethod fillMethod = FillMethod::Radial360;
    ImageType imageType = ImageType::Simple;

private:
    UnitInterval fillAmount_{1.0f};
};

}  // namespace engine
