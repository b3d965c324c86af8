#pragma once

namespace corvala {

// A day of the local calendar; weekday 0 is Sunday, 6 is Saturday.
struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int weekday = 4;
};

struct LocalTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

}  // namespace corvala
