/*
 * Runs an action that counts a label's number from one value to another and reads the text halfway
 * and after the end.
 */
#include "resources/Defines.h"
#include "screens/widgets/NodeHelpers.h"
#include "screens/widgets/ScrollingNumberAction.h"
#include "support/EngineTest.h"

#include <climits>

using namespace engine;

namespace {

using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, ANumberCountsInWholeStepsAndEndsExactly) {
    // The last case spans the whole int range, whose width does not fit in an int. Its halfway
    // point is -0.5, shown as -1.
    const struct {
        int from;
        int to;
        const char* onTheWay;
        const char* atTheEnd;
    } cases[] = {
        {0, 10, "5", "10"}, {10, 0, "5", "0"}, {0, -1234, "-617", "-1,234"}, {INT_MIN, INT_MAX, "-1", "2,147,483,647"}};
    for (const auto& [from, to, onTheWay, atTheEnd] : cases) {
        Label* label = addLabel(&scene, "", 10, {0, 0});
        label->runAction(ScrollingNumberAction::create(from, to, 1));
        Director::get().advance(0.5);
        EXPECT_EQ(label->getString(), onTheWay);
        driver.wait(1);
        EXPECT_EQ(label->getString(), atTheEnd);
    }
}

} // namespace
