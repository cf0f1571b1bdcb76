#pragma once

/// A line of the game-services bridge in the system log.
[[gnu::format(printf, 1, 2)]] void logServices(const char* pattern, ...);
