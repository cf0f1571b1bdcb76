/*
 * Gives each picture of the game a name by assigning its relative path to a member of `Id`.
 * Nothing is loaded or checked here, so a wrong path only shows when some code tries to open the
 * picture. `define()` has to run before the members are read. Many names share one file, mostly
 * buttons, ribbons and side panels, so replacing such a file changes several screens at once,
 * while changing one assignment affects one name only. The assignments don't depend on each other,
 * and their order is free.
 */
#include "resources/Id.h"

// Only assigns literals, so a second call sets the same values again and undoes any path that was
// changed in between. A picture that gets its own artwork on one screen needs just its line here
// changed, not the other names that hold the same path.
void Id::define() {
    // Shared pictures
    editboxBg = "editbox_bg.png";
    // The same file as `loadingBg` below. Give one of them another path if the loading screen
    // should look different from the rest.
    commonBg = "common_bg.png";
    // The popup backgrounds come in sizes and lie outside the popup folders, so they aren't tied
    // to one popup. A change to one of these files can show in more than one place.
    commonPopupBg = "common_popup_bg.png";
    commonPopupLargeBg = "common_popup_large_bg.png";
    commonPopupSmallBg = "common_popup_small_bg.png";
    commonPopupMediumBg = "common_popup_medium_bg.png";

    // Land theme squares
    mainSquareNormal = "main_game_layer/resource/main_square_normal.png";
    mainSquareActive = "main_game_layer/resource/main_square_active.png";
    mainSquareDisable = "main_game_layer/resource/main_square_active.png";

    // Loading screen
    loadingBg = "common_bg.png";
    loadingStudioLogo = "common_tamsel_logo.png";
    loadingDots = "loading_layer/sprites/loading_dots.png";
    loadingGameLogo = "loading_layer/sprites/loading_game_logo.png";
    loadingText = "loading_layer/sprites/loading_text.png";

    // Home screen
    homeBg = "home_layer/background/home_bg.png";
    homeBottomBg = "home_layer/sprites/bottom_bg/home_bottom_bg.png";
    homeTree = "home_layer/sprites/bottom_bg/sprites/home_tree.png";
    // The loading screen's logo, used again. Only the place differs: at 320 x 480 the layout
    // tables put it 39 above the centre while loading and 75 above it on the home screen.
    homeGameLogo = "loading_layer/sprites/loading_game_logo.png";
    // The folders nest like the pictures: the ship and its flags are in the `sprites` folder under
    // `ship_water`. The position of the ship is likewise given inside another picture and not on
    // the screen.
    homeShipWater = "home_layer/sprites/bottom_bg/sprites/ship_water/home_ship_water.png";
    homeShip = "home_layer/sprites/bottom_bg/sprites/ship_water/sprites/home_ship.png";
    homeShipFlag1 = "home_layer/sprites/bottom_bg/sprites/ship_water/sprites/home_ship_flag_1.png";
    homeShipFlag2 = "home_layer/sprites/bottom_bg/sprites/ship_water/sprites/home_ship_flag_2.png";
    // The layout tables have rows for flags 1 and 2, both at the same point, and none for flag 3.
    homeShipFlag3 = "home_layer/sprites/bottom_bg/sprites/ship_water/sprites/home_ship_flag_3.png";
    homeWindmill = "home_layer/sprites/bottom_bg/sprites/windmill/home_windmill.png";
    homeWindmillPropeller = "home_layer/sprites/bottom_bg/sprites/windmill/sprites/home_windmill_propeller.png";
    homeWindmillMiddle = "home_layer/sprites/bottom_bg/sprites/windmill/sprites/home_windmill_middle.png";
    // Files that begin with `common_` lie in the home folders but also serve the game screen and
    // the map hub through the `main` and `mapHub` names. Moving one means changing all three
    // groups.
    homeInfo = "home_layer/sprites/common_info.png";
    homeInfoText = "home_layer/sprites/common_info_text.png";
    homeSettingText = "home_layer/sprites/common_setting_text.png";
    homeSettings = "home_layer/sprites/common_settings.png";
    homeHeart = "home_layer/sprites/heart_container/sprites/home_heart.png";
    homeHeartBlank = "home_layer/sprites/heart_container/sprites/home_heart_blank.png";
    homePlay = "home_layer/sprites/home_play.png";
    // The folder is spelled `infor_bg` in each path that leads to it. The string has to match the
    // folder on disk, so a new spelling needs the folder and all of these paths changed together.
    homeInfoBg = "home_layer/sprites/infor_bg/common_info_bg.png";
    homeHiddenStory = "home_layer/sprites/infor_bg/sprites/common_hidden_story.png";
    homeLeaderBoard = "home_layer/sprites/infor_bg/sprites/common_leader_board.png";
    homeProfile = "home_layer/sprites/infor_bg/sprites/common_profile.png";
    homeSettingsBg = "home_layer/sprites/settings_bg/common_settings_bg.png";
    homeMusic = "home_layer/sprites/settings_bg/sprites/common_music.png";
    homeSetting = "home_layer/sprites/settings_bg/sprites/common_setting.png";
    homeSound = "home_layer/sprites/settings_bg/sprites/common_sound.png";
    homeHeartContainer = "home_layer/sprites/heart_container/home_heart_container.png";
    // This and `common_down.png` are shared with the game screen through `mainDisable` and
    // `mainDown`. The map hub has no names of its own for them.
    homeDisable = "home_layer/resource/common_disable.png";
    homeDown = "home_layer/resource/common_down.png";

    // Setting popup
    settingClose = "setting_popup/sprites/popup_common_close.png";
    // One dashed line drawn twice in this popup, at y 139 and, as `settingDashed2`, at y 88. The
    // custom game and finish popups use the file too, while the profile popup has a dash of its
    // own.
    settingDashed1 = "setting_popup/sprites/popup_common_dashed.png";
    settingRibbon = "setting_popup/sprites/popup_common_ribbon.png";
    settingAccept = "setting_popup/sprites/setting_accept.png";
    settingCustomMode = "setting_popup/sprites/setting_custom_mode.png";
    settingHeader = "setting_popup/sprites/setting_header.png";
    settingMusic = "setting_popup/sprites/setting_music.png";
    // The three switches have separate names for one file, so each can be given its own picture
    // later. They stand in one column at x 168.5, with y 164, 114 and 62.
    settingMusicOn = "setting_popup/sprites/setting_on.png";
    settingSoundOn = "setting_popup/sprites/setting_on.png";
    settingCustomModeOn = "setting_popup/sprites/setting_on.png";
    settingSound = "setting_popup/sprites/setting_sound.png";
    settingDashed2 = "setting_popup/sprites/popup_common_dashed.png";
    // A single name covers the off state of all three switches. It should match `setting_on.png`
    // in size, or a switch would seem to jump when the pictures are exchanged.
    settingOff = "setting_popup/resource/setting_off.png";

    // Custom game popup
    customBoardSizeBar = "custom_game_popup/sprites/custom_bar.png";
    // Both bars are the same picture. The layout tables place this one at y 140 and the one behind
    // the text at y 67.
    customTextBar = "custom_game_popup/sprites/custom_bar.png";
    customBoardSizeText = "custom_game_popup/sprites/custom_board_size_text.png";
    customGameText = "custom_game_popup/sprites/custom_game_text.png";
    customPlay = "custom_game_popup/sprites/custom_play.png";
    customText = "custom_game_popup/sprites/custom_text.png";
    customClose = "setting_popup/sprites/popup_common_close.png";
    customRibbon = "setting_popup/sprites/popup_common_ribbon.png";
    customDashed = "setting_popup/sprites/popup_common_dashed.png";

    // Finish popup
    finishHeart = "finish_popup/sprites/finish_heart.png";
    finishNext = "finish_popup/sprites/finish_next.png";
    finishBestScoreText = "finish_popup/sprites/finish_best_score_text.png";
    finishReplay = "finish_popup/sprites/finish_replay.png";
    finishScoreText = "finish_popup/sprites/finish_score_text.png";
    finishShareFacebook = "finish_popup/sprites/finish_share_facebook.png";
    // The three stars are separate files, and each has its own position, with the middle one 10
    // units higher than the others. Their numbers have to match those of the empty stars below.
    finishStar1 = "finish_popup/sprites/finish_star_1.png";
    finishStar2 = "finish_popup/sprites/finish_star_2.png";
    finishStar3 = "finish_popup/sprites/finish_star_3.png";
    finishYouWinText = "finish_popup/sprites/finish_you_win_text.png";
    finishClose = "setting_popup/sprites/popup_common_close.png";
    finishRibbon = "setting_popup/sprites/popup_common_ribbon.png";
    finishDashed = "setting_popup/sprites/popup_common_dashed.png";
    // Empty star 1 belongs to `finishStar1`, and so on. There are no separate positions for the
    // empty stars, so each pair has to fit the same spot.
    finishStarEmpty1 = "finish_popup/resource/finish_star_empty_1.png";
    finishStarEmpty2 = "finish_popup/resource/finish_star_empty_2.png";
    finishStarEmpty3 = "finish_popup/resource/finish_star_empty_3.png";
    // The counterpart of `finishYouWinText`. The layout has one position for the result, {107.5,
    // 219.5}, so both texts need to look right when placed there.
    finishYouLoseText = "finish_popup/resource/finish_you_lose_text.png";

    // Story popup
    storyRibbon = "setting_popup/sprites/popup_common_ribbon.png";
    storyHeader = "story_popup/sprites/story_header.png";
    storyVerScrollbar = "story_popup/sprites/story_ver_scrollbar.png";
    storyRoller = "story_popup/sprites/story_roller.png";
    // Borrowed from the custom game popup, so new artwork for that popup's play button appears
    // here as well.
    storyPlay = "custom_game_popup/sprites/custom_play.png";
    storyClose = "setting_popup/sprites/popup_common_close.png";

    // Game screen
    mainBg = "main_game_layer/background/main_bg.png";
    mainTopBg = "main_game_layer/sprites/top/main_top_bg.png";
    mainBotBg = "main_game_layer/sprites/bottom/main_bot_bg.png";
    mainTreesTop1 = "main_game_layer/sprites/top/sprites/main_trees_top1.png";
    mainTreesTop2 = "main_game_layer/sprites/top/sprites/main_trees_top2.png";
    mainTreesBot = "main_game_layer/sprites/bottom/sprites/main_trees_bot.png";
    mainReset = "main_game_layer/sprites/bottom/sprites/main_reset.png";
    // Despite its name this is the picture that holds the hearts: it lies one folder above
    // `main_heart.png`, just as `home_heart_container.png` lies above `home_heart.png`.
    mainLife = "main_game_layer/sprites/top/sprites/heart_container/main_life.png";
    mainHeart = "main_game_layer/sprites/top/sprites/heart_container/sprites/main_heart.png";
    mainBack = "main_game_layer/sprites/top/sprites/main_back.png";
    mainTaps = "main_game_layer/sprites/top/sprites/main_taps.png";
    mainTime = "main_game_layer/sprites/top/sprites/main_time.png";
    mainHeartBlank = "main_game_layer/sprites/top/sprites/heart_container/sprites/main_heart_blank.png";
    // From here to `mainSound` the paths are those of the home screen. Only the positions differ,
    // since the game screen has its own rows for them in the layout tables.
    mainInfoBg = "home_layer/sprites/infor_bg/common_info_bg.png";
    mainSettingsBg = "home_layer/sprites/settings_bg/common_settings_bg.png";
    mainInfo = "home_layer/sprites/common_info.png";
    mainInfoText = "home_layer/sprites/common_info_text.png";
    mainSettingText = "home_layer/sprites/common_setting_text.png";
    mainSettings = "home_layer/sprites/common_settings.png";
    mainHiddenStory = "home_layer/sprites/infor_bg/sprites/common_hidden_story.png";
    mainLeaderBoard = "home_layer/sprites/infor_bg/sprites/common_leader_board.png";
    mainProfile = "home_layer/sprites/infor_bg/sprites/common_profile.png";
    mainMusic = "home_layer/sprites/settings_bg/sprites/common_music.png";
    mainSetting = "home_layer/sprites/settings_bg/sprites/common_setting.png";
    mainSound = "home_layer/sprites/settings_bg/sprites/common_sound.png";
    // The squares come in a big and a small set beside the normal one, each with an active and a
    // normal state. Keep the states of one size alike in dimensions, so that a square doesn't
    // shift when its state changes.
    mainSquareBigActive = "main_game_layer/resource/main_square_big_active.png";
    mainSquareBigNormal = "main_game_layer/resource/main_square_big_normal.png";
    mainSquareSmallActive = "main_game_layer/resource/main_square_small_active.png";
    mainSquareSmallNormal = "main_game_layer/resource/main_square_small_normal.png";
    mainDisable = "home_layer/resource/common_disable.png";
    mainDown = "home_layer/resource/common_down.png";

    // Profile popup
    profileRibbon = "setting_popup/sprites/popup_common_ribbon.png";
    profileHeaderText = "profile_popup/sprites/profile_header_text.png";
    // Both dashes use one file; only their y differs, 314 for this one and 281 for the second.
    profileDash1 = "profile_popup/sprites/profile_dash.png";
    profileDash2 = "profile_popup/sprites/profile_dash.png";
    profileDefaultAvatar = "profile_popup/sprites/profile_default_avatar.png";
    profileFacebookLogin = "profile_popup/sprites/profile_facebook_login.png";
    profileBestScoreText = "profile_popup/sprites/profile_best_score_text.png";
    profileOverallScoreText = "profile_popup/sprites/profile_overall_score_text.png";
    profileBananas = "profile_popup/sprites/profile_bananas.png";
    profileHeart = "profile_popup/sprites/profile_heart.png";
    profileClose = "setting_popup/sprites/popup_common_close.png";
    profileCart = "profile_popup/sprites/profile_cart.png";
    profileFeedback = "profile_popup/sprites/profile_feedback.png";
    profilePrivatePolicy = "profile_popup/sprites/profile_private_policy.png";
    profileTermsOfUse = "profile_popup/sprites/profile_terms_of_use.png";

    // Map part 1
    mapPart1Bg = "map_layer/background/map_1_bg.png";
    // The backgrounds of the map parts lie together in `map_layer`, while the other pictures of a
    // part lie in its own `map_1_layer` to `map_4_layer`. Take care not to mix the two when adding
    // a part.
    mapPart1Dinosaur = "map_1_layer/sprites/map_dinosaur.png";
    mapLine3 = "map_1_layer/sprites/map_line3.png";
    mapLine4 = "map_1_layer/sprites/map_line4.png";
    mapLine5 = "map_1_layer/sprites/map_line5.png";
    mapLine6 = "map_1_layer/sprites/map_line6.png";
    mapLine7 = "map_1_layer/sprites/map_line7.png";
    mapLine8 = "map_1_layer/sprites/map_line8.png";
    mapLine9 = "map_1_layer/sprites/map_line9.png";
    mapLine14 = "map_1_layer/sprites/map_line14.png";
    mapLine15 = "map_1_layer/sprites/map_line15.png";
    mapPart1Windmill = "map_1_layer/sprites/map_windmill.png";
    mapPart1WindmillPropeller = "map_1_layer/sprites/map_windmill_propeller.png";
    mapPart1WindmillPropellerTree = "map_1_layer/sprites/map_windmill_propeller_tree.png";
    // Stored with part 1 but used by all four parts, so the folder of part 1 can't be dropped or
    // renamed on its own.
    mapPart1Checkpoint = "map_1_layer/sprites/map_checkpoint.png";
    mapLine2 = "map_1_layer/sprites/map_line2.png";

    // Map part 2
    mapPart2Bg = "map_layer/background/map_2_bg.png";
    mapLine10 = "map_2_layer/sprites/map_line10.png";
    mapLine11 = "map_2_layer/sprites/map_line11.png";
    mapLine12 = "map_2_layer/sprites/map_line12.png";
    mapLine13 = "map_2_layer/sprites/map_line13.png";
    // The tables put this picture at x 251 in part 2 and `mapPart3ShipTop` at x 251 in part 3.
    // Moving one of them sideways breaks that match.
    mapPart2ShipBot = "map_2_layer/sprites/map_ship_bot.png";
    mapPart2Whale = "map_2_layer/sprites/map_whale.png";
    mapPart2Dolphin = "map_2_layer/sprites/map_dolphin.png";
    mapPart2Checkpoint = "map_1_layer/sprites/map_checkpoint.png";

    // Map part 3
    mapPart3Bg = "map_layer/background/map_3_bg.png";
    mapLine17 = "map_3_layer/sprites/map_line17.png";
    mapLine18 = "map_3_layer/sprites/map_line18.png";
    mapLine21 = "map_3_layer/sprites/map_line21.png";
    mapLine22 = "map_3_layer/sprites/map_line22.png";
    mapLine23 = "map_3_layer/sprites/map_line23.png";
    mapPart3Shark = "map_3_layer/sprites/map_shark.png";
    mapPart3ShipTop = "map_3_layer/sprites/map_ship_top.png";
    mapPart3Checkpoint = "map_1_layer/sprites/map_checkpoint.png";

    // Map part 4
    mapPart4Bg = "map_layer/background/map_4_bg.png";
    mapLine16 = "map_4_layer/sprites/map_line16.png";
    mapLine19 = "map_4_layer/sprites/map_line19.png";
    mapLine20 = "map_4_layer/sprites/map_line20.png";
    mapLine24 = "map_4_layer/sprites/map_line24.png";
    mapLine25 = "map_4_layer/sprites/map_line25.png";
    // The route's first line comes last because it belongs to part 4, where checkpoint 1 is as
    // well.
    mapLine1 = "map_4_layer/sprites/map_line1.png";
    mapPart4Checkpoint = "map_1_layer/sprites/map_checkpoint.png";

    // Map, all parts
    mapChecked = "map_layer/sprites/map_checked.png";
    // The file names say `start`, and `mapStartFormat` below builds the same three paths, so a
    // rename has to be made in both places.
    mapStart1 = "map_layer/sprites/map_start1.png";
    mapStart2 = "map_layer/sprites/map_start2.png";
    mapStart3 = "map_layer/sprites/map_start3.png";
    mapStarBase1 = "map_layer/resource/map_star_base1.png";
    mapStarBase2 = "map_layer/resource/map_star_base2.png";
    mapStarBase3 = "map_layer/resource/map_star_base3.png";
    // A pattern and not a path: `%d` has to be replaced by a number before use. With 1 it gives
    // `map_layer/sprites/map_start1.png`, the same as `mapStart1`. Only 1 to 3 lead to pictures
    // named here, so a count of 0 has to be handled before formatting.
    mapStartFormat = "map_layer/sprites/map_start%d.png";
    // Works like the pattern above, but in the `resource` folder: 2 gives the path of
    // `mapStarBase2`. It takes exactly one integer.
    mapStarBaseFormat = "map_layer/resource/map_star_base%d.png";

    // Map hub
    mapHubBg = "map_layer/background/map_1_bg.png";
    // The same file as `mapPart1Bg`, so a new background for part 1 also changes the hub unless
    // this line gets a path of its own.
    mapHubBottom = "map_hub_layer/sprites/map_hub_bottom.png";
    // Most of the hub's pictures are the home screen's. Its own folder supplies the two bars and
    // the back button.
    mapHubInfoText = "home_layer/sprites/common_info_text.png";
    mapHubSettingText = "home_layer/sprites/common_setting_text.png";
    mapHubHeartContainer = "home_layer/sprites/heart_container/home_heart_container.png";
    mapHubBack = "map_hub_layer/sprites/map_back.png";
    mapHubHeart = "home_layer/sprites/heart_container/sprites/home_heart.png";
    mapHubHeartBlank = "home_layer/sprites/heart_container/sprites/home_heart_blank.png";
    mapHubSettingsBg = "home_layer/sprites/settings_bg/common_settings_bg.png";
    mapHubMusic = "home_layer/sprites/settings_bg/sprites/common_music.png";
    mapHubSetting = "home_layer/sprites/settings_bg/sprites/common_setting.png";
    mapHubSound = "home_layer/sprites/settings_bg/sprites/common_sound.png";
    mapHubSettings = "home_layer/sprites/common_settings.png";
    mapHubInfoBg = "home_layer/sprites/infor_bg/common_info_bg.png";
    mapHubInfo = "home_layer/sprites/common_info.png";
    mapHubHiddenStory = "home_layer/sprites/infor_bg/sprites/common_hidden_story.png";
    mapHubLeaderBoard = "home_layer/sprites/infor_bg/sprites/common_leader_board.png";
    mapHubProfile = "home_layer/sprites/infor_bg/sprites/common_profile.png";
    mapHubTop = "map_hub_layer/sprites/map_hub_top.png";

    // Small popup
    smallClose = "setting_popup/sprites/popup_common_close.png";
    // The accept button of the setting popup, placed at {127.5, 3.5} here and at {137.5, 5.5}
    // there, because the popups differ in size.
    smallAccept = "setting_popup/sprites/setting_accept.png";

    // Social-network popup
    facebookBigHeart = "facebook_popup/sprites/big_heart.png";
    facebookCongratsText = "facebook_popup/sprites/congrats_text.png";
    facebookClose = "setting_popup/sprites/popup_common_close.png";
    // Taken from the finish popup, while the close button and the ribbon beside it come from the
    // setting popup. This group therefore depends on three folders.
    facebookNext = "finish_popup/sprites/finish_next.png";
    facebookRibbon = "setting_popup/sprites/popup_common_ribbon.png";

    // Snow theme
    snowBg = "snow_layer/background/snow_bg.png";
    snowBotBg = "snow_layer/sprites/snow_bot_bg.png";
    snowTreesBot = "snow_layer/sprites/snow_trees_bot.png";
    snowTopBg = "snow_layer/sprites/snow_top_bg.png";
    snowTreesTop1 = "snow_layer/sprites/snow_trees_top1.png";
    snowTreesTop2 = "snow_layer/sprites/snow_trees_top2.png";
    // Snow squares have one size and two states, without the big and small sets of the land theme.
    // Code that picks a square by size needs a separate case for snow.
    snowSquareActive = "snow_layer/resource/snow_square_active.png";
    snowSquareNormal = "snow_layer/resource/snow_square_normal.png";
}
