/*
 * Holds the layout of the screens as plain public members of one shared object, whose numbers and
 * vectors are zero until an init method runs. initCommon sets the base font sizes, then one device
 * method writes the values for its design size and may replace font sizes. That order matters,
 * because the base sizes would otherwise overwrite those of the device. The members are finished
 * numbers: nothing recomputes them when the visible area changes, short of running the device
 * method again.
 */
#pragma once

#include "engine/base/Geometry.h"

#include <array>

/// Every layout number of the chosen device profile, in design units. A position is in the space of the node that
/// the element is added to. It is filled once at start-up, after the design resolution has been set.
class GameParams {
public:
    // The object is created on the first call and lives until the program ends, so the pointer is
    // never null and must not be deleted. A value changed through one pointer is seen by all
    // callers.
    static GameParams* getInstance();

    // Sets the eight font sizes and nothing else. They are base values, which initIphone6plus
    // replaces in part and the tablet methods replace completely.
    void initFont();
    // Belongs before the device method: called after a tablet method, it would turn the symbol
    // size from 32 back to 24.
    void initCommon();

    // Gives the same layout as initIphone4, which it calls.
    void initIphonesd();
    // Uses the 320 x 480 set, the one in which strip and picture coordinates are written, so their
    // growth is 1 and they are taken over unchanged.
    void initIphone4();
    // Uses the 320 x 568 set and, like initIphone6 with 375 x 667, leaves the font sizes of
    // initFont alone.
    void initIphone5();
    void initIphone6();
    // Uses the 414 x 736 set and raises only the bonus size, from 19 to 23.
    void initIphone6plus();
    // This method, initIpadhd and initTabPro84 give one and the same layout, since each only calls
    // initIpadsd_hd. A change made there reaches all three.
    void initIpadsd();
    void initIpadhd();
    void initTabPro84();

    // Font sizes
    float symbolFontSize = 0;
    // The only size with three values: 19 at first, 23 after initIphone6plus and 31 after a tablet
    // method. The sizes are declared from largest to smallest, and each profile keeps that order.
    float bonusFontSize = 0;
    float valueFontSize = 0;
    float phraseFontSize = 0;
    // Is 15, or 24 after a tablet method, which is 1.6 times as much, while the symbol size only
    // goes from 24 to 32. The tablet sizes therefore cannot be worked out from the base sizes with
    // one factor.
    float defaultFontSize = 0;
    float hubFontSize = 0;
    float smallFontSize = 0;
    float tinyFontSize = 0;

    // Board, custom text box and story text
    engine::Vec2 mainTextOffset{};
    // The device methods do not assign this by name. Layout members are reached through the member
    // pointers in the table rows, so one without a row keeps its initial value, here 0.
    float boardVerticalOffset = 0;
    float boardHorizontalMargin = 0;
    // The sizes have no initializer here, unlike the numbers and vectors, so they start with what
    // engine::Size itself sets up.
    engine::Size customTextBoxSize;
    engine::Vec2 storyTextPosition{};
    engine::Vec2 storyViewportPosition{};
    engine::Size storyTextSize;
    engine::Size storyViewportSize;

    // Loading screen
    engine::Vec2 loadingStudioLogoPosition{};
    engine::Vec2 loadingDotsPosition{};
    engine::Vec2 loadingGameLogoPosition{};
    engine::Vec2 loadingTextPosition{};

    // Home screen
    engine::Vec2 homeLivesLabelPosition{};
    engine::Vec2 homeCountdownLabelPosition{};
    engine::Vec2 homeShipPosition{};
    engine::Vec2 homeShipFlag1Position{};
    engine::Vec2 homeShipFlag2Position{};
    engine::Vec2 homeWindmillPropellerPosition{};
    engine::Vec2 homeTreePosition{};
    engine::Vec2 homeShipWaterPosition{};
    engine::Vec2 homeWindmillPosition{};
    engine::Vec2 homeHeartsPosition{};
    engine::Vec2 homeUnusedPosition{};
    engine::Vec2 homeHiddenStoryPosition{};
    engine::Vec2 homeLeaderBoardPosition{};
    engine::Vec2 homeProfilePosition{};
    engine::Vec2 homeMusicPosition{};
    engine::Vec2 homeSettingPosition{};
    engine::Vec2 homeSoundPosition{};
    engine::Vec2 homeBottomBgPosition{};
    engine::Vec2 homeGameLogoPosition{};
    engine::Vec2 homeInfoPosition{};
    engine::Vec2 homeInfoTextPosition{};
    engine::Vec2 homeSettingTextPosition{};
    engine::Vec2 homeSettingsPosition{};
    engine::Vec2 homeHeartContainerPosition{};
    engine::Vec2 homePlayPosition{};
    engine::Vec2 homeInfoBgPosition{};
    engine::Vec2 homeSettingsBgPosition{};

