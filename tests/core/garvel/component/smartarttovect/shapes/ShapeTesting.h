// Builds a shape's figure into points without drawing it, so that tests compare a shape's geometry with worked
// examples: each pass as its fill, its stroke flag and the points of its sub-paths, in box units.
#pragma once

#include <ostream>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/component/smartarttovect/shapes/Figure.h"
#include "garvel/component/smartarttovect/shapes/PathBuilder.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"
#include "garvel/component/smartarttovect/shapes/SmartArtShape.h"
#include "garvel/support/QualitySettings.h"

namespace smartarttovect::testing {

using Points = std::vector<GDIPOINTtag>;

struct BuiltPass {
  PathFillMode fill;
  bool stroke;
  std::vector<Points> subPaths;
};

/// Builds every pass of the figure at the given quality level; path spaces are left unscaled.
inline std::vector<BuiltPass> build(const Figure& figure, int quality = 100) {
  const zvt::QualitySettings settings(quality);
  std::vector<BuiltPass> passes;
  zvt::IntPoly buffer;
  PathBuilder builder(buffer, figure.rounding(), [&]() -> const zvt::QualitySettings& { return settings; });
  for (const Pass& pass : figure.passes()) {
    buffer.reset();
    buffer.endPoly(false);
    for (const Path& group : pass.groups) builder.build(group);
    BuiltPass built{pass.fill, pass.stroke, {}};
    const GDIPOINTtag* point = buffer.points();
    for (int count : buffer.countSpan()) {
      built.subPaths.emplace_back(point, point + count);
      point += count;
    }
    passes.push_back(std::move(built));
  }
  return passes;
}

/// The figure of a shape made by the factory, with adjust values given from index 0.
inline Figure figureOf(unsigned int type, int width, int height, const std::vector<float>& adjust = {}) {
  auto shape = createShape(type, nullptr);
  int index = 0;
  for (float value : adjust) shape->setAdjustValue(index++, value);
  return shape->figure(width, height);
}

/// Gives a shape the box (0, 0, width, height) as its owners do: all four values of each span at once.
inline void placeBox(SmartArtShape& shape, int width, int height) {
  for (auto [span, length] :
       {std::pair{&shape.box().horizontal(), width}, std::pair{&shape.box().vertical(), height}}) {
    span->setUpdating(true);
    span->center().setValue(length / 2);
    span->length().setValue(length);
    span->start().setValue(0);
    span->end().setValue(length);
    span->setUpdating(false);
  }
}

}  // namespace smartarttovect::testing

inline std::ostream& operator<<(std::ostream& out, const GDIPOINTtag& point) {
  return out << "(" << point.x << ", " << point.y << ")";
}

inline std::ostream& operator<<(std::ostream& out, const GDIRECTtag& rect) {
  return out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}
