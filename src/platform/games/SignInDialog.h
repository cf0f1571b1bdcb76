#pragma once

#include "platform/dialogs/Dialog.h"

namespace platform {

/// Asks a player who has signed out whether to sign in to the game services again.
class SignInDialog : public Dialog {
public:
    SignInDialog();
};

} // namespace platform
