// An axis in a 3D chart: a group in the plot's walls group with the axis line on an edge of the scene's box, its
// tick marks, its grid lines across the walls behind the data, its tick labels and its title. The edge follows the
// plot's rotation r, so the axis stays on the side of the box that faces the viewer: an X axis runs along the front
// (z0) until r reaches a quarter turn and along the back after; a Y axis stands on the corner nearest the viewer.
// Seen from below the floor, the floor's near edge runs across the bottoms of the solids in the picture and its far
// edge is the lowest: the X axis takes the far edge, and a series axis the far side edge, so that their labels hang
// clear of the solids.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/layout/Plot.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/scene3d/Scene3D.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

using zvt::Math::HalfPi;
using zvt::Math::Pi;
constexpr float ThreeHalfPi = 4.712389f;

/// Where the axis lies in the scene: from start to end, with labels and ticks pointing along `direction`.
struct Placement {
  zvt::Point3D start, end, direction;
  zvt::Point3D g1, g2;   ///< the two legs of a grid line, from the tick over the walls
  bool firstLeg = true;  ///< false: the grid line runs from the tick straight to g2
};

constexpr float BelowFloorQuadratic = -0.003f;
constexpr float BelowFloorLinear = -0.103f;
constexpr float BelowFloorConstant = -0.5273f;

/// Whether the eye is below the floor, the elevation in tenths of a degree under a bound that a fit in single
/// precision gives: the stronger the perspective, the nearer the eye and the lower it must be; a parallel view is
/// below the floor at any elevation under level.
bool seesFloorFromBelow(const ThreeDView& view) {
  const float p = static_cast<float>(view.perspective);
  const int bound = zvt::saturate(BelowFloorQuadratic * p * p + BelowFloorLinear * p + BelowFloorConstant);
  return view.elevation < 0 && view.elevation < bound;
}

bool hasMarks(const TickStyle& style) { return static_cast<std::uint32_t>(style.tickType) != 0; }

/// The quarter of a turn that the rotation r (radians, within one turn) lies in. One decision gives both an axis's
/// edge and the walls its grid runs over: decided apart, in radians and in tenths of a degree, they part at a quarter
/// or half turn exactly, where r in single precision falls just below the turn, and the grid stands off the box.
/// A rotation that is not a number counts as the last quarter.
enum class Quarter { First, Second, Third, Fourth };

Quarter quarterOf(float r) {
  if (r < HalfPi) return Quarter::First;
  if (r < Pi) return Quarter::Second;
  if (r < ThreeHalfPi) return Quarter::Third;
  return Quarter::Fourth;
}

/// Where an X axis lies: on the floor's edge nearest the viewer, its grid across the floor and up the far wall; or,
/// seen from below, on the far edge, its grid straight up the wall there.
void placeX(Placement& p, const zvt::Box3D& b, Quarter quarter, bool fromBelow) {
  const float dy = b.y1 - b.y0, dz = b.z1 - b.z0;
  const bool near = quarter == Quarter::First || quarter == Quarter::Fourth;
  const bool front = near != fromBelow;
  const float z = front ? b.z0 : b.z1;
  p.start = {b.x0, b.y0, z};
  p.end = {b.x1, b.y0, z};
  p.direction = {0, 0, front ? -1.0f : 1.0f};
  // The grid runs across the floor from the axis's edge to the other one.
  const float across = front ? dz : -dz;
  p.g1 = {0, 0, across};
  p.g2 = {0, dy, across};
  if (fromBelow) {
    p.g2 = {0, dy, 0};
    p.firstLeg = false;
  }
}

/// Where a series axis lies: on the floor's side edge nearest the viewer, its grid across the floor and up the far
/// side wall; or, seen from below, on the far side edge, its grid straight up the wall there.
void placeZ(Placement& p, const zvt::Box3D& b, Quarter quarter, bool fromBelow) {
  const float dx = b.x1 - b.x0, dy = b.y1 - b.y0;
  const bool right = (quarter == Quarter::First || quarter == Quarter::Second) != fromBelow;
  const float x = right ? b.x1 : b.x0;
  p.start = {x, b.y0, b.z0};
  p.end = {x, b.y0, b.z1};
  p.direction = {right ? 1.0f : -1.0f, 0, 0};
  const float side = right ? -dx : dx;
  p.g1 = {side, 0, 0}, p.g2 = {side, dy, 0};
  if (fromBelow) {
    p.g2 = {0, dy, 0};
    p.firstLeg = false;
  }
}

