// An axis of a chart: the scale that turns values (or category and series indexes) into pixel offsets along the
// axis, its ticks and tick labels, and its settings as the chart messages gave them. The concrete kinds are the
// numeric axes (value and X axes) and the unit axes (category, series and date axes).
//
// An axis is also a box that the plot area sizes and places beside the plot. Its layout fits the tick labels to
// the room it has (smaller type, turned labels, fewer labels) and then fixes the line's ends in its box, on which
// the value mapping rests; its drawing puts the line, tick marks, labels, title and grid lines on the page.
//
// Offsets run from the axis's start towards its end, 0 at the minimum and `length` at the maximum. Coordinates are
// offsets turned into the plot's box, whose y grows downward: a 2D vertical axis puts its minimum at the bottom,
// and a reversed axis swaps the ends. A value that cannot be placed maps to INVALID_VALUEPOS; everything else is
// saturated to +-MAX_VALUEPOS.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abi/ChartRecords.h"
#include "abi/Records.h"
#include "garvel/component/charttovect/model/DataSet.h"
#include "garvel/support/SettableValue.h"
#include "zvt/style/Pen.h"
#include "zvt/style/RectBorderStyle.h"
#include "zvt/style/Style.h"

namespace zvt {
class TextObject;
class TransformStack;
}  // namespace zvt

namespace charttovect {

class Chart;
class DrawableSeries;
class Plot;
class Title;

/// Axis types: where an axis belongs in the chart.
enum class AxisType : std::uint32_t {
  X1 = 0,
  X2 = 1,
  Y1 = 2,
  Y2 = 3,
  Z1 = 4,
  Z2 = 5,
  RadarValue = 0x10000001,
  RadarCategory = 0x10000002
};
/// Axis classes: what kind of axis is built.
enum class AxisClass : std::uint32_t { Value = 0, Category = 1, Series = 2, X = 4, Date = 8 };
/// Axis positions: the side of the plot an axis stands on.
enum class AxisPosition : std::uint32_t {
  Relative = 1,
  Left = 2,
  Right = 4,
  Top = 8,
  Bottom = 0x10,
  Middle = 0x20,  ///< a horizontal axis across the plot's vertical middle
  Centre = 0x40,  ///< a vertical axis across the plot's horizontal middle
  None = 0x80,
  RadarCategory = 0x10000000,
  RadarValue = 0x20000000
};

constexpr ZVAxisTypetag axisType(AxisType type) { return static_cast<ZVAxisTypetag>(type); }
constexpr AxisType axisType(ZVAxisTypetag type) { return static_cast<AxisType>(type); }
bool isXType(ZVAxisTypetag type);
bool isYType(ZVAxisTypetag type);
bool isZType(ZVAxisTypetag type);

/// How a label on a radar spoke turned by `spoke` radians turns and by which point it hangs so that it reads
/// upright: with the spoke while the spoke points upward or sideways, and half a turn less, by the opposite point
/// (so that it covers the same place), while the spoke points downward.
struct SpokeLabelTurn {
  float radians;
  ZVAlignPointtag anchor;
};
SpokeLabelTurn uprightOnSpoke(float spoke, ZVAlignPointtag anchor);

/// The odd multiples of an eighth of a turn (pi / 8, 3 pi / 8, ... 15 pi / 8) in single precision: the bounds
/// between the eight directions by which labels choose the point they hang by.
inline constexpr std::array<float, 8> EighthTurnBounds{0.3926991f, 1.1780972f, 1.9634955f, 2.7488937f,
                                                       3.5342917f, 4.31969f,   5.105088f,  5.8904862f};

/// The look of the major or of the minor ticks.
struct TickStyle {
  /// The mark's length and the part of it inside the line, as the layout chose them.
  int tickLength = 0, innerLength = 0;
  unsigned int intervalsPerTick = 1;
  zvt::SettableValue<unsigned int> ticksPerLabel;
  ZVChartTicktag tickType{};
  zvt::SettableValue<zvt::Pen> tickPen;
  zvt::SettableValue<zvt::Pen> gridPen;
};

/// Tick types: where a tick mark stands against the axis line.
enum class TickType : std::uint32_t { None = 0, Inside = 1, Outside = 2, Cross = 3 };

struct AxisTick {
  double value = 0;
  bool major = false;
};

struct TickLabel {
  double value = 0;  ///< Where the label's centre stands, as an axis value.
  zvt::WString text;
  /// The change item whose text the label shows instead, or DataPoint::NoLabelItem.
  unsigned int changeItem = DataPoint::NoLabelItem;
  /// 0 for the row next to the axis; higher rows of category labels stand further out.
  int level = 0;
  /// The text colour the host's number format asks for; 0 for none, which keeps the axis's text colour.
  unsigned int textColour = 0;
};

class Axis {
public:
  static constexpr int INVALID_VALUEPOS = 99999999;
  static constexpr int MAX_VALUEPOS = 135573;
  static constexpr int MIN_VALUEPOS = -135573;
  static constexpr double MAX_VALUEPOS_AS_DOUBLE = 135573.0;
  static constexpr double MIN_VALUEPOS_AS_DOUBLE = -135573.0;
  /// Category labels stand in at most ten rows.
  static constexpr int MaxLabelLevel = 9;

