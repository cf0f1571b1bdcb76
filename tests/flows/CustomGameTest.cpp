/*
 * Types phrases and sets board sizes in the custom-game popup, then plays the result. The size
 * limits the length of the phrase, and the phrase decides whether the play button is enabled. The
 * last two tests follow a finished custom game: with a life left another popup opens, and without
 * one the player lands on the home screen.
 */
#include "model/GameManager.h"
#include "model/MapManager.h"
#include "screens/popups/CustomGamePopup.h"
#include "screens/popups/FinishPopup.h"
#include "screens/popups/SettingPopup.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

/// At the custom-game popup, reached as a player would, with boards up to 5 x 5 and phrases up to 11 characters.
struct CustomGame : GameTestWith<5> {
    CustomGame() {
        waitForHome();
        tap(id.homeSettings);
        tap(id.homeSetting);
        tap(find<SettingPopup>()->getPopupMenu()->getChildByTag(SETTING_TAG_CUSTOM_MODE));
        tap(id.settingAccept);
        tap(id.homePlay);
    }

    static std::string phrase() { return find<TextBox>()->getText(); }
    bool canPlay() const { return button(id.customPlay)->isEnabled(); }

    // Hits backspace once for each byte of the phrase, which fits as the kept characters take one
    // byte each.
    void retype(const std::string& text) {
        for (std::size_t left = phrase().size(); left > 0; --left) {
            hitKey(KeyCode::Backspace);
        }
        type(text);
    }

    void step(const std::string& sign, int times) {
        for (int i = 0; i < times; ++i) {
            tap(label(sign));
        }
    }

    // Needs at least four characters besides spaces, or the play button stays disabled.
    void play(const std::string& text) {
        retype(text);
        tap(id.customPlay);
        waitForBoard();
    }
};

TEST_F(CustomGame, TakesOnlyItsOwnCharactersAndOffersPlayFromFourOfThem) {
    // Spaces are kept but not counted: "a b c " has three characters, and "abcdef ghijk" has the
    // full 11.
    const struct {
        const char* typed;
        const char* kept;
        bool playable;
    } cases[] = {{"", "", false},          {"a b c ", "a b c ", false}, {"Moon2", "Moon2", true},
                 {"a0b?cé", "abc", false}, {"$1,.!", "$1,.!", true},    {"abcdef ghijklmn", "abcdef ghijk", true}};
    for (const auto& [typed, kept, playable] : cases) {
        retype(typed);
        EXPECT_EQ(phrase(), kept);
        EXPECT_EQ(canPlay(), playable) << typed;
    }

    // A tap beside the popup must leave it open, or its close button could not be tapped next.
    tap(Vec2(2, 2));
    wait(0.2);
    tap(id.customClose);
    EXPECT_EQ(find<PopupLayer>(), nullptr);
}

TEST_F(CustomGame, ThePhraseAndThePlayButtonFollowTheSizeOfTheBoard) {
    type("a b cdefgh");
    ASSERT_TRUE(canPlay());
    // Two steps lead from 5 x 5 to 3 x 3, and the other two have no effect.
    step("-", 4);
    EXPECT_TRUE(shows("3 x 3"));
    // The cut leaves the first four characters, spaces included, so just two letters remain.
    EXPECT_EQ(phrase(), "a b ");
    EXPECT_FALSE(canPlay());
    type("?");
    EXPECT_EQ(phrase(), "a b ");

    step("+", 4);
    EXPECT_TRUE(shows("5 x 5"));
    EXPECT_TRUE(shows("11"));
    retype("a b c d e f g h i j k");
    EXPECT_EQ(phrase(), "a b c d e f g h i j k");
    EXPECT_TRUE(canPlay());
}

TEST_F(CustomGame, IsPlayedAndFollowedByAnotherWithoutTouchingTheMap) {
    step("-", 1);
    play("Hi there");
    EXPECT_THAT(squares(), SizeIs(16));
    // The phrase has eight characters, but its space gets no square.
    EXPECT_THAT(characterSquares(), SizeIs(7));
    winBoard();
    waitForPopup<FinishPopup>();
    tap(id.finishNext);
    EXPECT_THAT(findAll<PopupLayer>(), SizeIs(1));

    // The new popup starts from the last size, 4 x 4, so one step gives 3 x 3.
    step("-", 1);
    play("Jack");
    EXPECT_THAT(squares(), SizeIs(9));
    EXPECT_EQ(MapManager::getInstance()->top()->getIndex(), 5);
    EXPECT_EQ(MapManager::getInstance()->top()->getScores(), 0);
}

TEST_F(CustomGame, CannotBeFollowedByAnotherWithoutALife) {
    // The first tap on the board uses up this one life.
    User::getInstance()->setLifes(1);
    play("Jack");
    loseBoard();
    waitForPopup<FinishPopup>();
    tap(id.finishNext);
    waitForHome();
}

} // namespace
