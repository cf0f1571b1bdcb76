/*
 * Plays whole games without a screen and checks score, stars, lives, stored rows and pending
 * achievements. A game is set up first, by open or newGame, and a Board built after that takes its
 * size and phrase from the game singleton. Taps on the board then drive that singleton until the
 * game is won or lost. The singletons keep their state through a test, so lives and records carry
 * over from one win to the next unless a run gets its own process.
 */
#include "engine/base/Strings.h"
#include "model/ModelTest.h"
#include "model/Random.h"
#include "platform/BuildSettings.h"
#include "services/PlayServicesUtil.h"
#include "support/OfflineServices.h"

#include <map>
#include <random>

namespace {

using testing::ElementsAre;
using testing::Pair;

struct Playing : ModelTest {
    // Ticks the countdown by hand; the wall clock stands still and plays no part in it.
    static void wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            game().onTimeDecrease();
        }
    }

    // Squares with the same position are joined in one entry, so a character placed twice would
    // show up as doubled text.
    static std::map<int, std::string> charactersByPosition(const Board& board) {
        std::map<int, std::string> characters;
        for (const Square* square : board.getSquares()) {
            if (square->isValid()) {
                characters[square->getStringIndex()] += square->getString();
            }
        }
        return characters;
    }

    static std::vector<int> layoutOf(const Board& board) {
        std::vector<int> positions;
        for (const Square* square : board.getSquares()) {
            positions.push_back(square->getStringIndex());
        }
        return positions;
    }
};

TEST_F(Playing, AllCheckpointsCanBeWonAndAreThereAfterARestart) {
    const int characters[] = {4,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                              20, 21, 22, 23, 24, 25, 27, 27, 28, 29, 30, 31, 31};
    const int sides[] = {3, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8};
    std::vector<std::string> rows;
    int lifes = 5;
    int scores = 0;

    for (int index = 1; index <= 26; ++index) {
        SCOPED_TRACE(index);
        const int count = characters[index - 1];
        const int side = sides[index - 1];
        const int area = side * side;
        // Each number of stars in turn, at the last tap that still gives it or the first that does.
        const int stars = index % 13 == 0 ? 1 : 3 - index % 2;
        // Three stars last up to area + count taps and two stars up to 2 * area. Checkpoint 2 has
        // 8 characters on 16 squares and gets three stars with its 24th tap; checkpoint 13 has 49
        // squares and drops to one star with tap 99.
        const int taps = stars == 3 ? area + count : stars == 2 ? 2 * area : 2 * area + 1;
        const int lifesBefore = lifes;
        // The first tap takes a life and a win with two or three stars gives one back. The first
        // win pays five instead, 5 - 1 + 5 = 9, and the one-star wins at 13 and 26 give nothing
        // back, which leaves 7 at the end.
        lifes += (index == 1 ? 5 : stars > 1 ? 1 : 0) - 1;
        // Each second waited costs 200 and each tap 100. Checkpoint 1 has 4 characters on 9
        // squares and is won after 1 second with 18 taps: 1200 + 9000 + 10000 - 200 - 1800 =
        // 18200.
        scores = count * 300 + area * 1000 + 10000 - index * 200 - taps * 100;
        rows.push_back(engine::format("%d %d %d", index, scores, stars));

        inOneRun([&] {
            EXPECT_EQ(user().getLifes(), lifesBefore);
            // A new player starts with two checkpoints, so winning the first adds none; from the
            // second on, each win opens one more.
            ASSERT_EQ(map().size(), std::max(index, 2));
            user().onAccessGame();
            open(index);
            Board board;
            EXPECT_EQ(board.getRow(), side);
            EXPECT_EQ(board.getColumn(), side);
            miss(board);
            EXPECT_EQ(game().remainTime(), 10 * side + 20);
            wait(index);
            // solve adds one tap for each character, so the misses make up the rest: 18 - 4 = 14
            // for checkpoint 1, counting the miss above.
            while (game().getTabCount() < taps - count) {
                miss(board);
            }
            solve(board);
            EXPECT_EQ(game().getScores(), scores);
            EXPECT_EQ(game().getStars(), stars);
            EXPECT_EQ(game().getAchievement(), index == 1 ? ACHIEVEMENT_FIRST_WIN : index);
            game().updateWhenFirstWinning();
            // What the map does with it on the way to the next checkpoint.
            game().setAchievement(ACHIEVEMENT_NONE);
        });
    }

    // This process has not used the singletons yet, so from here on they load what the runs left
    // on disk.
    EXPECT_EQ(storedRows(), rows);
    EXPECT_EQ(map().size(), 26);
    EXPECT_EQ(map().getSelected(), map().at(26));
    EXPECT_EQ(map().bestScore(), scores);
    EXPECT_EQ(user().getLifes(), lifes);
    EXPECT_EQ(game().maxPlayableChars(game().maxPlayableSize()), 31);
    EXPECT_EQ(game().maxPlayableChars(9), 4);
}

