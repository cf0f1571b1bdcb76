#pragma once

#include <string>
#include <vector>

namespace vek {

/// Functions on UTF-8 text. Lengths are counted in UTF-16 units, as everywhere in the game.
class StringUtil {
public:
    /// The non-empty pieces between any of the delimiter bytes.
    static std::vector<std::string> splitString(const std::string& text, const std::string& delimiters);
    /// Lays a phrase that is too long for one line out on two.
    static std::string adjustString(const std::string& phrase);
    /// False for tab, line feed and space, which get no square on a board.
    static bool isValidCharacter(char16_t unit);
    static std::string toUppercase(const std::string& text);
    /// The number of units that are valid characters.
    static int stringLength(const std::string& text);
    /// The text, or as many whole characters as fit in `length` units followed by "...".
    static std::string cutString(const std::string& text, int length);
    /// Code points other than spaces. The text must be valid UTF-8.
    static int characterCount(const std::string& text);
    static std::string unicodeToUTF8(unsigned int codePoint);
    /// Accepts everything; `DateHelper::validate` knows the calendar.
    static bool isValidDate(const std::string& /*text*/) { return true; }
    /// 1234567 as "1,234,567".
    static std::string formatWithCommas(int value);
};

} // namespace vek
