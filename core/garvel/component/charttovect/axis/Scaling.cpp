#include "garvel/component/charttovect/axis/Scaling.h"

#include <cmath>

#include "garvel/component/charttovect/axis/Axis.h"
#include "zvt/base/Exception.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

/// Below this an automatic step is taken as no step at all.
constexpr double TinyStep = 1e-14;
constexpr double TinyMajor = 0.0001;
constexpr double TinyMinSlack = 0.0004;
constexpr double TinyMaxSlack = 0.002;
constexpr int PlainPasses = 3;
constexpr double PercentMajor = 0.1;
constexpr double WidePercentMajor = 0.2;
/// A unit axis steps one index at a time and puts its minor marks at the half indices, whatever major interval
/// is given.
constexpr double UnitMajor = 1;
constexpr double UnitMinor = 0.5;

/// Axis values are decimal numbers that binary fractions only approximate, so quotients and sums of them carry
/// residue: 3.69 / 0.01 may come out a hair under 369. A difference smaller than this many steps is residue, not a
/// difference, wherever a bound, a headroom or a tick is compared.
constexpr double ResidueSteps = 1e-9;

/// Whether `a` lies below `b` by more than the residue of counting in steps of `step`.
bool clearlyBelow(double a, double b, double step) { return a < b - step * ResidueSteps; }

/// The whole number of steps that covers `steps`, a count that may carry residue.
double stepsCovering(double steps) { return std::ceil(steps - ResidueSteps); }

/// The first multiple of `step` at or above `min`, and the last at or below `max`: where the ticks start and end.
double firstTickFrom(double min, double step) {
  const double tick = std::floor(min / step) * step;
  return clearlyBelow(tick, min, step) ? tick + step : tick;
}
double lastTickTo(double max, double step) {
  const double tick = std::ceil(max / step) * step;
  return clearlyBelow(max, tick, step) ? tick - step : tick;
}

/// A tenth of the span from `low` to `high`, which no pair of doubles overflows however far apart they lie.
double tenthOfSpan(double low, double high) {
  const double span = high - low;
  return std::isfinite(span) ? span / 10 : high / 10 - low / 10;
}

bool spanIsFinite(double low, double high) { return std::isfinite(high - low); }

double up(double value, double step) { return zvt::Math::roundUp(value, step, true, false); }
double down(double value, double step) { return zvt::Math::roundDown(value, step, true, false); }

struct Working {
  const NumericScaleInput& in;
  NumericScale out;
  bool autoMin, autoMax, autoMajor, autoMinor;
  double b() const { return in.logBase; }
  double effective(double stored) const { return in.logMode ? std::pow(b(), stored) : stored; }
};

void checkGiven(Working& w) {
  if (!w.autoMin && !w.autoMax && !(w.effective(w.out.max) > w.effective(w.out.min))) {
    w.out.warnings.emplace_back("Numeric axis max value is less than axis min value. Ignoring both values.");
    w.autoMin = w.autoMax = true;
    w.out.min = w.out.max = 0;
    w.out.boundsRefused = true;
  }
  if (!w.autoMajor && !(w.out.major > 0)) {
    w.out.warnings.emplace_back("Major interval is <= 0. Ignoring.");
    w.autoMajor = true;
    w.out.major = 0;
    w.out.majorRefused = true;
  }
  if (!w.autoMinor && !(w.out.minor > 0)) {
    w.out.warnings.emplace_back("Minor interval is <= 0. Ignoring.");
    w.autoMinor = true;
    w.out.minor = 0;
    w.out.minorRefused = true;
  }
}

void scaleLog(Working& w) {
  const double base = w.b();
  if (w.autoMin) {
    const double x = w.in.dataMin > 0 ? w.in.dataMin : 1.0;
    w.out.min = zvt::Math::log(std::pow(base, std::floor(zvt::Math::log(x, base))), base);
  }
  if (w.autoMax) {
    const double x = w.in.dataMax > 0 ? w.in.dataMax : 1.0;
    double t = std::pow(base, std::ceil(zvt::Math::log(x, base)));
    if (w.effective(w.out.min) >= t) t = std::pow(base, std::ceil(w.out.min) + 1);
    w.out.max = zvt::Math::log(t, base);
  }
  if (w.autoMajor) {
    const double m = w.out.min;
    const double v = m > 0 ? base * m : base * std::pow(base, m);
    w.out.major = std::pow(base, std::floor(zvt::Math::log(v, base)));
  }
  if (w.autoMinor) w.out.minor = w.out.major / base;
}

