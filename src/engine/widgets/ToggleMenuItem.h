#pragma once

#include "engine/widgets/MenuItem.h"

#include <vector>

namespace engine {

/// A button that shows one of several items, and steps to the next before it calls back.
class ToggleMenuItem : public MenuItem {
public:
    /// There must be at least one state; the first is shown.
    static ToggleMenuItem* create(std::vector<Handle<MenuItem>> states, Callback callback);

    int getSelectedIndex() const { return selectedIndex; }
    void setSelectedIndex(int index);

    void activate() override;

protected:
    void updateLook() override;

private:
    std::vector<Handle<MenuItem>> states;
    int selectedIndex = 0;
};

} // namespace engine
