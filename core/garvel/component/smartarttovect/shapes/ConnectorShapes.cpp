/*
 * Builds one open line per connector from the box and its adjust values and passes it to the
 * shared `connector` helper, which strokes it. Each `define` first turns the adjust values into
 * bend positions, then lists the points in travel order. The curved ones also derive their joints
 * and control points by halving distances between those positions, so moving one bend reshapes its
 * neighbours. The entry table at the end ties type numbers to factories.
 */
#include "garvel/component/smartarttovect/shapes/ConnectorShapes.h"

namespace smartarttovect {
namespace {

/// A connector is one stroke of an open line; its text rectangle is the box.
void connector(const Box& box, Figure& figure, Path line) {
  figure.stroke(std::move(line));
  figure.text(0, 0, box.r, box.b);
}

}  // namespace

void StraightConnector1Shape::define(const Box& box, Figure& figure) const {
  connector(box, figure, polyline({{0, 0}, {box.r, box.b}}));
}

void BentConnector2Shape::define(const Box& box, Figure& figure) const {
  connector(box, figure, polyline({{0, 0}, {box.r, 0}, {box.r, box.b}}));
}

void BentConnector3Shape::define(const Box& box, Figure& figure) const {
  // An adjust value of 100000 is the whole width, so 50000 on a width of 200 bends at x = 100.
  // Above 100000 the bend lies right of the box and the last segment runs back to the corner.
  const float x1 = box.w * box.adjust(0) / 100000;
  connector(box, figure, polyline({{0, 0}, {x1, 0}, {x1, box.b}, {box.r, box.b}}));
}

void BentConnector4Shape::define(const Box& box, Figure& figure) const {
  const float x1 = box.w * box.adjust(0) / 100000;
  const float y2 = box.h * box.adjust(1) / 100000;
  connector(box, figure, polyline({{0, 0}, {x1, 0}, {x1, y2}, {box.r, y2}, {box.r, box.b}}));
}

void BentConnector5Shape::define(const Box& box, Figure& figure) const {
  const float x1 = box.w * box.adjust(0) / 100000;
  // The adjust values alternate between axes along the line: 0 and 2 place the vertical runs, 1
  // the horizontal one. When 0 and 2 are equal, as by default, the middle run has no length.
  const float x3 = box.w * box.adjust(2) / 100000;
  const float y2 = box.h * box.adjust(1) / 100000;
  connector(box, figure, polyline({{0, 0}, {x1, 0}, {x1, y2}, {x3, y2}, {x3, box.b}, {box.r, box.b}}));
}

void CurvedConnector2Shape::define(const Box& box, Figure& figure) const {
  Path path;
  path.moveTo({0, 0}).cubicTo({box.hc, 0}, {box.r, box.vc}, {box.r, box.b});
  connector(box, figure, path);
}

void CurvedConnector3Shape::define(const Box& box, Figure& figure) const {
  const float x2 = box.w * box.adjust(0) / 100000;
  const float x1 = x2 * 0.5f;
  const float x3 = (box.w + x2) * 0.5f;
  // The two curves meet at (x2, mid-height) with control points straight above and below, so the
  // joint is passed vertically without a kink. At width 200 and adjust 50000, x1, x2 and x3 are
  // 50, 100 and 150.
  const float y3 = box.h * 3 * 0.25f;
  Path path;
  path.moveTo({0, 0}).cubicTo({x1, 0}, {x2, box.hd(4)}, {x2, box.vc}).cubicTo({x2, y3}, {x3, box.b}, {box.r, box.b});
  connector(box, figure, path);
}

void CurvedConnector4Shape::define(const Box& box, Figure& figure) const {
  const float x2 = box.w * box.adjust(0) / 100000;
  const float x1 = x2 * 0.5f;
  const float x3 = (box.w + x2) * 0.5f;
  // Joints sit at (x2, y1) and (x3, y4), each midway between its neighbouring control points,
  // which keeps the line smooth. In a 200 by 100 box with defaults, x2 to x5 are 100, 150, 125,
  // 175.
  const float x4 = (x2 + x3) * 0.5f;
  const float x5 = (box.w + x3) * 0.5f;
  const float y4 = box.h * box.adjust(1) / 100000;
  const float y1 = y4 * 0.5f;
  const float y2 = y1 * 0.5f;
  const float y3 = (y1 + y4) * 0.5f;
  const float y5 = (box.h + y4) * 0.5f;
  Path path;
  path.moveTo({0, 0})
      .cubicTo({x1, 0}, {x2, y2}, {x2, y1})
      .cubicTo({x2, y3}, {x4, y4}, {x3, y4})
      .cubicTo({x5, y4}, {box.r, y5}, {box.r, box.b});
  connector(box, figure, path);
}

void CurvedConnector5Shape::define(const Box& box, Figure& figure) const {
  const float x3 = box.w * box.adjust(0) / 100000;
  const float x6 = box.w * box.adjust(2) / 100000;
  // The second joint lies halfway between the two vertical runs. With both at 50000 they coincide,
  // x4 and x5 fall on the same x, and the two middle curves become a straight vertical line.
  const float x1 = (x3 + x6) * 0.5f;
  const float x2 = x3 * 0.5f;
  const float x4 = (x3 + x1) * 0.5f;
  const float x5 = (x6 + x1) * 0.5f;
  const float x7 = (box.w + x6) * 0.5f;
  const float y4 = box.h * box.adjust(1) / 100000;
  const float y1 = y4 * 0.5f;
  const float y2 = y1 * 0.5f;
  const float y3 = (y1 + y4) * 0.5f;
  const float y5 = (box.h + y4) * 0.5f;
  const float y6 = (y5 + y4) * 0.5f;
  const float y7 = (box.h + y5) * 0.5f;
  Path path;
  path.moveTo({0, 0})
      .cubicTo({x2, 0}, {x3, y2}, {x3, y1})
      .cubicTo({x3, y3}, {x4, y4}, {x1, y4})
      .cubicTo({x5, y4}, {x6, y6}, {x6, y5})
      .cubicTo({x6, y7}, {x7, box.b}, {box.r, box.b});
  connector(box, figure, path);
}

std::span<const ShapeFactoryEntry> connectorShapeEntries() {
  // Static storage keeps the array alive behind the returned span.
  static constexpr ShapeFactoryEntry entries[] = {
      {876, makeShape<BentConnector3Shape>},   {877, makeShape<CurvedConnector2Shape>},
      {878, makeShape<CurvedConnector3Shape>}, {879, makeShape<CurvedConnector4Shape>},
      {880, makeShape<CurvedConnector5Shape>}, {942, makeShape<BentConnector2Shape>},
      {943, makeShape<BentConnector4Shape>},   {944, makeShape<BentConnector5Shape>},
  };
  return entries;
}

}  // namespace smartarttovect
