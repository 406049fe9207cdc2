// The geometry of one vector path, or clip path, as SVG path data.
//
// A path receives integer shapes between its begin and end. While its object transform (with the path's own
// transform as parent) is the identity, each shape is written as exact SVG commands: moves, lines, arcs and curves.
// Otherwise the shape is flattened into points, the points are mapped, and lines through them are written.
//
// Beside the data the path keeps an integer outline of everything it received, one sub-polygon per subpath, with
// curves sampled into it. The outline gives the bounding rectangle (image-tile brushes and clip rectangles need it),
// the point counts, and the geometry of a clip path that is moved after its data was written.
//
// Lines after the first point of a subpath are relative to the last point written; a command that leaves the
// writer's current point unknown (an exact ellipse, a curve with points left over) makes the next line absolute.
#pragma once

#include <span>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/support/Poly.h"
#include "garvel/support/StyledPoly.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/geometry/VArc.h"
#include "zvt/style/Pen.h"
#include "zvt/svg/SVGWriter.h"

namespace vecttosvg {

/// How an arc's sweep angle sets the large-arc and sweep flags at the boundaries: a path's arcs count a half turn as
/// large and no sweep as positive; the arcs, pies and chords drawn as elements count neither. Either way a half turn
/// draws the same half, and a sweep of 0 draws nothing.
enum class ArcFlags { Inclusive, Strict };

/// Writes an elliptical arc from its start point (where the path already is) to its end. A whole turn ends where
/// it starts, which SVG would draw as nothing, so it goes as two halves.
void appendArc(zvt::SVGWriter::Path& path, const zvt::VArc& arc, ArcFlags flags = ArcFlags::Inclusive);

class SVGPath {
public:
  SVGPath();
  SVGPath(const SVGPath& other);
  SVGPath& operator=(const SVGPath&) = delete;
  virtual ~SVGPath() = default;

  void beginPath(const zvt::TransformStack* transform);
  void applyPathTransforms(const zvt::TransformStack* transform, bool withParents);
  void objectTransformChanged(const zvt::TransformStack* transform);

  void moveOrLineTo(double x, double y);
  void lineTo(double x, double y);
  void closeSubpath();
  void finishSubpath();

  void polyline(const GDIPOINTtag* points, unsigned count);
  void polygon(const GDIPOINTtag* points, unsigned count);
  void polyPolygon(const GDIPOINTtag* points, const unsigned* counts, unsigned polygonCount);
  void rect(int x1, int y1, int x2, int y2);
  void line(int x1, int y1, int x2, int y2);
  void ellipse(int cx, int cy, int rx, int ry);
  /// An ellipse about (cx, cy) whose first axis ends at (x1, y1) and second at (x2, y2).
  void ellipse(int cx, int cy, int x1, int y1, int x2, int y2);
  void arc(const zvt::VArc& arc);
  /// A rectangle whose corners are quarters of an ellipse of radii rx and ry, as a closed figure of its own.
  void roundrect(int x1, int y1, int x2, int y2, int rx, int ry);
  /// The arc closed through its centre (a pie) or straight back to its start (a chord), as a figure of its own.
  void pie(const zvt::VArc& arc);
  void chord(const zvt::VArc& arc);
  void quadBezierShape(const GDIPOINTtag* points, unsigned count);
  void cubicBezierShape(const GDIPOINTtag* points, unsigned count);
  void quadBezierLine(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned count);
  void cubicBezierLine(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned count);

  /// Writes the points waiting for the object transform, mapped, as one run of lines.
  void drawObject();

  const GDIRECTtag& objectBoundingRect();
  void calculateBoundingRect(GDIRECTtag& rect, const zvt::TransformStack* transform) const;

  void setPathPen(const zvt::Pen*) {}
  void endPath() {}

