// The drawing operations of the screen back end. Most pass straight to the layer; the back end itself draws line
// ends, flattens rotated arcs, widens hair-thin fills, keeps the clip region, draws markers and asks the host to draw
// embedded objects.
#include <algorithm>
#include <array>
#include <cstring>

#include "abi/DrawGraphic.h"
#include "garvel/component/simpletogdi/ZVSimpleVectToGdi.h"
#include "garvel/interfaces/PageTransform.h"
#include "garvel/support/PageInfo.h"
#include "garvel/support/Poly.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/device/LineEnds.h"
#include "zvt/device/Marker.h"
#include "zvt/geometry/VArc.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/style/RectBorderStyle.h"

namespace simpletogdi {

namespace {

using Polygon = zvt::Poly<GDIPOINTtag, int>;

/// The stream's compatibility option that outlines fills narrower than two pixels in their own colour.
constexpr unsigned int kOutlineThinFills = 0x10000;
/// Fills narrower than this many pixels at 96 dots per inch count as thin.
constexpr unsigned int kThinPixels = 2;
constexpr unsigned int kReferenceDpi = 96;
/// A marker is a sixteenth of an inch: the resolution shifted right by four bits.
constexpr unsigned int kMarkerSizeShift = 4;

constexpr std::uint32_t kFrameKindEmbedded = 2;

// One side with a width is enough; colours and line styles are not looked at.
bool hasBorder(const SOFRAMEtag& frame) {
  return frame.top.width != 0 || frame.left.width != 0 || frame.bottom.width != 0 || frame.right.width != 0;
}

}  // namespace

void ZVSimpleVectToGdi::line(int x1, int y1, int x2, int y2, const zvt::Pen* pen) {
  if (suppressed_ || !pen) return;
  if (!pen->hasLineEnds()) return layer().line(x1, y1, x2, y2, pen);
  const GDIPOINTtag points[] = {{x1, y1}, {x2, y2}};
  // Equal ends make a one-point line, as adding a point equal to the last one adds nothing.
  polylineWithLineEnds(std::span(points, points[0] == points[1] ? 1 : 2), *pen);
}

// The two corners may come in any order, and the layer gets them sorted. The overload for border
// styles fills through this one.
void ZVSimpleVectToGdi::rect(int x1, int y1, int x2, int y2, const zvt::Pen* pen, const zvt::Brush* brush) {
  if (suppressed_) return;
  layer().rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), pen, brush);
}

void ZVSimpleVectToGdi::rect(int x1, int y1, int x2, int y2, const zvt::RectBorderStyle& style) {
  if (suppressed_) return;
  const int left = std::min(x1, x2), top = std::min(y1, y2), right = std::max(x1, x2), bottom = std::max(y1, y2);
  // The frame: each side's line lies inside its margin, drawn along the middle of its band so that dashed sides keep
  // their dashes; the fill covers what the lines enclose.
  const int lineLeft = zvt::addSat(left, style.left().margin());
  const int lineTop = zvt::addSat(top, style.top().margin());
  const int lineRight = zvt::subSat(right, style.right().margin());
  const int lineBottom = zvt::subSat(bottom, style.bottom().margin());
  // The fill goes first and without a pen. It reaches the outer edges of the side lines, so the
  // lines drawn after it cover its rim.
  if (const zvt::Brush* brush = style.brush()) rect(lineLeft, lineTop, lineRight, lineBottom, nullptr, brush);
  // Sides go through this class's own line, so a border pen with line ends gets them drawn. A
  // width of 0 or less leaves the side out, though its margin still moves the fill inwards.
  const auto side = [&](const zvt::BorderStyle& border, int ax, int ay, int bx, int by) {
    if (border.lineWidth() <= 0) return;
    line(ax, ay, bx, by, &border.pen());
  };
  const int topMiddle = zvt::addSat(lineTop, style.top().lineWidth() / 2);
  const int bottomMiddle = zvt::subSat(lineBottom, style.bottom().lineWidth() / 2);
  const int leftMiddle = zvt::addSat(lineLeft, style.left().lineWidth() / 2);
  const int rightMiddle = zvt::subSat(lineRight, style.right().lineWidth() / 2);
  // Each side runs the full length of the frame, so the lines overlap in the corners, where the
  // left and right sides lie on top because they are drawn last.
  side(style.top(), lineLeft, topMiddle, lineRight, topMiddle);
  side(style.bottom(), lineLeft, bottomMiddle, lineRight, bottomMiddle);
  side(style.left(), leftMiddle, lineTop, leftMiddle, lineBottom);
  side(style.right(), rightMiddle, lineTop, rightMiddle, lineBottom);
}

