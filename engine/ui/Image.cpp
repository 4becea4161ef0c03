/*
 * Registers the image's content fields on top of those Graphic describes, binding fillAmount to
 * the private, clamped member.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::describe(ClassBuilder<Image>& c) {
    c.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillMethod", &Image::fillMethod)
        .field("imageType", &Image::imageType);
}

ENGINE_CLASS(Image) { Image::describe(c); }

}  // namespace engine
