/*
 * Plays the whole game once from a fresh start, winning the checkpoints in order, and holds
 * storage, lives, achievements and the leaderboard to values worked out here. Each win opens the
 * next checkpoint, so the loop cannot skip or reorder, and its ASSERTs stop at the first break.
 * The expected list grows win by win and is compared with storage at the end.
 */
#include "platform/BuildSettings.h"
#include "screens/popups/FinishPopup.h"
#include "screens/scenes/SquareMenuItem.h"
#include "support/GameTest.h"
#include "support/StoredCheckpoints.h"

using namespace testing;

namespace {

using Journey = GameTest;

TEST_F(Journey, ANewPlayerWinsAllTwentySixCheckpointsByTouchAlone) {
    constexpr int SIDES[]{3, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8};
    constexpr int CHARACTERS[]{4,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                               20, 21, 22, 23, 24, 25, 27, 27, 28, 29, 30, 31, 31};
    std::vector<StoredCheckpoint> expected;

    goToMap();
    for (int number = 1; number <= 26; ++number) {
        SCOPED_TRACE(number);
        const int cells = SIDES[number - 1] * SIDES[number - 1];
        const int characters = CHARACTERS[number - 1];
        openCheckpoint(number);
        ASSERT_THAT(squares(), SizeIs(cells));
        ASSERT_THAT(characterSquares(), SizeIs(characters));

        // One miss and two seconds.
        tap(emptySquares()[0]);
        wait(2.5);
        winBoard();
        // The miss adds one tap to the one per character square. Checkpoint 1 gives 10000 + 9000 +
        // 1200 - 400 - 500 = 19300.
        expected.push_back({number, 10000 + cells * 1000 + characters * 300 - 2 * 200 - (characters + 1) * 100, 3});

        waitForPopup<FinishPopup>();
        tap(id.finishNext);
        waitForMap();
        ASSERT_EQ(lives(), 9) << "the first win pays five lives, and every other the one that it cost";
        ASSERT_THAT(readStoredCheckpoints(), SizeIs(std::min(number + 1, 26)));
        // Checkpoint 25 must add nothing, hence the cap: 1 + 20 / 5 + 0 = 5, and 26 brings the
        // sixth.
        ASSERT_THAT(records().getAchievements(), SizeIs(1 + std::min(number, 20) / 5 + number / 26));
    }

    EXPECT_EQ(readStoredCheckpoints(), expected);
    EXPECT_THAT(records().getAchievements(),
                UnorderedElementsAre(ACHIEVEMENT_FIRST_WIN_ID, ACHIEVEMENT_POINT_5_ID, ACHIEVEMENT_POINT_10_ID,
                                     ACHIEVEMENT_POINT_15_ID, ACHIEVEMENT_POINT_20_ID, ACHIEVEMENT_POINT_26_ID));

    tap(id.homeInfo);
    tap(id.homeLeaderBoard);
    const auto scores = records().getScores(LEADERBOARD_ID);
    ASSERT_THAT(scores, SizeIs(Ge(2)));
    // Checkpoints 25 and 26 both have 64 cells and 31 characters, so both score 79,700 and their
    // order cannot matter.
    EXPECT_EQ(scores[0].points, expected[24].scores);
    EXPECT_EQ(scores[1].points, expected[25].scores);
    wait(0.5);
    EXPECT_TRUE(shows("79,700"));
    EXPECT_TRUE(shows("6 of 6 achievements"));
    cancelDialog();

    openCheckpoint(1);
    EXPECT_TRUE(shows("LYNN"));
}

} // namespace