  const zvt::SVGWriter::Path& path() const { return path_; }
  const zvt::StyledPoly& outline() const { return outline_; }

protected:
  /// Empties the path data and the outline, for a path written anew.
  void startAnew();
  /// How a subpath is written anew from the outline.
  enum class Way { Forwards, Backwards, Dropped };
  /// Maps the outline through `transform` and writes the path data anew from it, each subpath closed and written
  /// the way `ways` gives for it, forwards where it gives none.
  void rebuildThrough(const zvt::TransformStack& transform, std::span<const Way> ways = {});
  /// Adds the subpaths of `other`, data and outline, after this path's own.
  void append(const SVGPath& other);

private:
  bool exact() const { return objectTransforms_.isIdentity(); }
  void addOutlinePoint(double x, double y);
  void outlineChanged() { boundsValid_ = false; }
  ZVTDPOINTtag mapped(double x, double y) const;
  /// After a curve: the writer stands at (x, y); `known` is false when points were left over, so that the next
  /// line does not start from a point that the writer never reached.
  void curveEndsAt(double x, double y, bool known);
  void addQuadToPending(const GDIPOINTtag& p0, const GDIPOINTtag& p1, const GDIPOINTtag& p2);
  void addCubicToPending(const GDIPOINTtag& p0, const GDIPOINTtag& p1, const GDIPOINTtag& p2, const GDIPOINTtag& p3);
  void sampleQuadIntoOutline(const GDIPOINTtag& p0, const GDIPOINTtag& p1, const GDIPOINTtag& p2);
  void sampleCubicIntoOutline(const GDIPOINTtag& p0, const GDIPOINTtag& p1, const GDIPOINTtag& p2,
                              const GDIPOINTtag& p3);
  void startFigure();
  void flattenEllipse(int cx, int cy, int rx, int ry);
  /// Writes the ellipse mapped by the object transform as two arcs; false, writing nothing, when the map flattens it.
  bool mappedEllipse(int cx, int cy, int rx, int ry);
  void closedArc(const zvt::VArc& arc, bool throughCentre);

  zvt::SVGWriter::Path path_;
  bool needMove_ = true;
  double lastX_ = 0;
  double lastY_ = 0;
  bool hasLast_ = false;
  zvt::DoublePoly pending_;
  zvt::TransformStack objectTransforms_;
  zvt::TransformStack pathTransforms_;
  zvt::StyledPoly outline_;
  GDIRECTtag bounds_{};
  bool boundsValid_ = false;
};

/// A path that clips: the mode it joins the clip region with, its fill rule, and whether the region already in
/// force stays.
class SVGClipPath : public SVGPath {
public:
  SVGClipPath() = default;
  /// A copy of an ended path, moved by `transform` (its parents included).
  SVGClipPath(const SVGPath& source, ZVClipModetag clipMode, ZVPolyFillModetag fillMode, bool keep,
              const zvt::TransformStack* transform);

  void beginClipPath(ZVClipModetag clipMode, ZVPolyFillModetag fillMode, bool keep,
                     const zvt::TransformStack* transform);
  void closeClipSubpath() { closeSubpath(); }
  void finishClipSubpath() { finishSubpath(); }
  void endClipPath() { endPath(); }

  /// Adds the subpaths of `other` to this path's and fills the two even-odd: the region then holds what lies in
  /// exactly one of them, as long as `other` does not overlap itself (windOnce first makes this path so).
  void joinEvenOdd(const SVGPath& other);
  /// A region filled nonzero is written anew around its edges, winding once around every point of it, which even-odd
  /// fills alike: a figure that winds twice around a part keeps it when the region is joined even-odd. Too many
  /// corners to trace keep the region as it is.
  void windOnce();
  /// Turns the region inside out within `cover`: it then holds what of `cover` lies outside it.
  void invertWithin(const GDIRECTtag& cover);

  /// Closed outlines of few enough corners to search, none of which crosses or touches itself or another, so that
  /// each lies inside or outside each other one.
  bool isNestedFigures() const;
  /// Twice the area that the first outline encloses, positive when it runs clockwise on the page (y pointing down).
  double turning() const;
  /// Whether the region can be written to fill nonzero: it has corners, and not too many to trace.
  bool canFillNonzero() const;
  /// Fills the region nonzero, written anew from the outline with a winding number of 1 in the region and 0 outside
  /// it, running clockwise or not as asked around it and the other way around its holes.
  void fillNonzeroRunning(bool clockwise);

  /// The path data as the clip path's elements: the whole path, or the pieces of a region traced anew, which some
  /// readers misjudge when they are one path.
  std::span<const zvt::SVGWriter::Path> pieces() const;

  ZVClipModetag clipMode() const { return clipMode_; }
  ZVPolyFillModetag fillMode() const { return fillMode_; }
  bool keep() const { return keep_; }

private:
  /// Nested figures keep their corners: each runs the way round that its edge of the region asks, or goes.
  void turnNestedFigures(bool clockwise);
  /// Any other region is traced anew around its edges, with its crossings as corners.
  void traceRegion(bool clockwise);

  ZVClipModetag clipMode_{};
  ZVPolyFillModetag fillMode_ = ZVPolyFillModetag::Alternate;
  bool keep_ = false;
  std::vector<zvt::SVGWriter::Path> pieces_;
};

}  // namespace vecttosvg
