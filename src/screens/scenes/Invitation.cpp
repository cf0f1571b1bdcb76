/*
 * Chooses the text by the login state once, as the popup is built; accepting calls the same `User`
 * method either way, which has to tell login from sharing itself.
 */
#include "screens/scenes/Invitation.h"

#include "model/User.h"
#include "resources/Defines.h"
#include "screens/ZOrder.h"
#include "screens/popups/SmallPopup.h"

void showInvitation(engine::Node* host) {
    const std::string& text = User::getInstance()->isLoggedFacebook() ? Defines::string.shareInvitationText
                                                                      : Defines::string.loginInvitationText;
    const auto accept = [](engine::MenuItem*) { User::getInstance()->loginOrShareFacebook(); };
    host->addChild(SmallPopup::create(text, accept), Z_ORDER_ALERT);
}
