#include "zvt/geometry/Math.h"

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
double log(double value, double base) { return std::log(value) / std::log(base); }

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

double roundNumberUp(double value) {
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double mantissa : RoundMantissas) {
    if (mantissa * power >= value) return mantissa * power;
  }
  return 10 * power;
}

double roundNumberDown(double value) {
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (auto it = RoundMantissas.rbegin(); it != RoundMantissas.rend(); ++it) {
    if (*it * power <= value) return *it * power;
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

double roundUp(double value, double step, bool, bool) {
  if (!std::isfinite(value)) return value;
  if (step > 0) return std::ceil(value / step) * step;
  return value > 0 ? roundNumberUp(value) : value;
}

double roundDown(double value, double step, bool, bool) {
  if (!std::isfinite(value)) return value;
  if (step > 0) return std::floor(value / step) * step;
  return value > 0 ? roundNumberDown(value) : value;
}

}  // namespace zvt::Math
