/*
 * Exercises the date arithmetic in two stages: ParseDate splits a text into day, month and year,
 * and DaysUntil turns these fields into a signed distance from a given today. WeekdayOf builds on
 * a weekday supplied by the host, so FakeHost provides a fixed date and the results do not depend
 * on the clock.
 */
#include "engine/calendar.h"

#include <gtest/gtest.h>

#include "fake_host.h"

namespace corvala {
namespace {

// The last field is the weekday, counted from Sunday = 0, so 3 is Wednesday.
const CivilDate Wednesday10January2024{2024, 1, 10, 3};

long long DaysTo(TextView date, const CivilDate& today = Wednesday10January2024) {
    return DaysUntil(ParseDate(date), today);
}

TEST(Calendar, parse_date_reads_day_month_and_year_between_full_stops) {
    const DateFields date = ParseDate(u" 24 . 12 . 2026 ");
    EXPECT_EQ(date.day, 24);
    EXPECT_EQ(date.month, 12);
    EXPECT_EQ(date.year, 2026);
}

TEST(Calendar, parse_date_gives_zero_for_missing_fields) {
    const DateFields yearOnly = ParseDate(u"2026");
    EXPECT_EQ(yearOnly.day, 0);
    EXPECT_EQ(yearOnly.month, 0);
    EXPECT_EQ(yearOnly.year, 2026);
    // With two fields the first is the day and the last the year; a single field is the year
    // alone.
    const DateFields dayAndYear = ParseDate(u"5.2026");
    EXPECT_EQ(dayAndYear.day, 5);
    EXPECT_EQ(dayAndYear.month, 0);
    EXPECT_EQ(dayAndYear.year, 2026);
    const DateFields garbage = ParseDate(u"a.b.[1]");
    EXPECT_EQ(garbage.day, 0);
    EXPECT_EQ(garbage.month, 0);
    EXPECT_EQ(garbage.year, 0);
}

TEST(Calendar, days_until_counts_from_today) {
    EXPECT_EQ(DaysTo(u"10.01.2024"), 0);
    EXPECT_EQ(DaysTo(u"9.1.2024"), -1);
    EXPECT_EQ(DaysTo(u"10.02.2024"), 31);
    // The same span is 29 days in 2024 and 28 in 2023, because only the first crosses a 29
    // February.
    EXPECT_EQ(DaysTo(u"10.03.2024", {2024, 2, 10, 6}), 29);
    EXPECT_EQ(DaysTo(u"10.03.2023", {2023, 2, 10, 5}), 28);
    EXPECT_EQ(DaysTo(u"10.1.2025"), 366);
    EXPECT_EQ(DaysTo(u"10.1.2023"), -365);
}

TEST(Calendar, every_year_divisible_by_four_has_a_leap_day_even_a_century) {
    EXPECT_EQ(DaysTo(u"1.3.2100") - DaysTo(u"28.2.2100"), 2);
    EXPECT_EQ(DaysTo(u"1.3.2101") - DaysTo(u"28.2.2101"), 1);
    // The years 2001 to 2100 hold 25 leap days, 2100 included.
    EXPECT_EQ(DaysTo(u"1.1.2101") - DaysTo(u"1.1.2001"), 100 * 365 + 25);
    EXPECT_EQ(DaysTo(u"1.1.-3") - DaysTo(u"1.1.-4"), 366);
}

TEST(Calendar, months_outside_the_year_roll_over_into_neighbouring_years) {
    EXPECT_EQ(DaysTo(u"1.13.2023"), DaysTo(u"1.1.2024"));
    // Month 0 is December of the year before, and month -11 is January of that year.
    EXPECT_EQ(DaysTo(u"31.0.2024"), DaysTo(u"31.12.2023"));
    EXPECT_EQ(DaysTo(u"1.-11.2024"), DaysTo(u"1.1.2023"));
    EXPECT_EQ(DaysTo(u"40.1.2024"), DaysTo(u"9.2.2024"));
}

TEST(Calendar, absurd_dates_give_finite_ordered_day_counts) {
    EXPECT_GT(DaysTo(u"99.99.99999999999"), 36'000'000'000'000);
    // Twenty digits do not fit a 64-bit integer, yet the sign of the result must still follow the
    // input.
    EXPECT_LT(DaysTo(u"-99999999999999999999.-99999999999999999999.-99999999999999999999"), 0);
    EXPECT_GT(DaysTo(u"99999999999999999999.99999999999999999999.99999999999999999999"), 0);
}

TEST(Calendar, weekday_counts_from_todays_weekday_and_writes_the_legend) {
    FakeHost host;
    host.today = Wednesday10January2024;
    EXPECT_EQ(WeekdayOf(u"10.1.2024", host), 3.0);
    EXPECT_EQ(WeekdayOf(u"7.1.2024", host), 0.0);
    // 1 January lies 9 days back: 3 - 9 = -6, which must wrap to 1 and not stay negative.
    EXPECT_EQ(WeekdayOf(u"1.1.2024", host), 1.0);
    EXPECT_EQ(WeekdayOf(u"13.1.2024", host), 6.0);
    EXPECT_EQ(WeekdayOf(u"24.12.2026", host), 4.0);
    // Each of the five calls wrote the legend once.
    ASSERT_EQ(host.lb2.size(), 5u);
    EXPECT_EQ(host.lb2[0], u"0=Sunday, 1=Monday, 2=Tuesday, 3=Wednesday, 4=Thursday, 5=Friday, 6=Saturday");
}

}  // namespace
}  // namespace corvala