void ZVSimpleVectToGdi::roundrect(int x1, int y1, int x2, int y2, int rx, int ry, const zvt::Pen* pen,
                                  const zvt::Brush* brush) {
  if (!suppressed_) layer().roundRect(x1, y1, x2, y2, rx, ry, pen, brush);
}

// The layer gets the arc itself only when it is unrotated and its pen has no line ends. A rotation
// other than exactly 0 is flattened here, and so is an arc with line ends, because the decorations
// are worked out from a list of points.
void ZVSimpleVectToGdi::arc(const zvt::VArc& arc, const zvt::Pen* pen) {
  if (suppressed_ || !pen) return;
  if (!pen->hasLineEnds() && arc.rotation() == 0.0f) return layer().arc(arc, pen);
  Polygon flat;
  flat.addArc(arc, quality_.ellipseSteps);
  if (pen->hasLineEnds())
    polylineWithLineEnds(flat.pointSpan(), *pen);
  else
    layer().polyline(flat.pointCount() ? flat.points() : nullptr, static_cast<unsigned int>(flat.pointCount()), pen);
}

// Draws a rotated pie or chord as a closed polygon. The points run along the arc, for a pie on to
// the centre, and then back to the first point; without the centre the closing edge is the chord
// itself. An arc that yields no points reaches the layer as null with a count of 0.
void ZVSimpleVectToGdi::flattenedArc(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush,
                                     bool toCentre) {
  Polygon flat;
  flat.addArc(arc, quality_.ellipseSteps);
  if (flat.pointCount() > 0) {
    if (toCentre) flat.addPoint(arc.centre().x, arc.centre().y, true);
    const GDIPOINTtag firstPoint = flat.points()[0];
    flat.addPoint(firstPoint.x, firstPoint.y, true);
  }
  flat.endPoly(true);
  layer().polygon(flat.pointCount() ? flat.points() : nullptr, static_cast<unsigned int>(flat.pointCount()), pen,
                  brush);
}

void ZVSimpleVectToGdi::pie(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) {
  if (suppressed_) return;
  if (arc.rotation() == 0.0f) return layer().pie(arc, pen, brush);
  flattenedArc(arc, pen, brush, true);
}

void ZVSimpleVectToGdi::chord(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) {
  if (suppressed_) return;
  if (arc.rotation() == 0.0f) return layer().chord(arc, pen, brush);
  flattenedArc(arc, pen, brush, false);
}

void ZVSimpleVectToGdi::circle(int cx, int cy, int r, const zvt::Pen* pen, const zvt::Brush* brush) {
  if (!suppressed_) layer().circle(cx, cy, r, pen, brush);
}

void ZVSimpleVectToGdi::ellipse(int cx, int cy, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush) {
  if (!suppressed_) layer().ellipse(cx, cy, rx, ry, pen, brush);
}

// Null points with a count are taken as an empty line when the pen has line ends; without line
// ends the arguments go to the layer as they came.
void ZVSimpleVectToGdi::polyline(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen) {
  if (suppressed_ || !pen) return;
  if (!pen->hasLineEnds()) return layer().polyline(points, count, pen);
  Polygon line;
  for (unsigned int i = 0; points && i < count; ++i) line.addPoint(points[i].x, points[i].y, true);
  polylineWithLineEnds(line.pointSpan(), *pen);
}