void scalePercent(Working& w) {
  if (w.autoMajor) w.out.major = PercentMajor;
  bool first = true;
  for (const auto& [lo, hi] : w.in.percentRanges) {
    const double low = down(lo, w.out.major);
    const double high = up(hi, w.out.major);
    if (w.autoMin && (first || low < w.out.min)) w.out.min = low;
    if (w.autoMax && (first || high > w.out.max)) w.out.max = high;
    first = false;
  }
  if (w.autoMajor && w.out.max - w.out.min > 1.0) {
    w.out.major = WidePercentMajor;
    w.out.min = down(w.out.min, WidePercentMajor);
    w.out.max = up(w.out.max, WidePercentMajor);
  }
  if (w.autoMinor) w.out.minor = w.out.major / 5;
}

/// A bound that rounding or headroom carried past the largest double falls back to the end of the data.
double finiteBound(double bound, double data) { return std::isfinite(bound) ? bound : data; }

/// Headroom that carries the span between the bounds past the largest double gives way: the automatic bounds fall
/// back to the data rounded to the interval, and then to the data themselves. Data that span more than a double
/// holds keep a span that is not finite, which the caller refuses.
void keepSpanFinite(Working& w) {
  if (spanIsFinite(w.out.min, w.out.max)) return;
  const double high = up(w.in.dataMax, w.out.major);
  const double low = down(w.in.dataMin, w.out.major);
  if (w.autoMax) w.out.max = std::isfinite(high) && high >= w.in.dataMax ? high : w.in.dataMax;
  if (w.autoMin) w.out.min = std::isfinite(low) && low <= w.in.dataMin ? low : w.in.dataMin;
  if (spanIsFinite(w.out.min, w.out.max)) return;
  if (w.autoMax) w.out.max = w.in.dataMax;
  if (w.autoMin) w.out.min = w.in.dataMin;
}

void scalePlain(Working& w) {
  const double dataMin = w.in.dataMin;
  const double dataMax = w.in.dataMax;
  if (w.autoMin) {
    w.out.min = dataMin;
    if (!w.autoMax && w.out.max < w.out.min) w.out.min = w.out.max;
  }
  if (w.autoMax) {
    w.out.max = dataMax;
    if (!w.autoMin && w.out.min > w.out.max) w.out.max = w.out.min;
  }
  for (int pass = 0; pass < PlainPasses; ++pass) {
    double lo = dataMin;
    double hi = dataMax;
    double step = 0.5;
    if (lo == hi) {
      lo -= 0.5;
      hi += 0.5;
    } else {
      step = tenthOfSpan(w.out.min, w.out.max);
    }
    // Data that are tiny themselves step by their own size; a range only counts as too narrow to step through
    // beside values of 1 or more.
    const bool tiny = !(step > 0) || step < TinyStep * std::min(1.0, std::max(std::fabs(lo), std::fabs(hi)));
    if (w.autoMajor) {
      if (tiny) {
        w.out.tinyRange = true;
        w.out.major = TinyMajor;
      } else {
        w.out.major = up(step, 0.0);
      }
    }
    const double major = w.out.major;
    if (w.autoMin) {
      double m = w.out.min - (tiny ? TinyMinSlack : 0);
      if (!w.out.tinyRange) {
        if (w.in.zeroBased && m >= 0) {
          m = 0;
        } else {
          double r = down(lo, major);
          const double f = std::fabs(lo - r) / major;
          const double h = r < 0 ? w.in.outerHeadroom : w.in.innerHeadroom;
          if (clearlyBelow(f, h, 1)) r -= stepsCovering(h - f) * major;
          if (dataMin >= 0 && r < 0 && !w.in.crossZero) r = 0;
          if (w.in.zeroSnapRatio > 0 && r > 0 && !(r / major > w.in.zeroSnapRatio)) r = 0;
          m = r;
        }
      }
      w.out.min = finiteBound(m, dataMin);
    }
    if (w.autoMax) {
      double m = w.out.max + (tiny ? TinyMaxSlack : 0);
      if (!w.out.tinyRange) {
        if (w.in.zeroBased && m <= 0) {
          m = 0;
        } else {
          double r = up(hi, major);
          const double f = std::fabs(r - hi) / major;
          const double h = r > 0 ? w.in.outerHeadroom : w.in.innerHeadroom;
          if (clearlyBelow(f, h, 1)) r += stepsCovering(h - f) * major;
          if (dataMax <= 0 && r > 0 && !w.in.crossZero) r = 0;
          m = r;
        }
      }
      w.out.max = finiteBound(m, dataMax);
    }
    if (w.out.max == w.out.min) w.out.max += 1.0;
    if (w.autoMinor) w.out.minor = major * 0.5;
    if (tiny) break;
  }
  keepSpanFinite(w);
}

