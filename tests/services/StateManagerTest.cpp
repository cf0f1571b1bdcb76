/*
 * Calls the game services through PlayServicesUtil and AnythingHelper and checks the log, the
 * callbacks and the stored achievements. Without an OfflineServices object the calls do nothing,
 * so a test creates one at the point where the services should begin. Callbacks come later, hence
 * waitUntilIdle before their traces are checked.
 */
#include "services/StateManager.h"

#include "platform/BuildSettings.h"
#include "services/AnythingHelper.h"
#include "services/PlayServicesUtil.h"
#include "support/DialogTest.h"
#include "support/LogCapture.h"
#include "support/OfflineServices.h"

using namespace testing;
using com::vek::plugin::PlayServicesUtil;

namespace {

struct StateManagerTest : DialogTest {
    // None of these may sign in by itself or leave a line in the log while nobody is signed in.
    static void askForWhatNeedsASignIn() {
        PlayServicesUtil::signOut();
        PlayServicesUtil::unlockAchievement("a");
        PlayServicesUtil::submitHighScore(LEADERBOARD_ID, 1);
        PlayServicesUtil::showAchievements();
        PlayServicesUtil::showLeaderboards();
    }
};

TEST_F(StateManagerTest, DoesNothingWithoutServices) {
    const LogCapture log;
    askForWhatNeedsASignIn();
    PlayServicesUtil::sigin();
    PlayServicesUtil::showLeaderboard(LEADERBOARD_ID);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(StateManagerTest, SignedOutOnlyTheLeaderboardDoesSomethingItSignsIn) {
    const OfflineServices services;
    // Created after the services, so that the exact list below holds nothing from their start.
    const LogCapture log;
    askForWhatNeedsASignIn();
    PlayServicesUtil::showLeaderboard(LEADERBOARD_ID);
    services->waitUntilIdle();
    // The leaderboard has already signed the player in, so this adds no line and opens no dialog.
    PlayServicesUtil::sigin();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_THAT(log.lines(),
                ElementsAre("I/Kovrelandine: StartAuthorizationUI",
                            "I/Kovrelandine: Sign in finished with a result of 1",
                            "I/Kovrelandine: OnAuthActionFinished Callback", "I/Kovrelandine: You are logged in!"));

    // The %s must come out of the log as it went in; used as a format, it would ask for a missing
    // argument.
    PlayServicesUtil::showLeaderboard("100%s");
    services->waitUntilIdle();
    settle();
    goBack();
    // The leaderboard gives its result when it is closed, so a second wait is needed.
    services->waitUntilIdle();
    EXPECT_THAT(log.lines(), IsSupersetOf({"I/Kovrelandine: Show leaderboard: 100%s",
                                           "I/Kovrelandine: Leaderboard Result: success."}));
}

TEST_F(StateManagerTest, FirstCallbacksStayAndSeeTheFlagRiseAndFall) {
    std::vector<bool> inProgress;
    const auto note = [&](auto...) { inProgress.push_back(StateManager::isAuthInProgress()); };
    // Registered before the services exist, and kept when they are created. Signing in and signing
    // out each give a start with the flag up and an end with it down.
    StateManager::initServices({}, note, note);
    const OfflineServices services;
    PlayServicesUtil::sigin();
    PlayServicesUtil::signOut();
    services->waitUntilIdle();
    EXPECT_THAT(inProgress, ElementsAre(true, false, true, false));
}

TEST_F(StateManagerTest, WinRightAfterTheSignInCountsAndOnlySixNumbersUnlock) {
    const OfflineServices services;
    PlayServicesUtil::sigin();
    std::set<std::string> expected;
    const std::map<int, std::string> ids{{0, ACHIEVEMENT_FIRST_WIN_ID}, {5, ACHIEVEMENT_POINT_5_ID},
                                         {10, ACHIEVEMENT_POINT_10_ID}, {15, ACHIEVEMENT_POINT_15_ID},
                                         {20, ACHIEVEMENT_POINT_20_ID}, {26, ACHIEVEMENT_POINT_26_ID}};
    // Counts down without a wait after the sign-in: 27 unlocks nothing, 26 the first achievement,
    // 25 to 21 nothing more, 20 the second.
    for (int number = 27; number >= ACHIEVEMENT_NONE; --number) {
        AnythingHelper::unlockAchievement(number);
        if (ids.contains(number)) {
            expected.insert(ids.at(number));
        }
        EXPECT_EQ(services->getRecords().getAchievements(), expected) << number;
    }
    EXPECT_EQ(expected.size(), 6U);
}

} // namespace
