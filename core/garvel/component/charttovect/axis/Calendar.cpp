/*
 * Converts between calendar dates and Julian day numbers, and steps dates by months or years. Both
 * conversions reckon in years that begin in March, which puts a leap day last, and undo each other
 * only under the same flags. Stepping changes fields alone, so its result may need g2j to become a
 * real day.
 */
#include "garvel/component/charttovect/axis/Calendar.h"

#include <cmath>

namespace charttovect {

namespace {

/// 1 March 1900, the first day that the phantom leap day moves.
constexpr std::int64_t FirstShiftedDay = 2415080;
constexpr int MonthsPerYear = 12;

std::int64_t trunc(double value) { return static_cast<std::int64_t>(value); }

}  // namespace

std::int64_t g2j(const CalendarDate& date, unsigned int flags) {
  // 1 for January and February, which count as months 13 and 14 of the year before, otherwise 0.
  const std::int64_t a = (14 - static_cast<std::int64_t>(date.month)) / 12;
  const std::int64_t y = static_cast<std::int64_t>(date.year) - a;
  const std::int64_t c = y / 100;
  std::int64_t j = trunc(static_cast<double>(y + 4716) * 365.25) +
                   trunc(static_cast<double>(static_cast<std::int64_t>(date.month) + 12 * a + 1) * 30.6001) + c / 4 -
                   c - 1522 + static_cast<std::int64_t>(date.day);
  if ((flags & PhantomLeapDayFlag) != 0 && j >= FirstShiftedDay) ++j;
  return j;
}

CalendarDate j2g(std::int64_t dayNumber, unsigned int flags) {
  // With the flag, 2415080 is the phantom day: it becomes 2415079 and reads as 28 February 1900.
  const std::int64_t j = (flags & PhantomLeapDayFlag) != 0 && dayNumber >= FirstShiftedDay ? dayNumber - 1 : dayNumber;
  const std::int64_t alpha = trunc((static_cast<double>(j) - 1867216.25) / 36524.25);
  const std::int64_t b = j + alpha - trunc(static_cast<double>(alpha) / 4) + 1525;
  const std::int64_t c = trunc((static_cast<double>(b) - 122.1) / 365.25);
  const std::int64_t d = b - trunc(static_cast<double>(c) * 365.25);
  const std::int64_t e = trunc(static_cast<double>(d) / 30.6001);
  CalendarDate date;
  date.day = static_cast<unsigned int>(d - trunc(static_cast<double>(e) * 30.6001));
  date.month = static_cast<unsigned int>(e < 14 ? e - 1 : e - 13);
  date.year = static_cast<unsigned int>(date.month < 3 ? c - 4715 : c - 4716);
  return date;
}

// Days and Automatic return the date unchanged.
CalendarDate advance(CalendarDate date, TimeUnit unit, std::int64_t count) {
  if (unit == TimeUnit::Years) {
    date.year = static_cast<unsigned int>(date.year + count);
  } else if (unit == TimeUnit::Months) {
    // Zero-based months make the carry work: November plus 3 is 10 + 3 = 13, so next year's
    // February.
    const std::int64_t months = static_cast<std::int64_t>(date.month) - 1 + count;
    date.year = static_cast<unsigned int>(date.year + months / MonthsPerYear);
    date.month = static_cast<unsigned int>(months % MonthsPerYear + 1);
  }
  return date;
}

}  // namespace charttovect
