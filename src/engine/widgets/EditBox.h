#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

#include <limits>
#include <string>

namespace engine {

class EditBox;

/// Hears what the player does to an `EditBox`. It may set the box's text from any of these.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The player has pressed the return key, which also ends the editing.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// One line of text that the player types, anchored at its centre. A tap on it starts the editing, and a tap that
/// reaches it elsewhere ends it. While it is edited it keeps the back key, which only ends the editing.
class EditBox : public Layer {
public:
    static EditBox* create(Size size, Node* background, const std::string& fontFile, float fontSize);
    /// The background, if any, is stretched to the size.
    void initEditBox(Size size, Node* background, const std::string& fontFile, float fontSize);

    const std::string& getText() const { return textLabel->getString(); }
    /// Cuts the text to the maximum length, and does not tell the delegate.
    void setText(const std::string& text);
    void setPlaceholder(const std::string& placeholder);
    void setFontColor(Rgb color);
    void setPlaceholderColor(Rgb color) { placeholderLabel->setColor(color); }
    /// In characters.
    void setMaxLength(int maxLength);
    /// Borrowed.
    void setDelegate(EditBoxDelegate* delegate) { this->delegate = delegate; }

    void beginEditing();
    void endEditing();

    bool onTouchBegan(const Touch& touch) override;
    void onKeyPressed(KeyCode key) override;
    void onKeyReleased(KeyCode key) override;
    void onExit() override;

private:
    /// Replaces the characters from `first` up to `last`, as the player's own edit.
    void replace(int first, int last, const std::u32string& inserted);
    void type(const std::string& text);
    int length() const;
    float caretXAt(int characters) const;
    void moveCaretTo(int characters);

    Handle<Label> textLabel;
    Handle<Label> placeholderLabel;
    Handle<Node> caret;
    EditBoxDelegate* delegate = nullptr;
    int maxLength = std::numeric_limits<int>::max();
    /// How many characters lie after the caret: it stays in place when the delegate takes an edit back.
    int charactersAfterCaret = 0;
    bool editing = false;
};

} // namespace engine