/// Where a value axis stands: on the corner of the floor that the quarter turns towards the viewer, its labels
/// pointing away from the box, and its grid along the two walls behind.
void placeY(Placement& p, const zvt::Box3D& b, Quarter quarter, float r) {
  const float dx = b.x1 - b.x0, dz = b.z1 - b.z0;
  float x = b.x1, z = b.z0, k = -1;
  switch (quarter) {
    case Quarter::First:
      x = b.x0;
      p.g1 = {0, 0, dz}, p.g2 = {dx, 0, dz};
      break;
    case Quarter::Second: p.g1 = {-dx, 0, 0}, p.g2 = {-dx, 0, dz}; break;
    case Quarter::Third:
      z = b.z1;
      p.g1 = {0, 0, -dz}, p.g2 = {-dx, 0, -dz};
      break;
    case Quarter::Fourth:
      k = 1;
      p.g1 = {0, 0, dz}, p.g2 = {-dx, 0, dz};
      break;
  }
  p.start = {x, b.y0, z};
  p.end = {x, b.y1, z};
  p.direction = {k * std::cos(r), 0, k * std::sin(r)};
}

/// Where an axis of the box lies in the view, whose rotation is within one turn.
Placement place(const Axis& axis, const zvt::Box3D& b, const ThreeDView& view) {
  const float r = zvt::Math::tenthsToRadians(view.rotation);
  const Quarter quarter = quarterOf(r);
  Placement p;
  if (isXType(axis.type())) {
    placeX(p, b, quarter, seesFloorFromBelow(view));
  } else if (isYType(axis.type())) {
    placeY(p, b, quarter, r);
  } else if (isZType(axis.type())) {
    placeZ(p, b, quarter, seesFloorFromBelow(view));
  }
  return p;
}

/// A step in the picture, right and down, in device units.
struct PictureStep {
  int x = 0, y = 0;
};

/// Where a label hanging by `anchor` lies from its point, by picture sides: −1, 0 or +1 to the right and down. A
/// label hanging by its centre counts as below its point.
PictureStep sideOf(std::uint32_t anchor) {
  constexpr std::uint32_t Top = 1, Bottom = 2, Left = 1, Right = 2;
  const std::uint32_t row = anchor >> 16, column = anchor & 0xFFFF;
  const int x = column == Left ? 1 : column == Right ? -1 : 0;
  const int y = row == Top ? 1 : row == Bottom ? -1 : 0;
  return {x, x == 0 && y == 0 ? 1 : y};
}

/// How a title or display-unit label hangs on its point: as the tick labels do, unless it is turned upright, when
/// its side towards the labels takes their place: beside labels that lie to a side of their points (a series
/// axis's hang right and down), else above or below them.
ZVAlignPointtag titleAnchor(std::uint32_t labels, float rotation) {
  const bool up = rotation == HalfPi;
  const bool down = rotation == ThreeHalfPi;
  const auto anchor = static_cast<ZVAlignPointtag>(labels);
  if (!up && !down) return anchor;
  const auto pick = [&](ZVAlignPointtag atUp, ZVAlignPointtag atDown) { return up ? atUp : atDown; };
  const PictureStep side = sideOf(labels);
  if (anchor == ZVAlignPointtag::Centre || side.x < 0)
    return pick(ZVAlignPointtag::TopCentre, ZVAlignPointtag::BottomCentre);
  if (side.x > 0) return pick(ZVAlignPointtag::BottomCentre, ZVAlignPointtag::TopCentre);
  if (side.y < 0) return pick(ZVAlignPointtag::MiddleRight, ZVAlignPointtag::MiddleLeft);
  return pick(ZVAlignPointtag::MiddleLeft, ZVAlignPointtag::MiddleRight);
}

/// A text object of the axis as its layout left it (text, style, scale, turn and wrap width), for the plot to keep:
/// the axis makes its own anew at every setup, while the figure set may still draw the last ones.
std::unique_ptr<zvt::TextObject> copyOf(const zvt::TextObject& source) {
  std::unique_ptr<zvt::TextObject> copy =
      source.showsChangeItem()
          ? std::make_unique<zvt::TextObject>(source.changeItemId, *source.textTarget, source.xDir(), source.yDir(),
                                              source.fontScale, source.xUnits, source.yUnits)
          : std::make_unique<zvt::TextObject>(reinterpret_cast<const unsigned short*>(source.chars.data()),
                                              static_cast<unsigned int>(source.chars.size()), *source.textTarget,
                                              source.xDir(), source.yDir(), source.fontScale, source.xUnits,
                                              source.yUnits);
  copy->charStyle.copy(source.charStyle, true);
  copy->rotationAngle = source.rotationAngle;
  copy->wrap = source.wrap;
  copy->wrapOnWord = source.wrapOnWord;
  copy->hAlign = source.hAlign;
  copy->disableAutoRotate();
  if (source.formatWidth.isSet()) copy->setFormatWidth(source.formatWidth.value());
  copy->layout(nullptr);
  return copy;
}

