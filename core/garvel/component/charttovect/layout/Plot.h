// The plot: the box inside the plot area in which the series draw, and the mapping of a series' points to
// coordinates in that box. Coordinates are plot-relative, origin at the box's top-left and y downward; a point
// without a plottable value maps to Axis::INVALID_VALUEPOS.
//
// A series is laid out by its two axes: the category axis places index i (or, for an X axis, the category's
// number), the plot axis places the value. Which of the two runs across is each axis's own business, so the same
// mapping serves columns and horizontal bars.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/scene3d/View3D.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"
#include "zvt/style/RectBorderStyle.h"

namespace zvt {
class ZVVect;
class ZVText;
class Scene3D;
class FigureSet3D;
class ComplexObject3D;
class TextObject;
}  // namespace zvt

namespace charttovect {

class Axis;
class Chart;
class DataSeries;
class TextLabel;

/// The 3D view of a 3D chart, as its message gave it. Angles are in tenths of a degree.
struct ThreeDView {
  unsigned int flags = 0;  ///< kept; nothing reads it
  int perspective = 0;
  int elevation = 0;
  int rotation = 0;
  int unused = 0;            ///< kept; nothing reads it
  int depthGap = 0;          ///< percent
  unsigned int flags3D = 0;  ///< walls and projection bits
  /// First for the walls parallel to XY, second for floor and top, third for the sides.
  zvt::Pen wallPens[3];
  zvt::Brush wallBrushes[3];
};

class Plot {
public:
  explicit Plot(Chart& chart);
  ~Plot();
  Plot(const Plot&) = delete;
  Plot& operator=(const Plot&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  void setSize(int width, int height);
  bool pointInBounds(const GDIPOINTtag& point) const;

  /// The x or y coordinate of point i of a series, or of a given value at index i.
  int getXCoord(const DataSeries& series, int i) const;
  int getXCoord(const DataSeries& series, double value, int i) const;
  int getYCoord(const DataSeries& series, int i) const;
  int getYCoord(const DataSeries& series, double value, int i) const;

  /// Draws a 2D plot's border and series at the plot box's top-left (x, y), or a 3D plot's projected scene fitted
  /// into the plot area round that box.
  void render(int x, int y, zvt::ZVVect& vect, zvt::ZVText& text);
  /// The 2D plot's parts, which the plot area draws with the grid lines between them.
  void renderBorder(const GDIRECTtag& box, zvt::ZVVect& vect) const;
  void renderSeries2D(const GDIRECTtag& box, zvt::ZVVect& vect, zvt::ZVText& text);

  /// 3D charts: the view, the scene that the series and axes build into, and its projection.
  void set3DInfo(unsigned int flags, int perspective, int elevation, int rotation, int unused, int depthGap,
                 unsigned int flags3D, const zvt::Pen& pen1, const zvt::Pen& pen2, const zvt::Pen& pen3,
                 const zvt::Brush& brush1, const zvt::Brush& brush2, const zvt::Brush& brush3);
  const ThreeDView& view3D() const { return view3D_; }
  /// How far down a 3D pie chart is seen from the front, in radians: a grid of pies always at 60 degrees.
  float pieViewAngle() const;
  /// Builds the scene anew and projects it; a 2D chart returns at once.
  void layout();
  /// The walls group, made by the first call; null for pies.
  zvt::ComplexObject3D* create3DWalls();
  zvt::Scene3D& scene() { return *scene_; }
  zvt::ComplexObject3D* wallsGroup() const { return walls_; }
  const zvt::FigureSet3D* figureSet() const { return figureSet_.get(); }
  /// How the last 3D layout sees the scene's box, known before the axes build: where things lie in the picture
  /// before it is fitted, which is the same up to one scale and offset.
  const zvt::View3D& pictureView() const { return pictureView_; }
  /// Device units to one unit of that picture, as the last picture measured for crowded labels was fitted.
  float pictureScale() const { return pictureScale_; }
  /// Adds a group of the axis to the walls group; the next layout removes it again.
  void addAxisGroup(zvt::ComplexObject3D& group);
  /// Keeps a label's text for as long as the figure set may draw it.
  TextLabel& keepLabel(std::unique_ptr<TextLabel> label);
  zvt::TextObject& keepText(std::unique_ptr<zvt::TextObject> text);

  Chart& chart() const { return chart_; }
  const zvt::RectBorderStyle* border() const { return border_ ? &*border_ : nullptr; }
  void setBorder(const zvt::RectBorderStyle& border) { border_ = border; }

private:
  /// The coordinate along `axis` of point i of the series (its value or its category) or of `value`.
  int coordinate(const Axis* axis, const DataSeries& series, const double* value, int i) const;
  /// Draws the projected scene fitted into `area`, on the page.
  void render3D(const GDIRECTtag& area, zvt::ZVVect& vect, zvt::ZVText& text);
  void clear3D();
  /// Fills the scene afresh and projects it.
  std::unique_ptr<zvt::FigureSet3D> buildScene();
  /// Thins the labels of each axis that crowd in the fitted picture; returns whether any changed.
  bool thinCrowdedLabels(const zvt::FigureSet3D& figures);
  /// Lets go of the labels' texts kept since there were `labels` and `texts` of them.
  void warnOfUndrawnLabels() const;
  void dropKept(std::size_t labels, std::size_t texts);

  Chart& chart_;
  int width_ = 0;
  int height_ = 0;
  std::optional<zvt::RectBorderStyle> border_;
  ThreeDView view3D_;
  std::unique_ptr<zvt::Scene3D> scene_;
  zvt::ComplexObject3D* walls_ = nullptr;          ///< owned by the scene
  std::vector<zvt::ComplexObject3D*> axisGroups_;  ///< owned by the walls group
  std::unique_ptr<zvt::FigureSet3D> figureSet_;
  zvt::View3D pictureView_ = zvt::View3D::parallel({1, 0, 0}, {0, 1, 0});
  float pictureScale_ = 0;
  std::vector<std::unique_ptr<TextLabel>> labels3D_;
  std::vector<std::unique_ptr<zvt::TextObject>> texts3D_;
};

}  // namespace charttovect
