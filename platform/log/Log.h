#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace vb {

enum class LogLevel { Info, Warning, Error };

// Receives the game's log lines. The newest live sink on this thread gets every line; when it is
// destroyed the one installed before it takes over again.
class LogSink {
  public:
    LogSink();
    virtual ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    virtual void Write(LogLevel level, std::string_view text) = 0;

    static LogSink* self();

  private:
    LogSink* previous_;
    static thread_local LogSink* current_;
};

// The engine's log: plain text lines with a level.
class Log {
  public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // A line nobody receives is not formatted.
    template <typename... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) {
        if (LogSink::self() != nullptr) Info(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
        if (LogSink::self() != nullptr) Warning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        if (LogSink::self() != nullptr) Error(fmt::format(f, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view text);
};

// Prints lines to a stdio stream, errors and warnings marked.
class StreamLogSink : public LogSink {
  public:
    explicit StreamLogSink(std::FILE* out, LogLevel min_level = LogLevel::Info)
        : out_(out), min_level_(min_level) {}
    void Write(LogLevel level, std::string_view text) override;

  private:
    std::FILE* out_;
    LogLevel min_level_;
};

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// Keeps every line, for tests and for the simulator's --log.
class LogCapture : public LogSink {
  public:
    void Write(LogLevel level, std::string_view text) override;

    const std::vector<LogLine>& lines() const { return lines_; }
    std::vector<std::string> texts() const;
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
};

}  // namespace vb