    // Setting popup
    engine::Vec2 settingModeLabelPosition{};
    engine::Vec2 settingClosePosition{};
    engine::Vec2 settingDashed2Position{};
    engine::Vec2 settingDashed1Position{};
    engine::Vec2 settingRibbonPosition{};
    engine::Vec2 settingAcceptPosition{};
    engine::Vec2 settingCustomModePosition{};
    engine::Vec2 settingHeaderPosition{};
    engine::Vec2 settingMusicPosition{};
    engine::Vec2 settingMusicTogglePosition{};
    engine::Vec2 settingSoundTogglePosition{};
    engine::Vec2 settingCustomModeTogglePosition{};
    engine::Vec2 settingSoundPosition{};

    // Custom game popup
    engine::Vec2 customMinusPosition{};
    engine::Vec2 customPlusPosition{};
    engine::Vec2 customMinCharactersLabelPosition{};
    engine::Vec2 customMaxCharactersLabelPosition{};
    engine::Vec2 customTextBoxPosition{};
    engine::Vec2 customRibbonPosition{};
    engine::Vec2 customClosePosition{};
    engine::Vec2 customDashedPosition{};
    engine::Vec2 customBoardSizeBarPosition{};
    engine::Vec2 customTextBarPosition{};
    engine::Vec2 customBoardSizeTextPosition{};
    engine::Vec2 customGameTextPosition{};
    engine::Vec2 customPlayPosition{};
    engine::Vec2 customTextPosition{};

    // Finish popup
    engine::Vec2 finishBonusLabelPosition{};
    engine::Vec2 finishScoreLabelPosition{};
    engine::Vec2 finishBestScoreLabelPosition{};
    engine::Vec2 finishClosePosition{};
    engine::Vec2 finishDashedPosition{};
    engine::Vec2 finishRibbonPosition{};
    engine::Vec2 finishNextPosition{};
    engine::Vec2 finishBestScoreTextPosition{};
    engine::Vec2 finishReplayPosition{};
    engine::Vec2 finishScoreTextPosition{};
    engine::Vec2 finishShareFacebookPosition{};
    engine::Vec2 finishStar1Position{};
    engine::Vec2 finishStar2Position{};
    engine::Vec2 finishStar3Position{};
    engine::Vec2 finishResultTextPosition{};
    engine::Vec2 finishHeartPosition{};

    // Story popup
    engine::Vec2 storyClosePosition{};
    engine::Vec2 storyPlayPosition{};
    engine::Vec2 storyRibbonPosition{};
    engine::Vec2 storyHeaderPosition{};
    engine::Vec2 storyUnusedPosition{};
    engine::Vec2 storyScrollbarPosition{};

    // Game screen
    engine::Vec2 mainLivesLabelPosition{};
    engine::Vec2 mainCountdownLabelPosition{};
    engine::Vec2 mainTimeLabelPosition{};
    engine::Vec2 mainTapsLabelPosition{};
    engine::Vec2 mainUnusedPosition{};
    engine::Vec2 mainHiddenStoryPosition{};
    engine::Vec2 mainLeaderBoardPosition{};
    engine::Vec2 mainProfilePosition{};
    engine::Vec2 mainMusicPosition{};
    engine::Vec2 mainSettingPosition{};
    engine::Vec2 mainSoundPosition{};
    engine::Vec2 mainInfoPosition{};
    engine::Vec2 mainInfoTextPosition{};
    engine::Vec2 mainSettingTextPosition{};
    engine::Vec2 mainSettingsPosition{};
    engine::Vec2 mainResetPosition{};
    engine::Vec2 mainTreeBottomPosition{};
    engine::Vec2 mainInfoBgPosition{};
    engine::Vec2 mainSettingsBgPosition{};
    engine::Vec2 mainHeartsPosition{};
    engine::Vec2 mainUnsetPosition{};
    engine::Vec2 mainHeartContainerPosition{};
    engine::Vec2 mainBackPosition{};
    engine::Vec2 mainTapsPosition{};
    engine::Vec2 mainTimePosition{};
    engine::Vec2 mainTopTree1Position{};
    engine::Vec2 mainTopTree2Position{};
    engine::Vec2 mainBottomBgPosition{};
    engine::Vec2 mainTopBgPosition{};

    // Profile popup
    engine::Vec2 profileNameLabelPosition{};
    engine::Vec2 profileBirthDateLabelPosition{};
    engine::Vec2 profileBestScoreLabelPosition{};
    engine::Vec2 profileBananasLabelPosition{};
    engine::Vec2 profileLivesLabelPosition{};
    engine::Vec2 profileClosePosition{};
    engine::Vec2 profileRibbonPosition{};
    engine::Vec2 profileDash1Position{};
    engine::Vec2 profileDash2Position{};
    engine::Vec2 profileBananasPosition{};
    engine::Vec2 profileBestScoreTextPosition{};
    engine::Vec2 profileCartPosition{};
    engine::Vec2 profileDefaultAvatarPosition{};
    engine::Vec2 profileFacebookLoginPosition{};
    engine::Vec2 profileHeaderTextPosition{};
    engine::Vec2 profileHeartPosition{};
    engine::Vec2 profileFeedbackPosition{};
    engine::Vec2 profilePrivatePolicyPosition{};
    engine::Vec2 profileTermsOfUsePosition{};

