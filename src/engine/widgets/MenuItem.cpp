#include "engine/widgets/MenuItem.h"

namespace engine {

void MenuItem::setEnabled(bool enabled) {
    this->enabled = enabled;
    updateLook();
}

void MenuItem::selected() {
    pressed = true;
    updateLook();
}

void MenuItem::unselected() {
    pressed = false;
    updateLook();
}

void MenuItem::activate() {
    // A copy, since the callback may replace itself.
    if (const Callback action = callback; enabled && action) {
        action(this);
    }
}

} // namespace engine
