/*
 * Builds a chart's legend and draws it. Legend::setup() turns series, pie slices or contour bands
 * into entries and picks the flow direction; Legend::layout() later arranges them in rows or
 * columns for the size it has and hides what does not fit; each LegendEntry then draws its sample
 * beside its text. The entries are owned by entries_ while the flow holds records that point at
 * them, so the flow has to be emptied before that list is. Layout stays suspended while entries
 * are being made.
 */
#include "garvel/component/charttovect/layout/Legend.h"

#include <algorithm>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/Border.h"
#include "garvel/component/charttovect/series/PieSeries.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "garvel/glyph/GlyphUtils.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/device/Marker.h"

namespace charttovect {

namespace {

constexpr float FontScale = 1.0f;
/// Inside each entry's border, on every side, once it shows a series: a point, 20 units at 1440 to the inch.
constexpr int EntryPaddingPoints = 1;
/// A line sample is three tenths of an inch long; the room after it a fiftieth.
constexpr unsigned int LineSampleTenths = 3, InchTenths = 10, LineGapDivisor = 50;
/// A swatch or a marker without a size of its own is three fifths of a text line.
constexpr int SwatchFifths = 3, Fifths = 5;
/// The legend's padding is a tenth of its largest marker.
constexpr int LegendPaddingDivisor = 10;
/// A flow that overshoots its room by more than this hides its entries beyond the room.
constexpr double Overshoot = 1.05;

std::uint32_t value(auto e) { return static_cast<std::uint32_t>(e); }

bool nullPen(const zvt::Pen& pen) { return pen.isNull(); }

// Shape codes 0 and 1, once masked, count as having no marker; a series with one of them gets a
// line or a swatch instead.
bool shapeIsMarker(const SeriesMarker& marker) {
  const unsigned int shape = marker.shape & zvt::Marker::kShapeMask;
  return shape != 0 && shape != 1;
}

const zvt::Pen& linePen(const DataSeries& series) { return series.pen.value(); }

// An unnamed series is called by its position counted from 1, so index 0 reads "Series1".
zvt::WString seriesLabel(const DataSeries& series) {
  if (!series.name.empty()) return series.name;
  return u"Series" + formatGeneral(series.index + 1);
}

int entryPadding(const Chart& chart) {
  return zvt::BasicStyle::pointsToUnits(EntryPaddingPoints, zvt::ownVDPI(chart.chunkerInfo));
}

// A label item counts as text of its own even when the point's text is empty.
bool hasOwnText(const DataPoint& point) { return !point.text.empty() || point.hasLabelItem(); }

/// A length down the page in units across it: the same length on the page where its two resolutions differ, so that
/// a swatch stays square and a gap as wide as it is high.
int acrossOf(int down, const zvt::ZVChunkerInfo& info) {
  const unsigned int vertical = zvt::ownVDPI(info);
  if (vertical == 0) return down;
  // The product is formed in 64 bits and saturated on the way back. With 600 units to the inch
  // across and 300 down, a length of 30 becomes 60.
  return zvt::saturate(std::int64_t{down} * zvt::ownHDPI(info) / vertical);
}

}  // namespace

// Appends the texts of a point's chain, the farthest part first: a point "a" whose next part is
// "b" gives "b a".
void collectPointText(const DataPoint& point, zvt::WString& text) {
  // The chain can be long: walk it once into a list, then join from its far end.
  std::vector<const DataPoint*> parts;
  for (const DataPoint* part = &point; part != nullptr; part = part->nextData.get()) parts.push_back(part);
  // Remembers what the caller's string already held, so that old text does not cause a separating
  // space.
  const std::size_t start = text.size();
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    // The space waits until this call has added something, so empty parts at the far end leave no
    // blank in front.
    if (it != parts.rbegin() && text.size() > start) text += u' ';
    text += (*it)->text;
  }
}

// ---- Entries.

LegendEntry::LegendEntry(Legend& legend)
    : Composition(legend.xDir(), legend.yDir()),
      legend_(legend),
      text_(legend.chart().text, legend.xDir(), legend.yDir(), FontScale, 0, 0) {
  text_.text.enableWrap();
  text_.text.referenceXScale(legend.textScale);
  text_.text.referenceYScale(legend.textScale);
  text_.contentChanged();
  // The public constructors start from this one and lift the suspension once text and style are in
  // place, so the entry is not laid out half filled.
  layoutSuspended = true;
  add(text_);
}

