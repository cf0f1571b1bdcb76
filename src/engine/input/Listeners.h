#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>

namespace engine {

/// The finger, in the scene's coordinates.
struct Touch {
    Vec2 location{0, 0};
    Vec2 previousLocation{0, 0};
    Vec2 startLocation{0, 0};

    Vec2 getDelta() const { return location - previousLocation; }
};

/// A node's part in a touch. A new touch is offered to the visible nodes from the top one down.
struct TouchListener {
    /// Returns true to claim the touch; only then do the other handlers hear of it.
    std::function<bool(const Touch&)> onBegan = {};
    std::function<void(const Touch&)> onMoved = {};
    std::function<void(const Touch&)> onEnded = {};
    std::function<void(const Touch&)> onCancelled = {};
    /// A claimed touch is not offered to the nodes below.
    bool swallows = false;
};

enum class KeyCode { Backspace, Delete, Left, Right, Home, End, Back = 6, Enter };

/// A node's part in the keyboard. Keys and text go to the visible nodes from the top one down.
struct KeyListener {
    std::function<void(KeyCode)> onPressed = {};
    std::function<void(KeyCode)> onReleased = {};
    /// Typed text, as UTF-8.
    std::function<void(const std::string&)> onText = {};
    /// Nothing reaches the nodes below.
    bool swallows = false;
};

} // namespace engine