/// What one build of an axis shares: where it lies, its group, the scene's factory and the plot that keeps texts.
struct Build {
  Axis& axis;
  Plot& plot;
  zvt::Group3D& group;
  Placement place;
  zvt::Factory3D& factory;

  zvt::Style3D& styleOf(const zvt::SettableValue<zvt::Pen>& pen, bool wanted) const {
    if (!wanted || !pen.isSet() || pen.value().isNull()) return factory.defaultStyle();
    return factory.styleRegistry().createStyle(&pen.value(), nullptr, 0u);
  }
  zvt::Label3D& label(const zvt::TextObject& text, const zvt::Point3D& at, ZVAlignPointtag anchor) const {
    return label(copyOf(text), at, anchor);
  }
  zvt::Label3D& label(std::unique_ptr<zvt::TextObject> text, const zvt::Point3D& at, ZVAlignPointtag anchor) const {
    zvt::TextObject& kept = plot.keepText(std::move(text));
    zvt::Label3D& made = factory.createXYLabel(at, anchor, &kept, -1.0f);
    group.addObject(made);
    return made;
  }
};

/// How the labels hang on their points. The layout picks the side by the rotation as the axis runs seen from above.
/// Seen from below, a category or series axis lies on the floor's other edge and its labels point the other way
/// across it; in the picture that direction is the one seen from above mirrored left to right (a lower eye turns the
/// picture's y round, the other edge the labels' direction), so its labels hang by the mirrored side, away from the
/// solids rather than over them.
std::uint32_t labelAnchor(const Axis& axis, const ThreeDView& view) {
  const std::uint32_t anchor = axis.calcLabelAnchorPoint();
  const bool onTheFloor = isZType(axis.type()) || isXType(axis.type());
  if (!onTheFloor || !seesFloorFromBelow(view)) return anchor;
  constexpr std::uint32_t Left = 1, Right = 2, Columns = 0xFFFF;
  const std::uint32_t column = anchor & Columns;
  const std::uint32_t mirrored = column == Left ? Right : column == Right ? Left : column;
  return (anchor & ~Columns) | mirrored;
}

/// How far the labels stand off the axis: beyond the outer part of the marks and the gap.
float labelDistance(const Axis& axis) {
  const TickStyle& marks = hasMarks(axis.majorStyle) ? axis.majorStyle : axis.minorStyle;
  return static_cast<float>(marks.tickLength - marks.innerLength + axis.labelGap());
}

void build3DAxisLine(const Build& b) {
  const zvt::Pen* pen = b.axis.axisStyle.pen();
  zvt::Style3D& style =
      pen != nullptr ? b.factory.styleRegistry().createStyle(pen, nullptr, 0u) : b.factory.defaultStyle();
  b.group.addObject(b.factory.createLine(b.place.start, b.place.end, style));
}

