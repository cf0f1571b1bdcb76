/*
 * Gathers the picture paths in one object, so that a screen names a picture by member and not by
 * file. The constructor runs define(), whose job is to fill the members, and from then on popups
 * read them through Defines::id and pass them to helpers such as addSprite and addButton. The
 * members are plain public strings grouped by screen or theme, and nothing marks one that has no
 * value: it is just an empty string.
 */
#pragma once

#include <string>

/// The path of every picture, relative to the search paths. A member named "...Format" takes a star number, 1 to 3.
struct Id {
    // The strings start out empty and get their values inside this call, so an Id can be read as
    // soon as it is built. A global object that reads a path during its own start-up has to be
    // built after the Id it reads from.
    Id() { define(); }

    // Shared pictures
    std::string editboxBg;
    std::string commonBg;
    // CustomGamePopup::create uses this as its default background. A default argument is evaluated
    // at each call that leaves it out, so the path must be filled in by then.
    std::string commonPopupBg;
    std::string commonPopupLargeBg;
    std::string commonPopupSmallBg;
    // The panel under FacebookPopup and, through its init, under CongratulationPopup. Both centre
    // things by the panel's content size, so a picture of another width moves their message.
    std::string commonPopupMediumBg;

    // Land theme squares
    std::string mainSquareNormal;
    std::string mainSquareActive;
    // Among the square pictures only this group has a disabled state. The snow squares and the big
    // and small ones come as active and normal only.
    std::string mainSquareDisable;

    // Loading screen
    std::string loadingBg;
    std::string loadingStudioLogo;
    std::string loadingDots;
    std::string loadingGameLogo;
    std::string loadingText;

    // Home screen
    std::string homeBg;
    std::string homeBottomBg;
    std::string homeTree;
    std::string homeGameLogo;
    std::string homeShipWater;
    std::string homeShip;
    std::string homeShipFlag1;
    std::string homeShipFlag2;
    std::string homeShipFlag3;
    std::string homeWindmill;
    std::string homeWindmillPropeller;
    std::string homeWindmillMiddle;
    // Fourteen name endings, such as Info, Heart, Music and Profile, occur three times: with home,
    // with main and with mapHub. Each is a member of its own, so giving all three screens a new
    // picture means setting three members.
    std::string homeInfo;
    std::string homeInfoText;
    std::string homeSettingText;
    std::string homeSettings;
    std::string homeHeart;
    std::string homeHeartBlank;
    std::string homePlay;
    std::string homeInfoBg;
    std::string homeHiddenStory;
    std::string homeLeaderBoard;
    std::string homeProfile;
    std::string homeSettingsBg;
    std::string homeMusic;
    // One letter away from homeSettings, which is another member. The main and mapHub groups have
    // the same pair, so a mistyped name still compiles and picks the other path.
    std::string homeSetting;
    std::string homeSound;
    std::string homeHeartContainer;
    std::string homeDisable;
    std::string homeDown;

    // Setting popup
    std::string settingClose;
    std::string settingDashed1;
    std::string settingRibbon;
    std::string settingAccept;
    std::string settingCustomMode;
    std::string settingHeader;
    std::string settingMusic;
    std::string settingMusicOn;
    std::string settingSoundOn;
    std::string settingCustomModeOn;
    std::string settingSound;
    std::string settingDashed2;
    std::string settingOff;

    // Custom game popup
    std::string customBoardSizeBar;
    std::string customTextBar;
    std::string customBoardSizeText;
    std::string customGameText;
    std::string customPlay;
    std::string customText;
    std::string customClose;
    std::string customRibbon;
    std::string customDashed;

    // Finish popup
    std::string finishHeart;
    std::string finishNext;
    std::string finishBestScoreText;
    std::string finishReplay;
    std::string finishScoreText;
    std::string finishShareFacebook;
    std::string finishStar1;
    std::string finishStar2;
    std::string finishStar3;
    std::string finishYouWinText;
    std::string finishClose;
    std::string finishRibbon;
    std::string finishDashed;
    // Numbered like finishStar1 to finishStar3, so each of the three numbers has one path of
    // either kind.
    std::string finishStarEmpty1;
    std::string finishStarEmpty2;
    std::string finishStarEmpty3;
    std::string finishYouLoseText;

    // Story popup
    std::string storyRibbon;
    std::string storyHeader;
    std::string storyVerScrollbar;
    std::string storyRoller;
    std::string storyPlay;
    std::string storyClose;

