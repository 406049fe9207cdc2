/*
 * Draws shapes, single pixels and flood fills on a device's Cairo context, and keeps the clip
 * regions that limit them. A shape's method maps logical coordinates to device pixels with the
 * mapping that the device holds at that moment, builds one outline for the fill and one for the
 * stroke, and hands both to paint(). Pixels and flood fills go straight to the device instead.
 * CairoRegion asks the layer for its polygons in device pixels, so a region keeps the place it had
 * when it was combined, even if the mapping changes later. The clip lives in the device, not in
 * the layer.
 */
#include "host/screen/CairoLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "host/screen/ImageTile.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/VArc.h"

namespace host {

namespace {

/// How far beyond the device the guard reaches, besides the pen's own width.
constexpr double kGuardMargin = 16;
/// Device coordinates of a layer's bounds stay within this, far outside any device.
constexpr double kPixelLimit = 1 << 24;

// A null brush and every fill mode other than Winding give the even-odd rule.
cairo_fill_rule_t fillRule(const zvt::Brush* brush) {
  return brush && brush->fillMode() == ZVPolyFillModetag::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
}

/// Splits a flat list of points into its polygons; counts that reach past the points stop at their end.
template <typename Each>
void forEachPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, Each each) {
  if (!points || !counts) return;
  std::size_t start = 0;
  for (unsigned int i = 0; i < polygons; ++i) {
    each(points + start, counts[i]);
    start += counts[i];
  }
}

}  // namespace

DevicePoint CairoLayer::toDevice(double x, double y) const {
  return {device_.mapping().xToDevice(x), device_.mapping().yToDevice(y)};
}

// The geometric mean of the two axis scales, so that one number can stand for both when a pen
// width is converted: scales of 2 and 8 give 4. The absolute value keeps the root real when one
// axis is mirrored.
double CairoLayer::scale() const {
  return std::sqrt(std::abs(device_.mapping().xScale() * device_.mapping().yScale()));
}

// Cairo's whole coordinates lie on the edges between pixels, so a line of odd width centred on one
// would cover half a pixel on either side. Half a pixel of shift puts it on whole pixels: a device
// width of 1.4 rounds to 1 and gives 0.5, while 2.3 rounds to 2 and gives 0.
double CairoLayer::strokeOffset(const zvt::Pen* pen) const {
  if (!penPaints(pen)) return 0;
  return std::fmod(std::round(penDeviceWidth(*pen, scale())), 2.0) == 1 ? 0.5 : 0;
}

// The offset is added after the mapping, so it is in device pixels and does not grow with the
// scale. Null points give a figure without points.
Figure CairoLayer::figure(const GDIPOINTtag* points, unsigned int count, bool closed, double offset) const {
  Figure figure{{}, closed};
  if (!points) return figure;
  figure.points.reserve(count);
  for (unsigned int i = 0; i < count; ++i) {
    const DevicePoint p = toDevice(points[i].x, points[i].y);
    figure.points.push_back({p.x + offset, p.y + offset});
  }
  return figure;
}

// Unlike the offset of figure(), which shifts a whole shape, the inset moves each side inward. At
// scale 1, a box from 0 to 10 with an inset of 0.5 runs from 0.5 to 9.5, so a pen one pixel wide
// stays inside the box.
Figure CairoLayer::box(int left, int top, int right, int bottom, double inset) const {
  DevicePoint a = toDevice(left, top), b = toDevice(right, bottom);
  // Mirrored mappings turn the corners round; the inset still goes inward.
  if (a.x > b.x) std::swap(a.x, b.x);
  if (a.y > b.y) std::swap(a.y, b.y);
  a = {a.x + inset, a.y + inset};
  b = {b.x - inset, b.y - inset};
  return {{a, {b.x, a.y}, b, {a.x, b.y}}, true};
}

