/*
 * Composes the data labels of a series and formats the numbers in them. labelAt returns the text a
 * point already has or lets labelForPoint build it from the parts that the label flags choose; the
 * result is stored in the point's dataLabel, so later calls reuse it. Names, category texts,
 * number formats and percentages come from the series, its category and axes, and the chart, so
 * these have to be in place before the first label is asked for.
 */
#include "garvel/component/charttovect/model/DataSeries.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "abi/HostUtility.h"
#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Axis.h"

namespace charttovect {

namespace {

/// Shapes of series whose marker message leaves the shape open, by position in the series list.
constexpr std::array<unsigned int, 9> DefaultMarkerShapes = {3, 2, 7, 6, 9, 5, 4, 15, 12};
constexpr unsigned int MarkerShapeMask = 0xFFF;
constexpr unsigned int PieGraphType = 7;
constexpr std::size_t NumberBufferSize = 256;
/// Significant digits of a general number, and all that a double holds.
constexpr int GeneralDigits = 10;
constexpr int MostDigits = 17;
/// The host's word that, followed by its number, names a series without a name of its own.
constexpr std::uint32_t SeriesWord = 86038;
constexpr std::size_t WordBufferSize = 256;

void append(zvt::WString& text, const char* ascii) {
  while (*ascii != 0) text.push_back(static_cast<char16_t>(*ascii++));
}

}  // namespace

// The same part has a different bit in the two flag words: 0x10000 means the series name here but
// the value in ofPoint. A word must therefore go to the reader of its own kind. textAlone stays
// false, as only a point can ask for it.
LabelParts LabelParts::ofSeries(unsigned int flags) {
  return {.value = (flags & 0x1) != 0,
          .percentage = (flags & 0x2) != 0,
          .category = (flags & 0x4) != 0,
          .seriesName = (flags & 0x10000) != 0,
          .bubbleSize = (flags & 0x20000) != 0};
}

LabelParts LabelParts::ofPoint(unsigned int flags) {
  return {.value = (flags & 0x10000) != 0,
          .percentage = (flags & 0x20000) != 0,
          .category = (flags & 0x40000) != 0,
          .seriesName = (flags & 0x80000) != 0,
          .bubbleSize = (flags & 0x100000) != 0,
          .textAlone = (flags & 0x800000) != 0};
}

zvt::WString formatGeneral(double value) { return formatGeneral(value, 0); }

// Tries 10 digits, then one more each time, until the text reads back within half the resolution.
// For 123456789012 and a resolution of 1, 10 digits read back 12 too low and 11 digits 2 too low,
// so the 12-digit text is taken. If none is close enough, the 17-digit text stands.
zvt::WString formatGeneral(double value, double resolution) {
  zvt::WString text;
  if (std::isnan(value)) {
    append(text, "NaN");
    return text;
  }
  // Negative zero compares equal to 0, so the assignment replaces it with positive zero.
  if (value == 0) value = 0;  // no "-0"
  std::array<char, 64> buffer{};
  for (int digits = GeneralDigits; digits <= MostDigits; ++digits) {
    std::snprintf(buffer.data(), buffer.size(), "%.*G", digits, value);
    // Written as a negation so that a resolution of 0, a negative one or NaN stops at the first
    // pass with 10 digits.
    if (!(resolution > 0) || std::fabs(std::strtod(buffer.data(), nullptr) - value) <= resolution / 2) break;
  }
  append(text, buffer.data());
  return text;
}

DataSeries::DataSeries(int seriesIndex) : index(seriesIndex), labelStyle(false), pen(zvt::Pen(0, 0)) {
  labelStyle.setDefaults();
  pen.set(zvt::Pen(0, 0));
}

void DataSeries::setMarker(unsigned int shape, int size, unsigned int position, const zvt::Pen* markerPen,
                           const zvt::Brush* markerBrush) {
  // The default is added with OR, which keeps the higher bits, such as the one that hides the
  // marker. Positions wrap around the table: position 10 takes entry 10 % 9 = 1, shape 2.
  if ((shape & MarkerShapeMask) == 0) shape |= DefaultMarkerShapes[position % DefaultMarkerShapes.size()];
  marker.shape = shape;
  marker.size = size;
  // A null pen or brush leaves the marker's present one untouched.
  if (markerPen) marker.pen.set(*markerPen);
  if (markerBrush) marker.brush.set(*markerBrush);
}

// The returned pointer leads into the point's dataLabel and is good only until that string changes
// or the point goes away.
const unsigned short* DataSeries::labelAt(int i, Chart& chart) {
  if (labelFlags() == 0) return nullptr;
  // pointAt would add points for an index past the end, so such an index is turned into -1, which
  // makes it throw instead.
  DataPoint& point = data.pointAt(i < data.count() ? i : -1);
  if (!point.dataLabel.empty()) return reinterpret_cast<const unsigned short*>(point.dataLabel.c_str());
  return labelForPoint(point, i, chart, false);
}

// A point of a value set of its own (a pie's breakout) is a share of that set; others are what their drawing shows.
double DataSeries::shareShown(DataPoint& point, int i, Chart& chart) {
  // Both of these direct shares use absolute values, so negative numbers add to the whole instead
  // of reducing it.
  if (point.dataSet != nullptr && point.dataSet != &data) return point.dataSet->percentageAt(i, true);
  DrawableSeries* drawn = chart.seriesList.drawing(*this);
  return drawn != nullptr ? drawn->shareShown(*this, i) : data.percentageAt(i, true);
}

const unsigned short* DataSeries::labelForPoint(DataPoint& point, int i, Chart& chart, bool other) {
  // Null means that nothing was composed: the series has no label flags, or the point already has
  // a label or a change item for one. Series flags of 0 switch labels off even for a point with
  // flags of its own.
  if (labelFlags() == 0 || !point.dataLabel.empty() || point.hasLabelItem()) return nullptr;
  zvt::WString text;
  // The point's flags replace those of the series as a whole; the two are not merged.
  const bool byPoint = LabelParts::pointDecides(point.labelFlags);
  const LabelParts parts = byPoint ? LabelParts::ofPoint(point.labelFlags) : LabelParts::ofSeries(labelFlags());
  // A point that asks for its text alone but has none falls back to the composed parts.
  if (!(parts.textAlone && !point.text.empty())) {
    zvt::WString separator = u", ";
    // A pie label of exactly category and percentage goes on two lines; any further part brings
    // back the comma, as in "North, 5, 25%".
    if (static_cast<unsigned int>(chart.graphType) == PieGraphType && parts.category && parts.percentage &&
        !parts.seriesName && !parts.value && !parts.bubbleSize) {
      separator = u"\n";
    }
    const auto add = [&](const zvt::WString& part) {
      if (!text.empty()) text += separator;
      text += part;
    };
    if (parts.seriesName) {
      if (!name.empty()) {
        text += name;
      } else {
        // Without the host's word the label goes without the series part.
        std::array<std::uint16_t, WordBufferSize> word{};
        const std::uint32_t length = UTGetWordString(SeriesWord, word.data(), WordBufferSize, 0);
        if (length > 0) {
          // Stops at the reported length, the end of the buffer or a zero, whichever comes first.
          for (std::size_t k = 0; k < length && k < word.size() && word[k] != 0; ++k) {
            text.push_back(static_cast<char16_t>(word[k]));
          }
          // Series are counted from 0 but named from 1, so index 0 gives the word followed by 1.
          text += formatGeneral(index + 1);
        }
      }
    }
    if (parts.category) {
      zvt::WString categoryText;
      // The name is looked for in the series' category first, then in the category axis' labels;
      // if neither reaches point i, its number counted from 1 stands in.
      if (other) {
        categoryText = u"Other";
      } else if (category != nullptr && category->data.count() > i) {
        categoryText = category->data.at(i).text;
      } else if (catAxis != nullptr && catAxis->labelData.count() > i) {
        categoryText = catAxis->labelData.at(i).text;
      } else {
        categoryText = formatGeneral(i + 1);
      }
      // An empty name is left out together with its separator.
      if (!categoryText.empty()) add(categoryText);
    }
    if (parts.value) {
      const double value = point.number.value();
      // The series' own number format comes first, then the plot axis' way of writing labels, and
      // the general format only without both.
      if (labelFormat.isSet()) {
        std::array<unsigned short, NumberBufferSize> buffer{};
        const auto length = static_cast<int>(chart.chunkerInfo.formatNumber(
            value, labelFormat.value(), buffer.data(), static_cast<unsigned int>(buffer.size()), nullptr, nullptr));
        zvt::WString formatted;
        for (int k = 0; k < length && k < static_cast<int>(buffer.size()); ++k) {
          formatted.push_back(static_cast<char16_t>(buffer[static_cast<std::size_t>(k)]));
        }
        add(formatted);
      } else if (plotAxis != nullptr) {
        add(plotAxis->formatLabel(value, true));
      } else {
        add(formatGeneral(value));
      }
    }
    if (parts.percentage) {
      const double fraction = shareShown(point, i, chart);
      // The share is a fraction and is shown as a whole percentage: 0.256 gives 26%.
      zvt::WString percent = formatGeneral(std::round(fraction * 100));
      percent += u"%";
      add(percent);
    }
    if (parts.bubbleSize) add(formatGeneral(point.bubbleSize.value()));
  } else {
    text = point.text;
  }
  // Storing the text gives the returned pointer an owner that outlives this call.
  point.dataLabel = text;
  return reinterpret_cast<const unsigned short*>(point.dataLabel.c_str());
}

}  // namespace charttovect
