#pragma once

#include "engine/engine_host.h"
#include "engine/text.h"

// The date functions 2ds and wdy. Their calendar has the listed month lengths and a leap day in every
// year divisible by 4 (no century rule).
namespace corvala {

struct DateFields {
    long long day = 0;
    long long month = 0;
    long long year = 0;
};

// "24.12.2026": day, month and year separated by full stops; a missing field is 0.
DateFields ParseDate(TextView text);

// Days from today to the date: positive in the future, 0 for today.
long long DaysUntil(const DateFields& date, const CivilDate& today);

// Writes the weekday legend (message 45) to LB2 and returns 0 (Sunday) to 6 (Saturday).
double WeekdayOf(TextView dateText, EngineHost& host);

}  // namespace corvala
