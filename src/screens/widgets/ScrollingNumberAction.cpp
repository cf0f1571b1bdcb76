#include "screens/widgets/ScrollingNumberAction.h"

#include "engine/text/Label.h"
#include "model/text/StringUtil.h"

#include <cmath>

ScrollingNumberAction* ScrollingNumberAction::create(int from, int to, float duration) {
    return engine::make<ScrollingNumberAction>(from, to, duration);
}

void ScrollingNumberAction::update(float progress) {
    if (auto* label = dynamic_cast<engine::Label*>(getTarget())) {
        // A double holds every difference of two ints, so the count always ends on the exact value.
        const double counted = std::trunc((static_cast<double>(endValue) - startValue) * progress);
        label->setString(vek::StringUtil::formatWithCommas(static_cast<int>(startValue + counted)));
    }
}
