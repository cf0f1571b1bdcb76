#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"

/// A panel that grows out of a button. While it is open, the item that closes it lies over that button.
struct PopOut {
    bool isOpen() const { return downItem->isVisible(); }
    void open() const;
    /// Does nothing when it is closed.
    void close() const;

    engine::MenuItem* button = nullptr;
    engine::MenuItem* downItem = nullptr;
    engine::Sprite* panel = nullptr;
};
