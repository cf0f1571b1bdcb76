/*
 * Replaces the current dialog theme with one built from the game's picture ids, font names and
 * click sound.
 */
#include "app/DialogLook.h"

#include "platform/dialogs/DialogTheme.h"
#include "resources/Defines.h"
#include "resources/SoundManager.h"

void lendLookToDialogs() {
    const Id& id = Defines::id;
    // The whole theme is assigned at once, so a field left out here gets its default, not the
    // value it held before.
    platform::DialogTheme::current() = {
        .panel = id.commonPopupBg,
        .largePanel = id.commonPopupLargeBg,
        .ribbon = id.settingRibbon,
        .rule = id.settingDashed1,
        .textField = id.customTextBar,
        .closeButton = id.settingClose,
        .acceptButton = id.settingAccept,
        .leaderboardButton = id.homeLeaderBoard,
        .playerButton = id.homeProfile,
        .star = id.finishStar2,
        .emptyStar = id.finishStarEmpty2,
        .displayFont = DISPLAY_FONT,
        .textFont = TEXT_FONT,
        .playClick = [] { SoundManager::getInstance()->playSound(SOUND_NORMAL_BUTTON); }};
}
