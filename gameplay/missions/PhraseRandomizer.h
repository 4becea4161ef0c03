#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The plea board of the quarantine checkpoint: the five pleas of the stored language, shuffled into
// its text slots (slot 0 first) when the scene starts and at each click of the shuffle button.
// Any stored language but 0 takes the English pleas.
class PhraseRandomizer : public engine::Component {
public:
    std::vector<engine::Handle<engine::Text>> textSlots;
    engine::Handle<engine::Button> shuffleButton;  // may be left unset
    std::vector<std::string> englishPhrases = defaultEnglish();
    std::vector<std::string> russianPhrases = defaultRussian();

    static std::vector<std::string> defaultEnglish();
    static std::vector<std::string> defaultRussian();

    // Refills the slots with a fresh shuffle; slots beyond the pleas keep their text.
    void ShowRandomPhrases();
    // Fisher–Yates with the game's random source.
    void Shuffle(std::vector<std::string>& list);

protected:
    void start() override;
};
