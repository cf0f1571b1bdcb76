/*
 * Supplies the parts that screens share: hearts and lives, two pop-out panels with their buttons,
 * sound switches and the answers to life and Facebook news. Positions and small differences
 * between screens come from the style. initHud builds the screen through CommonLayer::init and
 * then registers two listeners, which call back into the layer until stopListening withdraws them.
 * The screen's own callbacks get the taps first and pass the tag on to handleMenuClick or
 * handleSubMenuClick. A subclass must make the panels before it calls addSubMenuItems, which puts
 * menus on them.
 */
#include "screens/scenes/HudLayer.h"

#include "engine/app/Director.h"
#include "model/LifeChangeListener.h"
#include "platform/BuildSettings.h"
#include "resources/Defines.h"
#include "resources/SoundManager.h"
#include "screens/ZOrder.h"
#include "screens/popups/FacebookPopup.h"
#include "screens/popups/ProfilePopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/popups/SmallPopup.h"
#include "screens/popups/StoryPopup.h"
#include "screens/widgets/CountDownLabel.h"
#include "screens/widgets/NodeHelpers.h"
#include "services/AnythingHelper.h"
#include "services/FacebookHelper.h"
#include "services/FacebookListener.h"
#include "services/PlayServicesUtil.h"

using namespace engine;

namespace {

/// In heart widths: each overlaps the one before it.
constexpr float HEART_SPACING = 0.9F;

// In the screen's menus.
constexpr int Z_HEART_CONTAINER = 12;
constexpr int Z_POP_OUT_BUTTON = 22;
// Above the button it shares a place with, so that it covers it while the panel is open.
constexpr int Z_DOWN_ITEM = 23;
// In the heart container.
constexpr int Z_BLANK_HEART = 13;
// Over the blank one, which shows when updateLifes hides the heart.
constexpr int Z_HEART = 14;
constexpr int Z_LIVES_TEXT = 20;

// The numbers match the order in which addToggle passes its two items, so they must change
// together.
constexpr int TOGGLE_OFF = 0;
constexpr int TOGGLE_ON = 1;

int totalLifes() {
    return User::getInstance()->getTotalLifes();
}

Sprite* addPanel(Node* parent, const HudStyle::PopOut& style, Vec2 foldedScale) {
    Sprite* panel = addSprite(parent, style.panelPicture, style.panelPosition, style.panelZOrder, anchor::BOTTOM);
    panel->setScale(foldedScale);
    return panel;
}

} // namespace

// Forwards life changes to the screen. It holds a plain pointer, so it must be withdrawn before
// the screen goes, which stopListening does.
class HudLayer::UserLifeChangeListener : public LifeChangeListener {
public:
    explicit UserLifeChangeListener(HudLayer* screen) : screen(screen) {}

    void onLifeChanged() override { screen->updateLifes(); }

private:
    HudLayer* screen;
};

/// The lives that were earned are not its concern: `User` hears of each outcome first, and pays them.
class HudLayer::FacebookActionListener : public FacebookListener {
public:
    explicit FacebookActionListener(HudLayer* screen) : screen(screen) {}

    void onLoginSuccess() override {
        // Undoes the lock that handleMenuClick set when the heart was tapped; every outcome in
        // this class has to do so.
        screen->enableFacebookMenuItems();
        // A later login passes without a popup, because the reward is for the first one only.
        if (isFirstLogin()) {
            showReward(FACEBOOK_POPUP_LOGIN);
        }
    }

    void onSharingSuccess() override {
        screen->enableFacebookMenuItems();
        showReward(FACEBOOK_POPUP_SHARE);
    }

    void onLoginFailed() override {
        screen->enableFacebookMenuItems();
        // A failure before any remembered login is reported whatever the style; later ones only if
        // the style asks for it.
        if (isFirstLogin() || screen->style.alertsWhenLaterLoginFails) {
            screen->showAlert(SmallPopup::createAlert(Defines::string.loginFailedText));
        }
    }