// Draws the line first and its end shapes over it. Each end gets its own copy of the pen, which
// its renderer may change, while the line keeps the caller's pen. The start is worked out before
// the end, so the end sees the line as the start has left it. An end that the pen lacks leaves its
// shape empty, and nothing is drawn for it.
void ZVSimpleVectToGdi::polylineWithLineEnds(std::span<const GDIPOINTtag> points, const zvt::Pen& pen) {
  zvt::Pen startPen = pen, endPen = pen;
  const bool xIsLeft = sectionFlag(SectionFlag::XIsLeft), yIsUp = sectionFlag(SectionFlag::YIsUp);
  // The decorations shorten the line to stop inside them.
  std::vector<GDIPOINTtag> line(points.begin(), points.end());
  zvt::LineEndShape startShape, endShape;
  if (const auto& start = pen.lineStart())
    zvt::LineEndToPoly(*start, info_ ? info_->vectorHDPI() : 0)
        .renderLineStart(line, startShape, startPen, 1.0, xIsLeft, yIsUp);
  if (const auto& end = pen.lineEnd())
    zvt::LineEndToPoly(*end, info_ ? info_->vectorHDPI() : 0)
        .renderLineEnd(line, endShape, endPen, 1.0, xIsLeft, yIsUp);
  // A line of one point has no direction to put decorations on: it is the dot that its pen draws without them.
  if (line.size() == 1) line.push_back(line.front());
  // Taken after both renderers have run, since they change the points in place. An empty line goes
  // on as null with a count of 0.
  layer().polyline(line.empty() ? nullptr : line.data(), static_cast<unsigned int>(line.size()), &pen);
  const zvt::Brush& brush = pen.brush();
  // A shape is a list of polygons. A single one goes out as it is; several are joined into one
  // call, with their points in a row and a count for each: parts of 3 and 4 points give 7 points
  // and the counts 3 and 4.
  const auto drawShape = [&](const zvt::LineEndShape& shape, const zvt::Pen& shapePen) {
    if (shape.empty()) return;
    if (shape.size() == 1)
      return layer().polygon(shape[0].data(), static_cast<unsigned int>(shape[0].size()), &shapePen, &brush);
    std::vector<GDIPOINTtag> points;
    std::vector<unsigned int> counts;
    for (const auto& part : shape) {
      points.insert(points.end(), part.begin(), part.end());
      counts.push_back(static_cast<unsigned int>(part.size()));
    }
    layer().polyPolygon(points.data(), counts.data(), static_cast<unsigned int>(counts.size()), &shapePen, &brush);
  };
  drawShape(startShape, startPen);
  drawShape(endShape, endPen);
}

// Answers whether a polygon needs an outline to stay visible. That takes the document's
// compatibility option, a solid fill without a pen, and a closed outline whose last point repeats
// the first. Being thin in one direction is enough, so a long horizontal sliver counts too.
bool ZVSimpleVectToGdi::isThinPolygon(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen,
                                      const zvt::Brush* brush) const {
  if (!info_ || (info_->compatibilityOptions() & kOutlineThinFills) == 0) return false;
  if (pen || !brush || brush->style() != zvt::BrushStyle::Solid) return false;
  if (!points || count < 2 || points[0] != points[count - 1]) return false;
  const auto [minX, maxX] = std::minmax_element(points, points + count, [](auto& a, auto& b) { return a.x < b.x; });
  const auto [minY, maxY] = std::minmax_element(points, points + count, [](auto& a, auto& b) { return a.y < b.y; });
  const unsigned int hdpi = info_->vectorHDPI(), vdpi = info_->vectorVDPI();
  // The extent is computed in 64 bits, as the distance between two int coordinates can exceed an
  // int. The division rounds down: at 1440 units per inch, 29 units give 1 pixel and count as
  // thin, while 30 give 2 and do not. A resolution of 0 gives 0 pixels, so the polygon then counts
  // as thin.
  const auto pixels = [](long long extent, unsigned int dpi) {
    return dpi == 0 ? 0ull : static_cast<unsigned long long>(extent) * kReferenceDpi / dpi;
  };
  return pixels(static_cast<long long>(maxX->x) - minX->x, hdpi) < kThinPixels ||
         pixels(static_cast<long long>(maxY->y) - minY->y, vdpi) < kThinPixels;
}

void ZVSimpleVectToGdi::polygon(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen,
                                const zvt::Brush* brush) {
  if (suppressed_) return;
  if (isThinPolygon(points, count, pen, brush)) {
    // The outline takes the fill's own colour, so it reads as a wider fill and not as a frame.
    // isThinPolygon has made sure that there is a solid brush to take the colour from.
    const zvt::Pen outline(brush->solidColor(), 0);
    return layer().polygon(points, count, &outline, brush);
  }
  layer().polygon(points, count, pen, brush);
}

void ZVSimpleVectToGdi::polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                                    const zvt::Pen* pen, const zvt::Brush* brush) {
  if (!suppressed_) layer().polyPolygon(points, counts, polygons, pen, brush);
}

void ZVSimpleVectToGdi::floodFill(int x, int y, unsigned int color) {
  if (!suppressed_) layer().floodFill(x, y, color);
}

