#include "garvel/component/charttovect/series/CandlestickSeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "zvt/base/Saturate.h"
#include "zvt/device/Marker.h"

namespace charttovect {

namespace {

constexpr std::uint32_t FirstExtremeRole = 260, SecondExtremeRole = 261, ClosingRole = 262, OpeningRole = 263;
constexpr ColorRef Rising = 0xFFFFFF;
constexpr ColorRef Falling = 0x000000;
constexpr double BodyFraction = 5.0;
constexpr double LabelInches = 0.1;

void take(DataSeries*& role, const DataSeries& series) {
  if (role == nullptr) role = const_cast<DataSeries*>(&series);
}

}  // namespace

bool CandlestickSeries::onSeriesAdded(const DataSeries& series) {
  switch (static_cast<std::uint32_t>(series.type())) {
    case FirstExtremeRole: take(firstExtreme_, series); break;
    case SecondExtremeRole: take(secondExtreme_, series); break;
    case ClosingRole: take(closing_, series); break;
    case OpeningRole: take(opening_, series); break;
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

  // The roles in drawing order: opening, the two extremes, closing.
  const std::array<DataSeries*, 4> roles = {opening_, firstExtreme_, secondExtreme_, closing_};
  std::array<std::vector<GDIPOINTtag>, 4> points;
  int n = 0;
  for (std::size_t r = 0; r < roles.size(); ++r) {
    if (roles[r] == nullptr) continue;
    points[r].resize(static_cast<std::size_t>(roles[r]->data.count()));
    n = std::max(n, roles[r]->data.count());
  }

  // The tick: the opening series' when there is no closing one, else the closing series' when there is no opening.
  // It is the series' own marker when it has one, else a tick of half a body reaching left from an opening or right
  // from a closing point, drawn with the series' line pen (a plain one in place of the null pen) and its fill.
  DataSeries* tickRole = nullptr;
  zvt::MarkerShape tickShape = zvt::MarkerShape::Tick;
  if (opening_ != nullptr && closing_ == nullptr) {
    tickRole = opening_;
  } else if (opening_ == nullptr && closing_ != nullptr) {
    tickRole = closing_;
    tickShape = zvt::MarkerShape::RightTick;
  }
  zvt::Marker tick(static_cast<std::uint32_t>(zvt::MarkerShape::Nothing), 0);
  zvt::Pen tickPen;
  if (tickRole != nullptr) {
    const SeriesMarker& own = tickRole->marker;
    if (hasMarker(own)) {
      tick.setMarker(own.shape, own.size);
    } else {
      tick.setMarker(static_cast<std::uint32_t>(tickShape), halfBody);
    }
    const zvt::Pen& line = tickRole->pen.value();
    if (line.style() == zvt::PenStyle::Null) {
      tickPen.setPen(0, 0, 0, 0, zvt::PenStyle::Solid, zvt::PenEndCap::Round, zvt::PenJoin::Round);
    } else {
      tickPen = line;
    }
  }
  const zvt::Brush tickBrush = tickRole != nullptr ? tickRole->brush.value() : zvt::Brush();

  for (int p = 0; p < n; ++p) {
    const auto at = static_cast<std::size_t>(p);
    bool any = false;
    GDIPOINTtag top{}, bottom{};
    int found = 0;
    for (std::size_t r = 0; r < roles.size(); ++r) {
      if (roles[r] == nullptr || roles[r]->data.count() <= p) continue;
      const GDIPOINTtag point{plot.getXCoord(*roles[r], p), plot.getYCoord(*roles[r], p)};
      points[r][at] = point;
      if (!any || point.y < top.y) top = point;
      if (!any || point.y > bottom.y) bottom = point;
      any = true;
      ++found;
    }
    if (found >= 2) {
      GDIPOINTtag a = top, b = bottom;
      if (clipSegment(plot, a, b) != Clip::Outside)
        vect.line(x + a.x, y + a.y, x + b.x, y + b.y, &owner.hiloPen, nullptr);
    }
    if (tickRole != nullptr && p < tickRole->data.count()) {
      const GDIPOINTtag point = points[tickRole == opening_ ? 0 : 3][at];
      if (plot.pointInBounds(point)) drawMarkerShape(tick, x + point.x, y + point.y, tickPen, tickBrush, vect);
    }
  }

  if (opening_ != nullptr && closing_ != nullptr) {
    const bool reversed = opening_->plotAxis != nullptr && opening_->plotAxis->reversed;
    const int bodies = std::min({n, opening_->data.count(), closing_->data.count()});
    zvt::Brush fill;
    for (int p = 0; p < bodies; ++p) {
      const auto at = static_cast<std::size_t>(p);
      GDIPOINTtag a = points[0][at];
      GDIPOINTtag b = points[3][at];
      if (isInvalid(a) || isInvalid(b)) continue;
      a.x = zvt::subSat(a.x, halfBody);
      b.x = zvt::addSat(b.x, halfBody);
      if (clipSegment(plot, a, b) == Clip::Outside) continue;
      const bool rising = reversed ? a.y < b.y : a.y > b.y;
      fill.setSolidBrush(rising ? Rising : Falling, 0);
      vect.rect(x + a.x, y + a.y, x + b.x, y + b.y, &owner.hiloPen, &fill, nullptr);
    }
  }

  // Labels a tenth of an inch from their points, for the extremes, opening and closing in that order.
  for (const std::size_t r : {std::size_t{1}, std::size_t{2}, std::size_t{0}, std::size_t{3}}) {
    DataSeries* labelled = roles[r];
    if (labelled == nullptr || labelled->data.count() == 0 || labelled->labelFlags() == 0) continue;
    drawLabels(owner, plot, *labelled, x, y, points[r], LabelInches, text);
  }
}

}  // namespace charttovect
