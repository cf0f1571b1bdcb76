#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

/// A button of a `Menu`, anchored at its centre. Its touch area is its content rectangle, scaled with it.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    MenuItem() { setAnchorPoint(anchor::CENTER); }

    void setCallback(Callback callback) { this->callback = std::move(callback); }
    bool isEnabled() const { return enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return pressed; }

    /// The finger has come onto the item, or has left it.
    virtual void selected();
    virtual void unselected();
    /// Runs the callback, if the item is enabled.
    virtual void activate();

protected:
    /// Called whenever the item is pressed, released, enabled or disabled.
    virtual void updateLook() {}

private:
    Callback callback;
    bool enabled = true;
    bool pressed = false;
};

} // namespace engine
