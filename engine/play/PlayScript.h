#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using PlayWords = std::vector<std::string>;

// One command of a play script: its line number, its text as written, and its words. A word in
// double quotes is kept whole, quotes removed ("$ 150" is one word); inside quotes \" and \\ stand
// for a quote and a backslash, \n for a line break.
struct PlayLine {
    int number = 0;
    std::string text;
    PlayWords words;
};

// A play script read into lines: one command a line, blank lines and comments left out. A `#` at
// the start of a word (outside quotes) comments out the rest of its line.
class PlayScript {
public:
    // A script file may hold at most this many bytes.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // Reads a script file whole; false with a one-line reason naming the file when it is a folder, cannot
    // be read, or is larger than kMaxBytes (a device that never ends, say).
    static bool readFile(const std::string& path, std::string& text, std::string& error);

    // Reads the text; on a bad line (an unterminated quote, a NUL byte) returns false, names the line in
    // `error` as "NAME:LINE: what is wrong" and gives its number. Commands are not looked up here. A
    // UTF-8 byte-order mark at the start is skipped.
    static bool parse(std::string_view text, std::string name, PlayScript& out, std::string& error,
                      int* errorLine = nullptr);

    // The words of one line; false and a reason when the line cannot be read. `commandEnd`, when
    // given, receives where the command ends (a comment or the end of the line).
    static bool splitWords(std::string_view line, PlayWords& out, std::string& error,
                           std::size_t* commandEnd = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<PlayLine>& lines() const { return lines_; }

private:
    std::string name_;
    std::vector<PlayLine> lines_;
};

}  // namespace engine
