/*
 * Signs a player in and out through the game services' dialogs and checks what is kept. A dialog's
 * button raises a PlayerRequest, the handler set here passes it to the matching native method, and
 * the outcome shows in the next dialog or in records().
 */
#include "platform/BuildSettings.h"
#include "platform/games/OfflineGameServices.h"
#include "platform/games/RecordsDialog.h"
#include "platform/games/SignInDialog.h"
#include "services/android/NativeMethods.h"
#include "support/GameTest.h"

using namespace testing;
using platform::PlayerRequest;

namespace {

/// A player with the game services' screen, whose buttons stand for the activity's as they do without Java.
struct GameServices : GameTestWith<3> {
    GameServices() {
        // The handler is set on the class and not on this fixture, so the destructor has to clear
        // it for the tests that follow.
        platform::OfflineGameServices::setRequestHandler([](PlayerRequest request) {
            switch (request) {
            case PlayerRequest::SignIn:
                return Java_com_vek_android_plugin_GooglePlayServicesUtil_signIn(nullptr, nullptr);
            case PlayerRequest::SignOut:
                return Java_com_vek_android_plugin_GooglePlayServicesUtil_signOut(nullptr, nullptr);
            case PlayerRequest::ShowAchievements:
                return Java_com_vek_android_plugin_GooglePlayServicesUtil_showAchievements(nullptr, nullptr);
            case PlayerRequest::ShowLeaderboards:
                return Java_com_vek_android_plugin_GooglePlayServicesUtil_showLeaderboards(nullptr, nullptr);
            }
        });
        waitForHome();
    }
    ~GameServices() override { platform::OfflineGameServices::setRequestHandler({}); }

    void openLeaderboard() {
        // A tap on homeInfo would close a pop-out that is already open, so it is made only when
        // the leaderboard button is missing.
        if (button(id.homeLeaderBoard) == nullptr) {
            tap(id.homeInfo);
        }
        tap(id.homeLeaderBoard);
        wait(0.5);
    }

    // Needs an open RecordsDialog. The assertion leaves just this method, so the calling test
    // still goes on after a failure.
    void press(PlayerRequest request) {
        auto* records = find<platform::RecordsDialog>();
        ASSERT_NE(records, nullptr);
        tap(records->getRequestButton(request));
        // The screen closes, and what comes next comes by way of the game services' thread.
        wait(0.5);
        wait(0.5);
    }
};

TEST_F(GameServices, ASignedOutPlayerKeepsNothingIsAskedAtHomeAndByTheLeaderboardAndMaySignInAgain) {
    // The player starts out signed in, so the scores appear without a question.
    openLeaderboard();
    EXPECT_TRUE(shows("Your best scores"));
    press(PlayerRequest::SignOut);
    EXPECT_TRUE(shows("Signed out: nothing new is kept"));
    cancelDialog();

    openLeaderboard();
    EXPECT_NE(find<platform::SignInDialog>(), nullptr) << "the leaderboard asks for a sign-in instead";
    cancelDialog();
    // Refusing to sign in must not open the scores after all.
    EXPECT_EQ(find<platform::RecordsDialog>(), nullptr);

    goToMap();
    openCheckpoint(3);
    winBoard();
    hitBack();
    waitForMap();
    EXPECT_THAT(records().getScores(LEADERBOARD_ID), IsEmpty());

    hitBack();
    waitForHome();
    // Here the home screen asks by itself, without a tap on the leaderboard button.
    waitForPopup<platform::SignInDialog>();
    tap(find<platform::SignInDialog>()->getAcceptButton());
    wait(0.5);
    openLeaderboard();
    EXPECT_TRUE(shows("Win a puzzle to set a score")) << "what was won while signed out is not kept";
    press(PlayerRequest::ShowAchievements);
    EXPECT_TRUE(shows("Win checkpoint 5"));
}

TEST_F(GameServices, SigningInFromTheScreenAsksOnceAndTheBackKeyCancelsTheQuestion) {
    openLeaderboard();
    press(PlayerRequest::SignOut);
    // press() finds this button in the RecordsDialog that is there after signing out.
    press(PlayerRequest::SignIn);
    // Counts dialogs of whatever kind, so the question must be the only one.
    EXPECT_THAT(findAll<platform::Dialog>(), SizeIs(1));
    cancelDialog();
    hitBack();
    EXPECT_THAT(findAll<platform::Dialog>(), IsEmpty());
}

} // namespace
