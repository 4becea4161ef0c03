/*
 * Shows a hint late and then removes it, with both delays counted from the component's start.
 */
#include "gameplay/missions/TextTimer.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "packages/richtext/RichText.h"

void TextTimer::start() {
    invoke("Txttrue", kShowsAfter);
    // Called at once because destroy takes the delay itself, so Txt must already be set at start.
    DestroiTXT();
}

void TextTimer::DestroiTXT() {
    NEED(hint, Txt);
    runtime().destroy(*hint, kGoneAfter);
}

void TextTimer::Txttrue() {
    NEED(hint, Txt);
    if (auto* text = needPart<RichText>(*hint, "Txt")) text->setEnabled(true);
}

ENGINE_CLASS(TextTimer) {
    c.field("Txt", &TextTimer::Txt).op("DestroiTXT", &TextTimer::DestroiTXT).op("Txttrue", &TextTimer::Txttrue);
}
