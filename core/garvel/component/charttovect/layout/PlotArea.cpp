#include "garvel/component/charttovect/layout/PlotArea.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/Border.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace charttovect {

namespace {

int widthOf(const GDIRECTtag& r) { return r.right - r.left; }
int heightOf(const GDIRECTtag& r) { return r.bottom - r.top; }

ZVAxisPositiontag positionTag(AxisPosition position) { return static_cast<ZVAxisPositiontag>(position); }

bool isSideOrMiddle(AxisPosition position) {
  switch (position) {
    case AxisPosition::Left:
    case AxisPosition::Right:
    case AxisPosition::Top:
    case AxisPosition::Bottom:
    case AxisPosition::Middle:
    case AxisPosition::Centre: return true;
    default: return false;
  }
}

bool isRadarPosition(AxisPosition position) {
  return position == AxisPosition::RadarCategory || position == AxisPosition::RadarValue;
}

}  // namespace

PlotArea::PlotArea(Chart& chart) : chart_(chart) {}

void PlotArea::resetLayout() {
  plotLocation_ = {};
  plotSize_ = {};
}

GDIRECTtag PlotArea::plotBox() const {
  const int left = box_.left + plotAt_.x;
  const int top = box_.top + plotAt_.y;
  return {left, top, left + chart_.plot.width(), top + chart_.plot.height()};
}

GDIRECTtag PlotArea::clientBox() const {
  if (!border_) return box_;
  return {box_.left + border_->leftInset(), box_.top + border_->topInset(), box_.right - border_->rightInset(),
          box_.bottom - border_->bottomInset()};
}

GDIRECTtag PlotArea::axisBox(std::size_t i) const {
  const Axis& axis = *chart_.axes[i];
  const GDIPOINTtag at = i < axisAt_.size() ? axisAt_[i] : GDIPOINTtag{};
  const int left = box_.left + at.x;
  const int top = box_.top + at.y;
  return {left, top, left + axis.width(), top + axis.height()};
}

GDIRECTtag PlotArea::usedBox(int margin) const {
  if (chart_.is3D()) return box_;
  const GDIRECTtag plot = plotBox();
  GDIRECTtag used{plot.left - margin, plot.top - margin, plot.right + margin, plot.bottom + margin};
  // An axis on a side pushes that side out to its own box, which keeps the same margin.
  for (std::size_t i = 0; i < chart_.axes.size() && i < axisPlaced_.size(); ++i) {
    if (!axisPlaced_[i]) continue;
    const GDIRECTtag a = axisBox(i);
    switch (static_cast<AxisPosition>(chart_.axes[i]->axisPosition())) {
      case AxisPosition::Left: used.left = std::min(used.left, a.left - margin); break;
      case AxisPosition::Right: used.right = std::max(used.right, a.right + margin); break;
      case AxisPosition::Top: used.top = std::min(used.top, a.top - margin); break;
      case AxisPosition::Bottom: used.bottom = std::max(used.bottom, a.bottom + margin); break;
      default: break;
    }
  }
  return used;
}

bool PlotArea::empty() const { return chart_.plot.width() <= 0 || chart_.plot.height() <= 0; }

void PlotArea::layout(const GDIRECTtag& box) {
  box_ = box;
  const int w = widthOf(box);
  const int h = heightOf(box);
  axisAt_.assign(chart_.axes.size(), GDIPOINTtag{});
  axisPlaced_.assign(chart_.axes.size(), false);
  plotAt_ = {};
  for (const auto& axis : chart_.axes) axis->clearSize();
  resolveRelativeAxes();
  // A 3D chart lays its axes out as a 2D one does, so that each has the size its labels ask for, but first gives
  // every series axis its depth: as many category widths as it has series.
  if (chart_.is3D()) layoutSeriesAxes(w);
  if (plotGiven()) {
    layoutGiven(w, h);
  } else {
    layoutAutomatic(w, h);
  }
  // A relative axis stands across the plot at a value of the axis it crosses, which is placed only now.
  for (const auto& axis : chart_.axes) {
    if (static_cast<AxisPosition>(axis->axisPosition()) == AxisPosition::Relative) axis->layout();
  }
}