LegendEntry::LegendEntry(Legend& legend, const DataPoint& point) : LegendEntry(legend) {
  // A label item takes precedence; the point's own text is then not collected at all.
  if (point.hasLabelItem()) {
    text_.text.setChangeItemId(point.labelItemId.value());
  } else {
    zvt::WString chars;
    collectPointText(point, chars);
    text_.text.setText(reinterpret_cast<const unsigned short*>(chars.data()), static_cast<unsigned int>(chars.size()));
  }
  text_.text.charStyle.reset();
  text_.text.charStyle.setInheritFrom(point.style());
  text_.contentChanged();
  layoutSuspended = false;
}

LegendEntry::LegendEntry(Legend& legend, const zvt::WString& text, const zvt::Style& style) : LegendEntry(legend) {
  text_.text.setText(reinterpret_cast<const unsigned short*>(text.data()), static_cast<unsigned int>(text.size()));
  text_.text.charStyle.reset();
  text_.text.charStyle.setInheritFrom(&style);
  text_.contentChanged();
  layoutSuspended = false;
}

int LegendEntry::outsideWidth(int client) { return border().outsideWidth(client); }
int LegendEntry::outsideHeight(int client) { return border().outsideHeight(client); }
int LegendEntry::clientWidthOf(int outside) { return border().clientWidth(outside); }
int LegendEntry::clientHeightOf(int outside) { return border().clientHeight(outside); }

// The room between sample and text. A line sample leaves a fiftieth of an inch, 12 units at 600 to
// the inch; a marker or swatch leaves a third of its height, so one 30 high leaves 10 where both
// resolutions agree.
int LegendEntry::gap() {
  const unsigned int dpi = zvt::ownHDPI(legend_.chart().chunkerInfo);
  if (drawLine_ && series_ != nullptr && !nullPen(linePen(*series_))) return static_cast<int>(dpi / LineGapDivisor);
  return acrossOf(markerHeight_ / 3, legend_.chart().chunkerInfo);
}

// Takes the first source that knows a height: the laid-out text, the font of its style, the font
// of the series' labels, and last the caller's fallback. Before the text is laid out the later
// sources have to serve.
int LegendEntry::lineHeight(int fallback) {
  const zvt::TextObject& object = text_.text;
  if (object.lineCount() > 0 && object.lineHeight(0) != 0) return object.lineHeight(0);
  if (const zvt::Font* font = object.charStyle.font()) return font->absSize();
  if (series_ != nullptr) {
    if (const zvt::Font* font = series_->labelStyle.font()) return font->absSize();
  }
  return fallback;
}

// Chooses between line, marker and swatch and sizes the sample. The entry keeps the address of the
// series, which must therefore outlive it. When both flags end up false, render() draws a swatch.
void LegendEntry::setSeries(const DataSeries& series) {
  series_ = &series;
  const Chart& chart = legend_.chart();
  const auto t = static_cast<DrawableType>(series.type());
  const std::uint32_t form = value(chart.graphForm);
  const bool penShows = !nullPen(linePen(series));
  const bool marker = shapeIsMarker(series.marker);
  drawLine_ = false;
  drawMarker_ = false;
  switch (t) {
    case DrawableType::Line:
    case DrawableType::Line3D:
    case DrawableType::StackedLine:
      // A line chart in 3D shows no line sample but may still show its marker; in the area form it
      // shows neither, which leaves the swatch.
      drawLine_ = !chart.is3D() && form != GraphForm::Area && penShows;
      drawMarker_ = marker && form != GraphForm::Area;
      break;
    case DrawableType::Radar:
      // A filled radar keeps both flags false and so gets a swatch.
      if (form != GraphForm::Filled) {
        drawLine_ = penShows;
        drawMarker_ = marker;
      }
      break;
    case DrawableType::Scatter:
    case DrawableType::SmoothScatter:
      // Scatter points are joined by lines in these two forms alone, so the sample shows a line
      // just for them.
      if (form == GraphForm::ScatterLines || form == GraphForm::LinesAndMarkers) drawLine_ = penShows;
      drawMarker_ = marker;
      break;
    default: break;
  }
  // Multiplying first keeps the fraction: a line of 200 gives 120. With no font known yet the
  // height is 0.
  const int textFifths = lineHeight(0) * SwatchFifths / Fifths;
  // A marker size of 0 means none was given, and the share of the text line is used.
  const int h = drawMarker_ && series.marker.size != 0 ? series.marker.size : textFifths;
  // A marker is drawn by its own size; the swatch of a colour is square on the page.
  const int w = drawLine_     ? static_cast<int>(zvt::ownHDPI(chart.chunkerInfo) * LineSampleTenths / InchTenths)
                : drawMarker_ ? h
                              : acrossOf(h, chart.chunkerInfo);
  if (w != markerWidth_ || h != markerHeight_) {
    markerWidth_ = w;
    markerHeight_ = h;
    sizeChanged();
  }
  editBorder()->setPadding(entryPadding(chart));
}

