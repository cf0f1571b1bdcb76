/*
 * Builds a question dialog around one text field and ties its accept button to what has been
 * typed. The constructor lays out the parts and makes the dialog the field's delegate, so a change
 * of text comes back to editBoxTextChanged and the return key to editBoxReturn. Both judge the
 * text through getName, so a name of spaces alone counts as none.
 */
#include "platform/social/LoginDialog.h"

#include "platform/dialogs/DialogTheme.h"

using namespace engine;

namespace platform {
namespace {

constexpr float PROMPT_Y = 170;
constexpr float PROMPT_SIZE = 15;
constexpr float FIELD_Y = 138;
constexpr Size FIELD_SIZE{169, 28};
/// The field's picture less its two ends.
constexpr Size TYPING_SIZE{123, 24};
constexpr float NAME_SIZE = 13;

} // namespace

/// The dialog's only field: it never loses the keyboard, and leaves the back key to the dialog.
class LoginDialog::NameBox : public EditBox {
public:
    explicit NameBox(LoginDialog& dialog) : dialog(dialog) {}

    bool onTouchBegan(const Touch& touch) override {
        return containsWorldPoint(touch.location) && EditBox::onTouchBegan(touch);
    }

    void onKeyReleased(KeyCode key) override { dialog.onKeyReleased(key); }

private:
    LoginDialog& dialog;
};

LoginDialog::LoginDialog() : nameBox(make<NameBox>(*this)) {
    const DialogTheme& theme = DialogTheme::current();
    buildQuestion("Log in", "Log in");
    // No change of text has been reported yet, so the state for an empty name is set by hand.
    getAcceptButton()->setEnabled(false);
    addText("What's your name?", {Face::Display, PROMPT_SIZE, GOLD, true}, middle(PROMPT_Y));

    add(createPicture(theme.textField, FIELD_SIZE), middle(FIELD_Y));
    nameBox->initEditBox(TYPING_SIZE, nullptr, theme.textFont, NAME_SIZE);
    nameBox->setFontColor(CREAM);
    nameBox->setPlaceholder(" Type it here");
    nameBox->setMaxLength(MAX_NAME_LENGTH);
    nameBox->setDelegate(this);
    add(nameBox, middle(FIELD_Y));
}

std::string LoginDialog::getName() const {
    const std::string& text = nameBox->getText();
    const std::size_t first = text.find_first_not_of(' ');
    // For "  Ann " the first letter is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are
    // kept. Spaces inside the name stay.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void LoginDialog::onEnter() {
    Dialog::onEnter();
    nameBox->beginEditing();
}

void LoginDialog::editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {
    getAcceptButton()->setEnabled(!getName().empty());
}

void LoginDialog::editBoxReturn(EditBox* box) {
    if (getName().empty()) {
        box->beginEditing();
    } else {
        getAcceptButton()->activate();
    }
}

} // namespace platform
