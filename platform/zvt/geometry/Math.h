// The maths that drawing code shares. The float forms compute in single precision, because coordinates that
// callers derive from them are fixed to that precision; the double forms serve axes and number scales.
#pragma once

#include <concepts>
#include <cstdint>

namespace zvt::Math {

inline constexpr float Pi = 3.1415927f;
inline constexpr float HalfPi = 1.5707964f;
inline constexpr float TwoPi = 6.2831855f;
inline constexpr double PiD = 3.14159265358979323846;
inline constexpr double TwoPiD = 2 * PiD;
/// A full turn in tenths of a degree.
inline constexpr int FullTurnTenths = 3600;
/// An angle in tenths of a degree in radians, in single precision and in this order: tenths × π / 1800.
constexpr float tenthsToRadians(std::int64_t tenths) { return static_cast<float>(tenths) * Pi / 1800.0f; }

float sin(float radians);
float cos(float radians);
float atan(float value);
float atan2(float y, float x);
float sqrt(float value);
double sqrt(double value);
double floor(double value);
double ceil(double value);
double pow(double base, double exponent);
double log10(double value);
/// The logarithm of value to the given base.
double log(double value, double base);

float normalizeRadians(float radians, float lower);
double normalizeRadians(double radians, double lower);

/// Moves an angle by whole turns into [lower, lower + 2π), in the precision of the angle; the lower bound may be
/// given as any number (normalizeAngle(angle, 0) is the usual call).
template <std::floating_point F, typename L>
requires std::convertible_to<L, F> F normalizeAngle(F radians, L lower) {
  return normalizeRadians(radians, static_cast<F>(lower));
}
/// Moves an angle in tenths of a degree by whole turns into [lower, lower + 3600).
int normalizeAngle(int tenths, int lower);

float degreesToRadians(float degrees);
float tenthsToRadians(int tenths);

/// The smallest multiple of step (step above 0) that is not below value. With step 0: the smallest number of the
/// form 1, 2 or 5 times a power of ten that is not below value (value above 0), which is what automatic axis
/// intervals use; a value that already is round stays when `keepRound` is true and moves on to the next round
/// number when it is false. roundDown is the mirror image. Quotients within a relative 1e-9 of a whole number
/// count as whole. The last flag is accepted for callers that pass it and changes nothing here.
double roundUp(double value, double step, bool keepRound, bool);
double roundDown(double value, double step, bool, bool);

}  // namespace zvt::Math
