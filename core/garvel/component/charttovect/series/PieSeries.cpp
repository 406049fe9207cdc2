#include "garvel/component/charttovect/series/PieSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "garvel/interfaces/PageTransform.h"
#include "garvel/support/Poly.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VArc.h"

namespace charttovect {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
constexpr float Up = 4.712389f;
constexpr float TenthsToRadians = Pi / 1800;
constexpr unsigned int ReverseFlag = 0x4, CentreGivenFlag = 0x8, RadiusGivenFlag = 0x10;
constexpr ColorRef ConnectorGrey = 0x3F3F3F;
constexpr ColorRef DefaultGrey = 0x7F7F7F;
constexpr int GridStepPercent = 230;
constexpr int GridGapPercent = 30;
constexpr int DefaultHolePercent = 50;
constexpr int ArcSteps = 1800;
constexpr unsigned int LeaderLineBit = 0x10000000;
constexpr std::uint32_t CentreMiddle = 0x30003, LeftMiddle = 0x30001, RightMiddle = 0x30002;
constexpr int LabelMargin = 20;
constexpr int MaxRadiusTries = 9;
constexpr double SliceTolerance = 0.07;
constexpr int PieTolerance = 8;
/// The largest turn of one straight piece of a leader that goes round the pie.
constexpr double LeaderStep = 0.2;

int toInt(double value) { return zvt::saturate<int>(value); }

/// Outside labels stand at eight sevenths of the radius from their slice's centre.
int outsideDistance(int radius) { return radius * 8 / 7; }

/// The point at `distance` from c in the direction `angle`, each product truncated.
GDIPOINTtag along(GDIPOINTtag c, double angle, double distance) {
  return {zvt::addSat(c.x, toInt(std::cos(angle) * distance)), zvt::addSat(c.y, toInt(std::sin(angle) * distance))};
}

double explosionAt(const DataSet& explosions, int i) {
  const DataPoint& point = explosions.at(i);
  return point.hasNumber() ? point.number.value() : 0.0;
}

/// A radius reduced by a percentage; a reduction beyond the radius leaves 0.
int reduced(int radius, double percent) {
  if (!(percent > 0)) return radius;
  return std::max(0, zvt::subSat(radius, toInt(percent * radius / 100)));
}

/// The align point of an outside label by the sector of its mid angle.
std::uint32_t outsideAlign(double mid) {
  static constexpr float Bounds[] = {0.3926991f, 1.1780972f, 1.9634955f, 2.7488937f,
                                     3.5342917f, 4.31969f,   5.105088f,  5.8904862f};
  static constexpr std::uint32_t Aligns[] = {0x30001, 0x10001, 0x10003, 0x10002, 0x30002, 0x20002, 0x20003, 0x20001};
  const auto a = static_cast<float>(zvt::Math::normalizeAngle(mid, 0));
  for (int k = 0; k < 8; ++k) {
    if (a < Bounds[k]) return Aligns[k];
  }
  return Aligns[0];
}

/// The box of a w by h label whose align point lies at p.
GDIRECTtag alignedBox(GDIPOINTtag p, int w, int h, std::uint32_t align) {
  const std::uint32_t across = align & 0xFFFF;
  const std::uint32_t down = align >> 16;
  const int left = across == 1 ? p.x : across == 2 ? p.x - w : p.x - w / 2;
  const int top = down == 1 ? p.y : down == 2 ? p.y - h : p.y - h / 2;
  return {left, top, left + w, top + h};
}

enum class Placement { InsideEnd, Centre, OutsideEnd, BestFit };

Placement placementOf(unsigned int pointFlags, unsigned int seriesFlags) {
  if ((pointFlags & PositionBits) != 0) {
    if ((pointFlags & 0x4) != 0) return Placement::OutsideEnd;
    if ((pointFlags & 0x2) != 0) return Placement::InsideEnd;
    if ((pointFlags & 0x10) != 0) return Placement::Centre;
    return Placement::BestFit;
  }
  if ((seriesFlags & 0x40) != 0) return Placement::OutsideEnd;
  if ((seriesFlags & 0x10) != 0) return Placement::InsideEnd;
  if ((seriesFlags & 0x80) != 0) return Placement::Centre;
  return Placement::BestFit;
}

/// One slice of a walk round a pie: its point, its share of the sum of magnitudes and its angles.
struct Slice {
  int index = 0;
  float share = 0;
  float start = 0, sweep = 0, end = 0;
  double mid = 0;
};

/// Where each slice after the first starts: where the one before ended, brought into one turn (a pie's slices
/// and their labels), or as it stands (rings and connectors).
enum class NextStart { InOneTurn, AsItStands };

/// Walks the slices of `values` from `start`, clockwise on the page for the direction +1 and the other way for -1.
/// `visit` answers whether to go on.
template <typename Visit>
void walkSlices(DataSet& values, float start, float direction, NextStart next, Visit visit) {
  float s = start;
  for (int i = 0; i < values.count(); ++i) {
    Slice slice;
    slice.index = i;
    slice.share = static_cast<float>(values.percentageAt(i, true));
    slice.start = s;
    slice.sweep = direction * slice.share * TwoPi;
    slice.end = s + slice.sweep;
    slice.mid = (static_cast<double>(s) + slice.end) / 2;
    s = next == NextStart::InOneTurn ? zvt::Math::normalizeAngle(slice.end, 0) : slice.end;
    if (!visit(slice)) return;
  }
}

/// Whether `chars` holds a space, which lets a long label break into lines.
bool hasSpace(const unsigned short* chars) {
  for (; chars != nullptr && *chars != 0; ++chars) {
    if (*chars == u' ') return true;
  }
  return false;
}

/// A label much wider than high is laid out narrower, a fifth at a time, until it is at most 3.2 times as wide
/// as high or stops getting narrower. A narrowing that would leave it narrower than high is undone.
void narrow(zvt::TextObject& label) {
  constexpr double MostWidthPerHeight = 3.2;
  for (;;) {
    const int height = label.getBoundingBoxHeight();
    const int width = label.getBoundingBoxWidth();
    if (!(height > 0) || !(static_cast<double>(width) / height > MostWidthPerHeight)) return;
    label.setFormatWidth(zvt::saturate<int>(std::int64_t{width} * 8 / 10));
    label.layout(nullptr);
    const int narrowed = label.getBoundingBoxWidth();
    if (narrowed < height) {
      label.resetFormatWidth();
      label.layout(nullptr);
      return;
    }
    if (narrowed == width) return;
  }
}

struct PieLabel {
  std::unique_ptr<zvt::TextObject> label;
  double mid = 0;
  GDIPOINTtag at{};
  /// Where the slice's arc starts and how far it turns, for a leader that cannot leave from its middle.
  double start = 0, sweep = 0;
  std::uint32_t align = CentreMiddle;
  bool outside = false;
  GDIPOINTtag sliceCentre{};
  /// Cleared for an outside label that the room beside the pie cannot hold clear of the others.
  bool shown = true;
  int width() const { return label->getBoundingBoxWidth(); }
  int height() const { return label->getBoundingBoxHeight(); }
  GDIRECTtag box() const { return alignedBox(at, width(), height(), align); }
  void render() const { label->render(at.x, at.y, static_cast<ZVAlignPointtag>(align), nullptr); }
};

bool overlap(const GDIRECTtag& a, const GDIRECTtag& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool leftHalf(double mid) {
  const double a = zvt::Math::normalizeAngle(mid, 0);
  return a > Pi / 2 && a < 3 * Pi / 2;
}

bool anyOverlap(const std::vector<PieLabel*>& labels) {
  for (std::size_t a = 0; a < labels.size(); ++a) {
    for (std::size_t b = a + 1; b < labels.size(); ++b) {
      if (overlap(labels[a]->box(), labels[b]->box())) return true;
    }
  }
  return false;
}

/// The tops of boxes of the given heights, in order down the page, each as near its wish as the boxes before and
/// after it and the room from `top` to `bottom` allow, `unit` apart. Boxes that the room cannot hold run past its
/// top.
std::vector<int> stackedTops(const std::vector<int>& wishes, const std::vector<int>& heights, int unit, int top,
                             int bottom) {
  std::vector<int> tops(wishes.size());
  int below = top;
  for (std::size_t k = 0; k < wishes.size(); ++k) {
    tops[k] = std::max(wishes[k], below);
    below = zvt::addSat(zvt::addSat(tops[k], heights[k]), unit);
  }
  int above = bottom;
  for (std::size_t k = wishes.size(); k-- > 0;) {
    tops[k] = std::min(tops[k], zvt::subSat(above, heights[k]));
    above = zvt::subSat(tops[k], unit);
  }
  return tops;
}

/// The height that labels take stacked `unit` apart.
int stackHeight(const std::vector<PieLabel*>& labels, int unit) {
  std::int64_t total = 0;
  for (const PieLabel* label : labels) total += label->height() + unit;
  return zvt::saturate<int>(total - unit);
}

/// The label of `side` whose slice lies nearest the vertical through the pie's centre, where either side is as near.
std::vector<PieLabel*>::iterator nearestTheVertical(std::vector<PieLabel*>& side) {
  return std::min_element(side.begin(), side.end(), [](const PieLabel* a, const PieLabel* b) {
    return std::fabs(std::cos(a->mid)) < std::fabs(std::cos(b->mid));
  });
}

/// Moves labels nearest the vertical from a side that the room's height cannot hold to the other while that one
/// can; then leaves out, nearest the vertical first, what neither holds.
void balanceSides(std::vector<PieLabel*>& from, std::vector<PieLabel*>& to, int unit, int height) {
  while (from.size() > 1 && stackHeight(from, unit) > height) {
    const auto nearest = nearestTheVertical(from);
    to.push_back(*nearest);
    if (stackHeight(to, unit) > height) {
      to.pop_back();
      break;
    }
    from.erase(nearest);
  }
  while (!from.empty() && stackHeight(from, unit) > height) {
    const auto nearest = nearestTheVertical(from);
    (*nearest)->shown = false;
    from.erase(nearest);
  }
}

/// Outside labels that cover one another stand instead in a column on each side of the pie, in the order of their
/// slices down the page: each level with its slice where its neighbours leave room, moved up or down just enough to
/// clear them within the room's top and bottom, and out on the circle of outside labels at its height, so that it
/// covers no slice. A side that cannot hold its labels hands those nearest the vertical to the other side, and
/// what neither holds is left out.
void spreadOutsideLabels(std::vector<PieLabel>& labels, GDIPOINTtag centre, int outsideRadius, int unit,
                         const GDIRECTtag& room) {
  std::vector<PieLabel*> outside;
  for (PieLabel& label : labels) {
    if (label.outside) outside.push_back(&label);
  }
  if (outside.size() < 2 || !anyOverlap(outside)) return;
  std::vector<PieLabel*> sides[2];
  for (PieLabel* label : outside) sides[leftHalf(label->mid) ? 1 : 0].push_back(label);
  const int height = zvt::subSat(room.bottom, room.top);
  balanceSides(sides[1], sides[0], unit, height);
  balanceSides(sides[0], sides[1], unit, height);
  for (int s = 0; s < 2; ++s) {
    const bool left = s == 1;
    std::vector<PieLabel*>& side = sides[s];
    const auto wish = [&](const PieLabel* label) {
      return along(label->sliceCentre, label->mid, outsideRadius).y - label->height() / 2;
    };
    std::stable_sort(side.begin(), side.end(), [&](const PieLabel* a, const PieLabel* b) { return wish(a) < wish(b); });
    std::vector<int> wishes, heights;
    for (const PieLabel* label : side) {
      wishes.push_back(wish(label));
      heights.push_back(label->height());
    }
    const std::vector<int> tops = stackedTops(wishes, heights, unit, room.top, room.bottom);
    for (std::size_t k = 0; k < side.size(); ++k) {
      PieLabel& label = *side[k];
      const int middle = zvt::addSat(tops[k], heights[k] / 2);
      const double dy = static_cast<double>(middle) - centre.y;
      const double r = outsideRadius;
      const int dx = toInt(std::sqrt(std::max(0.0, r * r - dy * dy)));
      label.at = {left ? zvt::subSat(centre.x, dx) : zvt::addSat(centre.x, dx), middle};
      label.align = left ? RightMiddle : LeftMiddle;
    }
  }
}

/// +1 when slices run clockwise on the page, -1 when the chart reverses them.
float sliceDirection(const PieInfo& info) { return (info.flags & ReverseFlag) != 0 ? -1.0f : 1.0f; }

/// Where the first slice starts: straight up, turned by the chart's start angle in tenths of a degree.
float firstSliceAngle(const PieInfo& info) {
  return static_cast<float>(static_cast<int>(info.startAngle)) * TenthsToRadians + Up;
}

/// Whether point i of a pie gets a label: the series labels its points and the point does not opt out.
bool labelled(const DataSeries& series, const DataPoint& point) {
  return series.labelFlags() != 0 && (point.labelFlags & NoLabelBit) == 0;
}

/// Whether a doughnut segment or a breakout bar's segment gets a label: unless the point opts out, it has one
/// whenever it has a text, its own label item among them, whatever the series' flags.
bool segmentLabelled(const DataPoint& point) { return (point.labelFlags & NoLabelBit) == 0; }

/// One 2D pie as its steps see it. Labels that leave the chart shrink the radius while they are laid out.
struct PieShape {
  DataSet& values;
  DataSet* explosions;
  GDIPOINTtag centre;
  int radius;
  float start;
  float direction;
  /// Whether exploded slices move out from the centre; a pie of one slice stays put.
  bool moveSlices;
  /// The box that outside labels keep within.
  GDIRECTtag room;

  /// The centre of slice i, moved out along its mid angle by its explosion in percent of the radius.
  GDIPOINTtag sliceCentre(int i, double mid) const {
    if (!moveSlices) return centre;
    return along(centre, mid, explosionAt(*explosions, i) * radius / 100);
  }
};

/// Where a label stands from its slice's centre.
struct LabelSpot {
  int distance = 0;
  std::uint32_t align = CentreMiddle;
  bool outside = false;
};

/// Inside at five sevenths or half the radius, or outside at eight sevenths and aligned by its sector; best fit takes
/// the first of the inside places where the label fits the slice. A pie of one slice centres its label.
LabelSpot spotFor(Placement placement, const Slice& slice, int width, int height, const PieShape& pie) {
  LabelSpot spot;
  if (pie.values.count() < 2) return spot;
  const int r = pie.radius;
  const int insideEnd = r * 5 / 7;
  const bool reverse = pie.direction < 0;
  switch (placement) {
    case Placement::InsideEnd: spot.distance = insideEnd; break;
    case Placement::Centre: spot.distance = r / 2; break;
    case Placement::OutsideEnd: spot.outside = true; break;
    case Placement::BestFit:
      if (labelFitsSlice(width, height, slice.mid, insideEnd, r, slice.start, slice.end, reverse)) {
        spot.distance = insideEnd;
      } else if (labelFitsSlice(width, height, slice.mid, r / 2, r, slice.start, slice.end, reverse)) {
        spot.distance = r / 2;
      } else {
        spot.outside = true;
      }
      break;
  }
  if (spot.outside) {
    spot.distance = outsideDistance(r);
    spot.align = outsideAlign(slice.mid);
  }
  return spot;
}

/// The radius at which an outside label's box, at angle `mid`, comes back within the room of the labels and its
/// margin, found along the direction in which it overshoots more; the radius as it is when the box stays within.
int radiusWithinRoom(const GDIRECTtag& room, int radius, const GDIRECTtag& box, double mid) {
  const auto overshoot = [](int low, int high, int from, int to) {
    if (low < from - LabelMargin) return from - low;
    if (high > to + LabelMargin) return high - to;
    return 0;
  };
  const int ox = overshoot(box.left, box.right, room.left, room.right);
  const int oy = overshoot(box.top, box.bottom, room.top, room.bottom);
  if (oy < ox && ox != 0) {
    const double cosine = std::cos(mid);
    return cosine == 0 ? radius - ox : radius - toInt(std::fabs(ox / cosine));
  }
  if (oy != 0) {
    const double sine = std::sin(mid);
    return sine == 0 ? radius - oy : radius - toInt(std::fabs(oy / sine));
  }
  return radius;
}

/// How far the pie shrinks for its outside labels: to each proposed radius, but not below half the first one, and
/// for a limited number of tries.
struct Shrinking {
  int half;
  int tries = 0;
  /// No more shrinking: the labels stand where they are laid out.
  bool final = false;

  /// Takes a proposed radius and answers whether to lay the labels out again.
  bool take(int proposal, int& radius) {
    if (proposal > half) {
      radius = proposal;
    } else {
      radius = half;
      final = true;
    }
    ++tries;
    // After the last try the labels made so far stand; otherwise the pass starts again.
    if (tries > MaxRadiusTries) {
      final = true;
      return false;
    }
    return true;
  }
};

/// How far the widest overshoot of an outside label's box, once spread, leaves the room's left or right side and its
/// margin; 0 when every one stays within.
int overshootAcross(const std::vector<PieLabel>& labels, const GDIRECTtag& room) {
  int most = 0;
  for (const PieLabel& label : labels) {
    if (!label.outside || !label.shown) continue;
    const GDIRECTtag box = label.box();
    most = std::max({most, room.left - LabelMargin - box.left, box.right - room.right - LabelMargin});
  }
  return most;
}

/// Moves an outside label that the pie could not shrink enough for back along its row until its box is within the
/// room: a long label never runs off the chart.
void keepAcrossWithin(std::vector<PieLabel>& labels, const GDIRECTtag& room) {
  for (PieLabel& label : labels) {
    if (!label.outside) continue;
    const GDIRECTtag box = label.box();
    if (box.left < room.left) {
      label.at.x = zvt::addSat(label.at.x, room.left - box.left);
    } else if (box.right > room.right) {
      label.at.x = zvt::subSat(label.at.x, box.right - room.right);
    }
  }
}

/// The labels of the pie's slices, laid out, placed and aligned, crowded outside ones spread apart. An outside label
/// that leaves the chart by more than the margin, where it stands alone or once spread, shrinks the pie, and the labels
/// are laid out again on the smaller pie; what the pie cannot shrink enough for is moved back within.
std::vector<PieLabel> layOutLabels(Chart& owner, const DataSeries& series, PieShape& pie) {
  std::vector<PieLabel> labels;
  const int unit = static_cast<int>(zvt::ownVDPI(owner.chunkerInfo) / 20);
  Shrinking shrinking{pie.radius / 2};
  for (bool again = true; again;) {
    labels.clear();
    again = false;
    walkSlices(pie.values, pie.start, pie.direction, NextStart::InOneTurn, [&](const Slice& slice) {
      const int i = slice.index;
      const double mid = slice.mid;
      if (!labelled(series, pie.values.at(i)) || !(slice.share > 0)) return true;
      const GDIPOINTtag c = pie.sliceCentre(i, mid);
      std::unique_ptr<zvt::TextObject> label = pieLabel(owner, series, pie.values, i);
      if (!label) return true;
      if (label->showsChangeItem() || hasSpace(pie.values.dataLabelAt(i))) narrow(*label);
      const int width = label->getBoundingBoxWidth();
      const int height = label->getBoundingBoxHeight();
      const Placement placement = placementOf(pie.values.at(i).labelFlags, series.labelFlags());
      const LabelSpot spot = spotFor(placement, slice, width, height, pie);
      if (spot.outside && !shrinking.final) {
        const GDIRECTtag box = alignedBox(along(c, mid, spot.distance), width, height, spot.align);
        const int proposal = radiusWithinRoom(pie.room, pie.radius, box, mid);
        if (proposal != pie.radius) {
          again = shrinking.take(proposal, pie.radius);
          return false;
        }
      }
      labels.push_back(
          {std::move(label), mid, along(c, mid, spot.distance), slice.start, slice.sweep, spot.align, spot.outside, c});
      return true;
    });
    if (again) continue;
    spreadOutsideLabels(labels, pie.centre, outsideDistance(pie.radius), unit, pie.room);
    const int over = overshootAcross(labels, pie.room);
    if (over > 0 && !shrinking.final) again = shrinking.take(zvt::subSat(pie.radius, over), pie.radius);
  }
  keepAcrossWithin(labels, pie.room);
  return labels;
}

/// The angle of the slice's arc nearest `towards`: the angle itself where the arc reaches it, else the nearer end.
double arcAngleNearest(const PieLabel& label, double towards) {
  const double turn = label.sweep < 0 ? -1.0 : 1.0;
  const double span = std::fabs(label.sweep);
  const double past = zvt::Math::normalizeAngle(turn * (towards - label.start), 0);
  if (past <= span) return towards;
  return past - span < TwoPi - past ? label.start + label.sweep : label.start;
}

/// Adds p to the end of a line unless the line already ends there.
void extendLine(std::vector<GDIPOINTtag>& line, GDIPOINTtag p) {
  if (p.x != line.back().x || p.y != line.back().y) line.push_back(p);
}

/// The leader line from `edge` on the slice's arc to the side of its label that faces it, a short level piece first
/// when it meets the label's left or right side.
std::vector<GDIPOINTtag> leaderFrom(GDIPOINTtag edge, const GDIRECTtag& box, int gap) {
  const int middle = (box.top + box.bottom) / 2;
  std::vector<GDIPOINTtag> line{edge};
  const auto add = [&](GDIPOINTtag p) { extendLine(line, p); };
  if (box.left > edge.x) {
    add({box.left - gap, middle});
    add({box.left, middle});
  } else if (box.right < edge.x) {
    add({box.right + gap, middle});
    add({box.right, middle});
  } else if (box.top > edge.y) {
    add({edge.x, box.top});
  } else if (box.bottom < edge.y) {
    add({edge.x, box.bottom});
  }
  return line;
}

/// A leader that goes round the pie: out from the slice's arc at the angle nearest the label, along a circle
/// between the pie and the ring of outside labels, then to the point of the label's box nearest the pie's centre.
std::vector<GDIPOINTtag> leaderRoundThePie(const PieLabel& label, int radius) {
  const GDIPOINTtag c = label.sliceCentre;
  const GDIRECTtag box = label.box();
  const GDIPOINTtag near{std::clamp(c.x, box.left, box.right), std::clamp(c.y, box.top, box.bottom)};
  const double towards = std::atan2(static_cast<double>(near.y) - c.y, static_cast<double>(near.x) - c.x);
  const double from = arcAngleNearest(label, towards);
  const double turn = zvt::Math::normalizeAngle(towards - from + Pi, 0) - Pi;
  const double round = (radius + outsideDistance(radius)) / 2.0;
  const int steps = 1 + static_cast<int>(std::fabs(turn) / LeaderStep);
  std::vector<GDIPOINTtag> line{along(c, from, radius)};
  const auto add = [&](GDIPOINTtag p) { extendLine(line, p); };
  for (int k = 0; k <= steps; ++k) add(along(c, from + turn * k / steps, round));
  add(near);
  return line;
}

/// The leader line of a label, from the middle of its slice's edge; a label moved away from its slice, so that
/// this line would cut through the pie, is reached round the pie instead. A line that cuts through the pie either
/// way is left out.
void drawLeaderLine(const PieLabel& label, int radius, int gap, const zvt::Pen& pen, zvt::ZVVect& vect) {
  const auto crosses = [&](const std::vector<GDIPOINTtag>& line) {
    if (line.size() < 2) return true;
    for (std::size_t k = 1; k < line.size(); ++k) {
      if (lineCrossesPieChart(line[k - 1], line[k], label.sliceCentre, radius, false)) return true;
    }
    return false;
  };
  std::vector<GDIPOINTtag> line = leaderFrom(along(label.sliceCentre, label.mid, radius), label.box(), gap);
  if (crosses(line)) line = leaderRoundThePie(label, radius);
  if (!crosses(line)) vect.polyline(line.data(), static_cast<unsigned int>(line.size()), &pen, nullptr);
}

/// The colour that the chart's area shows behind the pie: its own fill, else the page's background.
ColorRef areaColour(const Chart& owner) {
  const zvt::Brush* fill = owner.border.brush();
  if (fill != nullptr && fill->style() != zvt::BrushStyle::Null) return fill->color();
  return owner.chunkerInfo.vectorBackgroundBrush().color();
}

/// A leader line takes the slices' pen, unless that pen would not show on the chart's area (a white pen that parts
/// the slices of a pie on white): then it is the thinnest line in the colour of its label's text.
zvt::Pen leaderPen(const Chart& owner, const PieLabel& label, const zvt::Pen& slicePen) {
  if (slicePen.style() != zvt::PenStyle::Null && slicePen.color() != areaColour(owner)) return slicePen;
  const zvt::Pen* textPen = label.label->charStyle.textPen();
  return zvt::Pen(textPen != nullptr ? textPen->color() : 0, 0);
}

/// The labels over the slices, each with its leader line when the series asks for them.
void drawPieLabels(const Chart& owner, const DataSeries& series, std::vector<PieLabel>& labels, const PieShape& pie,
                   const zvt::Pen& pen, zvt::ZVVect& vect) {
  const int gap = static_cast<int>(zvt::ownHDPI(owner.chunkerInfo) / 20);
  const bool leaders = (series.labelFlags() & LeaderLineBit) != 0;
  for (PieLabel& label : labels) {
    if (!label.shown) continue;
    label.render();
    if (leaders) drawLeaderLine(label, pie.radius, gap, leaderPen(owner, label, pen), vect);
  }
}

}  // namespace

std::unique_ptr<zvt::TextObject> pieLabel(Chart& chart, const DataSeries& series, DataSet& values, int i) {
  const DataPoint& point = values.at(i);
  const zvt::Style* own = nullptr;
  if (!point.styleIndex.isSet()) {
    own = series.data.at(i).style();
  } else if (point.styleIndex.value() >= 0) {
    own = series.data.at(point.styleIndex.value()).style();
  }
  return makeLabel(chart, series, point, values.dataLabelAt(i), own, chart.text, {});
}

double largestExplosion(const DataSet& explosions, int n) {
  double m = 0;
  for (int i = 0; i < n; ++i) {
    const DataPoint& point = explosions.at(i);
    if (point.hasNumber()) m = std::max(m, point.number.value());
  }
  return m;
}

namespace {

/// The room that k pies of radius r take side by side, gaps included.
std::int64_t gridSpan(int k, std::int64_t r) {
  return std::int64_t{k} * 2 * r + (std::int64_t{k} * GridGapPercent - GridGapPercent) * r / 100;
}

}  // namespace

std::int64_t PieGrid::radiusWithin(int width, int height) const {
  const std::int64_t byWidth = std::int64_t{width} * 100 / (std::int64_t{columns} * GridStepPercent - GridGapPercent);
  const std::int64_t byHeight = std::int64_t{height} * 100 / (std::int64_t{rows} * GridStepPercent - GridGapPercent);
  return std::min(byWidth, byHeight);
}

void PieGrid::forEachCentre(GDIPOINTtag centre, std::int64_t r, int n,
                            const std::function<void(int k, int x, int y)>& visit) const {
  const std::int64_t step = r * GridStepPercent / 100;
  const std::int64_t firstX = centre.x - gridSpan(columns, r) / 2 + r;
  std::int64_t x = firstX;
  std::int64_t y = centre.y - gridSpan(rows, r) / 2 + r;
  for (int k = 0; k < n; ++k) {
    visit(k, zvt::saturate<int>(x), zvt::saturate<int>(y));
    x += step;
    if ((k + 1) % columns == 0) {
      y += step;
      const bool lastRowNext = (k + 1) / columns == rows - 1;
      x = lastRowNext ? centre.x - gridSpan(lastRow, r) / 2 + r : firstX;
    }
  }
}

PieGrid pieGrid(int pies) {
  PieGrid grid;
  if (pies < 1) return grid;
  grid.rows = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(pies))));
  grid.columns = (grid.rows + pies - 1) / grid.rows;
  grid.lastRow = pies % grid.columns == 0 ? grid.columns : pies % grid.columns;
  return grid;
}

