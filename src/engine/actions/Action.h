#pragma once

#include "engine/base/Counted.h"

#include <optional>

namespace engine {

class Node;

inline constexpr int NO_TAG = -1;

/// Something that happens to a node over time. It advances only while the node is in the running scene.
class Action : public Counted {
public:
    int getTag() const { return tag; }
    void setTag(int tag) { this->tag = tag; }
    /// The node that the action runs on; null before it starts and after it has been stopped.
    Node* getTarget() const { return target; }

    virtual void start(Node& node) { target = &node; }
    virtual void stop() { target = nullptr; }
    /// Spends `seconds`. When the action ends, the result is the time left over, which goes to whatever follows:
    /// that is why repeating actions do not drift.
    virtual std::optional<double> advance(double seconds) = 0;

    /// How long nothing will come of this action, and the frame loop may sleep.
    virtual double getIdleTime() const { return 0; }
    /// Whether it is moving, turning or scaling its node at the moment.
    virtual bool isMotion() const { return false; }

private:
    Node* target = nullptr;
    int tag = NO_TAG;
};

} // namespace engine
