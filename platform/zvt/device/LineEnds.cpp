#include "zvt/device/LineEnds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

/// Pen widths that the medium size stands for; a code above 0 gives its own number of widths.
constexpr double kMediumSize = 3;
/// Points around an oval decoration.
constexpr int kOvalPoints = 16;
/// How far back from the tip the notch of a stealth arrow lies, as a part of its length.
constexpr double kStealthNotch = 0.6;
/// The thinnest pen that a decoration is measured by, in pixels.
constexpr double kThinnestMeasure = 2;

/// How far a line's cap reaches past its end point.
double capReach(const Pen& pen, double lineWidth) { return pen.endCap() == PenEndCap::Flat ? 0 : lineWidth / 2; }

}  // namespace

double LineEndToPoly::sizeFactor(std::uint8_t code) { return code == 0 ? kMediumSize : code; }

void LineEndToPoly::renderLineStart(std::span<GDIPOINTtag> line, LineEndShape& shape, Pen& pen, double scale, bool,
                                    bool) const {
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == line[0]) continue;
    const GDIPOINTtag tip = line[0], from = line[i];
    return shorten(line.first(i), from, render(tip, from, shape, pen, scale));
  }
}

void LineEndToPoly::renderLineEnd(std::span<GDIPOINTtag> line, LineEndShape& shape, Pen& pen, double scale, bool,
                                  bool) const {
  for (std::size_t i = line.size(); i-- > 1;) {
    if (line[i - 1] == line.back()) continue;
    const GDIPOINTtag tip = line.back(), from = line[i - 1];
    return shorten(line.subspan(i), from, render(tip, from, shape, pen, scale));
  }
}

void LineEndToPoly::shorten(std::span<GDIPOINTtag> end, const GDIPOINTtag& from, double setback) {
  if (end.empty() || setback <= 0) return;
  const GDIPOINTtag tip = end.front();
  const double dx = static_cast<double>(from.x) - tip.x, dy = static_cast<double>(from.y) - tip.y;
  const double part = std::min(setback / std::hypot(dx, dy), 1.0);
  const GDIPOINTtag stop{saturate(std::round(tip.x + dx * part)), saturate(std::round(tip.y + dy * part))};
  for (GDIPOINTtag& point : end) point = stop;
}

double LineEndToPoly::render(const GDIPOINTtag& tip, const GDIPOINTtag& from, LineEndShape& shape, Pen& pen,
                             double scale) const {
  if (style_.type == ZVLineEndTypetag::None) return 0;
  // The line about as it is drawn: a hairline is a pixel wide. The decoration is measured by a pen of some pixels.
  const double lineWidth = std::max(std::abs(static_cast<double>(pen.width())), pixel_) * scale;
  const double measure = std::max(lineWidth, kThinnestMeasure * pixel_ * scale);
  const double length = sizeFactor(style_.length) * measure;
  const double halfWidth = sizeFactor(style_.width) * measure / 2;
  // A unit vector from the tip back along the line, and one across it.
  const double dx = static_cast<double>(from.x) - tip.x, dy = static_cast<double>(from.y) - tip.y;
  const double norm = std::hypot(dx, dy);
  const double ux = dx / norm, uy = dy / norm;
  const auto at = [&](double along, double across) {
    return GDIPOINTtag{saturate(std::round(tip.x + ux * along - uy * across)),
                       saturate(std::round(tip.y + uy * along + ux * across))};
  };
  // Where a head that narrows to its tip is as wide as the line: the line's end, cap included, stops behind it.
  const double reach = capReach(pen, lineWidth);
  const double asWide = lineWidth / 2 * length / halfWidth;
  std::vector<GDIPOINTtag> polygon;
  double setback = 0;
  switch (style_.type) {
    case ZVLineEndTypetag::Triangle:
      polygon = {at(0, 0), at(length, halfWidth), at(length, -halfWidth)};
      setback = std::min(reach + asWide, length);
      break;
    case ZVLineEndTypetag::Stealth:
      polygon = {at(0, 0), at(length, halfWidth), at(length * kStealthNotch, 0), at(length, -halfWidth)};
      setback = std::min(reach + asWide, length * kStealthNotch);
      break;
    case ZVLineEndTypetag::Diamond:
      polygon = {at(-length / 2, 0), at(0, halfWidth), at(length / 2, 0), at(0, -halfWidth)};
      break;
    case ZVLineEndTypetag::Oval:
      for (int i = 0; i < kOvalPoints; ++i) {
        const double t = 2 * std::numbers::pi * i / kOvalPoints;
        polygon.push_back(at(length / 2 * std::cos(t), halfWidth * std::sin(t)));
      }
      break;
    case ZVLineEndTypetag::Open: {
      // Two strokes as one thin closed outline, one measure thick; the line runs up to the tip, its cap short of it.
      const double thick = measure / 2;
      polygon = {at(0, 0),     at(length, halfWidth),          at(length, halfWidth - thick),
                 at(thick, 0), at(length, -halfWidth + thick), at(length, -halfWidth)};
      setback = reach;
      break;
    }
    default: return 0;
  }
  polygon.push_back(polygon.front());
  shape.push_back(std::move(polygon));
  pen.setStyle(PenStyle::Null);
  pen.setDashes({});
  return setback;
}

}  // namespace zvt
