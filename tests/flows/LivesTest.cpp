/*
 * Follows lives as they are spent on boards and earned back by winning, waiting, logging in and
 * sharing, and checks what each screen does when none is left. The first tap on a board spends a
 * life, and while there are fewer than five a countdown pays one every five minutes, on each
 * screen and in the background. Time stops paying at five, but rewards can go beyond it.
 */
#include "model/GameManager.h"
#include "screens/popups/FacebookPopup.h"
#include "screens/popups/FinishPopup.h"
#include "screens/popups/SmallPopup.h"
#include "screens/scenes/MapPointSprite.h"
#include "screens/scenes/SquareMenuItem.h"
#include "storage/DBHelper.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

using FullLives = GameTestWith<3>;
using LastLife = GameTestWith<3, 1>;
using NoLives = GameTestWith<3, 0>;

TEST_F(LastLife, LosingItEndsOnTheMapWhereCheckpointsOnlyInvite) {
    goToBoard();
    loseBoard();
    waitForPopup<FinishPopup>();
    tap(id.finishReplay);
    waitForMap();
    EXPECT_EQ(countPictures(id.homeHeart), 0);

    scrollTo(2);
    tap(checkpoint(2));
    EXPECT_TRUE(shows(Defines::string.loginInvitationText));
    // The refused tap must not move the stored selection off checkpoint 3.
    EXPECT_EQ(DBHelper::getInt("map-point-selected", 0), 3);
}

TEST_F(FullLives, TheWaitStartsAfreshWhenALifeIsWonBackAndSpentAgain) {
    goToBoard();
    tap(characterSquares()[0]);
    wait(20);
    winBoard();
    waitForPopup<FinishPopup>();
    ASSERT_EQ(lives(), 5);
    tap(id.finishReplay);
    tap(squares()[0]);
    wait(3.5);
    // The first countdown had already run for twenty seconds, so had it been kept, the clock would
    // now stand below 04:41.
    EXPECT_TRUE(shows("04:58"));
}

TEST_F(LastLife, ResetCannotBeAffordedAndLeavesTheBoard) {
    goToBoard();
    tap(squares()[0]);
    // The tap before this spent the only life, so nothing is left to pay for a reset.
    tap(id.mainReset);
    waitForMap();
    EXPECT_EQ(lives(), 0);
}

TEST_F(LastLife, TheCountdownRunsOnFromScreenToScreenUntilTheLivesAreFull) {
    goToBoard();
    ASSERT_EQ(lives(), 1);
    waitUntil([] { return shows("04:50"); }, "the countdown");
    // 289 whole ticks take 04:50 down to 00:01, and the half second keeps the check away from a
    // tick.
    wait(289.5);
    EXPECT_TRUE(shows("00:01"));
    EXPECT_EQ(lives(), 1);
    wait(1);
    EXPECT_EQ(countPictures(id.homeHeart), 2);
    EXPECT_TRUE(shows("2"));

    // The three missing lives take 900 seconds; the rest of the hour must add nothing and leave no
    // clock running.
    wait(3600);
    EXPECT_EQ(lives(), 5);
    EXPECT_FALSE(shows("05:00"));
    tap(squares()[0]);
    wait(2.5);
    EXPECT_TRUE(shows("04:59"));
}

TEST_F(LastLife, TimeInTheBackgroundEarnsLives) {
    waitForHome();
    enterBackground();
    // Close to 700 seconds hold two full waits of 300, which raise one life to three, and leave
    // about 200 of the next: 03:20.
    wait(700 - 2.6);
    enterForeground();
    EXPECT_EQ(countPictures(id.homeHeart), 3);
    wait(2);
    EXPECT_TRUE(shows("03:19")) << "one tick a second, from where the clock stands";

    enterBackground();
    // Two lives are missing, and 200 + 300 seconds are enough for both.
    wait(5000);
    enterForeground();
    EXPECT_EQ(lives(), 5);
    EXPECT_FALSE(shows("03:19") || shows("05:00"));
}

TEST_F(NoLives, LoggingInEarnsFiveAndThenEachShareOne) {
    goToMap();
    tap(checkpoint(3));
    waitForPopup<SmallPopup>();
    tap(id.smallAccept);
    logIn("Lynn");
    EXPECT_TRUE(shows(Defines::string.loginSucceededText));
    EXPECT_EQ(countPictures(id.homeHeart), 5);
    tap(id.facebookNext);

    openCheckpoint(3);
    // The same button that offers a login to a new player offers a share once logged in.
    tap(id.homeHeartContainer);
    post();
    EXPECT_TRUE(shows(Defines::string.shareSucceededText));
    EXPECT_TRUE(shows("6"));
    tap(id.facebookNext);
    EXPECT_EQ(find<FacebookPopup>(), nullptr);
    EXPECT_TRUE(button(id.homeHeartContainer)->isEnabled());
}

TEST_F(NoLives, ACancelledLoginOrShareEarnsNothingAndCanBeTriedAgain) {
    waitForHome();
    tap(id.homeHeartContainer);
    // The button stays disabled while the dialog is open, so a second request cannot be started.
    EXPECT_FALSE(button(id.homeHeartContainer)->isEnabled());
    cancelDialog();
    EXPECT_TRUE(shows(Defines::string.loginFailedText));
    tap(id.smallClose);
    EXPECT_EQ(lives(), 0);

    tap(id.homeHeartContainer);
    logIn("Lynn");
    tap(id.smallClose);
    tap(id.homeHeartContainer);
    cancelDialog();
    EXPECT_TRUE(shows(Defines::string.shareFailedText));
    EXPECT_TRUE(button(id.homeHeartContainer)->isEnabled());
    EXPECT_EQ(lives(), 5);
}

TEST_F(NoLives, TheRewardOnTheHomeScreenLeadsOnToTheMap) {
    waitForHome();
    tap(id.homeHeartContainer);
    logIn("Lynn");
    tap(id.facebookNext);
    waitForMap();
}

TEST_F(NoLives, ACustomGameIsRefusedWithAnInvitation) {
    waitForHome();
    GameManager::getInstance()->setCustomMode(true);
    tap(id.homePlay);
    EXPECT_TRUE(shows(Defines::string.loginInvitationText));
    tap(id.smallClose);

    // Setting the flag directly pays no reward, so Play is still refused, now with the other
    // invitation.
    User::getInstance()->setLoggedFacebook(true);
    tap(id.homePlay);
    EXPECT_TRUE(shows(Defines::string.shareInvitationText));
}

/// The game remembers a login that the social network has forgotten, so each login has to be answered.
struct ForgottenLogin : GameTest {
    ForgottenLogin()
        : GameTest({.prepare = [] {
              DBHelper::saveBool("logged-facebook", true);
              DBHelper::saveBool("facebook-logged", true);
          }}) {}
};

TEST_F(ForgottenLogin, FailsQuietlyOnTheHomeScreenButNotOnTheMap) {
    waitForHome();
    // The game asks for the login again by itself at the start, and that dialog has to go before
    // the button can be tried.
    cancelDialog();
    tap(id.homeHeartContainer);
    cancelDialog();
    EXPECT_EQ(find<SmallPopup>(), nullptr);
    EXPECT_TRUE(button(id.homeHeartContainer)->isEnabled());

    goToMap();
    tap(id.homeHeartContainer);
    cancelDialog();
    EXPECT_TRUE(shows(Defines::string.loginFailedText));
}

} // namespace
