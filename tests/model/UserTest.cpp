/*
 * Checks the stored profile, the count of lives with its listeners and rewards, and the timer that
 * gives lives back. Lives and settings live in singletons, so what must survive a restart is set
 * in a forked run and read afterwards in the parent. The timer combines two clocks: the stored
 * time of the last bonus is compared with the fixed wall clock on activation, while ticks during
 * play are passed in by hand.
 */
#include "model/BonusTimer.h"
#include "model/ModelTest.h"
#include "services/FacebookHelper.h"
#include "storage/DBHelper.h"

#include <climits>

namespace {

using namespace std::chrono_literals;

struct Listener : LifeChangeListener {
    explicit Listener(std::function<void()> react) : react(std::move(react)) {}
    void onLifeChanged() override { react(); }

    std::function<void()> react;
};

struct Player : ModelTest {
    static BonusTimer& timer() { return *BonusTimer::getInstance(); }
    // Measured from START_TIME, not from the current clock, so a bonus stored later gives a
    // negative number.
    static long long secondsSinceLastBonus() {
        return START_TIME.count() - DBHelper::getLongLong("last-bonus-time", 0);
    }
};

TEST_F(Player, TheProfileSurvivesARestart) {
    inOneRun([] {
        EXPECT_EQ(user().getFullName(), "What's your name?");
        EXPECT_EQ(user().getBirthDateAsString(), "dd/mm/yyyy");
        user().setFirstName("Jack");
        user().setLastName("Monkey");
        user().setBirthDate("05/07/1990");
        user().onAccessGame();
    });
    EXPECT_EQ(user().getFullName(), "Jack Monkey");
    // The date is stored as numbers, so leading zeros are gone.
    EXPECT_EQ(user().getBirthDateAsString(), "5/7/1990");
    EXPECT_FALSE(user().isFirstLogin());
}

TEST_F(Player, WildStoredValuesAreTamed) {
    // A number below the range is brought up to 0, while text in place of a number and a year too
    // large to use give default values.
    storeSettings(R"({"lifes": -2147483648, "bananas": "many", "birth-date": "1/1/99999999999"})");
    EXPECT_EQ(user().getLifes(), 0);
    EXPECT_EQ(user().getBananas(), 50);
    EXPECT_EQ(user().getBirthDateAsString(), "1/1/1970");

    user().setLifes(INT_MAX);
    // Adding stops at the largest int instead of wrapping to a negative count.
    user().addLifes(5);
    EXPECT_EQ(user().getLifes(), INT_MAX);
}

TEST_F(Player, ListenersHearOfEveryChangeInOrderAndMayLeaveMeanwhile) {
    std::string heard;
    auto* second = new Listener([&] { heard += 'b'; });
    Listener first([&] {
        heard += 'a';
        if (user().getLifes() == 0) {
            // The second listener leaves while the first is being notified, so the walk through
            // the list has to cope with a removal under way.
            user().removeLifeChangeListener(second, true);
        }
    });
    Listener third([&] { heard += 'c'; });
    for (Listener* listener : {&first, second, &third}) {
        user().addLifeChangeListener(listener);
    }

    // 5 - 3 = 2 is heard by all three as abc. The next step stops at 0 and is heard as ac, since b
    // has just left. The last one changes nothing and is not heard.
    user().minusLifes(3);
    user().minusLifes(3);
    user().minusLifes(1);
    EXPECT_EQ(user().getLifes(), 0);
    EXPECT_EQ(heard, "abcac");
}

TEST_F(Player, OnlyTheFirstLoginEarnsFiveLivesAndEveryShareOne) {
    inOneRun([] {
        // A login also ends the action that was waiting for it.
        user().setAction(USER_ACTION_SHARE);
        FacebookHelper::getInstance()->notifyLoginSuccessToListeners();
        EXPECT_EQ(user().getAction(), USER_ACTION_NONE);
    });
    EXPECT_EQ(user().getLifes(), 10);
    // This second login, after a restart, earns nothing and neither does the failed share; only
    // the successful share adds one to the 10.
    FacebookHelper::getInstance()->notifyLoginSuccessToListeners();
    FacebookHelper::getInstance()->notifyShareFailedToListeners();
    FacebookHelper::getInstance()->notifyShareSuccessToListeners();
    EXPECT_EQ(user().getLifes(), 11);
}

TEST_F(Player, LivesThatFellDueWhileAwayAreGivenOnce) {
    // A life falls due every 300 seconds. 700 seconds away give 2 lives, with 100 seconds already
    // counted towards the next and 200 to go. After 3010 seconds ten are due, but the count stops
    // at 5. With 7 lives, or a bonus time in the future, nothing is given and the stored time
    // stays.
    const struct {
        int lifes, away, lifesAfter, remainTime, sinceLastBonus;
    } cases[] = {
        {4, 299, 4, 1, 299},   {4, 300, 5, 300, 0},       {1, 700, 3, 200, 100},
        {2, 3010, 5, 290, 10}, {2, -1000, 2, 400, -1000}, {7, 900, 7, 400, 900},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.away);
        user().setLifes(test.lifes);
        DBHelper::saveLongLong("last-bonus-time", START_TIME.count() - test.away);
        timer().active();
        // Resuming right after activation must not give the same lives a second time.
        timer().resum();
        EXPECT_EQ(user().getLifes(), test.lifesAfter);
        EXPECT_EQ(timer().getRemainTime(), test.remainTime);
        EXPECT_EQ(secondsSinceLastBonus(), test.sinceLastBonus);
    }
}

TEST_F(Player, AnImpossibleBonusTimeCountsAsNow) {
    user().setLifes(1);
    // The first two are the limits of a 64-bit integer, where subtracting from the current time
    // could overflow; the others do not fit or are no number. None may give lives.
    for (const char* text : {"9223372036854775807", "-9223372036854775808", "99999999999999999999", "yesterday"}) {
        DBHelper::saveString("last-bonus-time", text);
        timer().active();
        EXPECT_EQ(user().getLifes(), 1) << text;
        EXPECT_EQ(timer().getRemainTime(), 300) << text;
    }
}

TEST_F(Player, TheClockStartsAtFourLivesAndGivesOneOnTheTickAfterZero) {
    game().executeFirstSelected();
    engine::WallClock::fix(START_TIME + 100s);
    // The life lost at 5 started the clock. Losing another 100 seconds later must not start it
    // again.
    game().executeFirstSelected();
    EXPECT_EQ(secondsSinceLastBonus(), 0);

    for (int tick = 0; tick < 300; ++tick) {
        timer().updateRemainTime(-1);
    }
    EXPECT_EQ(user().getLifes(), 3);
    // 300 ticks bring the remaining time to 0 and give nothing yet. This one gives the life,
    // starts a new 300 and stores the current wall clock, 100 seconds after START_TIME.
    timer().updateRemainTime(-1);
    EXPECT_EQ(user().getLifes(), 4);
    EXPECT_EQ(timer().getRemainTime(), 300);
    EXPECT_EQ(secondsSinceLastBonus(), -100);
}

} // namespace
