#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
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

    const std::vector<PlayLogLine>& logLines() const { return logLines_; }
    int errorCount() const;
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
    std::vector<PlayLogLine> logLines_;
    std::vector<std::string> expectedErrors_;
    Log::SinkId logSink_ = 0;
    std::size_t urlsSeen_ = 0;
    bool quitSeen_ = false;
    std::map<int, Touch> touches_;
};

}  // namespace engine
