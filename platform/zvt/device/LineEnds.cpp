#include "zvt/device/LineEnds.h"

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

}  // namespace

double LineEndToPoly::sizeFactor(std::uint8_t code) { return code == 0 ? kMediumSize : code; }

void LineEndToPoly::renderLineStart(std::span<const GDIPOINTtag> line, LineEndShape& shape, Pen& pen, double scale,
                                    bool, bool) const {
  for (std::size_t i = 1; i < line.size(); ++i)
    if (line[i] != line[0]) return render(line[0], line[i], shape, pen, scale);
}

void LineEndToPoly::renderLineEnd(std::span<const GDIPOINTtag> line, LineEndShape& shape, Pen& pen, double scale, bool,
                                  bool) const {
  for (std::size_t i = line.size(); i-- > 1;)
    if (line[i - 1] != line.back()) return render(line.back(), line[i - 1], shape, pen, scale);
}

void LineEndToPoly::render(const GDIPOINTtag& tip, const GDIPOINTtag& from, LineEndShape& shape, Pen& pen,
                           double scale) const {
  if (style_.type == ZVLineEndTypetag::None) return;
  const double penWidth = std::max(std::abs(static_cast<double>(pen.width())), 1.0);
  const double length = sizeFactor(style_.length) * penWidth * scale;
  const double halfWidth = sizeFactor(style_.width) * penWidth * scale / 2;
  // A unit vector from the tip back along the line, and one across it.
  const double dx = static_cast<double>(from.x) - tip.x, dy = static_cast<double>(from.y) - tip.y;
  const double norm = std::hypot(dx, dy);
  const double ux = dx / norm, uy = dy / norm;
  const auto at = [&](double along, double across) {
    return GDIPOINTtag{saturate(std::round(tip.x + ux * along - uy * across)),
                       saturate(std::round(tip.y + uy * along + ux * across))};
  };
  std::vector<GDIPOINTtag> polygon;
  switch (style_.type) {
    case ZVLineEndTypetag::Triangle: polygon = {at(0, 0), at(length, halfWidth), at(length, -halfWidth)}; break;
    case ZVLineEndTypetag::Stealth:
      polygon = {at(0, 0), at(length, halfWidth), at(length * kStealthNotch, 0), at(length, -halfWidth)};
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
      // Two strokes as one thin closed outline, one pen width thick.
      const double thick = penWidth * scale / 2;
      polygon = {at(0, 0),     at(length, halfWidth),          at(length, halfWidth - thick),
                 at(thick, 0), at(length, -halfWidth + thick), at(length, -halfWidth)};
      break;
    }
    default: return;
  }
  polygon.push_back(polygon.front());
  shape.push_back(std::move(polygon));
  pen.setStyle(PenStyle::Solid);
  pen.setDashes({});
}

}  // namespace zvt
