#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// Turns touches into clicks of the `MenuItem`s among its children. It lies at its parent's origin, and swallows
/// only the touches that begin on a shown and enabled item; of two in one place it takes the upper.
class Menu : public Layer {
public:
    static Menu* create() { return make<Menu>(); }
    Menu() { listenToTouches(Input::Swallow); }

    /// A disabled menu looks the same but lets every touch pass, and drops a press that is under way.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 location) const;
    void press(MenuItem* item);

    Handle<MenuItem> pressedItem;
    bool enabled = true;
};

} // namespace engine
