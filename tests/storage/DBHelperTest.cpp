/*
 * Checks how DBHelper stores a long value as text and what it makes of texts that are no plain
 * number.
 */
#include "storage/DBHelper.h"

#include "support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <climits>

TEST(DBHelper, LongValuesAreDecimalTextAndAnythingElseGivesTheDefault) {
    const TemporaryDataFolder folder;
    constexpr long long DEFAULT = -42;
    EXPECT_EQ(DBHelper::getLongLong("time", DEFAULT), DEFAULT);

    DBHelper::saveLongLong("time", LLONG_MIN);
    EXPECT_EQ(DBHelper::getString("time", ""), "-9223372036854775808");
    EXPECT_EQ(DBHelper::getLongLong("time", DEFAULT), LLONG_MIN);

    // Leading digits are enough, so "12x" gives 12, and "010" is read in base ten, not as octal 8.
    // The last text is one above LLONG_MAX and gives the default, not the nearest value.
    const std::pair<const char*, long long> cases[] = {
        {"12x", 12},
        {"  +7", 7},
        {"010", 10},
        {"", DEFAULT},
        {"soon", DEFAULT},
        {"-", DEFAULT},
        {"9223372036854775808", DEFAULT},
    };
    for (const auto& [text, expected] : cases) {
        DBHelper::saveString("time", text);
        EXPECT_EQ(DBHelper::getLongLong("time", DEFAULT), expected) << text;
        EXPECT_EQ(DBHelper::getLong("time", DEFAULT), expected) << text;
    }
}
