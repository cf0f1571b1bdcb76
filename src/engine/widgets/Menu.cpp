/*
 * Follows a touch over the menu's items and activates the one under the finger when it lifts.
 * Touch handlers look up the item and hand it to `press`, the one place that changes `pressedItem`
 * and tells the old and the new item.
 */
#include "engine/widgets/Menu.h"

namespace engine {

void Menu::setEnabled(bool enabled) {
    this->enabled = enabled;
    if (!enabled) {
        press(nullptr);
    }
}

MenuItem* Menu::itemAt(Vec2 location) const {
    // Goes from the last child to the first, so the upper item wins. A disabled menu skips the
    // loop and finds nothing.
    for (auto child = getChildren().rbegin(); enabled && child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item != nullptr && item->isEnabled() && item->isShown() && item->containsWorldPoint(location)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    const Handle<MenuItem> released = std::exchange(pressedItem, item);
    // Moves within one item must not select it again.
    if (released == item) {
        return;
    }
    if (released) {
        released->unselected();
    }
    if (item != nullptr) {
        item->selected();
    }
}

bool Menu::onTouchBegan(const Touch& touch) {
    press(itemAt(touch.location));
    return pressedItem != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
    // Kept in a handle, since `press` clears `pressedItem`. The item is thus unselected before its
    // callback runs.
    const Handle<MenuItem> item = pressedItem;
    press(nullptr);
    if (item && item->isShown()) {
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    press(nullptr);
}

void Menu::onExit() {
    Layer::onExit();
    press(nullptr);
}

} // namespace engine
