#pragma once

#include "model/Date.h"

#include <memory>
#include <string>

/// Reads birth dates: day/month/year, from 1900 up to today.
class DateHelper {
public:
    static DateHelper* getInstance();

    bool validate(const std::string& text) const { return parseString(text) != nullptr; }
    /// Null when the text is not valid.
    std::unique_ptr<Date> parseString(const std::string& text) const;
    bool isNumber(const std::string& text) const;
    bool isLeap(int year) const;

private:
    int daysInMonth(int month, int year) const;
};
