/*
 * Draws a stack of lines or areas in 2D from one table of running sums, which the 3D build uses
 * too. Rendering turns each row of that table into plot points and walks the members twice: first
 * for fills, lines and markers, then for labels. In both passes the points of the member just
 * handled are carried over as the lower edge of the next band, so members must be taken in stack
 * order.
 */
#include "garvel/component/charttovect/series/StackedLineSeries.h"

#include <algorithm>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/LineSeries.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr auto AreaSeriesType = static_cast<std::uint32_t>(DrawableType::Area);
constexpr auto StackedAreaSeriesType = static_cast<std::uint32_t>(DrawableType::StackedArea);
constexpr unsigned int HundredPercentClassBit = 4;

bool hundredPercent(const DataSeries& member) { return (member.seriesClass.value() & HundredPercentClassBit) != 0; }

/// The value that a member's stacked level stands for on its axis.
double levelValue(const DataSeries& member, double level, double total) {
  // Plain stacks plot the sum itself. For a 100% member with level 30 of total 120, an axis in
  // percent mode gets 0.25, and one whose effective maximum is 100 gets 25.
  if (!hundredPercent(member)) return level;
  // A category that sums to 0 has no shares, so it stands at 0 and the division below is never by
  // zero.
  if (total == 0) return 0;
  const Axis* axis = member.plotAxis;
  if (axis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  return axis->percentMode() ? level / total : axis->effectiveMax() * level / total;
}

}  // namespace

std::vector<std::vector<double>> stackedLevels(const std::vector<DataSeries*>& members, int count) {
  std::vector<std::vector<double>> levels;
  // Running sums, one per category: each member adds its value to the level of the members below.
  std::vector<double> below(static_cast<std::size_t>(count), 0.0);
  for (const DataSeries* member : members) {
    std::vector<double> level(below);
    // A member shorter than the stack keeps the level beneath it for the rest: with count 2,
    // members {1, 2} and {3} give {1, 2} and {4, 2}. Points past the count are ignored.
    const int own = std::min(count, member->data.count());
    for (int j = 0; j < own; ++j) {
      const auto at = static_cast<std::size_t>(j);
      level[at] += member->data.at(j).number.value();
      below[at] = level[at];
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

void StackedLineSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  // The calls to front() and back() below need at least one member.
  if (members().empty()) throwIndexError();
  Chart& owner = chart();
  const int n = getValueCount();
  const DataSeries& first = *members().front();
  const auto firstType = static_cast<std::uint32_t>(first.type());
  const bool areas = firstType == AreaSeriesType || firstType == StackedAreaSeriesType || isAreaForm(owner.graphForm);
  const bool markers = static_cast<std::uint32_t>(owner.graphForm) == GraphForm::LinesAndMarkers;
  const int base = baseLine(first);
  const bool vertical = first.plotAxis != nullptr && carriesValuesVertically(first.plotAxis->type());
  // Drops a point onto the base line along the value direction, keeping its category position.
  const auto underneath = [&](const GDIPOINTtag& u) {
    return vertical ? GDIPOINTtag{u.x, base} : GDIPOINTtag{base, u.y};
  };

  const auto levels = stackedLevels(members(), n);
  const std::vector<double>& totals = levels.back();
  // The upper line of member k: its stacked points.
  const auto upperOf = [&](std::size_t k) {
    const DataSeries& member = *members()[k];
    Points upper(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
      const auto at = static_cast<std::size_t>(j);
      upper[at] = valuePoint(plot, member, levelValue(member, levels[k][at], totals[at]), j);
    }
    return upper;
  };

  Points previous;
  for (std::size_t k = 0; k < members().size(); ++k) {
    DataSeries& member = *members()[k];
    const Points upper = upperOf(k);
    if (areas && n > 0) {
      // The band runs along this member's line and back along the line below it.
      Points outline(upper);
      // Going back from the last point closes the band without crossing itself: three points give
      // u0 u1 u2 l2 l1 l0. The test precedes the decrement, so the unsigned index ends cleanly at
      // 0.
      for (std::size_t j = upper.size(); j-- > 0;) outline.push_back(k == 0 ? underneath(upper[j]) : previous[j]);
      fillSeries(plot, member, x, y, outline, false, member.brush.value(), vect);
    }
    drawSeriesLine(plot, x, y, upper, member.pen.value(), vect);
    if (markers) drawMarkers(plot, x, y, upper, member, vect);
    previous = upper;
  }

  previous.clear();
  for (std::size_t k = 0; k < members().size(); ++k) {
    DataSeries& member = *members()[k];
    const Points upper = upperOf(k);
    const Points lower = previous;
    // Updated before any skip, so that a member without labels still serves as the lower edge of
    // the next one.
    previous = upper;
    if (member.labelFlags() == 0) continue;
    const int m = std::min(n, member.data.count());
    if (!areas) {
      drawLabels(owner, plot, member, x, y, Points(upper.begin(), upper.begin() + m), PointLabelInches, text);
      continue;
    }
    for (int j = 0; j < m; ++j) {
      const auto at = static_cast<std::size_t>(j);
      const GDIPOINTtag u = upper[at];
      if (isInvalid(u) || u.y < 0 || labelHidden(member, j)) continue;
      const GDIPOINTtag l = k == 0 ? underneath(u) : lower[at];
      if (isInvalid(l)) continue;
      auto label = makeDataLabel(owner, member, j, text);
      if (!label) continue;
      const bool up = member.plotAxis != nullptr && carriesValuesVertically(member.plotAxis->type());
      // Only the value coordinate is averaged: edges at 40 and 100 put the label at 70. The sum is
      // taken in 64 bits because two large coordinates could overflow an int.
      const int ax = up ? x + u.x : x + saturate((std::int64_t{l.x} + u.x) / 2);
      const int ay = up ? y + saturate((std::int64_t{l.y} + u.y) / 2) : y + u.y;
      label->render(ax, ay, ZVAlignPointtag::Centre, nullptr);
    }
  }
}

}  // namespace charttovect