  explicit Axis(Chart& chart);
  Axis(const Axis&) = delete;
  Axis& operator=(const Axis&) = delete;
  virtual ~Axis();

  virtual ZVAxisClasstag axisClass() const = 0;
  /// Computes the scale from the data and settings, then the ticks and tick labels.
  virtual void setup();
  /// The fraction of the axis at which a value lies: 0 at the minimum, 1 at the maximum.
  virtual double scaleValue(double value) const = 0;
  virtual bool unitMode() const { return false; }
  virtual bool percentMode() const { return false; }
  virtual bool logMode() const { return false; }
  virtual double logBase() const { return 1.0; }

  int valueOffset(double value) const;
  /// The offset of a tick or tick label at this value, as valueOffset places values unless an axis says else.
  virtual int tickOffset(double value) const { return valueOffset(value); }
  /// The same turned into a coordinate of the plot's box.
  int tickCoordinate(double value) const { return placeOffset(tickOffset(value)); }
  /// The raw tick offset for the axis types that run across, up, or into the depth; 0 for the others.
  int tickXPosition(double value) const;
  int tickYPosition(double value) const;
  int tickZPosition(double value) const;
  int valueCoordinate(double value) const;
  /// The value that category index i stands for.
  double indexValue(int i) const;
  int indexOffset(int i) const { return valueOffset(indexValue(i)); }
  int indexCoordinate(int i) const { return valueCoordinate(indexValue(i)); }
  /// The signed pixel width of one category's slot: one index step.
  virtual int majorIntervalWidth() const;
  /// How far apart in value consecutive indexes stand: one unit on a category or series axis, whatever major
  /// interval was given (the interval only chooses the ticks and labels); a date axis counts slots of its interval.
  double indexStep() const;
  /// How many of its own units the axis spans: its value range, which a category or series axis counts in slots.
  virtual double unitCount() const { return valueRange; }
  /// The minimum and maximum as values (powers of the log base in log mode).
  double effectiveMin() const;
  double effectiveMax() const;

  ZVAxisTypetag type() const { return type_; }
  void setAxisType(ZVAxisTypetag type);
  void setAxisPosition(ZVAxisPositiontag position);
  /// The position when given; otherwise the default of the type (bottom, top, left or right by type; radar axes
  /// have none). Asking leaves the position as it was, so that setup can still tell a given one from none.
  ZVAxisPositiontag axisPosition() const;
  /// Whether a position other than 0 was given.
  bool positionGiven() const;
  bool isVertical() const { return isYType(type_); }
  void setLabelData(const DataSet& labels);
  void setMinValue(double value, bool automatic);
  void setMaxValue(double value, bool automatic);
  void setMajorInterval(double value, bool automatic);
  void setMinorInterval(double value, bool automatic);
  void setReversed(bool reversed);
  void setLabelPosBetweenTicks(bool between, bool automatic);
  /// A second title of one axis fails with 15.
  void setTitle(Title& title);
  /// The axis draws no title and keeps no room for one.
  void leaveOutTitle();

