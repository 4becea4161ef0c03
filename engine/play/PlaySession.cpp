/*
 * Runs a Runtime frame by frame for a script and keeps what the script's commands ask about: log
 * lines, errors, touches and the request to quit. Log entries come in through a sink on the
 * runtime's log, while frames go through advance, which ages the touches and polls the device
 * after each one. Touch commands change the session's own record and then hand the full list to
 * the input. The runtime must outlive the session, whose destructor still calls it.
 */
#include "engine/play/PlaySession.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
constexpr float kDefaultFps = 60.0f;
constexpr float kMaxFps = 10000.0f;

// A rate out of range is replaced, not clamped: 144 stays 144, while 0.5, 20000 and NaN all become
// 60.
float sensibleFps(float fps) { return std::isfinite(fps) && fps >= 1.0f && fps <= kMaxFps ? fps : kDefaultFps; }

// "Root/Child" splits into the root's name and the rest; a bare name has no rest.
std::pair<std::string_view, std::string_view> splitRoot(std::string_view path) {
    // "A/B/C" gives "A" and "B/C". "A/" gives an empty rest, which findAny treats as a bare name.
    // Both views point into the caller's path.
    std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}
}  // namespace

PlaySession::PlaySession(Runtime& runtime, PlayOptions options)
    : runtime_(runtime), fps_(sensibleFps(options.fps)), maxFrames_(options.maxFrames) {
    // These entries were logged before the sink existed, so they are taken over by hand, with time
    // 0.
    for (const LogEntry& e : runtime_.startupLog()) keep(e.level, e.text, 0.0);
    // The sink holds `this`, so the session must stay at its address and has to remove the sink
    // before it goes.
    logSink_ = runtime_.log().addSink(
        [this](const LogEntry& e) { keep(e.level, e.text, runtime_.time().timeExact()); });
}

void PlaySession::keep(LogLevel level, const std::string& text, double time) {
    // Counted ahead of the early returns, so the total includes errors that are not stored.
    if (level == LogLevel::Error) ++errorCount_;
    std::string key = std::to_string(static_cast<int>(level)) + ":" + text;
    if (keptKeys_.count(key)) return;
    // Past the limit a watched text is still kept. Of the rest, errors go to a second list with
    // its own limit, where unexpectedErrors can still find them, and other levels are let go.
    if (logLines_.size() >= kMaxKeptLines && !watched_.count(text)) {
        if (level == LogLevel::Error && droppedErrors_.size() < kMaxDroppedErrors) {
            keptKeys_.insert(std::move(key));
            droppedErrors_.push_back({level, text, time});
        }
        return;
    }
    keptKeys_.insert(std::move(key));
    logLines_.push_back({level, text, time});
}

PlaySession::~PlaySession() { runtime_.log().removeSink(logSink_); }

bool PlaySession::quit() const { return runtime_.device().quitRequested(); }

// The stop conditions are tested before each frame. With a limit of 100 and 99 frames run,
// advance(3) runs one frame, sets limitReached_ and returns false. A negative limit means none. A
// quit requested during the last frame asked for still returns true; the next call that asks for a
// frame returns false.
bool PlaySession::advance(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        if (quit()) return false;
        if (maxFrames_ >= 0 && framesRun_ >= maxFrames_) {
            limitReached_ = true;
            return false;
        }
        runtime_.advance(frameSeconds());
        ++framesRun_;
        // Has to follow the frame, so that the game sees a new or ended touch for one frame before
        // it ages.
        ageTouches();
        pollDevice();
    }
    return true;
}

void PlaySession::pollDevice() {
    const Device& device = runtime_.device();
    const auto& urls = device.openedUrls();
    // urlsSeen_ remembers how far the list has been traced, so each address is emitted once. This
    // relies on the device only appending to it.
    for (; urlsSeen_ < urls.size(); ++urlsSeen_) runtime_.trace().emit("url", urls[urlsSeen_]);
    if (device.quitRequested() && !quitSeen_) {
        quitSeen_ = true;
        runtime_.trace().emit("quit", "");
    }
}

