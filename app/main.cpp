// game: runs the demo build headless, from build index 0, at a fixed frame rate.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Runtime.h"
#include "engine/play/PlayCommands.h"
#include "engine/play/PlayScript.h"
#include "engine/play/PlayText.h"
#include "engine/play/RunPlay.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr float kFps = 60.0f;
constexpr double kMaxFps = 1000.0;
// Frames run when there is no script and no --frames. At the default 60 frames a second that is 10
// s of real time; with --fps 30 it is 20 s.
constexpr std::int64_t kFramesWithoutScript = 600;

// An empty string here means the option was not given. readOptions refuses empty values, so main
// can test for emptiness and fill in the defaults.
struct Options {
    std::string content;
    std::string save;
    std::string play;
    bool trace = false;
    std::uint64_t seed = 1;
    // A negative number means no limit was asked for. --frames takes only 0 or more, so even
    // --frames 0 can be told from an absent option.
    std::int64_t frames = -1;
    float fps = kFps;
    bool help = false;
};

// The text stops at "Commands:" because main prints the command list from PlayCommands straight
// after it.
const char* kUsage = R"(Usage: game [OPTIONS]

Runs the game headless from the first scene of the build at 60 frames a second
(or the rate --fps gives).
Without --play it plays the build's tour (the play script build.json names as "tour")
and prints what happens, one line an event, each after the game time in seconds.

Options:
  --content DIR   the build to run (default: $CITYGAME_CONTENT, else the content/
                  folder of the source tree)
  --save FILE     the save game (default for a play script: $XDG_DATA_HOME/citygame/
                  save.db, else ~/.local/share/citygame/save.db; for the tour: a fresh
                  save in memory, so the tour always shows a first run and never
                  changes your save); ":memory:" keeps it in memory
  --play FILE     runs a play script instead of the tour
  --trace         prints the trace under any play script
  --seed N        seeds the game's random source (default 1)
  --frames N      the most frames the run may take; reaching it ends the run, and
                  the rest of the script is not read (without a script: 600)
  --fps N         frames a second, from 1 to 1000 (default 60); each frame is 1/N s
                  of real time
  -h, --help      this text

Exit status: 0 the run went well (a quit asked for by the game ends it well too);
1 an expectation failed or the build had content errors; 2 a bad option, an
unreadable file (a folder, a missing file, a script over the size limit) or a bad
play-script line (an empty script too). Lines the game logs while it starts
(opening the save, reading the build) are printed first: warnings and errors on
stderr, every line in the trace. A build with a missing or broken scene or
template fails the run before its first frame.

Play scripts: plain text, one command a line; blank lines and # comments are
skipped; "double quotes" keep words with blanks whole. PATH names an object as
Root/Child/... or by name. Commands:
)";

// A variable that is set but empty counts as unset, so the callers go on to their next choice.
std::optional<std::string> envVar(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

std::string defaultContent() {
    if (auto dir = envVar("CITYGAME_CONTENT")) return *dir;
    return std::string(CITYGAME_SOURCE_DIR) + "/content";
}

// With neither variable set there is no folder to write to, so the save stays in memory.
std::string defaultSave() {
    std::filesystem::path dir;
    if (auto data = envVar("XDG_DATA_HOME")) dir = *data;
    else if (auto home = envVar("HOME")) dir = std::filesystem::path(*home) / ".local" / "share";
    else return ":memory:";
    dir /= "citygame";
    std::error_code ec;
    // The error_code form reports failure without throwing. The path is returned whether or not
    // the folder could be made.
    std::filesystem::create_directories(dir, ec);
    return (dir / "save.db").string();
}

// False (with a line on stderr) for an option that cannot be read.
bool readOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument as the value and moves i onto it. After a successful call
        // argv[i] is the value and argv[i - 1] the option, which is why later messages name argv[i
        // - 1]. For "--seed 7" at i = 1, i becomes 2. The next argument is taken whatever it looks
        // like: "--play --trace" reads "--trace" as the file name.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "game: %s needs a value\n", argv[i]);
                return false;
            }
            out = argv[++i];
            if (out.empty()) std::fprintf(stderr, "game: %s needs a value, not an empty one\n", argv[i - 1]);
            return !out.empty();
        };
        std::string v;
        // Help does not end the loop, so a bad option after it still makes the run fail with
        // status 2.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--trace") o.trace = true;
        else if (a == "--content") {
            if (!value(o.content)) return false;
        } else if (a == "--save") {
            if (!value(o.save)) return false;
        } else if (a == "--play") {
            if (!value(o.play)) return false;
        } else if (a == "--fps") {
            if (!value(v)) return false;
            auto fps = engine::playtext::number(v);
            if (!fps || *fps < 1.0 || *fps > kMaxFps) {
                std::fprintf(stderr, "game: --fps needs a frame rate from 1 to 1000, not %s\n", v.c_str());
                return false;
            }
            o.fps = static_cast<float>(*fps);
        } else if (a == "--seed" || a == "--frames") {
            if (!value(v)) return false;
            auto n = engine::playtext::count(v);
            if (!n) {
                std::fprintf(stderr, "game: %s needs a whole number of 0 or more, not %s\n", argv[i - 1],
                             v.c_str());
                return false;
            }
            if (a == "--seed") o.seed = static_cast<std::uint64_t>(*n);
            else o.frames = *n;
        } else {
            std::fprintf(stderr, "game: unknown option %s (see game --help)\n", argv[i]);
            return false;
        }
    }
    return true;
}

