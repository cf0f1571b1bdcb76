/*
 * Fills in, for each of the three screens, the values by which one `HudLayer` differs from
 * another. Positions, panel pictures and font sizes are copied from `GameParams` and `Defines`
 * during the call, so both must hold their values before a style is made. The initialisers name
 * the fields in the order in which `HudStyle` declares them, as C++ demands. A field left out
 * takes the default written in the struct, which is how the game and map screens get their alert
 * host and their empty `play`.
 */
#include "screens/scenes/HudStyle.h"

#include "app/HomeController.h"
#include "resources/Defines.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/ZOrder.h"
#include "screens/scenes/MenuTags.h"

using namespace engine;

// Replaces every default of the struct. `play` captures nothing and looks the controller up at the
// click, so a copy of the style can outlive this call. The event `Leader board Click` is a
// different string from the default `Leaderboard Click`.
HudStyle HudStyle::home() {
    const GameParams& params = *GameParams::getInstance();
    return {
        .location = USER_LOCATION_HOME,
        .music = MUSIC_HOME,
        .eventPrefix = "Home",
        .leaderboardEvent = "Leader board Click",
        .lives = {.containerPosition = params.homeHeartContainerPosition,
                  .heartsPosition = params.homeHeartsPosition,
                  .labelPosition = params.homeLivesLabelPosition,
                  .labelAnchor = anchor::CENTER,
                  .countdownPosition = params.homeCountdownLabelPosition,
                  .fontSize = params.defaultFontSize,
                  .effect = TextEffect::Outline},
        .settings = {params.homeSettingsPosition, Defines::id.homeSettingsBg, params.homeSettingsBgPosition, 16},
        .info = {params.homeInfoPosition, Defines::id.homeInfoBg, params.homeInfoBgPosition, 23},
        .foldedScale = {1, 0},
        .items = {.setting = params.homeSettingPosition,
                  .music = params.homeMusicPosition,
                  .sound = params.homeSoundPosition,
                  .story = params.homeHiddenStoryPosition,
                  .leaderboard = params.homeLeaderBoardPosition,
                  .profile = params.homeProfilePosition},
        .alertHost = AlertHost::Screen,
        .play = [] { HomeController::getInstance()->onPlaySelected(); },
        .tagThatKeepsSettingsOpen = MENU_TAG_TREE,
        .alertsWhenLaterLoginFails = false,
    };
}

// Both panels share `Z_ORDER_ABOVE_BOARD` with the menu of `MainGameLayer`. The folded scale is
// zero on both axes, so a panel grows in width and height together, while on the other two screens
// it starts at full width and opens in height alone. The left anchor keeps the start of the lives
// text in place as its length changes.
HudStyle HudStyle::game() {
    const GameParams& params = *GameParams::getInstance();
    return {
        .location = USER_LOCATION_MAIN_GAME,
        .music = MUSIC_MAIN_GAME,
        .eventPrefix = "Main Game",
        .lives = {.containerPosition = params.mainHeartContainerPosition,
                  .heartsPosition = params.mainHeartsPosition,
                  .labelPosition = params.mainLivesLabelPosition,
                  .labelAnchor = anchor::LEFT,
                  .countdownPosition = params.mainCountdownLabelPosition,
                  .fontSize = params.tinyFontSize,
                  .effect = TextEffect::Shadow},
        .settings = {params.mainSettingsPosition, Defines::id.mainSettingsBg, params.mainSettingsBgPosition,
                     Z_ORDER_ABOVE_BOARD},
        .info = {params.mainInfoPosition, Defines::id.mainInfoBg, params.mainInfoBgPosition, Z_ORDER_ABOVE_BOARD},
        .foldedScale = {0, 0},
        .items = {.setting = params.mainSettingPosition,
                  .music = params.mainMusicPosition,
                  .sound = params.mainSoundPosition,
                  .story = params.mainHiddenStoryPosition,
                  .leaderboard = params.mainLeaderBoardPosition,
                  .profile = params.mainProfilePosition},
    };
}

// As on the home screen, the info panel has the higher order, here 21 against 16, so it is drawn
// over the settings panel where they overlap.
HudStyle HudStyle::mapHub() {
    const GameParams& params = *GameParams::getInstance();
    return {
        .location = USER_LOCATION_MAP,
        .music = MUSIC_MAP,
        .eventPrefix = "Map",
        .lives = {.containerPosition = params.mapHubHeartContainerPosition,
                  .heartsPosition = params.mapHubHeartsPosition,
                  .labelPosition = params.mapHubLivesLabelPosition,
                  .labelAnchor = anchor::CENTER,
                  .countdownPosition = params.mapHubCountdownLabelPosition,
                  .fontSize = params.hubFontSize,
                  .effect = TextEffect::Shadow},
        .settings = {params.mapHubSettingsPosition, Defines::id.mapHubSettingsBg, params.mapHubSettingsBgPosition, 16},
        .info = {params.mapHubInfoPosition, Defines::id.mapHubInfoBg, params.mapHubInfoBgPosition, 21},
        .foldedScale = {1, 0},
        .items = {.setting = params.mapHubSettingPosition,
                  .music = params.mapHubMusicPosition,
                  .sound = params.mapHubSoundPosition,
                  .story = params.mapHubHiddenStoryPosition,
                  .leaderboard = params.mapHubLeaderBoardPosition,
                  .profile = params.mapHubProfilePosition},
    };
}
