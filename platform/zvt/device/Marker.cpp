/*
 * Draws the small symbol that marks a point, in a shape and size chosen by setMarker. render works
 * out the geometry around the centre and hands it to a renderer as polygons, ellipses and lines,
 * without passing on the marker's own pen or brush. MarkerToGdi forwards those same three calls to
 * a drawing layer, adding the pen and brush it holds.
 */
#include "zvt/device/Marker.h"

#include <vector>

#include "zvt/base/Saturate.h"
#include "zvt/device/GdiLayer.h"

namespace zvt {

void Marker::setMarker(std::uint32_t type, int size) {
  type_ = type;
  size_ = size;
}

// A range test, so it depends on Nothing coming before the drawable shapes and RightTick being the
// last of them.
bool Marker::isVisible() const { return shape() > MarkerShape::Nothing && shape() <= MarkerShape::RightTick; }

// These are the shapes that render draws as a polygon or an ellipse; the rest are strokes. A new
// closed shape has to be added in both places.
bool Marker::isFilled() const {
  switch (shape()) {
    case MarkerShape::Square:
    case MarkerShape::Diamond:
    case MarkerShape::Circle:
    case MarkerShape::Triangle:
    case MarkerShape::InvertedTriangle:
    case MarkerShape::Dot: return true;
    default: return false;
  }
}

// The fill follows the pen's colour and alpha until setBrush is called; from then on, a new pen
// leaves the brush alone.
void Marker::setPen(ColorRef color, std::uint8_t alpha, int width, int height, PenStyle style, PenEndCap cap,
                    PenJoin join) {
  pen_.setPen(color, alpha, width, height, style, cap, join);
  penSet_ = true;
  if (!brushSet_) brush_.setSolidBrush(color, alpha);
}

void Marker::setPen(const Pen& pen) {
  pen_ = pen;
  penSet_ = true;
  if (!brushSet_) brush_.setSolidBrush(pen.color(), pen.alpha());
}

void Marker::setBrush(const Brush& brush) {
  brush_ = brush;
  brushSet_ = true;
}

void Marker::render(VectorShapeRenderer& renderer, int x, int y) const {
  if (!isVisible()) return;
  // The sign of the size is ignored and an odd size loses a pixel: 7 and -7 both give r = 3, a
  // symbol 6 units across.
  const int r = absSat(size_) / 2;
  // Saturating sums keep a marker near the ends of the int range from wrapping round to the other
  // side.
  const int left = subSat(x, r), right = addSat(x, r), top = subSat(y, r), bottom = addSat(y, r);
  const auto polygon = [&](std::initializer_list<GDIPOINTtag> points) {
    // The renderer takes a span, so the listed corners need storage that lasts through the call.
    const std::vector<GDIPOINTtag> closed(points);
    renderer.filledPolygon(closed);
  };
  switch (shape()) {
    case MarkerShape::Square: polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}); break;
    case MarkerShape::Diamond: polygon({{x, top}, {right, y}, {x, bottom}, {left, y}}); break;
    case MarkerShape::Triangle: polygon({{x, top}, {right, bottom}, {left, bottom}}); break;
    case MarkerShape::InvertedTriangle: polygon({{left, top}, {right, top}, {x, bottom}}); break;
    case MarkerShape::Circle: renderer.filledEllipse(x, y, r, r); break;
    // Half the radius of Circle: size 20 gives 5 instead of 10.
    case MarkerShape::Dot: renderer.filledEllipse(x, y, r / 2, r / 2); break;
    case MarkerShape::Plus:
      renderer.line(left, y, right, y);
      renderer.line(x, top, x, bottom);
      break;
    case MarkerShape::Cross:
      renderer.line(left, top, right, bottom);
      renderer.line(left, bottom, right, top);
      break;
    case MarkerShape::Star:
      renderer.line(left, top, right, bottom);
      renderer.line(left, bottom, right, top);
      renderer.line(x, top, x, bottom);
      break;
    case MarkerShape::Asterisk:
      renderer.line(left, top, right, bottom);
      renderer.line(left, bottom, right, top);
      renderer.line(x, top, x, bottom);
      renderer.line(left, y, right, y);
      break;
    case MarkerShape::ShortDash: renderer.line(x - r / 2, y, x + r / 2, y); break;
    case MarkerShape::LongDash: renderer.line(left, y, right, y); break;
    // Ticks run the whole size to one side of the point instead of half to each: at x = 100 with
    // size 8, this one spans 92 to 100 and RightTick 100 to 108.
    case MarkerShape::Tick: renderer.line(subSat(x, absSat(size_)), y, x, y); break;
    case MarkerShape::RightTick: renderer.line(x, y, addSat(x, absSat(size_)), y); break;
    case MarkerShape::VerticalBar: renderer.line(x, top, x, bottom); break;
    default: break;
  }
}

void MarkerToGdi::filledPolygon(std::span<const GDIPOINTtag> points) {
  layer_.polygon(points.data(), static_cast<unsigned int>(points.size()), pen_, brush_);
}

void MarkerToGdi::filledEllipse(int cx, int cy, int rx, int ry) { layer_.ellipse(cx, cy, rx, ry, pen_, brush_); }

// A stroke has no inside, so only the pen goes along.
void MarkerToGdi::line(int x1, int y1, int x2, int y2) { layer_.line(x1, y1, x2, y2, pen_); }

}  // namespace zvt
