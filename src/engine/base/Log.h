#pragma once

#include <functional>
#include <string>

/// The log. It may be written from any thread.
namespace engine {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

/// A line for developers; shown only in verbose mode.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
/// A line that the player should see: something is lost, damaged or cannot be done.
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

void setVerboseLog(bool verbose);
/// Sends every line to `sink` in place of standard error; an empty sink undoes that.
void setLogSink(LogSink sink);

} // namespace engine
