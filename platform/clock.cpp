/*
 * Breaks the system time down into local date and time of day.
 */
#include "platform/clock.h"

#include <ctime>

namespace corvala {

LocalTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalTime time;
    // tm counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
    time.date = CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    return time;
}

}  // namespace corvala
