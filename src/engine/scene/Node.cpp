#include "engine/scene/Node.h"

#include "engine/scene/DrawContext.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class T>
T* findByTag(const std::vector<Handle<T>>& objects, int tag) {
    const auto found = std::ranges::find_if(objects, [tag](const T* object) { return object->getTag() == tag; });
    return found == objects.end() ? nullptr : found->get();
}

template <class T>
void eraseFrom(std::vector<Handle<T>>& objects, const T* object) {
    std::erase_if(objects, [object](const T* other) { return other == object; });
}

} // namespace

Node::~Node() {
    stopAllActions();
    for (Node* child : children) {
        child->parent = nullptr;
    }
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child->parent != nullptr) {
        child->parent->detachChild(child);
    }
    child->parent = this;
    child->zOrder = zOrder;
    child->tag = tag;
    insertChild(child);
    if (running) {
        child->onEnter();
    }
}

void Node::insertChild(Handle<Node> child) {
    const auto place =
        std::ranges::upper_bound(children, child->zOrder, {}, [](const Node* node) { return node->zOrder; });
    children.insert(place, std::move(child));
}

void Node::detachChild(Node* child) {
    // The child may be in the middle of one of its own handlers.
    keepForFrame(child);
    if (child->running) {
        child->onExit();
    }
    child->parent = nullptr;
    eraseFrom(children, child);
}

void Node::removeChild(Node* child) {
    if (child != nullptr && child->parent == this) {
        detachChild(child);
        child->stopActionsInTree();
    }
}

void Node::removeFromParent() {
    if (parent != nullptr) {
        parent->removeChild(this);
    }
}

Node* Node::getChildByTag(int tag) const {
    return findByTag(children, tag);
}

void Node::setZOrder(int zOrder) {
    this->zOrder = zOrder;
    if (parent != nullptr) {
        Handle<Node> self = this;
        eraseFrom(parent->children, this);
        parent->insertChild(std::move(self));
    }
}

bool Node::isShown() const {
    return running && visible && scale.x != 0 && scale.y != 0 && (parent == nullptr || parent->isShown());
}

Transform Node::getTransformToParent() const {
    Transform transform{{scale.x, 0}, {0, scale.y}, position};
    if (rotation != 0) {
        const float cosine = std::cos(glm::radians(rotation));
        const float sine = std::sin(glm::radians(rotation));
        transform.xAxis = Vec2(cosine, -sine) * scale.x;
        transform.yAxis = Vec2(sine, cosine) * scale.y;
    }
    transform.origin = transform.apply(-anchorPoint * contentSize.toVec2());
    return transform;
}

Transform Node::getTransformToWorld() const {
    return parent == nullptr ? getTransformToParent() : parent->getTransformToWorld() * getTransformToParent();
}

void Node::runAction(Action* action) {
    runningActions.emplace_back(action);
    action->start(*this);
}

void Node::runAction(Action* action, int actionTag) {
    action->setTag(actionTag);
    runAction(action);
}

void Node::stopAction(Action* action) {
    if (action != nullptr && action->getTarget() == this) {
        action->stop();
        eraseFrom(runningActions, action);
    }
}

void Node::stopActionByTag(int actionTag) {
    while (Action* action = getActionByTag(actionTag)) {
        action->stop();
        eraseFrom(runningActions, action);
    }
}

void Node::stopAllActions() {
    for (Action* action : std::exchange(runningActions, {})) {
        action->stop();
    }
}

void Node::stopActionsInTree() {
    stopAllActions();
    for (Node* child : children) {
        child->stopActionsInTree();
    }
}

Action* Node::getActionByTag(int actionTag) const {
    return findByTag(runningActions, actionTag);
}

void Node::setTouchListener(TouchListener listener) {
    touchListener = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::setKeyListener(KeyListener listener) {
    keyListener = std::make_shared<const KeyListener>(std::move(listener));
}

// Both work on a copy and look again at each child, since a child's handler may add or remove its siblings.
void Node::onEnter() {
    running = true;
    for (Node* child : std::vector(children)) {
        if (running && child->parent == this && !child->running) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    running = false;
    for (Node* child : std::vector(children)) {
        if (child->parent == this && child->running) {
            child->onExit();
        }
    }
}

void Node::visit(const DrawContext& parentContext) {
    if (!visible || opacity == 0) {
        return;
    }
    DrawContext context = parentContext;
    context.transform = parentContext.transform * getTransformToParent();
    context.tint = parentContext.tint * withAlpha(colors::WHITE, opacity);
    context.inMotion |= std::ranges::any_of(runningActions, [](const Action* action) { return action->isMotion(); });
    if (!context.transform.isFlat()) {
        drawTree(context);
    }
}

void Node::drawTree(const DrawContext& context) {
    DrawContext childContext = context;
    childContext.tint = context.tint * withAlpha(color);

    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child) {
        (*child)->visit(childContext);
    }
    draw(context);
    for (; child != children.end(); ++child) {
        (*child)->visit(childContext);
    }
}

} // namespace engine
