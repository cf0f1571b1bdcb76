/*
 * Checks date strings against a clock held at a moment when the local day is already one ahead of
 * the UTC day, first those to accept, then those to refuse.
 */
#include "engine/base/WallClock.h"
#include "model/DateHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

TEST(Date, OnlyCalendarDaysFrom1900ToTheLocalTodayAreValid) {
    using namespace std::chrono;
    // Ten hours east of Greenwich it is already 15 June.
    setenv("TZ", "EAST-10", 1);
    tzset();
    engine::WallClock::fix((sys_days(2020y / June / 14) + 20h).time_since_epoch());

    // The last text shows that empty pieces between slashes are skipped.
    for (const char* text : {"29/2/2000", "29/2/2004", "1/1/1900", "15/6/2020", "31/12/2019", "/12//5/1990/"}) {
        EXPECT_TRUE(DateHelper::getInstance()->validate(text)) << text;
    }
    // 4294967297 is 2^32 + 1, so cut to 32 bits it would pass as day 1.
    for (const char* text : {"29/2/1900", "31/4/1990", "0/5/1990", "5/0/1990", "5/13/1990", "31/12/1899", "16/6/2020",
                             "1/7/2020", "1/1/2021", "", "12/5", "12/5/1990/3", "12/5a/1990", "1 2/5/1990",
                             "4294967297/1/1990", "1/1/99999999999999999999"}) {
        EXPECT_FALSE(DateHelper::getInstance()->validate(text)) << text;
    }
}
