#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/play/PlayScript.h"

namespace engine {

class Runtime;
class PlaySession;

// What a command reports: nothing when it went well, else what went wrong. An expectation that
// does not hold says what it found: "found 3". The runner prints "FILE:LINE: LINE TEXT: REPORT".
using PlayFailure = std::optional<std::string>;

// One command of play scripts. Its name is the words a line starts with: "wait", "expect scene",
// "ads". The longest name that matches a line wins, so "expect animator" can join "expect".
struct PlayCommand {
    std::string name;
    // For --help: the forms, one a line ("wait S\nwait N frames"), and a short description.
    std::string usage;
    std::string help;
    // Optional: looks at the words before the script runs; a report here is a bad line (the run
    // does not start).
    std::function<PlayFailure(const PlayWords& words)> check;
    std::function<PlayFailure(PlaySession& session, const PlayWords& words)> run;
};

// A table of play-script commands: the engine's own, then those added. The game reads one, the
// process-wide PlayCommands; a test can make a table of its own and change it freely.
class PlayCommandTable {
public:
    PlayCommandTable();  // holds the engine's own commands
    ~PlayCommandTable();
    PlayCommandTable(const PlayCommandTable&) = delete;
    PlayCommandTable& operator=(const PlayCommandTable&) = delete;

    // False (and the table unchanged) when the name is taken or the command cannot run. A
    // command of the engine's is listed with the engine's own in the help.
    bool add(PlayCommand command, bool engine = false);

    const PlayCommand* find(const PlayWords& words) const;
    std::vector<const PlayCommand*> all() const;  // by name
    // The usage of every command: the engine's, then "Commands of the game's packages:" and theirs.
    std::string helpText() const;
    // Names whose registration was refused because the name was taken.
    const std::vector<std::string>& refusedNames() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The process-wide table: the engine's own commands, and those packages add from a static
// registration next to their code:
//
//   [[maybe_unused]] static const bool adsCommands = engine::PlayCommands::add(
//       "ads", [](engine::Runtime& rt, const engine::PlayWords& words) -> engine::PlayFailure { ... },
//       "ads ready interstitial|rewarded", "an ad of the type has loaded");
//
// Like the class registry it is filled during static initialisation and only read afterwards.
class PlayCommands {
public:
    using SimpleHandler = std::function<PlayFailure(Runtime& runtime, const PlayWords& words)>;

    // False (and the table unchanged) when the name is taken or the command cannot run.
    static bool add(PlayCommand command);
    static bool add(std::string name, SimpleHandler handler, std::string usage = {}, std::string help = {});
    // For commands of the engine that live beside their class (expect animator, ...): listed with
    // the engine's own.
    static bool addEngine(PlayCommand command);
    // The full form of a simple handler, for a table of one's own.
    static PlayCommand simple(std::string name, SimpleHandler handler, std::string usage = {}, std::string help = {});

    // The command a line calls, or nullptr.
    static const PlayCommand* find(const PlayWords& words);
    // Every command, by name.
    static std::vector<const PlayCommand*> all();
    // The usage of every command, for --help.
    static std::string helpText();
    // Names whose registration was refused because the name was taken: two packages claiming one
    // command would leave one of them silently unused.
    static std::vector<std::string> refusedNames();

    static PlayCommandTable& table();
};

}  // namespace engine