    void onSharingFailed() override {
        screen->enableFacebookMenuItems();
        screen->showAlert(SmallPopup::createAlert(Defines::string.shareFailedText));
    }

private:
    /// A login is remembered only after the listeners have been told of it.
    static bool isFirstLogin() { return !FacebookHelper::getInstance()->isLoggedPersist(); }

    void showReward(int kind) const { screen->showAlert(FacebookPopup::create(kind, screen->playCallback())); }

    HudLayer* screen;
};

// Covers a layer that is destroyed without having left a screen; after onExit there is nothing
// left to withdraw.
HudLayer::~HudLayer() {
    stopListening();
}

void HudLayer::initHud(const std::string& backgroundImage, Callback menuCallback, Callback subMenuCallback) {
    // Stored before the build, since addMainButton and addToggle hand them to the items while
    // CommonLayer::init runs.
    this->menuCallback = std::move(menuCallback);
    this->subMenuCallback = std::move(subMenuCallback);
    CommonLayer::init(backgroundImage);

    // Registered only after the build, for onLifeChanged goes to updateLifes, which needs the
    // label and the hearts.
    userLifeChangeListener = new UserLifeChangeListener(this);
    User::getInstance()->addLifeChangeListener(userLifeChangeListener);
    facebookActionListener = new FacebookActionListener(this);
    FacebookHelper::getInstance()->addListener(facebookActionListener);
}

void HudLayer::onEnter() {
    CommonLayer::onEnter();
    Director::get().purgeCachedData();
    SoundManager::getInstance()->playBackgroundMusic(style.music);
    // StoryPopup reads this to decide whether to offer its play button.
    User::getInstance()->setLocation(style.location);
    CountDownLabel::getInstance()->resum();
}

void HudLayer::onExit() {
    CommonLayer::onExit();
    // From here on no life or Facebook news reaches a layer that is off the screen.
    stopListening();
    Director::get().purgeCachedData();
    SoundManager::getInstance()->stopBackgroundMusic();
}

void HudLayer::stopListening() {
    // Both listeners are set and cleared together, so one test serves for both. The exchange
    // leaves null behind, which makes a second call do nothing.
    if (userLifeChangeListener != nullptr) {
        User::getInstance()->removeLifeChangeListener(std::exchange(userLifeChangeListener, nullptr), true);
        FacebookHelper::getInstance()->removeListener(std::exchange(facebookActionListener, nullptr), true);
    }
}

void HudLayer::updateLifes() {
    livesLabel->setString(std::to_string(totalLifes()));
    int remaining = totalLifes();
    for (Sprite* heart : hearts) {
        // With 2 lives the test sees 2, 1, 0 and so on, so the first two hearts show. Lives beyond
        // the number of hearts appear only in the label.
        heart->setVisible(remaining-- > 0);
    }
}

MenuItem* HudLayer::addMainButton(Menu* menu, const std::string& picture, Vec2 position, int zOrder, int tag,
                                  float pressedScale) {
    return addButton(menu, picture, position, menuCallback, zOrder, tag, pressedScale);
}

void HudLayer::addPopOutPanels(Node* parent) {
    settings.panel = addPanel(parent, style.settings, style.foldedScale);
    info.panel = addPanel(parent, style.info, style.foldedScale);
}

void HudLayer::addPopOutButtons(Menu* menu) {
    const auto addPair = [&](PopOut& popOut, const std::string& picture, Vec2 position, int tag, int downTag) {
        popOut.button = addMainButton(menu, picture, position, Z_POP_OUT_BUTTON, tag);
        popOut.downItem = addMainButton(menu, Defines::id.homeDown, position, Z_DOWN_ITEM, downTag);
        popOut.downItem->setVisible(false);
    };
    addPair(settings, Defines::id.homeSettings, style.settings.buttonPosition, MENU_TAG_SETTINGS,
            MENU_TAG_SETTINGS_DOWN);
    addPair(info, Defines::id.homeInfo, style.info.buttonPosition, MENU_TAG_INFO, MENU_TAG_INFO_DOWN);
}

