#include "engine/play/PlayCommands.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/play/BuiltinCommands.h"
#include "engine/play/PlaySession.h"

namespace engine {

namespace {
// Names have at most this many words ("expect no log").
constexpr std::size_t kMaxNameWords = 3;
constexpr std::size_t kHelpWidth = 100;

// The text in lines of at most kHelpWidth characters (a longer word stands alone), each indented.
std::string wrapped(const std::string& text, const std::string& indent) {
    std::string out;
    std::string line = indent;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (line.size() > indent.size() && line.size() + 1 + word.size() > kHelpWidth) {
            out += line + "\n";
            line = indent;
        }
        line += (line.size() > indent.size() ? " " : "") + word;
    }
    return out + line + "\n";
}
}  // namespace

struct PlayCommands::Table {
    std::map<std::string, std::unique_ptr<PlayCommand>, std::less<>> byName;
    std::vector<const PlayCommand*> builtinOrder;  // the engine's own, in the order the help shows them

    std::vector<std::string> refused;

    bool insert(PlayCommand command) {
        if (!command.name.empty() && command.run && byName.count(command.name)) refused.push_back(command.name);
        if (command.name.empty() || !command.run || byName.count(command.name)) return false;
        std::string name = command.name;
        byName.emplace(std::move(name), std::make_unique<PlayCommand>(std::move(command)));
        return true;
    }
};

PlayCommands::Table& PlayCommands::table() {
    static Table t = [] {
        Table made;
        for (auto group : {builtin::timeAndInputCommands, builtin::settingCommands, builtin::expectCommands})
            for (PlayCommand& c : group()) {
                std::string name = c.name;
                if (made.insert(std::move(c))) made.builtinOrder.push_back(made.byName.at(name).get());
            }
        return made;
    }();
    return t;
}

bool PlayCommands::add(PlayCommand command) { return table().insert(std::move(command)); }

bool PlayCommands::add(std::string name, SimpleHandler handler, std::string usage, std::string help) {
    if (!handler) return false;
    PlayCommand c;
    c.usage = usage.empty() ? name : std::move(usage);
    c.name = std::move(name);
    c.help = std::move(help);
    c.run = [handler = std::move(handler)](PlaySession& session, const PlayWords& words) {
        return handler(session.runtime(), words);
    };
    return add(std::move(c));
}

const PlayCommand* PlayCommands::find(const PlayWords& words) {
    const Table& t = table();
    for (std::size_t n = std::min(words.size(), kMaxNameWords); n > 0; --n) {
        std::string name = words[0];
        for (std::size_t i = 1; i < n; ++i) name += " " + words[i];
        auto it = t.byName.find(name);
        if (it != t.byName.end()) return it->second.get();
    }
    return nullptr;
}

std::vector<const PlayCommand*> PlayCommands::all() {
    std::vector<const PlayCommand*> out;
    for (const auto& [name, c] : table().byName) out.push_back(c.get());
    return out;
}

std::string PlayCommands::helpText() {
    const Table& t = table();
    std::string out;
    auto describe = [&out](const PlayCommand& c) {
        std::string usage = c.usage.empty() ? c.name : c.usage;
        std::size_t start = 0;
        while (start <= usage.size()) {
            std::size_t end = usage.find('\n', start);
            if (end == std::string::npos) end = usage.size();
            out += "  " + usage.substr(start, end - start) + "\n";
            start = end + 1;
        }
        if (!c.help.empty()) out += wrapped(c.help, "      ");
    };
    for (const PlayCommand* c : t.builtinOrder) describe(*c);
    bool first = true;
    for (const auto& [name, c] : t.byName) {
        bool builtin = false;
        for (const PlayCommand* b : t.builtinOrder) builtin = builtin || b == c.get();
        if (builtin) continue;
        if (first) out += "Commands of the game's packages:\n";
        first = false;
        describe(*c);
    }
    return out;
}

}  // namespace engine

namespace engine {
std::vector<std::string> PlayCommands::refusedNames() { return table().refused; }
}  // namespace engine
