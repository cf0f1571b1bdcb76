/*
 * Formats a message in the manner of printf, puts the priority's letter and the tag before it, and
 * passes errors to the engine's error log and the rest to its ordinary log.
 */
#include "platform/SystemLog.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace platform {
namespace {

char letterOf(LogPriority priority) {
    switch (priority) {
    case LogPriority::Debug:
        return 'D';
    case LogPriority::Info:
        return 'I';
    case LogPriority::Warning:
        return 'W';
    case LogPriority::Error:
        break;
    }
    // Errors arrive here, and so would a value outside the enumeration.
    return 'E';
}

} // namespace

void systemLog(LogPriority priority, const char* tag, const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string text = engine::formatList(pattern, arguments);
    va_end(arguments);

    const auto write = priority == LogPriority::Error ? engine::logError : engine::log;
    // The finished text is an argument and not the pattern, so a percent sign in it is not
    // interpreted again.
    write("%c/%s: %s", letterOf(priority), tag, text.c_str());
}

} // namespace platform
