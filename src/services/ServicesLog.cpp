#include "services/ServicesLog.h"

#include "engine/base/Strings.h"
#include "platform/SystemLog.h"

void logServices(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    platform::systemLog(platform::LogPriority::Info, "Kovrelandine", "%s",
                        engine::formatList(pattern, arguments).c_str());
    va_end(arguments);
}
