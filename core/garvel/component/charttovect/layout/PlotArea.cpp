#include "garvel/component/charttovect/layout/PlotArea.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/AxisDrawing.h"

namespace charttovect {

namespace {

/// The cross type of an axis whose line stands at a value of the axis across.
constexpr std::uint32_t CrossAtValue = 1;

int widthOf(const GDIRECTtag& r) { return r.right - r.left; }
int heightOf(const GDIRECTtag& r) { return r.bottom - r.top; }

/// The room that the axes take on each side of the plot.
struct AxisRooms {
  int left = 0, right = 0, top = 0, bottom = 0;
  void add(AxisSide side, int room) {
    switch (side) {
      case AxisSide::Left: left += room; break;
      case AxisSide::Right: right += room; break;
      case AxisSide::Top: top += room; break;
      case AxisSide::Bottom: bottom += room; break;
      default: break;
    }
  }
};

}  // namespace

PlotArea::PlotArea(Chart& chart) : chart_(chart) {}

void PlotArea::resetLayout() {
  plotLocation_ = {};
  plotSize_ = {};
}

void PlotArea::layout(const GDIRECTtag& box) {
  box_ = box;
  if (plotGiven()) {
    const GDIPOINTtag at = plotLocation_.value();
    const GDIPOINTtag size = plotSize_.value();
    placeAround({box.left + at.x, box.top + at.y, box.left + at.x + size.x, box.top + at.y + size.y});
    return;
  }
  // The plot takes what its axes leave of the box.
  // A 3D plot holds its axes in its scene, which it fits to its box with room for their labels.
  AxisRooms rooms;
  for (const auto& axis : chart_.axes) {
    if (chart_.is3D()) break;
    const AxisDrawing drawing(*axis);
    rooms.add(drawing.side(), drawing.room());
  }
  plotBox_ = {box.left + rooms.left, box.top + rooms.top, box.right - rooms.right, box.bottom - rooms.bottom};
  usedBox_ = box;
  if (empty()) return;
  placeAround(plotBox_);
}

void PlotArea::placeAround(const GDIRECTtag& plotBox) {
  plotBox_ = plotBox;
  chart_.plot.setSize(widthOf(plotBox), heightOf(plotBox));
  AxisRooms rooms;
  for (const auto& axis : chart_.axes) {
    axis->setLength(axis->isVertical() ? heightOf(plotBox) : widthOf(plotBox));
    // The radar value axis runs from the middle of the plot out to the nearer side.
    if (axis->type() == axisType(AxisType::RadarValue)) {
      axis->setLength(std::min(widthOf(plotBox), heightOf(plotBox)) / 2);
    }
    if (chart_.is3D()) continue;
    const AxisDrawing drawing(*axis);
    rooms.add(drawing.side(), drawing.room());
  }
  usedBox_ = {plotBox.left - rooms.left, plotBox.top - rooms.top, plotBox.right + rooms.right,
              plotBox.bottom + rooms.bottom};
}

void PlotArea::render(int x, int y) {
  const GDIRECTtag box{plotBox_.left + x, plotBox_.top + y, plotBox_.right + x, plotBox_.bottom + y};
  chart_.plot.render(box.left, box.top, chart_.vect, chart_.text);
  if (chart_.is3D()) return;
  for (const auto& axis : chart_.axes) {
    AxisDrawing drawing(*axis);
    int crossAt = 0;
    if (drawing.side() == AxisSide::Crossing) {
      // A crossing axis stands where the axis across it has its cross value.
      for (const auto& other : chart_.axes) {
        if (other.get() == axis.get() || other->isVertical() == axis->isVertical()) continue;
        crossAt = std::clamp(other->valueCoordinate(axis->crossValue.value()), 0, other->length());
        break;
      }
    }
    // With cross type 1 the line goes where the numeric axis across has its value nearest to 0.
    std::optional<int> lineAt;
    if (static_cast<std::uint32_t>(axis->crossType) == CrossAtValue) {
      for (const auto& other : chart_.axes) {
        const auto kind = static_cast<AxisClass>(other->axisClass());
        if (other->isVertical() == axis->isVertical() || (kind != AxisClass::Value && kind != AxisClass::X)) continue;
        const double low = other->effectiveMin();
        const double high = other->effectiveMax();
        const double z = high < 0 ? high : (low > 0 ? low : 0.0);
        const int p = other->valueCoordinate(z);
        if (p != Axis::INVALID_VALUEPOS) lineAt = p;
        break;
      }
    }
    drawing.render(box, crossAt, lineAt ? &*lineAt : nullptr, chart_.vect);
  }
}

}  // namespace charttovect
