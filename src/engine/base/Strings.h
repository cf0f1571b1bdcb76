#pragma once

#include <concepts>
#include <cstdarg>
#include <string>
#include <string_view>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

// In every conversion, whatever is no valid character becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
std::string toUtf8(std::u32string_view utf32);

/// How many UTF-16 units the character takes.
constexpr int utf16UnitsOf(char32_t character) {
    constexpr char32_t LAST_SINGLE_UNIT = 0xFFFF;
    return character > LAST_SINGLE_UNIT ? 2 : 1;
}

/// Escapes every byte but letters, digits and "-._~", which makes text safe inside an address or a file name.
std::string percentEncode(std::string_view text);

/// A whole number written in decimal with "," between groups of three digits, as in 1,234,567; no locale is asked.
std::string withThousandsSeparators(std::string digits);
template <std::integral Number>
std::string withThousandsSeparators(Number number) {
    return withThousandsSeparators(std::to_string(number));
}

} // namespace engine
