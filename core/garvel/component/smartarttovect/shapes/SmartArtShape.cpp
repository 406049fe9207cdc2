#include "garvel/component/smartarttovect/shapes/SmartArtShape.h"

#include <algorithm>
#include <cstdint>

#include "garvel/component/smartarttovect/shapes/PathBuilder.h"
#include "garvel/interfaces/ZVVect.h"
#include "zvt/base/Saturate.h"

namespace smartarttovect {
namespace {

/// A rotation of the shape's angle as the transform stack takes it: the stack turns the other way.
constexpr int fullTurnTenths = 3600;

struct Extent {
  int min;
  int max;
};

/// The extents of the turned corners: the first corner starts both; each further one lowers the minimum or else
/// raises the maximum, as hosts have always measured it.
Extent extent(std::initializer_list<int> values) {
  Extent result{*values.begin(), *values.begin()};
  for (int value : values) {
    if (value < result.min) {
      result.min = value;
    } else if (value > result.max) {
      result.max = value;
    }
  }
  return result;
}

constexpr std::int64_t kRoundingSlack = 1;

struct OverlayRecipe {
  ColorRef colour;
  std::uint8_t weight;
};

constexpr ColorRef white = 0xFFFFFF;
constexpr ColorRef black = 0x000000;
constexpr std::uint8_t strongOverlay = 153;
constexpr std::uint8_t lightOverlay = 205;

// In the order of SmartArtShape::Overlay.
constexpr OverlayRecipe overlayRecipes[] = {
    {white, strongOverlay}, {white, lightOverlay}, {black, strongOverlay}, {black, lightOverlay}};

/// Brush kinds up to this one that are neither solid, hatched nor gradient become a plain overlay colour.
constexpr std::uint32_t lastKnownBrushKind = 8;

// The covering scale makes a turn by whole quarters cover the box exactly; a turn between quarters leaves the turned
// box larger than the box, a 45 degree turn of a 2400 by 1440 box 1800 by 1800. It then shrinks evenly until it fits.
void fitInBox(zvt::TransformStack& turn, const GDIPOINTtag& centre, const GDIRECTtag& box) {
  GDIPOINTtag corners[] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
  turn.transformPoints(corners, corners, 4);
  const Extent across = extent({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const Extent down = extent({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  const std::int64_t spanX = std::int64_t{across.max} - across.min;
  const std::int64_t spanY = std::int64_t{down.max} - down.min;
  const std::int64_t w = std::int64_t{box.right} - box.left;
  const std::int64_t h = std::int64_t{box.bottom} - box.top;
  // A turn by quarters may round a corner one unit out; that is no reason to shrink.
  if (spanX <= w + kRoundingSlack && spanY <= h + kRoundingSlack) return;
  const float factor =
      std::min(static_cast<float>(w) / static_cast<float>(spanX), static_cast<float>(h) / static_cast<float>(spanY));
  turn.pushScaleTransform(centre, factor, factor);
}

}  // namespace

SmartArtShape::SmartArtShape(unsigned int type, const zvt::QualitySettings* quality) : GenericNode(type, quality) {}

void SmartArtShape::transformPath(zvt::IntPoly& path, int first, int end, int dx, int dy, int pathWidth,
                                  int pathHeight) {
  editStyle().editBrush();
  transformedBrush_.setNull();
  brushTransformed_ = false;

  const std::span<GDIPOINTtag> points =
      path.pointCount() > 0 && end > first
          ? std::span<GDIPOINTtag>(path.points() + first, static_cast<std::size_t>(end - first))
          : std::span<GDIPOINTtag>();
  auto& box = this->box();
  const int w = box.width().value();
  const int h = box.height().value();
  const int x0 = zvt::addSat(box.left().value(), dx);
  const int y0 = zvt::addSat(box.top().value(), dy);

  // A path in a space of its own is scaled into box units before the path rotation, which turns about the box
  // centre in box units.
  if (pathWidth != 0 && pathHeight != 0) {
    for (GDIPOINTtag& point : points) {
      point.x = zvt::saturate(static_cast<float>(point.x) * static_cast<float>(w) / static_cast<float>(pathWidth));
      point.y = zvt::saturate(static_cast<float>(point.y) * static_cast<float>(h) / static_cast<float>(pathHeight));
    }
  }
  if (pathRotation_ != 0) {
    zvt::TransformStack turn;
    turn.pushRotationTransform(GDIPOINTtag{box.centerX().value(), box.centerY().value()},
                               fullTurnTenths - pathRotation_);
    turn.transformPoints(points.data(), points.data(), static_cast<int>(points.size()));
    brushTransformed_ = style()->brush()->transform(turn, transformedBrush_);
  }
  if (x0 != 0 || y0 != 0) {
    for (GDIPOINTtag& point : points) point = {zvt::addSat(point.x, x0), zvt::addSat(point.y, y0)};
  }

  // The shape turns inside the node first and the node then turns with it, as the node's text does: the other
  // order would scale the turned node across the page's axes, and shear it.
  if (rotation_ != 0) {
    const GDIPOINTtag centre{zvt::addSat(w / 2, x0), zvt::addSat(y0, h / 2)};
    const zvt::TransformStack turn =
        shapeTurn(centre, {box.left().value(), box.top().value(), box.right().value(), box.bottom().value()});
    turn.transformPoints(points.data(), points.data(), static_cast<int>(points.size()));
    transformBrush(turn);
  }

  if (const zvt::TransformStack* node = transform()) {
    node->transformPoints(points.data(), points.data(), static_cast<int>(points.size()));
    transformBrush(*node);
  }
}

void SmartArtShape::transformBrush(const zvt::TransformStack& transform) {
  if (brushTransformed_) {
    const zvt::Brush before = transformedBrush_;
    before.transform(transform, transformedBrush_);
  } else {
    brushTransformed_ = style()->brush()->transform(transform, transformedBrush_);
  }
}

zvt::TransformStack SmartArtShape::shapeTurn(const GDIPOINTtag& centre, const GDIRECTtag& box) const {
  zvt::TransformStack turn;
  turn.pushRotationTransform(centre, fullTurnTenths - rotation_);
  GDIPOINTtag corners[] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
  turn.transformPoints(corners, corners, 4);
  const Extent across = extent({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const Extent down = extent({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  if (across.max != across.min && down.max != down.min) {
    // Scaled first, turned second: a quarter turn of a w by h shape covers its w by h box.
    const float spanX = static_cast<float>(std::int64_t{across.max} - across.min);
    const float spanY = static_cast<float>(std::int64_t{down.max} - down.min);
    turn.pushScaleTransform(centre, static_cast<float>(box.bottom - box.top) / spanY,
                            static_cast<float>(box.right - box.left) / spanX);
    fitInBox(turn, centre, box);
  }
  return turn;
}

GDIRECTtag SmartArtShape::turnedTextRect(const GDIRECTtag& rect, int textTurn) {
  const int w = box().width().value();
  const int h = box().height().value();
  const GDIPOINTtag centre{w / 2, h / 2};
  GDIPOINTtag corners[] = {
      {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
  if (rotation_ != 0) shapeTurn(centre, {0, 0, w, h}).transformPoints(corners, corners, 4);
  // The text's own turn, taken back, leaves the rectangle in the frame in which the text runs level.
  if (textTurn != 0) {
    zvt::TransformStack back;
    back.pushRotationTransform(centre, textTurn);
    back.transformPoints(corners, corners, 4);
  }
  GDIRECTtag out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const GDIPOINTtag& p : corners)
    out = {std::min(out.left, p.x), std::min(out.top, p.y), std::max(out.right, p.x), std::max(out.bottom, p.y)};
  return out;
}

void SmartArtShape::writePath(zvt::IntPoly& path, PathFillModetag mode, bool stroke, zvt::ZVVect& out) {
  const zvt::Brush* brush = nullptr;
  switch (mode) {
    case PathFillModetag::Norm: brush = &transformedBrush(); break;
    case PathFillModetag::Lighten: brush = &lightenBrush(); break;
    case PathFillModetag::LightenLess: brush = &lightenLessBrush(); break;
    case PathFillModetag::Darken: brush = &darkenBrush(); break;
    case PathFillModetag::DarkenLess: brush = &darkenLessBrush(); break;
    case PathFillModetag::None: break;
  }
  const zvt::Pen* pen = stroke ? style()->pen() : nullptr;
  const GDIPOINTtag* points = path.pointCount() > 0 ? path.points() : nullptr;
  if (mode != PathFillModetag::None) {
    if (path.polyCount() == 1) {
      out.polygon(points, static_cast<unsigned int>(path.pointCount()), pen, brush, nullptr);
    } else {
      counts_.assign(path.countSpan().begin(), path.countSpan().end());
      out.polyPolygon(points, counts_.data(), static_cast<unsigned int>(counts_.size()), pen, brush, nullptr);
    }
  } else if (stroke) {
    const GDIPOINTtag* start = points;
    for (int count : path.countSpan()) {
      out.polyline(start, static_cast<unsigned int>(count), pen, nullptr);
      start += count;
    }
  }
}

const zvt::Brush& SmartArtShape::transformedBrush() {
  zvt::Brush& brush = brushTransformed_ ? transformedBrush_ : editStyle().editBrush();
  brush.setPolyFillMode(polygonFillMode_);
  return brush;
}

const zvt::Brush& SmartArtShape::overlay(Overlay which) {
  auto& made = overlays_[static_cast<std::size_t>(which)];
  if (!made) {
    const OverlayRecipe& recipe = overlayRecipes[static_cast<std::size_t>(which)];
    made = std::make_unique<zvt::Brush>(createAlphaBrush(recipe.colour, recipe.weight));
  }
  made->setPolyFillMode(polygonFillMode_);
  return *made;
}

zvt::Brush SmartArtShape::createAlphaBrush(ColorRef colour, std::uint8_t weight) {
  const zvt::Brush& fill = transformedBrush();
  zvt::Brush result;
  switch (fill.style()) {
    case zvt::BrushStyle::Solid:
      if (translucentOverlays_ != 0) {
        result.setSolidBrush(colour, 0);
        result.setForegroundAlpha(std::max(weight, fill.alpha()));
      } else {
        result.setSolidBrush(alphaBlendColor(fill.solidColor(), colour, weight), 0);
      }
      break;
    case zvt::BrushStyle::Hatched: {
      const ColorRef foreground = alphaBlendColor(fill.color(), colour, weight);
      if (fill.hasBackground()) {
        result.setHatchedBrush(foreground, alphaBlendColor(fill.backgroundColor(), colour, weight), fill.hatch(), 0);
      } else {
        result.setHatchedBrush(foreground, fill.hatch(), 0);
      }
      break;
    }
    case zvt::BrushStyle::Gradient: {
      std::vector<zvt::GradientStop> stops;
      for (const zvt::GradientStop& stop : fill.gradientStops()) stops.push_back({stop.percent, stop.color, 0});
      result.setGradientBrush(fill.gradient(), std::move(stops));
      break;
    }
    default:
      if (static_cast<std::uint32_t>(fill.style()) <= lastKnownBrushKind) result = zvt::Brush(colour, weight);
      break;
  }
  return result;
}

ColorRef SmartArtShape::alphaBlendColor(ColorRef first, ColorRef second, std::uint8_t weight) {
  if (weight == 0) return second;
  if (weight == 255) return first;
  ColorRef result = 0;
  for (int shift : {0, 8, 16}) {
    const std::uint32_t a = (first >> shift) & 0xFF;
    const std::uint32_t b = (second >> shift) & 0xFF;
    result |= ((weight * a + (255 - weight) * b) >> 8) << shift;
  }
  return result;
}

void SmartArtShape::discardOverlayBrushes() {
  for (auto& brush : overlays_) brush.reset();
}

void SmartArtShape::draw(const Figure& figure, int dx, int dy, zvt::ZVVect& out) {
  if (figure.isNonZeroFill()) polygonFillMode_ = ZVPolyFillModetag::Winding;
  if (figure.isUnclipped()) out.setClipping(0);
  PathBuilder builder(path_, figure.rounding(), [this]() -> const zvt::QualitySettings& { return qualitySettings(); });
  for (const Pass& pass : figure.passes()) {
    path_.reset();
    path_.endPoly(false);
    for (const Path& group : pass.groups) {
      const int first = path_.pointCount();
      builder.build(group);
      transformPath(path_, first, path_.pointCount(), dx, dy, group.width(), group.height());
    }
    writePath(path_, pass.fill, pass.stroke, out);
  }
  if (figure.isUnclipped()) out.setClipping(1);
}

}  // namespace smartarttovect