float pieRelativeAngle(float a, float b) {
  const float d = std::fabs(a - b);
  return d <= Pi ? d : std::fabs(a - TwoPi - b);
}

bool labelFitsSlice(int width, int height, double angle, int distance, int radius, double start, double end,
                    bool reverse) {
  const int x = toInt(std::cos(angle) * distance);
  const int y = toInt(std::sin(angle) * distance);
  const std::int64_t limit = std::int64_t{radius} + PieTolerance;
  int inSlice = 0, inPie = 0;
  for (const int dx : {-width / 2, width / 2}) {
    for (const int dy : {-height / 2, height / 2}) {
      const std::int64_t px = std::int64_t{x} + dx;
      const std::int64_t py = std::int64_t{y} + dy;
      double a = 0;
      if (px == 0) {
        a = py > 0 ? Pi / 2 : py < 0 ? 3 * Pi / 2 : 0;
      } else if (py == 0) {
        a = px < 0 ? Pi : 0;
      } else {
        a = std::atan(static_cast<double>(py) / static_cast<double>(px));
        if (px < 0) a += Pi;
        if (a < 0) a += TwoPi;
      }
      if ((a < start && end > TwoPi) || (reverse && a < end && start > TwoPi)) a += TwoPi;
      const bool within = reverse ? end - SliceTolerance <= a && a <= start + SliceTolerance
                                  : start - SliceTolerance <= a && a <= end + SliceTolerance;
      if (within) ++inSlice;
      if (px * px + py * py <= limit * limit) ++inPie;
    }
  }
  return inSlice >= 3 && inPie >= 3;
}

