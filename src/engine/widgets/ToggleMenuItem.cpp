/*
 * Keeps several items as children in one place and shows only the selected one. Every change of
 * index passes through setSelectedIndex, which takes over the size of the new state before
 * updateLook centres the states in it.
 */
#include "engine/widgets/ToggleMenuItem.h"

#include <algorithm>

namespace engine {

ToggleMenuItem* ToggleMenuItem::create(std::vector<Handle<MenuItem>> states, Callback callback) {
    auto* item = make<ToggleMenuItem>();
    item->states = std::move(states);
    item->setCallback(std::move(callback));
    for (MenuItem* state : item->states) {
        item->addChild(state);
    }
    item->setSelectedIndex(0);
    return item;
}

void ToggleMenuItem::setSelectedIndex(int index) {
    // Without states the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    selectedIndex = std::clamp(index, 0, static_cast<int>(states.size()) - 1);
    setContentSize(states[selectedIndex]->getContentSize());
    updateLook();
}

void ToggleMenuItem::activate() {
    if (isEnabled()) {
        // With three states, index 2 goes on to (2 + 1) % 3 = 0.
        setSelectedIndex((selectedIndex + 1) % static_cast<int>(states.size()));
    }
    MenuItem::activate();
}

void ToggleMenuItem::updateLook() {
    for (MenuItem* state : states) {
        state->setVisible(state == states[selectedIndex]);
        state->setPosition(getContentSize().center());
        state->setEnabled(isEnabled());
        isSelected() ? state->selected() : state->unselected();
    }
}

} // namespace engine