/// Builds the marks, grid lines and labels; returns the labels in tick order.
std::vector<Axis::SceneLabel> build3DTicks(const Build& b) {
  const Axis& axis = b.axis;
  const TickStyle& major = axis.majorStyle;
  const TickStyle& minor = axis.minorStyle;
  zvt::Style3D& majorTicks = b.styleOf(major.tickPen, hasMarks(major));
  zvt::Style3D& minorTicks = b.styleOf(minor.tickPen, hasMarks(minor));
  zvt::Style3D& majorGrid = b.styleOf(major.gridPen, true);
  zvt::Style3D& minorGrid = b.styleOf(minor.gridPen, true);
  const zvt::Point3D& dir = b.place.direction;

  // A value's point on the axis: its offset from the start, backwards on a reversed axis, whose ends were swapped.
  const auto at = [&](double value) -> std::optional<zvt::Point3D> {
    const int x = axis.tickXPosition(value), y = axis.tickYPosition(value), z = axis.tickZPosition(value);
    if (x == Axis::INVALID_VALUEPOS || y == Axis::INVALID_VALUEPOS || z == Axis::INVALID_VALUEPOS) return std::nullopt;
    const zvt::Point3D offset(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return axis.reversed ? b.place.start - offset : b.place.start + offset;
  };
  for (const AxisTick& tick : axis.ticks()) {
    const auto p = at(tick.value);
    if (!p) continue;
    const TickStyle& style = tick.major ? major : minor;
    if (hasMarks(style)) {
      const zvt::Point3D a = style.innerLength != 0 ? *p - dir * static_cast<float>(style.innerLength) : *p;
      const zvt::Point3D e = a + dir * static_cast<float>(style.tickLength);
      b.group.addObject(b.factory.createLine(a, e, tick.major ? majorTicks : minorTicks));
    }
    if (style.gridPen.isSet() && !style.gridPen.value().isNull()) {
      zvt::Style3D& grid = tick.major ? majorGrid : minorGrid;
      const zvt::Point3D bend = b.place.firstLeg ? *p + b.place.g1 : *p;
      if (b.place.firstLeg) b.group.addObject(b.factory.createLine(*p, bend, grid));
      b.group.addObject(b.factory.createLine(bend, *p + b.place.g2, grid));
    }
  }

  // Labels stand off the axis at their own size.
  const float offset = labelDistance(axis);
  const auto anchor = static_cast<ZVAlignPointtag>(labelAnchor(axis, b.plot.view3D()));
  const auto& objects = axis.labelObjects();
  std::vector<Axis::SceneLabel> built;
  for (std::size_t k = 0; k < axis.labels().size() && k < objects.size(); ++k) {
    const zvt::TextObject& text = *objects[k];
    if (!text.visible) continue;
    const auto p = at(axis.labels()[k].value);
    if (!p) continue;
    zvt::Label3D& label = b.label(text, *p + dir * offset, anchor);
    const GDIPOINTtag moved = axis.moved3D(k);
    label.setHorizontalOffset(moved.x);
    label.setVerticalOffset(moved.y);
    built.push_back({k, label.text});
  }
  return built;
}

/// Labels whose boxes share no more than this part of the smaller one's height still read apart: a line keeps
/// clear of the top and bottom of its box.
constexpr int ReadableOverlapParts = 10;
/// Side by side on a line, two labels need this part of a line's height between them to read as two: the texts
/// reach their boxes' sides, and labels that abut read as one ("1020", not "10" and "20").
constexpr int GapParts = 5;

/// Whether two labels' boxes, side by side, stand too close to read apart, or, one above the other, cover one
/// another beyond the edges that their lines keep clear.
bool overlap(const GDIRECTtag& a, const GDIRECTtag& b) {
  const int across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  const int height = std::min(a.bottom - a.top, b.bottom - b.top);
  return across > -(height / GapParts) && down > 0 && down * ReadableOverlapParts > height;
}

/// Whether two labels next to one another in tick order cover one another in the picture.
bool neighboursOverlap(const std::vector<Axis::DrawnLabel>& drawn) {
  for (std::size_t i = 1; i < drawn.size(); ++i) {
    if (overlap(drawn[i - 1].box, drawn[i].box)) return true;
  }
  return false;
}

/// A direction in the picture as label offsets run, right and down, of length 1; or 0 where there is none.
struct Heading {
  float x = 0, y = 0;
  float dot(float px, float py) const { return x * px + y * py; }
};

/// Shorter than this in the picture, before it is fitted, a step has no direction.
constexpr float ShortestHeading = 1e-4f;
/// Below this part of its length a step across the axis is counted as none.
constexpr float LeastAcross = 0.1f;

/// Where the picture of the step from `from` to `to` heads.
Heading headingOf(const zvt::View3D& view, const zvt::Point3D& from, const zvt::Point3D& to) {
  float ax = 0, ay = 0, bx = 0, by = 0;
  view.project(from, ax, ay);
  view.project(to, bx, by);
  const float dx = bx - ax, dy = ay - by;  // the picture's y runs up
  const float length = std::hypot(dx, dy);
  if (!(length > ShortestHeading * (std::fabs(ax) + std::fabs(ay) + 1))) return {};
  return {dx / length, dy / length};
}

/// A label that covers another axis's label moves at most this many times before it gives way.
constexpr int MostMoves = 4;

GDIRECTtag shifted(const GDIRECTtag& box, const GDIPOINTtag& by) {
  return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
}

/// How far the box reaches out of the room, on the side where it reaches furthest; 0 within it.
int outside(const GDIRECTtag& box, const GDIRECTtag& room) {
  return std::max({room.left - box.left, box.right - room.right, room.top - box.top, box.bottom - room.bottom, 0});
}

/// An axis shorter in the picture than this many lines cannot hold two of its labels apart.
constexpr float ShortAxisLines = 2;
/// A label moves at most this many times its own width or height that way, and a gap: it stays near enough to
/// the place beside its tick to be read as that tick's, also where an axis pointing at the viewer brings all its
/// labels and another axis's names to one spot.
constexpr float FarthestMove = 2;
/// Along its axis a number moves no more than this part of its height: it still stands at its value.
constexpr int AlongMoveParts = 4;

/// A way a label may move, and how far at most, in device units.
struct Way {
  Heading heading;
  float most;
};

/// The way, as far as FarthestMove lets the box go.
Way farWay(const Heading& heading, const GDIRECTtag& box) {
  const float width = static_cast<float>(box.right - box.left), height = static_cast<float>(box.bottom - box.top);
  const float gap = static_cast<float>((box.bottom - box.top) / GapParts + 1);
  return {heading, FarthestMove * (std::fabs(heading.x) * width + std::fabs(heading.y) * height) + gap};
}

const Heading Square[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The ways a label may move. A name may move straight left, right, up or down: it still names its tick from
/// beside it. A number moves across its axis, and along it only a little, so that it still stands at its value;
/// unless the whole axis is too short in the picture to show two labels apart, as where it points at the viewer:
/// its one label then tells what the scale reaches, and no place along the stub tells more.
std::vector<Way> waysToMove(bool names, const Heading& along, float length, const GDIRECTtag& box) {
  const int height = box.bottom - box.top;
  std::vector<Way> ways;
  if (names || length < ShortAxisLines * static_cast<float>(height)) {
    for (const Heading& way : Square) ways.push_back(farWay(way, box));
    return ways;
  }
  const float little = static_cast<float>(height / AlongMoveParts);
  return {farWay({-along.y, along.x}, box),
          farWay({along.y, -along.x}, box),
          {along, little},
          {{-along.x, -along.y}, little}};
}

/// The ways that lead a label at `to` on from one at `from`, or beside it: straight left, right, up or down, none
/// of them back. Where the two stand at one spot, any.
std::vector<Way> waysOn(const GDIRECTtag& from, const GDIRECTtag& to) {
  const float dx = static_cast<float>(to.left + to.right - from.left - from.right);
  const float dy = static_cast<float>(to.top + to.bottom - from.top - from.bottom);
  std::vector<Way> ways;
  for (const Heading& way : Square) {
    if (way.dot(dx, dy) >= 0) ways.push_back(farWay(way, to));
  }
  return ways;
}

/// The shortest of the `ways` to move `box` that sets it clear of every one of the `blockers`; none where there is
/// no such move. A move out of the `room` costs as much more as it reaches out: the fit makes the picture that much
/// smaller.
std::optional<GDIPOINTtag> clearingMove(const GDIRECTtag& box, const std::vector<GDIRECTtag>& blockers,
                                        const GDIRECTtag& room, const std::vector<Way>& ways) {
  std::optional<GDIPOINTtag> best;
  int cheapest = std::numeric_limits<int>::max();
  for (const auto& [way, most] : ways) {
    for (int step = 1; static_cast<float>(step) <= most && step < cheapest; ++step) {
      const GDIPOINTtag by{zvt::saturate<int>(std::round(way.x * static_cast<float>(step))),
                           zvt::saturate<int>(std::round(way.y * static_cast<float>(step)))};
      const GDIRECTtag moved = shifted(box, by);
      const auto covers = [&](const GDIRECTtag& other) { return overlap(moved, other); };
      if (std::any_of(blockers.begin(), blockers.end(), covers)) continue;
      const int cost = step + outside(moved, room);
      if (cost < cheapest) cheapest = cost, best = by;
      break;
    }
  }
  return best;
}

/// How far a text hanging by `anchor` from its point reaches along a heading: its nearest and its farthest corner.
std::pair<float, float> reachOf(const zvt::TextObject& text, ZVAlignPointtag anchor, Heading n) {
  GDIRECTtag box{};
  text.getBoundingBox(0, 0, anchor, box);
  float least = std::numeric_limits<float>::infinity(), most = -least;
  for (const int x : {box.left, box.right}) {
    for (const int y : {box.top, box.bottom}) {
      const float along = n.dot(static_cast<float>(x), static_cast<float>(y));
      least = std::min(least, along), most = std::max(most, along);
    }
  }
  return {least, most};
}

/// The heading across the axis's picture, away from the axis towards its labels: the labels' points stand off the
/// axis along its direction, and where that runs along the axis in the picture, the labels hang to their side.
Heading acrossAxis(const Build& b, const zvt::Point3D& middle, std::uint32_t anchor) {
  const zvt::View3D& view = b.plot.pictureView();
  const Heading along = headingOf(view, b.place.start, b.place.end);
  const PictureStep side = sideOf(anchor);
  if (along.x == 0 && along.y == 0) return {static_cast<float>(side.x), static_cast<float>(side.y)};
  Heading n{-along.y, along.x};
  const Heading out = headingOf(view, middle, middle + b.place.direction);
  const float offAxis = n.dot(out.x, out.y);
  const float towards = std::fabs(offAxis) >= LeastAcross ? offAxis : n.dot(static_cast<float>(side.x), side.y);
  if (towards < 0) n = {-n.x, -n.y};
  return n;
}

/// An upright title wraps to this part of the height of the room the scene is drawn in.
constexpr int UprightTitleParts = 2;

/// A title turned upright runs down the picture beside its axis's middle: longer than half the room's height, it
/// would reach past the room, and the picture, fitted to hold it, would shrink the scene to a stamp. It wraps to
/// that length instead, as a text frame wraps to its width. Returns whether the text is upright.
bool wrapUpright(zvt::TextObject& text, const GDIRECTtag& room) {
  if (text.rotationAngle != HalfPi && text.rotationAngle != ThreeHalfPi) return false;
  const int length = std::abs(room.bottom - room.top) / UprightTitleParts;
  if (length <= 0 || text.getBoundingBoxHeight() <= length) return true;
  text.enableWrap();
  text.setFormatWidth(length);
  text.layout(nullptr);
  // A frame is drawn as wide as its format width, and hung by that width; its box is measured by the lines it
  // holds. Narrowed to its longest line, it is drawn where it is measured.
  text.setFormatWidth(text.getBoundingBoxHeight());
  text.layout(nullptr);
  return true;
}

/// The offset that puts a text's box, hung by `hang`, beyond `beyond` along the heading by the corner that faces
/// the labels, or by the side where the heading runs along the picture's x or y: every point of the box then lies
/// beyond. Stepped by its middle across a slanted axis, a tall upright box would go its half height further down.
GDIPOINTtag cornerBeyond(const zvt::TextObject& text, ZVAlignPointtag hang, Heading across, float beyond) {
  GDIRECTtag box{};
  text.getBoundingBox(0, 0, hang, box);
  const auto step = [&](float towards, int a, int b) {
    const float low = static_cast<float>(std::min(a, b)), high = static_cast<float>(std::max(a, b));
    const float target = towards * beyond;
    const float from = std::fabs(towards) < LeastAcross ? 0.5f * (low + high) : towards > 0 ? low : high;
    return zvt::saturate<int>(std::round(target - from));
  };
  return {step(across.x, box.left, box.right), step(across.y, box.top, box.bottom)};
}

void build3DTitle(const Build& b) {
  Axis& axis = b.axis;
  const zvt::TextObject* title = axis.titleLabel();
  const zvt::TextObject* units = axis.displayUnitLabel();
  if (title == nullptr && units == nullptr) return;
  // The title stands at the labels' point in the axis's middle and then beyond all the labels across the axis's
  // picture. The labels' points lie on one line there, so how far their texts reach across it is the same at any
  // size the picture is fitted to; a step along the axis's direction in the scene would shrink with the view, down
  // to nothing where the axis points at the viewer.
  const std::uint32_t anchor = labelAnchor(axis, b.plot.view3D());
  const zvt::Point3D middle = (b.place.start + b.place.end) * 0.5f;
  const zvt::Point3D p = middle + b.place.direction * labelDistance(axis);
  const Heading across = acrossAxis(b, middle, anchor);
  float beyond = 0;
  const auto& objects = axis.labelObjects();
  for (const auto& text : objects) {
    if (text->visible) beyond = std::max(beyond, reachOf(*text, static_cast<ZVAlignPointtag>(anchor), across).second);
  }
  beyond += static_cast<float>(axis.labelGap());
  const auto place = [&](const zvt::TextObject& text) {
    const ZVAlignPointtag hang = titleAnchor(anchor, text.rotationAngle);
    std::unique_ptr<zvt::TextObject> shown = copyOf(text);
    const bool upright = wrapUpright(*shown, b.plot.chart().plotArea.clientBox());
    const auto [nearest, farthest] = reachOf(*shown, hang, across);
    const float distance = beyond - nearest;
    const GDIPOINTtag offset = upright ? cornerBeyond(*shown, hang, across, beyond)
                                       : GDIPOINTtag{zvt::saturate<int>(std::round(across.x * distance)),
                                                     zvt::saturate<int>(std::round(across.y * distance))};
    zvt::Label3D& label = b.label(std::move(shown), p, hang);
    label.setHorizontalOffset(offset.x);
    label.setVerticalOffset(offset.y);
    label.slides = upright;
    label.awayX = across.x, label.awayY = across.y;
    // What follows stands beyond this text.
    beyond = across.dot(static_cast<float>(offset.x), static_cast<float>(offset.y)) + farthest +
             static_cast<float>(axis.labelGap());
  };
  if (units != nullptr) place(*units);
  if (title != nullptr) place(*title);
}

}  // namespace

void Axis::build3D(Plot& plot) {
  labels3D_.clear();
  if (static_cast<AxisPosition>(axisPosition()) == AxisPosition::None) return;
  zvt::Scene3D& scene = plot.scene();
  Placement p = place(*this, scene.box, plot.view3D());
  if (reversed) std::swap(p.start, p.end);
  zvt::Group3D& group = scene.factory().createGroup();
  plot.addAxisGroup(group);
  const Build b{*this, plot, group, p, scene.factory()};
  build3DAxisLine(b);
  labels3D_ = build3DTicks(b);
  build3DTitle(b);
}

// The labels' room is the picture's: an axis seen end on, as a value axis is from straight above, brings them
// together, down to one point. The thinning is the flat axis's first, which coarsens the interval or the labels'
// step and lays the axis out anew. Where nothing coarser is left, labels are left out of the picture as they are:
// every other one, then all but the first and the last, then all but one, so that what fits stays.
bool Axis::thinCrowded3D(const std::vector<DrawnLabel>& drawn) {
  if (!neighboursOverlap(drawn)) return false;
  showFewerLabels();
  if (layoutDirty) {
    layout();
    return true;
  }
  leaveOutAlternate3D(drawn);
  return true;
}

// Of n labels shown, the first stays and every second one after it, and the last takes the place of the one before
// it, so that both ends of the axis stay labelled. Of two names that still crowd, the second moves beside the first
// where it can, and else gives way; of two numbers, the last stays, since the first stands on the floor where the
// other axes' names meet it.
void Axis::leaveOutAlternate3D(const std::vector<DrawnLabel>& drawn) {
  const std::size_t n = drawn.size();
  const std::size_t last = n - 1;
  if (n == 2) {
    if (showsNames() && moveApart3D(drawn)) return;
    labelObjects_[drawn[showsNames() ? 1 : 0].label]->visible = false;
    return;
  }
  for (std::size_t i = 1; i < last; ++i) {
    if (i % 2 != 0 || i + 1 == last) labelObjects_[drawn[i].label]->visible = false;
  }
}

// Where two axes meet at a corner of the box, their labels at the corner hang over the same spot; the axis that
// comes later gives way, as a label on a radar spoke gives way to those drawn on the spokes before it. The plot
// brings the axes in the order in which they keep their labels.
//
// A label gives way only where it cannot move clear. Two names at one corner, the first of one axis and the last
// of the other, both tell where their axes end, and a short step sets one beside the other. Numbers give way to
// names, and the next number tells what one left out said; but a scale that would keep none moves one of them.
bool Axis::leaveOutCovering3D(const std::vector<DrawnLabel>& drawn, std::vector<GDIRECTtag>& taken,
                              const GDIRECTtag& room) {
  const std::size_t others = taken.size();
  bool moved = false;
  std::vector<std::size_t> covered;
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const DrawnLabel& d = drawn[k];
    const auto covers = [&](const GDIRECTtag& box) { return overlap(d.box, box); };
    if (!std::any_of(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(others), covers)) {
      taken.push_back(d.box);
      continue;
    }
    std::vector<GDIRECTtag> blockers = taken;
    for (std::size_t next = k + 1; next < drawn.size(); ++next) blockers.push_back(drawn[next].box);
    if (const auto by = showsNames() ? moveClear3D(drawn[k], blockers, room) : std::nullopt) {
      taken.push_back(shifted(d.box, *by));
      moved = true;
      continue;
    }
    covered.push_back(k);
  }
  const bool bare = taken.size() == others && !showsNames();
  // From the top of the scale down, as a bare scale tries its other labels.
  for (std::size_t i = covered.size(); bare && i-- > 0;) {
    const DrawnLabel& d = drawn[covered[i]];
    if (const auto by = moveClear3D(d, taken, room)) {
      taken.push_back(shifted(d.box, *by));
      covered.erase(covered.begin() + static_cast<std::ptrdiff_t>(i));
      moved = true;
      break;
    }
  }
  for (const std::size_t k : covered) labelObjects_[drawn[k].label]->visible = false;
  if (!covered.empty() && taken.size() == others && !showsNames()) showAnotherAlone3D(drawn);
  return !covered.empty() || moved;
}

