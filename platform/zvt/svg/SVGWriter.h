// The text of SVG: numbers written the same on every machine, path data, and the two value types that attributes
// take as objects (a percentage and a colour).
//
// Numbers never go through the C locale: they are written with at most three decimals (coordinates; factors take
// more), without trailing zeros, and "-0" is written as "0", so equal drawings give equal bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "abi/Gdi.h"
#include "zvt/base/String.h"

namespace zvt {

class TransformStack;

class SVGWriter {
public:
  /// Decimals of a coordinate: a thousandth of a unit is below any device's pixel.
  static constexpr int kCoordinateDecimals = 3;
  /// Decimals of a scale or turn factor, which multiplies coordinates of thousands of units.
  static constexpr int kFactorDecimals = 7;

  /// Appends a number as SVG writes it: rounded to `decimals`, no exponent, no trailing zeros.
  static void appendNumber(String& text, double value, int decimals = kCoordinateDecimals);
  static String number(double value, int decimals = kCoordinateDecimals);

  /// The data of one path element. Each command letter is followed by its numbers; a relative command takes the
  /// offset from the current point. With a transform stack, absolute points are mapped through it and relative
  /// offsets through its linear part.
  class Path {
  public:
    explicit Path(const TransformStack* transform = nullptr) : transform_(transform) {}

    void moveTo(float x, float y, bool relative);
    void lineTo(float x, float y, bool relative);
    void quadBezier(float cx, float cy, float x, float y, bool relative);
    void cubicBezier(float c1x, float c1y, float c2x, float c2y, float x, float y, bool relative);
    /// An elliptical arc to (x, y), the ellipse turned by whole degrees.
    void arc(float rx, float ry, int degrees, bool largeArc, bool sweep, float x, float y);
    void closepath();
    /// Adds the commands of another path, which starts with an absolute move, after these.
    void append(const Path& other) { data_ += other.data_; }

    bool isEmpty() const { return data_.empty(); }
    const String& data() const { return data_; }

  private:
    void command(char letter, bool relative);
    void point(float x, float y, bool relative);

    String data_;
    const TransformStack* transform_;
  };
};

/// A fraction written as a percentage, 0.25 as "25%".
struct Percentage {
  double fraction = 0;
  String text() const;
};

/// A colour with its alpha (0 opaque, 255 transparent), written as "#rrggbb".
struct RGBColor {
  ColorRef color = 0;
  std::uint8_t alpha = 0;

  RGBColor(ColorRef c, std::uint8_t a) : color(c), alpha(a) {}
  /// "#rrggbb" from 0x00BBGGRR.
  String toInternetString() const;
  /// 1 for opaque down to 0 for transparent.
  double opacity() const { return (255 - alpha) / 255.0; }
};

}  // namespace zvt
