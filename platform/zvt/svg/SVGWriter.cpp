#include "zvt/svg/SVGWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "zvt/geometry/TransformStack.h"

namespace zvt {

void SVGWriter::appendNumber(String& text, double value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  // The powers that writers ask for, exactly as std::pow gives them, without its cost on every number.
  static constexpr std::array<double, 10> kPowersOfTen = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  const double scale = decimals >= 0 && decimals < static_cast<int>(kPowersOfTen.size())
                           ? kPowersOfTen[static_cast<std::size_t>(decimals)]
                           : std::pow(10.0, decimals);
  char buffer[64];
  // A whole number whose scaled value is exact rounds to itself and then loses its zeros: its digits are the text.
  // Most coordinates are whole device units, and this spares them the rounding and the formatting below.
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53: every integer below it is a double
  if (decimals >= 0 && value == std::trunc(value) && std::abs(value) * scale < kExactIntegers) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    text.append(buffer, result.ptr);
    return;
  }
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
  std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
  if (digits.find('.') != std::string_view::npos) {
    while (digits.back() == '0') digits.remove_suffix(1);
    if (digits.back() == '.') digits.remove_suffix(1);
  }
  text.append(digits);
}

String SVGWriter::number(double value, int decimals) {
  String text;
  appendNumber(text, value, decimals);
  return text;
}

void SVGWriter::Path::command(char letter, bool relative) {
  data_ += relative ? static_cast<char>(letter - 'A' + 'a') : letter;
}

void SVGWriter::Path::point(float x, float y, bool relative) {
  double px = x;
  double py = y;
  if (transform_ && !transform_->isIdentity()) {
    const Matrix m = transform_->matrix();
    const ZVTDPOINTtag moved = relative ? ZVTDPOINTtag{m.a * px + m.c * py, m.b * px + m.d * py} : m.apply(px, py);
    px = moved.x;
    py = moved.y;
  }
  if (!data_.empty() && !std::isalpha(static_cast<unsigned char>(data_.back()))) data_ += ' ';
  appendNumber(data_, px);
  data_ += ' ';
  appendNumber(data_, py);
}

void SVGWriter::Path::moveTo(float x, float y, bool relative) {
  command('M', relative);
  point(x, y, relative);
}

void SVGWriter::Path::lineTo(float x, float y, bool relative) {
  command('L', relative);
  point(x, y, relative);
}

void SVGWriter::Path::quadBezier(float cx, float cy, float x, float y, bool relative) {
  command('Q', relative);
  point(cx, cy, relative);
  point(x, y, relative);
}

void SVGWriter::Path::cubicBezier(float c1x, float c1y, float c2x, float c2y, float x, float y, bool relative) {
  command('C', relative);
  point(c1x, c1y, relative);
  point(c2x, c2y, relative);
  point(x, y, relative);
}

void SVGWriter::Path::arc(float rx, float ry, int degrees, bool largeArc, bool sweep, float x, float y) {
  // The radii and the turn are those of the ellipse as drawn; a transform of the path would change them, so the
  // path is only ever given one when it holds no arcs.
  command('A', false);
  appendNumber(data_, rx);
  data_ += ' ';
  appendNumber(data_, ry);
  data_ += ' ';
  appendNumber(data_, degrees);
  data_ += largeArc ? " 1" : " 0";
  data_ += sweep ? " 1" : " 0";
  point(x, y, false);
}

void SVGWriter::Path::closepath() { data_ += 'Z'; }

String Percentage::text() const {
  String text;
  SVGWriter::appendNumber(text, fraction * 100);
  text += '%';
  return text;
}

String RGBColor::toInternetString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  String text = "#";
  for (const int shift : {0, 8, 16}) {
    const unsigned byte = (color >> shift) & 0xFF;
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
  }
  return text;
}

}  // namespace zvt