void HudLayer::addHeartContainer(Menu* menu) {
    const Id& id = Defines::id;
    heartContainerItem = addMainButton(menu, id.homeHeartContainer, style.lives.containerPosition, Z_HEART_CONTAINER,
                                       MENU_TAG_HEART, LARGE_PRESSED_SCALE);
    Vec2 position = style.lives.heartsPosition;
    // Taken by reference, so the full heart lands in the array for updateLifes; the blank one is
    // not changed later and needs no pointer.
    for (Sprite*& heart : hearts) {
        addSprite(heartContainerItem, id.homeHeartBlank, position, Z_BLANK_HEART);
        heart = addSprite(heartContainerItem, id.homeHeart, position, Z_HEART);
        // A heart 50 wide moves the next one by 45, so they overlap by 5.
        position.x += HEART_SPACING * heart->getContentSize().width;
    }
    addLivesLabels();
    // The label must exist before this call, as its text is set here for the first time.
    updateLifes();
}

void HudLayer::addLivesLabels() {
    const HudStyle::Lives& lives = style.lives;
    const auto place = [&](Label* label, Vec2 position, Vec2 anchorPoint) {
        // The countdown label comes from a singleton, so effects set elsewhere may still be on it.
        label->clearEffects();
        if (lives.effect == HudStyle::TextEffect::Outline) {
            applyOutline(label);
        } else {
            applyShadow(label);
        }
        label->setAnchorPoint(anchorPoint);
        label->setPosition(position);
        heartContainerItem->addChild(label, Z_LIVES_TEXT);
    };

    livesLabel = Label::create("", DISPLAY_FONT, lives.fontSize);
    place(livesLabel, lives.labelPosition, lives.labelAnchor);

    Label* countDownLabel = CountDownLabel::getInstance()->getGraphic();
    countDownLabel->setFont(DISPLAY_FONT, lives.fontSize);
    place(countDownLabel, lives.countdownPosition, anchor::CENTER);
}

void HudLayer::addSubMenuItems() {
    const Id& id = Defines::id;
    const HudStyle::ItemPositions& items = style.items;

    Menu* settingsMenu = addMenu(settings.panel);
    musicToggle = addToggle(settingsMenu, id.homeMusic, items.music, SUB_MENU_TAG_MUSIC, SUB_MENU_TAG_MUSIC_OFF,
                            SUB_MENU_TAG_MUSIC_ON);
    addButton(settingsMenu, id.homeSetting, items.setting, subMenuCallback, 0, SUB_MENU_TAG_SETTING);
    soundToggle = addToggle(settingsMenu, id.homeSound, items.sound, SUB_MENU_TAG_SOUND, SUB_MENU_TAG_SOUND_OFF,
                            SUB_MENU_TAG_SOUND_ON);
    updateToggles();

    Menu* infoMenu = addMenu(info.panel);
    addButton(infoMenu, id.homeHiddenStory, items.story, subMenuCallback, 0, SUB_MENU_TAG_STORY);
    addButton(infoMenu, id.homeLeaderBoard, items.leaderboard, subMenuCallback, 0, SUB_MENU_TAG_LEADERBOARD);
    addButton(infoMenu, id.homeProfile, items.profile, subMenuCallback, 0, SUB_MENU_TAG_PROFILE);
}

ToggleMenuItem* HudLayer::addToggle(Menu* menu, const std::string& picture, Vec2 position, int tag, int offTag,
                                    int onTag) {
    ScaleMenuItem* off = ScaleMenuItem::create(picture, PRESSED_SCALE);
    off->addChild(Defines::id.homeDisable);
    off->setTag(offTag);
    ScaleMenuItem* on = ScaleMenuItem::create(picture, PRESSED_SCALE);
    on->setTag(onTag);

    ToggleMenuItem* toggle = ToggleMenuItem::create({off, on}, subMenuCallback);
    toggle->setPosition(position);
    menu->addChild(toggle, 0, tag);
    return toggle;
}

void HudLayer::updateToggles() {
    const SoundManager* sound = SoundManager::getInstance();
    musicToggle->setSelectedIndex(sound->isMusicOn() ? TOGGLE_ON : TOGGLE_OFF);
    soundToggle->setSelectedIndex(sound->isSoundOn() ? TOGGLE_ON : TOGGLE_OFF);
}