TEST_F(Playing, AMissBreaksTheRun) {
    open(1);
    Board board;
    std::vector<Square*> letters = board.getSquares();
    std::erase_if(letters, [](const Square* square) { return !square->isValid(); });
    ASSERT_EQ(letters.size(), 4U);

    for (int i = 0; i < 3; ++i) {
        tap(board, letters[i]);
    }
    // The miss throws away the three letters found so far, so the fourth letter alone cannot win
    // and the others must be tapped again, in any order. That makes 3 + 1 + 4 = 8 taps.
    miss(board);
    EXPECT_FALSE(board.isCorrect());
    tap(board, letters[3]);
    // This looks at the tap before the latest one, here the miss.
    EXPECT_FALSE(board.isBeforeCorrect());
    tap(board, letters[1]);
    EXPECT_TRUE(board.isBeforeCorrect());
    tap(board, letters[0]);
    EXPECT_FALSE(game().isFinish());
    tap(board, letters[2]);
    EXPECT_TRUE(game().isWon());
    EXPECT_EQ(game().getTabCount(), 8);
}

TEST_F(Playing, TheCountdownLosesTheGameAndAResetCostsAnotherLife) {
    open(2);
    Board board;
    miss(board);
    wait(59);
    EXPECT_FALSE(game().isFinish());
    // Checkpoint 2 has 10 * 4 + 20 = 60 seconds. One second remains after 59, and waiting past the
    // end leaves the countdown at 0, not below.
    wait(2);
    EXPECT_TRUE(game().isLose());
    EXPECT_EQ(game().remainTime(), 0);

    solve(board);
    EXPECT_EQ(game().getScores(), 0) << "too late";
    EXPECT_EQ(game().getStars(), 0);

    // The first tap after a reset takes a life again: 5, then 4 for the lost game, then 3.
    board.reset();
    miss(board);
    EXPECT_EQ(game().getState(), GAME_STATE_PLAYING);
    EXPECT_EQ(game().getTabCount(), 1);
    EXPECT_EQ(user().getLifes(), 3);
}

TEST_F(Playing, SquaresKnowTheirPlaceInThePhraseAndShowWholeCharacters) {
    // Positions count UTF-16 units and include white space: é is 0, the space 1, the line break 2,
    // the monkey 3 and 4, b 5. White space gets no square, and both squares of the monkey show it
    // whole.
    game().newGame(3, 4, "é \n🐒b");
    Board board;
    board.reset();
    EXPECT_EQ(board.numberOfSquares(), 12);
    EXPECT_EQ(board.getRequiredString(), "é🐒b");
    EXPECT_THAT(charactersByPosition(board), ElementsAre(Pair(0, "é"), Pair(3, "🐒"), Pair(4, "🐒"), Pair(5, "b")));
    solve(board);
    EXPECT_TRUE(game().isWon());
}

