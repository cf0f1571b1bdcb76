/*
 * Builds a provider's dialog from the theme's pictures and runs it from opening to closing. One of
 * the build methods has to come before open, because buildPanel creates the backdrop, the panel
 * and the menu that the other methods use. The cancel and accept buttons and the back key all end
 * in close, which plays the closing animation, takes the dialog off the overlay and then reports
 * the outcome. The panel's content keeps its own units, and only the panel as a whole is scaled to
 * the screen.
 */
#include "platform/dialogs/Dialog.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "platform/dialogs/DialogButton.h"
#include "platform/dialogs/DialogTheme.h"

#include <algorithm>

using namespace engine;

namespace platform {
namespace {

constexpr float PICTURE_PIXELS_PER_UNIT = 4.7333F;
/// Around the panel, for the ribbon and the button that stick out.
constexpr Size OVERHANG{16, 46};
constexpr float TEXT_MARGIN = 20;
constexpr Size RIBBON_SIZE{192, 54};
constexpr float RIBBON_BELOW_TOP = 10;
constexpr float TITLE_BELOW_TOP = 2;
constexpr float TITLE_SIZE = 19;
constexpr Size BUTTON_SIZE{40, 40};
constexpr Size RULE_SIZE{172, 4};
constexpr float NOTE_SIZE = 10;
constexpr float NOTE_LINE = 12.5F;

namespace question {
constexpr float RULE_Y = 110;
constexpr float NOTE_Y = 97;
constexpr Rgb NOTE_COLOR{240, 211, 165};
constexpr float BUTTON_Y = 52;
constexpr float BUTTON_FROM_MIDDLE = 38;
constexpr float CAPTION_Y = 23;
constexpr float CAPTION_SIZE = 12;
} // namespace question

namespace page {
constexpr float NOTE_Y = 36;
constexpr Rgb NOTE_COLOR{122, 84, 48};
constexpr Vec2 CLOSE_POSITION{241, 371};
} // namespace page

constexpr Rgba OUTLINE_COLOR{52, 26, 7, 255};
constexpr float OUTLINE_WIDTH = 1;
constexpr Rgb PLAIN_BOX_COLOR{150, 110, 70};
constexpr std::uint8_t BACKDROP_OPACITY = 160;
constexpr int Z_ORDER_BUTTONS = 1;

constexpr float OPEN_SECONDS = 0.15F;
constexpr float CLOSE_SECONDS = 0.12F;
constexpr float CLOSED_SCALE = 0.85F;

} // namespace

// Recognises dialogs by their type among the overlay's direct children. One that is still fading
// out counts as open.
bool Dialog::isAnyOpen() {
    return std::ranges::any_of(Director::get().getOverlay().getChildren(),
                               [](Node* child) { return dynamic_cast<Dialog*>(child) != nullptr; });
}

// The callback must not be empty, because close takes an empty one as a sign that the dialog is
// already closing, and would then do nothing.
void Dialog::open(std::function<void(Outcome)> onClosed) {
    this->onClosed = std::move(onClosed);
    listenToTouches(Input::Swallow);
    listenToKeys(Input::Swallow);
    Director::get().getEventDispatcher().cancelTouch();
    Director::get().getOverlay().addChild(this);

    backdrop->setOpacity(0);
    backdrop->runAction(actions::fadeTo(OPEN_SECONDS, BACKDROP_OPACITY));
    // The panel grows from 85 percent of its final size: with a fitting scale of 2 it starts at
    // 1.7.
    panel->setScale(CLOSED_SCALE * fittingScale());
    panel->runAction(actions::scaleTo(OPEN_SECONDS, fittingScale()));
}

// Only the first call after open has an effect. A back key pressed during the fade finds the
// callback gone and returns, so the outcome is reported once.
void Dialog::close(Outcome outcome) {
    if (!onClosed) {
        return;
    }
    menu->setEnabled(false);
    // An opening animation may still be running and would work against the closing one. This has
    // to come before the new actions are started, or it would stop them as well.
    stopActionsInTree();
    backdrop->runAction(actions::fadeTo(CLOSE_SECONDS, 0));
    panel->runAction(actions::together(
        {actions::scaleTo(CLOSE_SECONDS, CLOSED_SCALE * fittingScale()), actions::fadeOut(CLOSE_SECONDS)}));
    // The callback moves into the action, which leaves the member empty from this moment on and
    // not only when the animation ends.
    runAction(actions::after(CLOSE_SECONDS, [this, outcome, report = std::exchange(onClosed, {})] {
        // The dialog leaves the overlay before the report, so isAnyOpen no longer counts it when
        // the callback runs, and the callback can open the next one.
        removeFromParent();
        report(outcome);
    }));
}

void Dialog::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) {
        close(Outcome::Cancelled);
    }
}

// Places the two buttons, and their captions below them, at equal distances from the middle. The
// panel is 215 wide, so the middle is 107.5, with cancel at 69.5 and accept at 145.5.
void Dialog::buildQuestion(const std::string& title, const std::string& acceptCaption) {
    const DialogTheme& theme = DialogTheme::current();
    buildPanel(theme.panel, QUESTION_PANEL, title);
    addRule(question::RULE_Y);
    addOfflineNote(question::NOTE_Y, question::NOTE_COLOR);

    const Vec2 aside{question::BUTTON_FROM_MIDDLE, 0};
    const TextStyle caption{Face::Display, question::CAPTION_SIZE, CREAM, true};
    cancelButton = addButton(theme.closeButton, middle(question::BUTTON_Y) - aside, Outcome::Cancelled);
    addText("Cancel", caption, middle(question::CAPTION_Y) - aside);
    acceptButton = addButton(theme.acceptButton, middle(question::BUTTON_Y) + aside, Outcome::Accepted);
    addText(acceptCaption, caption, middle(question::CAPTION_Y) + aside);
}

