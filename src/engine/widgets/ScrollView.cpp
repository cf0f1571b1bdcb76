/*
 * Moves a container behind a window, by the finger and afterwards by an action. A touch stops the
 * coasting and starts a trail of timed positions; moves extend the trail and shift the container;
 * the end or cancelling of the touch goes to `letGo`, which starts `Coasting` with the velocity
 * left over. These moves go through `setOffset`, which applies the bounce rule and calls
 * `onScrolled`.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/app/Director.h"
#include "engine/scene/DrawContext.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int COASTING_TAG = -100;
/// A finger that strays less than this part of the screen's width is still tapping.
constexpr float DRAG_THRESHOLD = 0.02F;
/// Past its ends the container follows the finger only by this much.
constexpr float OVERSCROLL_SHARE = 0.4F;
/// The speed of a fling is that of the finger's last moments.
constexpr double FLING_SECONDS = 0.1;
// How fast, per second, a fling dies down and an overscrolled container comes back.
constexpr float FRICTION = 4;
constexpr float SPRING = 14;
// In units a second and in units: below these the container is at rest.
constexpr float REST_SPEED = 6;
constexpr float REST_DISTANCE = 0.2F;

} // namespace

/// Carries the container on after the finger has left, and brings it back within its ends.
class ScrollView::Coasting : public Action {
public:
    Coasting(ScrollView& view, Vec2 velocity) : view(view), velocity(velocity) {}

    std::optional<double> advance(double seconds) override {
        const auto time = static_cast<float>(seconds);
        Vec2 offset = view.getOffset();
        const Vec2 overscroll = offset - view.withinRange(offset);
        // Both must be small: a container pulled out and held still has no speed but must still
        // come back. The last bit of overscroll is then removed at once.
        if (glm::length(velocity) < REST_SPEED && glm::length(overscroll) < REST_DISTANCE) {
            view.setOffset(offset - overscroll);
            return 0;
        }
        // Each axis is treated alone, so one may spring back while the other coasts. Within the
        // range the speed decays by exp(-4t) and the step is its integral: a fling of 800 units a
        // second covers at most 800 / 4 = 200. Past an end the speed dies at 28 a second, while
        // the overscroll itself shrinks by exp(-14t).
        for (const int axis : {0, 1}) {
            const float drag = overscroll[axis] == 0 ? FRICTION : 2 * SPRING;
            const float kept = std::exp(-drag * time);
            offset[axis] += velocity[axis] * (1 - kept) / drag - overscroll[axis] * (1 - std::exp(-SPRING * time));
            velocity[axis] *= kept;
        }
        view.setOffset(offset);
        return std::nullopt;
    }

private:
    ScrollView& view;
    Vec2 velocity;
};

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = make<ScrollView>();
    view->initScrollView(viewSize, container);
    return view;
}

void ScrollView::initScrollView(Size viewSize, Node* container) {
    setContentSize(viewSize);
    // On a repeated call the former container has to go before the member is overwritten.
    removeChild(this->container);
    this->container = container != nullptr ? container : Node::create();
    this->container->setAnchorPoint(anchor::BOTTOM_LEFT);
    // The class's own `addChild` would put the container into itself.
    Layer::addChild(this->container, 0, NO_TAG);
    listenToTouches(Input::Share);
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    container->addChild(child, zOrder, tag);
}

Rect ScrollView::getOffsetRange() const {
    // In a window 300 high, a container of 1000 has a slack of -700 and may lie from -700 (its top
    // in sight) to 0 (its bottom). One of 200 has a slack of 100, and both vertical bounds become
    // 100, which holds it at the top.
    const Vec2 slack = getContentSize().toVec2() - container->getContentSize().toVec2() * container->getScale();
    return Rect::between({std::min(slack.x, 0.0F), slack.y}, {0, std::max(slack.y, 0.0F)});
}

Vec2 ScrollView::withinRange(Vec2 offset) const {
    const Rect range = getOffsetRange();
    return glm::clamp(offset, range.origin, Vec2(range.right(), range.top()));
}

Vec2 ScrollView::alongDirection(Vec2 movement) const {
    return {direction == Direction::Vertical ? 0 : movement.x, direction == Direction::Horizontal ? 0 : movement.y};
}

void ScrollView::setOffset(Vec2 offset) {
    container->setPosition(bounceable ? offset : withinRange(offset));
    // Called even when the clamping has left the container where it was.
    onScrolled();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) {
        return false;
    }
    stopActionByTag(COASTING_TAG);
    touchMoved = false;
    trail = {{Director::get().getFrameTime(), convertToNodeSpace(touch.location)}};
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const float threshold = DRAG_THRESHOLD * Director::get().getVisibleSize().width;
    // Once a touch has become a drag it stays one, even if the finger returns to its start.
    touchMoved = touchMoved || glm::length(alongDirection(touch.location - touch.startLocation)) >= threshold;
    if (!touchMoved || trail.empty() || !isShown()) {
        return;
    }
    const Sample now{Director::get().getFrameTime(), convertToNodeSpace(touch.location)};
    // Until the drag begins the trail holds only the first point, so the first movement also makes
    // up for the distance below the threshold.
    const Vec2 movement = alongDirection(now.location - trail.back().location);
    trail.push_back(now);
    // Two samples stay however old they are, since a velocity needs both.
    while (trail.size() > 2 && now.time - trail.front().time > FLING_SECONDS) {
        trail.pop_front();
    }

    // Splits the movement into the part within the range and the rest, which is damped. With an
    // upper end of 0, an offset of -10 and a movement of 30, 10 count in full and 20 become 8, so
    // the container ends at 8.
    const Vec2 inside = withinRange(getOffset() + movement) - withinRange(getOffset());
    setOffset(getOffset() + inside + (movement - inside) * OVERSCROLL_SHARE);
}

Vec2 ScrollView::releaseVelocity() const {
    const Director& director = Director::get();
    // A finger that rested before lifting gives no fling.
    if (trail.size() < 2 || director.getFrameTime() - trail.back().time > FLING_SECONDS) {
        return {0, 0};
    }
    // At least one frame, so that samples close together in time do not give an enormous speed.
    const double seconds = std::max(director.getFrameTime() - trail.front().time, director.getFrameInterval());
    return alongDirection(trail.back().location - trail.front().location) / static_cast<float>(seconds);
}

void ScrollView::onTouchEnded(const Touch& /*touch*/) {
    letGo(releaseVelocity());
}

void ScrollView::onTouchCancelled(const Touch& /*touch*/) {
    letGo({0, 0});
}

void ScrollView::letGo(Vec2 velocity) {
    touchMoved = false;
    trail.clear();
    // Needed without any speed too: the touch stopped the former coasting, perhaps while the
    // container was past its end.
    runAction(make<Coasting>(*this, velocity), COASTING_TAG);
}

void ScrollView::drawTree(const DrawContext& context) {
    Layer::drawTree(context.clippedTo(getContentRect()));
}

} // namespace engine
