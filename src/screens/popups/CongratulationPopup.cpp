/*
 * Turns the login form of FacebookPopup into a popup with one centred button and its own message.
 */
#include "screens/popups/CongratulationPopup.h"

void CongratulationPopup::init() {
    // The base must build the items and the label first, as the lines below change them. The login
    // kind gives the "+5" bonus, and the empty callback makes the next button hide the popup.
    FacebookPopup::init(FACEBOOK_POPUP_LOGIN, {}, "", "");
    // Clears the member before the node goes, so no pointer to a removed button is left behind.
    std::exchange(closeItem, nullptr)->removeFromParent();
    centerHorizontally(nextItem);
    messageLabel->setString("congratulation for\nfirst winning");
    keepOnBackground(messageLabel);
}
