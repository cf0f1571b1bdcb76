#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Counted.h"
#include "engine/base/Geometry.h"
#include "engine/input/Listeners.h"

#include <memory>
#include <vector>

namespace engine {

struct DrawContext;

/// An element of the scene graph. It owns its children, its actions and its listeners.
/// Its own space has the origin at the bottom-left corner of its content; colour and opacity pass on to its children.
class Node : public Counted {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    /// Takes the child from its former parent, if it has one. Children are drawn by z-order, equal ones in the order
    /// of adding, those below zero behind their parent.
    void addChild(Node* child) { addChild(child, child->zOrder); }
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child->tag); }
    virtual void addChild(Node* child, int zOrder, int tag);
    /// Also stops the actions of the child and all below it. The child lives at least to the end of the frame.
    void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    virtual void removeFromParent();

    Node* getParent() const { return parent; }
    /// In drawing order.
    const std::vector<Handle<Node>>& getChildren() const { return children; }
    Node* getChildByTag(int tag) const;
    int getTag() const { return tag; }
    void setTag(int tag) { this->tag = tag; }
    int getZOrder() const { return zOrder; }
    void setZOrder(int zOrder);

    /// Where the anchor point lies in the parent's space.
    Vec2 getPosition() const { return position; }
    virtual void setPosition(Vec2 position) { this->position = position; }
    Vec2 getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(Vec2 anchorPoint) { this->anchorPoint = anchorPoint; }
    Size getContentSize() const { return contentSize; }
    void setContentSize(Size contentSize) { this->contentSize = contentSize; }
    Vec2 getScale() const { return scale; }
    void setScale(Vec2 scale) { this->scale = scale; }
    void setScale(float scale) { this->scale = {scale, scale}; }
    /// Scales the node down if its content is wider than `width`, and otherwise back to its own size.
    void shrinkToFit(float width) { setScale(contentSize.width > width ? width / contentSize.width : 1); }
    /// Degrees, clockwise.
    float getRotation() const { return rotation; }
    void setRotation(float rotation) { this->rotation = rotation; }

    bool isVisible() const { return visible; }
    void setVisible(bool visible) { this->visible = visible; }
    /// In the running scene, and neither it nor any ancestor is hidden or scaled to nothing. Only then it takes input.
    bool isShown() const;
    Rgb getColor() const { return color; }
    void setColor(Rgb color) { this->color = color; }
    std::uint8_t getOpacity() const { return opacity; }
    void setOpacity(std::uint8_t opacity) { this->opacity = opacity; }

    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getTransformToWorld().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getTransformToWorld().inverse().apply(worldPoint); }
    /// In the node's own space.
    Rect getContentRect() const { return {{0, 0}, contentSize}; }
    /// In the parent's space.
    Rect getBoundingBox() const { return getTransformToParent().apply(getContentRect()); }
    Rect getWorldBoundingBox() const { return getTransformToWorld().apply(getContentRect()); }
    bool containsWorldPoint(Vec2 point) const { return getContentRect().contains(convertToNodeSpace(point)); }

    void runAction(Action* action);
    void runAction(Action* action, int actionTag);
    void stopAction(Action* action);
    void stopActionByTag(int actionTag);
    void stopAllActions();
    /// Stops the actions of this node and of all below it.
    void stopActionsInTree();
    Action* getActionByTag(int actionTag) const;
    const std::vector<Handle<Action>>& getActions() const { return runningActions; }

    void setTouchListener(TouchListener listener);
    void setKeyListener(KeyListener listener);
    std::shared_ptr<const TouchListener> getTouchListener() const { return touchListener; }
    std::shared_ptr<const KeyListener> getKeyListener() const { return keyListener; }

    /// The node has become part of the running scene, or ceased to be. An override calls the base first.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running; }

    /// Draws the node and all below it, given the parent's context.
    void visit(const DrawContext& parentContext);

protected:
    /// Draws the node's own content.
    virtual void draw(const DrawContext& /*context*/) {}
    /// Draws the children and, in their midst, the node. Overridden by nodes that clip.
    virtual void drawTree(const DrawContext& context);

private:
    void insertChild(Handle<Node> child);
    void detachChild(Node* child);

    Node* parent = nullptr;
    std::vector<Handle<Node>> children;
    std::vector<Handle<Action>> runningActions;
    std::shared_ptr<const TouchListener> touchListener;
    std::shared_ptr<const KeyListener> keyListener;

    Vec2 position{0, 0};
    Vec2 anchorPoint = anchor::BOTTOM_LEFT;
    Vec2 scale{1, 1};
    Size contentSize;
    float rotation = 0;
    int zOrder = 0;
    int tag = NO_TAG;
    Rgb color = colors::WHITE;
    std::uint8_t opacity = OPAQUE;
    bool visible = true;
    bool running = false;
};

} // namespace engine
