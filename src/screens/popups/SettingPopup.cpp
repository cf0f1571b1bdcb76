/*
 * Lets the player switch music, sound and custom mode, and moves to the screen that fits the
 * chosen mode. Each switch acts at once on SoundManager or GameManager, while init keeps the
 * earlier values. The close button puts those values back through restoreSwitches; the accept
 * button leaves the new ones and lets goToChosenMode decide where to go.
 */
#include "screens/popups/SettingPopup.h"

#include "app/LoadingController.h"
#include "engine/widgets/ToggleMenuItem.h"
#include "model/GameManager.h"
#include "model/User.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/ZOrder.h"
#include "screens/popups/CustomGamePopup.h"
#include "screens/widgets/NodeHelpers.h"
#include "services/AnythingHelper.h"

using namespace engine;

namespace {

// These are positions in the list given to ToggleMenuItem::create, so they must match the order of
// the pictures in addSwitch.
constexpr int SWITCH_OFF = 0;
constexpr int SWITCH_ON = 1;

// The cast is unchecked, so this may be called only for the three switches and not for the close
// or accept button.
bool isSwitchedOn(const MenuItem* toggle) {
    return static_cast<const ToggleMenuItem*>(toggle)->getSelectedIndex() == SWITCH_ON;
}

// Switching music on needs a track to play, and this picks the one for the screen the player is
// on. Every location other than the map and the main game gets the home track.
int screenMusic() {
    switch (User::getInstance()->getLocation()) {
    case USER_LOCATION_MAP:
        return MUSIC_MAP;
    case USER_LOCATION_MAIN_GAME:
        return MUSIC_MAIN_GAME;
    default:
        return MUSIC_HOME;
    }
}

} // namespace

SettingPopup* SettingPopup::create(const std::string& backgroundImage, const std::string& exitNormalImage,
                                   const std::string& exitSelectedImage) {
    return makeAndInit<SettingPopup>(backgroundImage, exitNormalImage, exitSelectedImage);
}

void SettingPopup::init(const std::string& backgroundImage, const std::string& exitNormalImage,
                        const std::string& exitSelectedImage) {
    // The values are saved before PopupLayer::init because that call runs addMenuItems, which sets
    // the switches from them.
    savedMusicOn = SoundManager::getInstance()->isMusicOn();
    savedSoundOn = SoundManager::getInstance()->isSoundOn();
    savedCustomMode = GameManager::getInstance()->isCustomMode();
    PopupLayer::init(backgroundImage, exitNormalImage, exitSelectedImage);
}

void SettingPopup::addMenuItems() {
    PopupLayer::addMenuItems();
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    Menu* menu = getPopupMenu();
    const Callback callback = std::bind_front(&SettingPopup::settingMenuItemCallback, this);
    addButton(menu, id.settingClose, params.settingClosePosition, callback, 1, SETTING_TAG_CLOSE);
    addButton(menu, id.settingAccept, params.settingAcceptPosition, callback, 4, SETTING_TAG_ACCEPT);

    // Off comes first and on second, in line with SWITCH_OFF and SWITCH_ON. All three switches
    // share the off picture and the callback, and differ by tag.
    const auto addSwitch = [&](const std::string& onPicture, bool on, Vec2 position, int zOrder, int tag) {
        ToggleMenuItem* toggle =
            ToggleMenuItem::create({ScaleMenuItem::create(id.settingOff), ScaleMenuItem::create(onPicture)}, callback);
        toggle->setSelectedIndex(on ? SWITCH_ON : SWITCH_OFF);
        toggle->setPosition(position);
        menu->addChild(toggle, zOrder, tag);
    };
    addSwitch(id.settingCustomModeOn, savedCustomMode, params.settingCustomModeTogglePosition, 10,
              SETTING_TAG_CUSTOM_MODE);
    addSwitch(id.settingMusicOn, savedMusicOn, params.settingMusicTogglePosition, 8, SETTING_TAG_MUSIC);
    addSwitch(id.settingSoundOn, savedSoundOn, params.settingSoundTogglePosition, 9, SETTING_TAG_SOUND);
}

