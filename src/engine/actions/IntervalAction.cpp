#include "engine/actions/IntervalAction.h"

#include <algorithm>

namespace engine {
namespace {

/// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double TOLERANCE = 1e-6;

} // namespace

void IntervalAction::start(Node& node) {
    Action::start(node);
    elapsed = 0;
}

std::optional<double> IntervalAction::advance(double seconds) {
    elapsed += seconds;
    if (getRemainingTime() > TOLERANCE) {
        update(static_cast<float>(elapsed / duration));
        return std::nullopt;
    }
    const double leftOver = std::max(0.0, -getRemainingTime());
    update(1);
    return leftOver;
}

} // namespace engine
