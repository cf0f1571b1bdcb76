/*
 * Formats printf-style messages and passes each finished line, under one lock, to the installed
 * sink or else to standard error. Without a sink, errors are printed with the program's name in
 * front, and debug lines appear only in verbose mode.
 */
#include "engine/base/Log.h"

#include "engine/base/Strings.h"

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool verbose = false;
    LogSink sink;
};

LogState& state() {
    // Never destroyed: the destructors of other statics still log.
    static auto* const instance = new LogState;
    return *instance;
}

// The sink runs while the mutex is held, so its calls never overlap. It must not log or change the
// log's settings itself, because the mutex is not recursive.
void write(LogLevel level, const std::string& line) {
    const std::scoped_lock lock(state().mutex);
    if (state().sink) {
        state().sink(level, line);
    } else if (level == LogLevel::Error) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
    } else if (state().verbose) {
        std::fprintf(stderr, "%s%s", line.c_str(), line.ends_with('\n') ? "" : "\n");
    }
}

} // namespace

void log(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

void setVerboseLog(bool verbose) {
    const std::scoped_lock lock(state().mutex);
    state().verbose = verbose;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

} // namespace engine