// Half the gap on each side keeps the entry the same seen in a mirror, where its sides change places.
void LegendEntry::setSideGap(int gap) {
  // The padding is worked out from its base each time rather than added to the present one,
  // because setup() and layoutRows() both come here and the gap must not pile up. A base of 8 and
  // a gap of 40 give 28 on each side.
  const int padding = zvt::addSat(series_ != nullptr ? entryPadding(legend_.chart()) : 0, gap / 2);
  editBorder()->editLeft().setPadding(padding);
  editBorder()->editRight().setPadding(padding);
  sizeChanged();
}

// While the text has no line height, a line of the default font is assumed.
int LegendEntry::fallbackLineHeight() const {
  return zvt::BasicStyle::defaultFontSize(zvt::ownVDPI(legend_.chart().chunkerInfo));
}

// Keeps its own copy of the brush, since a caller may pass a local one, as makeContourEntries()
// does. The size is chosen here just for an entry whose sample has no width yet, such as a pie
// slice, which has no series.
void LegendEntry::setMarkerBrush(const zvt::Brush& brush) {
  markerBrush_ = std::make_unique<zvt::Brush>(brush);
  if (markerWidth_ == 0) {
    markerHeight_ = lineHeight(fallbackLineHeight()) * SwatchFifths / Fifths;
    markerWidth_ = acrossOf(markerHeight_, legend_.chart().chunkerInfo);
    sizeChanged();
  }
}

// Widening a sample leaves its height alone; Legend::setup() uses this to start all texts at the
// same distance.
void LegendEntry::setMarkerWidth(int width) {
  if (width == markerWidth_) return;
  markerWidth_ = width;
  sizeChanged();
}

int LegendEntry::width() { return outsideWidth(sampleWidth() + text_.width()); }
int LegendEntry::preferredWidth(int) { return outsideWidth(sampleWidth() + text_.width()); }
int LegendEntry::minimumWidth() { return outsideWidth(sampleWidth() + text_.minimumWidth()); }

int LegendEntry::maximumWidth() {
  const int maximum = text_.maximumWidth();
  // kNoMaximum is a mark and not a length, so it is passed on as it is; adding the sample or the
  // border would turn it into an ordinary limit.
  return maximum == zvt::kNoMaximum ? zvt::kNoMaximum : outsideWidth(maximum + sampleWidth());
}

// The taller of text and sample decides, so a large marker is not cut off beside a short text.
int LegendEntry::height() { return outsideHeight(std::max(text_.height(), markerHeight_)); }
int LegendEntry::minimumHeight() { return outsideHeight(std::max(text_.minimumHeight(), markerHeight_)); }

int LegendEntry::maximumHeight() {
  const int maximum = text_.maximumHeight();
  return maximum == zvt::kNoMaximum ? zvt::kNoMaximum : outsideHeight(std::max(maximum, markerHeight_));
}

int LegendEntry::preferredHeight(int) { return outsideHeight(std::max(text_.preferredHeight(0), markerHeight_)); }

void LegendEntry::setWidth(int width) {
  // The width given is that of the whole entry. The text gets what border and sample leave: a
  // client width of 200 with a sample width of 50 leaves 150.
  text_.setWidth(clientWidthOf(width) - sampleWidth());
  sizeChanged();
}

void LegendEntry::setHeight(int height) {
  text_.setHeight(clientHeightOf(height));
  sizeChanged();
}

void LegendEntry::setSize(int width, int height) {
  text_.setSize(clientWidthOf(width) - sampleWidth(), clientHeightOf(height));
  sizeChanged();
}

