#pragma once

#include <string>

/// A day of the calendar, written day/month/year.
class Date {
public:
    Date() = default;
    Date(int day, int month, int year) : day(day), month(month), year(year) {}

    std::string toString() const;
    /// Changes nothing when `DateHelper` does not accept the text.
    void parseString(const std::string& text);

private:
    int day = 1;
    int month = 1;
    int year = 1970;
};
