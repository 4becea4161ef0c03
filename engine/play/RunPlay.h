#pragma once
#include <cstdint>
#include <string>

#include "engine/play/PlaySession.h"

namespace engine {

class Runtime;
class PlayCommandTable;

// How a play script went.
struct PlayResult {
    enum class Status { Passed, Failed, BadScript };
    Status status = Status::Passed;
    // "NAME:LINE: LINE TEXT: what went wrong" (for a bad script "NAME:LINE: what is wrong"); "" when passed.
    std::string message;
    int line = 0;                  // the line that failed, 0 when passed
    bool quit = false;             // the game asked to quit
    bool frameLimitReached = false;  // the run stopped at the frame limit, the rest unread
    std::int64_t frames = 0;

    bool passed() const { return status == Status::Passed; }
    // 0 passed, 1 failed, 2 bad script.
    int exitCode() const;
};

// Runs a play script on a game: every line is checked first (a bad line runs nothing), then the
// commands run in order and the first failure ends the run. After the game asked to quit no frame
// runs, but the remaining lines are still read, so expectations see the final state.
PlayResult runPlay(Runtime& runtime, const std::string& scriptText, const std::string& name, float fps);
PlayResult runPlay(PlaySession& session, const std::string& scriptText, const std::string& name);
// The same with the commands of a table of one's own (a test's).
PlayResult runPlay(PlaySession& session, const std::string& scriptText, const std::string& name,
                   const PlayCommandTable& commands);

}  // namespace engine
