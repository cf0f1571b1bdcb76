#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Hands the finger and the keyboard to the nodes' listeners. A handler may change the scene graph freely.
class EventDispatcher {
public:
    /// `roots` gives the trees that take input, the lowest first.
    explicit EventDispatcher(std::function<std::vector<Node*>()> roots) : roots(std::move(roots)) {}

    void beginTouch(Vec2 location);
    void moveTouch(Vec2 location);
    void endTouch(Vec2 location);
    /// Takes the finger away from whoever has it. Whatever covers the screen calls this, so that a button
    /// which was held down beneath it does not fire.
    void cancelTouch();

    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    void typeText(const std::string& text);

private:
    using TouchHandler = std::function<void(const Touch&)> TouchListener::*;

    std::vector<Handle<Node>> listenersFromTop() const;
    void finishTouch(TouchHandler handler);
    template <class Handler, class Event>
    void sendToKeyListeners(Handler handler, const Event& event);

    std::function<std::vector<Node*>()> roots;
    std::optional<Touch> touch;
    std::vector<Handle<Node>> claimants;
};

} // namespace engine
