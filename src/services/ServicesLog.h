#pragma once

#include "platform/SystemLog.h"

/// A line of the game-services bridge in the system log.
template <class... Arguments>
void logServices(const char* pattern, Arguments... arguments) {
    platform::systemLog(platform::LogPriority::Info, "Kovrelandine", pattern, arguments...);
}