void validate(const Working& w) {
  constexpr std::string_view prefix = "Axis value calculation failed in NumericAxis::setup(): ";
  const auto fail = [&](std::string_view what) {
    throw zvt::Exception(Result::Unsupported, std::string(prefix) + std::string(what));
  };
  if (w.effective(w.out.min) > w.effective(w.out.max)) fail("maxValue is less than minValue");
  if (!(w.out.major > 0)) fail("majorInterval is less than 0");
  if (!(w.out.minor > 0)) fail("minorInterval is less than 0");
  // NaN or infinite data would make every later step loop or overflow: refuse them as the same failure.
  if (!std::isfinite(w.out.min) || !std::isfinite(w.out.max)) fail("maxValue is less than minValue");
}

}  // namespace

NumericScale scaleNumeric(const NumericScaleInput& in) {
  Working w{in, {}, !in.min, !in.max, !in.major, !in.minor};
  w.out.min = in.min.value_or(0);
  w.out.max = in.max.value_or(0);
  w.out.major = in.major.value_or(0);
  w.out.minor = in.minor.value_or(0);
  w.out.tinyRange = in.tinyRange;
  checkGiven(w);
  if (w.autoMin || w.autoMax || w.autoMajor || w.autoMinor) {
    if (in.logMode) {
      scaleLog(w);
    } else if (in.percentMode) {
      scalePercent(w);
    } else {
      scalePlain(w);
    }
  }
  validate(w);
  NumericScale& s = w.out;
  if (in.logMode) {
    if (!(w.effective(s.min) > 0)) {
      s.warnings.emplace_back("Logarithmic axis min value must be greater than 0. Using default of 1.0");
      s.min = 0;
      if (w.effective(s.min) >= w.effective(s.max)) s.max = 1.0;
    }
    s.logMin = zvt::Math::log(w.effective(s.min), in.logBase);
    s.logMax = zvt::Math::log(w.effective(s.max), in.logBase);
    s.range = std::pow(in.logBase, s.logMax - s.logMin);
    s.firstTick = w.effective(s.min);
    s.lastTick = w.effective(s.max);
  } else {
    s.range = s.max - s.min;
    s.spanBeyondDoubles = !std::isfinite(s.range);
    s.firstTick = w.autoMin ? firstTickFrom(s.min, s.major) : s.min;
    s.lastTick = w.autoMax ? lastTickTo(s.max, s.major) : s.max;
  }
  return s;
}

UnitScale scaleUnits(int count, std::optional<double> min, std::optional<double> max, std::optional<double> major,
                     std::optional<double> minor, bool between, std::vector<std::string>& warnings) {
  UnitScale s;
  if (min && max && !(*max > *min)) {
    warnings.emplace_back("Category axis max value is less than or equal to axis min value. Ignoring both values.");
    min.reset();
    max.reset();
  }
  s.min = min.value_or(0);
  s.max = max ? *max : std::max(s.min, static_cast<double>(count - 1));
  s.major = major && *major > 0 ? *major : UnitMajor;
  s.minor = minor && *minor > 0 ? *minor : UnitMinor;
  if (s.max < s.min) {
    throw zvt::Exception(Result::Unsupported, "Unit axis maximum value is less than the minimum value");
  }
  if (between || s.min == s.max) {
    s.indexShift = 0.5;
    s.min -= 0.5;
    s.max += 0.5;
  }
  s.range = s.max - s.min;
  s.firstTick = firstTickFrom(s.min, s.major) - s.indexShift;
  s.lastTick = lastTickTo(s.max, s.major) + s.indexShift;
  return s;
}

std::vector<double> tickValues(double first, double last, double step) {
  std::vector<double> values;
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(first) || !std::isfinite(last)) return values;
  // Counting steps from the first value keeps rounding errors from piling up.
  for (long k = 0;; ++k) {
    const double value = first + static_cast<double>(k) * step;
    if (clearlyBelow(last, value, step)) break;
    if (!values.empty() && !(value > values.back())) break;  // the step no longer moves the value
    values.push_back(value);
  }
  return values;
}

int offsetOf(double length, double fraction) {
  const double p = length * fraction;
  if (std::isnan(p)) return Axis::INVALID_VALUEPOS;
  if (p > Axis::MAX_VALUEPOS_AS_DOUBLE) return Axis::MAX_VALUEPOS;
  if (p < Axis::MIN_VALUEPOS_AS_DOUBLE) return Axis::MIN_VALUEPOS;
  return static_cast<int>(p);
}

}  // namespace charttovect
