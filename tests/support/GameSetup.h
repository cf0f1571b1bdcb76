#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <optional>
#include <string>

/// The device that a `GameDriver` starts the game on, and the progress that the game finds there.
struct GameSetup {
    engine::Size frameSize{640, 960};
    /// Every checkpoint before this one has been won, and this one is selected. None: a new player.
    std::optional<int> checkpoint = {};
    /// With fewer than five, the wait for the next has just begun.
    std::optional<int> lives = {};
    /// Makes the boards repeatable.
    unsigned seed = 1;
    /// An existing folder, which is kept. Empty: a temporary one.
    std::string dataFolder = {};
    /// Runs last before the game starts, to put anything else into the data folder.
    std::function<void()> prepare = {};
};
