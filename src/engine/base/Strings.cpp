/*
 * Formats text and converts it between UTF-8, UTF-16 and UTF-32. UTF-8 input is repaired as a
 * whole before conversion, while output to UTF-8 is checked character by character, because the
 * library's conversions throw on invalid input.
 */
#include "engine/base/Strings.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
constexpr char32_t FIRST_LEAD = 0xD800;
constexpr char32_t FIRST_TRAIL = 0xDC00;
constexpr char32_t LAST_TRAIL = 0xDFFF;

bool isLead(char32_t unit) {
    return unit >= FIRST_LEAD && unit < FIRST_TRAIL;
}

bool isTrail(char32_t unit) {
    return unit >= FIRST_TRAIL && unit <= LAST_TRAIL;
}

void append(char32_t character, std::string& utf8) {
    const bool valid = character <= LAST_CHARACTER && !isLead(character) && !isTrail(character);
    utf8::append(valid ? character : REPLACEMENT, std::back_inserter(utf8));
}

std::string repaired(std::string_view text) {
    std::string result;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

} // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string result = formatList(pattern, arguments);
    va_end(arguments);
    return result;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    // Formatting uses up an argument list, so the measuring pass works on a copy and the writing
    // pass gets the original.
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);

    // A negative length means that formatting failed, and gives an empty string.
    std::string result(std::max(length, 0), '\0');
    std::vsnprintf(result.data(), result.size() + 1, pattern, arguments);
    return result;
}

std::u16string toUtf16(std::string_view utf8) {
    return utf8::utf8to16(repaired(utf8));
}

std::u32string toUtf32(std::string_view utf8) {
    return utf8::utf8to32(repaired(utf8));
}

std::string toUtf8(std::u16string_view utf16) {
    std::string result;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        // A lead and its trail are converted together, and `i++` steps over the trail: D83D DE00
        // becomes U+1F600. A surrogate without its partner goes to `append` and is replaced.
        if (isLead(utf16[i]) && i + 1 < utf16.size() && isTrail(utf16[i + 1])) {
            result += utf8::utf16to8(utf16.substr(i++, 2));
        } else {
            append(utf16[i], result);
        }
    }
    return result;
}

std::string toUtf8(std::u32string_view utf32) {
    std::string result;
    for (const char32_t character : utf32) {
        append(character, result);
    }
    return result;
}

std::string percentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // Without the cast, a byte above 7F could be sign-extended: E9 must give %E9, not
        // %FFFFFFE9.
        result += plain ? std::string(1, c) : format("%%%02X", static_cast<unsigned char>(c));
    }
    return result;
}

std::string withThousandsSeparators(std::string digits) {
    constexpr std::size_t GROUP = 3;
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    // Goes from the right, so that an insertion does not move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Counting from `first` keeps -123 from becoming -,123.
    for (std::size_t end = digits.size(); end > first + GROUP; end -= GROUP) {
        digits.insert(end - GROUP, ",");
    }
    return digits;
}

} // namespace engine