  /// Adds the axis to the plot's 3D scene: line, ticks, grid, tick labels and title. Nothing for position none.
  void build3D(Plot& plot);
  /// A tick label that the last build3D put into the scene: which of labelObjects() it shows, and the text that
  /// the plot keeps for it.
  struct SceneLabel {
    std::size_t label;
    const zvt::TextObject* text;
  };
  const std::vector<SceneLabel>& labels3D() const { return labels3D_; }
  /// One of those labels as the picture draws it: which of labelObjects() it shows, and where its box lies.
  struct DrawnLabel {
    std::size_t label;
    GDIRECTtag box;
  };
  /// When two of the `drawn` labels next to one another (in tick order) fall on one another, shows fewer of them
  /// as a crowded flat axis does; where that shows no fewer, leaves out every other one, keeping both ends, and of
  /// two, one, unless they are names and the second can move beside the first. Returns whether the labels changed,
  /// so that the scene must be built again.
  bool thinCrowded3D(const std::vector<DrawnLabel>& drawn);
  /// Leaves out each of the `drawn` labels that would cover one of the boxes `taken` by the labels of other axes,
  /// and adds the boxes of the others to them; a name that a short move sets clear of them moves there instead,
  /// and so does one number of a scale that would keep none. `room` is where the picture is fitted. A value axis
  /// left with none tries one of its other labels alone in the next build. Returns whether any label was left out
  /// or moved.
  bool leaveOutCovering3D(const std::vector<DrawnLabel>& drawn, std::vector<GDIRECTtag>& taken, const GDIRECTtag& room);
  /// How far the scene puts the label, one of labelObjects(), from its place beside its tick: right and down the
  /// picture, as a 3D label's offsets run.
  GDIPOINTtag moved3D(std::size_t label) const;
  /// Whether the `drawn` label would cover one of the `boxes`, as labels of one axis crowd one another.
  static bool coveredBy3D(const DrawnLabel& drawn, const std::vector<GDIRECTtag>& boxes);
  /// Lays the labels out level, on one line and at full size from then on, as a series axis's are, where the layout
  /// had fitted them to a flat axis's room; returns whether it did.
  bool layOutUnfitted3D();
  /// Fits the labels to a flat axis's room again where a 3D layout had them laid out unfitted, so that each layout
  /// of the picture starts from the same labels.
  void fitAgain3D();

  /// A value in the label format or the general one; unless `plain`, a percent axis shows whole percentages
  /// whatever the format. When `colour` is given and the host's format asks for a text colour, that colour is
  /// stored there; otherwise it is left as it was.
  zvt::WString formatLabel(double value, bool plain = false, unsigned int* colour = nullptr) const;

  /// Whether the axis stands upright beside the plot: Y, Z and the radar value axis.
  bool standsVertical() const;
  bool isRadar() const;
  /// Whether the labels name categories, series or dates rather than give numbers along a scale.
  bool showsNames() const;
  /// The room the plot area gives the axis; unset sides take the plot's size.
  void setSize(int width, int height);
  void setWidth(int width);
  void setHeight(int height);
  void clearSize();
  /// The axis's box: the room given, else the size it asks for.
  int width() const;
  int height() const;
  /// Fits the labels to the room and fixes the line's ends in the box.
  void layout();
  /// The size the axis asks for: across the axis its labels, marks and titles; along it the room its labels need.
  int layoutWidth() const;
  int layoutHeight() const;
  int maxLabelWidth() const;
  int maxLabelHeight() const;
  /// The align point by which every tick label hangs on its anchor.
  std::uint32_t calcLabelAnchorPoint() const;
  /// How far the visible labels reach past the start and the end of the axis, along it: left and right of one
  /// that runs across, above and below one that runs up. 0 where they stay within its length.
  struct Overhang {
    int before = 0, after = 0;
  };
  Overhang labelOverhang() const;
  /// Draws the axis with its box's top-left at (x, y).
  void render(int x, int y);
  /// The grid lines across the plot; `axisRect` is where the axis's box stands.
  void renderGridForPlot(const GDIRECTtag& axisRect, const GDIRECTtag& plotRect) const;
  void setPlotStartCoords(int x, int y) { plotStart_ = {x, y}; }
  const GDIPOINTtag& startPoint() const { return start_; }
  const GDIPOINTtag& endPoint() const { return end_; }
  /// Where the plot area stands the axis's box on the page for the drawing under way; the series that hang on the
  /// axis's line, as a radar's do on its centre, read the line's start on the page from it.
  void setPageOrigin(int x, int y) { pageOrigin_ = {x, y}; }
  GDIPOINTtag startPointAbs() const { return {pageOrigin_.x + start_.x, pageOrigin_.y + start_.y}; }
  GDIPOINTtag endPointAbs() const { return {pageOrigin_.x + end_.x, pageOrigin_.y + end_.y}; }
  /// The axis that this one crosses, or null.
  Axis* crossAxis();
  void setTicksPerLabel(int count, bool locked);
  int ticksPerLabel() const { return ticksPerLabel_; }
  int labelLevels() const { return labelLevels_; }
  float fontScale() const { return fontScale_; }
  /// The label of the display units, or null when the axis shows plain values.
  const zvt::TextObject* displayUnitLabel() const { return displayUnitLabel_.get(); }
  /// The title's text object as the layout turned it, or null.
  const zvt::TextObject* titleLabel() const { return titleLabel_.get(); }
  /// The gap between the tick marks and the labels that the layout chose.
  int labelGap() const { return labelGap_; }
  /// The text objects of the tick labels, in the order of labels().
  const std::vector<std::unique_ptr<zvt::TextObject>>& labelObjects() const { return labelObjects_; }

