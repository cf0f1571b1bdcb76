#pragma once

#include "engine/widgets/MenuItem.h"

namespace engine {

/// A button with a node for each look. It has the size of the normal one, and the looks are centred on it.
/// A look that is null is stood in for by the normal one. A disabled item shows its disabled look even under the
/// finger.
class SpriteMenuItem : public MenuItem {
public:
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setLooks(Node* normal, Node* selected, Node* disabled);
    void setNormalLook(Node* look);
    void setSelectedLook(Node* look) { replaceLook(selectedLook, look); }
    void setDisabledLook(Node* look) { replaceLook(disabledLook, look); }
    Node* getNormalLook() const { return normalLook; }
    Node* getSelectedLook() const { return selectedLook; }
    Node* getDisabledLook() const { return disabledLook; }

protected:
    void updateLook() override;

private:
    void replaceLook(Handle<Node>& slot, Node* look);

    Handle<Node> normalLook;
    Handle<Node> selectedLook;
    Handle<Node> disabledLook;
};

} // namespace engine