void printEvent(double time, std::string_view kind, std::string_view line, std::FILE* to) {
    // A string_view need not end in NUL, so each length is passed as the precision. An empty line
    // drops the separating blank: time 3.5 with kind "quit" prints "[  3.50] quit".
    std::fprintf(to, "[%6.2f] %.*s%s%.*s\n", time, static_cast<int>(kind.size()), kind.data(), line.empty() ? "" : " ",
                 static_cast<int>(line.size()), line.data());
}

// The whole text, NUL bytes and all.
void printLine(std::string_view text, std::FILE* to) {
    std::fwrite(text.data(), 1, text.size(), to);
    std::fputc('\n', to);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!readOptions(argc, argv, o)) return 2;
    if (o.help) {
        std::fputs(kUsage, stdout);
        std::fputs(engine::PlayCommands::helpText().c_str(), stdout);
        return 0;
    }
    if (o.content.empty()) o.content = defaultContent();
    // Checked before defaultSave can create folders and before the runtime starts, so a wrong
    // --content leaves nothing behind on disk.
    if (!std::filesystem::is_regular_file(std::filesystem::path(o.content) / "build.json")) {
        std::fprintf(stderr, "game: no build at %s (build.json is missing)\n", o.content.c_str());
        return 2;
    }
    std::string scriptPath = o.play;
    // Settled before scriptPath is replaced by the build's tour path below; testing scriptPath
    // later would mistake the tour for a script the user gave.
    bool tour = scriptPath.empty();
    // The tour shows a first run: it starts from a fresh save and leaves the player's own alone.
    if (o.save.empty()) o.save = tour ? ":memory:" : defaultSave();
    engine::Runtime rt(engine::RuntimeOptions{o.content, o.save, o.seed});
    bool trace = o.trace || tour;
    // Opening the save and reading the build logged before anyone listened: those lines come first.
    for (const engine::LogEntry& e : rt.startupLog()) {
        if (trace) printEvent(0.0, engine::traceKindOf(e.level), e.text, stdout);
        else if (e.level != engine::LogLevel::Info) printEvent(0.0, engine::traceKindOf(e.level), e.text, stderr);
    }
    // stdout may be buffered while stderr is not. Flushing first keeps the trace ahead of the
    // error messages when both go to the same place.
    std::fflush(stdout);
    if (int errors = rt.content().errorCount(); errors > 0) {
        std::fprintf(stderr, "game: the build had %d content error%s\n", errors, errors == 1 ? "" : "s");
        return 1;
    }
    // This may still be empty when the build names no tour. The run then has no script and only
    // advances frames, with the trace still on.
    if (tour) scriptPath = rt.content().tourPath();
    std::string script;
    if (!scriptPath.empty()) {
        std::string error;
        if (!engine::PlayScript::readFile(scriptPath, script, error)) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 2;
        }
    }

    // Added before the first scene loads, so that events from loading are printed too. Without the
    // trace only "error" lines get through, whereas the startup lines above also let warnings
    // pass.
    rt.trace().addSink([&rt, trace](std::string_view kind, std::string_view line) {
        if (trace) printEvent(rt.time().timeExact(), kind, line, stdout);
        else if (kind == "error") printEvent(rt.time().timeExact(), kind, line, stderr);
    });

    engine::PlaySession session(rt, engine::PlayOptions{o.fps, o.frames});
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();

    engine::PlayResult result;
    if (scriptPath.empty()) {
        // --frames 0 is respected and asks for no frames; only a negative value falls back to 600.
        session.advance(o.frames >= 0 ? o.frames : kFramesWithoutScript);
        // No PlayResult comes from runPlay on this path, so the flag is copied by hand for the
        // closing message; the other fields keep their defaults.
        result.frameLimitReached = session.frameLimitReached();
    } else {
        result = engine::runPlay(session, script, scriptPath);
    }
    std::fflush(stdout);
    if (!result.passed()) {
        // The message goes through printLine rather than printf, which would cut it at the first
        // NUL byte.
        printLine(result.message, stderr);
        return result.exitCode();
    }
    // Reaching the limit is no failure: the line is only a notice, and the status still depends on
    // the check below.
    if (result.frameLimitReached)
        std::printf("game: stopped after %lld frames (--frames)\n", static_cast<long long>(session.framesRun()));
    // The count was zero before the run, so errors found here were added since, for example while
    // loading a scene. They give status 1 even when the script passed.
    if (int errors = rt.content().errorCount(); errors > 0) {
        std::fprintf(stderr, "game: the build had %d content error%s\n", errors, errors == 1 ? "" : "s");
        return 1;
    }
    return 0;
}
