#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

class Runtime;
class SceneObject;

struct PlayOptions {
    float fps = 60.0f;
    // Frames the run may take at most; below 0, no limit.
    std::int64_t maxFrames = -1;
};

// A log line as a play script saw it, with the scaled time it was written at.
struct PlayLogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    double time = 0.0;
};

// The driver's side of a run: advances frames at a fixed rate, keeps the log so far, holds the
// touches the script has put down, and reports what the device was asked to do (an opened address
// as trace "url ADDRESS", a quit as trace "quit"). Once the game asked to quit no further frame runs.
class PlaySession {
public:
    PlaySession(Runtime& runtime, PlayOptions options = {});
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    Runtime& runtime() { return runtime_; }
    float fps() const { return fps_; }
    float frameSeconds() const { return 1.0f / fps_; }

    // Runs up to `frames` frames; false when it stopped short (quit, or the frame limit reached).
    bool advance(std::int64_t frames);
    std::int64_t framesRun() const { return framesRun_; }
    bool quit() const;
    // A frame was asked for beyond the frame limit.
    bool frameLimitReached() const { return limitReached_; }

    // Traces the device's new requests (opened addresses, quit); called after every frame and
    // every command.
    void pollDevice();

    // An object by path "Root/Child/..." or by name: the active one only, or any object of the
    // loaded scenes and of those kept across loads, active or not.
    SceneObject* findActive(std::string_view path);
    SceneObject* findAny(std::string_view path);

    // The log lines kept so far: the first line of each level and text, in the order written. Texts
    // a script watches are always kept; of the others the first kMaxKeptLines, so that a long run's
    // memory stays flat however much it logs (every line still goes to the trace as it is written).
    static constexpr std::size_t kMaxKeptLines = 1000;
    const std::vector<PlayLogLine>& logLines() const { return logLines_; }
    // The script names this text (expect log, expect no log, expect error): its lines are kept.
    void watchLogText(const std::string& text) { watched_.insert(text); }
    // Every error line so far, kept or not.
    int errorCount() const { return errorCount_; }
    // Error lines the script means to see (expect error "TEXT"): every line that reads TEXT, at
    // any time of the run. Any other error line fails the run at its end.
    void expectError(std::string text);
    // The error lines so far that no expect error named, in order.
    std::vector<const PlayLogLine*> unexpectedErrors() const;

    // Touches as the script puts them down; each change is handed to Input for the next frame.
    // False when the finger is already down (begin) or is not down (move, end).
    bool touchBegin(int fingerId, Vector2 position);
    bool touchMove(int fingerId, Vector2 position);
    bool touchEnd(int fingerId);

private:
    void handTouchesToInput();
    void ageTouches();

    Runtime& runtime_;
    float fps_;
    std::int64_t maxFrames_;
    std::int64_t framesRun_ = 0;
    bool limitReached_ = false;
    void keep(LogLevel level, const std::string& text, double time);

    std::vector<PlayLogLine> logLines_;
    std::unordered_set<std::string> keptKeys_;  // level and text of each kept line
    std::unordered_set<std::string> watched_;
    int errorCount_ = 0;
    static constexpr std::size_t kMaxDroppedErrors = 16;
    std::vector<PlayLogLine> droppedErrors_;  // first lines of error texts past the cap, still unexpected
    std::vector<std::string> expectedErrors_;
    Log::SinkId logSink_ = 0;
    std::size_t urlsSeen_ = 0;
    bool quitSeen_ = false;
    std::map<int, Touch> touches_;
};

}  // namespace engine