void LegendEntry::layout() {
  // The text is the entry's sole child and so has record 0. It starts after the sample and is
  // centred in height: 30 high in a client height of 40, it stands at 5.
  zvt::GlyphPos& record = recordAt(0);
  record.x = sampleWidth();
  record.y = (clientHeight() - text_.height()) / 2;
}

// Needs a series; render() checks for one before calling.
void LegendEntry::drawMarkerAt(int x, int y) {
  const SeriesMarker& look = series_->marker;
  zvt::Marker marker(look.shape, look.size);
  // As on the plot: a marker without a look of its own takes the series' line colour.
  const zvt::Pen pen = look.pen.isSet() ? look.pen.value() : linePen(*series_);
  // Without a brush of its own the marker is filled in the colour of the pen chosen above, so fill
  // and outline agree.
  const zvt::Brush brush = look.brush.isSet() ? look.brush.value() : zvt::Brush(pen.color(), 0);
  drawMarkerShape(marker, x, y, pen, brush, legend_.chart().vect);
}

void LegendEntry::render(int x, int y, ZVAlignPointtag align) {
  // An entry hidden by hideEntriesBeyond() keeps its place in the flow and is just not drawn.
  if (!visible) return;
  GDIRECTtag client;
  zvt::GlyphUtils::getClientRect(*this, x, y, align, client, xDir(), yDir());
  zvt::ZVVect& vect = legend_.chart().vect;
  // A host may place and size the legend anywhere: coordinates saturate rather than wrap.
  int mid = zvt::middle(client.top, client.bottom);
  const int right = zvt::addSat(client.left, markerWidth_);
  const int lh = lineHeight(fallbackLineHeight());
  const zvt::RectBorderStyle* frame = border().style();
  const int topPadding = frame != nullptr ? frame->top().padding() : 0;
  const int bottomPadding = frame != nullptr ? frame->bottom().padding() : 0;
  const int avail = zvt::subSat(zvt::subSat(client.bottom, client.top), zvt::addSat(topPadding, bottomPadding));

  if (drawLine_ && series_ != nullptr && !nullPen(linePen(*series_))) {
    // A tall entry keeps its sample beside the first line of its text.
    if (lh > 1 && avail > std::int64_t{2} * lh) mid = zvt::addSat(client.top, lh / 2 + topPadding / 2);
    // Both ends share one height, so the sample is level, and a marker drawn later sits on the
    // same height.
    vect.line(client.left, mid, right, mid, &linePen(*series_), nullptr);
  } else if (!drawMarker_) {
    const int mh = markerHeight_;
    // Counts the text lines that fit, at least one, which also keeps the division below away from
    // zero.
    const int lines = std::max(1, lh > 0 ? avail / lh : 1);
    // A swatch at least as tall as a line is centred on the entry; a smaller one is centred in the
    // first line. With 60 available, lines of 20 and a swatch of 12, it starts (20 - 12) / 2 = 4
    // below the top, plus the padding.
    const int top = lh <= mh ? zvt::subSat(mid, mh / 2)
                             : zvt::addSat(client.top, zvt::addSat((avail / lines - mh) / 2, topPadding));
    zvt::Pen pen(0, 0);
    if (series_ != nullptr) {
      pen = linePen(*series_);
      pen.setWidth(0);
      pen.setHeight(0);
    }
    // The entry's own brush, set for a slice or a band, wins over the series' brush. With neither,
    // no swatch is drawn.
    const zvt::Brush* brush = markerBrush_ ? markerBrush_.get() : nullptr;
    if (brush == nullptr && series_ != nullptr && series_->brush.isSet()) brush = &series_->brush.value();
    if (brush != nullptr) vect.rect(client.left, top, right, zvt::addSat(top, mh), &pen, brush, nullptr);
  }
  // Drawn after the line so that the marker lies over its middle.
  if (drawMarker_ && series_ != nullptr) drawMarkerAt(zvt::middle(client.left, right), mid);
  renderChildren(client.left, client.top);
}

// ---- The legend.

Legend::Legend(Chart& chart)
    : FlowComposition(1, 1, ZVFlowDirectiontag::ColumnsDownwardRightward, ZVHorizAligntag::Justify,
                      ZVVertAligntag::Justify, false),
      textStyle(true),
      chart_(chart) {
  // The suspension lasts until Chart::layoutLegend() first resumes the layout, by which time the
  // size is known.
  layoutSuspended = true;
}

