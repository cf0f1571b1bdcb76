/*
 * Splits, wraps, cuts, counts and converts UTF-8 text for the game. The methods keep no state, but
 * they measure in different units: `adjustString` in bytes, `stringLength` and `cutString` in
 * UTF-16 units, and `characterCount` in code points. Their results agree for plain ASCII letters
 * but not in general, so they cannot stand in for one another.
 */
#include "model/text/StringUtil.h"

#include "engine/base/Strings.h"
#include "model/text/UnicodeCase.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace vek {
namespace {

constexpr std::size_t MAX_LINE_BYTES = 22;
/// The first of two lines gets one word in three.
constexpr std::size_t FIRST_LINE_DIVISOR = 3;

} // namespace

std::vector<std::string> StringUtil::splitString(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> tokens;
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        // For the last token `end` is `npos`, so `substr` takes the rest, and the search below
        // then finds nothing and ends the loop.
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return tokens;
}

std::string StringUtil::adjustString(const std::string& phrase) {
    if (phrase.size() <= MAX_LINE_BYTES) {
        return phrase;
    }
    const std::vector<std::string> words = splitString(phrase, " ");
    std::string firstLine;
    std::string secondLine;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // "FINALLY ARRIVE NORTH POLE" has 25 bytes and 4 words, and 4 / 3 = 1, so "FINALLY" stands
        // alone on the first line. Its space stays before the line feed.
        if (i < words.size() / FIRST_LINE_DIVISOR) {
            firstLine += words[i] + ' ';
        } else {
            secondLine += (secondLine.empty() ? "" : " ") + words[i];
        }
    }
    return firstLine + '\n' + secondLine;
}

bool StringUtil::isValidCharacter(char16_t unit) {
    return unit != u'\t' && unit != u'\n' && unit != u' ';
}

std::string StringUtil::toUppercase(const std::string& text) {
    std::string result;
    for (const char32_t character : engine::toUtf32(text)) {
        result += unicodeToUTF8(toupperUnic(static_cast<wchar_t>(character)));
    }
    return result;
}

int StringUtil::stringLength(const std::string& text) {
    // A character that needs a surrogate pair counts as two. Tabs and line feeds are left out,
    // unlike in `characterCount`: "A", a line feed and "B" give 2 here and 3 there.
    return static_cast<int>(std::ranges::count_if(engine::toUtf16(text), isValidCharacter));
}

std::string StringUtil::cutString(const std::string& text, int length) {
    // A negative length means no limit.
    if (length < 0) {
        return text;
    }
    std::string kept;
    for (const char32_t character : engine::toUtf32(text)) {
        length -= engine::utf16UnitsOf(character);
        // Whole characters are kept or dropped, so a surrogate pair is never split. The dots come
        // on top of the limit: "HELLO" cut to 3 gives "HEL...", while a limit of 5 leaves it
        // unchanged.
        if (length < 0) {
            return kept + "...";
        }
        kept += unicodeToUTF8(character);
    }
    return text;
}

int StringUtil::characterCount(const std::string& text) {
    // `utf8::distance` throws on malformed UTF-8.
    return static_cast<int>(utf8::distance(text.begin(), text.end()) - std::ranges::count(text, ' '));
}

std::string StringUtil::unicodeToUTF8(unsigned int codePoint) {
    std::string bytes;
    // The unchecked call does not validate, so callers must pass a valid code point.
    utf8::unchecked::append(codePoint, std::back_inserter(bytes));
    return bytes;
}

std::string StringUtil::formatWithCommas(int value) {
    return engine::withThousandsSeparators(value);
}

} // namespace vek
