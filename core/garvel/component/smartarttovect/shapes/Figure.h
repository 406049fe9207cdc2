// What a shape draws, before it is drawn: a figure is a list of passes, each pass one write to the vector output
// (a fill with one brush, or a stroke with the style's pen), each made of paths in a coordinate space of their own.
//
// A shape states its geometry by building a figure from its guides; it never touches the path buffer, the brushes
// or the output itself. The figure keeps the float coordinates; they become integers only when the figure is drawn
// (see PathBuilder.h), where the rounding rule, the flattening of arcs and curves at the node's quality, and the
// guards against values that are not finite all live in one place.
//
// Coordinates are box units with (0, 0) at the box's top-left corner, unless a path names a path space of its own
// (the preset's path width and height, such as 21600 by 21600), which the writer scales onto the box.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "abi/Gdi.h"

namespace smartarttovect {

/// A point of a path. It takes guides (floats) and the box's integer built-ins alike.
struct Point {
  constexpr Point() = default;
  template <class X, class Y>
  constexpr Point(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  float x = 0;
  float y = 0;
};

/// The fill of one pass, the preset geometries' path fill modes.
enum class PathFillModetag : std::uint32_t {
  None = 0,
  Norm = 1,
  Lighten = 2,
  LightenLess = 3,
  Darken = 4,
  DarkenLess = 5
};
using PathFillMode = PathFillModetag;

/// One path: sub-paths of drawing commands, in box units or in a path space of its own.
class Path {
public:
  enum class Verb : std::uint8_t { Move, Line, Arc, Cubic, Quad, Close, Curve, EllipseArc };

  /// One command; `values` hold its points, or for an arc the radii and the start and sweep angles in radians.
  struct Command {
    Verb verb;
    float values[8];
  };

  /// A path in box units.
  Path() = default;
  /// A path in a space of its own, scaled onto the box when it is drawn.
  Path(int width, int height) : width_(width), height_(height) {}

  Path& moveTo(Point to) { return add(Verb::Move, {to.x, to.y}); }
  Path& lineTo(Point to) { return add(Verb::Line, {to.x, to.y}); }
  /// An elliptical arc that starts at the current point, as the preset geometries' arcTo: the start is the point of
  /// the ellipse at `start` from its centre. Angles are radians: `radians(guide)` for a guide, `radian::cd4` and its
  /// kin for a constant.
  Path& arcTo(float radiusX, float radiusY, float start, float sweep) {
    return add(Verb::Arc, {radiusX, radiusY, start, sweep});
  }
  Path& cubicTo(Point control1, Point control2, Point to) {
    return add(Verb::Cubic, {control1.x, control1.y, control2.x, control2.y, to.x, to.y});
  }
  Path& quadTo(Point control, Point to) { return add(Verb::Quad, {control.x, control.y, to.x, to.y}); }
  Path& close() { return add(Verb::Close, {}); }

  // The custom shapes' two curves, which carry their own start.
  /// A cubic curve from `from`, flattened as one run that starts with `from` itself.
  Path& curve(Point from, Point control1, Point control2, Point to) {
    return add(Verb::Curve, {from.x, from.y, control1.x, control1.y, control2.x, control2.y, to.x, to.y});
  }
  /// The arc of the ellipse inscribed in (left, top, right, bottom) from angle `start` to `end` (radians), turning
  /// towards decreasing angles when `decreasing` is set.
  Path& ellipseArc(float left, float top, float right, float bottom, float start, float end, bool decreasing) {
    return add(Verb::EllipseArc, {left, top, right, bottom, start, end, decreasing ? 1.0f : 0.0f});
  }

  /// Lines on from the current point through each of the points.
  Path& lineTo(std::initializer_list<Point> points);
  /// A new sub-path through the points: a moveTo to the first, lines to the others.
  Path& subPath(std::initializer_list<Point> points);

  int width() const { return width_; }
  int height() const { return height_; }
  std::span<const Command> commands() const { return commands_; }

private:
  Path& add(Verb verb, std::initializer_list<float> values);

  int width_ = 0;
  int height_ = 0;
  std::vector<Command> commands_;
};

/// A closed polygon through the points.
Path polygon(std::initializer_list<Point> points);
/// An open polyline through the points.
Path polyline(std::initializer_list<Point> points);

/// One write: the paths of `groups` go out together, filled with the brush of `fill` and outlined when `stroke`.
struct Pass {
  PathFillMode fill = PathFillMode::None;
  bool stroke = false;
  std::vector<Path> groups;
};

/// The four edges of a text rectangle, before rounding. An edge that is not finite becomes the box's edge.
struct TextEdges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

class Figure {
public:
  /// How float coordinates become integers: to the nearest (the presets) or toward zero (the custom shapes).
  enum class Rounding : std::uint8_t { Nearest, Truncate };

  /// A filled and outlined path, the presets' way: a fill pass without pen, then a stroke pass.
  void solid(Path path);
  /// A fill without outline.
  void fill(Path path, PathFillMode mode = PathFillMode::Norm);
  /// An outline without fill.
  void stroke(Path path);
  /// A fill and its outline in one write, as the custom shapes draw.
  void fillAndStroke(Path path, PathFillMode mode = PathFillMode::Norm);
  /// Any pass, for shapes that gather several paths into one write.
  void pass(PathFillMode fill, bool stroke, std::vector<Path> groups);

  void text(float left, float top, float right, float bottom) { text_ = {left, top, right, bottom}; }
  void rounding(Rounding rule) { rounding_ = rule; }
  /// Draws with clipping switched off, so that a callout's pointer may leave the box.
  void unclipped() { unclipped_ = true; }
  /// Fills with the non-zero rule instead of even-odd.
  void nonZeroFill() { nonZero_ = true; }

  std::span<const Pass> passes() const { return passes_; }
  const TextEdges& textEdges() const { return text_; }
  /// The text rectangle in integers for a box of this size: each edge by the figure's rounding, an edge that is
  /// not finite replaced by the box's edge on that side.
  GDIRECTtag textRect(int width, int height) const;
  Rounding rounding() const { return rounding_; }
  bool isUnclipped() const { return unclipped_; }
  bool isNonZeroFill() const { return nonZero_; }

  /// Forgets everything, keeping the memory of the passes.
  void clear();

private:
  std::vector<Pass> passes_;
  TextEdges text_;
  Rounding rounding_ = Rounding::Nearest;
  bool unclipped_ = false;
  bool nonZero_ = false;
};

}  // namespace smartarttovect
