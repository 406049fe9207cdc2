// The chart's layout and drawing. Inside the chart's box less a margin of a tenth of an inch, the layout places the
// titles that have a location of their own, then the stack of the other chart titles, then the plot when the
// messages fixed it, then the legend, and last the plot area in what remains; each placed box is cut out of a
// shrinking free area. The plot area gives its axes the room their ticks and labels need on their sides, and the
// plot takes the rest.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/AxisDrawing.h"
#include "garvel/component/charttovect/layout/Border.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr unsigned int MarginDivisor = 10;
/// The cross type of an axis whose line stands at a value of the axis across.
constexpr std::uint32_t CrossAtValue = 1;

int widthOf(const GDIRECTtag& r) { return r.right - r.left; }
int heightOf(const GDIRECTtag& r) { return r.bottom - r.top; }

GDIRECTtag boxAt(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

/// The side of the plot whose room an axis takes, and which of the plot's spans it measures.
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

void excludeGlyphRect(const GDIRECTtag& box, AVAILABLEAREAtag& area, int margin) {
  GDIRECTtag& a = area.available;
  // Products of coordinates can exceed 32 bits on large charts.
  const auto areaOf = [](std::int64_t w, std::int64_t h) { return w * h; };
  const int newLeft = std::max(box.right + margin, a.left);
  const int newTop = std::max(box.bottom + margin, a.top);
  const int newRight = std::min(box.left - margin, a.right);
  const int newBottom = std::min(box.top - margin, a.bottom);
  const std::int64_t right = areaOf(a.right - newLeft, a.bottom - a.top);
  const std::int64_t below = areaOf(a.bottom - newTop, a.right - a.left);
  const std::int64_t left = areaOf(newRight - a.left, a.bottom - a.top);
  const std::int64_t above = areaOf(a.right - a.left, newBottom - a.top);
  enum class Cut { Right, Below, Left, Above } cut = Cut::Right;
  std::int64_t best = right;
  if (below > best) {
    best = below;
    cut = Cut::Below;
  }
  if (left > best) {
    best = left;
    cut = Cut::Left;
  }
  if (above > best) cut = Cut::Above;
  switch (cut) {
    case Cut::Right: a.left = newLeft; break;
    case Cut::Below: a.top = newTop; break;
    case Cut::Left: a.right = newRight; break;
    case Cut::Above: a.bottom = newBottom; break;
  }
  area.leftBand.right = std::min(area.leftBand.right, std::max(box.left - margin, area.leftBand.left));
  area.topBand.bottom = std::min(area.topBand.bottom, std::max(box.top - margin, area.topBand.top));
  area.rightBand.left = std::max(area.rightBand.left, std::min(box.right + margin, area.rightBand.right));
  area.bottomBand.top = std::max(area.bottomBand.top, std::min(box.bottom + margin, area.bottomBand.bottom));
}

void Chart::layout() {
  noRoom = false;
  const int m = static_cast<int>(chunkerInfo.vectorHDPI() / MarginDivisor);
  const GDIRECTtag inner{m, m, width_ - m, height_ - m};
  AVAILABLEAREAtag area{inner, inner, inner, inner, inner};
  GDIRECTtag& free = area.available;

  for (Title* title : freeTitles_) {
    title->layout(title->size.isSet() ? title->size.value().x : widthOf(inner));
    const GDIPOINTtag at = title->location.value();
    const GDIRECTtag box = boxAt(at.x, at.y, title->width(), title->height());
    title->placed = {box.left, box.top};
    if (box.top < height_ - m && box.bottom > m && box.left < width_ - m && box.right > m) {
      excludeGlyphRect(box, area, m);
    }
  }
  if (!titleStack_.empty()) {
    int stackHeight = 0;
    for (Title* title : titleStack_) {
      title->layout(widthOf(free));
      stackHeight += title->height();
    }
    stackHeight = std::min(stackHeight, heightOf(free) / 2);
    int y = free.top;
    int stackWidth = 0;
    for (Title* title : titleStack_) {
      stackWidth = std::max(stackWidth, title->width());
      title->placed = {free.left + (widthOf(free) - title->width()) / 2, y};
      y += title->height();
    }
    stackWidth = std::min(stackWidth, widthOf(free));
    excludeGlyphRect(boxAt(free.left + (widthOf(free) - stackWidth) / 2, free.top, stackWidth, stackHeight), area, m);
  }

  const bool givenPlot = !is3D() && graphLocation.isSet() && graphSize.isSet();
  GDIRECTtag box{};
  if (givenPlot) {
    const GDIPOINTtag at = graphLocation.value();
    const GDIPOINTtag size = graphSize.value();
    layoutPlotArea(boxAt(at.x, at.y, size.x, size.y));
    plotBox_ = boxAt(at.x, at.y, size.x, size.y);
    box = plotAreaBox_;
    area.leftBand.right = std::min(area.leftBand.right, box.left);
    area.topBand.bottom = std::min(area.topBand.bottom, box.top);
    area.rightBand.left = std::max(area.rightBand.left, box.right);
    area.bottomBand.top = std::max(area.bottomBand.top, box.bottom);
  }

  if (legend) {
    int x = 0;
    int y = 0;
    if (legend->hasPreferredLocation()) {
      legend->layout(widthOf(free), heightOf(free));
      x = legend->preferredLocation().x;
      y = legend->preferredLocation().y;
    } else {
      const unsigned int flags = legendPositionFlags;
      const bool left = (flags & PositionFlags::Left) != 0;
      const bool right = (flags & PositionFlags::Right) != 0;
      const bool top = (flags & PositionFlags::Top) != 0;
      const bool bottom = (flags & PositionFlags::Bottom) != 0;
      if (left || right) {
        legend->layout(widthOf(free), heightOf(free));
        const int preferred = legend->width();
        const int band = left ? widthOf(area.leftBand) : widthOf(area.rightBand);
        const int gap = givenPlot ? (left ? box.left - free.left : free.right - box.right) : widthOf(free) / 2;
        int width = 0;
        if (preferred > band && gap > band) {
          width = std::min(preferred, gap);
          x = left ? free.left : free.right - width;
        } else {
          width = std::min(preferred, band);
          x = left ? area.leftBand.left : area.rightBand.right - width;
        }
        legend->layout(width, heightOf(free));
        if (top) {
          y = free.top;
        } else if (bottom) {
          y = free.bottom - legend->height();
        } else {
          y = givenPlot ? (box.top + box.bottom) / 2 - legend->height() / 2
                        : (free.top + free.bottom) / 2 - legend->height() / 2;
        }
      } else if (top || bottom) {
        const int band = top ? heightOf(area.topBand) : heightOf(area.bottomBand);
        const int gap = givenPlot ? (top ? box.top - free.top : free.bottom - box.bottom) : heightOf(free) / 2;
        legend->layout(widthOf(free), std::max(gap, band));
        const int h = legend->height();
        int height = 0;
        if (h > band && gap > band) {
          height = std::min(h, gap);
          y = top ? free.top : free.bottom - height;
        } else {
          height = std::min(h, band);
          y = top ? area.topBand.top : area.bottomBand.bottom - height;
        }
        legend->layout(widthOf(free), height);
        x = givenPlot ? (box.left + box.right) / 2 - legend->width() / 2
                      : (free.left + free.right) / 2 - legend->width() / 2;
      } else {
        throw zvt::Exception(Result::BadArgument, "Unexpected legend position in Chart::setup()");
      }
    }
    legendAt_ = {x, y};
    excludeGlyphRect(boxAt(x, y, legend->width(), legend->height()), area, m);
  }

  if (givenPlot) return;
  if (widthOf(free) <= 0 || heightOf(free) <= 0) {
    noRoom = true;
    return;
  }
  const int w = std::max(width_ / 3, widthOf(free));
  const int h = std::max(height_ / 3, heightOf(free));
  const GDIRECTtag plotArea = boxAt(free.left + (widthOf(free) - w) / 2, free.top + (heightOf(free) - h) / 2, w, h);
  // The plot takes what its axes leave of the plot area.
  AxisRooms rooms;
  for (const auto& axis : axes) {
    const AxisDrawing drawing(*axis);
    rooms.add(drawing.side(), drawing.room());
  }
  const GDIRECTtag plotBox{plotArea.left + rooms.left, plotArea.top + rooms.top, plotArea.right - rooms.right,
                           plotArea.bottom - rooms.bottom};
  plotAreaBox_ = plotArea;
  plotBox_ = plotBox;
  if (widthOf(plotBox) <= 0 || heightOf(plotBox) <= 0) {
    noRoom = true;
    return;
  }
  layoutPlotArea(plotBox);
}

// Sizes the plot and its axes to the plot box; the plot area reaches out by the axes' room.
void Chart::layoutPlotArea(const GDIRECTtag& plotBox) {
  plotBox_ = plotBox;
  plot.setSize(widthOf(plotBox), heightOf(plotBox));
  AxisRooms rooms;
  for (const auto& axis : axes) {
    axis->setLength(axis->isVertical() ? heightOf(plotBox) : widthOf(plotBox));
    // The radar value axis runs from the middle of the plot out to the nearer side.
    if (axis->type() == axisType(AxisType::RadarValue)) {
      axis->setLength(std::min(widthOf(plotBox), heightOf(plotBox)) / 2);
    }
    const AxisDrawing drawing(*axis);
    rooms.add(drawing.side(), drawing.room());
  }
  plotAreaBox_ = {plotBox.left - rooms.left, plotBox.top - rooms.top, plotBox.right + rooms.right,
                  plotBox.bottom + rooms.bottom};
}

void Chart::render(int x, int y) {
  if (noRoom) return;
  // The chart draws relative to its location: the page origin of every box is (x, y).
  const auto moved = [&](const GDIRECTtag& r) { return GDIRECTtag{r.left + x, r.top + y, r.right + x, r.bottom + y}; };
  drawBorder(vect, border, {x, y, x + width_, y + height_});
  for (Title* title : titleStack_) title->render(x + title->placed.x, y + title->placed.y);
  for (Title* title : freeTitles_) title->render(x + title->placed.x, y + title->placed.y);
  const GDIRECTtag box = moved(plotBox_);
  plot.render(box.left, box.top, vect, text);
  for (const auto& axis : axes) {
    AxisDrawing drawing(*axis);
    int crossAt = 0;
    if (drawing.side() == AxisSide::Crossing) {
      // A crossing axis stands where the axis across it has its cross value.
      for (const auto& other : axes) {
        if (other.get() == axis.get() || other->isVertical() == axis->isVertical()) continue;
        crossAt = std::clamp(other->valueCoordinate(axis->crossValue.value()), 0, other->length());
        break;
      }
    }
    // With cross type 1 the line goes where the numeric axis across has its value nearest to 0.
    std::optional<int> lineAt;
    if (static_cast<std::uint32_t>(axis->crossType) == CrossAtValue) {
      for (const auto& other : axes) {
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
    drawing.render(box, crossAt, lineAt ? &*lineAt : nullptr, vect);
  }
  if (legend) legend->render(x + legendAt_.x, y + legendAt_.y, vect, text);
}

}  // namespace charttovect
