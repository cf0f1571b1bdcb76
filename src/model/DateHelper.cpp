/*
 * Turns text into a Date through a chain of tests: three parts between slashes, each a number that
 * fits an int, then a real day of the calendar within the allowed years. The first test that fails
 * ends the chain with null.
 */
#include "model/DateHelper.h"

#include "engine/base/WallClock.h"
#include "model/text/StringUtil.h"
#include "storage/DBHelper.h"

#include <array>
#include <charconv>
#include <ctime>
#include <tuple>

namespace {

constexpr int EARLIEST_YEAR = 1900;
constexpr int FEBRUARY = 2;
constexpr std::array DAYS_PER_MONTH{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// Year, month and day, in local time.
std::tuple<int, int, int> today() {
    constexpr int TM_FIRST_YEAR = 1900;
    const std::time_t now = duration_cast<std::chrono::seconds>(engine::WallClock::now()).count();
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so both are shifted to calendar numbers.
    return {local.tm_year + TM_FIRST_YEAR, local.tm_mon + 1, local.tm_mday};
}

} // namespace

DateHelper* DateHelper::getInstance() {
    static DateHelper instance;
    return &instance;
}

std::unique_ptr<Date> DateHelper::parseString(const std::string& text) const {
    const std::vector<std::string> tokens = vek::StringUtil::splitString(text, "/");
    std::array<int, 3> numbers{};
    if (tokens.size() != numbers.size()) {
        return nullptr;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string& token = tokens[i];
        // from_chars stops at the first character that is no digit without an error, so isNumber
        // goes first. from_chars then catches numbers too large for an int.
        if (!isNumber(token) ||
            std::from_chars(token.data(), token.data() + token.size(), numbers[i]).ec != std::errc()) {
            return nullptr;
        }
    }
    const auto [day, month, year] = numbers;
    const bool inCalendar =
        month >= 1 && month <= std::ssize(DAYS_PER_MONTH) && day >= 1 && day <= daysInMonth(month, year);
    // Year, month, day is the order in which tuples must be compared to follow time. Today itself
    // is accepted.
    if (!inCalendar || year < EARLIEST_YEAR || std::tuple(year, month, day) > today()) {
        return nullptr;
    }
    return std::make_unique<Date>(day, month, year);
}

bool DateHelper::isNumber(const std::string& text) const {
    return DBHelper::isNumber(text);
}

bool DateHelper::isLeap(int year) const {
    // So 2000 is a leap year and 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateHelper::daysInMonth(int month, int year) const {
    return DAYS_PER_MONTH.at(month - 1) + (month == FEBRUARY && isLeap(year) ? 1 : 0);
}