// Angles are in radians. With a scale of 4, an inset of 0.5 pixels takes 0.125 units off the
// radius; the floor of 1e-9 avoids a division by zero, and a radius smaller than its inset becomes
// 0. The points are made in logical units and mapped afterwards, so a mirrored mapping mirrors the
// curve too. The figure comes back closed, which paintArc() has to undo for open arcs.
Figure CairoLayer::ellipseFigure(double cx, double cy, double rx, double ry, double from, double sweep,
                                 double inset) const {
  // The inset is in pixels; it shrinks the radii by as many logical units.
  const double insetX = inset / std::max(std::abs(device_.mapping().xScale()), 1e-9);
  const double insetY = inset / std::max(std::abs(device_.mapping().yScale()), 1e-9);
  const double radiusX = std::max(std::abs(rx) - insetX, 0.0);
  const double radiusY = std::max(std::abs(ry) - insetY, 0.0);
  Figure figure{{}, true};
  for (const DevicePoint& p : ellipsePoints({cx, cy}, radiusX, radiusY, from, sweep, scale()))
    figure.points.push_back(toDevice(p.x, p.y));
  return figure;
}

void CairoLayer::setBounds(const GDIRECTtag& bounds) {
  const DevicePoint a = toDevice(bounds.left, bounds.top);
  const DevicePoint b = toDevice(bounds.right, bounds.bottom);
  // The clamp must come before the cast, because converting a double outside the range of int is
  // undefined.
  const auto pixel = [](double v) { return static_cast<int>(std::clamp(std::round(v), -kPixelLimit, kPixelLimit)); };
  bounds_ = GDIRECTtag{pixel(std::min(a.x, b.x)), pixel(std::min(a.y, b.y)), pixel(std::max(a.x, b.x)),
                       pixel(std::max(a.y, b.y))};
}

// The order decides which source wins: an image tile comes before a framed gradient, and whatever
// is left takes its extent from the bounding box of the fill. On false, paint() leaves the fill
// out but still draws the stroke.
bool CairoLayer::setFillSource(cairo_t* cairo, const zvt::Brush& brush, const Outline& fill) const {
  if (brush.style() == zvt::BrushStyle::ImageTile) return setImageTileSource(cairo, brush, device_.mapping(), fill);
  if (brush.gradientFrame()) return setFramedGradient(cairo, brush, device_.mapping());
  return setBrushSource(cairo, brush, boundingBox(fill), {device_.mapping(), device_.zoom()});
}

void CairoLayer::paint(const Outline& fill, const Outline& stroke, const zvt::Pen* pen, const zvt::Brush* brush) {
  // Without translucency, a translucent colour paints as if it were opaque; an invisible one stays invisible.
  std::optional<zvt::Brush> opaque;
  // The change is made on a copy, so the caller's brush keeps its alpha. The copy is declared
  // outside this block because the brush pointer refers to it until the fill is done.
  if (!translucent_ && brush != nullptr && brush->alpha() != zvt::Brush::kOpaque &&
      brush->alpha() != zvt::Brush::kTransparent) {
    opaque = *brush;
    opaque->setForegroundAlpha(zvt::Brush::kOpaque);
    brush = &*opaque;
  }
  cairo_t* cairo = device_.cairo();
  const double penWidth = penPaints(pen) ? penDeviceWidth(*pen, scale()) : 0;
  // The guard grows with the pen, since a line centred beyond the edge can still reach onto the
  // device: for a device 800 pixels wide and a pen of 10, it spans -26 to 826.
  const DeviceBox guard{-kGuardMargin - penWidth, -kGuardMargin - penWidth, device_.width() + kGuardMargin + penWidth,
                        device_.height() + kGuardMargin + penWidth};
  cairo_save(cairo);
  device_.applyClip();
  // Cairo does not count the path among the state that cairo_save() keeps, so it is emptied here
  // and again before the restore; otherwise leftover segments would join the next shape.
  cairo_new_path(cairo);
  if (brushPaints(brush) && setFillSource(cairo, *brush, fill)) {
    addFillPath(cairo, fill, guard);
    cairo_set_fill_rule(cairo, fillRule(brush));
    cairo_fill(cairo);
  }
  // The stroke comes after the fill so that the outline lies on top of it. cairo_fill() has
  // already cleared the fill's path, so only the stroke's own outline is drawn here.
  if (penPaints(pen) && setPenStroke(cairo, *pen, scale(), boundingBox(stroke), {device_.mapping(), device_.zoom()})) {
    addStrokePath(cairo, stroke, guard);
    cairo_stroke(cairo);
  }
  cairo_new_path(cairo);
  cairo_restore(cairo);
  device_.recover();
}

