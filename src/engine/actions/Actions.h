#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

/// The stock actions. Times are in seconds; each action runs on one node at a time.
namespace engine::actions {

Action* delay(float duration);
Action* call(std::function<void()> function);
Action* show();

Action* sequence(std::vector<Handle<Action>> steps);
/// Runs its parts side by side, and ends with the longest.
Action* together(std::vector<Handle<Action>> parts);
Action* repeatForever(Action* action);
/// Calls `function` once, `duration` from now.
Action* after(float duration, std::function<void()> function);
/// Calls `function` at the end of every `period`.
Action* every(float period, std::function<void()> function);

Action* moveTo(float duration, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action* moveBy(float duration, Vec2 distance);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* scaleTo(float duration, float scale);
/// Clockwise.
Action* rotateBy(float duration, float degrees);
Action* fadeTo(float duration, std::uint8_t opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);

} // namespace engine::actions