  void setLength(int length) { length_ = length; }
  /// Set by every change of the scale settings; setup clears it, and a layout that finds it set runs setup.
  bool layoutDirty = true;
  int length() const { return length_; }
  Chart& chart() const { return chart_; }
  const std::vector<AxisTick>& ticks() const { return ticks_; }
  const std::vector<TickLabel>& labels() const { return labels_; }

  // Settings written by the chart component and read by setup, layout and drawing.
  DataSet labelData;
  double minValue = 0, maxValue = 0, majorInterval = 0, minorInterval = 0;
  bool autoMin = true, autoMax = true, autoMajor = true, autoMinor = true;
  /// The bounds as the messages gave them, kept apart from the scaled ones.
  zvt::SettableValue<double> givenMin, givenMax;
  bool reversed = false;
  bool labelsBetweenTicks = false;
  bool labelPosAutomatic = true;
  double indexShift = 0;
  double firstTickValue = 0, lastTickValue = 0, valueRange = 0;
  ZVAxisCrossTypetag crossType{};
  ZVTimeUnitTypetag baseTimeUnit{}, majorTimeUnit{}, minorTimeUnit{};
  TickStyle majorStyle, minorStyle;
  int labelFormat = -1;
  zvt::SettableValue<float> labelAngle;
  double displayUnits = 1.0;
  bool autoDisplayUnits = false;
  bool displayUnitFlag = false;
  bool circularGrid = false;
  bool hidden = false;
  zvt::BasicStyle tickLabelStyle;
  zvt::BasicStyle axisStyle;
  zvt::SettableValue<double> crossValue;
  std::vector<DrawableSeries*> drawables;
  Title* title = nullptr;

protected:
  /// The most ticks an axis makes; a longer list is cut here with a warning.
  static constexpr std::size_t MaxTicks = 2000;
  static constexpr const char* TooManyTicksWarning =
      "Axis.createIntervalTicks(): Exceeded maximum number of axis tick marks";

  void logWarning(const std::string& message) const;
  /// Makes the label of the display units when they are not 1.
  void makeDisplayUnitLabel();
  /// An offset from the axis's start turned into a coordinate of the plot's box.
  int placeOffset(int offset) const;
  /// Makes the major and minor ticks between the first and last tick values.
  virtual void createIntervalTicks(std::vector<AxisTick>& ticks);
  virtual void createTickLabels(std::vector<TickLabel>& labels);

private:
  /// A tick's value as its label shows it: divided by the display units, then formatted.
  zvt::WString tickText(double value, unsigned int* colour) const;
  /// A value formatted in `units` of it.
  zvt::WString formatIn(double units, double value, bool plain, unsigned int* colour) const;
  Chart& chart_;
  ZVAxisTypetag type_{};
  zvt::SettableValue<ZVAxisPositiontag> position_;
  int length_ = 0;
  std::vector<AxisTick> ticks_;
  std::vector<TickLabel> labels_;

