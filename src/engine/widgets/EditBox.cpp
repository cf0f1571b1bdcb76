/*
 * Edits a single line of text inside a clipping window that holds a text label, a placeholder
 * label and a blinking caret. Key and touch handlers turn input into either a caret move or a call
 * of `replace`, which goes through `setText` and then tells the delegate. The caret is stored as a
 * count of the characters after it, so its position is worked out from the text's present length.
 * Changes of the text or of the editing state run through `moveCaretTo`, which brings the count,
 * the scroll and the blinking into line.
 */
#include "engine/widgets/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/base/Strings.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr float BLINK_SECONDS = 0.5F;
constexpr std::uint8_t PLACEHOLDER_OPACITY = 150;
// As parts of the font size.
constexpr float CARET_WIDTH = 0.09F;
constexpr float PADDING = 0.25F;

// Tab and line breaks count too, so typed input cannot break the single line. `setText` does not
// filter them.
bool isControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

} // namespace

EditBox* EditBox::create(Size size, Node* background, const std::string& fontFile, float fontSize) {
    auto* box = make<EditBox>();
    box->initEditBox(size, background, fontFile, fontSize);
    return box;
}

void EditBox::initEditBox(Size size, Node* background, const std::string& fontFile, float fontSize) {
    setContentSize(size);
    setAnchorPoint(anchor::CENTER);
    if (background != nullptr) {
        background->setAnchorPoint(anchor::BOTTOM_LEFT);
        background->setContentSize(size);
        addChild(background);
    }

    auto* window = ClippingNode::create();
    window->setContentSize(size);
    addChild(window);
    textLabel = Label::create("", fontFile, fontSize);
    placeholderLabel = Label::create("", fontFile, fontSize);
    placeholderLabel->setOpacity(PLACEHOLDER_OPACITY);
    caret = Sprite::create();
    caret->setContentSize({CARET_WIDTH * fontSize, fontSize});
    caret->setVisible(false);
    // All three parts start from the same point: at a font size of 40 that is 10 units from the
    // left edge, halfway up.
    for (Node* part : std::initializer_list<Node*>{placeholderLabel, textLabel, caret}) {
        part->setAnchorPoint(anchor::LEFT);
        part->setPosition({PADDING * fontSize, size.height / 2});
        window->addChild(part);
    }
    listenToTouches(Input::Swallow);
}

void EditBox::setText(const std::string& text) {
    // The cut is made on whole characters, not on UTF-8 bytes, so it cannot split one.
    textLabel->setString(toUtf8(toUtf32(text).substr(0, maxLength)));
    placeholderLabel->setVisible(getText().empty());
    // With "ab|cd" the count is 2, so setting "abcdef" puts the caret after the fourth character.
    // A text shorter than the count gives a negative position, which `moveCaretTo` clamps to 0.
    moveCaretTo(length() - charactersAfterCaret);
}

void EditBox::setPlaceholder(const std::string& placeholder) {
    placeholderLabel->setString(placeholder);
}

void EditBox::setFontColor(Rgb color) {
    textLabel->setColor(color);
    caret->setColor(color);
}

void EditBox::setMaxLength(int maxLength) {
    // A negative limit would turn into a huge count in `substr` and cut nothing.
    this->maxLength = std::max(maxLength, 0);
    setText(getText());
}

void EditBox::beginEditing() {
    // Later calls do nothing, so each tap may call this without the delegate hearing of a second
    // beginning.
    if (std::exchange(editing, true)) {
        return;
    }
    setKeyListener({.onPressed = std::bind_front(&EditBox::onKeyPressed, this),
                    .onReleased = std::bind_front(&EditBox::onKeyReleased, this),
                    .onText = std::bind_front(&EditBox::type, this),
                    .swallows = true});
    moveCaretTo(length());
    if (delegate != nullptr) {
        delegate->editBoxEditingDidBegin(this);
    }
}

void EditBox::endEditing() {
    if (!std::exchange(editing, false)) {
        return;
    }
    setKeyListener({});
    // As `editing` is already false, this also hides the caret, stops its blinking and scrolls
    // back to the start.
    moveCaretTo(length());
    if (delegate != nullptr) {
        delegate->editBoxEditingDidEnd(this);
    }
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) {
        endEditing();
        return false;
    }
    // Measured before `beginEditing`, which scrolls to the end of the text and would shift the
    // letters under the finger.
    const float x = textLabel->convertToNodeSpace(touch.location).x;
    int nearest = 0;
    // The caret goes to the nearest gap between letters. With gaps at 0, 10 and 30, a tap at 18
    // passes the midpoint 5 but not 20, and so gives 1.
    while (nearest < length() && x > std::midpoint(caretXAt(nearest), caretXAt(nearest + 1))) {
        ++nearest;
    }
    beginEditing();
    // Must follow `beginEditing`, which puts the caret at the end.
    moveCaretTo(nearest);
    return true;
}

