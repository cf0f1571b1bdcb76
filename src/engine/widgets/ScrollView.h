#pragma once

#include "engine/scene/Layer.h"

#include <deque>

namespace engine {

/// A window onto a larger container, which the finger drags and flings. Its content size is the window's.
/// Every move goes through the container's `setPosition`, which a container may override to limit it.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    static ScrollView* create(Size viewSize, Node* container = nullptr);
    /// Without a container a plain node is made. The container's anchor becomes its bottom-left corner.
    void initScrollView(Size viewSize, Node* container);

    using Node::addChild;
    /// Children go into the container.
    void addChild(Node* child, int zOrder, int tag) override;
    Node* getContainer() const { return container; }

    void setDirection(Direction direction) { this->direction = direction; }
    Direction getDirection() const { return direction; }
    /// Whether the container can be pulled past its ends, from where it springs back.
    void setBounceable(bool bounceable) { this->bounceable = bounceable; }

    /// The container's position.
    Vec2 getOffset() const { return container->getPosition(); }
    void setOffset(Vec2 offset);
    /// Whether the present touch has become a drag.
    bool isTouchMoved() const { return touchMoved; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The offsets at which the container covers the window; one that is too small rests at the top left.
    Rect getOffsetRange() const;
    virtual void onScrolled() {}
    void drawTree(const DrawContext& context) override;

private:
    class Coasting;

    struct Sample {
        double time;
        Vec2 location;
    };

    Vec2 alongDirection(Vec2 movement) const;
    Vec2 withinRange(Vec2 offset) const;
    Vec2 releaseVelocity() const;
    void letGo(Vec2 velocity);

    Handle<Node> container;
    Direction direction = Direction::Both;
    bool bounceable = true;
    bool touchMoved = false;
    /// The finger's last moments, in the view's space.
    std::deque<Sample> trail;
};

} // namespace engine
