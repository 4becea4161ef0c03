/*
 * Reads a play script from disk and turns it into numbered lines of words. readFile fetches the
 * bytes under a size limit; parse cuts the text at line breaks and has splitWords take each line
 * apart. Failure is a false return with a one-line reason, and parse adds the script name and line
 * number to it. Words and texts are copied, so the source text may go once parse returns.
 */
#include "engine/play/PlayScript.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

namespace engine {

namespace {
// Carriage return counts as a blank, so files with Windows line ends give the same words. The line
// feed is absent because parse has already cut there.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

// The line `log "a \"b\" c" x#y # note` gives the words log, a "b" c, and x#y, with commandEnd at
// the second #.
bool PlayScript::splitWords(std::string_view line, PlayWords& out, std::string& error,
                            std::size_t* commandEnd) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        // Tested only between words, so a # inside a word stays part of it.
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
                // Takes in a backslash that starts no known escape: "\t" in quotes stays two
                // characters, and outside quotes a backslash is ordinary.
                word += c;
            }
        }
        // A quote cannot run on into the next line. An empty pair of quotes is fine and gives an
        // empty word.
        if (quoted) {
            error = "unterminated quote";
            return false;
        }
        out.push_back(std::move(word));
    }
    if (commandEnd) *commandEnd = i < line.size() ? i : line.size();
    return true;
}

bool PlayScript::readFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    // Asked first because opening a folder for reading succeeds on some systems. A path that does
    // not exist passes here and gets its reason from fopen.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read " + path + ": it is a folder";
        return false;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    // One byte past the limit tells a file that is too large, whatever its kind.
    text.assign(kMaxBytes + 1, '\0');
    const std::size_t n = std::fread(text.data(), 1, text.size(), file.get());
    const bool failed = std::ferror(file.get()) != 0;
    text.resize(n);
    text.shrink_to_fit();
    if (failed) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    // Exactly 1048576 bytes pass; one more is refused.
    if (n > kMaxBytes) {
        error = path + " is larger than a play script may be (" + std::to_string(kMaxBytes) + " bytes)";
        return false;
    }
    return true;
}

bool PlayScript::parse(std::string_view text, std::string name, PlayScript& out, std::string& error,
                       int* errorLine) {
    out.name_ = std::move(name);
    // Cleared at the start, so a failed parse leaves the lines before the bad one in `out`.
    out.lines_.clear();
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    std::size_t pos = 0;
    // With <= the text after the last break is read too, even when empty. "a\nb" has size 3: the
    // passes start at 0 and 2, then pos is 4 and the loop ends.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank lines are skipped, so numbers match those in an editor.
        ++number;
        PlayLine line;
        line.number = number;
        std::string why;
        std::size_t commandEnd = 0;
        if (raw.find('\0') != std::string_view::npos) why = "the line holds a NUL byte";
        // When a NUL was found, || skips splitWords and the reason already in `why` survives.
        if (!why.empty() || !splitWords(raw, line.words, why, &commandEnd)) {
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
