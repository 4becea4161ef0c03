/*
 * Writes a shuffled selection of phrases into a list of text slots. The start fills the slots once
 * and then hooks the shuffle button, if there is one, to the same method. Each run chooses the
 * list by the stored language, shuffles a copy and writes it from the first slot on.
 */
#include "gameplay/missions/PhraseRandomizer.h"

#include <algorithm>
#include <utility>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/settings/Language.h"

// Every plea asks for the healthy zone; the fifth offers money.
std::vector<std::string> PhraseRandomizer::defaultEnglish() {
    return {
        "I am healthy — there are no signs of illness, please assign me to the healthy zone.",
        "The tests showed normal results, I don’t feel any symptoms. Please send me to the healthy group.",
        "My condition is normal, no fever or weakness. I belong in the healthy zone.",
        "According to the doctors’ initial conclusion, I am healthy — please consider placing me with the healthy "
        "people.",
        "Tell me, how much money should I pay you to place me in the healthy zone?",
    };
}

std::vector<std::string> PhraseRandomizer::defaultRussian() {
    // The same five pleas in the same order as the English list, though a run takes one whole list
    // and never pairs them.
    return {
        "Я здоров — никаких признаков болезни нет, пожалуйста, направьте меня в зону для здоровых.",
        "Анализы показали нормальные результаты, я не чувствую никаких симптомов. Пожалуйста, отправьте меня к "
        "здоровым.",
        "Моё состояние в норме, нет температуры и слабости. Я принадлежу к зоне здоровых.",
        "По предварительному заключению врачей я здоров — прошу рассмотреть возможность отправить меня к здоровым.",
        "Скажите, сколько денег я должен заплатить, чтобы вы отправили меня в зону здоровых?",
    };
}

void PhraseRandomizer::start() {
    ShowRandomPhrases();
    if (engine::Button* button = shuffleButton.get())
        button->onClick.addListener([board = engine::Handle<PhraseRandomizer>(this)] {
            // The listener holds a handle, so a click after the board is gone does nothing.
            if (PhraseRandomizer* b = board.get()) b->ShowRandomPhrases();
        });
}

void PhraseRandomizer::ShowRandomPhrases() {
    // With no language stored, the default 0 picks the Russian list.
    const bool english = runtime().prefs().getInt(Language::kLanguageKey, 0) != 0;
    log().log(english ? "Language: English" : "Language: Russian");
    // A copy, so that shuffling leaves the order of the field's own list alone.
    std::vector<std::string> pleas = english ? englishPhrases : russianPhrases;
    Shuffle(pleas);
    // The shorter list sets the limit: 3 slots show 3 of the 5 pleas, while with 7 slots the last
    // 2 are not touched.
    const std::size_t filled = std::min(textSlots.size(), pleas.size());
    for (std::size_t i = 0; i < filled; ++i) {
        engine::Text* slot = need(textSlots[i], "textSlots");
        // An unset slot ends the filling: the slots before it have new text, those after it keep
        // the old.
        if (!slot) return;
        slot->setText(pleas[i]);
    }
}

void PhraseRandomizer::Shuffle(std::vector<std::string>& list) {
    engine::Random& random = runtime().random();
    // The test compares before the decrement, so five entries give i = 4, 3, 2, 1, and a list of
    // none or one is left alone. Drawing j from 0 to i, i included, lets an entry stay in place,
    // which an even shuffle needs.
    for (std::size_t i = list.size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(random.range(0, static_cast<int>(i) + 1));
        std::swap(list[i], list[j]);
    }
}

ENGINE_CLASS(PhraseRandomizer) {
    c.field("textSlots", &PhraseRandomizer::textSlots)
        .field("shuffleButton", &PhraseRandomizer::shuffleButton)
        .field("englishPhrases", &PhraseRandomizer::englishPhrases)
        .field("russianPhrases", &PhraseRandomizer::russianPhrases)
        .op("ShowRandomPhrases", &PhraseRandomizer::ShowRandomPhrases);
}
