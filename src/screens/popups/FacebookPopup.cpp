/*
 * Shows the reward for a Facebook login or share: a heart, a message, a bonus and two buttons. The
 * kind chosen in init selects the texts, and both buttons end in one callback that either hides
 * the popup or runs the caller's action. The buttons and the message label are kept in members,
 * which CongratulationPopup uses to adapt the finished popup.
 */
#include "screens/popups/FacebookPopup.h"

#include "resources/Defines.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/widgets/NodeHelpers.h"

using namespace engine;

FacebookPopup* FacebookPopup::create(int kind, Callback nextCallback, const std::string& exitNormalImage,
                                     const std::string& exitSelectedImage) {
    return makeAndInit<FacebookPopup>(kind, std::move(nextCallback), exitNormalImage, exitSelectedImage);
}

void FacebookPopup::init(int kind, Callback nextCallback, const std::string& exitNormalImage,
                         const std::string& exitSelectedImage) {
    // Set before PopupLayer::init, because addLabels reads it while the popup is being built. Set
    // later, it would come too late to choose the message and the bonus.
    this->kind = kind;
    this->nextCallback = std::move(nextCallback);
    PopupLayer::init(Defines::id.commonPopupMediumBg, exitNormalImage, exitSelectedImage);
}

void FacebookPopup::addMenuItems() {
    PopupLayer::addMenuItems();
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    const Callback callback = std::bind_front(&FacebookPopup::facebookMenuItemCallback, this);
    // Both buttons use the same callback, so their tags are what tells them apart.
    closeItem = addButton(getPopupMenu(), id.smallClose, params.facebookClosePosition, callback, 1, FACEBOOK_TAG_CLOSE);
    nextItem = addButton(getPopupMenu(), id.facebookNext, params.facebookNextPosition, callback, 2, FACEBOOK_TAG_NEXT);
}

void FacebookPopup::addSprites() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    Sprite* panel = getBackgroundSprite();
    addSprite(panel, id.facebookRibbon, params.facebookRibbonPosition, 3);
    addSprite(panel, id.facebookBigHeart, params.facebookBigHeartPosition);
    addSprite(panel, id.facebookCongratsText, params.facebookCongratsTextPosition, 10);
}

void FacebookPopup::addLabels() {
    const GameParams& params = *GameParams::getInstance();
    Sprite* panel = getBackgroundSprite();
    // Any kind other than login gets the texts for sharing.
    const bool isLogin = kind == FACEBOOK_POPUP_LOGIN;
    // Only the height comes from the parameters. The x is the middle of the panel, so the message
    // stays centred whatever the panel's width.
    messageLabel = addMessage(isLogin ? Defines::string.loginSucceededText : Defines::string.shareSucceededText,
                              {panel->getContentSize().center().x, params.facebookMessageLabelPosition.y}, 12);
    // Anchored at its left edge, so the text grows to the right from a fixed point.
    addShadowedLabel(panel, isLogin ? "+5" : "+1", params.symbolFontSize, params.facebookBonusLabelPosition, 12,
                     anchor::LEFT);
}

void FacebookPopup::facebookMenuItemCallback(MenuItem* item) {
    SoundManager::getInstance()->playSound(SOUND_NORMAL_BUTTON);
    // With a callback, next leaves the popup open, and closing it is up to the callback. Without
    // one, next hides it just as close does, and the test also avoids calling an empty function,
    // which would throw.
    if (item->getTag() == FACEBOOK_TAG_NEXT && nextCallback) {
        nextCallback(item);
    } else {
        hide();
    }
}