// The label moves clear of the `blockers` a few times at most: each move changes the picture's fit a little, which
// may bring it back over another.
std::optional<GDIPOINTtag> Axis::moveClear3D(const DrawnLabel& drawn, const std::vector<GDIRECTtag>& blockers,
                                             const GDIRECTtag& room) {
  if (!mayMove3D(drawn.label)) return std::nullopt;
  Plot& plot = chart_.plot;
  const Placement p = place(*this, plot.scene().box, plot.view3D());
  float ax = 0, ay = 0, bx = 0, by = 0;
  plot.pictureView().project(p.start, ax, ay);
  plot.pictureView().project(p.end, bx, by);
  const float length = plot.pictureScale() * std::hypot(bx - ax, by - ay);
  const Heading along = headingOf(plot.pictureView(), p.start, p.end);
  const auto step = clearingMove(drawn.box, blockers, room, waysToMove(showsNames(), along, length, drawn.box));
  if (step) noteMove3D(drawn.label, *step);
  return step;
}

// Two names that fall on one another, as a series axis's do in the few pixels of a shallow depth, both stay where
// the second moves beside the first: on, the way the axis runs from the first to the second, or across it.
bool Axis::moveApart3D(const std::vector<DrawnLabel>& drawn) {
  const DrawnLabel& first = drawn[0];
  const DrawnLabel& second = drawn[1];
  if (!mayMove3D(second.label)) return false;
  const auto step = clearingMove(second.box, {first.box}, chart_.plotArea.clientBox(), waysOn(first.box, second.box));
  if (step) noteMove3D(second.label, *step);
  return step.has_value();
}