    // Game screen
    std::string mainBg;
    std::string mainTopBg;
    std::string mainBotBg;
    std::string mainTreesTop1;
    std::string mainTreesTop2;
    std::string mainTreesBot;
    std::string mainReset;
    std::string mainLife;
    std::string mainHeart;
    std::string mainBack;
    std::string mainTaps;
    std::string mainTime;
    std::string mainHeartBlank;
    std::string mainInfoBg;
    std::string mainSettingsBg;
    std::string mainInfo;
    std::string mainInfoText;
    std::string mainSettingText;
    std::string mainSettings;
    std::string mainHiddenStory;
    std::string mainLeaderBoard;
    std::string mainProfile;
    std::string mainMusic;
    std::string mainSetting;
    std::string mainSound;
    std::string mainSquareBigActive;
    std::string mainSquareBigNormal;
    std::string mainSquareSmallActive;
    std::string mainSquareSmallNormal;
    std::string mainDisable;
    std::string mainDown;

    // Profile popup
    std::string profileRibbon;
    std::string profileHeaderText;
    std::string profileDash1;
    std::string profileDash2;
    std::string profileDefaultAvatar;
    std::string profileFacebookLogin;
    std::string profileBestScoreText;
    std::string profileOverallScoreText;
    std::string profileBananas;
    std::string profileHeart;
    std::string profileClose;
    std::string profileCart;
    std::string profileFeedback;
    std::string profilePrivatePolicy;
    std::string profileTermsOfUse;

    // Map part 1
    std::string mapPart1Bg;
    std::string mapPart1Dinosaur;
    // The lines are numbered across the whole map, 1 to 25, and each number occurs in one part
    // only. The numbers do not run on from part to part: this part holds 2 to 9, 14 and 15, and
    // part 2 holds 10 to 13. Look a line up by its group, not by its number.
    std::string mapLine3;
    std::string mapLine4;
    std::string mapLine5;
    std::string mapLine6;
    std::string mapLine7;
    std::string mapLine8;
    std::string mapLine9;
    std::string mapLine14;
    std::string mapLine15;
    std::string mapPart1Windmill;
    std::string mapPart1WindmillPropeller;
    std::string mapPart1WindmillPropellerTree;
    std::string mapPart1Checkpoint;
    std::string mapLine2;

    // Map part 2
    std::string mapPart2Bg;
    std::string mapLine10;
    std::string mapLine11;
    std::string mapLine12;
    std::string mapLine13;
    std::string mapPart2ShipBot;
    std::string mapPart2Whale;
    std::string mapPart2Dolphin;
    std::string mapPart2Checkpoint;

    // Map part 3
    std::string mapPart3Bg;
    std::string mapLine17;
    std::string mapLine18;
    std::string mapLine21;
    std::string mapLine22;
    std::string mapLine23;
    std::string mapPart3Shark;
    std::string mapPart3ShipTop;
    std::string mapPart3Checkpoint;

    // Map part 4
    std::string mapPart4Bg;
    std::string mapLine16;
    std::string mapLine19;
    std::string mapLine20;
    std::string mapLine24;
    std::string mapLine25;
    std::string mapLine1;
    std::string mapPart4Checkpoint;

    // Map, all parts
    std::string mapChecked;
    std::string mapStart1;
    std::string mapStart2;
    std::string mapStart3;
    std::string mapStarBase1;
    std::string mapStarBase2;
    std::string mapStarBase3;
    // Not a path as it stands: the star number has to be put in first. The numbered members above
    // can be passed on directly.
    std::string mapStartFormat;
    std::string mapStarBaseFormat;

    // Map hub
    std::string mapHubBg;
    std::string mapHubBottom;
    std::string mapHubInfoText;
    std::string mapHubSettingText;
    std::string mapHubHeartContainer;
    std::string mapHubBack;
    std::string mapHubHeart;
    std::string mapHubHeartBlank;
    std::string mapHubSettingsBg;
    std::string mapHubMusic;
    std::string mapHubSetting;
    std::string mapHubSound;
    std::string mapHubSettings;
    std::string mapHubInfoBg;
    std::string mapHubInfo;
    std::string mapHubHiddenStory;
    std::string mapHubLeaderBoard;
    std::string mapHubProfile;
    std::string mapHubTop;

    // Small popup
    std::string smallClose;
    std::string smallAccept;

    // Social-network popup
    std::string facebookBigHeart;
    std::string facebookCongratsText;
    // FacebookPopup builds its close button from smallClose, so a change here does not alter that
    // button.
    std::string facebookClose;
    std::string facebookNext;
    std::string facebookRibbon;

    // Snow theme
    std::string snowBg;
    // The six scenery members from snowBg to snowTreesTop2 each have a main member with the same
    // ending, which lets a theme replace them one for one.
    std::string snowBotBg;
    std::string snowTreesBot;
    std::string snowTopBg;
    std::string snowTreesTop1;
    std::string snowTreesTop2;
    std::string snowSquareActive;
    std::string snowSquareNormal;

private:
    // A new member needs a value in here as well. Without one it stays an empty string, and the
    // compiler does not object.
    void define();
};
