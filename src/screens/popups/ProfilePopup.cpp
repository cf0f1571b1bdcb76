/*
 * Shows the player's name, birth date, score, bananas and lives, and offers login, feedback and
 * the legal pages. The building steps create the content once; updateNameAndLifes then fills the
 * two labels that a login can change. Between onEnter and onExit a listener is registered with
 * FacebookHelper, and through it a login that ends meanwhile refreshes those labels and hides the
 * login button. Button taps meet in profileMenuItemCallback and are told apart by tag.
 */
#include "screens/popups/ProfilePopup.h"

#include "engine/net/UrlOpener.h"
#include "model/MapManager.h"
#include "model/User.h"
#include "model/text/StringUtil.h"
#include "platform/BuildSettings.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/ZOrder.h"
#include "screens/popups/SmallPopup.h"
#include "screens/widgets/NodeHelpers.h"
#include "services/AnythingHelper.h"
#include "services/FacebookHelper.h"
#include "services/android/UtilityHelper.h"

using namespace engine;
using com::vek::plugin::UtilityHelper;
using vek::StringUtil;

namespace {

// Limits the name by its length as text; its width on the picture is a separate matter, which
// keepOnBackground settles afterwards.
constexpr int MAX_NAME_LENGTH = 12;

} // namespace

ProfilePopup* ProfilePopup::create(const std::string& backgroundImage, const std::string& exitNormalImage,
                                   const std::string& exitSelectedImage) {
    return makeAndInit<ProfilePopup>(backgroundImage, exitNormalImage, exitSelectedImage);
}

void ProfilePopup::addMenuItems() {
    PopupLayer::addMenuItems();
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    Menu* menu = getPopupMenu();
    const Callback callback = std::bind_front(&ProfilePopup::profileMenuItemCallback, this);
    addButton(menu, id.profileClose, params.profileClosePosition, callback, 11, PROFILE_TAG_CLOSE);
    addButton(menu, id.profileCart, params.profileCartPosition, callback, 12, PROFILE_TAG_CART);
    addButton(menu, id.profileFeedback, params.profileFeedbackPosition, callback, 19, PROFILE_TAG_FEEDBACK);
    addButton(menu, id.profilePrivatePolicy, params.profilePrivatePolicyPosition, callback, 13, PROFILE_TAG_PRIVACY);
    addButton(menu, id.profileTermsOfUse, params.profileTermsOfUsePosition, callback, 19, PROFILE_TAG_TERMS);
    // The button exists only for a player who is not logged in while the popup is being built.
    // Otherwise loginItem stays null, and the listener has to test for that.
    if (!User::getInstance()->isLoggedFacebook()) {
        loginItem = addButton(menu, id.profileFacebookLogin, params.profileFacebookLoginPosition, callback, 6,
                              PROFILE_TAG_LOGIN);
    }
}

void ProfilePopup::addSprites() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    Sprite* panel = getBackgroundSprite();
    addSprite(panel, id.profileRibbon, params.profileRibbonPosition, 1);
    addSprite(panel, id.profileDash1, params.profileDash1Position, 3, anchor::LEFT);
    addSprite(panel, id.profileDash2, params.profileDash2Position, 4, anchor::LEFT);
    addSprite(panel, id.profileBananas, params.profileBananasPosition, 9);
    addSprite(panel, id.profileBestScoreText, params.profileBestScoreTextPosition, 7);
    addSprite(panel, id.profileDefaultAvatar, params.profileDefaultAvatarPosition, 5);
    addSprite(panel, id.profileHeaderText, params.profileHeaderTextPosition, 2);
    addSprite(panel, id.profileHeart, params.profileHeartPosition, 10);
}

void ProfilePopup::addLabels() {
    const GameParams& params = *GameParams::getInstance();
    const User* user = User::getInstance();
    Sprite* panel = getBackgroundSprite();

    // Created empty, because updateNameAndLifes supplies the text at the end of this method and
    // again after a login.
    nameLabel = addShadowedLabel(panel, "", params.defaultFontSize, params.profileNameLabelPosition, 13, anchor::LEFT);
    nameLabel->setFont(TEXT_FONT, params.defaultFontSize);
    keepOnBackground(addShadowedLabel(panel, "D.O.B: " + user->getBirthDateAsString(), params.smallFontSize,
                                      params.profileBirthDateLabelPosition, 14, anchor::LEFT));

    // Fits each value to the picture as soon as it is made. For the lives, which start as an empty
    // text, the fitting that counts comes later in updateNameAndLifes.
    const auto addValue = [&](const std::string& text, Vec2 position, int zOrder) {
        Label* label = addShadowedLabel(panel, text, params.valueFontSize, position, zOrder);
        keepOnBackground(label);
        return label;
    };
    addValue(StringUtil::formatWithCommas(MapManager::getInstance()->bestScore()), params.profileBestScoreLabelPosition,
             15);
    addValue(std::to_string(user->getBananas()), params.profileBananasLabelPosition, 17);
    livesLabel = addValue("", params.profileLivesLabelPosition, 18);
    // Has to come last, since it writes to nameLabel and livesLabel without testing them for null.
    updateNameAndLifes();
}

