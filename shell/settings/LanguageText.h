#pragma once
#include <optional>
#include <string_view>

// The bilingual lines of the game, chosen by the stored "LangTivSave". Scenes read the value one of
// two ways round; a value that is neither 0 nor 1 chooses no line, and the text stays as it was.
namespace language {

// English for 0, Russian for 1 (the friend's walk, the stealth room, ...).
inline std::optional<std::string_view> englishFirst(int lang, std::string_view english, std::string_view russian) {
    if (lang == 0) return english;
    if (lang == 1) return russian;
    return std::nullopt;
}

}  // namespace language
