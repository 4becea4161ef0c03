#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// "Info", "Warning" or "Error".
std::string_view logLevelName(LogLevel level);
// The kind the trace gives a log line of the level: "log", "warning" or "error".
const char* traceKindOf(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context;  // name of the object the entry is about, or ""
};

// The game's log. It keeps no entries itself: every entry goes to the sinks, in the order they were added.
// A sink may log, add or remove sinks while it is being called: a sink added then first sees the next
// entry, a sink removed then is not called again, not even for the entry being delivered.
class Log {
  public:
    using SinkId = int;
    using Sink = std::function<void(const LogEntry&)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    Log(Log&&) noexcept;
    Log& operator=(Log&&) noexcept;

    void log(std::string_view text, std::string_view context = {});
    void warning(std::string_view text, std::string_view context = {});
    void error(std::string_view text, std::string_view context = {});
    void write(LogLevel level, std::string_view text, std::string_view context = {});

    SinkId addSink(Sink sink);
    void removeSink(SinkId id);  // an unknown id is ignored

    // A weak reference for whoever may outlive this Log (or see it moved).
    class LogRef ref();

  private:
    friend class LogCapture;
    friend class LogRef;
    struct Sinks;
    Sinks& sinks();

    std::shared_ptr<Sinks> sinks_;  // made on the first addSink; captures hold it weakly
};

// Logs into a Log while that Log (or the one it was moved into) is alive; does nothing afterwards.
class LogRef {
  public:
    LogRef() = default;  // logs nowhere

    void log(std::string_view text, std::string_view context = {}) const;
    void warning(std::string_view text, std::string_view context = {}) const;
    void error(std::string_view text, std::string_view context = {}) const;
    void write(LogLevel level, std::string_view text, std::string_view context = {}) const;

  private:
    friend class Log;
    explicit LogRef(std::weak_ptr<Log::Sinks> sinks) : sinks_(std::move(sinks)) {}
    std::weak_ptr<Log::Sinks> sinks_;
};

// Captures every entry of a Log while alive (for tests). Outliving the Log is harmless.
class LogCapture {
  public:
    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<std::string> lines(LogLevel level) const;  // the texts of one level, in order
    bool contains(std::string_view exactText) const;       // any level
    void clear() { entries_.clear(); }

  private:
    std::weak_ptr<Log::Sinks> sinks_;
    Log::SinkId id_ = 0;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