SceneObject* PlaySession::findActive(std::string_view path) { return runtime_.find(path); }

SceneObject* PlaySession::findAny(std::string_view path) {
    auto [rootName, rest] = splitRoot(path);
    std::vector<SceneObject*> objects = runtime_.allObjects();
    if (rest.empty()) {
        // A bare name: a root of that name first, else the first object of that name.
        for (SceneObject* o : objects)
            if (!o->transform().parent() && o->name() == rootName) return o;
        for (SceneObject* o : objects)
            if (o->name() == rootName) return o;
        return nullptr;
    }
    // Several roots may share a name, so the search goes on to the next one when a root lacks the
    // child path.
    for (SceneObject* o : objects)
        if (!o->transform().parent() && o->name() == rootName)
            if (Transform* t = o->transform().find(rest)) return &t->object();
    return nullptr;
}

void PlaySession::expectError(std::string text) {
    // The whole text has to match. unexpectedErrors compares when it is called, so a text added
    // here also covers an error logged earlier.
    if (std::find(expectedErrors_.begin(), expectedErrors_.end(), text) == expectedErrors_.end())
        expectedErrors_.push_back(std::move(text));
}

// The results point into the session's own lists, so read them before more is logged.
std::vector<const PlayLogLine*> PlaySession::unexpectedErrors() const {
    std::vector<const PlayLogLine*> out;
    for (const PlayLogLine& l : logLines_)
        if (l.level == LogLevel::Error &&
            std::find(expectedErrors_.begin(), expectedErrors_.end(), l.text) == expectedErrors_.end())
            out.push_back(&l);
    // No level test is needed here, as keep puts nothing but errors in this list.
    for (const PlayLogLine& l : droppedErrors_)
        if (std::find(expectedErrors_.begin(), expectedErrors_.end(), l.text) == expectedErrors_.end())
            out.push_back(&l);
    return out;
}

bool PlaySession::touchBegin(int fingerId, Vector2 position) {
    // The id of a touch that ended stays taken until the next frame has run and ageTouches has
    // erased it.
    if (touches_.count(fingerId)) return false;
    touches_[fingerId] = Touch{fingerId, position, {}, TouchPhase::Began};
    handTouchesToInput();
    return true;
}

bool PlaySession::touchMove(int fingerId, Vector2 position) {
    auto it = touches_.find(fingerId);
    if (it == touches_.end() || it->second.phase == TouchPhase::Ended) return false;
    Touch& t = it->second;
    // Adds up the moves made between two frames: from (0,0) to (10,0) and on to (15,0) gives a
    // delta of (15,0).
    t.deltaPosition = t.deltaPosition + (position - t.position);
    t.position = position;
    // A touch that has not yet been through a frame stays Began, otherwise the game would miss its
    // start.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    handTouchesToInput();
    return true;
}

bool PlaySession::touchEnd(int fingerId) {
    auto it = touches_.find(fingerId);
    if (it == touches_.end() || it->second.phase == TouchPhase::Ended) return false;
    // The entry is marked, not erased, so that the next frame can see the end.
    it->second.phase = TouchPhase::Ended;
    it->second.deltaPosition = {};
    handTouchesToInput();
    return true;
}

void PlaySession::handTouchesToInput() {
    std::vector<Touch> list;
    for (const auto& [id, t] : touches_) list.push_back(t);
    runtime_.input().setTouches(std::move(list));
}

// Input ages the touches it was handed in the same way at each frame: a touch that began or moved
// stands still in the next frame, an ended one is gone.
void PlaySession::ageTouches() {
    // The session's record must age in step with the input's, because the next touch command
    // replaces the input's list with this one. erase already returns the following entry, hence
    // the step forward only for touches that stay.
    for (auto it = touches_.begin(); it != touches_.end();) {
        Touch& t = it->second;
        if (t.phase == TouchPhase::Ended) {
            it = touches_.erase(it);
            continue;
        }
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        ++it;
    }
}

}  // namespace engine
