#pragma once

#include "resources/Id.h"
#include "resources/StringId.h"

/// The pictures and texts that the screens share, built when the program is loaded.
class Defines {
public:
    static const Id id;
    static const StringId string;
};

/// For nearly every label.
inline constexpr const char* DISPLAY_FONT = "fonts/Skranji-Regular.ttf";
/// For the story and the player's name.
inline constexpr const char* TEXT_FONT = "fonts/arial.ttf";
