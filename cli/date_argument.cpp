/*
 * Checks a date's fixed shape and ranges, then computes its weekday by arithmetic alone, without
 * clock or time zone.
 */
#include "cli/date_argument.h"

#include <charconv>

namespace corvala::cli {

namespace {

bool ParseDigits(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Sakamoto's method; 0 is Sunday.
int Weekday(int year, int month, int day) {
    static constexpr int kMonthOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = month < 3 ? year - 1 : year;
    // For 2024-03-01 the sum is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, a Friday.
    return (y + y / 4 - y / 100 + y / 400 + kMonthOffsets[month - 1] + day) % 7;
}

}  // namespace

std::optional<CivilDate> ParseDateArgument(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    // The order matters: the size is checked before text is indexed, and the month before
    // DaysInMonth uses it as an index. A minus sign, which from_chars accepts, fails the lower
    // bounds.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ParseDigits(text.substr(0, 4), year) ||
        !ParseDigits(text.substr(5, 2), month) || !ParseDigits(text.substr(8, 2), day) || year < 1 || month < 1 ||
        month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    return CivilDate{year, month, day, Weekday(year, month, day)};
}

}  // namespace corvala::cli