bool Axis::mayMove3D(std::size_t label) {
  moves3D_.resize(labelObjects_.size());
  return moves3D_[label].times < MostMoves;
}

void Axis::noteMove3D(std::size_t label, const GDIPOINTtag& by) {
  Move3D& move = moves3D_[label];
  move.by = {move.by.x + by.x, move.by.y + by.y};
  ++move.times;
}

GDIPOINTtag Axis::moved3D(std::size_t label) const {
  return label < moves3D_.size() ? moves3D_[label].by : GDIPOINTtag{};
}

bool Axis::coveredBy3D(const DrawnLabel& drawn, const std::vector<GDIRECTtag>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const GDIRECTtag& box) { return overlap(drawn.box, box); });
}

// The flat layout fits names into the room along a flat axis: it wraps them, shrinks them or turns them upright. In
// the picture they run across the box by the view instead, where a tall wrapped or upright name may stand over a
// whole scale; on one line, at full size, they take the least height, and the picture thins them from there.
bool Axis::layOutUnfitted3D() {
  // A series axis's names are never fitted, and a turn that the document gives stays.
  if (isZType(type_) || unfitted3D_ || (labelAngle.isSet() && !turnedToFit_)) return false;
  unfitted3D_ = true;
  turnedToFit_ = false;
  labelAngle.clear();
  layout();
  return true;
}

void Axis::fitAgain3D() {
  if (!unfitted3D_) return;
  unfitted3D_ = false;
  layout();
}

// A scale that gave way everywhere would leave its axis unread; one of the labels that thinning left out may stand
// clear of the names, so the next build tries it alone, from the top of the scale down, each once.
void Axis::showAnotherAlone3D(const std::vector<DrawnLabel>& drawn) {
  triedAlone3D_.resize(labelObjects_.size(), false);
  for (const DrawnLabel& d : drawn) triedAlone3D_[d.label] = true;
  for (std::size_t k = labelObjects_.size(); k-- > 0;) {
    if (triedAlone3D_[k]) continue;
    triedAlone3D_[k] = true;
    labelObjects_[k]->visible = true;
    return;
  }
}

}  // namespace charttovect
