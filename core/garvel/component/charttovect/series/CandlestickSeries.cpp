#include "garvel/component/charttovect/series/CandlestickSeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/TextLabel.h"
#include "zvt/base/Saturate.h"

namespace charttovect {

namespace {

constexpr std::uint32_t FirstExtremeRole = 260, SecondExtremeRole = 261, ClosingRole = 262, OpeningRole = 263;
constexpr ColorRef Rising = 0xFFFFFF;
constexpr ColorRef Falling = 0x000000;
constexpr double BodyFraction = 5.0;
constexpr unsigned int NoLabelBit = 0x80000000;
constexpr std::uint32_t CentreBottom = 0x20003;
constexpr unsigned int LabelDistanceDivisor = 10;  // a tenth of an inch

void take(DataSeries*& role, const DataSeries& series) {
  if (role == nullptr) role = const_cast<DataSeries*>(&series);
}

}  // namespace

bool clipSegment(GDIPOINTtag& a, GDIPOINTtag& b, int width, int height) {
  if (a.x == Axis::INVALID_VALUEPOS || a.y == Axis::INVALID_VALUEPOS || b.x == Axis::INVALID_VALUEPOS ||
      b.y == Axis::INVALID_VALUEPOS) {
    return false;
  }
  // Parametric clipping against the four edges, in double precision.
  const double x0 = a.x, y0 = a.y, dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  double t0 = 0, t1 = 1;
  const std::array<std::pair<double, double>, 4> edges = {{{-dx, x0}, {dx, width - x0}, {-dy, y0}, {dy, height - y0}}};
  for (const auto& [p, q] : edges) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const GDIPOINTtag from{zvt::saturate<int>(std::lround(x0 + t0 * dx)), zvt::saturate<int>(std::lround(y0 + t0 * dy))};
  const GDIPOINTtag to{zvt::saturate<int>(std::lround(x0 + t1 * dx)), zvt::saturate<int>(std::lround(y0 + t1 * dy))};
  a = from;
  b = to;
  return true;
}

void CandlestickSeries::onSeriesAdded(const DataSeries& series) {
  switch (static_cast<std::uint32_t>(series.type())) {
    case FirstExtremeRole: take(firstExtreme_, series); break;
    case SecondExtremeRole: take(secondExtreme_, series); break;
    case ClosingRole: take(closing_, series); break;
    case OpeningRole: take(opening_, series); break;
    default: break;
  }
}

void CandlestickSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  // A stock chart without its category axis has no category slot to size bodies by: it draws nothing.
  Axis* categoryAxis = catAxis();
  if (categoryAxis == nullptr) return;
  Chart& owner = chart();
  const int slot = std::abs(categoryAxis->majorIntervalWidth());
  const int halfBody = static_cast<int>(slot / BodyFraction);
  const int width = plot.width();
  const int height = plot.height();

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
  DataSeries* tickRole = nullptr;
  int tickDirection = 0;
  if (opening_ != nullptr && closing_ == nullptr) {
    tickRole = opening_;
    tickDirection = -1;
  } else if (opening_ == nullptr && closing_ != nullptr) {
    tickRole = closing_;
    tickDirection = 1;
  }
  zvt::Pen tickPen;
  if (tickRole != nullptr) {
    const zvt::Pen& own = tickRole->pen.value();
    if (own.style() == zvt::PenStyle::Null) {
      tickPen.setPen(0, 0, 0, 0, zvt::PenStyle::Solid);
    } else {
      tickPen = own;
    }
  }
  const int tickLength =
      tickRole != nullptr && tickRole->marker.shape > 1 && tickRole->marker.size > 0 ? tickRole->marker.size : halfBody;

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
      if (clipSegment(a, b, width, height)) vect.line(x + a.x, y + a.y, x + b.x, y + b.y, &owner.hiloPen, nullptr);
    }
    if (tickRole != nullptr && p < tickRole->data.count()) {
      const GDIPOINTtag point = points[tickRole == opening_ ? 0 : 3][at];
      if (plot.pointInBounds(point)) {
        vect.line(x + point.x + tickDirection * tickLength, y + point.y, x + point.x, y + point.y, &tickPen, nullptr);
      }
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
      if (a.x == Axis::INVALID_VALUEPOS || a.y == Axis::INVALID_VALUEPOS || b.x == Axis::INVALID_VALUEPOS ||
          b.y == Axis::INVALID_VALUEPOS) {
        continue;
      }
      a.x = zvt::subSat(a.x, halfBody);
      b.x = zvt::addSat(b.x, halfBody);
      if (!clipSegment(a, b, width, height)) continue;
      const bool rising = reversed ? a.y < b.y : a.y > b.y;
      fill.setSolidBrush(rising ? Rising : Falling, 0);
      vect.rect(x + a.x, y + a.y, x + b.x, y + b.y, &owner.hiloPen, &fill, nullptr);
    }
  }

  // Labels, one tenth of an inch above their points, for the extremes, opening and closing in that order.
  const int gap = static_cast<int>(owner.chunkerInfo.vectorVDPI() / LabelDistanceDivisor);
  const std::array<std::size_t, 4> labelOrder = {1, 2, 0, 3};
  for (const std::size_t r : labelOrder) {
    DataSeries* role = roles[r];
    if (role == nullptr || role->labelFlags() == 0) continue;
    for (int p = 0; p < role->data.count(); ++p) {
      const DataPoint& point = role->data.at(p);
      if ((point.labelFlags & NoLabelBit) != 0 || point.isNullPoint()) continue;
      const GDIPOINTtag at = points[r][static_cast<std::size_t>(p)];
      if (!plot.pointInBounds(at)) continue;
      const unsigned short* chars = role->labelAt(p, owner);
      if (chars == nullptr) continue;
      TextLabel label(text, zvt::WString(reinterpret_cast<const char16_t*>(chars)), role->labelStyle);
      label.render(x + at.x, y + at.y - gap, CentreBottom);
    }
  }
}

}  // namespace charttovect
