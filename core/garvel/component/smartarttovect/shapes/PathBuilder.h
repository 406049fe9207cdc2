// Turns the paths of a figure into integer points in a path buffer: the one place where a shape's floats become
// coordinates, where arcs and curves are flattened at the node's quality, and where values that are not finite are
// kept away from the integers.
//
// The rules, shared by every preset and custom shape:
// - A coordinate or radius becomes an integer by the figure's rounding: trunc(v + 0.5) for the presets, trunc(v)
//   for the custom shapes; both saturate.
// - moveTo ends the open sub-path (a sub-path of fewer than two points is dropped) and adds its point, unless an
//   arc or a curve follows at once, which then starts there. lineTo skips a point equal to the last one.
// - An arc or a curve starts at the last point of the sub-path, or at the moveTo point while the sub-path holds no
//   point yet (even when the buffer is empty, as in a box of negative size). Arc samples are appended without the
//   repeat test; a cubic curve is n samples of the Bernstein form in double, or its straight chord when n <= 2 or
//   its control points sit on its ends; a quadratic curve is n samples in float.
// - A sub-path with a coordinate, radius or angle that is not finite is left out of its pass.
#pragma once

#include <functional>

#include "abi/Gdi.h"
#include "garvel/component/smartarttovect/shapes/Figure.h"
#include "garvel/support/Poly.h"
#include "garvel/support/QualitySettings.h"

namespace smartarttovect {

class PathBuilder {
public:
  /// Reads the quality settings at each arc or curve, so that a figure without them never asks.
  using Quality = std::function<const zvt::QualitySettings&()>;

  PathBuilder(zvt::IntPoly& buffer, Figure::Rounding rounding, Quality quality);

  /// Appends the sub-paths of `path` to the buffer in its own coordinates.
  void build(const Path& path);

private:
  void run(std::span<const Path::Command> commands);
  void command(const Path::Command& command, const Path::Command* next);
  void arc(GDIPOINTtag from, float radiusX, float radiusY, float start, float sweep);
  void cubic(GDIPOINTtag p0, GDIPOINTtag p1, GDIPOINTtag p2, GDIPOINTtag p3);
  void quad(GDIPOINTtag p0, GDIPOINTtag p1, GDIPOINTtag p2);

  int coordinate(float value) const;
  GDIPOINTtag point(float x, float y) const { return {coordinate(x), coordinate(y)}; }
  /// Where the next arc or curve starts.
  GDIPOINTtag current() const;

  zvt::IntPoly& buffer_;
  Figure::Rounding rounding_;
  Quality quality_;
  GDIPOINTtag moveTo_;
};

}  // namespace smartarttovect
