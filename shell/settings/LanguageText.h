#pragma once
#include <optional>
#include <string_view>

// The bilingual lines of the game, chosen by the stored "LangTivSave". Scenes read the value one of
// two ways round; a value that is neither 0 nor 1 chooses no line, and the text stays as it was.
namespace language {

// English for 0, Russian for 1 (the friend's walk, the stealth room, the intro and garage texts, ...).
inline std::optional<std::string_view> englishFirst(int lang, std::string_view english, std::string_view russian) {
    if (lang == 0) return english;
    if (lang == 1) return russian;
    return std::nullopt;
}

// Russian for 0, English for 1: the quarantine checkpoint's labels, hints and day texts, whose
// language panel writes 0 with the Russian labels.
inline std::optional<std::string_view> russianFirst(int lang, std::string_view english, std::string_view russian) {
    if (lang == 0) return russian;
    if (lang == 1) return english;
    return std::nullopt;
}

}  // namespace language