void HudLayer::handleMenuClick(int tag) {
    switch (tag) {
    case MENU_TAG_SETTINGS:
        // The setting popup may have changed the switches meanwhile.
        updateToggles();
        settings.open();
        sendEvent("Setting Click");
        break;
    case MENU_TAG_SETTINGS_DOWN:
        // Only the event is sent here, as the closing happens below for this tag too.
        sendEvent("Setting Down Click");
        break;
    case MENU_TAG_INFO:
        info.open();
        sendEvent("Info Click");
        break;
    case MENU_TAG_INFO_DOWN:
        sendEvent("Info Down Click");
        break;
    case MENU_TAG_HEART:
        // Locked while the request runs, so that a second tap does not start another;
        // FacebookActionListener unlocks it with the outcome.
        disableFacebookMenuItems();
        User::getInstance()->loginOrShareFacebook();
        sendEvent("Heart Click", totalLifes());
        break;
    default:
        break;
    }

    // Opening one panel closes the other: for the info tag, settings closes unless the style names
    // that tag as the exception.
    if (tag != MENU_TAG_SETTINGS && tag != style.tagThatKeepsSettingsOpen) {
        settings.close();
    }
    if (tag != MENU_TAG_INFO) {
        info.close();
    }
    SoundManager::getInstance()->playSound(SOUND_NORMAL_BUTTON);
}

void HudLayer::handleSubMenuClick(int tag) {
    SoundManager* sound = SoundManager::getInstance();
    switch (tag) {
    case SUB_MENU_TAG_SETTING:
        addChild(SettingPopup::create(), Z_ORDER_POPUP);
        // Closed by hand, because the common ending below closes only info; music and sound thus
        // leave the settings panel open.
        settings.close();
        sendEvent("Sub Setting Click");
        break;
    case SUB_MENU_TAG_STORY:
        // Without lives the popup gets an empty callback, and its play button then just closes it.
        addChild(StoryPopup::create(totalLifes() > 0 ? playCallback() : Callback{}), Z_ORDER_POPUP);
        sendEvent("Story Click");
        break;
    case SUB_MENU_TAG_LEADERBOARD:
        com::vek::plugin::PlayServicesUtil::showLeaderboard(LEADERBOARD_ID);
        sendEvent(style.leaderboardEvent);
        break;
    case SUB_MENU_TAG_PROFILE:
        addChild(ProfilePopup::create(), Z_ORDER_POPUP);
        sendEvent("Profile Click");
        break;
    case SUB_MENU_TAG_SOUND:
        sound->setSoundOn(soundToggle->getSelectedIndex() == TOGGLE_ON);
        sendEvent("Sound Click");
        break;
    case SUB_MENU_TAG_MUSIC:
        sound->setMusicOn(musicToggle->getSelectedIndex() == TOGGLE_ON, style.music, true);
        sendEvent("Music Click");
        break;
    default:
        break;
    }

    info.close();
    // Comes after the switch, so that a sound setting changed by this tap is already in force.
    sound->playSound(SOUND_NORMAL_BUTTON);
}

void HudLayer::closePopOuts() const {
    settings.close();
    info.close();
}

void HudLayer::sendEvent(const std::string& action, int value) const {
    // A prefix of "Map" and the action "Info Click" would send "Map Info Click".
    AnythingHelper::analyticsEvent(style.eventPrefix + ' ' + action, value);
}

HudLayer::Callback HudLayer::playCallback() const {
    if (!style.play) {
        return {};
    }
    // The lambda owns a copy of the action and does not hold the layer.
    return [play = style.play](MenuItem*) { play(); };
}

void HudLayer::showAlert(Node* popup) {
    // The scene is taken to be this layer's parent, so that choice needs the layer to have been
    // added to one.
    Node* host = style.alertHost == HudStyle::AlertHost::Scene ? getParent() : this;
    host->addChild(popup, Z_ORDER_ALERT);
}
