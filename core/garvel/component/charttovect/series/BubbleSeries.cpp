/*
 * Draws a series of bubbles as circles, with radii measured against the largest bubble of all
 * member series, so that sizes compare across series. The largest possible radius is an eighth of
 * the plot's shorter side. Rendering goes through the members twice, first for the circles and
 * then for the labels, so that no bubble of a later series covers a label. Both passes use the
 * same test for a drawable point and the same radius.
 */
#include "garvel/component/charttovect/series/BubbleSeries.h"

#include <algorithm>
#include <cmath>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "zvt/style/Palette.h"

namespace charttovect {

namespace {

constexpr unsigned int ByAreaFlag = 1;
constexpr unsigned int ThreeDLookFlag = 8;
constexpr int BaseRadiusDivisor = 8;
constexpr float Lighten = 0.25f;
constexpr ColorRef White = 0xFFFFFF;
/// A radial gradient centred at 30 percent of the width and of the height.
constexpr SOGRADIENTtag Highlight{1, 30, 30, 0, 0};
constexpr std::uint32_t MiddleStop = 60;

/// Whether point i has a bubble to draw: a size that is not negative and a place on both axes.
bool drawsBubble(const DataSeries& series, int i, const GDIPOINTtag& p) {
  // NaN needs its own test, as it also passes for not negative. A size of 0 counts as drawable and
  // gets radius 0.
  const DataPoint& point = series.data.at(i);
  return point.bubbleSize.isSet() && !(point.bubbleSize.value() < 0) && !std::isnan(point.bubbleSize.value()) &&
         !isInvalid(p);
}

}  // namespace

// With a base radius of 40, a ratio of 0.25 gives 20 by area and 10 by width. The negated test
// also sends NaN to 0, the square is taken in 64 bits, and the cap comes before the cast, which is
// undefined for a double out of range.
int bubbleRadius(double ratio, int baseRadius, bool byArea) {
  if (!(ratio > 0)) return 0;
  const double r =
      byArea ? std::sqrt(static_cast<double>(std::int64_t{baseRadius} * baseRadius) * ratio) : ratio * baseRadius;
  return saturate(static_cast<std::int64_t>(std::min(r, 2147483647.0)));
}

zvt::Brush bubbleGradient(const zvt::Brush& fill) {
  const ColorRef colour = fill.solidColor();
  const std::uint8_t alpha = fill.alpha();
  const zvt::HSLColor hsl = zvt::HSLColor::fromRGB(colour, 0);
  const float l = hsl.lightness();
  // Moves the lightness a quarter of the way to white: 0.4 becomes 0.55, and 1 stays 1.
  const ColorRef lighter = zvt::HSLColor(hsl.hue(), hsl.saturation(), l + (1 - l) * Lighten, 0).getRGB();
  zvt::Brush brush;
  brush.setGradientBrush(Highlight, {{0, colour, 0}, {MiddleStop, lighter, 0}, {100, White, 0}}, alpha);
  return brush;
}

void BubbleSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  Chart& owner = chart();
  const unsigned int flags = owner.bubbleInfo.first;
  const bool byArea = (flags & ByAreaFlag) != 0;
  const bool look3D = (flags & ThreeDLookFlag) != 0;
  double largest = 0;
  for (DataSeries* member : members()) largest = std::max(largest, member->data.maxBubbleSize());
  // With no size above 0 the divisor becomes 1, so the ratios are 0 instead of NaN.
  if (largest == 0) largest = 1.0;
  const int baseRadius = std::min(plot.width(), plot.height()) / BaseRadiusDivisor;
  const auto radiusOf = [&](const DataSeries& member, int i) {
    return bubbleRadius(member.data.at(i).bubbleSize.value() / largest, baseRadius, byArea);
  };

  for (DataSeries* member : members()) {
    const Points points = seriesPoints(owner, plot, *member);
    const zvt::Brush& fill = member->brush.value();
    const auto kind = fill.style();
    const bool shaded = look3D && (kind == zvt::BrushStyle::Solid || kind == zvt::BrushStyle::Hatched ||
                                   kind == zvt::BrushStyle::Pattern);
    const zvt::Brush brush = shaded ? bubbleGradient(fill) : fill;
    const zvt::Pen* pen = look3D ? nullptr : &member->pen.value();
    for (std::size_t k = 0; k < points.size(); ++k) {
      const int i = static_cast<int>(k);
      // Bounds are tested for the centre alone, without regard to the radius.
      if (!drawsBubble(*member, i, points[k]) || !plot.pointInBounds(points[k])) continue;
      vect.circle(x + points[k].x, y + points[k].y, radiusOf(*member, i), pen, &brush, nullptr);
    }
  }

  const int gap = pointLabelDistance(owner);
  for (DataSeries* member : members()) {
    // A series without label flags is skipped whole, before the flags of its points are looked at.
    if (member->labelFlags() == 0) continue;
    const Points points = seriesPoints(owner, plot, *member);
    for (std::size_t k = 0; k < points.size(); ++k) {
      const int i = static_cast<int>(k);
      if (!drawsBubble(*member, i, points[k]) || labelHidden(*member, i)) continue;
      auto label = makeDataLabel(owner, *member, i, text);
      if (!label) continue;
      // A radius may already be at the int limit, so the gap is added in 64 bits and the sum
      // saturated.
      const int offset = saturate(std::int64_t{radiusOf(*member, i)} + gap);
      const LabelAnchor at = placeLabel(labelPlace(member->data.at(i).labelFlags, member->labelFlags()),
                                        x + points[k].x, y + points[k].y, offset, *label, labelRadians(*member, i));
      label->render(at.x, at.y, at.align, nullptr);
    }
  }
}

}  // namespace charttovect