// Sets no accept button, so getAcceptButton stays null, and the outcome of a page is Cancelled
// unless a derived class closes it otherwise.
void Dialog::buildPage(const std::string& title) {
    const DialogTheme& theme = DialogTheme::current();
    buildPanel(theme.largePanel, PAGE_PANEL, title);
    addOfflineNote(page::NOTE_Y, page::NOTE_COLOR);
    cancelButton = addButton(theme.closeButton, page::CLOSE_POSITION, Outcome::Cancelled);
}

// Pictures are added from back to front: backdrop, panel, box, ribbon, title. The panel must exist
// before the first call of add, addText or middle, which all use it.
void Dialog::buildPanel(const std::string& picture, Size size, const std::string& title) {
    const Rect screen = Director::get().getVisibleRect();
    backdrop = Sprite::create();
    backdrop->setContentSize(screen.size);
    backdrop->setPosition(screen.center());
    backdrop->setColor(colors::BLACK);
    // The backdrop is a child of the dialog and not of the panel, so it keeps covering the screen
    // while the panel changes its scale.
    addChild(backdrop);

    panel = Node::create();
    panel->setContentSize(size);
    panel->setAnchorPoint(anchor::CENTER);
    panel->setPosition(screen.center());
    addChild(panel);
    add(createPicture(picture, size), size.center());
    add(createPicture(DialogTheme::current().ribbon, RIBBON_SIZE), middle(size.height - RIBBON_BELOW_TOP));
    addText(title, {Face::Display, TITLE_SIZE, CREAM, true}, middle(size.height - TITLE_BELOW_TOP));

    menu = Menu::create();
    // The higher order keeps the buttons above texts and pictures that are added to the panel
    // later.
    panel->addChild(menu, Z_ORDER_BUTTONS);
}

// The height is that of the first line; the second is 12.5 units lower, so a question has them at
// 97 and 84.5.
void Dialog::addOfflineNote(float y, Rgb color) {
    const TextStyle style{Face::Text, NOTE_SIZE, color};
    addText("This is offline.", style, middle(y));
    addText("Nothing leaves this computer.", style, middle(y - NOTE_LINE));
}

// The menu has to exist already. The theme is looked up at the press, so the click is whatever
// sound the theme holds at that time.
MenuItem* Dialog::addButton(const std::string& picture, Vec2 position, std::function<void()> pressed) {
    auto* button = make<DialogButton>(createPicture(picture, BUTTON_SIZE));
    button->setPosition(position);
    button->setCallback([pressed = std::move(pressed)](MenuItem* /*sender*/) {
        DialogTheme::current().playClick();
        pressed();
    });
    menu->addChild(button);
    return button;
}

Sprite* Dialog::createPicture(const std::string& file, Size size) {
    Sprite* picture = Sprite::create();
    if (file.empty()) {
        picture->setColor(PLAIN_BOX_COLOR);
    } else {
        picture->setPicture(file);
    }
    // The size is set last, so the picture fills the requested size whatever its own dimensions
    // are, and the plain box gets the same room.
    picture->setContentSize(size);
    return picture;
}

void Dialog::add(Node* node, Vec2 position) {
    node->setPosition(position);
    panel->addChild(node);
}

Label* Dialog::addText(const std::string& text, const TextStyle& style, Vec2 position, Vec2 anchorPoint) {
    const DialogTheme& theme = DialogTheme::current();
    Label* label = Label::create(text, style.face == Face::Display ? theme.displayFont : theme.textFont, style.size);
    label->setColor(style.color);
    label->setAnchorPoint(anchorPoint);
    if (style.outlined) {
        label->setOutline(OUTLINE_COLOR, OUTLINE_WIDTH);
    }
    // Leaves a margin on both sides: 175 units for a text on a question, 214 on a page. The limit
    // is always the full panel's, even for a text that is placed off the middle. The font and the
    // outline are set before this, so that the label is fitted in its final look.
    label->shrinkToFit(panel->getContentSize().width - 2 * TEXT_MARGIN);
    add(label, position);
    return label;
}

void Dialog::addRule(float y) {
    add(createPicture(DialogTheme::current().rule, RULE_SIZE), middle(y));
}

// Takes the smallest of the pictures' natural scale and the scales at which the panel with its
// overhang fits the width and the height. For a question on a visible area of 480 by 320 with a
// content scale of 2, these are 2.37, 480 / 231 = 2.08 and 320 / 266 = 1.20, so the height
// decides. The panel must have been built.
float Dialog::fittingScale() const {
    const Director& director = Director::get();
    const Vec2 fit = director.getVisibleSize().toVec2() / (panel->getContentSize().toVec2() + OVERHANG.toVec2());
    return std::min({PICTURE_PIXELS_PER_UNIT / director.getContentScale(), fit.x, fit.y});
}

} // namespace platform
