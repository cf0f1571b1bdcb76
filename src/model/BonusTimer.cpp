/*
 * Works out lives from the wall clock. active reads the stored time, turns the time since then
 * into whole periods, gives at most the missing lives and keeps the rest of the period as the
 * countdown. While the game runs, updateRemainTime counts down instead and gives one life when the
 * period is over.
 */
#include "model/BonusTimer.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "model/User.h"
#include "storage/DBHelper.h"

#include <algorithm>

namespace {

using std::chrono::microseconds;
using std::chrono::seconds;

constexpr const char* LAST_BONUS_TIME_KEY = "last-bonus-time";
constexpr long long SECONDS_PER_MINUTE = 60;
/// No clock has shown a later time, and up to here we can reckon in microseconds without overflow.
constexpr seconds LATEST_TIME = std::chrono::years(10'000);

long long wholeSeconds(microseconds time) {
    return duration_cast<seconds>(time).count();
}

} // namespace

BonusTimer* BonusTimer::getInstance() {
    static BonusTimer instance;
    return &instance;
}

void BonusTimer::active() {
    User* user = User::getInstance();
    const int missing = User::FULL_LIFES - user->getTotalLifes();
    if (missing <= 0) {
        return;
    }
    // Has to run before the time is used: a new object holds 0, which would count every second
    // since 1970.
    getDefaultValue();
    const microseconds stored = lastBonusTime;
    const microseconds now = engine::WallClock::now();
    const long long elapsed = wholeSeconds(now - stored);
    const long long periods = elapsed / totalWaitingTime();
    const long long earned = std::min<long long>(periods, missing);
    // After 750 seconds with five lives missing, two periods are paid and 300 - 750 % 300 = 150
    // seconds remain.
    remainTime = totalWaitingTime() - static_cast<int>(elapsed % totalWaitingTime());
    if (earned > 0) {
        // Moves on by whole periods, not to now, so the 150 seconds already waited still count.
        // Periods beyond the missing lives are used up too.
        lastBonusTime += seconds(periods * totalWaitingTime());
        user->addLifes(static_cast<int>(earned));
        // saveTime would not do here, as it starts a full period from now.
        saveBonusTime();
    }

    engine::log("total time:: = %lld, rtime = %lld", elapsed / SECONDS_PER_MINUTE, elapsed % SECONDS_PER_MINUTE);
    engine::log("lifes = %lld, remain time:: = %d", earned, remainTime);
    engine::log("the  las bonus time:: = %lld, %lld", wholeSeconds(stored), wholeSeconds(now));
}

void BonusTimer::updateRemainTime(int /*change*/) {
    if (--remainTime < 0) {
        bonusLifes(1, true);
    }
}

void BonusTimer::bonusLifes(int count, bool save) {
    remainTime = totalWaitingTime();
    User::getInstance()->addLifes(count);
    if (save) {
        saveTime();
    }
}

void BonusTimer::saveTime() {
    remainTime = totalWaitingTime();
    lastBonusTime = engine::WallClock::now();
    saveBonusTime();
}

void BonusTimer::saveBonusTime() const {
    DBHelper::saveLongLong(LAST_BONUS_TIME_KEY, wholeSeconds(lastBonusTime));
    engine::log("time: bonus time = %lld", wholeSeconds(lastBonusTime));
}

void BonusTimer::getDefaultValue() {
    const seconds now(wholeSeconds(engine::WallClock::now()));
    const seconds stored(DBHelper::getLongLong(LAST_BONUS_TIME_KEY, now.count()));
    // The range is tested in seconds, before the assignment turns the value into microseconds and
    // could overflow.
    lastBonusTime = stored >= seconds::zero() && stored <= LATEST_TIME ? stored : now;
}