  // Layout state.
  struct LabelFit;
  void makeLabelObjects();
  void clearAbsentTicks();
  /// One pass of fitting the labels; false once they fit or nothing more helps.
  bool labelPass(LabelFit& fit, bool firstPass);
  void sizeMarks();
  int labelExtent(const LabelFit& fit) const;
  bool crowdsAlong(const LabelFit& fit, int width, int height) const;
  static float fitRatio(const LabelFit& fit, int width, int height);
  void shrinkType(float ratio);
  void turnOrShrink(LabelFit& fit, float ratio, bool& along);
  void showFewerLabels();
  void leaveOutAlternate3D(const std::vector<DrawnLabel>& drawn);
  void showAnotherAlone3D(const std::vector<DrawnLabel>& drawn);
  void lengthenDateStep();
  void showAllLabels(const LabelFit& fit);
  void unwrapSingleLines();
  void layoutLabels(int extent, bool wrap);
  int labelRoomAlong() const;
  int titleRoomAcross() const;
  /// The frame the title message gave the title; none without a title.
  zvt::RectBorderStyle titleFrame() const;
  /// A title's or display-unit label's laid-out size, the title's frame included.
  GDIPOINTtag framedSize(const zvt::TextObject& label) const;
  void renderTitle(int cx, int cy);
  void positionTitles();
  void placeLine();
  /// The line, marks and labels from (x1, y1) to (x2, y2), turned by `angle` about the start. With `taken`, the
  /// boxes of labels drawn on other lines before, a label that would cover one of them is left out, and the boxes
  /// of those drawn join the list at the end.
  void render2DAxis(int x1, int y1, int x2, int y2, float angle, std::vector<GDIRECTtag>* taken = nullptr);
  int extentAcross(const zvt::TextObject& label) const;
  int extentAlong(const zvt::TextObject& label) const;

  Axis* crossAxis_ = nullptr;
  bool crossAxisFound_ = false;
  bool inLayout_ = false;
  int ticksPerLabel_ = 1;
  bool ticksPerLabelLocked_ = false;
  int labelLevels_ = 0;
  zvt::SettableValue<int> setWidth_, setHeight_;
  float fontScale_ = 1.0f;
  int labelFontSize_ = 0, labelGap_ = 0, labelSpacing_ = 0;
  GDIPOINTtag start_{}, end_{}, outward_{};
  GDIPOINTtag plotStart_{};
  GDIPOINTtag pageOrigin_{};
  std::vector<std::unique_ptr<zvt::TextObject>> labelObjects_;
  std::vector<SceneLabel> labels3D_;
  /// The labels that a 3D layout has shown alone on the axis, since its labels were last laid out.
  std::vector<bool> triedAlone3D_;
  /// Names that a 3D layout moved clear of another axis's labels, since the labels were last laid out: by how
  /// much, and how many times.
  struct Move3D {
    GDIPOINTtag by{};
    int times = 0;
  };
  std::vector<Move3D> moves3D_;
  /// Moves the `drawn` label clear of the `blockers`, where a short move does it; returns the move. The `room` is
  /// where the picture is fitted.
  std::optional<GDIPOINTtag> moveClear3D(const DrawnLabel& drawn, const std::vector<GDIRECTtag>& blockers,
                                         const GDIRECTtag& room);
  /// Moves the second of two names that fall on one another beside the first, where a short move does it; returns
  /// whether it did.
  bool moveApart3D(const std::vector<DrawnLabel>& drawn);
  /// Whether the label may move once more; and a move that it makes.
  bool mayMove3D(std::size_t label);
  void noteMove3D(std::size_t label, const GDIPOINTtag& by);
  /// The layout turned the labels to fit the room; a 3D layout has had them laid out level, on one line and at
  /// full size, instead of fitted to it.
  bool turnedToFit_ = false, unfitted3D_ = false;
  std::unique_ptr<zvt::TextObject> titleLabel_;
  std::unique_ptr<zvt::TextObject> displayUnitLabel_;
  /// Where the title and display-unit labels hang in the box, and by which of their points.
  GDIPOINTtag titleAt_{}, displayUnitAt_{};
  std::uint32_t titleAlign_ = 0, displayUnitAlign_ = 0;
};

}  // namespace charttovect
