#include "garvel/component/charttovect/series/CandlestickSeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "zvt/base/Saturate.h"
#include "zvt/device/Marker.h"

namespace charttovect {

namespace {

constexpr ColorRef Rising = 0xFFFFFF;
constexpr ColorRef Falling = 0x000000;
constexpr double BodyFraction = 5.0;
constexpr double LabelInches = 0.1;

void take(DataSeries*& role, const DataSeries& series) {
  if (role == nullptr) role = const_cast<DataSeries*>(&series);
}

/// Where each role stands among the roles, in drawing order.
constexpr std::size_t OpeningAt = 0;
constexpr std::size_t FirstExtremeAt = 1;
constexpr std::size_t SecondExtremeAt = 2;
constexpr std::size_t ClosingAt = 3;

/// The roles in drawing order, opening, the two extremes, closing, with each one's points in plot coordinates.
struct Roles {
  std::array<DataSeries*, 4> series{};
  std::array<Points, 4> points;
  int count = 0;  ///< the most points that a role has
};

Roles sizedRoles(const std::array<DataSeries*, 4>& series) {
  Roles roles;
  roles.series = series;
  for (std::size_t r = 0; r < series.size(); ++r) {
    if (series[r] == nullptr) continue;
    roles.points[r].resize(static_cast<std::size_t>(series[r]->data.count()));
    roles.count = std::max(roles.count, series[r]->data.count());
  }
  return roles;
}

/// The tick that stands in for the body where only one of the opening and closing values exists.
struct Tick {
  std::optional<std::size_t> role;  ///< the role that it marks, if any
  zvt::Marker marker{static_cast<std::uint32_t>(zvt::MarkerShape::Nothing), 0};
  zvt::Pen pen;
  zvt::Brush brush;
};

// The tick: the opening series' when there is no closing one, else the closing series' when there is no opening.
// It is the series' own marker when it has one, else a tick of half a body reaching left from an opening or right
// from a closing point, drawn with the series' line pen (a plain one in place of the null pen) and its fill.
Tick tickOf(const Roles& roles, int halfBody) {
  const DataSeries* opening = roles.series[OpeningAt];
  const DataSeries* closing = roles.series[ClosingAt];
  Tick tick;
  zvt::MarkerShape shape = zvt::MarkerShape::Tick;
  if (opening != nullptr && closing == nullptr) {
    tick.role = OpeningAt;
  } else if (opening == nullptr && closing != nullptr) {
    tick.role = ClosingAt;
    shape = zvt::MarkerShape::RightTick;
  }
  if (!tick.role) return tick;
  const DataSeries& marked = *roles.series[*tick.role];
  const SeriesMarker& own = marked.marker;
  if (hasMarker(own)) {
    tick.marker.setMarker(own.shape, own.size);
  } else {
    tick.marker.setMarker(static_cast<std::uint32_t>(shape), halfBody);
  }
  const zvt::Pen& line = marked.pen.value();
  if (line.style() == zvt::PenStyle::Null) {
    tick.pen.setPen(0, 0, 0, 0, zvt::PenStyle::Solid, zvt::PenEndCap::Round, zvt::PenJoin::Round);
  } else {
    tick.pen = line;
  }
  tick.brush = marked.brush.value();
  return tick;
}

/// The highest and the lowest point of the roles at one index, and how many roles have a point there.
struct Extremes {
  GDIPOINTtag top{};
  GDIPOINTtag bottom{};
  int found = 0;
};

/// Places every role's point p and finds the extremes among them.
Extremes placePoints(const Plot& plot, Roles& roles, int p) {
  const auto at = static_cast<std::size_t>(p);
  Extremes extremes;
  for (std::size_t r = 0; r < roles.series.size(); ++r) {
    const DataSeries* role = roles.series[r];
    if (role == nullptr || role->data.count() <= p) continue;
    const GDIPOINTtag point{plot.getXCoord(*role, p), plot.getYCoord(*role, p)};
    roles.points[r][at] = point;
    if (extremes.found == 0 || point.y < extremes.top.y) extremes.top = point;
    if (extremes.found == 0 || point.y > extremes.bottom.y) extremes.bottom = point;
    ++extremes.found;
  }
  return extremes;
}

/// The open-close bodies, half a body wider than their points on either side, white when the price rises.
void drawBodies(const Plot& plot, int x, int y, const Roles& roles, int halfBody, const zvt::Pen& pen,
                zvt::ZVVect& vect) {
  const DataSeries& opening = *roles.series[OpeningAt];
  const DataSeries& closing = *roles.series[ClosingAt];
  const bool reversed = opening.plotAxis != nullptr && opening.plotAxis->reversed;
  const int bodies = std::min({roles.count, opening.data.count(), closing.data.count()});
  zvt::Brush fill;
  for (int p = 0; p < bodies; ++p) {
    const auto at = static_cast<std::size_t>(p);
    GDIPOINTtag a = roles.points[OpeningAt][at];
    GDIPOINTtag b = roles.points[ClosingAt][at];
    if (isInvalid(a) || isInvalid(b)) continue;
    a.x = zvt::subSat(a.x, halfBody);
    b.x = zvt::addSat(b.x, halfBody);
    if (clipSegment(plot, a, b) == Clip::Outside) continue;
    const bool rising = reversed ? a.y < b.y : a.y > b.y;
    fill.setSolidBrush(rising ? Rising : Falling, 0);
    vect.rect(x + a.x, y + a.y, x + b.x, y + b.y, &pen, &fill, nullptr);
  }
}

}  // namespace

bool CandlestickSeries::onSeriesAdded(const DataSeries& series) {
  switch (static_cast<std::uint32_t>(series.type())) {
    case SeriesRole::FirstExtreme: take(firstExtreme_, series); break;
    case SeriesRole::SecondExtreme: take(secondExtreme_, series); break;
    case SeriesRole::Closing: take(closing_, series); break;
    case SeriesRole::Opening: take(opening_, series); break;
    default: break;
  }
  return true;
}

void CandlestickSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  // A stock chart without its category axis has no category slot to size bodies by: it draws nothing.
  Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) return;
  Chart& owner = chart();
  const int slot = std::abs(categoryAxis->majorIntervalWidth());
  const int halfBody = static_cast<int>(slot / BodyFraction);
  Roles roles = sizedRoles({opening_, firstExtreme_, secondExtreme_, closing_});
  const Tick tick = tickOf(roles, halfBody);

  // Per point, the high-low line through the roles that have one, then the tick.
  for (int p = 0; p < roles.count; ++p) {
    const Extremes extremes = placePoints(plot, roles, p);
    if (extremes.found >= 2) {
      GDIPOINTtag a = extremes.top, b = extremes.bottom;
      if (clipSegment(plot, a, b) != Clip::Outside)
        vect.line(x + a.x, y + a.y, x + b.x, y + b.y, &owner.hiloPen, nullptr);
    }
    if (tick.role && p < roles.series[*tick.role]->data.count()) {
      const GDIPOINTtag point = roles.points[*tick.role][static_cast<std::size_t>(p)];
      if (plot.pointInBounds(point)) drawMarkerShape(tick.marker, x + point.x, y + point.y, tick.pen, tick.brush, vect);
    }
  }

  if (opening_ != nullptr && closing_ != nullptr) drawBodies(plot, x, y, roles, halfBody, owner.hiloPen, vect);

  // Labels a tenth of an inch from their points, for the extremes, opening and closing in that order.
  for (const std::size_t r : {FirstExtremeAt, SecondExtremeAt, OpeningAt, ClosingAt}) {
    DataSeries* labelled = roles.series[r];
    if (labelled == nullptr || labelled->data.count() == 0 || labelled->labelFlags() == 0) continue;
    drawLabels(owner, plot, *labelled, x, y, roles.points[r], LabelInches, text);
  }
}

}  // namespace charttovect