bool lineCrossesPieChart(GDIPOINTtag a, GDIPOINTtag b, GDIPOINTtag centre, int radius, bool testA) {
  const auto squared = [](std::int64_t dx, std::int64_t dy) { return dx * dx + dy * dy; };
  const std::int64_t r2 = std::int64_t{radius} * radius;
  if (squared(std::int64_t{b.x} - centre.x, std::int64_t{b.y} - centre.y) < r2) return true;
  if (testA && squared(std::int64_t{a.x} - centre.x, std::int64_t{a.y} - centre.y) < r2) return true;
  if (a.x == b.x && a.y == b.y) return false;
  // The foot of the perpendicular from the centre onto the line through a and b.
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double t =
      ((static_cast<double>(centre.x) - a.x) * dx + (static_cast<double>(centre.y) - a.y) * dy) / (dx * dx + dy * dy);
  // Rounded by adding a half and cutting the fraction off, as the foot is placed.
  const auto fx = static_cast<std::int64_t>(std::trunc(a.x + t * dx + 0.5));
  const auto fy = static_cast<std::int64_t>(std::trunc(a.y + t * dy + 0.5));
  const auto between = [](std::int64_t f, std::int64_t p, std::int64_t q) {
    if (p == q) return f == p;
    const std::int64_t span = (p - q) * (p - q);
    return (f - p) * (f - p) < span && (f - q) * (f - q) < span;
  };
  return between(fx, a.x, b.x) && between(fy, a.y, b.y) && squared(fx - centre.x, fy - centre.y) < r2;
}

