#include "engine/calendar.h"

#include <algorithm>
#include <array>

#include "engine/c_number.h"

namespace corvala {

namespace {

constexpr std::array<long long, 12> DaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Far beyond any calendar use, and small enough that the day arithmetic below cannot overflow.
constexpr long long YearLimit = 1'000'000'000'000;
constexpr long long DayLimit = 1'000'000'000'000'000;

// For a positive divisor.
long long FloorDiv(long long a, long long divisor) { return a / divisor - (a % divisor < 0 ? 1 : 0); }

long long FloorMod(long long a, long long divisor) { return a - FloorDiv(a, divisor) * divisor; }

// Months outside 1..12 roll over into neighbouring years (13.2020 is 1.2021), days into neighbouring months.
long long DayNumber(long long day, long long month, long long year) {
    year = std::clamp(year, -YearLimit, YearLimit);
    month = std::clamp(month, -YearLimit, YearLimit);
    day = std::clamp(day, -DayLimit, DayLimit);
    year += FloorDiv(month - 1, 12);
    const long long monthIndex = FloorMod(month - 1, 12);
    const bool leap = FloorMod(year, 4) == 0;
    // Years divisible by 4 in [0, year), for negative years too.
    const long long leapDaysBefore = FloorDiv(year + 3, 4);
    return 365 * year + leapDaysBefore + DaysBeforeMonth[monthIndex] + (leap && monthIndex >= 2 ? 1 : 0) + day;
}

// The next field before the first full stop; the text keeps what follows it.
long long TakeField(TextView& text) {
    const std::size_t stop = text.find(u'.');
    if (stop == TextView::npos) {
        return 0;
    }
    const long long field = LeadingInteger(Trim(text.substr(0, stop)));
    text = Trim(text.substr(stop + 1));
    return field;
}

}  // namespace

DateFields ParseDate(TextView text) {
    DateFields date;
    date.day = TakeField(text);
    date.month = TakeField(text);
    date.year = LeadingInteger(text);
    return date;
}

long long DaysUntil(const DateFields& date, const CivilDate& today) {
    return DayNumber(date.day, date.month, date.year) - DayNumber(today.day, today.month, today.year);
}

double WeekdayOf(TextView dateText, EngineHost& host) {
    host.AppendToLB2(host.GeneralMessage(EngineMessage::WeekdayLegend));
    const CivilDate today = host.Today();
    const long long days = DaysUntil(ParseDate(dateText), today);
    long long weekday = (today.weekday + days % 7) % 7;
    if (weekday < 0) {
        weekday += 7;
    }
    return static_cast<double>(weekday);
}

}  // namespace corvala
