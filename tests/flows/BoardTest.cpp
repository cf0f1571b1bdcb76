/*
 * Plays the first board, 3 x 3 with the phrase LYNN, and later the boards of checkpoints 13 and
 * 14. Helpers read what a player sees, such as opened squares and lit letters, while the tests
 * move time on by hand. The first tap of a run costs a life and starts the 50-second clock; a win
 * or a loss opens all squares, and a popup follows a little later. Several tests cut in with reset
 * or back, to check that nothing is paid twice or turns up late.
 */
#include "model/GameManager.h"
#include "model/ResourceManager.h"
#include "model/Square.h"
#include "platform/BuildSettings.h"
#include "screens/popups/FinishPopup.h"
#include "screens/scenes/SnowLayer.h"
#include "screens/scenes/SquareMenuItem.h"
#include "support/GameTest.h"
#include "support/StoredCheckpoints.h"

#include <cmath>

using namespace engine;
using namespace testing;

namespace {

struct FirstBoard : GameTest {
    FirstBoard() { goToBoard(); }

    /// The phrase with a dot for each letter that is not lit.
    static std::string litLetters() {
        const Label* phrase = label("LYNN");
        std::string lit = phrase->getString();
        for (int i = 0; i < std::ssize(lit); ++i) {
            lit[i] = phrase->getLetterColor(i) == colors::WHITE ? lit[i] : '.';
        }
        return lit;
    }

    // Finds the square by its index in the phrase, which tells the two Ns apart. The index must
    // belong to a square, as the result of the search is used unchecked.
    static SquareMenuItem* letter(int position) {
        const auto all = squares();
        return *std::ranges::find(all, position, [](auto* square) { return square->getData()->getStringIndex(); });
    }

    /// What the squares show, apart from their question marks.
    static std::vector<std::string> revealed() {
        std::vector<std::string> texts;
        for (SquareMenuItem* square : squares()) {
            texts.push_back(findAll<Label>(square).at(0)->getString());
        }
        // Closed squares read "?", so this would also drop a question mark that belonged to the
        // phrase.
        std::erase(texts, "?");
        return texts;
    }

