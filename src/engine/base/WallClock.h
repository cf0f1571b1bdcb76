#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// The time of day. Unlike the frame clock it runs on in the background, and the player can set it.
class WallClock {
public:
    /// Time since 1970.
    static std::chrono::microseconds now();
    /// Makes `now` answer `time` until the next call; no time gives the system's clock back.
    static void fix(std::optional<std::chrono::microseconds> time);
};

} // namespace engine
