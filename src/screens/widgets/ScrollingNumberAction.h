#pragma once

#include "engine/actions/IntervalAction.h"

/// Counts a label from one number to another.
class ScrollingNumberAction : public engine::IntervalAction {
public:
    static ScrollingNumberAction* create(int from, int to, float duration);
    ScrollingNumberAction(int from, int to, float duration)
        : IntervalAction(duration), startValue(from), endValue(to) {}

    void update(float progress) override;

private:
    int startValue;
    int endValue;
};
