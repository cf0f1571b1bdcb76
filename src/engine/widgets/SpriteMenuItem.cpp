/*
 * Shows one of up to three child nodes according to the item's state. The setters swap a node
 * through `replaceLook`, which ends in `updateLook`, where the visible look is chosen anew.
 */
#include "engine/widgets/SpriteMenuItem.h"

namespace engine {

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = make<SpriteMenuItem>();
    item->setLooks(normal, selected, disabled);
    item->setCallback(std::move(callback));
    return item;
}

void SpriteMenuItem::setLooks(Node* normal, Node* selected, Node* disabled) {
    setNormalLook(normal);
    setSelectedLook(selected);
    setDisabledLook(disabled);
}

void SpriteMenuItem::setNormalLook(Node* look) {
    // Set before `replaceLook`, which centres the looks by this size.
    setContentSize(look != nullptr ? look->getContentSize() : Size{});
    replaceLook(normalLook, look);
}

void SpriteMenuItem::replaceLook(Handle<Node>& slot, Node* look) {
    // The old look must leave while the slot still refers to it.
    removeChild(slot);
    slot = look;
    if (look != nullptr) {
        look->setAnchorPoint(anchor::CENTER);
        addChild(look);
    }
    updateLook();
}

void SpriteMenuItem::updateLook() {
    const Node* special = !isEnabled() ? disabledLook.get() : isSelected() ? selectedLook.get() : nullptr;
    const Node* shown = special != nullptr ? special : normalLook.get();
    for (Node* look : {normalLook.get(), selectedLook.get(), disabledLook.get()}) {
        if (look != nullptr) {
            // Every look is centred again, since a new normal look may have changed the item's
            // size.
            look->setPosition(getContentSize().center());
            look->setVisible(look == shown);
        }
    }
}

} // namespace engine
