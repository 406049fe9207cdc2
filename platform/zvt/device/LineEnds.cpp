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

/// Gives the decoration its pen, none, so that it is its fill alone, and answers how far the line stops from the tip.
double finish(Pen& pen, double setback) {
  pen.setStyle(PenStyle::Null);
  pen.setDashes({});
  return setback;
}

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
  const auto close = [&shape](std::vector<GDIPOINTtag> polygon) {
    polygon.push_back(polygon.front());
    shape.push_back(std::move(polygon));
  };
  // An arrow head narrows to its tip. The line, cap included, stops where the head is as wide as it, if that is
  // before the back of the head's fill. Otherwise the head cannot hold the line, and the line stops at the head's
  // base as if cut square there: the head carries on its base the stretch of line that the cap leaves, and a little
  // more, so that the two meet without a gap.
  const double reach = capReach(pen, lineWidth);
  const double held = reach + lineWidth / 2 * length / halfWidth;
  double back = 0;  // how far from the tip the head's fill holds the line; 0 for a decoration the line runs into
  switch (style_.type) {
    case ZVLineEndTypetag::Triangle:
      close({at(0, 0), at(length, halfWidth), at(length, -halfWidth)});
      back = length;
      break;
    case ZVLineEndTypetag::Stealth:
      close({at(0, 0), at(length, halfWidth), at(length * kStealthNotch, 0), at(length, -halfWidth)});
      back = length * kStealthNotch;
      break;
    case ZVLineEndTypetag::Diamond:
      close({at(-length / 2, 0), at(0, halfWidth), at(length / 2, 0), at(0, -halfWidth)});
      break;
    case ZVLineEndTypetag::Oval: {
      std::vector<GDIPOINTtag> oval;
      for (int i = 0; i < kOvalPoints; ++i) {
        const double t = 2 * std::numbers::pi * i / kOvalPoints;
        oval.push_back(at(length / 2 * std::cos(t), halfWidth * std::sin(t)));
      }
      close(std::move(oval));
      break;
    }
    case ZVLineEndTypetag::Open: {
      // Two strokes as one thin closed outline, one measure thick. Between them the head is solid up to where the
      // line it holds begins, so that the line's end meets the head with no gap.
      const double thick = measure / 2;
      const double solid = std::clamp(held <= length ? held : thick, thick, length);
      close({at(0, 0), at(length, halfWidth), at(length, halfWidth - thick), at(solid, 0),
             at(length, -halfWidth + thick), at(length, -halfWidth)});
      back = length;
      break;
    }
    default: return 0;
  }
  if (back == 0) return finish(pen, 0);
  if (held <= back) return finish(pen, held);
  const double half = lineWidth / 2;
  // The stretch reaches no further back than the line does.
  const double stem = std::min(length + reach + half, std::max(norm, length));
  close({at(length, half), at(stem, half), at(stem, -half), at(length, -half)});
  return finish(pen, length + reach);
}

}  // namespace zvt