// A relative axis whose crossing value lies at an end of the axis it crosses (or that crosses a category, date or
// series axis) stands on that side of the plot from now on.
void PlotArea::resolveRelativeAxes() {
  for (const auto& axis : chart_.axes) {
    if (static_cast<AxisPosition>(axis->axisPosition()) != AxisPosition::Relative) continue;
    Axis* across = axis->crossAxis();
    if (across == nullptr) {
      throw zvt::Exception(Result::BadArgument, "Relative axis positioning specified with no cross axis");
    }
    const bool vertical = axis->standsVertical();
    const auto kind = static_cast<AxisClass>(across->axisClass());
    if (kind == AxisClass::Category || kind == AxisClass::Date || kind == AxisClass::Series) {
      axis->setAxisPosition(positionTag(vertical ? AxisPosition::Left : AxisPosition::Bottom));
      continue;
    }
    const double c = axis->crossValue.value();
    const double low = across->effectiveMin();
    const double high = across->effectiveMax();
    const bool flipped = across->reversed;
    if (c <= low) {
      axis->setAxisPosition(positionTag(vertical ? (flipped ? AxisPosition::Right : AxisPosition::Left)
                                                 : (flipped ? AxisPosition::Top : AxisPosition::Bottom)));
    } else if (c >= high) {
      axis->setAxisPosition(positionTag(vertical ? (flipped ? AxisPosition::Left : AxisPosition::Right)
                                                 : (flipped ? AxisPosition::Bottom : AxisPosition::Top)));
    }
  }
}

/// The plot's edges in the box during the automatic layout, and whether the current pass moved one.
struct PlotArea::Room {
  int w, h;
  int halfW, halfH;
  int left, top, right, bottom;
  bool changed;

  void move(int& edge, int to) {
    if (edge != to) changed = true;
    edge = to;
  }
};

// The plot starts as the whole box; each axis on a side takes its room from the plot, but never more than half
// of the box, and an axis that would need more is cut to half. Passes repeat until no edge moves; every move is
// inward, so they end.
void PlotArea::layoutAutomatic(int w, int h) {
  Room room{w, h, w / 2, h / 2, 0, 0, w, h, true};
  while (room.changed) {
    room.changed = false;
    chart_.plot.setSize(room.right - room.left, room.bottom - room.top);
    for (std::size_t i = 0; i < chart_.axes.size(); ++i) placeAutomatic(i, room);
    keepRoomForLabelEnds(room);
  }
  plotAt_ = {room.left, room.top};
}

void PlotArea::placeAutomatic(std::size_t i, Room& room) {
  Axis& axis = *chart_.axes[i];
  GDIPOINTtag& at = axisAt_[i];
  axisPlaced_[i] = true;
  if (isZType(axis.type())) {
    at = {room.w - axis.width(), room.top};
    return;
  }
  const auto position = static_cast<AxisPosition>(axis.axisPosition());
  switch (position) {
    case AxisPosition::Bottom: placeOnSide(axis, at, true, true, room); break;
    case AxisPosition::Top: placeOnSide(axis, at, true, false, room); break;
    case AxisPosition::Left: placeOnSide(axis, at, false, false, room); break;
    case AxisPosition::Right: placeOnSide(axis, at, false, true, room); break;
    case AxisPosition::Relative:
      // Laid out here for the axes it crosses, and again at the end where those stand.
      axis.setSize(room.right - room.left, room.bottom - room.top);
      at = {room.left, room.top};
      axis.layout();
      break;
    case AxisPosition::None:
      axis.setSize(room.right - room.left, room.bottom - room.top);
      axis.layout();
      at = {0, 0};
      break;
    case AxisPosition::Middle:
      axis.setWidth(room.right - room.left);
      axis.layout();
      at = {room.left, (room.bottom + room.top) / 2};
      break;
    case AxisPosition::Centre:
      axis.setHeight(room.bottom - room.top);
      axis.layout();
      at = {(room.right + room.left) / 2, room.top};
      break;
    case AxisPosition::RadarCategory:
    case AxisPosition::RadarValue: placeRadar(axis, at, room); break;
    default: throw zvt::Exception(Result::Unsupported, "Unexpected axis position");
  }
}