void CairoLayer::line(int x1, int y1, int x2, int y2, const zvt::Pen* pen) {
  const GDIPOINTtag points[] = {{x1, y1}, {x2, y2}};
  polyline(points, 2, pen);
}

void CairoLayer::rect(int left, int top, int right, int bottom, const zvt::Pen* pen, const zvt::Brush* brush) {
  paint({box(left, top, right, bottom, 0)}, {box(left, top, right, bottom, strokeOffset(pen))}, pen, brush);
}

void CairoLayer::roundRect(int x1, int y1, int x2, int y2, int rx, int ry, const zvt::Pen* pen,
                           const zvt::Brush* brush) {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  // A radius is held to half the side, so that opposite corners meet at most in the middle: a box
  // 10 units wide with rx 8 gets 5.
  const double radiusX = std::min(std::abs(static_cast<double>(rx)), (right - left) / 2);
  const double radiusY = std::min(std::abs(static_cast<double>(ry)), (bottom - top) / 2);
  const auto outline = [&](double inset) {
    const double insetX = inset / std::max(std::abs(device_.mapping().xScale()), 1e-9);
    const double insetY = inset / std::max(std::abs(device_.mapping().yScale()), 1e-9);
    const double l = left + insetX, r = right - insetX, t = top + insetY, b = bottom - insetY;
    constexpr double quarter = std::numbers::pi / 2;
    struct Corner {
      double cx, cy, from;
    };
    // The corners must stay in this order round the box, each quarter turn starting where the side
    // before it ends. The straight sides are never added as such: they arise where the last point
    // of one corner is joined to the first of the next, and closing the figure gives the last
    // side.
    const Corner corners[] = {{l + radiusX, t + radiusY, 2 * quarter},
                              {r - radiusX, t + radiusY, 3 * quarter},
                              {r - radiusX, b - radiusY, 0},
                              {l + radiusX, b - radiusY, quarter}};
    Figure figure{{}, true};
    for (const Corner& corner : corners)
      for (const DevicePoint& p :
           ellipsePoints({corner.cx, corner.cy}, radiusX, radiusY, corner.from, quarter, scale()))
        figure.points.push_back(toDevice(p.x, p.y));
    return figure;
  };
  paint({outline(0)}, {outline(strokeOffset(pen))}, pen, brush);
}

// The common path of arc, pie and chord: toCentre adds the centre as a last point, which makes the
// wedge of a pie, and closed joins the last point to the first. A straight arc is reduced to the
// line between its two ends.
void CairoLayer::paintArc(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush, bool toCentre,
                          bool closed) {
  const GDIPOINTtag centre = arc.centre();
  Figure curve{{}, closed};
  if (arc.isStraight()) {
    curve = figure(std::array{arc.startPoint(), arc.endPoint()}.data(), 2, closed, 0);
  } else {
    const auto rx = static_cast<float>(arc.radiusX()), ry = static_cast<float>(arc.radiusY());
    const float from = zvt::Geometry::ellipseAngle(rx, ry, arc.startAngle());
    // The end angle is converted by itself and the sweep taken as the difference, because equal
    // angles do not stay equal when fitted to unequal radii.
    const float to = zvt::Geometry::ellipseAngle(rx, ry, arc.startAngle() + arc.sweep());
    curve = ellipseFigure(centre.x, centre.y, rx, ry, from, static_cast<double>(to) - from, 0);
    curve.closed = closed;
  }
  if (toCentre) curve.points.push_back(toDevice(centre.x, centre.y));
  Figure stroke = curve;
  const double offset = strokeOffset(pen);
  // The stroke is shifted as a whole, as for a polygon, not shrunk as in ellipse().
  for (DevicePoint& p : stroke.points) p = {p.x + offset, p.y + offset};
  paint({curve}, {stroke}, pen, brush);
}