bool PieSeries::onSeriesAdded(const DataSeries& series) {
  // Members are kept as non-const pointers by the base; the roles read the same objects.
  auto* s = const_cast<DataSeries*>(&series);
  switch (static_cast<std::uint32_t>(series.type())) {
    case SeriesRole::PieValue: values_.push_back(s); return true;
    case SeriesRole::PieExplosion:
      if (explosions_ == nullptr) explosions_ = s;
      return false;
    case SeriesRole::PieStyle:
      if (styles_ == nullptr) styles_ = s;
      return false;
    case SeriesRole::PieFourth:
      if (fourth_ == nullptr) fourth_ = s;
      return false;
    default: return false;
  }
}

std::pair<const zvt::Pen*, const zvt::Brush*> PieSeries::sliceStyle(const DataPoint& point, int i,
                                                                    const zvt::Pen& pen) const {
  static const zvt::Brush grey(DefaultGrey, 0);
  if (point.styleIndex.isSet()) {
    if (point.styleIndex.value() == -1) return {&pen, &chart().pieInfo.brush};
    i = point.styleIndex.value();
  }
  if (styles_ == nullptr) return {&pen, &grey};
  const zvt::Style* style = styles_->data.at(i).style();
  return {ownPenOr(style, &pen), ownBrushOr(style, &grey)};
}

void PieSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText&) {
  if (values_.empty()) throw zvt::Exception(Result::BadArgument, "No data series found for pie chart");
  Chart& owner = chart();
  const PieInfo& info = owner.pieInfo;
  DataSeries& first = *values_.front();
  DataSet* explosions = explosions_ != nullptr ? &explosions_->data : nullptr;
  radius_ =
      (info.flags & RadiusGivenFlag) != 0 ? zvt::saturate<int>(info.radius) : std::min(plot.width(), plot.height()) / 2;
  labelRoom_ = {x, y, zvt::addSat(x, plot.width()), zvt::addSat(y, plot.height())};
  centre_ =
      (info.flags & CentreGivenFlag) != 0 ? info.centre : GDIPOINTtag{x + plot.width() / 2, y + plot.height() / 2};
  for (DataSeries* series : values_) {
    if (series->labelFlags() == 0) continue;
    for (int i = 0; i < series->data.count(); ++i) series->labelAt(i, owner);
  }
  const float start = firstSliceAngle(info);
  const auto subtype = static_cast<std::uint32_t>(owner.graphSubtype);
  const bool doughnut = static_cast<std::uint32_t>(owner.graphForm) == GraphForm::Doughnut;
  grid_ = PieGrid{};
  if (subtype == GraphSubtype::Breakout) {
    breakoutSizes(plot);
    setBreakoutSeries(first, explosions);
    if (static_cast<std::uint32_t>(owner.graphForm) == GraphForm::BreakoutDoughnut) {
      render2DDoughnut(values_, explosions, centre_.x, centre_.y, radius_, vect);
    } else {
      render2DBreakoutPie(plot, first, explosions, vect);
    }
    return;
  }
  if (subtype != GraphSubtype::SeveralPies) {
    if (doughnut) {
      render2DDoughnut(values_, explosions, centre_.x, centre_.y, radius_, vect);
    } else {
      render2DPie(plot, first, first.data, explosions, centre_.x, centre_.y, radius_, start, first.pen.value(), vect);
    }
    return;
  }
  const int n = static_cast<int>(values_.size());
  grid_ = pieGrid(n);
  const std::int64_t r = grid_.radiusWithin(plot.width(), plot.height());
  radius_ = zvt::saturate<int>(r);
  grid_.forEachCentre(centre_, r, n, [&](int k, int x, int y) {
    DataSeries& series = *values_[static_cast<std::size_t>(k)];
    if (doughnut) {
      render2DDoughnut({&series}, nullptr, x, y, radius_, vect);
    } else {
      render2DPie(plot, series, series.data, nullptr, x, y, radius_, start, series.pen.value(), vect);
    }
  });
}