Legend::~Legend() {
  // The flow's records go before the entries they point at.
  layoutSuspended = true;
  while (childCount() > 0) remove(childCount() - 1);
}

void Legend::setPreferredLocation(int x, int y) {
  locationGiven_ = true;
  location_ = {x, y};
}

void Legend::setPreferredSize(int width, int height) {
  sizeGiven_ = true;
  size_ = {width, height};
}

// A given size replaces the measured one whatever the hint; after resetLayout() the flow measures
// its entries again.
int Legend::preferredWidth(int hint) { return sizeGiven_ ? size_.x : FlowComposition::preferredWidth(hint); }
int Legend::preferredHeight(int hint) { return sizeGiven_ ? size_.y : FlowComposition::preferredHeight(hint); }

void Legend::resetLayout() {
  locationGiven_ = false;
  sizeGiven_ = false;
  location_ = {};
  size_ = {};
}

// Takes ownership and returns a reference that stays valid as entries_ grows, since the list holds
// pointers. With flow false the caller must add the entry to the flow itself, which lets it choose
// another order.
LegendEntry& Legend::addEntry(std::unique_ptr<LegendEntry> entry, bool flow) {
  LegendEntry& added = *entry;
  entries_.push_back(std::move(entry));
  if (flow) add(added);
  return added;
}

void Legend::setup() {
  // The earlier state is put back at the end, so a legend whose layout has already been resumed
  // does not come out of a second setup() suspended.
  const bool suspended = std::exchange(layoutSuspended, true);
  while (childCount() > 0) remove(childCount() - 1);
  // Safe to destroy only now that the flow holds no record of these entries.
  entries_.clear();
  if (flags == 0) flags = LegendFlags::Rows;
  textStyle.reset();
  // The defaults must be in place before any entry is made, because the entries inherit from this
  // style and measure their samples by its font.
  textStyle.setDefaults(zvt::ownVDPI(chart_.chunkerInfo));

  switch (chart_.type()) {
    case GraphType::Contour: makeContourEntries(); break;
    case GraphType::Pie: makePieEntries(); break;
    default: makeSeriesEntries(); break;
  }
  // Has to come before primaryDirection() is asked below, since it may change the direction.
  chooseDirection();

  int widest = 0;
  int tallest = 0;
  for (const auto& entry : entries_) {
    widest = std::max(widest, entry->markerWidth());
    tallest = std::max(tallest, entry->markerHeight());
  }
  // Equal sample widths line up the texts of entries that stand under each other.
  for (const auto& entry : entries_) entry->setMarkerWidth(widest);
  // Whole units only: a tallest sample of 40 gives 4, and one below 10 gives none.
  editBorder()->setPadding(tallest / LegendPaddingDivisor);
  // A legend that flows in rows asks for the room its entries keep between them.
  const ZVLinearDirectiontag primary = primaryDirection();
  if (primary == ZVLinearDirectiontag::LeftToRight || primary == ZVLinearDirectiontag::RightToLeft) keepEntriesApart();
  layoutSuspended = suspended;
}

