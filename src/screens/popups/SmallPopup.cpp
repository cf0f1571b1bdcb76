/*
 * Builds a popup with a message and two buttons, and turns a tap on either of them into a sound,
 * the caller's callback where it applies, and the closing of the popup. An alert is the same popup
 * with its accept button taken out after it has been built. The message and callback are kept
 * first, so that the building steps can read them.
 */
#include "screens/popups/SmallPopup.h"

#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/widgets/NodeHelpers.h"

#include <cmath>

using namespace engine;

SmallPopup* SmallPopup::create(const std::string& message, Callback acceptCallback, const std::string& backgroundImage,
                               const std::string& exitNormalImage, const std::string& exitSelectedImage) {
    return makeAndInit<SmallPopup>(message, std::move(acceptCallback), backgroundImage, exitNormalImage,
                                   exitSelectedImage);
}

SmallPopup* SmallPopup::createAlert(const std::string& message) {
    SmallPopup* alert = create(message, {});
    Node* close = alert->getPopupMenu()->getChildByTag(SMALL_TAG_CLOSE);
    Node* accept = alert->getPopupMenu()->getChildByTag(SMALL_TAG_ACCEPT);
    // Close moves to the midpoint before accept goes, since both positions are needed: x values of
    // 100 and 300 give 200.
    close->setPosition((close->getPosition() + accept->getPosition()) / 2.0F);
    accept->removeFromParent();
    return alert;
}

void SmallPopup::init(const std::string& message, Callback acceptCallback, const std::string& backgroundImage,
                      const std::string& exitNormalImage, const std::string& exitSelectedImage) {
    this->message = message;
    this->acceptCallback = std::move(acceptCallback);
    PopupLayer::init(backgroundImage, exitNormalImage, exitSelectedImage);
}

void SmallPopup::addMenuItems() {
    PopupLayer::addMenuItems();
    const GameParams& params = *GameParams::getInstance();
    const Callback callback = std::bind_front(&SmallPopup::smallMenuItemCallback, this);
    addButton(getPopupMenu(), Defines::id.smallClose, params.smallClosePosition, callback, 1, SMALL_TAG_CLOSE);
    addButton(getPopupMenu(), Defines::id.smallAccept, params.smallAcceptPosition, callback, 2, SMALL_TAG_ACCEPT);
}

void SmallPopup::addLabels() {
    messageLabel = addMessage(message, GameParams::getInstance()->smallMessageLabelPosition, 3);
}

void SmallPopup::setTextSize(float fontSize) {
    // Fractions of a size are dropped, so 30.7 becomes 30.
    messageLabel->setFont(DISPLAY_FONT, std::trunc(fontSize));
    keepOnBackground(messageLabel);
}

void SmallPopup::smallMenuItemCallback(MenuItem* item) {
    SoundManager::getInstance()->playSound(SOUND_NORMAL_BUTTON);
    // An empty callback is allowed; accept then only closes the popup, as close does.
    if (item->getTag() == SMALL_TAG_ACCEPT && acceptCallback) {
        acceptCallback(item);
    }
    hide();
}
