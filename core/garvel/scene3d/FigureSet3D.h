// A projected scene, ready to draw: walls, then faces and lines in paint order, then labels, in picture coordinates
// with y up.
// Drawing fits it into a device rectangle with one scale for both directions, chosen so that the figures fill the
// rectangle while every label, drawn at its own size beside its projected anchor, stays inside it too.
#pragma once

#include <cstdint>
#include <vector>

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace zvt {

class Scene3D;
class TextObject;
class ZVText;
class ZVVect;

struct PicturePoint {
  float x = 0;
  float y = 0;
};

/// A face in the picture: its outline, which edges are drawn with the pen, and the shaded brush.
struct ProjectedFace {
  std::vector<PicturePoint> points;
  std::vector<std::uint8_t> outlined;
  Pen pen;      ///< style Null for none
  Brush brush;  ///< style Null for none
};

struct ProjectedLine {
  PicturePoint from, to;
  Pen pen;
  bool debug = false;  ///< one of the scene's axis or box figures
  /// The number of faces painted before the line: lines stand in the scene's depth order among the faces.
  std::size_t after = 0;
};

struct ProjectedLabel {
  PicturePoint at;
  ZVAlignPointtag align;
  TextObject* text;
  int xOffset, yOffset;
  /// Kept in the rectangle by sliding up or down rather than by a smaller picture.
  bool slides = false;
  /// The heading it keeps its distance along while it slides (see Label3D).
  float awayX = 0, awayY = 0;
};

class FigureSet3D {
public:
  explicit FigureSet3D(Scene3D& scene) : scene_(scene) {}

  Scene3D& scene() const { return scene_; }

  /// The scene's axis and box figures are drawn only while this is on.
  void setShowAxes(bool on) { showAxes_ = on; }
  /// Each drawn label also gets a tooltip hotspot with its text.
  void setTextTips(bool on) { textTips_ = on; }

  /// Draws everything through the drawing interface, without transform. Labels draw through their own text
  /// objects.
  void draw(const GDIRECTtag& rect, ZVVect& vect, ZVText& text);
  /// Where each label's box lies, in the order of `labels`, when the set is drawn into `rect`.
  std::vector<GDIRECTtag> labelBoxesIn(const GDIRECTtag& rect) const;
  /// Device units to one picture unit when the set is drawn into `rect`; 0 for an empty set.
  float scaleIn(const GDIRECTtag& rect) const;

  std::vector<ProjectedFace> walls;
  /// By the faces they come after.
  std::vector<ProjectedLine> lines;
  /// Far to near.
  std::vector<ProjectedFace> faces;
  std::vector<ProjectedLabel> labels;
  bool xIsLeft = false;
  bool yIsDown = true;

  void clear();

private:
  struct Extents;
  struct Fit;
  /// The axis and box figures count only while they are shown.
  bool shows(const ProjectedLine& line) const { return !line.debug || showAxes_; }
  Extents measure(float xSign, float ySign) const;
  Fit fitWithSlides(const GDIRECTtag& rect, const Extents& extents, float xSign, float ySign) const;
  std::vector<int> leastSteps(const Fit& fit, const Extents& extents) const;
  static Fit fitInto(const GDIRECTtag& rect, const Extents& extents, float xSign, float ySign);
  static void drawFace(const ProjectedFace& face, const Fit& fit, std::vector<GDIPOINTtag>& points, ZVVect& vect);
  /// Draws the lines from `next` on that come after `faces` faces; returns where the next ones start.
  std::size_t drawLines(const Fit& fit, std::size_t next, std::size_t faces, ZVVect& vect) const;
  void drawLabels(const Fit& fit, const std::vector<GDIRECTtag>& labelBoxes, ZVVect& vect) const;

  Scene3D& scene_;
  bool showAxes_ = false;
  bool textTips_ = false;
};

}  // namespace zvt