void SettingPopup::addSprites() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    Sprite* panel = getBackgroundSprite();
    addSprite(panel, id.settingDashed2, params.settingDashed2Position, 12);
    addSprite(panel, id.settingDashed1, params.settingDashed1Position, 2);
    addSprite(panel, id.settingRibbon, params.settingRibbonPosition, 3);
    addSprite(panel, id.settingCustomMode, params.settingCustomModePosition, 5);
    addSprite(panel, id.settingHeader, params.settingHeaderPosition, 6);
    addSprite(panel, id.settingMusic, params.settingMusicPosition, 7);
    addSprite(panel, id.settingSound, params.settingSoundPosition, 11);
}

void SettingPopup::addLabels() {
    const GameParams& params = *GameParams::getInstance();
    modeLabel = addShadowedLabel(getBackgroundSprite(), "You are now playing Story mode.", params.tinyFontSize,
                                 params.settingModeLabelPosition, 13, anchor::LEFT);
    keepOnBackground(modeLabel);
    // The line about Story mode stays hidden at first, even if that mode is already active. It
    // appears only when the player turns the custom switch off.
    modeLabel->setVisible(false);
}

void SettingPopup::settingMenuItemCallback(MenuItem* sender) {
    SoundManager* sounds = SoundManager::getInstance();
    switch (sender->getTag()) {
    case SETTING_TAG_MUSIC:
        sounds->setMusicOn(isSwitchedOn(sender), screenMusic(), true);
        AnythingHelper::analyticsEvent("Setting Music Click");
        break;
    case SETTING_TAG_SOUND:
        sounds->setSoundOn(isSwitchedOn(sender));
        AnythingHelper::analyticsEvent("Setting Sound Click");
        break;
    case SETTING_TAG_CUSTOM_MODE:
        GameManager::getInstance()->setCustomMode(isSwitchedOn(sender));
        modeLabel->setVisible(!isSwitchedOn(sender));
        AnythingHelper::analyticsEvent("Setting Custom Mode Click");
        break;
    case SETTING_TAG_CLOSE:
        restoreSwitches();
        hide();
        AnythingHelper::analyticsEvent("Setting Close Click");
        break;
    case SETTING_TAG_ACCEPT:
        // The mode is handled while the popup still has its parent, which goToChosenMode may need
        // for the next popup. hide() then removes this one.
        goToChosenMode();
        hide();
        AnythingHelper::analyticsEvent("Setting Accept Click");
        break;
    default:
        break;
    }
    sounds->playSound(SOUND_NORMAL_BUTTON);
}

// Writes all three values back whether or not they were changed, so no record of the taps is
// needed.
void SettingPopup::restoreSwitches() const {
    SoundManager::getInstance()->setMusicOn(savedMusicOn, screenMusic(), true);
    SoundManager::getInstance()->setSoundOn(savedSoundOn);
    GameManager::getInstance()->setCustomMode(savedCustomMode);
}

// Compares the mode now set with the saved one, the lives and the location. Where the present
// screen already suits the choice, nothing happens and the popup just closes.
void SettingPopup::goToChosenMode() {
    LoadingController* loading = LoadingController::getInstance();
    const bool hasLifes = User::getInstance()->getTotalLifes() > 0;
    const UserLocation location = User::getInstance()->getLocation();

    if (!GameManager::getInstance()->isCustomMode()) {
        // A custom game cannot go on in Story mode, so leaving one leads to the map, as does
        // having no lives. A Story game with lives left continues undisturbed.
        if (!hasLifes || (savedCustomMode && location == USER_LOCATION_MAIN_GAME)) {
            loading->handleWaitingForMap();
        }
    } else if (hasLifes && location == USER_LOCATION_MAIN_GAME) {
        // The popup for the custom game is added to the parent, so that it stays on screen when
        // this one turns invisible and is then removed by hide().
        getParent()->addChild(CustomGamePopup::create(), Z_ORDER_POPUP);
        setVisible(false);
    } else if (!hasLifes || location != USER_LOCATION_HOME) {
        // With 3 lives in custom mode, a player on the map is taken home and one already at home
        // stays there. With 0 lives, every location leads here.
        loading->handleBackToHome();
    }
}
