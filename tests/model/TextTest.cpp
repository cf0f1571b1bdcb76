/*
 * Checks line breaking, case conversion, counting, cutting and number formats, each by fixed input
 * and output. Lengths are in UTF-16 units, so characters outside the basic plane count as two.
 */
#include "model/text/StringUtil.h"
#include "model/text/TextUtil.h"
#include "model/text/UnicodeCase.h"

#include <gmock/gmock.h>

#include <climits>

using vek::StringUtil;

TEST(Text, LongPhrasesAreLaidOutOnTwoLines) {
    // 22 characters still fit on one line. The double space makes 23, so the next text is broken,
    // and the extra space is dropped. A first word too long for the upper line leaves that line
    // empty.
    EXPECT_EQ(StringUtil::adjustString("BROUGHT UP BY PRINCESS"), "BROUGHT UP BY PRINCESS");
    EXPECT_EQ(StringUtil::adjustString("BROUGHT UP BY  PRINCESS"), "BROUGHT \nUP BY PRINCESS");
    EXPECT_EQ(StringUtil::adjustString("GOT SNOW GIANT AND RETURN TO SAVE HOME"),
              "GOT SNOW \nGIANT AND RETURN TO SAVE HOME");
    EXPECT_EQ(StringUtil::adjustString("EXTRAORDINARILY LONGWINDED"), "\nEXTRAORDINARILY LONGWINDED");
}

TEST(Text, CaseFollowsTheGamesOwnTables) {
    EXPECT_EQ(StringUtil::toUppercase("việt ÿ ж ω ἀ ǆ ա ⓐ ｚ ı 7!"), "VIỆT Ÿ Ж Ω Ἀ Ǆ Ա Ⓐ Ｚ I 7!");
    // These have no capital in the tables and stay as they are. ǝ is among them, as Ǝ pairs with ɘ
    // below.
    EXPECT_EQ(StringUtil::toUppercase("ßİǝ÷"), "ßİǝ÷");

    std::wstring text = L"IƎႠ×";
    tolowerUnicStr(text.data());
    EXPECT_EQ(text, L"iɘა×");
    toupperUnicStr(text.data());
    EXPECT_EQ(text, L"IƎႠ×");
}

TEST(Text, ACharacterOfTwoUnitsCountsTwiceAndIsNeverSplit) {
    EXPECT_EQ(StringUtil::toUppercase("a🐒b"), "A🐒B");
    EXPECT_EQ(StringUtil::stringLength("a 🐒\t\nb"), 4);
    EXPECT_EQ(StringUtil::characterCount("a 🐒\tb"), 4);

    // A cut at 2 would split the monkey, which takes units 1 and 2, so it is left out. A length of
    // 4 covers the whole text, and -1 sets no limit.
    const std::pair<int, const char*> cuts[] = {{0, "..."}, {2, "é..."}, {3, "é🐒..."}, {4, "é🐒b"}, {-1, "é🐒b"}};
    for (const auto& [length, expected] : cuts) {
        EXPECT_EQ(StringUtil::cutString("é🐒b", length), expected) << length;
    }
}

TEST(Text, NumbersAndTimesAreFormattedForTheScreen) {
    EXPECT_EQ(StringUtil::formatWithCommas(999), "999");
    EXPECT_EQ(StringUtil::formatWithCommas(1000), "1,000");
    // The smallest int has no positive counterpart, so negating it as an int would overflow.
    EXPECT_EQ(StringUtil::formatWithCommas(INT_MIN), "-2,147,483,648");
    EXPECT_EQ(TextUtil::formatTime(65), "01:05");
    // Minutes run on past 99 and do not turn into hours.
    EXPECT_EQ(TextUtil::formatTime(6000), "100:00");
}
