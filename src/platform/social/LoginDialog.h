#pragma once

#include "engine/widgets/EditBox.h"
#include "platform/dialogs/Dialog.h"

namespace platform {

/// Asks for the player's name, and cannot be accepted without one.
class LoginDialog : public Dialog, private engine::EditBoxDelegate {
public:
    /// In characters.
    static constexpr int MAX_NAME_LENGTH = 24;

    LoginDialog();

    /// Without the spaces around it.
    std::string getName() const;

    void onEnter() override;

private:
    class NameBox;

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::Handle<engine::EditBox> nameBox;
};

} // namespace platform
