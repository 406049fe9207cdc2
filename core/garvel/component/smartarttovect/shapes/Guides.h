// The guide arithmetic of the preset shapes: the formula operators of the preset geometries, evaluated in single
// precision as the shapes have always evaluated them.
//
// Units: adjust values and ratios in 100000ths (50000 is one half), angles in 60000ths of a degree (21600000 is a
// full turn, positive clockwise on a page whose y grows downward). A guide is a float; it becomes a coordinate only
// through `round` (presets) or `truncate` (the custom shapes), both of which saturate and send NaN to 0.
//
// Trigonometry with a variable angle runs in double precision on the widened float operands and is narrowed once at
// the end; a constant angle is a float constant (`cos45` and the like), never a library call. Keep that split: a
// sine folded in float and one taken in double differ in the last bit, and so do the points.
#pragma once

#include <cmath>

#include "zvt/base/Saturate.h"

namespace smartarttovect {

/// 100000: the whole of a dimension in adjust units.
inline constexpr float wholeRatio = 100000.0f;
/// 21600000: a full turn in 60000ths of a degree.
inline constexpr float fullTurn = 21600000.0f;
/// 2 pi as the float that every angle conversion multiplies by.
inline constexpr float twoPi = 6.2831855f;

// The named angles of the preset geometries, in 60000ths of a degree, for guide formulas.
namespace angle {
inline constexpr float cd8 = 2700000.0f;
inline constexpr float cd4 = 5400000.0f;
inline constexpr float cd2 = 10800000.0f;
inline constexpr float threeCd4 = 16200000.0f;
}  // namespace angle

// The same angles as arc arguments: constant angles of a path are the floats nearest their exact radian values.
namespace radian {
inline constexpr float cd4 = 1.5707964f;
inline constexpr float cd2 = 3.1415927f;
inline constexpr float threeCd4 = 4.712389f;
inline constexpr float full = 6.2831855f;
}  // namespace radian

/// A constant angle of a path, in 60000ths of a degree, as the float nearest its exact radian value.
constexpr float constantRadians(double angle) {
  return static_cast<float>(angle * 3.14159265358979323846 / 10800000.0);
}

/// cos 45 degrees (and sin 45), the constant that ellipse text rectangles use.
inline constexpr float cos45 = 0.70710677f;

/// pin x y z: the lower bound is tested first, then the upper; anything else, NaN included, passes through. Several
/// shapes rely on an infinite or NaN bound letting the value through, so this is not std::clamp.
constexpr float pin(float lower, float value, float upper) {
  if (value < lower) return lower;
  if (value > upper) return upper;
  return value;
}

/// */ x y z: the product first, then the quotient.
constexpr float mulDiv(float x, float y, float z) { return x * y / z; }

/// */ of ratio 100000: a share of a length given in adjust units.
constexpr float percent(float of, float ratio) { return of * ratio / wholeRatio; }

/// +- x y z.
constexpr float addSub(float x, float y, float z) { return x + y - z; }

/// +/ x y z.
constexpr float addDiv(float x, float y, float z) { return (x + y) / z; }

/// ?: x y z: y when x is strictly positive.
constexpr float ifPositive(float x, float y, float z) { return x > 0 ? y : z; }

/// An angle in 60000ths of a degree as float radians, the product first.
constexpr float radians(float angle) { return angle * twoPi / fullTurn; }

/// sin x y: x times the sine of the angle y, in double, stored as float.
inline float sinOf(float x, float angle) { return static_cast<float>(x * std::sin(double{radians(angle)})); }

/// cos x y.
inline float cosOf(float x, float angle) { return static_cast<float>(x * std::cos(double{radians(angle)})); }

/// tan x y.
inline float tanOf(float x, float angle) { return static_cast<float>(x * std::tan(double{radians(angle)})); }

/// cat2 x y z: x times cos(atan2(z, y)), chained in double.
inline float cat2(float x, float y, float z) { return static_cast<float>(x * std::cos(std::atan2(double{z}, y))); }

/// sat2 x y z: x times sin(atan2(z, y)), chained in double.
inline float sat2(float x, float y, float z) { return static_cast<float>(x * std::sin(std::atan2(double{z}, y))); }

/// at2 x y: the angle of (x, y) in 60000ths of a degree.
inline float at2(float x, float y) { return static_cast<float>(std::atan2(double{y}, x)) * fullTurn / twoPi; }

/// mod x y z: the length of (x, y, z), in float.
inline float mod(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }

/// A guide as a preset coordinate, radius or text edge: trunc(v + 0.5), so -83.33 gives -82.
constexpr int round(float value) { return zvt::saturate(value + 0.5f); }

/// A value as a custom-shape coordinate: truncated toward zero.
constexpr int truncate(float value) { return zvt::saturate(value); }

}  // namespace smartarttovect
