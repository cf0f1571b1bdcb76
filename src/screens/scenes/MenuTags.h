#pragma once

// The buttons that the home screen, the game screen and the map hub all have.
inline constexpr int MENU_TAG_SETTINGS = 1;
inline constexpr int MENU_TAG_SETTINGS_DOWN = 2;
inline constexpr int MENU_TAG_INFO = 3;
inline constexpr int MENU_TAG_INFO_DOWN = 4;
inline constexpr int MENU_TAG_HEART = 5;

// The home screen's own.
inline constexpr int MENU_TAG_TREE = 6;
inline constexpr int MENU_TAG_PLAY = 7;
// The game screen's own.
inline constexpr int MENU_TAG_RESET = 6;
inline constexpr int MENU_TAG_BACK = 7;
// The map hub's own.
inline constexpr int MENU_TAG_BACK_HOME = 6;

// The items of the two pop-outs.
inline constexpr int SUB_MENU_TAG_SETTING = 101;
inline constexpr int SUB_MENU_TAG_STORY = 103;
inline constexpr int SUB_MENU_TAG_LEADERBOARD = 104;
inline constexpr int SUB_MENU_TAG_PROFILE = 105;
inline constexpr int SUB_MENU_TAG_SOUND = 108;
inline constexpr int SUB_MENU_TAG_MUSIC = 109;

// The two states inside each toggle.
inline constexpr int SUB_MENU_TAG_MUSIC_ON = 100;
inline constexpr int SUB_MENU_TAG_SOUND_ON = 102;
inline constexpr int SUB_MENU_TAG_MUSIC_OFF = 106;
inline constexpr int SUB_MENU_TAG_SOUND_OFF = 107;