TEST_F(Playing, BoardsDifferUnlessTheRandomSourceIsSeeded) {
    game().newGame(8, 8, "A LONG ENOUGH PHRASE");
    EXPECT_NE(layoutOf(Board()), layoutOf(Board()));

    Random::setSource(std::mt19937(7));
    const auto first = layoutOf(Board());
    // The source moves on with each draw, so it has to be seeded again before the second board.
    Random::setSource(std::mt19937(7));
    EXPECT_EQ(layoutOf(Board()), first);
}

TEST_F(Playing, AWorseReplayLowersNothing) {
    win(2);
    // 408 taps cost 40800 against 2400 + 16000 + 10000 = 28400, so this score is negative and must
    // not replace the stored one.
    win(2, 400);
    EXPECT_LT(game().getScores(), 0);
    EXPECT_THAT(storedRows(), ElementsAre("1 0 0", "2 27600 3", "3 0 0"));
}

TEST_F(Playing, AWinCountsForTheMapExactlyWhenItsBoardCameFromACheckpoint) {
    // A first win would make its own achievement pending.
    storeSettings(R"({"first-winning": false})");
    // With checkpoint 2 selected, a custom win counted by mistake would have a row to land in.
    open(2);
    game().setCustomMode(true);
    game().newGame(3, 3, "Moon");
    Board custom;
    // The mode is switched between building the board and solving it, here and in reverse below,
    // so the outcome depends on the mode in which the game was set up.
    game().setCustomMode(false);
    solve(custom);
    EXPECT_EQ(user().getLifes(), 5);
    EXPECT_EQ(game().getAchievement(), ACHIEVEMENT_NONE);
    EXPECT_THAT(storedRows(), ElementsAre("1 0 0", "2 0 0"));

    open(2);
    Board checkpoint;
    game().setCustomMode(true);
    solve(checkpoint);
    EXPECT_THAT(storedRows(), ElementsAre("1 0 0", "2 27600 3", "3 0 0"));
}

TEST_F(Playing, TheLastCheckpointHasNoSuccessorAndSubmitsOnlyImprovements) {
    storeRows("(26, 0, 0, 1)");
    const OfflineServices services;
    com::vek::plugin::PlayServicesUtil::sigin();
    // With 31 characters on 64 squares a win takes 31 taps and the misses: 33 taps give 80000, 36
    // give 79700 and 32 give 80100. The middle one is no improvement and is not submitted, nor is
    // the win at checkpoint 1.
    win(26, 2);
    win(26, 5);
    win(26, 1);
    win(1);

    EXPECT_EQ(storedRows().back(), "26 80100 3");
    std::vector<std::uint64_t> submitted;
    for (const auto& score : services->getRecords().getScores(LEADERBOARD_ID)) {
        submitted.push_back(score.points);
    }
    EXPECT_THAT(submitted, ElementsAre(80100, 80000));
}

TEST_F(Playing, TheFirstWinIsPaidOnceAndKeepsItsAchievementEvenIfNobodySettlesIt) {
    game().updateWhenFirstWinning();
    EXPECT_TRUE(user().isFirstWinning()) << "nothing is won yet";

    win(1);
    // Finishing the same game a second time must not pay again: 5 - 1 + 5 stays 9.
    game().finishGame(true);
    EXPECT_EQ(game().getBonusLifes(), 5) << "for the finish popup to show";
    EXPECT_EQ(user().getLifes(), 9);

    win(1);
    game().updateWhenFirstWinning();
    EXPECT_EQ(user().getLifes(), 9);
    EXPECT_EQ(game().getAchievement(), ACHIEVEMENT_FIRST_WIN);
}

TEST_F(Playing, QuittingBeforeTheFinishPopupDoesNotEarnAnotherFirstWin) {
    inOneRun([] { win(1); });
    // This run starts with the 9 stored lives, spends one and gets one back for three stars. A
    // second first-win bonus would make it 13.
    win(1);
    EXPECT_EQ(user().getLifes(), 9);
}

} // namespace
