/*
 * Wraps a picture in a menu item of the same size, and shows the item's state by scaling and
 * tinting that picture.
 */
#include "platform/dialogs/DialogButton.h"

namespace platform {
namespace {

constexpr float PRESSED_SCALE = 0.94F;
constexpr engine::Rgb DISABLED_COLOR{130, 120, 110};

} // namespace

// The picture must not be null, and needs its final size by now, because the button copies it
// once.
DialogButton::DialogButton(engine::Node* picture) : picture(picture) {
    setContentSize(picture->getContentSize());
    picture->setPosition(getContentSize().center());
    addChild(picture);
}

void DialogButton::updateLook() {
    // Only the picture shrinks; the button's own size stays the same while it is pressed.
    picture->setScale(isSelected() ? PRESSED_SCALE : 1);
    picture->setColor(isEnabled() ? engine::colors::WHITE : DISABLED_COLOR);
}

} // namespace platform