void PieSeries::render2DPie(Plot&, const DataSeries& series, DataSet& values, DataSet* explosions, int cx, int cy,
                            int radius, float start, const zvt::Pen& pen, zvt::ZVVect& vect, GDIPOINTtag* firstEdge,
                            GDIPOINTtag* lastEdge, const std::function<void(int radius)>& beforeSlices) {
  Chart& owner = chart();
  const int n = values.count();
  const int r = explosions != nullptr ? reduced(radius, largestExplosion(*explosions, n)) : radius;
  PieShape pie{values,    explosions, {cx, cy}, r, start, sliceDirection(owner.pieInfo), explosions != nullptr && n > 1,
               labelRoom_};
  std::vector<PieLabel> labels;
  if (series.labelFlags() != 0) labels = layOutLabels(owner, series, pie);
  if (beforeSlices) beforeSlices(pie.radius);

  walkSlices(values, start, pie.direction, NextStart::InOneTurn, [&](const Slice& slice) {
    const int i = slice.index;
    const zvt::VArc arc(pie.sliceCentre(i, slice.mid), slice.start, slice.sweep, pie.radius, pie.radius, 0.0f);
    if (slice.share > 0) {
      const auto [p, b] = sliceStyle(values.at(i), i, pen);
      vect.pie(arc, p, b, nullptr);
    }
    if (i == n - 1 && firstEdge != nullptr && lastEdge != nullptr) {
      *firstEdge = arc.startPoint();
      *lastEdge = arc.endPoint();
    }
    return true;
  });
  if (!labels.empty()) drawPieLabels(owner, series, labels, pie, pen, vect);
}