void ZVSimpleVectToGdi::setPixel(int x, int y, unsigned int color) {
  if (!suppressed_) layer().setPixel(x, y, color);
}

void ZVSimpleVectToGdi::bitmap(int x1, int y1, int x2, int y2, const tagSOBITMAPHEADER& header,
                               const unsigned char* bits, unsigned int size, const unsigned int* palette,
                               unsigned int paletteCount) {
  if (!suppressed_) layer().bitmap(x1, y1, x2, y2, header, bits, size, palette, paletteCount);
}

// Combines polygons into the picture's clip region and selects the result. Successive calls build
// on each other until clearClipRegion. The clip is followed even while drawing is suppressed, so
// it is right when drawing resumes.
void ZVSimpleVectToGdi::addClip(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                                ZVClipModetag mode, ZVPolyFillModetag fillMode) {
  zvt::GdiLayer& target = layer();
  const auto modeValue = static_cast<std::uint32_t>(mode);
  // Modes 2 to 5 carry over by number; any other value, 1 or 9 for example, intersects.
  const auto combine =
      modeValue >= 2 && modeValue <= 5 ? static_cast<zvt::RegionMode>(modeValue) : zvt::RegionMode::Intersect;
  const ZVPolyFillModetag fill =
      fillMode == ZVPolyFillModetag::Winding ? ZVPolyFillModetag::Winding : ZVPolyFillModetag::Alternate;
  // The picture's region starts as a copy of the device's clip, so that a first intersection has
  // something to cut.
  if (!clipRegion_) {
    clipRegion_ = target.regionFactory().createRegion(target);
    clipRegion_->combineRegion(baseRegion(), zvt::RegionMode::Copy);
  }
  clipRegion_->combinePolyPolygon(target, points, counts, polygons, fill, combine, 0);
  // A copy or a union would reach past the clip the device brought, onto a window's margin. Kept within it after each
  // combination, the region is what it would be unconfined, confined: every combination distributes over the cut.
  clipRegion_->combineRegion(baseRegion(), zvt::RegionMode::Intersect);
  // The region already holds the whole clip, so it replaces the selected one instead of being
  // combined with it.
  target.selectClipRegion(*clipRegion_, zvt::RegionMode::Copy);
  clipActive_ = true;
  // A new clip also turns clipping back on after setClipping(0).
  clippingOff_ = false;
}

// Reads the clip that the device brought on the first call and answers the kept region afterwards.
// That first call has to come before a clip of the picture is selected, or the picture's clip
// would be kept as the device's. addClip and setClipping both keep to this order.
zvt::GdiRegion& ZVSimpleVectToGdi::baseRegion() {
  if (!baseRegion_) {
    zvt::GdiLayer& target = layer();
    baseRegion_ = target.regionFactory().createRegion(target);
    target.saveClipRegion(*baseRegion_);
  }
  return *baseRegion_;
}

void ZVSimpleVectToGdi::addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode,
                                      ZVPolyFillModetag fillMode) {
  addClip(points, &count, 1, mode, fillMode);
}

void ZVSimpleVectToGdi::addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                                      ZVClipModetag mode, ZVPolyFillModetag fillMode) {
  addClip(points, counts, polygons, mode, fillMode);
}

// clipActive_ is set in addClip after both regions have been made, so they can be used here
// without a test. The region is reset to the device's clip and not dropped, and the next addClip
// combines with that.
void ZVSimpleVectToGdi::clearClipRegion() {
  if (!clipActive_) return;
  clipRegion_->combineRegion(*baseRegion_, zvt::RegionMode::Copy);
  layer().selectClipRegion(*clipRegion_, zvt::RegionMode::Copy);
  clipActive_ = false;
}

// Turning clipping off leaves clipRegion_ untouched, so turning it on again brings back the
// picture's clip. With no clip added, the device's own is selected again; if neither region
// exists, nothing has been selected here and there is nothing to restore.
void ZVSimpleVectToGdi::setClipping(unsigned int on) {
  zvt::GdiLayer& target = layer();
  clippingOff_ = on == 0;
  // Off, the picture's own clip gives way to the one the device brought, which keeps a window's margin clear of a
  // callout's pointer that leaves the page.
  if (on == 0) return target.selectClipRegion(baseRegion(), zvt::RegionMode::Copy);
  if (clipRegion_)
    target.selectClipRegion(*clipRegion_, zvt::RegionMode::Copy);
  else if (baseRegion_)
    target.selectClipRegion(*baseRegion_, zvt::RegionMode::Copy);
}