void EditBox::onKeyPressed(KeyCode key) {
    const int at = length() - charactersAfterCaret;
    switch (key) {
    case KeyCode::Backspace:
        // At the start of the text the range is empty, and `replace` returns without telling the
        // delegate.
        replace(std::max(at - 1, 0), at, {});
        break;
    case KeyCode::Delete:
        replace(at, std::min(at + 1, length()), {});
        break;
    case KeyCode::Left:
        moveCaretTo(at - 1);
        break;
    case KeyCode::Right:
        moveCaretTo(at + 1);
        break;
    case KeyCode::Home:
        moveCaretTo(0);
        break;
    case KeyCode::End:
        moveCaretTo(length());
        break;
    case KeyCode::Enter:
        // The delegate hears that the editing has ended before it hears of the return key.
        endEditing();
        if (delegate != nullptr) {
            delegate->editBoxReturn(this);
        }
        break;
    case KeyCode::Back:
        break;
    }
}

void EditBox::onKeyReleased(KeyCode key) {
    // Not on the press: the release would then reach the screen below, and leave it.
    if (key == KeyCode::Back) {
        endEditing();
    }
}

void EditBox::onExit() {
    Layer::onExit();
    endEditing();
}

void EditBox::type(const std::string& text) {
    std::u32string characters = toUtf32(text);
    std::erase_if(characters, isControl);
    const int at = length() - charactersAfterCaret;
    // Cutting the input here protects the text after the caret. With a limit of 4, typing "xyz"
    // into "ab|c" gives "abxc"; left to `setText`, the cut would drop the "c" instead.
    replace(at, at, characters.substr(0, maxLength - length()));
}

void EditBox::replace(int first, int last, const std::u32string& inserted) {
    if (first == last && inserted.empty()) {
        return;
    }
    // Set before `setText`, which places the caret by it. Replacing the "b" of "abcd" by "xy"
    // leaves 2 characters after the caret, so in "axycd" it stands at 3, just behind the
    // insertion.
    charactersAfterCaret = length() - last;
    // The delegate gets a copy, which stays as it is when the delegate sets another text.
    const std::string edited = toUtf8(toUtf32(getText()).replace(first, last - first, inserted));
    setText(edited);
    if (delegate != nullptr) {
        delegate->editBoxTextChanged(this, edited);
    }
}

int EditBox::length() const {
    return static_cast<int>(toUtf32(getText()).size());
}

// The label counts in UTF-16 units, so the characters before the caret are converted to find how
// many units they take. A character beyond U+FFFF takes two.
float EditBox::caretXAt(int characters) const {
    return textLabel->getCaretX(static_cast<int>(toUtf16(toUtf8(toUtf32(getText()).substr(0, characters))).size()));
}

void EditBox::moveCaretTo(int characters) {
    characters = std::clamp(characters, 0, length());
    charactersAfterCaret = length() - characters;

    // The text scrolls no further than it must to keep the caret in the box. At rest it shows its start.
    const float padding = PADDING * textLabel->getFontSize();
    const float room = std::max(0.0F, getContentSize().width - 2 * padding);
    const float caretX = caretXAt(characters);
    // Starts from the present scroll, lowered if the text has become too short to fill the room.
    float scroll = std::min(padding - textLabel->getPosition().x, caretXAt(length()) - room);
    // The clamp keeps the caret within the room, and the outer maximum keeps a short text at the
    // left. With a room of 100, a text 130 wide and the caret at its end, a scroll of 0 becomes
    // 30; moving the caret to the start brings it back to 0.
    scroll = editing ? std::max(0.0F, std::clamp(scroll, caretX - room, caretX)) : 0;
    textLabel->setPosition({padding - scroll, textLabel->getPosition().y});
    caret->setPosition(textLabel->getPosition() + Vec2(caretX, 0));

    // Ends the former blinking, so that actions do not pile up and the caret is visible right
    // after each move.
    caret->stopAllActions();
    caret->setVisible(editing);
    if (editing) {
        caret->runAction(actions::every(BLINK_SECONDS, [this] { caret->setVisible(!caret->isVisible()); }));
    }
}

} // namespace engine
