/*
 * Wraps a label as a menu item: `create` sizes the item and centres the label in it, and
 * `updateLook` shows the item's state by scale and colour.
 */
#include "engine/widgets/LabelMenuItem.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float PRESSED_SCALE = 1.2F;

} // namespace

LabelMenuItem* LabelMenuItem::create(Label* label, Callback callback) {
    auto* item = make<LabelMenuItem>();
    const Size size = label->getContentSize();
    // A label 12 wide and 30 high gives an item of 30 by 30.
    item->setContentSize({std::max(size.width, size.height), size.height});
    item->setCallback(std::move(callback));
    item->label = label;
    label->setAnchorPoint(anchor::CENTER);
    label->setPosition(item->getContentSize().center());
    item->addChild(label);
    return item;
}

void LabelMenuItem::updateLook() {
    // Only the label is scaled, so the touch area stays the same while pressed.
    label->setScale(isSelected() ? PRESSED_SCALE : 1);
    setColor(isEnabled() ? colors::WHITE : colors::GREY);
}

} // namespace engine