// Does not look at suppressed_; drawMarker does that before it calls, and so must any other
// caller. The pen has to be set before the renderer is built, which takes the marker's pen and
// brush.
void ZVSimpleVectToGdi::renderMarker(int x, int y, unsigned int type, unsigned int color, int size) {
  zvt::Marker marker(type, size);
  marker.setPen(color, 0, 0, 0, zvt::PenStyle::Solid, zvt::PenEndCap::Round, zvt::PenJoin::Round);
  zvt::MarkerToGdi(layer(), &marker.pen(), marker.fillBrush()).render(marker, x, y);
}

// The size follows the horizontal resolution alone: 1440 gives 90 units, and 600 gives 37 with the
// remainder dropped.
void ZVSimpleVectToGdi::drawMarker(int x, int y, unsigned int type, unsigned int color) {
  if (!suppressed_) renderMarker(x, y, type, color, static_cast<int>(hres_ >> kMarkerSizeShift));
}

// Has the host draw an embedded object in its frame. The frame becomes a sorted rectangle, its
// border is drawn here, and what is left inside goes to the parent callback in a record. Frames of
// another location type are passed over.
void ZVSimpleVectToGdi::objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int objectId) {
  if (suppressed_ || frame.locationType != kFrameKindEmbedded) return;
  const int x2 = zvt::addSat(frame.originX, zvt::saturate(frame.width));
  const int y2 = zvt::addSat(frame.originY, zvt::saturate(frame.height));
  GDIRECTtag rect{std::min(frame.originX, x2), std::min(frame.originY, y2), std::max(frame.originX, x2),
                  std::max(frame.originY, y2)};
  // The size is judged after mapping, so a frame that has a logical extent is still skipped when
  // two opposite edges fall on the same device coordinate.
  const GDIRECTtag device = layer().mappingMode().LPtoDP(rect);
  if (device.left == device.right || device.top == device.bottom) return;

  ZQRDGENINFOtag& gen = block();
  const zvt::PageInfo page(&gen);
  // Fields that are not set below stay zero.
  ZQRDDRAWGRAPHICtag record{};
  record.object = object;
  // The embedded document draws with the page's mirror and turn itself; its frame takes it as the page shows it.
  zvt::PageTransform(rect, flags_).showObject(record.object);
  record.objectId = objectId;
  record.pageInformation = gen.displayContext;
  record.chunker = gen.chunker;
  // Noted before the parent is called, so that the page information names this object while it is
  // being drawn. It is not reset afterwards.
  page.set(zvt::PageField::CurrentEmbedding, std::uint32_t{objectId});

  // The border is drawn around the full rectangle, and only then is the rectangle cut by the side
  // widths, so the object does not cover its border. From 0 to 1000 across, with a left side of 20
  // and a right side of 30, the object gets 20 to 970.
  if (hasBorder(frame)) {
    std::array<std::byte, sizeof(ZQRDDRAWGRAPHICtag)> scratch{};
    DUDRAWBORDERtag request;
    request.flags = kBorderAllSides | (sectionFlag(SectionFlag::YIsUp) ? kBorderYIsUp : 0);
    request.block = &gen;
    request.palette = palette_;
    request.scratch = scratch.data();
    request.hres = request.hres2 = static_cast<std::int32_t>(hres_);
    request.vres = request.vres2 = static_cast<std::int32_t>(vres_);
    request.rect = rect;
    request.sides = &frame.top;
    DUDrawBorder(&request);
    rect = {zvt::addSat(rect.left, frame.left.width), zvt::addSat(rect.top, frame.top.width),
            zvt::subSat(rect.right, frame.right.width), zvt::subSat(rect.bottom, frame.bottom.width)};
  }
  // Set only now, because the border may have made the rectangle smaller.
  record.target = rect;
  record.asBitmap = page.get<std::uint16_t>(zvt::PageField::TextColorFlag) ? 1 : 3;

  holdDC();
  // The device context stays held while the parent draws, and is given back on every way out of
  // the scope, an exception included.
  const auto release = zvt::ScopeExit([this] { releaseDC(); });
  // The parent's answer is dropped, so an object that cannot be drawn does not stop the rest of
  // the picture.
  zvt::GenInfo(gen).sendParent(static_cast<std::uint32_t>(ParentMessage::DrawGraphic), 0, &record);
}

}  // namespace simpletogdi
