/*
 * Draws a connector by leaving its geometry to an arrow shape held inside it. layoutNode() has to
 * come first: it settles automatic arrowheads, makes the arrow, gives it the size of this shape's
 * box and sets the rotation. render() then has figure() build an outline from the arrow's
 * measurements and draws it. Until the arrow exists, figure() is empty and render() draws nothing.
 */
#include "garvel/component/smartarttovect/algorithms/ConnectorShape.h"

#include <cmath>
#include <numbers>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/shapes/BlockArrowShapes.h"
#include "garvel/component/smartarttovect/shapes/CircularArrowShapes.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"

namespace smartarttovect {

namespace {

constexpr int kHalfTurn = 1800;  // tenths of a degree
constexpr int kLineHeadDivisor = 8;

/// The outline of a straight connector in its arrow's box: a line with optional heads, or a block arrow.
Path straightOutline(const LeftRightArrowShape& arrow, int dimension, int begin, int finish) {
  const LeftRightArrowShape::Outline o = arrow.outline();
  const int width = arrow.box().horizontal().length().value();
  const int height = arrow.box().vertical().length().value();
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const int halfHeight = height / 2;  // the integer half, as the outline's corners are whole units
  const auto cy = static_cast<float>(halfHeight);
  Path path;
  if (dimension == ConnectorShape::Line) {
    // The wings reach an eighth of the height to each side of the line: a height of 80 puts the
    // line at y 40 and the wings at 30 and 50. Below a height of 8 the integer division gives 0
    // and the head lies flat on the line.
    const int head = height / kLineHeadDivisor;
    const auto e = static_cast<float>(head);
    path.moveTo({0, cy}).lineTo({w, cy});
    if (begin == ConnectorShape::Arrow)
      path.moveTo({o.leftHeadEnd, cy - e}).lineTo({{0, cy}, {o.leftHeadEnd, cy + e}, {0, cy}});
    if (finish == ConnectorShape::Arrow)
      path.moveTo({o.rightHeadStart, cy - e}).lineTo({{w, cy}, {o.rightHeadStart, cy + e}, {w, cy}});
    return path;
  }
  // Both branches start at the shaft's lower edge and stop at its upper edge, so that the finish
  // can carry on from there and close() draws the lower edge. Custom comes here as well as Block.
  if (begin == ConnectorShape::NoArrow)
    path.moveTo({0, o.shaftBottom}).lineTo({0, o.shaftTop});
  else
    path.moveTo({o.leftHeadEnd, o.shaftBottom})
        .lineTo({{o.leftHeadEnd, h}, {0, cy}, {o.leftHeadEnd, 0}, {o.leftHeadEnd, o.shaftTop}});
  if (finish == ConnectorShape::NoArrow)
    path.lineTo({{w, o.shaftTop}, {w, o.shaftBottom}});
  else
    path.lineTo({{o.rightHeadStart, o.shaftTop},
                 {o.rightHeadStart, 0},
                 {w, cy},
                 {o.rightHeadStart, h},
                 {o.rightHeadStart, o.shaftBottom}});
  return path.close();
}

}  // namespace

float ConnectorShape::layoutNode(float, zvt::ZVVect& vect, zvt::ZVText& text) {
  if (beginArrowhead == Automatic) beginArrowhead = NoArrow;
  if (endArrowhead == Automatic) endArrowhead = Arrow;
  // The arrow is made once and kept, so a routing changed after the first call does not swap it
  // for the other kind.
  if (!arrow_) {
    if (routing == Straight || routing == Bend)
      arrow_ = std::make_unique<LeftRightArrowShape>(0, nullptr);
    else if (routing == Curve || routing == LongCurve)
      arrow_ = std::make_unique<LeftRightCircularArrowShape>(0, nullptr);
    else
      throw zvt::Exception(Result::Unsupported, "NULL shape in ConnectorShape::layoutNode");
  }
  const int w = box().width().value();
  const int h = box().height().value();
  placeSpan(arrow_->box().horizontal(), 0, w);
  placeSpan(arrow_->box().vertical(), 0, h);
  const float a = zvt::Geometry::angleBetweenPoints(end.x, end.y, start.x, start.y);
  // Pi radians become 1800 tenths. The half below is added away from zero, so 899.6 is handed on
  // as 900.1 and -899.6 as -900.1.
  const float tenths = a * kHalfTurn / std::numbers::pi_v<float>;
  const int t = zvt::saturate(tenths > 0 ? tenths + 0.5f : tenths - 0.5f);
  setPathRotation(zvt::Math::normalizeAngle(kHalfTurn - t, 0));
  arrow_->layout(vect, text);
  return 1.0f;
}

Figure ConnectorShape::figure(int, int) const {
  Figure result;
  // The width and height passed in play no part: the outline takes its size from the arrow's own
  // box, as layoutNode() last set it.
  if (const auto* straight = dynamic_cast<const LeftRightArrowShape*>(arrow_.get())) {
    result.fillAndStroke(straightOutline(*straight, dimension, beginArrowhead, endArrowhead));
  } else if (const auto* curved = dynamic_cast<const LeftRightCircularArrowShape*>(arrow_.get())) {
    result.fillAndStroke(LeftRightCircularArrowShape::path(curved->outline()));
  }
  return result;
}

void ConnectorShape::render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText&) {
  if (dimension == Line) {
    // An open line has no area to fill, so the fill brush becomes its pen, or a default brush
    // where the style has none.
    const zvt::Brush* brush = style()->brush();
    editStyle().editPen().setPen(brush != nullptr ? *brush : zvt::Brush(), 0, 0);
  }
  if (!arrow_) return;
  draw(figure(box().width().value(), box().height().value()), dx, dy, vect);
}

void ConnectorShape::setAdjustValue(int index, float value) {
  if (arrow_) arrow_->setAdjustValue(index, value);
}

void ConnectorShape::resetAdjustValues() {
  if (arrow_) arrow_->resetAdjustValues();
}

GDIRECTtag& ConnectorShape::textRect() {
  if (arrow_) return arrow_->textRect();
  // Rebuilt on every call, so a change made through the returned reference lasts only until the
  // next one.
  textRect_ = {0, 0, box().width().value(), box().height().value()};
  return textRect_;
}

}  // namespace smartarttovect
