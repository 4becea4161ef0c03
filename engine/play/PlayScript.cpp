#include "engine/play/PlayScript.h"

namespace engine {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

bool PlayScript::splitWords(std::string_view line, PlayWords& out, std::string& error,
                            std::size_t* commandEnd) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string word;
        bool quoted = false;
        // A word runs to the next blank outside quotes; quoted parts may sit inside a word.
        while (i < line.size() && (quoted || !isSpace(line[i]))) {
            char c = line[i++];
            if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                word += line[i++];
            } else if (quoted && c == '\\' && i < line.size() && line[i] == 'n') {
                word += '\n';
                ++i;
            } else {
                word += c;
            }
        }
        if (quoted) {
            error = "unterminated quote";
            return false;
        }
        out.push_back(std::move(word));
    }
    if (commandEnd) *commandEnd = i < line.size() ? i : line.size();
    return true;
}

bool PlayScript::parse(std::string_view text, std::string name, PlayScript& out, std::string& error,
                       int* errorLine) {
    out.name_ = std::move(name);
    out.lines_.clear();
    int number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        PlayLine line;
        line.number = number;
        std::string why;
        std::size_t commandEnd = 0;
        if (!splitWords(raw, line.words, why, &commandEnd)) {
            error = out.name_ + ":" + std::to_string(number) + ": " + why;
            if (errorLine) *errorLine = number;
            return false;
        }
        if (line.words.empty()) continue;
        line.text = std::string(trimmed(raw.substr(0, commandEnd)));
        out.lines_.push_back(std::move(line));
    }
    return true;
}

}  // namespace engine
