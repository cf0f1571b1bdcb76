#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// An action with a duration. A subclass turns the progress into a change of the target.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration(duration) {}

    void start(Node& node) override;
    std::optional<double> advance(double seconds) override;

    /// Called in every frame with the progress from 0 to 1; the last call has exactly 1.
    virtual void update(float progress) = 0;

protected:
    double getRemainingTime() const { return duration - elapsed; }

private:
    double duration;
    double elapsed = 0;
};

} // namespace engine
