// The arithmetic of axis scales, as plain functions of their inputs so that each rule can be checked by a table.
//
// A numeric scale is four numbers (minimum, maximum, major and minor interval), each either given or automatic.
// Automatic ones are chosen from the data range: the major interval is a round number (1, 2 or 5 times a power of
// ten) near a tenth of the range, and each automatic bound keeps a headroom, in major intervals, between the data
// and itself: the outer headroom on the side away from zero, the inner one on the side toward it. A bound never
// crosses zero by headroom alone unless the data do, and a positive minimum within the zero-snap ratio of zero
// intervals becomes 0. In log mode the stored bounds are exponents of the log base.
//
// A unit scale counts categories or series: position i stands for index i, and with labels between the ticks each
// index sits in the middle of a slot one unit wide.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace charttovect {

struct NumericScaleInput {
  double dataMin = 0;
  double dataMax = 0;
  std::optional<double> min, max, major, minor;  ///< Given values; empty means automatic.
  bool logMode = false;
  bool percentMode = false;
  double logBase = 10;
  double outerHeadroom = 0.4;
  double innerHeadroom = 0.4;
  double zeroSnapRatio = 0;
  bool zeroBased = false;
  bool crossZero = false;
  bool tinyRange = false;  ///< Kept from an earlier run: once set, automatic bounds are no longer rounded.
  /// Percent mode: the (low, high) range of each drawable series on the axis, in list order.
  std::vector<std::pair<double, double>> percentRanges;
};

struct NumericScale {
  double min = 0, max = 0;  ///< Stored values: exponents in log mode.
  double major = 0, minor = 0;
  double firstTick = 0, lastTick = 0;
  double range = 0;  ///< max - min, or in log mode base^(log max - log min).
  double logMin = 0, logMax = 0;
  bool tinyRange = false;
  /// The bounds lie further apart than a double holds, so that no value has a place between them.
  bool spanBeyondDoubles = false;
  /// Given values that were refused; the caller turns them automatic for good.
  bool boundsRefused = false, majorRefused = false, minorRefused = false;
  std::vector<std::string> warnings;
};

/// Chooses or checks the four numbers; throws 18 when the result is inconsistent.
NumericScale scaleNumeric(const NumericScaleInput& input);

struct UnitScale {
  double min = 0, max = 0, major = 1, minor = 0.5;
  double indexShift = 0;
  double firstTick = 0, lastTick = 0, range = 0;
};

/// The scale of `count` indexes with optionally given bounds (as indexes from 0) and intervals.
UnitScale scaleUnits(int count, std::optional<double> min, std::optional<double> max, std::optional<double> major,
                     std::optional<double> minor, bool labelsBetweenTicks, std::vector<std::string>& warnings);

/// The values of the ticks from `first` to `last` by `step`. Stops when a step no longer moves the value, and
/// makes none for a step that is not above 0 or not finite.
std::vector<double> tickValues(double first, double last, double step);

/// A pixel offset of `length * fraction`, saturated to the plottable range; NaN gives the invalid position.
int offsetOf(double length, double fraction);

}  // namespace charttovect
