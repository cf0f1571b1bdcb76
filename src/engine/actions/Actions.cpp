/*
 * Makes the actions that wait, call a function or change one property of a node. Most are a
 * `Tween` around a `begin` function: starting the action lets `begin` read the node and return a
 * step, which `update` then calls with the progress of each frame. As the node is read at the
 * start and not when the action is made, a step in a sequence sets out from where the one before
 * it left the node.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/IntervalAction.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine::actions {
namespace {

constexpr float FULL_TURN = 360;

class Delay : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

    void update(float /*progress*/) override {}
    // Nothing changes until the delay is over, so all that is left of it can be slept through.
    double getIdleTime() const override { return getRemainingTime(); }
};

/// Changes a node from the state in which it finds it. `begin` looks at the node and gives the step for every frame.
class Tween : public IntervalAction {
public:
    enum class Kind { Motion, Other };
    using Step = std::function<void(float progress)>;
    using Begin = std::function<Step(Node&)>;

    Tween(float duration, Kind kind, Begin begin) : IntervalAction(duration), kind(kind), begin(std::move(begin)) {}

    void start(Node& node) override {
        IntervalAction::start(node);
        step = begin(node);
    }
    void update(float progress) override { step(progress); }
    bool isMotion() const override { return kind == Kind::Motion; }

private:
    Kind kind;
    // Kept after the start: a repeated action calls it again, and the step made by `call` refers
    // to the function stored inside it.
    Begin begin;
    Step step;
};

Action* motion(float duration, Tween::Begin begin) {
    return make<Tween>(duration, Tween::Kind::Motion, std::move(begin));
}

Action* change(float duration, Tween::Begin begin) {
    return make<Tween>(duration, Tween::Kind::Other, std::move(begin));
}

Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

} // namespace

Action* delay(float duration) {
    return make<Delay>(duration);
}

Action* call(std::function<void()> function) {
    // With a duration of 0 the first advance goes straight to progress 1, so the function runs
    // once per start and uses up no time.
    return change(0, [function = std::move(function)](Node&) { return [&function](float) { function(); }; });
}

Action* show() {
    return change(0, [](Node& node) { return [&node](float) { node.setVisible(true); }; });
}

Action* moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0, 0);
}

Action* moveBy(float duration, Vec2 distance) {
    return motion(duration, [distance](Node& node) {
        return [&node, distance, from = node.getPosition(), last = node.getPosition()](float progress) mutable {
            // Takes in what others have done to the position since the last step. With a distance
            // of 100 from x = 0, half-way is 50; if something then moves the node to 60, `from`
            // becomes 10 and the move ends at 110.
            from += node.getPosition() - last;
            node.setPosition(from + distance * progress);
            last = node.getPosition();
        };
    });
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return motion(duration, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float progress) {
            // Each jump is a parabola over a phase from 0 to 1. With 2 jumps, progress 0.25 gives
            // phase 0.5 and the full height; progress 1 gives phase 0, so the node lands exactly
            // on `position`.
            const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0F);
            node.setPosition(between(from, position, progress) + Vec2(0, 4 * height * phase * (1 - phase)));
        };
    });
}

Action* scaleTo(float duration, float scale) {
    return motion(duration, [scale](Node& node) {
        return [&node, scale, from = node.getScale()](float progress) {
            node.setScale(between(from, Vec2(scale), progress));
        };
    });
}

Action* rotateBy(float duration, float degrees) {
    return motion(duration, [degrees](Node& node) {
        // Drops whole turns, 370 becoming 10, so that the angle does not grow with every
        // repetition and lose precision.
        return [&node, degrees, from = std::fmod(node.getRotation(), FULL_TURN)](float progress) {
            node.setRotation(from + degrees * progress);
        };
    });
}

Action* fadeTo(float duration, std::uint8_t opacity) {
    return change(duration, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, to, from = static_cast<float>(node.getOpacity())](float progress) {
            node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, to, progress))));
        };
    });
}

Action* fadeIn(float duration) {
    return fadeTo(duration, OPAQUE);
}

Action* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

} // namespace engine::actions
