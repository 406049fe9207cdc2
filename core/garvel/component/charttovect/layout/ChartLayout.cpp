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
#include "garvel/glyph/GlyphUtils.h"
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

GDIRECTtag glyphBox(const zvt::GlyphPos& position) {
  zvt::Glyph& glyph = *position.glyph;
  const int width = glyph.width();
  const int height = glyph.height();
  const auto x = [&](ZVAlignPointtag to) {
    return zvt::GlyphUtils::offsetX(position.x, width, position.anchor, to, glyph.xDir());
  };
  const auto y = [&](ZVAlignPointtag to) {
    return zvt::GlyphUtils::offsetY(position.y, height, 0, position.anchor, to, glyph.yDir());
  };
  return {x(ZVAlignPointtag::TopLeft), y(ZVAlignPointtag::TopLeft), x(ZVAlignPointtag::BottomRight),
          y(ZVAlignPointtag::BottomRight)};
}

void excludeGlyphRect(const zvt::GlyphPos& position, int dx, int dy, AVAILABLEAREAtag& area, int margin) {
  const GDIRECTtag box = glyphBox(position);
  excludeGlyphRect({box.left + dx, box.top + dy, box.right + dx, box.bottom + dy}, area, margin);
}

void Chart::layout() {
  noRoom = false;
  const int m = static_cast<int>(chunkerInfo.vectorHDPI() / MarginDivisor);
  const GDIRECTtag inner{m, m, width_ - m, height_ - m};
  AVAILABLEAREAtag area{inner, inner, inner, inner, inner};
  GDIRECTtag& free = area.available;

  // Titles with a location of their own stand there; only the part inside the margin takes room.
  for (const auto& position : freeTitlePositions) {
    auto& title = static_cast<Title&>(*position->glyph);
    if (title.hasPreferredSize()) title.setSize(title.preferredWidth(0), title.preferredHeight(0));
    position->setPos(title.preferredLocation().x, title.preferredLocation().y, ZVAlignPointtag::TopLeft);
    const GDIRECTtag box = glyphBox(*position);
    if (box.top < height_ - m && box.bottom > m && box.left < width_ - m && box.right > m) {
      excludeGlyphRect(*position, 0, 0, area, m);
    }
  }
  // The other chart titles, centred at the top, in at most half the height that is left.
  if (titleStack.childCount() > 0) {
    const int width = std::min(titleStack.preferredWidth(0), widthOf(free));
    const int height = std::min(titleStack.preferredHeight(0), heightOf(free) / 2);
    titleStack.setSize(width, height);
    titleStackPos.setPos(free.left + (widthOf(free) - width) / 2, free.top, ZVAlignPointtag::TopLeft);
    excludeGlyphRect(titleStackPos, 0, 0, area, m);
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

  if (legend) layoutLegend(area, m, givenPlot, box);

  if (givenPlot) return;
  if (widthOf(free) <= 0 || heightOf(free) <= 0) {
    noRoom = true;
    return;
  }
  const int w = std::max(width_ / 3, widthOf(free));
  const int h = std::max(height_ / 3, heightOf(free));
  const GDIRECTtag plotArea = boxAt(free.left + (widthOf(free) - w) / 2, free.top + (heightOf(free) - h) / 2, w, h);
  // The plot takes what its axes leave of the plot area.
  // A 3D plot holds its axes in its scene, which it fits to its box with room for their labels.
  AxisRooms rooms;
  for (const auto& axis : axes) {
    if (is3D()) break;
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
  plot.layout();
}

// The legend takes the room its position asks for: beside the free area or across it, narrowed to the band on its
// side unless the room between the band and a given plot is larger.
void Chart::layoutLegend(AVAILABLEAREAtag& area, int m, bool givenPlot, const GDIRECTtag& box) {
  Legend& l = *legend;
  const GDIRECTtag& free = area.available;
  // The first layout ends the suspension that the legend was made with; a later one simply lays out again.
  const auto resume = [&l] {
    if (l.layoutSuspended) {
      l.resumeLayout();
    } else {
      l.layout();
    }
  };
  if (l.hasPreferredLocation()) {
    l.setSize(l.preferredWidth(0), l.preferredHeight(0));
    resume();
    legendPos->setPos(l.preferredLocation().x, l.preferredLocation().y, ZVAlignPointtag::TopLeft);
  } else {
    const unsigned int flags = legendPositionFlags;
    const bool left = (flags & PositionFlags::Left) != 0;
    const bool right = (flags & PositionFlags::Right) != 0;
    const bool top = (flags & PositionFlags::Top) != 0;
    const bool bottom = (flags & PositionFlags::Bottom) != 0;
    int x = 0;
    int y = 0;
    if (left || right) {
      const int pw = l.preferredWidth(0);
      const int band = left ? widthOf(area.leftBand) : widthOf(area.rightBand);
      const int gap = givenPlot ? (left ? box.left - free.left : free.right - box.right) : widthOf(free) / 2;
      int width = 0;
      if (pw > band && gap > band) {
        width = std::min(pw, gap);
        x = left ? free.left : free.right - width;
      } else {
        width = std::min(pw, band);
        x = left ? area.leftBand.left : area.rightBand.right - width;
      }
      l.setWidth(width);
      l.maxHeight.set(heightOf(free));
      resume();
      if (top) {
        y = free.top;
      } else if (bottom) {
        y = free.bottom - l.height();
      } else {
        y = givenPlot ? (box.top + box.bottom) / 2 - l.height() / 2 : (free.top + free.bottom) / 2 - l.height() / 2;
      }
    } else if (top || bottom) {
      const int band = top ? heightOf(area.topBand) : heightOf(area.bottomBand);
      const int gap = givenPlot ? (top ? box.top - free.top : free.bottom - box.bottom) : heightOf(free) / 2;
      l.maxWidth.set(widthOf(free));
      l.maxHeight.set(std::max(gap, band));
      resume();
      const int h = l.height();
      int height = 0;
      if (h > band && gap > band) {
        height = std::min(h, gap);
        y = top ? free.top : free.bottom - height;
      } else {
        height = std::min(h, band);
        y = top ? area.topBand.top : area.bottomBand.bottom - height;
      }
      l.setHeight(height);
      resume();
      x = givenPlot ? (box.left + box.right) / 2 - l.width() / 2 : (free.left + free.right) / 2 - l.width() / 2;
    } else {
      throw zvt::Exception(Result::BadArgument, "Unexpected legend position in Chart::setup()");
    }
    legendPos->setPos(x, y, ZVAlignPointtag::TopLeft);
  }
  excludeGlyphRect(*legendPos, 0, 0, area, m);
  l.layout();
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
    if (is3D()) continue;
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
  if (titleStack.childCount() > 0) titleStack.render(x + titleStackPos.x, y + titleStackPos.y, titleStackPos.anchor);
  for (const auto& position : freeTitlePositions) {
    position->glyph->render(x + position->x, y + position->y, position->anchor);
  }
  const GDIRECTtag box = moved(plotBox_);
  plot.render(box.left, box.top, vect, text);
  for (const auto& axis : axes) {
    if (is3D()) break;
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
  if (legend) legend->render(x + legendPos->x, y + legendPos->y, legendPos->anchor);
}

}  // namespace charttovect
