// The chart's layout and drawing. Inside the chart's box less a margin of a tenth of an inch, the layout places the
// titles that have a location of their own, then the stack of the other chart titles, then the plot when the
// messages fixed it, then the legend, and last the plot area in what remains; each placed box is cut out of a
// shrinking free area.
#include <algorithm>
#include <cstdint>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/Border.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

constexpr unsigned int MarginDivisor = 10;

int widthOf(const GDIRECTtag& r) { return r.right - r.left; }
int heightOf(const GDIRECTtag& r) { return r.bottom - r.top; }

GDIRECTtag boxAt(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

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
  plotArea.resetLayout();
  GDIRECTtag box{};
  if (givenPlot) {
    // A given plot stands at its place in a plot area as large as the chart.
    plotArea.setPlotLocation(graphLocation.value().x, graphLocation.value().y);
    plotArea.setPlotSize(graphSize.value().x, graphSize.value().y);
    plotArea.layout({0, 0, width_, height_});
    box = plotArea.usedBox();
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
  plotArea.layout(boxAt(free.left + (widthOf(free) - w) / 2, free.top + (heightOf(free) - h) / 2, w, h));
  if (plotArea.empty()) {
    noRoom = true;
    return;
  }
  plot.layout();
}

void Chart::render(int x, int y) {
  if (noRoom) return;
  // The chart draws relative to its location: the page origin of every box is (x, y).
  drawBorder(vect, border, {x, y, x + width_, y + height_});
  for (Title* title : titleStack_) title->render(x + title->placed.x, y + title->placed.y);
  for (Title* title : freeTitles_) title->render(x + title->placed.x, y + title->placed.y);
  plotArea.render(x, y);
  if (legend) legend->render(x + legendAt_.x, y + legendAt_.y, vect, text);
}

}  // namespace charttovect
