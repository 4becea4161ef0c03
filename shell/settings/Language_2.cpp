/*
 * Puts the stored language on the scene's texts in a single pass at start, with no later call to
 * refresh them. A language number other than 0 or 1 changes no text.
 */
#include "shell/settings/Language_2.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "shell/settings/Language.h"

void Language_2::start() {
    scene_number = 1;
    engine::Prefs& prefs = runtime().prefs();
    // Stored ahead of the mission text check, so scenes without those texts record it too.
    prefs.setInt("sceneTiv", 1);
    // With no language stored this reads 0, which selects English.
    tivLang = prefs.getInt(Language::kLanguageKey, 0);
    // A scene without both mission texts keeps all of its texts as they are.
    if (!RussMissions.get() || !EngMissions.get()) return;
    if (tivLang == 0) {
        if (!showMissions(true)) return;
        NEED(caption, yearslater);
        caption->setText("20 YEARS LATER");
    } else if (tivLang == 1) {
        if (Skip.get()) {
            Skip->setText("Пропустить");
            NEED(garage, GarageRus);
            garage->setText("Гараж");
            NEED(caption, yearslater);
            caption->setText("20 ЛЕТ СПУСТЯ");
        }
        showMissions(false);
    }
}

// Finds both Text parts before touching either, so a missing one returns false with the pair
// unchanged. Otherwise one is enabled and the other disabled, never both alike.
bool Language_2::showMissions(bool english) {
    auto* englishText = needPart<engine::Text>(*EngMissions.get(), "EngMissions");
    if (!englishText) return false;
    auto* russianText = needPart<engine::Text>(*RussMissions.get(), "RussMissions");
    if (!russianText) return false;
    englishText->setEnabled(english);
    russianText->setEnabled(!english);
    return true;
}

ENGINE_CLASS(Language_2) {
    c.field("tivLang", &Language_2::tivLang)
        .field("RussMissions", &Language_2::RussMissions)
        .field("EngMissions", &Language_2::EngMissions)
        .field("Skip", &Language_2::Skip)
        .field("GarageRus", &Language_2::GarageRus)
        .field("yearslater", &Language_2::yearslater)
        .field("scene_number", &Language_2::scene_number);
}
