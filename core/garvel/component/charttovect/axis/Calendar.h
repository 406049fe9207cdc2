// Day numbers of the proleptic Gregorian calendar. A date axis counts days as Julian day numbers less the
// section's date base; some hosts count a 29 February 1900 that never was, which bit 0 of the date base flags
// asks for: from 1 March 1900 (2415080) on, their day numbers are one higher.
#pragma once

#include <cstdint>

namespace charttovect {

struct CalendarDate {
  unsigned int day = 1, month = 1, year = 1;
};

/// The flag of the date base that counts the day of the leap year 1900 that never was.
inline constexpr unsigned int PhantomLeapDayFlag = 0x1;

/// The Julian day number of a date.
std::int64_t g2j(const CalendarDate& date, unsigned int flags);
/// The date of a Julian day number.
CalendarDate j2g(std::int64_t dayNumber, unsigned int flags);

/// Time units of a date axis, coarsest last.
enum class TimeUnit : std::uint32_t { Automatic = 0, Days = 1, Months = 2, Years = 3 };

/// The date `count` units after `date`; months beyond 12 carry into years. The day of the month stays, and a day
/// beyond the month's length carries into the next month when the date is turned into a day number.
CalendarDate advance(CalendarDate date, TimeUnit unit, std::int64_t count);

}  // namespace charttovect
