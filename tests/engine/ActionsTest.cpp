/*
 * Runs actions on the fixture's scene and moves the clock by hand, so each expected value follows
 * from the times given. Some steps go through `driver.wait`, others hand the Director a single
 * frame of a chosen length, which shows what one long frame does. Callbacks count or write down
 * their calls, and the assertions compare those with the timeline.
 */
#include "engine/actions/Actions.h"

#include "support/EngineTest.h"

using namespace engine;
using namespace engine::actions;

using ActionsTest = EngineTest;

// The frames add up to 5000 x (0.017 + 0.043) = 300 seconds. A timer that restarted from zero at
// each tick would lose the overshoot every time and end below 300.
TEST_F(ActionsTest, RepeatingTickDoesNotDriftOnUnevenFrames) {
    int ticks = 0;
    scene.runAction(every(1, [&] { ++ticks; }));
    for (int frame = 0; frame < 10'000; ++frame) {
        Director::get().advance(frame % 2 == 0 ? 0.017 : 0.043);
    }
    EXPECT_EQ(ticks, 300);
    // One long frame owes two ticks, those of seconds 301 and 302, and the remaining half second
    // is carried on.
    Director::get().advance(2.5);
    EXPECT_EQ(ticks, 302);
}

// The tick is due after 0.5 + 0.4 + 0.1 seconds in the foreground; the 100 seconds between stop
// and start count for nothing.
TEST_F(ActionsTest, TimeInTheBackgroundIsNotReplayed) {
    int ticks = 0;
    scene.runAction(every(1, [&] { ++ticks; }));
    driver.wait(0.5);
    Director::get().stopAnimation();
    driver.wait(100);
    Director::get().startAnimation();
    driver.wait(0.4);
    EXPECT_EQ(ticks, 0);
    driver.wait(0.1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(ActionsTest, StepsFollowEachOtherAndEndExactly) {
    Node* node = addBox(scene, {{10, 10}, {5, 5}});
    node->setVisible(false);
    // The steps end at 1, 3, 4, 5 and 6 seconds, because `together` lasts as long as its longest
    // part, the scaling. At 1.5 the move is half done, at (20, 30). At 3.5 the jump is at its top,
    // halfway to (50, 50) and 15 up, so (40, 65).
    node->runAction(sequence({delay(1), show(), together({moveTo(1, {30, 50}), scaleTo(2, 3), fadeOut(0.5F)}),
                              jumpTo(1, {50, 50}, 15, 1), rotateBy(1, 90), moveBy(1, {-7, 1})}));
    driver.wait(0.9);
    EXPECT_FALSE(node->isVisible());
    driver.wait(0.6);
    EXPECT_TRUE(node->isVisible());
    EXPECT_THAT(node->getPosition(), IsAt(Vec2(20, 30)));
    EXPECT_EQ(node->getOpacity(), 0);
    driver.wait(2);
    EXPECT_EQ(node->getScale(), Vec2(3));
    EXPECT_THAT(node->getPosition(), IsAt(Vec2(40, 65)));
    driver.wait(3);
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getPosition(), Vec2(43, 51));
    EXPECT_TRUE(node->getActions().empty());
}

TEST_F(ActionsTest, ActionMayStopItselfOrRemoveItsNode) {
    int calls = 0;
    Node* stopping = addBox(scene, {});
    stopping->runAction(every(1, [&] { ++calls, stopping->stopAllActions(); }));
    Node* leaving = addBox(scene, {});
    leaving->runAction(sequence({after(1, [&] { leaving->removeFromParent(); }), call([&] { calls += 100; })}));
    addBox(*leaving, {})->runAction(after(1, [&] { calls += 100; }));

    // Five ticks are due in this one frame, but the first stops its own action, so the rest must
    // be dropped. The removed node's next step and its child's action would each add 100.
    Director::get().advance(5);
    driver.wait(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene.getChildren().size(), 1);
}

TEST_F(ActionsTest, TagStopsOnlyItsAction) {
    std::string heard;
    scene.runAction(after(1, [&] { heard += 'a'; }), 7);
    scene.runAction(after(1, [&] { heard += 'b'; }), 8);
    scene.stopActionByTag(7);
    driver.wait(1);
    EXPECT_EQ(heard, "b");
}

// An action without duration uses up no time, so repeating it until the frame's time is spent
// would never end.
TEST_F(ActionsTest, RepeatOfNoDurationRunsOnceAFrameAndNeverHangs) {
    int calls = 0;
    scene.runAction(repeatForever(call([&] { ++calls; })));
    Director::get().advance(1);
    EXPECT_EQ(calls, 1);
    Director::get().advance(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionsTest, LoopMaySleepUntilTheNextDelayEnds) {
    const Director& director = Director::get();
    EXPECT_TRUE(std::isinf(director.getIdleTime()));
    scene.runAction(every(1, [] {}));
    scene.runAction(sequence({delay(1.5F), fadeOut(1)}));
    driver.wait(0.25);
    EXPECT_NEAR(director.getIdleTime(), 0.75, 1e-6);
    driver.wait(1);
    // At 1.25 seconds the next tick is 0.75 away, but the delay ends at 1.5, and the nearer event
    // counts.
    EXPECT_NEAR(director.getIdleTime(), 0.25, 1e-6);
    driver.wait(0.5);
    // The fade is running now and changes the picture in every frame, so there is no time to
    // sleep.
    EXPECT_EQ(director.getIdleTime(), 0);
}