void PieSeries::render2DDoughnut(const std::vector<DataSeries*>& rings, DataSet* explosions, int cx, int cy, int radius,
                                 zvt::ZVVect& vect) {
  if (rings.empty()) return;
  Chart& owner = chart();
  const float d = sliceDirection(owner.pieInfo);
  const int holePercent = owner.pieInfo.holeSize == 0 ? DefaultHolePercent : zvt::saturate<int>(owner.pieInfo.holeSize);
  bool exploded = false;
  int r = radius;
  if (explosions != nullptr && explosions->count() > 0) {
    const double m = largestExplosion(*explosions, explosions->count());
    exploded = m > 0;
    r = reduced(radius, m);
  }
  // A hole of 100% or more leaves rings of width 0.
  const int hole = static_cast<int>(std::min<std::int64_t>(std::int64_t{holePercent} * r / 100, r));
  const int width = (r - hole) / static_cast<int>(rings.size());
  const int overlapBy = width / 50;
  GDIRECTtag inner{cx - hole, cy - hole, cx + hole, cy + hole};
  int innerRadius = hole;
  int labelRadius = hole + width / 2;
  std::vector<std::pair<std::unique_ptr<zvt::TextObject>, GDIPOINTtag>> labels;
  zvt::Poly<GDIPOINTtag, int> outline;
  const float start = firstSliceAngle(owner.pieInfo);
  for (std::size_t k = 0; k < rings.size(); ++k) {
    DataSeries& ring = *rings[k];
    DataSet& data = ring.data;
    GDIRECTtag outer{inner.left - width, inner.top - width, inner.right + width, inner.bottom + width};
    const bool outermost = k + 1 == rings.size();
    walkSlices(data, start, d, NextStart::AsItStands, [&](const Slice& slice) {
      const int i = slice.index;
      if (!(slice.share > 0)) return true;
      const float a = slice.start;
      const float e = slice.end;
      const double mid = slice.mid;
      GDIRECTtag in = inner;
      GDIRECTtag out = outer;
      if (exploded && outermost) {
        const GDIPOINTtag c = along({cx, cy}, mid, radius * explosionAt(*explosions, i) / 100);
        in = {c.x - innerRadius, c.y - innerRadius, c.x + innerRadius, c.y + innerRadius};
        const int o = innerRadius + width;
        out = {c.x - o, c.y - o, c.x + o, c.y + o};
      }
      outline.reset();
      outline.addArc(zvt::VArc(in, e, a, 0.0f, d > 0), ArcSteps);
      outline.addArc(zvt::VArc(out, a, e, 0.0f, d < 0), ArcSteps);
      const auto [p, b] = sliceStyle(data.at(i), i, ring.pen.value());
      vect.polygon(outline.points(), static_cast<unsigned int>(outline.pointCount()), p, b, nullptr);
      if (segmentLabelled(data.at(i))) {
        if (std::unique_ptr<zvt::TextObject> label = pieLabel(owner, ring, data, i)) {
          const GDIPOINTtag centre{(in.left + in.right) / 2, (in.top + in.bottom) / 2};
          labels.emplace_back(std::move(label), along(centre, mid, data.count() == 1 ? 0 : labelRadius));
        }
      }
      return true;
    });
    inner = {outer.left + overlapBy, outer.top + overlapBy, outer.right - overlapBy, outer.bottom - overlapBy};
    innerRadius += width;
    labelRadius += width;
  }
  for (auto& [label, at] : labels) label->render(at.x, at.y, ZVAlignPointtag::Centre, nullptr);
}

void PieSeries::breakoutSizes(const Plot& plot) {
  const BreakoutInfo& info = chart().breakoutInfo;
  // A negative second size counts as 0; a gap that would leave no positive divisor counts as 0.
  const std::int64_t size = std::max(0, info.value1);
  std::int64_t gap = info.value2;
  if (size + 100 + gap / 2 <= 0) gap = 0;
  std::int64_t d = (chart().pieInfo.flags & RadiusGivenFlag) != 0
                       ? std::int64_t{radius_} * 2
                       : std::int64_t{plot.width()} * 100 / (size + 100 + gap / 2);
  if (plot.height() < d) d = plot.height();
  std::int64_t d2 = d * size / 100;
  if (plot.height() < d2) {
    d2 = plot.height();
    d = size > 0 ? d2 * 100 / size : d;
  }
  const std::int64_t total = gap * (d / 2) / 100 + d + d2;
  const std::int64_t cx = centre_.x;
  radius_ = zvt::saturate<int>(d / 2);
  centre_.x = zvt::saturate<int>(cx - (total - d) / 2);
  secondRadius_ = zvt::saturate<int>(d2 / 2);
  secondCentre_ = {zvt::saturate<int>(cx + (total - d2) / 2), centre_.y};
}

void PieSeries::setBreakoutSeries(const DataSeries& series, DataSet* explosions) {
  Chart& owner = chart();
  const BreakoutInfo& info = owner.breakoutInfo;
  auto& data = const_cast<DataSet&>(series.data);
  const int n = data.count();
  std::vector<unsigned int>& indices = owner.breakoutPoints;
  // The list lasts as long as the chart and every render splits again: an index it holds is not added twice.
  std::vector<bool> held(static_cast<std::size_t>(n), false);
  for (const unsigned int index : indices) {
    if (index < static_cast<unsigned int>(n)) held[index] = true;
  }
  const auto append = [&](int i) {
    if (held[static_cast<std::size_t>(i)]) return;
    held[static_cast<std::size_t>(i)] = true;
    indices.push_back(static_cast<unsigned int>(i));
  };
  const double v = info.splitValue;
  switch (info.splitType) {
    case 1:
      for (int i = std::max(0, n - std::clamp(toInt(v), 0, n)); i < n; ++i) append(i);
      break;
    case 2:
      // A point that never received a number stands for 0.
      for (int i = 0; i < n; ++i) {
        if (data.at(i).number.value() < v) append(i);
      }
      break;
    case 3:
      // Without a total there are no shares to compare, and nothing breaks out.
      if (data.totalValue(false) == 0) break;
      for (int i = 0; i < n; ++i) {
        if (data.percentageAt(i, false) < v) append(i);
      }
      break;
    default: break;
  }
  std::vector<bool> out(static_cast<std::size_t>(n), false);
  breakoutCount_ = 0;
  for (const unsigned int index : indices) {
    if (index < static_cast<unsigned int>(n) && !out[index]) {
      out[index] = true;
      ++breakoutCount_;
    }
  }
  mainValues_.reset();
  mainExplosions_.reset();
  secondValues_.reset();
  secondExplosions_.reset();
  if (breakoutCount_ == 0) return;
  const auto copy = [](DataSet& into, const DataPoint& point, int styleIndex) {
    DataPoint& target = into.pointAt(into.count());
    target = point;
    target.styleIndex.set(styleIndex);
  };
  double explosionSum = 0;
  for (int i = 0; i < n; ++i) {
    const bool leaves = out[static_cast<std::size_t>(i)];
    copy(leaves ? secondValues_ : mainValues_, data.at(i), i);
    if (explosions != nullptr) {
      copy(leaves ? secondExplosions_ : mainExplosions_, explosions->at(i), i);
      if (!leaves) explosionSum += explosionAt(*explosions, i);
    }
  }
  DataPoint& other = mainValues_.pointAt(mainValues_.count());
  other.setNumber(secondValues_.totalValue(true));
  other.styleIndex.set(-1);
  if (series.labelFlags() != 0) {
    const_cast<DataSeries&>(series).labelForPoint(other, mainValues_.count() - 1, owner, true);
  }
  if (explosions != nullptr) {
    DataPoint& otherExplosion = mainExplosions_.pointAt(mainExplosions_.count());
    otherExplosion.setNumber(explosionSum / mainExplosions_.count());
  }
}