void Legend::makeContourEntries() {
  const Axis* axis = chart_.axisByClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  // Without a value axis or its ticks there are no bands, and the legend stays empty.
  if (axis == nullptr || axis->ticks().empty()) return;
  const DataSeries* colours =
      chart_.seriesList.dataSeriesByType(static_cast<ZVSeriesTypetag>(SeriesRole::ContourColours));
  if (colours == nullptr) {
    throw zvt::Exception(Result::Unsupported, "A ZVSERIESTYPE_CONTOURCOLOR series is required for all contour charts");
  }
  const DataSeries& series = *chart_.seriesList.dataSeries().front();
  const bool lines = value(chart_.graphForm) == GraphForm::Wire;
  const std::vector<AxisTick>& ticks = axis->ticks();
  // Bands from the top down; each takes the next colour of the colour series counted from the lowest band, so that
  // they match the surface's bands.
  struct Band {
    double low, high;
  };
  std::vector<Band> bands;
  double previous = ticks.back().value;
  // Walks from the highest tick down, testing the unsigned index before lowering it so that 0 is
  // still visited.
  for (std::size_t k = ticks.size(); k-- > 0;) {
    const AxisTick& tick = ticks[k];
    // Major ticks bound the bands, and the lowest tick closes the last one even if it is minor: a
    // minor 5 with majors 10 and 20 gives 10 to 20, then 5 to 10. The comparison skips the top
    // tick itself, which would make an empty band.
    if ((tick.major || k == 0) && tick.value != previous) {
      bands.push_back({tick.value, previous});
      previous = tick.value;
    }
  }
  const int colourCount = colours->data.count();
  std::vector<LegendEntry*> made;
  for (std::size_t b = 0; b < bands.size(); ++b) {
    const zvt::WString text = axis->formatLabel(bands[b].low) + u" - " + axis->formatLabel(bands[b].high);
    LegendEntry& entry = addEntry(std::make_unique<LegendEntry>(*this, text, textStyle), false);
    // The series comes first, so its sample size is kept and the brush set below changes just the
    // colour.
    entry.setSeries(series);
    if (colourCount > 0) {
      // The first band made is the highest. With 5 bands and 3 colours it is number 4 from the
      // lowest and takes colour 4 % 3 = 1.
      const int fromLowest = static_cast<int>(bands.size() - 1 - b);
      const zvt::Style* style = colours->data.at(fromLowest % colourCount).style();
      if (style != nullptr) {
        const zvt::Brush* brush = nullptr;
        // Declared outside the branch so that the pointer to it still holds when setMarkerBrush()
        // copies the brush.
        zvt::Brush fromPen;
        if (lines) {
          if (const zvt::Pen* pen = style->pen()) {
            fromPen = zvt::Brush(pen->color(), 0);
            brush = &fromPen;
          }
        } else {
          brush = style->brush();
        }
        if (brush != nullptr) entry.setMarkerBrush(*brush);
      }
    }
    made.push_back(&entry);
  }
  // The lowest band comes first in the flow.
  for (auto it = made.rbegin(); it != made.rend(); ++it) add(**it);
}

void Legend::makePieEntries() {
  const auto& drawables = chart_.seriesList.drawableSeries();
  // Only the first drawable series is looked at; if it is of another kind the result is null.
  const auto* pie = drawables.empty() ? nullptr : dynamic_cast<const PieSeries*>(drawables.front().get());
  // Without a pie to name there is nothing to list.
  if (pie == nullptr || pie->members().empty()) return;
  const int n = pie->members().front()->data.count();
  // The count is capped and stored: 8 items for 5 slices become 5, while a given 3 stays 3 and
  // lists the first three.
  if (!itemCount.isSet() || itemCount.value() > n) itemCount.set(n);
  const DataSeries& first = *pie->members().front();
  const DataSeries* slices = chart_.seriesList.dataSeriesByType(static_cast<ZVSeriesTypetag>(SeriesRole::PieStyle));
  for (int i = 0; i < itemCount.value(); ++i) {
    const DataPoint* point = &data.pointAt(i);
    // An empty item names the slice as its data label does: by its category, its axis label or its number.
    if (!point->isNullPoint() && !point->hasNumber() && !hasOwnText(*point)) point = sliceName(first, i);
    // Tested after the name lookup, so a null point leaves its slice out whether it came from the
    // legend's data or from the categories. A null pointer, by contrast, means no name was found,
    // and the slice gets its number.
    if (point != nullptr && point->isNullPoint()) continue;
    LegendEntry& entry =
        addEntry(point != nullptr ? std::make_unique<LegendEntry>(*this, *point)
                                  : std::make_unique<LegendEntry>(*this, formatGeneral(i + 1), textStyle));
    if (slices != nullptr && slices->data.count() > i) {
      const zvt::Style* style = slices->data.at(i).style();
      if (style != nullptr && style->brush() != nullptr) entry.setMarkerBrush(*style->brush());
    }
  }
}

// Looks in the first category series, then among the labels of the pie's category axis. Each is
// used only if it reaches slice i; null tells the caller to fall back on the number.
const DataPoint* Legend::sliceName(const DataSeries& pie, int i) const {
  const auto& categories = chart_.seriesList.categories();
  if (!categories.empty() && categories.front()->data.count() > i) return &categories.front()->data.at(i);
  if (pie.catAxis != nullptr && pie.catAxis->labelData.count() > i) return &pie.catAxis->labelData.at(i);
  return nullptr;
}

