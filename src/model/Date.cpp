/*
 * Writes a date without leading zeros, such as 5/3/2001, and leaves reading and checking to
 * DateHelper.
 */
#include "model/Date.h"

#include "engine/base/Strings.h"
#include "model/DateHelper.h"

std::string Date::toString() const {
    return engine::format("%d/%d/%d", day, month, year);
}

void Date::parseString(const std::string& text) {
    if (const auto date = DateHelper::getInstance()->parseString(text)) {
        *this = *date;
    }
}
