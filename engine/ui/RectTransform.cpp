/*
 * Registers the box's position, size, anchors and pivot as content fields, each bound straight to
 * its public member with no setter between.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::describe(ClassBuilder<RectTransform>& c) {
    c.field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot);
}

ENGINE_CLASS(RectTransform) { RectTransform::describe(c); }

}  // namespace engine