void Legend::makeSeriesEntries() {
  const auto& series = chart_.seriesList.dataSeries();
  const int n = static_cast<int>(series.size());
  if (!itemCount.isSet() || itemCount.value() > n) itemCount.set(n);
  for (int i = 0; i < itemCount.value(); ++i) {
    const DataPoint& point = data.pointAt(i);
    const DataSeries& s = *series.at(static_cast<std::size_t>(i));
    // A null item drops its series from the legend but does not shift the others, as item and
    // series share the index.
    if (point.isNullPoint()) continue;
    auto entry = hasOwnText(point) ? std::make_unique<LegendEntry>(*this, point)
                                   : std::make_unique<LegendEntry>(*this, seriesLabel(s), textStyle);
    addEntry(std::move(entry)).setSeries(s);
  }
}

void Legend::chooseDirection() {
  using enum GraphType;
  using namespace GraphSubtype;
  const GraphType type = chart_.type();
  const std::uint32_t subtype = value(chart_.graphSubtype);
  const auto reversedAxis = [&](AxisClass axisClass) {
    const Axis* axis = chart_.axisByClass(static_cast<ZVAxisClasstag>(axisClass));
    return axis != nullptr && axis->reversed;
  };
  bool reverse = false;
  // Reversal is considered just for legends with the column flag. A stacked column chart then runs
  // upward, so that its first series stands lowest, as it does in the stack.
  if ((flags & LegendFlags::Columns) != 0) {
    if (type == Column || type == Line) {
      reverse = subtype == Stacked || subtype == Stacked3D || subtype == HundredPercent || subtype == HundredPercent3D;
    } else if (type == Bar) {
      // Clustered bars are reversed unless a category or date axis is itself reversed.
      reverse = (subtype == Clustered || subtype == Clustered3D) && !reversedAxis(AxisClass::Category) &&
                !reversedAxis(AxisClass::Date);
    } else if (type == Bubble) {
      reverse = reversedAxis(AxisClass::X) || reversedAxis(AxisClass::Date);
    }
  }
  // Rows win when both flags are set. With neither, the direction stays as it was.
  if ((flags & LegendFlags::Rows) != 0) {
    setDirection(reverse ? ZVFlowDirectiontag::RowsLeftwardDownward : ZVFlowDirectiontag::RowsRightwardDownward);
  } else if ((flags & LegendFlags::Columns) != 0) {
    setDirection(reverse ? ZVFlowDirectiontag::ColumnsUpwardRightward : ZVFlowDirectiontag::ColumnsDownwardRightward);
  }
}

// Measures the entries at their present size, so callers must make changes of width or padding
// first.
Legend::Extent Legend::entryExtent(bool alongX) {
  Extent extent;
  for (int i = 0; i < childCount(); ++i) {
    const int size = alongX ? childAt(i)->width() : childAt(i)->height();
    extent.largest = std::max(extent.largest, size);
    extent.total = zvt::addSat(extent.total, size);
  }
  return extent;
}

// Smaller entries are brought up to the size; larger ones are not shrunk.
void Legend::growEntriesTo(int size, bool alongX) {
  for (int i = 0; i < childCount(); ++i) {
    zvt::Glyph& entry = *childAt(i);
    if (alongX && entry.width() < size) entry.setWidth(size);
    if (!alongX && entry.height() < size) entry.setHeight(size);
  }
}

void Legend::hideEntriesBeyond(int limit, bool alongX) {
  for (int i = 0; i < childCount(); ++i) {
    const zvt::GlyphPos& record = recordAt(i);
    zvt::Glyph& entry = *record.glyph;
    // Records may be anchored at any corner, so the position is first converted to the top left
    // one.
    const int nearEdge =
        alongX ? zvt::GlyphUtils::offsetX(record.x, entry.width(), record.anchor, ZVAlignPointtag::TopLeft, xDir())
               : zvt::GlyphUtils::offsetY(record.y, entry.height(), 0, record.anchor, ZVAlignPointtag::TopLeft, yDir());
    const int farEdge = nearEdge + (alongX ? entry.width() : entry.height());
    // An entry that crosses the limit is hidden whole: one from 80 to 110 goes when the limit is
    // 100. The cast holds because only legend entries are added to this flow.
    if (farEdge > limit) static_cast<LegendEntry&>(entry).visible = false;
  }
}

