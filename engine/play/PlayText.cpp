/*
 * Turns script words into numbers and typed values, and compares what a run found with the text a
 * script expects. The readers accept a word only when the whole of it parses, so "12abc" gives
 * nothing instead of 12. Both matches and numberList read their numbers through number, so a lone
 * value and a list element follow the same rules.
 */
#include "engine/play/PlayText.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace engine::playtext {

std::optional<double> number(std::string_view word) {
    if (word.empty()) return std::nullopt;
    // from_chars takes no leading plus, so it is dropped first. A lone "+" leaves an empty word,
    // which from_chars refuses.
    if (word.front() == '+') word.remove_prefix(1);
    double x = 0.0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), x);
    // from_chars also reads "inf" and "nan"; the isfinite test turns them away.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(x)) return std::nullopt;
    return x;
}

std::optional<int> integer(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    int x = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), x);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return x;
}

std::optional<std::int64_t> count(std::string_view word) {
    std::int64_t x = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), x);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || x < 0) return std::nullopt;
    return x;
}

Value valueOf(std::string_view word) {
    if (word == "true") return true;
    if (word == "false") return false;
    // Whole numbers are tried before number, so "3" stays an integer while "3.0" and "+3" become
    // doubles.
    std::int64_t i = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), i);
    if (!word.empty() && ec == std::errc() && end == word.data() + word.size()) return i;
    if (auto x = number(word)) return *x;
    return std::string(word);
}

namespace {

bool close(double a, double b) { return std::fabs(a - b) <= kTolerance; }

// "(1, 2, 3)", "1, 2, 3" or "1 2 3" as numbers; nothing when any part is not a number.
std::optional<std::vector<double>> numberList(std::string_view text) {
    if (!text.empty() && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    std::vector<double> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != ',') ++i;
        if (start == i) break;
        auto x = number(text.substr(start, i - start));
        if (!x) return std::nullopt;
        out.push_back(*x);
    }
    return out;
}

}  // namespace

bool matches(const Value& found, std::string_view expected) {
    if (found.isNumber()) {
        if (auto x = number(expected)) return close(found.asDouble(), *x);
        return false;
    }
    // An empty list, or one holding a non-number, falls through to the text comparison at the end.
    if (found.kind() == Value::Kind::List && !found.asList().empty()) {
        const ValueList& items = found.asList();
        bool allNumbers = true;
        for (const Value& v : items) allNumbers = allNumbers && v.isNumber();
        if (allNumbers) {
            auto xs = numberList(expected);
            // The sizes must agree before the loop indexes both lists.
            if (!xs || xs->size() != items.size()) return false;
            for (std::size_t i = 0; i < items.size(); ++i)
                if (!close(items[i].asDouble(), (*xs)[i])) return false;
            return true;
        }
    }
    return found.toString() == expected;
}

std::string shown(double x) {
    std::ostringstream out;
    // Seven significant digits hide float noise: 0.1f widened to double prints as "0.1".
    out.precision(7);
    out << x;
    return out.str();
}

}  // namespace engine::playtext