    static bool showsAdvertisement() { return !findAll<Sprite>(&Director::get().getOverlay()).empty(); }
};

TEST_F(FirstBoard, WaitsForTheFirstTapWithoutClockOrCost) {
    wait(20);
    EXPECT_TRUE(shows("50"));
    EXPECT_EQ(lives(), 5);
    EXPECT_TRUE(std::isinf(Director::get().getIdleTime())) << "the frame loop could not sleep";

    tap(letter(0));
    tap(letter(1));
    // After 3.5 s three whole seconds are gone, 50 - 3 = 47, and the next tick is half a second
    // away, hence an idle time above 0.4.
    wait(3.5);
    EXPECT_TRUE(shows("47"));
    EXPECT_EQ(lives(), 4);
    EXPECT_EQ(countPictures(id.homeHeart), 4);
    EXPECT_GT(Director::get().getIdleTime(), 0.4);
}

TEST_F(FirstBoard, AMissClosesTheRunAndShowsItsCrossUntilTheNextTap) {
    tap(letter(0));
    tap(letter(3));
    tap(letter(3));
    EXPECT_THAT(revealed(), UnorderedElementsAre("L", "N"));
    // Letters light up by position, so the N at index 3 leaves the one at index 2 dark.
    EXPECT_EQ(litLetters(), "L..N");
    EXPECT_TRUE(shows("2")) << "an open square takes no tap";

    tap(emptySquares()[0]);
    tap(emptySquares()[1]);
    // The second miss takes away the cross of the first, so a single one is left.
    EXPECT_THAT(revealed(), ElementsAre("X"));
    EXPECT_EQ(litLetters(), "....");

    tap(letter(1));
    EXPECT_THAT(revealed(), ElementsAre("Y"));
    EXPECT_EQ(litLetters(), ".Y..");
}

TEST_F(FirstBoard, AWinIsStoredAtOnceAndCelebratedAfterTheReveal) {
    tap(emptySquares()[0]);
    // The win stops the clock at 2.5 s, so it still reads 50 - 2 = 48 during the reveal.
    wait(2.5);
    winBoard();
    EXPECT_THAT(readStoredCheckpoints(), ElementsAre(StoredCheckpoint{1, 19300, 3}, StoredCheckpoint{2, 0, 0}));
    EXPECT_THAT(audio.effects.back(), HasSubstr("finish_win"));
    EXPECT_EQ(audio.music, "");

    // The popup is due between 2.4 and 2.8 s after the win.
    wait(2.4);
    EXPECT_EQ(find<FinishPopup>(), nullptr);
    EXPECT_TRUE(shows("48"));
    EXPECT_THAT(revealed(), SizeIs(9));
    EXPECT_EQ(letter(0)->getOpacity(), OPAQUE);
    EXPECT_EQ(emptySquares()[0]->getOpacity(), 90);
    EXPECT_TRUE(showsAdvertisement());

    wait(0.4);
    EXPECT_EQ(countPictures(id.finishYouWinText), 1);
    tap(id.finishNext);
    waitForMap();
    // 5 at the start, less 1 for the run, plus 5 for the first win.
    EXPECT_EQ(lives(), 9);
    EXPECT_FALSE(showsAdvertisement());
}

TEST_F(FirstBoard, TheClockRunsOutToTheCountdownMusic) {
    tap(letter(0));
    // The music changes between 38.5 and 39.5 s, and the 11 s that follow pass the end at 50.
    wait(38.5);
    EXPECT_THAT(audio.music, HasSubstr("main_game_bg"));
    wait(1);
    EXPECT_THAT(audio.music, HasSubstr("10s_countdown"));

    wait(11);
    EXPECT_THAT(revealed(), SizeIs(9));
    EXPECT_TRUE(showsAdvertisement());
    // Playing on after the end must neither win nor bring a second popup.
    winBoard();
    wait(30);
    EXPECT_THAT(audio.effects, Contains(HasSubstr("finish_lose")).Times(1));
    EXPECT_THAT(findAll<FinishPopup>(), SizeIs(1));
    EXPECT_EQ(countPictures(id.finishYouLoseText), 1);
    EXPECT_EQ(readStoredCheckpoints()[0], (StoredCheckpoint{1, 0, 0}));
    EXPECT_EQ(lives(), 4);
}

TEST_F(FirstBoard, ResetStartsAfreshAndTheNextTapCostsAgain) {
    tap(letter(0));
    // 42 s is past the change of music, so the reset has to bring back the earlier piece too.
    wait(42);
    tap(id.mainReset);
    wait(20);
    EXPECT_THAT(revealed(), IsEmpty());
    EXPECT_EQ(litLetters(), "....");
    EXPECT_TRUE(shows("50"));
    EXPECT_TRUE(shows("0"));
    EXPECT_THAT(audio.music, HasSubstr("main_game_bg"));

    tap(letter(1));
    EXPECT_THAT(revealed(), ElementsAre("Y"));
    // 5 - 1 - 1 = 3, as the first tap of each run costs a life.
    EXPECT_EQ(lives(), 3);
    tap(emptySquares()[0]);
    EXPECT_THAT(revealed(), ElementsAre("X"));
}

TEST_F(FirstBoard, ResetRightAfterTheEndCancelsThePopupTheFadesAndTheAdvertisement) {
    loseBoard();
    wait(0.1);
    tap(id.mainReset);
    tap(letter(0));
    // 5 s is longer than the popup would have taken, so it is cancelled and not just late.
    wait(5);
    EXPECT_EQ(find<FinishPopup>(), nullptr);
    EXPECT_FALSE(showsAdvertisement());
    EXPECT_THAT(squares(), Each(Property(&Node::getOpacity, OPAQUE)));
}

TEST_F(FirstBoard, AFirstWinThatIsResetAtOnceIsPaidOnceAndKeepsItsAchievement) {
    winBoard();
    tap(id.mainReset);
    winBoard();
    // The first win pays 5 and the repeat 1, which makes 9.
    EXPECT_EQ(lives(), 5 - 1 + 5 - 1 + 1);
    hitBack();
    waitForMap();
    EXPECT_THAT(records().getAchievements(), ElementsAre(ACHIEVEMENT_FIRST_WIN_ID));
}

TEST_F(FirstBoard, AFirstWinThatIsLeftAtOnceIsPaidOnceAndKeepsItsAchievement) {
    winBoard();
    // Leaves before the popup can appear, so neither pay nor achievement may depend on it.
    tap(id.mainBack);
    waitForMap();
    EXPECT_FALSE(showsAdvertisement());
    EXPECT_THAT(records().getAchievements(), ElementsAre(ACHIEVEMENT_FIRST_WIN_ID));

    openCheckpoint(2);
    winBoard();
    EXPECT_EQ(lives(), 5 - 1 + 5 - 1 + 1);
}

TEST_F(FirstBoard, ATapOnTheBoardClosesAPopOut) {
    tap(id.homeInfo);
    ASSERT_NE(button(id.homeProfile), nullptr);
    tap(squares()[4]);
    wait(0.2);
    EXPECT_EQ(button(id.homeProfile), nullptr);
}

TEST_F(FirstBoard, TheClockStandsStillInTheBackground) {
    tap(letter(0));
    wait(1.5);
    enterBackground();
    EXPECT_TRUE(audio.paused);
    // Only 1.5 + 1 = 2.5 s count, and 50 - 2 = 48.
    wait(100);
    enterForeground();
    EXPECT_FALSE(audio.paused);
    wait(1);
    EXPECT_TRUE(shows("48"));
}

TEST_F(FirstBoard, InputBetweenLeavingAndTheNextFrameDoesNoHarm) {
    EventDispatcher& input = Director::get().getEventDispatcher();
    // The touches go straight to the dispatcher, with no wait between them, and the buttons are
    // looked up before the first touch.
    for (const Node* target : {button(id.mainBack), button(id.mainBack), button(id.mainReset)}) {
        input.beginTouch(target->getWorldBoundingBox().center());
        input.endTouch(target->getWorldBoundingBox().center());
    }
    hitBack();
    hitBack();
    waitForMap();
    const int scenes = Director::get().getSceneCount();
    // A change of screen that was still pending would show up in this time.
    wait(5);
    EXPECT_EQ(Director::get().getSceneCount(), scenes);
    EXPECT_THAT(audio.music, HasSubstr("map_bg"));
}

using Themes = GameTestWith<14>;

TEST_F(Themes, SnowBeginsAtCheckpointFourteen) {
    goToBoard();
    EXPECT_NE(find<SnowLayer>(), nullptr);
    EXPECT_EQ(countPictures(id.snowBg), 1);
    EXPECT_EQ(countPictures(id.snowSquareNormal), 7 * 7);

    hitBack();
    waitForMap();
    openCheckpoint(13);
    EXPECT_EQ(find<SnowLayer>(), nullptr);
    EXPECT_EQ(countPictures(id.mainBg), 1);
    EXPECT_EQ(countPictures(id.mainSquareNormal), 7 * 7);
}

} // namespace