// Entries side by side keep a line's height on the page between the end of one's text and the next one's sample.
void Legend::keepEntriesApart() {
  // A single entry has no neighbour to be kept apart from.
  if (entries_.size() < 2) return;
  for (const auto& entry : entries_)
    entry->setSideGap(acrossOf(entry->lineHeight(entry->fallbackLineHeight()), chart_.chunkerInfo));
}

void Legend::layoutRows(int W, int H, int& w, int& h) {
  const int count = childCount();
  // Changes the entries' widths, so it must come before they are measured.
  keepEntriesApart();
  const Extent across = entryExtent(true);
  hAlign = ZVHorizAligntag::Justify;
  // Entries get equal widths when there is room to spare or when they need several rows. Widths
  // 50, 30 and 30 are evened out at W 200 and at W 100, but at 130 they fit in one row only as
  // they are and are left alone.
  if (across.largest > 0 && (W > across.largest * count || W < across.total)) {
    growEntriesTo(across.largest, true);
    if (const int perRow = W / across.largest; perRow > 0) {
      // Spreads the entries more evenly when one row cannot hold them: 5 entries with room for 4
      // go 3 and 2 instead of 4 and 1.
      maxPerRow = perRow >= count ? count : std::min(perRow, (count + 1) / 2);
    }
  }
  zvt::FlowRowSet rows(*this);
  rows.setScale(1.0f, W, H, true);
  w = rows.totalWidth();
  h = rows.totalHeight();
  // A small overshoot is tolerated: in a height of 100, rows of 104 stay, while rows of 106 lose
  // the entries that pass 100.
  if (h > H * Overshoot) {
    hideEntriesBeyond(H, false);
    h = H;
  }
}

void Legend::layoutColumns(int W, int H, int& w, int& h) {
  const int count = childCount();
  if (vAlign == ZVVertAligntag::Justify) {
    for (int i = 0; i < count; ++i) {
      // Narrowing can wrap a text and make its entry taller, so it is done before the heights are
      // measured.
      if (childAt(i)->width() > W) childAt(i)->setWidth(W);
    }
    const Extent down = entryExtent(false);
    if (down.largest > 0) {
      if (H > down.largest * count || H < down.total) {
        growEntriesTo(down.largest, false);
        // When the entries need more than one column, each takes as many as fit at the common
        // height: 100 with entries of 30 gives 3.
        if (H < down.total) maxPerColumn = H / down.largest;
      } else {
        // The entries fit at their own heights but not at equal ones, so they are stacked from the
        // top instead of stretched.
        vAlign = ZVVertAligntag::Top;
      }
    }
  }
  zvt::FlowColumnSet columns(*this);
  columns.setScale(1.0f, W, H, true);
  w = columns.totalWidth();
  h = columns.totalHeight();
  if (w > W * Overshoot) {
    hideEntriesBeyond(W, true);
    w = W;
  }
}

void Legend::layout() {
  const int W = clientWidth();
  const int H = clientHeight();
  const Extent across = entryExtent(true);
  // An empty legend fits across.
  const bool fitsAcross = across.largest <= W && (across.total <= W || across.largest == 0 || W / across.largest >= 2);
  const ZVLinearDirectiontag primary = primaryDirection();
  // A legend meant to run in columns is still laid out by rows when its entries fit side by side
  // or at least two of the widest do: width 100 with a widest entry of 40 gives 2.
  const bool columns =
      (primary == ZVLinearDirectiontag::TopToBottom || primary == ZVLinearDirectiontag::BottomToTop) && !fitsAcross;
  int w = 0;
  int h = 0;
  if (columns) {
    layoutColumns(W, H, w, h);
  } else {
    layoutRows(W, H, w, h);
  }
  const zvt::RectBorderStyle* frame = border().style();
  // The sizes found are those of the contents; the frame's share is added to give the legend's
  // outside size.
  layoutWidth.set(frame != nullptr ? frame->getOutsideWidth(w) : w);
  layoutHeight.set(frame != nullptr ? frame->getOutsideHeight(h) : h);
}

// The chart draws frames as plain lines and fills, which every back end shows alike.
void Legend::renderBackground(const GDIRECTtag& rect) {
  if (const zvt::RectBorderStyle* frame = border().style()) drawBorder(chart_.vect, *frame, rect);
}

}  // namespace charttovect
