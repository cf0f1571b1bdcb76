#pragma once

#include <functional>
#include <string>

namespace platform {

/// The game's look, lent to the providers' dialogs. Start-up assigns it once, before any dialog opens.
/// Without it the dialogs work all the same, with plain boxes for pictures.
struct DialogTheme {
    static DialogTheme& current();

    /// Dark inside, for light text.
    std::string panel = {};
    /// Light inside, for dark text.
    std::string largePanel = {};
    std::string ribbon = {};
    std::string rule = {};
    std::string textField = {};
    std::string closeButton = {};
    std::string acceptButton = {};
    std::string leaderboardButton = {};
    /// For signing in and out.
    std::string playerButton = {};
    std::string star = {};
    std::string emptyStar = {};
    std::string displayFont = "fonts/Skranji-Regular.ttf";
    /// For small print, and for whatever the player types.
    std::string textFont = "fonts/arial.ttf";
    std::function<void()> playClick = [] {};
};

} // namespace platform
