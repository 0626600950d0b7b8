/*
 * Passes each log line to the newest live sink on the calling thread. The sinks form a linked list
 * with a thread-local head: constructing one puts it at the head, and destroying one unlinks it,
 * so a sink must be destroyed on the thread that made it. With an empty list, Log::Write drops the
 * line.
 */
#include "platform/log/Log.h"

#include <algorithm>

namespace vb {

thread_local LogSink* LogSink::current_ = nullptr;

LogSink* LogSink::self() {
    return current_;
}

LogSink::LogSink() : previous_(current_) {
    current_ = this;
}

LogSink::~LogSink() {
    // Sinks are normally destroyed newest first; unlink this one wherever it sits.
    if (current_ == this) {
        current_ = previous_;
        return;
    }
    // With A, B and C made in that order, destroying B points C at A, and C stays current.
    for (LogSink* s = current_; s; s = s->previous_) {
        if (s->previous_ == this) {
            s->previous_ = previous_;
            return;
        }
    }
}

void Log::Write(LogLevel level, std::string_view text) {
    if (LogSink* sink = LogSink::self()) sink->Write(level, text);
}

void StreamLogSink::Write(LogLevel level, std::string_view text) {
    if (level < min_level_) return;
    const char* tag = level == LogLevel::Error     ? "[error] "
                      : level == LogLevel::Warning ? "[warning] "
                                                   : "";
    fmt::print(out_, "{}{}\n", tag, text);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_)
        out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Compares whole lines, so "ab" is no match for "a".
size_t LogCapture::Count(std::string_view text) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                             [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace vb