void PieSeries::render2DBreakoutPie(Plot& plot, DataSeries& series, DataSet* explosions, zvt::ZVVect& vect) {
  Chart& owner = chart();
  const zvt::Pen& pen = series.pen.value();
  const zvt::Pen connector = pen.style() == zvt::PenStyle::Null ? zvt::Pen(ConnectorGrey, 0) : pen;
  DataSet& main = breakoutCount_ == 0 ? series.data : mainValues_;
  const bool reverse = (owner.pieInfo.flags & ReverseFlag) != 0;
  float start = main.count() > 0 ? static_cast<float>(main.percentageAt(main.count() - 1, true)) * TwoPi * 0.5f : 0;
  if (reverse) start = TwoPi - start;
  if (breakoutCount_ == 0) {
    render2DPie(plot, series, series.data, explosions, centre_.x, centre_.y, radius_, start, pen, vect);
    return;
  }
  DataSet* mainExplosions = explosions != nullptr ? &mainExplosions_ : nullptr;
  DataSet* secondExplosions = explosions != nullptr ? &secondExplosions_ : nullptr;
  GDIPOINTtag p1{}, p2{};
  render2DPie(plot, series, mainValues_, mainExplosions, centre_.x, centre_.y, radius_, start, pen, vect, &p1, &p2);
  const auto form = static_cast<std::uint32_t>(owner.graphForm);
  if (form == GraphForm::SecondPie) {
    // The connectors touch the second pie as it is drawn, after its labels may have shrunk it.
    const auto connect = [&](int drawn) {
      tangentLine(p1, secondExplosions, start, drawn, connector, vect);
      tangentLine(p2, secondExplosions, start, drawn, connector, vect);
    };
    render2DPie(plot, series, secondValues_, secondExplosions, secondCentre_.x, secondCentre_.y, secondRadius_, start,
                pen, vect, nullptr, nullptr, connect);
    return;
  }
  if (form != GraphForm::BreakoutBar) return;
  const int r2 = secondRadius_;
  const int w = r2 * 6 / 5;
  const int right = secondCentre_.x + w / 2;
  const int left = right - w;
  int bottom = secondCentre_.y + r2;
  for (int i = secondValues_.count() - 1; i >= 0; --i) {
    const int h = toInt(2.0 * r2 * secondValues_.percentageAt(i, true));
    const int top = bottom - h;
    const DataPoint& point = secondValues_.at(i);
    const auto [p, b] = sliceStyle(point, i, pen);
    vect.rect(left, bottom, right, top, p, b, nullptr);
    if (segmentLabelled(point)) {
      if (std::unique_ptr<zvt::TextObject> label = pieLabel(owner, series, secondValues_, i)) {
        int lx = (left + right) / 2;
        int ly = bottom - h / 2;
        if ((series.labelFlags() & 0x10) != 0) {
          ly = top + label->getBoundingBoxHeight();
        } else if ((series.labelFlags() & 0x40) != 0) {
          lx = right + label->getBoundingBoxWidth() / 2;
        }
        label->render(lx, ly, ZVAlignPointtag::Centre, nullptr);
      }
    }
    bottom = top;
  }
  const GDIPOINTtag& upper = p1.y < p2.y ? p1 : p2;
  const GDIPOINTtag& lower = p1.y < p2.y ? p2 : p1;
  vect.line(upper.x, upper.y, left, bottom, &connector, nullptr);
  vect.line(lower.x, lower.y, left, secondCentre_.y + r2, &connector, nullptr);
}

void PieSeries::tangentLine(GDIPOINTtag p, DataSet* explosions, float start, int radius, const zvt::Pen& pen,
                            zvt::ZVVect& vect) {
  const GDIPOINTtag c2 = secondCentre_;
  // The radius as drawn is already reduced by the largest explosion.
  const int r2 = radius;
  GDIPOINTtag t1{}, t2{};
  if (explosions == nullptr) {
    // A point inside the second pie has no tangent and gets no connector.
    if (!zvt::Geometry::calculateTangents(c2.x, c2.y, r2, p.x, p.y, t1, t2)) return;
    const GDIPOINTtag& t = std::abs(p.y - t1.y) < std::abs(p.y - t2.y) ? t1 : t2;
    vect.line(p.x, p.y, t.x, t.y, &pen, nullptr);
    return;
  }
  const float d = sliceDirection(chart().pieInfo);
  const int n = secondValues_.count();
  const bool above = p.y < centre_.y;
  std::vector<GDIPOINTtag> candidates;
  walkSlices(secondValues_, zvt::Math::normalizeAngle(start, 0), d, NextStart::AsItStands, [&](const Slice& slice) {
    const int i = slice.index;
    const float a = slice.start;
    const float e = slice.end;
    const GDIPOINTtag c = n > 1 ? along(c2, slice.mid, explosionAt(*explosions, i) * r2 / 100) : c2;
    if (zvt::Geometry::calculateTangents(c.x, c.y, r2, p.x, p.y, t1, t2)) {
      const GDIPOINTtag t = above ? (t1.y < c2.y ? t1 : t2) : (t1.y > c2.y ? t1 : t2);
      // Point directions run against arc angles on this page, so the direction is negated to compare.
      if (zvt::Geometry::angleInRange(-zvt::Geometry::angleBetweenPoints(c, t), a, e)) candidates.push_back(t);
    }
    const zvt::VArc arc(c, a, slice.sweep, r2, r2, 0.0f);
    for (const GDIPOINTtag& q : {arc.startPoint(), arc.endPoint()}) {
      if (above ? q.y < c2.y : q.y > c2.y) candidates.push_back(q);
    }
    return true;
  });
  if (candidates.empty()) return;
  const double ref = zvt::Math::normalizeAngle(static_cast<double>(zvt::Geometry::angleBetweenPoints(p, c2)), -Pi);
  const GDIPOINTtag* best = &candidates.front();
  double widest = -1;
  for (const GDIPOINTtag& q : candidates) {
    const double spread =
        std::fabs(ref - zvt::Math::normalizeAngle(static_cast<double>(zvt::Geometry::angleBetweenPoints(p, q)), -Pi));
    if (spread > widest) {
      widest = spread;
      best = &q;
    }
  }
  vect.line(p.x, p.y, best->x, best->y, &pen, nullptr);
}

}  // namespace charttovect