// The four sides mirror each other. An axis above or below the plot runs along x and takes its depth from the
// height; one at the left or right runs along y. It stands at the box's edge on the far sides (bottom, right)
// and just outside the plot's edge on the near ones (top, left). When it reaches into the plot, the plot gives
// way, but keeps half the box; a plot already down to half makes the axis fit into half the box instead.
void PlotArea::placeOnSide(Axis& axis, GDIPOINTtag& at, bool alongX, bool farSide, Room& room) {
  int& nearEdge = alongX ? room.top : room.left;
  int& farEdge = alongX ? room.bottom : room.right;
  const int full = alongX ? room.h : room.w;
  const int half = alongX ? room.halfH : room.halfW;
  const auto depth = [&] { return alongX ? axis.height() : axis.width(); };
  const auto offset = [&] { return farSide ? full - depth() : std::max(0, nearEdge - depth()); };
  if (alongX) {
    axis.setWidth(room.right - room.left);
  } else {
    axis.setHeight(room.bottom - room.top);
  }
  axis.layout();
  int pos = offset();
  const bool intrudes = farSide ? pos < farEdge : pos + depth() > nearEdge;
  if (intrudes) {
    if (farEdge - nearEdge <= half) {
      if (alongX) {
        axis.setHeight(half);
      } else {
        axis.setWidth(half);
      }
      axis.layout();
      pos = offset();
    } else if (farSide) {
      room.move(farEdge, pos - nearEdge >= half ? pos : nearEdge + half);
    } else {
      const int edge = pos + depth();
      room.move(nearEdge, farEdge - edge >= half ? edge : farEdge - half);
    }
  }
  at = alongX ? GDIPOINTtag{room.left, pos} : GDIPOINTtag{pos, room.top};
}

// The labels at the ends of an axis beside the plot or across it (the last value of a bar chart, a month on a line
// chart's last tick, the last x of a scatter whose x axis crosses at zero) hang past the plot's ends by up to half
// their size. The plot gives way, still keeping half the box, so that they stay inside the box rather than being
// cut at the chart's edge. Only inward moves: the passes end.
void PlotArea::keepRoomForLabelEnds(Room& room) {
  if (chart_.is3D()) return;
  for (const auto& axis : chart_.axes) {
    const auto position = static_cast<AxisPosition>(axis->axisPosition());
    const bool across =
        position == AxisPosition::Relative || position == AxisPosition::Middle || position == AxisPosition::Centre;
    const bool alongX =
        across ? !axis->standsVertical() : position == AxisPosition::Bottom || position == AxisPosition::Top;
    if (!alongX && !across && position != AxisPosition::Left && position != AxisPosition::Right) continue;
    const Axis::Overhang overhang = axis->labelOverhang();
    int& start = alongX ? room.left : room.top;
    int& end = alongX ? room.right : room.bottom;
    const int full = alongX ? room.w : room.h;
    const int half = alongX ? room.halfW : room.halfH;
    const int from = std::min(overhang.before, end - half);
    if (from > start) room.move(start, from);
    const int to = std::max(full - overhang.after, start + half);
    if (to < end) room.move(end, to);
  }
}

// The radar stands in the largest square centred in what the other axes leave.
void PlotArea::placeRadar(Axis& axis, GDIPOINTtag& at, Room& room) {
  const int cx = (room.right + room.left) / 2;
  const int cy = (room.bottom + room.top) / 2;
  const int half = std::min(room.right - room.left, room.bottom - room.top) / 2;
  at = {cx - half, cy - half};
  axis.setSize(2 * half, 2 * half);
  axis.layout();
  room.move(room.left, cx - half);
  room.move(room.top, cy - half);
  room.move(room.right, cx + half);
  room.move(room.bottom, cy + half);
}

// The axes stand round the given plot, each in the room between the plot and the box's edge on its side, and
// keep only the size they ask for across.
void PlotArea::layoutGiven(int w, int h) {
  const GDIPOINTtag at = plotLocation_.value();
  const GDIPOINTtag size = plotSize_.value();
  const int px = at.x, py = at.y, pw = size.x, ph = size.y;
  plotAt_ = {px, py};
  chart_.plot.setSize(pw, ph);
  for (std::size_t i = 0; i < chart_.axes.size(); ++i) {
    Axis& axis = *chart_.axes[i];
    GDIPOINTtag& place = axisAt_[i];
    if (isZType(axis.type())) {
      place = {pw + px, py};
      axisPlaced_[i] = true;
      continue;
    }
    const auto position = static_cast<AxisPosition>(axis.axisPosition());
    const auto fitAcross = [&](int width, int height) {
      axis.setSize(width, height);
      axis.layout();
      if (axis.standsVertical()) {
        axis.setWidth(axis.layoutWidth());
      } else {
        axis.setHeight(axis.layoutHeight());
      }
      // Its box is now as deep as it asks for; the line moves with the new size.
      axis.layout();
    };
    axisPlaced_[i] = true;
    switch (position) {
      case AxisPosition::Bottom:
        fitAcross(pw, h - (py + ph));
        place = {px, py + ph};
        break;
      case AxisPosition::Top:
        fitAcross(pw, py);
        place = {px, py - axis.height()};
        break;
      case AxisPosition::Left:
        fitAcross(px, ph);
        place = {px - axis.width(), py};
        break;
      case AxisPosition::Right:
        fitAcross(w - (px + pw), ph);
        place = {px + pw, py};
        break;
      case AxisPosition::Relative:
        axis.setSize(pw, ph);
        place = {px, py};
        axis.layout();
        break;
      case AxisPosition::Middle:
        fitAcross(pw, ph);
        place = {px, py + ph / 2};
        break;
      case AxisPosition::Centre:
        fitAcross(pw, ph);
        place = {px + pw / 2 - axis.width(), py};
        break;
      case AxisPosition::RadarCategory:
      case AxisPosition::RadarValue: {
        const int side = std::min(pw, ph);
        place = {px + pw / 2 - side / 2, py + ph / 2 - side / 2};
        axis.setSize(side, side);
        axis.layout();
        break;
      }
      case AxisPosition::None:
        // Not drawn, but the data still map along it: it takes the plot's size, as in the automatic branch.
        axis.setSize(pw, ph);
        axis.layout();
        place = {0, 0};
        axisPlaced_[i] = false;
        break;
      default: axisPlaced_[i] = false; break;
    }
  }
}

