/*
 * Maps command names to commands, finds the one a script line calls and prints the help. The map
 * owns the commands, while lists beside it record by address which ones belong to the engine, and
 * the help is grouped by those lists. The static PlayCommands functions pass their work on to one
 * shared table. That table fills itself with the built-in commands when constructed, so they hold
 * their names before a package can claim one.
 */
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
// Counts the indent but not the line break.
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
        // A run of several spaces yields empty words; skipping them collapses the run into one
        // space.
        if (word.empty()) continue;
        // The first test keeps a word that is too long from leaving an empty line before it. The 1
        // is the joining space: a line of 95 characters takes a word of 4 (100 in all), but a word
        // of 5 starts a new line.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > kHelpWidth) {
            out += line + "\n";
            line = indent;
        }
        line += (line.size() > indent.size() ? " " : "") + word;
    }
    return out + line + "\n";
}
}  // namespace

struct PlayCommandTable::Impl {
    // Nothing is erased from this map, so the plain pointers in the two lists below, and those
    // returned by find and all, stay good as long as the table lives.
    std::map<std::string, std::unique_ptr<PlayCommand>, std::less<>> byName;
    std::vector<const PlayCommand*> builtinOrder;  // the engine's own, in the order the help shows them
    std::vector<const PlayCommand*> engineAdded;   // the engine's, added beside their classes
    // Gains an entry at each refusal, so a name claimed three times is in here twice.
    std::vector<std::string> refused;

    bool engineOwn(const PlayCommand* c) const {
        return std::find(builtinOrder.begin(), builtinOrder.end(), c) != builtinOrder.end() ||
               std::find(engineAdded.begin(), engineAdded.end(), c) != engineAdded.end();
    }
};

PlayCommandTable::PlayCommandTable() : impl_(std::make_unique<Impl>()) {
    for (auto group : {builtin::timeAndInputCommands, builtin::settingCommands, builtin::expectCommands,
                       builtin::objectCommands})
        for (PlayCommand& c : group()) {
            // The name is copied first because the move on the next line takes it out of c. add is
            // called without the engine flag, which keeps these commands out of engineAdded; in
            // both lists they would be printed twice by helpText.
            std::string name = c.name;
            if (add(std::move(c))) impl_->builtinOrder.push_back(impl_->byName.at(name).get());
        }
}

PlayCommandTable::~PlayCommandTable() = default;

bool PlayCommandTable::add(PlayCommand command, bool engine) {
    // A command without a name or a run function is turned away without a note in `refused`, which
    // is kept for names already taken.
    if (command.name.empty() || !command.run) return false;
    if (impl_->byName.count(command.name)) {
        impl_->refused.push_back(command.name);
        return false;
    }
    // The key needs its own copy: the command, name included, is moved in the same call, and the
    // order in which arguments are evaluated is not fixed.
    std::string name = command.name;
    auto placed = impl_->byName.emplace(std::move(name), std::make_unique<PlayCommand>(std::move(command)));
    if (engine) impl_->engineAdded.push_back(placed.first->second.get());
    return true;
}

const PlayCommand* PlayCommandTable::find(const PlayWords& words) const {
    // Tries the longest name first. For "expect count name Coin 3" it looks up "expect count
    // name", then "expect count", and stops there. With no words the loop does not run, so
    // words[0] is not touched.
    for (std::size_t n = std::min(words.size(), kMaxNameWords); n > 0; --n) {
        std::string name = words[0];
        for (std::size_t i = 1; i < n; ++i) name += " " + words[i];
        auto it = impl_->byName.find(name);
        if (it != impl_->byName.end()) return it->second.get();
    }
    return nullptr;
}

std::vector<const PlayCommand*> PlayCommandTable::all() const {
    std::vector<const PlayCommand*> out;
    for (const auto& [name, c] : impl_->byName) out.push_back(c.get());
    return out;
}

std::string PlayCommandTable::helpText() const {
    std::string out;
    auto describe = [&out](const PlayCommand& c) {
        std::string usage = c.usage.empty() ? c.name : c.usage;
        std::size_t start = 0;
        // Prints one indented line for each form. For "wait S\nwait N frames" (20 characters) the
        // first pass ends at 6 and the second starts at 7; start then becomes 21 and the loop
        // ends.
        while (start <= usage.size()) {
            std::size_t end = usage.find('\n', start);
            if (end == std::string::npos) end = usage.size();
            out += "  " + usage.substr(start, end - start) + "\n";
            start = end + 1;
        }
        if (!c.help.empty()) out += wrapped(c.help, "      ");
    };
    for (const PlayCommand* c : impl_->builtinOrder) describe(*c);
    // The engine's commands that live beside their classes follow the built-in ones, by name.
    for (const auto& [name, c] : impl_->byName)
        if (std::find(impl_->engineAdded.begin(), impl_->engineAdded.end(), c.get()) != impl_->engineAdded.end())
            describe(*c);
    // The heading is written on meeting the first package command, so a table without one has no
    // empty section.
    bool first = true;
    for (const auto& [name, c] : impl_->byName) {
        if (impl_->engineOwn(c.get())) continue;
        if (first) out += "Commands of the game's packages:\n";
        first = false;
        describe(*c);
    }
    return out;
}

const std::vector<std::string>& PlayCommandTable::refusedNames() const { return impl_->refused; }

PlayCommandTable& PlayCommands::table() {
    // Built on the first call, which makes registration from static initialisers work whatever
    // order the source files are initialised in.
    static PlayCommandTable t;
    return t;
}

bool PlayCommands::add(PlayCommand command) { return table().add(std::move(command)); }
bool PlayCommands::addEngine(PlayCommand command) { return table().add(std::move(command), true); }

PlayCommand PlayCommands::simple(std::string name, SimpleHandler handler, std::string usage, std::string help) {
    PlayCommand c;
    // This must come before the name is moved away on the next line, since the usage may be a copy
    // of it.
    c.usage = usage.empty() ? name : std::move(usage);
    c.name = std::move(name);
    c.help = std::move(help);
    // An empty handler leaves run empty, so that add refuses the command. Wrapped in the lambda it
    // would look callable and fail only when called. No check is set, so the handler itself must
    // deal with bad words.
    if (handler)
        c.run = [handler = std::move(handler)](PlaySession& session, const PlayWords& words) {
            return handler(session.runtime(), words);
        };
    return c;
}

bool PlayCommands::add(std::string name, SimpleHandler handler, std::string usage, std::string help) {
    return add(simple(std::move(name), std::move(handler), std::move(usage), std::move(help)));
}

const PlayCommand* PlayCommands::find(const PlayWords& words) { return table().find(words); }
std::vector<const PlayCommand*> PlayCommands::all() { return table().all(); }
std::string PlayCommands::helpText() { return table().helpText(); }
std::vector<std::string> PlayCommands::refusedNames() { return table().refusedNames(); }

}  // namespace engine
