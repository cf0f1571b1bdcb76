/*
 * Pins the story's exact byte count, its seven line breaks and the part that holds a quoted word.
 */
#include "model/text/StringUtil.h"
#include "resources/Defines.h"

#include <gmock/gmock.h>

TEST(Story, HasTheSizeAndShapeThatItsPopupIsLaidOutFor) {
    const std::string& story = Defines::string.story;
    EXPECT_EQ(story.size(), 2189U);
    EXPECT_EQ(std::ranges::count(story, '\n'), 7);
    EXPECT_THAT(vek::StringUtil::splitString(story, "\n").at(5), testing::HasSubstr("\"Kovrelandine\""));
}