void PlotArea::layoutSeriesAxes(int w) {
  // An axis's range is its number of units: slots on a category or series axis, days, months or years on a date
  // axis (its range in days would make a chart of months a thirtieth as deep).
  const auto rangeOf = [](Axis& axis) {
    if (axis.layoutDirty) axis.setup();
    return axis.unitCount();
  };
  for (const auto& axis : chart_.axes) {
    if (!isZType(axis->type())) continue;
    if (!axis->unitMode()) throw zvt::Exception(Result::BadArgument, "Series axis is not in unit mode");
    Axis* category = chart_.axisByClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
    if (category == nullptr) category = chart_.axisByClass(static_cast<ZVAxisClasstag>(AxisClass::Date));
    if (category == nullptr) throw zvt::Exception(Result::BadArgument, "Category axis was not found");
    const double categories = rangeOf(*category);
    // Without a category range there is no width per category; the series then get no depth.
    const double perCategory = categories > 0 ? std::trunc(static_cast<double>(w) / categories) : 0.0;
    // A given series range may be far beyond the series there are; the depth stops at what an int holds.
    const int depth = zvt::saturate(perCategory * rangeOf(*axis));
    axis->setSize(w, depth);
    axis->layout();
    axis->setWidth(axis->layoutWidth());
  }
}

void PlotArea::render(int x, int y) {
  const GDIRECTtag plot = plotBox();
  const GDIRECTtag plotRect{plot.left + x, plot.top + y, plot.right + x, plot.bottom + y};
  if (chart_.is3D()) {
    if (border_) drawBorder(chart_.vect, *border_, {box_.left + x, box_.top + y, box_.right + x, box_.bottom + y});
    chart_.plot.render(plotRect.left, plotRect.top, chart_.vect, chart_.text);
    return;
  }
  const auto axisRect = [&](std::size_t i) {
    const GDIRECTtag a = axisBox(i);
    return GDIRECTtag{a.left + x, a.top + y, a.right + x, a.bottom + y};
  };
  chart_.plot.renderBorder(plotRect, chart_.vect);
  for (std::size_t i = 0; i < chart_.axes.size(); ++i) {
    const GDIRECTtag a = axisRect(i);
    chart_.axes[i]->setPageOrigin(a.left, a.top);
    chart_.axes[i]->renderGridForPlot(a, plotRect);
  }
  chart_.plot.renderSeries2D(plotRect, chart_.vect, chart_.text);
  // Of two axes on one side of the plot, only the first is drawn.
  std::vector<AxisPosition> drawn;
  for (std::size_t i = 0; i < chart_.axes.size(); ++i) {
    Axis& axis = *chart_.axes[i];
    const auto position = static_cast<AxisPosition>(axis.axisPosition());
    if (isSideOrMiddle(position)) {
      if (std::find(drawn.begin(), drawn.end(), position) != drawn.end()) continue;
      drawn.push_back(position);
    }
    if (!axisPlaced_[i] && !isRadarPosition(position)) continue;
    axis.setPlotStartCoords(plotRect.left, plotRect.top);
    const GDIRECTtag a = axisRect(i);
    axis.render(a.left, a.top);
  }
}

}  // namespace charttovect
