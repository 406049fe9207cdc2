#include "zvt/geometry/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace zvt::Math {

float sin(float radians) { return std::sin(radians); }
float cos(float radians) { return std::cos(radians); }
float atan(float value) { return std::atan(value); }
float atan2(float y, float x) { return std::atan2(y, x); }
float sqrt(float value) { return std::sqrt(value); }
double sqrt(double value) { return std::sqrt(value); }
double floor(double value) { return std::floor(value); }
double ceil(double value) { return std::ceil(value); }
double pow(double base, double exponent) { return std::pow(base, exponent); }
double log10(double value) { return std::log10(value); }
// Base 10 goes through log10, which is exact at the powers of ten that logarithmic axes step through.
double log(double value, double base) { return base == 10 ? std::log10(value) : std::log(value) / std::log(base); }

namespace {

template <typename F>
F normalize(F angle, F lower, F turn) {
  if (!std::isfinite(angle)) return angle;
  F result = angle - std::floor((angle - lower) / turn) * turn;
  // The subtraction can round onto the upper bound, or just below the lower one.
  if (result >= lower + turn) result -= turn;
  if (result < lower) result = lower;
  return result;
}

// 1, 2 and 5 times a power of ten: the round numbers of axis intervals.
constexpr std::array<double, 4> RoundMantissas{1, 2, 5, 10};
constexpr double RoundNumberTolerance = 1e-9;

double roundNumberUp(double value) {
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double mantissa : RoundMantissas) {
    if (mantissa * power >= value * (1 - RoundNumberTolerance)) return mantissa * power;
  }
  return 10 * power;
}

double roundNumberDown(double value) {
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (auto it = RoundMantissas.rbegin(); it != RoundMantissas.rend(); ++it) {
    if (*it * power <= value * (1 + RoundNumberTolerance)) return *it * power;
  }
  return power / 2;
}

}  // namespace

float normalizeRadians(float radians, float lower) { return normalize(radians, lower, TwoPi); }
double normalizeRadians(double radians, double lower) { return normalize(radians, lower, TwoPiD); }

int normalizeAngle(int tenths, int lower) {
  const std::int64_t offset = (std::int64_t{tenths} - lower) % FullTurnTenths;
  return static_cast<int>(lower + (offset < 0 ? offset + FullTurnTenths : offset));
}

float degreesToRadians(float degrees) { return degrees * Pi / 180.0f; }
float tenthsToRadians(int tenths) { return static_cast<float>(tenths) * Pi / 1800.0f; }

// A quotient within this relative distance of a whole number counts as that number, so that values such as 0.3
// that are not exact in binary still count as multiples of their step.
constexpr double RoundingTolerance = 1e-9;

double snapped(double quotient) {
  const double nearest = std::round(quotient);
  return std::fabs(quotient - nearest) <= RoundingTolerance * std::max(1.0, std::fabs(nearest)) ? nearest : quotient;
}

double roundUp(double value, double step, bool keepRound, bool) {
  if (!std::isfinite(value)) return value;
  if (step > 0) return std::ceil(snapped(value / step)) * step;
  if (value <= 0) return value;
  const double round = roundNumberUp(value);
  // Without keepRound a value that already is round moves on to the next round number.
  if (!keepRound && round <= value * (1 + RoundingTolerance))
    return roundNumberUp(round * (1 + 10 * RoundingTolerance));
  return round;
}

double roundDown(double value, double step, bool, bool) {
  if (!std::isfinite(value)) return value;
  if (step > 0) return std::floor(snapped(value / step)) * step;
  return value > 0 ? roundNumberDown(value) : value;
}

}  // namespace zvt::Math
