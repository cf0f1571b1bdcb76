/*
 * Drives a 320 x 480 window onto 1000 x 1000 content with simulated touches and checks how its
 * offset follows, coasts and springs back.
 */
#include "engine/widgets/ScrollView.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

struct ScrollViewTest : EngineTest {
    ScrollViewTest() {
        view->getContainer()->setContentSize({1000, 1000});
        scene.addChild(view);
    }

    ScrollView* view = ScrollView::create({320, 480});
};

} // namespace

TEST_F(ScrollViewTest, ContentStaysUnderTheFingerOnceATapHasBecomeADrag) {
    driver.press({200, 200});
    driver.moveTo({198, 199});
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_THAT(view->getOffset(), IsAt(Vec2(0, 0)));
    // The travel counts from the press, the small first move included: 150 - 200 = -50 and 170 -
    // 200 = -30.
    driver.moveTo({150, 170});
    EXPECT_TRUE(view->isTouchMoved());
    // Holding still before the release leaves no speed to coast with, so the offset stays exact.
    driver.wait(0.5);
    driver.release();
    driver.wait(1);
    EXPECT_THAT(view->getOffset(), IsAt(Vec2(-50, -30)));
}

TEST_F(ScrollViewTest, FlingCoastsAlongItsDirectionAndComesToRest) {
    view->setDirection(ScrollView::Direction::Vertical);
    driver.drag({200, 300}, {100, 200}, 0.2);
    driver.wait(3);
    EXPECT_EQ(view->getOffset().x, 0);
    // The finger covers 100 downwards, so anything below -180 takes at least 80 more of coasting.
    EXPECT_LT(view->getOffset().y, -180);
    EXPECT_TRUE(std::isinf(Director::get().getIdleTime()));
}

TEST_F(ScrollViewTest, OverscrollSpringsBackOrIsRefused) {
    driver.drag({100, 100}, {200, 200});
    EXPECT_GT(view->getOffset().x, 10);
    driver.wait(2);
    EXPECT_THAT(view->getOffset(), IsAt(Vec2(0, 0)));

    view->setBounceable(false);
    driver.drag({100, 100}, {200, 200});
    EXPECT_THAT(view->getOffset(), IsAt(Vec2(0, 0)));
}
