// The chart's layout and drawing. Inside the chart's box less a margin of a tenth of an inch, the layout places the
// titles that have a location of their own, then the stack of the other chart titles, then the plot when the
// messages fixed it, then the legend, and last the plot area in what remains; each placed box is cut out of a
// shrinking free area.
#include <algorithm>
#include <cstdint>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/NumericAxis.h"
#include "garvel/component/charttovect/layout/Border.h"
#include "garvel/glyph/GlyphUtils.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace charttovect {

namespace {

/// The least height and width of a plot, in lines of the chart's titles, before other text gives way to it.
constexpr int MinPlotLines = 3;

constexpr unsigned int MarginDivisor = 10;

int widthOf(const GDIRECTtag& r) { return r.right - r.left; }
int heightOf(const GDIRECTtag& r) { return r.bottom - r.top; }

GDIRECTtag boxAt(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

}  // namespace

void excludeGlyphRect(const GDIRECTtag& box, AVAILABLEAREAtag& area, int margin) {
  GDIRECTtag& a = area.available;
  // Products of coordinates can exceed 32 bits on large charts.
  const auto areaOf = [](std::int64_t w, std::int64_t h) { return w * h; };
  const int newLeft = std::max(zvt::addSat(box.right, margin), a.left);
  const int newTop = std::max(zvt::addSat(box.bottom, margin), a.top);
  const int newRight = std::min(zvt::subSat(box.left, margin), a.right);
  const int newBottom = std::min(zvt::subSat(box.top, margin), a.bottom);
  const std::int64_t right = areaOf(std::int64_t{a.right} - newLeft, std::int64_t{a.bottom} - a.top);
  const std::int64_t below = areaOf(std::int64_t{a.bottom} - newTop, std::int64_t{a.right} - a.left);
  const std::int64_t left = areaOf(std::int64_t{newRight} - a.left, std::int64_t{a.bottom} - a.top);
  const std::int64_t above = areaOf(std::int64_t{a.right} - a.left, std::int64_t{newBottom} - a.top);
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
  area.leftBand.right = std::min(area.leftBand.right, std::max(zvt::subSat(box.left, margin), area.leftBand.left));
  area.topBand.bottom = std::min(area.topBand.bottom, std::max(zvt::subSat(box.top, margin), area.topBand.top));
  area.rightBand.left = std::max(area.rightBand.left, std::min(zvt::addSat(box.right, margin), area.rightBand.right));
  area.bottomBand.top =
      std::max(area.bottomBand.top, std::min(zvt::addSat(box.bottom, margin), area.bottomBand.bottom));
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
  do {
    layoutOnce();
  } while (!noRoom && giveWayToThePlot());
}

bool Chart::giveWayToThePlot() {
  // A plot that the document places keeps the room it is given; a 3D scene fits its own.
  if (is3D() || (graphLocation.isSet() && graphSize.isSet())) return false;
  // A line of the chart's titles, as they are laid out, is the measure of its text.
  int line = 0;
  for (const auto& title : titles) {
    const zvt::TextObject& text = title->textObject();
    if (text.lineCount() > 0) line = std::max(line, text.lineHeight(0));
  }
  const GDIRECTtag plotAt = plotBox();
  const std::int64_t least = std::int64_t{line} * MinPlotLines;
  if (std::int64_t{plotAt.right} - plotAt.left >= least && std::int64_t{plotAt.bottom} - plotAt.top >= least) {
    return false;
  }
  const bool titled = std::any_of(axes.begin(), axes.end(), [](const auto& axis) { return axis->title != nullptr; });
  if (!dataLabelsLeftOut) {
    dataLabelsLeftOut = true;
    warnOnce(CrampedWarning);
    // Data labels take no room of their own: what is left out next is the next thing to give way.
  }
  if (!axisTitlesLeftOut && titled) {
    axisTitlesLeftOut = true;
    for (const auto& axis : axes) axis->leaveOutTitle();
    return true;
  }
  if (!legendLeftOut && legend) {
    legendLeftOut = true;
    return true;
  }
  return false;
}

void Chart::layoutOnce() {
  noRoom = false;
  const auto unplaceable = [](const auto& axis) {
    const auto* numeric = dynamic_cast<const NumericAxis*>(axis.get());
    return numeric != nullptr && numeric->spanBeyondDoubles;
  };
  if (std::any_of(axes.begin(), axes.end(), unplaceable)) return leaveOut(SpanBeyondDoublesWarning);
  const int m = static_cast<int>(zvt::ownHDPI(chunkerInfo) / MarginDivisor);
  // Everything stands inside the chart's frame, relative to the frame's inside.
  // A frame wider than the chart leaves no inside, rather than one of negative size.
  const int W = std::max(border.getClientWidth(width_), 0);
  const int H = std::max(border.getClientHeight(height_), 0);
  const GDIRECTtag inner{m, m, W - m, H - m};
  AVAILABLEAREAtag area{inner, inner, inner, inner, inner};
  GDIRECTtag& free = area.available;

  // Titles with a location of their own stand there; only the part inside the margin takes room.
  for (const auto& position : freeTitlePositions) {
    auto& title = static_cast<Title&>(*position->glyph);
    if (title.hasPreferredSize()) title.setSize(title.preferredWidth(0), title.preferredHeight(0));
    position->setPos(title.preferredLocation().x, title.preferredLocation().y, ZVAlignPointtag::TopLeft);
    const GDIRECTtag box = glyphBox(*position);
    if (box.top < H - m && box.bottom > m && box.left < W - m && box.right > m) {
      excludeGlyphRect(*position, 0, 0, area, m);
    }
  }
  // The other chart titles, centred at the top, in at most half the height that is left.
  if (titleStack.childCount() > 0) {
    const int width = std::min(titleStack.preferredWidth(0), widthOf(free));
    // A title that wraps is as tall as its lines at the width it gets.
    for (int i = 0; i < titleStack.childCount(); ++i) titleStack.childAt(i)->setWidth(width);
    const int height = std::min(titleStack.preferredHeight(0), heightOf(free) / 2);
    titleStack.setSize(width, height);
    titleStackPos.setPos(free.left + (widthOf(free) - width) / 2, free.top, ZVAlignPointtag::TopLeft);
    excludeGlyphRect(titleStackPos, 0, 0, area, m);
  }

  const bool givenPlot = !is3D() && graphLocation.isSet() && graphSize.isSet();
  plotArea.resetLayout();
  GDIRECTtag box{};
  if (givenPlot) {
    // A given plot stands at its place in a plot area as large as the chart.
    plotArea.setPlotLocation(graphLocation.value().x, graphLocation.value().y);
    plotArea.setPlotSize(graphSize.value().x, graphSize.value().y);
    plotArea.layout({0, 0, W, H});
    // The bands keep the layout's margin away from the plot and from the axes on its sides.
    box = plotArea.usedBox(m);
    area.leftBand.right = std::min(area.leftBand.right, box.left);
    area.topBand.bottom = std::min(area.topBand.bottom, box.top);
    area.rightBand.left = std::max(area.rightBand.left, box.right);
    area.bottomBand.top = std::max(area.bottomBand.top, box.bottom);
  }

  if (legend && !legendLeftOut) layoutLegend(area, m, givenPlot, box);

  if (givenPlot) return;
  if (widthOf(free) <= 0 || heightOf(free) <= 0) return leaveOut();
  const int w = std::max(W / 3, widthOf(free));
  const int h = std::max(H / 3, heightOf(free));
  plotArea.layout(boxAt(free.left + (widthOf(free) - w) / 2, free.top + (heightOf(free) - h) / 2, w, h));
  if (plotArea.empty()) return leaveOut();
  plot.layout();
}

void Chart::warnOnce(const std::string& message) {
  if (warned_.insert(message).second) log.logWarning(message);
}

// A chart without room for its plot, or whose values no axis can place, is not drawn at all, which the host hears
// of rather than finds out; the rest of the page is drawn.
void Chart::leaveOut(const char* warning) {
  noRoom = true;
  log.logWarning(warning);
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

void Chart::render(int x, int y) {
  if (noRoom) return;
  // The frame stands at the chart's location; every box inside is relative to the frame's inside.
  drawBorder(vect, border, {x, y, x + width_, y + height_});
  const int cx = x + border.leftInset();
  const int cy = y + border.topInset();
  if (titleStack.childCount() > 0) {
    titleStack.render(cx + titleStackPos.x, cy + titleStackPos.y, titleStackPos.anchor);
  }
  for (const auto& position : freeTitlePositions) {
    position->glyph->render(cx + position->x, cy + position->y, position->anchor);
  }
  plotArea.render(cx, cy);
  if (legend && !legendLeftOut) legend->render(cx + legendPos->x, cy + legendPos->y, legendPos->anchor);
}

}  // namespace charttovect
