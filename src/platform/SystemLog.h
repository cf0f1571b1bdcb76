#pragma once

namespace platform {

enum class LogPriority { Debug = 3, Info = 4, Warning = 5, Error = 6 };

/// The system's log, in which a line reads "I/tag: text". It may be written from any thread.
[[gnu::format(printf, 3, 4)]] void systemLog(LogPriority priority, const char* tag, const char* pattern, ...);

} // namespace platform