    // Map part 1
    std::array<engine::Vec2, 11> mapPart1CheckpointPositions{};
    engine::Vec2 mapPart1DinosaurPosition{};
    // Map lines are numbered across the whole map, not within a part. This part has 2 to 9, 14 and
    // 15, so a number alone does not tell which part a line belongs to.
    engine::Vec2 mapLine2Position{};
    engine::Vec2 mapLine3Position{};
    engine::Vec2 mapLine4Position{};
    engine::Vec2 mapLine5Position{};
    engine::Vec2 mapLine6Position{};
    engine::Vec2 mapLine7Position{};
    engine::Vec2 mapLine8Position{};
    engine::Vec2 mapLine9Position{};
    engine::Vec2 mapLine14Position{};
    engine::Vec2 mapLine15Position{};
    engine::Vec2 mapPart1WindmillPosition{};
    engine::Vec2 mapPart1WindmillPropellerPosition{};
    engine::Vec2 mapPart1WindmillPropellerTreePosition{};

    // Map part 2
    std::array<engine::Vec2, 4> mapPart2CheckpointPositions{};
    engine::Vec2 mapPart2DolphinPosition{};
    engine::Vec2 mapLine10Position{};
    engine::Vec2 mapLine11Position{};
    engine::Vec2 mapLine12Position{};
    engine::Vec2 mapLine13Position{};
    engine::Vec2 mapPart2ShipBotPosition{};
    engine::Vec2 mapPart2WhalePosition{};

    // Map part 3
    std::array<engine::Vec2, 4> mapPart3CheckpointPositions{};
    engine::Vec2 mapLine17Position{};
    engine::Vec2 mapLine18Position{};
    engine::Vec2 mapLine21Position{};
    engine::Vec2 mapLine22Position{};
    engine::Vec2 mapLine23Position{};
    engine::Vec2 mapPart3SharkPosition{};
    engine::Vec2 mapPart3ShipTopPosition{};

    // Map part 4
    std::array<engine::Vec2, 7> mapPart4CheckpointPositions{};
    engine::Vec2 mapLine1Position{};
    engine::Vec2 mapLine16Position{};
    engine::Vec2 mapLine19Position{};
    engine::Vec2 mapLine20Position{};
    engine::Vec2 mapLine24Position{};
    engine::Vec2 mapLine25Position{};

    // Map point
    engine::Vec2 mapPointStar1Position{};
    engine::Vec2 mapPointStar2Position{};
    engine::Vec2 mapPointStar3Position{};

    // Map hub
    engine::Vec2 mapHubLivesLabelPosition{};
    // The hub has its own members for controls that the home and game screens name too, such as
    // the music and sound positions. They are independent: changing homeMusicPosition or
    // mainMusicPosition moves nothing here.
    engine::Vec2 mapHubCountdownLabelPosition{};
    engine::Vec2 mapHubHiddenStoryPosition{};
    engine::Vec2 mapHubLeaderBoardPosition{};
    engine::Vec2 mapHubProfilePosition{};
    engine::Vec2 mapHubMusicPosition{};
    engine::Vec2 mapHubSettingPosition{};
    engine::Vec2 mapHubSoundPosition{};
    engine::Vec2 mapHubInfoPosition{};
    engine::Vec2 mapHubInfoTextPosition{};
    engine::Vec2 mapHubSettingTextPosition{};
    engine::Vec2 mapHubSettingsPosition{};
    engine::Vec2 mapHubInfoBgPosition{};
    engine::Vec2 mapHubSettingsBgPosition{};
    engine::Vec2 mapHubHeartsPosition{};
    engine::Vec2 mapHubUnusedPosition{};
    engine::Vec2 mapHubBackPosition{};
    engine::Vec2 mapHubHeartContainerPosition{};
    engine::Vec2 mapHubBottomPosition{};
    engine::Vec2 mapHubTopPosition{};

    // Small popup
    engine::Vec2 smallMessageLabelPosition{};
    engine::Vec2 smallClosePosition{};
    engine::Vec2 smallAcceptPosition{};

    // Social-network popup
    engine::Vec2 facebookMessageLabelPosition{};
    engine::Vec2 facebookBonusLabelPosition{};
    engine::Vec2 facebookRibbonPosition{};
    engine::Vec2 facebookClosePosition{};
    engine::Vec2 facebookNextPosition{};
    engine::Vec2 facebookBigHeartPosition{};
    engine::Vec2 facebookCongratsTextPosition{};

    // Snow game screen
    engine::Vec2 snowTreeBottomPosition{};
    // Each position of the snow screen has a counterpart among the game screen's members, here
    // mainTopTree1Position. The two are stored separately, so an adjustment meant for both screens
    // has to be made twice.
    engine::Vec2 snowTopTree1Position{};
    engine::Vec2 snowTopTree2Position{};
    engine::Vec2 snowBottomBgPosition{};
    engine::Vec2 snowTopBgPosition{};

private:
    // The shared body of the three tablet methods. It uses the 768 x 1024 set and writes all eight
    // font sizes itself, so its result does not depend on initFont having run before.
    void initIpadsd_hd();
};
