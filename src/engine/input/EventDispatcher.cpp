#include "engine/input/EventDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

void collectInDrawingOrder(Node& node, std::vector<Handle<Node>>& listeners) {
    const auto collectChildren = [&](bool behind) {
        for (Node* child : node.getChildren()) {
            if ((child->getZOrder() < 0) == behind) {
                collectInDrawingOrder(*child, listeners);
            }
        }
    };
    collectChildren(true);
    if (node.getTouchListener() || node.getKeyListener()) {
        listeners.emplace_back(&node);
    }
    collectChildren(false);
}

template <class Listener, class Handler, class Event>
void notify(const std::shared_ptr<const Listener>& listener, Handler handler, const Event& event) {
    if (listener && (*listener).*handler) {
        ((*listener).*handler)(event);
    }
}

} // namespace

std::vector<Handle<Node>> EventDispatcher::listenersFromTop() const {
    std::vector<Handle<Node>> listeners;
    for (Node* root : roots()) {
        collectInDrawingOrder(*root, listeners);
    }
    std::ranges::reverse(listeners);
    return listeners;
}

void EventDispatcher::beginTouch(Vec2 location) {
    cancelTouch();
    const Touch began{location, location, location};
    touch = began;
    for (Node* node : listenersFromTop()) {
        const auto listener = node->getTouchListener();
        if (!listener || !listener->onBegan || !node->isShown()) {
            continue;
        }
        const bool claimed = listener->onBegan(began);
        if (!touch) {
            // The handler has cancelled the touch that it was being offered.
            notify(claimed ? listener : nullptr, &TouchListener::onCancelled, began);
            return;
        }
        if (claimed) {
            claimants.emplace_back(node);
            if (listener->swallows) {
                return;
            }
        }
    }
}

void EventDispatcher::moveTouch(Vec2 location) {
    if (!touch || touch->location == location) {
        return;
    }
    const Touch moved{location, touch->location, touch->startLocation};
    touch = moved;
    for (Node* node : std::vector(claimants)) {
        if (touch && node->isRunning()) {
            notify(node->getTouchListener(), &TouchListener::onMoved, moved);
        }
    }
}

void EventDispatcher::endTouch(Vec2 location) {
    moveTouch(location);
    finishTouch(&TouchListener::onEnded);
}

void EventDispatcher::cancelTouch() {
    finishTouch(&TouchListener::onCancelled);
}

void EventDispatcher::finishTouch(TouchHandler handler) {
    const std::optional<Touch> last = std::exchange(touch, std::nullopt);
    for (Node* node : std::exchange(claimants, {})) {
        if (last && node->isRunning()) {
            notify(node->getTouchListener(), handler, *last);
        }
    }
}

template <class Handler, class Event>
void EventDispatcher::sendToKeyListeners(Handler handler, const Event& event) {
    for (Node* node : listenersFromTop()) {
        if (const auto listener = node->getKeyListener(); listener && node->isShown()) {
            notify(listener, handler, event);
            if (listener->swallows) {
                return;
            }
        }
    }
}

void EventDispatcher::pressKey(KeyCode key) {
    sendToKeyListeners(&KeyListener::onPressed, key);
}

void EventDispatcher::releaseKey(KeyCode key) {
    sendToKeyListeners(&KeyListener::onReleased, key);
}

void EventDispatcher::typeText(const std::string& text) {
    sendToKeyListeners(&KeyListener::onText, text);
}

} // namespace engine