void CairoLayer::arc(const zvt::VArc& arc, const zvt::Pen* pen) { paintArc(arc, pen, nullptr, false, false); }

void CairoLayer::pie(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) {
  paintArc(arc, pen, brush, true, true);
}

void CairoLayer::chord(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) {
  paintArc(arc, pen, brush, false, true);
}

// The radius is in logical units on both axes, so scales of 2 and 3 turn a radius of 10 into 20 by
// 30 pixels.
void CairoLayer::circle(int cx, int cy, int radius, const zvt::Pen* pen, const zvt::Brush* brush) {
  ellipse(cx, cy, radius, radius, pen, brush);
}

void CairoLayer::ellipse(int cx, int cy, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush) {
  constexpr double turn = 2 * std::numbers::pi;
  paint({ellipseFigure(cx, cy, rx, ry, 0, turn, 0)}, {ellipseFigure(cx, cy, rx, ry, 0, turn, strokeOffset(pen))}, pen,
        brush);
}

void CairoLayer::polyline(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen) {
  const bool squared = penPaints(pen) && pen->endCap() == zvt::PenEndCap::Square;
  // A single point counts as a line of no length too. The test for a count above 0 is needed
  // because all_of() is true for an empty range.
  if (squared && points && count > 0 && std::all_of(points, points + count, [&](auto& p) { return p == points[0]; })) {
    // Cairo gives a line of no length no square caps, having no direction to square them along: the square its caps
    // make is filled instead, along the device's axes, as the SVG output writes it along the page's.
    const DevicePoint centre = toDevice(points[0].x, points[0].y);
    const double half = penDeviceWidth(*pen, scale()) / 2;
    const Figure square{{{centre.x - half, centre.y - half},
                         {centre.x + half, centre.y - half},
                         {centre.x + half, centre.y + half},
                         {centre.x - half, centre.y + half}},
                        true};
    // The pen's own brush fills the square, and the null pen keeps an outline from being added
    // around it.
    return paint({square}, {}, nullptr, &pen->brush());
  }
  paint({}, {figure(points, count, false, strokeOffset(pen))}, pen, nullptr);
}

void CairoLayer::polygon(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen, const zvt::Brush* brush) {
  paint({figure(points, count, true, 0)}, {figure(points, count, true, strokeOffset(pen))}, pen, brush);
}

// All polygons go into one paint() call, so that the fill rule sees them together: with an
// even-odd fill, a polygon inside another leaves a hole. Separate calls would fill it.
void CairoLayer::polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                             const zvt::Pen* pen, const zvt::Brush* brush) {
  Outline fill, stroke;
  const double offset = strokeOffset(pen);
  forEachPolygon(points, counts, polygons, [&](const GDIPOINTtag* first, unsigned int count) {
    fill.push_back(figure(first, count, true, 0));
    stroke.push_back(figure(first, count, true, offset));
  });
  paint(fill, stroke, pen, brush);
}

std::vector<DevicePolygon> CairoLayer::devicePolygons(const GDIPOINTtag* points, const unsigned int* counts,
                                                      unsigned int polygons) const {
  std::vector<DevicePolygon> result;
  forEachPolygon(points, counts, polygons, [&](const GDIPOINTtag* first, unsigned int count) {
    result.push_back(figure(first, count, true, 0).points);
  });
  return result;
}

void CairoLayer::setPixel(int x, int y, ColorRef color) {
  const DevicePoint p = toDevice(x, y);
  // The comparison keeps the casts to int in range and drops NaN, but it is no exact edge test:
  // negative positions within one device width still pass. Hence floor(), since a plain cast would
  // move -0.5 into column 0.
  if (std::abs(p.x) < device_.width() + 1.0 && std::abs(p.y) < device_.height() + 1.0)
    device_.setPixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), color);
}

void CairoLayer::floodFill(int x, int y, ColorRef color) {
  const DevicePoint p = toDevice(x, y);
  // A seed off the device fills nothing. As both coordinates are at least 0 here, the plain cast
  // rounds down.
  if (p.x >= 0 && p.y >= 0 && p.x < device_.width() && p.y < device_.height())
    device_.floodFill(static_cast<int>(p.x), static_cast<int>(p.y), color);
}

