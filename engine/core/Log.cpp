/*
 * Fans each log entry out to the registered sinks through one shared Sinks object. Log owns that
 * object through a shared pointer, while LogRef and LogCapture hold it weakly, so they follow it
 * when a Log is moved and go quiet once it is gone. Writes through Log and LogRef both end in
 * Sinks::deliver, which calls the sinks synchronously, one after another.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "Info";
}

const char* traceKindOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "log";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

struct Log::Sinks {
    struct Slot {
        SinkId id = 0;
        Sink sink;
        bool removed = false;
    };
    // Slots are shared so that a delivery's snapshot and this list see the same removed flag. If
    // the first sink removes the second, the second slot leaves this list but lives on in the
    // snapshot, marked to be skipped.
    std::vector<std::shared_ptr<Slot>> slots;
    SinkId nextId = 1;

    SinkId add(Sink sink) {
        const SinkId id = nextId;
        // Ids start at 1 and wrap back to 1, so 0 is never given out.
        nextId = nextId == std::numeric_limits<SinkId>::max() ? 1 : nextId + 1;
        slots.push_back(std::make_shared<Slot>(Slot{id, std::move(sink), false}));
        return id;
    }

    void remove(SinkId id) {
        auto it = std::find_if(slots.begin(), slots.end(), [id](const auto& s) { return s->id == id; });
        if (it == slots.end()) return;
        (*it)->removed = true;  // a delivery in progress skips it from now on
        slots.erase(it);
    }

    void deliver(LogLevel level, std::string_view text, std::string_view context) const {
        if (slots.empty()) return;
        // The entry owns copies of both texts, so a sink that changes the caller's strings cannot
        // disturb the sinks after it.
        const LogEntry entry{level, std::string(text), std::string(context)};
        // Deliver to a snapshot, so sinks may add or remove sinks (or log) while they are called.
        const std::vector<std::shared_ptr<Slot>> snapshot = slots;
        for (const auto& slot : snapshot) {
            if (!slot->removed) slot->sink(entry);
        }
    }
};

Log::Log() = default;
Log::~Log() = default;
Log::Log(Log&&) noexcept = default;
Log& Log::operator=(Log&&) noexcept = default;

Log::Sinks& Log::sinks() {
    if (!sinks_) sinks_ = std::make_shared<Sinks>();
    return *sinks_;
}

void Log::log(std::string_view text, std::string_view context) {
    write(LogLevel::Info, text, context);
}
void Log::warning(std::string_view text, std::string_view context) {
    write(LogLevel::Warning, text, context);
}
void Log::error(std::string_view text, std::string_view context) {
    write(LogLevel::Error, text, context);
}

void Log::write(LogLevel level, std::string_view text, std::string_view context) {
    // Without a Sinks object nobody listens, so the entry is dropped before any text is copied.
    if (!sinks_) return;
    const std::shared_ptr<Sinks> keep = sinks_;  // a sink may move or destroy this Log
    keep->deliver(level, text, context);
}

Log::SinkId Log::addSink(Sink sink) {
    return sinks().add(std::move(sink));
}

void Log::removeSink(SinkId id) {
    if (sinks_) sinks_->remove(id);
}

LogRef Log::ref() {
    // Creates the Sinks first: a reference taken before any sink was added would otherwise stay
    // empty and miss the sinks added later.
    sinks();
    return LogRef(sinks_);
}

void LogRef::log(std::string_view text, std::string_view context) const {
    write(LogLevel::Info, text, context);
}
void LogRef::warning(std::string_view text, std::string_view context) const {
    write(LogLevel::Warning, text, context);
}
void LogRef::error(std::string_view text, std::string_view context) const {
    write(LogLevel::Error, text, context);
}

void LogRef::write(LogLevel level, std::string_view text, std::string_view context) const {
    // The locked pointer keeps the Sinks alive until delivery ends, even if a sink destroys the
    // Log.
    if (const auto sinks = sinks_.lock()) sinks->deliver(level, text, context);
}

LogCapture::LogCapture(Log& log) {
    Log::Sinks& sinks = log.sinks();
    // The sink holds this capture's address, so the capture must stay in place and unregister in
    // its destructor.
    id_ = sinks.add([this](const LogEntry& e) { entries_.push_back(e); });
    sinks_ = log.sinks_;
}

LogCapture::~LogCapture() {
    if (auto sinks = sinks_.lock()) sinks->remove(id_);
}

std::vector<std::string> LogCapture::lines(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (e.level == level) out.push_back(e.text);
    }
    return out;
}

bool LogCapture::contains(std::string_view exactText) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text == exactText; });
}

}  // namespace engine