// Used both while building and after a successful login, so the two cannot drift apart. The best
// score and the bananas are not refreshed here and keep the values they had when the popup was
// built.
void ProfilePopup::updateNameAndLifes() {
    const User* user = User::getInstance();
    nameLabel->setString(StringUtil::cutString(user->getFullName(), MAX_NAME_LENGTH));
    livesLabel->setString(std::to_string(user->getTotalLifes()));
    // The fitting depends on the width of the text, so it is repeated after each change of the
    // strings.
    keepOnBackground(nameLabel);
    keepOnBackground(livesLabel);
}

void ProfilePopup::onEnter() {
    PopupLayer::onEnter();
    // The helper is given the address of a member of this popup, which is valid only as long as
    // the popup itself.
    FacebookHelper::getInstance()->addListener(&facebookActionListener);
}

void ProfilePopup::onExit() {
    PopupLayer::onExit();
    // Pairs with onEnter. If the listener stayed registered, a login that ended after the popup
    // was gone would call into a destroyed object.
    FacebookHelper::getInstance()->removeListener(&facebookActionListener, false);
}

// Only the close button shuts the popup; the others leave it open. The click sound follows every
// tap, whatever its tag.
void ProfilePopup::profileMenuItemCallback(MenuItem* sender) {
    switch (sender->getTag()) {
    case PROFILE_TAG_CLOSE:
        hide();
        AnythingHelper::analyticsEvent("Profile Close Click");
        break;
    case PROFILE_TAG_CART:
        showStoreAlert();
        AnythingHelper::analyticsEvent("Profile Cart Click", User::getInstance()->getTotalLifes());
        break;
    case PROFILE_TAG_LOGIN:
        // First, because a login that fails on the spot enables the button again.
        sender->setEnabled(false);
        User::getInstance()->loginFacebook();
        AnythingHelper::analyticsEvent("Profile Facebook Click");
        break;
    case PROFILE_TAG_FEEDBACK:
        UtilityHelper::getInstance()->sendFeedback(FEEDBACK_EMAIL, "Kovrelandine Feedback", mailContent());
        AnythingHelper::analyticsEvent("Profile Feedback Click");
        break;
    case PROFILE_TAG_PRIVACY:
        UrlOpener::open(PRIVACY_POLICY_URL);
        break;
    case PROFILE_TAG_TERMS:
        UrlOpener::open(TERMS_OF_USE_URL);
        break;
    default:
        break;
    }
    SoundManager::getInstance()->playSound(SOUND_NORMAL_BUTTON);
}

// The alert goes to the popup's parent, so it lies over the profile as a layer of its own and
// closes without taking the profile along. The popup must be in the scene at this point, because
// getParent() is used untested.
void ProfilePopup::showStoreAlert() {
    SmallPopup* alert = SmallPopup::createAlert("Store is not yet functional\nin this version!");
    alert->setTextSize(GameParams::getInstance()->hubFontSize);
    getParent()->addChild(alert, Z_ORDER_TOP_ALERT);
}

std::string ProfilePopup::mailContent() {
    const UtilityHelper* device = UtilityHelper::getInstance();
    // The leading line breaks leave room above the dashed line for the player's own message, with
    // the device details below it.
    std::string body = "\n\n--------------------------------\nThis my info:";
    body += "\n- User Id:         " + User::getInstance()->getUserId();
    body += "\n- MODEL:           " + device->getDeviceName();
    body += "\n- " + device->getOSName() + " version: " + device->getSystemVersion();
    body += "\n- Game version:    " + device->getAppVersion();
    return body;
}

// Runs while the popup is on screen, since the listener is registered only between onEnter and
// onExit.
void ProfilePopup::FacebookActionListener::onLoginSuccess() {
    popup->updateNameAndLifes();
    if (popup->loginItem != nullptr) {
        // The button is hidden, not removed, so loginItem remains a valid pointer for later
        // listener calls.
        popup->loginItem->setVisible(false);
    }
}

// Undoes the setEnabled(false) of the login tap so that the player can try again. A failed share
// arrives here too, possibly for a player who has no login button, hence the null test.
void ProfilePopup::FacebookActionListener::onLoginFailed() {
    if (popup->loginItem != nullptr) {
        popup->loginItem->setEnabled(true);
    }
}
