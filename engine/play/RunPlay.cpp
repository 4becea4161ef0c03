/*
 * Resolves every script line to a command, then runs the resolved steps against one session and
 * gathers the outcome in a PlayResult. The shorter overloads only supply a session or the built-in
 * command table and end in the last one. Error lines in the log are judged after the steps, and
 * only if no step failed.
 */
#include "engine/play/RunPlay.h"

#include <utility>
#include <vector>

#include "engine/play/PlayCommands.h"
#include "engine/play/PlayScript.h"

namespace engine {

int PlayResult::exitCode() const {
    switch (status) {
        case Status::Passed: return 0;
        case Status::Failed: return 1;
        case Status::BadScript: return 2;
    }
    // Reached only if status holds a value outside the enum; it then counts as a failure.
    return 1;
}

namespace {

PlayResult badScript(const std::string& name, int line, const std::string& what) {
    PlayResult r;
    r.status = PlayResult::Status::BadScript;
    r.line = line;
    r.message = line > 0 ? name + ":" + std::to_string(line) + ": " + what : name + ": " + what;
    return r;
}

// "wait S\nwait N frames" as "wait S | wait N frames".
std::string oneLine(std::string usage) {
    for (std::size_t at = usage.find('\n'); at != std::string::npos; at = usage.find('\n', at))
        usage.replace(at, 1, " | ");
    return usage;
}

}  // namespace

PlayResult runPlay(Runtime& runtime, const std::string& scriptText, const std::string& name, float fps) {
    PlaySession session(runtime, PlayOptions{fps});
    return runPlay(session, scriptText, name);
}

PlayResult runPlay(PlaySession& session, const std::string& scriptText, const std::string& name) {
    return runPlay(session, scriptText, name, PlayCommands::table());
}

PlayResult runPlay(PlaySession& session, const std::string& scriptText, const std::string& name,
                   const PlayCommandTable& commands) {
    PlayScript script;
    std::string error;
    int errorLine = 0;
    if (!PlayScript::parse(scriptText, name, script, error, &errorLine)) {
        // Only the status and line of badScript are used here; the parser's own text replaces the
        // message.
        PlayResult r = badScript(name, errorLine, "");
        r.message = error;
        return r;
    }
    if (script.lines().empty()) return badScript(name, 0, "the script has no commands");
    // The pairs point into script and the command table, so both must stay alive and unchanged
    // until the last step has run.
    std::vector<std::pair<const PlayLine*, const PlayCommand*>> steps;
    for (const PlayLine& line : script.lines()) {
        const PlayCommand* command = commands.find(line.words);
        if (!command) return badScript(name, line.number, "unknown command: " + line.text);
        if (command->check)
            if (PlayFailure bad = command->check(line.words))
                return badScript(name, line.number, line.text + ": " + *bad + " (usage: " + oneLine(command->usage) + ")");
        steps.emplace_back(&line, command);
        // What an expectation names of the log is kept however long the run.
        if (!line.words.empty() && line.words[0] == "expect")
            for (const std::string& word : line.words) session.watchLogText(word);
    }

    PlayResult result;
    for (const auto& [line, command] : steps) {
        PlayFailure failure = command->run(session, line->words);
        // Polled before the failure is looked at, so a request made by the failing command is
        // traced too.
        session.pollDevice();
        if (failure) {
            result.status = PlayResult::Status::Failed;
            result.line = line->number;
            result.message = name + ":" + std::to_string(line->number) + ": " + line->text + ": " + *failure;
            break;
        }
        // Stopping at the frame limit is not a failure in itself: the status stays Passed, and the
        // error lines logged so far are still judged below.
        if (session.frameLimitReached()) {
            result.frameLimitReached = true;
            break;
        }
    }
    // Skipped after a failed step, so the message of that first failure is kept.
    if (result.passed()) {
        std::vector<const PlayLogLine*> unexpected = session.unexpectedErrors();
        if (!unexpected.empty()) {
            result.status = PlayResult::Status::Failed;
            result.message = name + ": an error line no expect error names: \"" + unexpected[0]->text + "\"";
            if (unexpected.size() > 1) result.message += " (" + std::to_string(unexpected.size()) + " in all)";
        }
    }
    result.quit = session.quit();
    result.frames = session.framesRun();
    return result;
}

}  // namespace engine