// Replaces what the region held. The layer's bounds narrow the result only while the device has no
// clip; a region of another class is left as it was.
void CairoLayer::saveClipRegion(zvt::GdiRegion& region) {
  auto* cairoRegion = dynamic_cast<CairoRegion*>(&region);
  if (!cairoRegion) return;
  Region reachable = device_.reachable();
  if (!device_.clip() && bounds_) reachable.combine(Region(*bounds_), zvt::RegionMode::Intersect);
  cairoRegion->setRegion(std::move(reachable));
}

void CairoLayer::selectClipRegion(const zvt::GdiRegion& region, zvt::RegionMode mode) {
  const auto* cairoRegion = dynamic_cast<const CairoRegion*>(&region);
  if (!cairoRegion) return;
  // The reachable area is the left operand and the given region the right one, which matters for
  // modes that are not symmetric.
  Region clip = device_.reachable();
  clip.combine(cairoRegion->region(), mode);
  device_.setClip(std::move(clip));
}

void CairoLayer::removeClipRegion() { device_.setClip(std::nullopt); }

std::unique_ptr<zvt::GdiRegion> CairoLayer::createRegion(zvt::GdiLayer&) { return std::make_unique<CairoRegion>(); }

namespace {

/// A region combines with shapes of a CairoLayer; shapes of another layer fall outside this host.
void combineShape(CairoRegion& region, zvt::GdiLayer& layer, const std::vector<DevicePolygon>& polygons,
                  ZVPolyFillModetag fillMode, zvt::RegionMode mode) {
  // A layer of another class brings no polygons and an empty bound, yet the combination still
  // runs, so the mode decides what remains of the region. combineRegion() differs: it leaves the
  // region alone when the other is of another class.
  auto* cairoLayer = dynamic_cast<CairoLayer*>(&layer);
  const GDIRECTtag bound = cairoLayer ? cairoLayer->device().bounds() : GDIRECTtag{};
  Region combined = region.region();
  combined.combine(Region::fromPolygons(polygons, fillMode, bound), mode);
  region.setRegion(std::move(combined));
}

}  // namespace

void CairoRegion::combineRegion(const zvt::GdiRegion& other, zvt::RegionMode mode) {
  if (const auto* cairoRegion = dynamic_cast<const CairoRegion*>(&other)) region_.combine(cairoRegion->region_, mode);
}

void CairoRegion::combinePolygon(zvt::GdiLayer& layer, const GDIPOINTtag* points, unsigned int count,
                                 ZVPolyFillModetag fillMode, zvt::RegionMode mode, int reserved) {
  combinePolyPolygon(layer, points, &count, 1, fillMode, mode, reserved);
}

void CairoRegion::combinePolyPolygon(zvt::GdiLayer& layer, const GDIPOINTtag* points, const unsigned int* counts,
                                     unsigned int polygons, ZVPolyFillModetag fillMode, zvt::RegionMode mode, int) {
  auto* cairoLayer = dynamic_cast<CairoLayer*>(&layer);
  combineShape(*this, layer,
               cairoLayer ? cairoLayer->devicePolygons(points, counts, polygons) : std::vector<DevicePolygon>{},
               fillMode, mode);
}

// The corners go through the layer's mapping like any polygon, so a mirrored mapping needs no
// sorting of the sides.
void CairoRegion::combineRect(zvt::GdiLayer& layer, const GDIRECTtag& rect, zvt::RegionMode mode) {
  const GDIPOINTtag corners[] = {
      {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
  combinePolygon(layer, corners, 4, ZVPolyFillModetag::Alternate, mode, 0);
}

// Gives null for a context that DeviceContext::from() does not resolve, so the caller has to test
// the result.
std::unique_ptr<zvt::GdiLayer> CairoFactory::createLayer(HVDC__* context) {
  DeviceContext* device = DeviceContext::from(context);
  if (!device) return nullptr;
  return std::make_unique<CairoLayer>(*device);
}

}  // namespace host
