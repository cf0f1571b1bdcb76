/*
 * Presses the back key three times in a row on the board, the map and the home screen. One press
 * must do the work, and the other two must neither start a second change of screen nor stack a
 * second question.
 */
#include "screens/popups/SmallPopup.h"
#include "screens/scenes/HomeLayer.h"
#include "support/GameTest.h"

#include <functional>
#include <utility>

using namespace engine;
using namespace testing;

namespace {

/// A player who is impatient with the back key.
struct BackKey : GameTest {
    void hitBackThreeTimes() {
        for (int press = 0; press < 3; ++press) {
            hitBack();
        }
    }

    static std::size_t countPopups() { return findAll<PopupLayer>().size(); }
};

TEST_F(BackKey, LeavesEachScreenOnceAndAsksOnceBeforeQuitting) {
    goToBoard();
    // What follows the first press on these screens must not start another change of screen.
    const std::pair<const char*, std::function<void()>> leaving[]{
        {"the board", [this] { waitForMap(); }},
        {"the map", [this] { waitFor<HomeLayer>(); }},
    };
    // Each row starts where the one before ended, so their order is the way from the board to the
    // home screen.
    for (const auto& [screen, waitForNextScreen] : leaving) {
        const int scenes = Director::get().getSceneCount();
        hitBackThreeTimes();
        waitForNextScreen();
        // Surplus presses would show here as further scenes, or below as a question on the next
        // screen.
        EXPECT_EQ(Director::get().getSceneCount(), scenes + 2) << "the loading screen and the next, from " << screen;
        EXPECT_EQ(countPopups(), 0U) << screen;
    }

    // The first row does not wait: the home screen already exists but is still fading in.
    const std::pair<const char*, std::function<void()>> home[]{
        {"while the home screen fades in", [] {}},
        {"on the home screen at rest", [this] { waitForHome(); }},
    };
    for (const auto& [when, waitForHomeScreen] : home) {
        waitForHomeScreen();
        hitBackThreeTimes();
        wait(0.2);
        EXPECT_EQ(findAll<SmallPopup>().size(), 1U) << when;
        EXPECT_TRUE(shows("Do you really want\nto quit?")) << when;
        tap(id.smallClose);
        EXPECT_EQ(countPopups(), 0U) << when;
    }
    // Closing the question twice must not have quit the game.
    EXPECT_FALSE(Director::get().hasEnded());
}

} // namespace
