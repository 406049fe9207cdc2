/*
 * Draws one fixed column chart again and again through a single chart component, by calling it
 * directly instead of reading a document. The constructor binds the component once to a section
 * and a recorder, and these live together in Parts for as long as the KeptChart does. Each draw()
 * clears the recorder and sends the same chart, so that calls() counts the lines of the latest
 * drawing only.
 */
#include "KeptChart.h"

#include <algorithm>
#include <string>

#include "garvel/component/charttovect/ZVChartToZVVect.h"
#include "support/Recorder.h"
#include "support/StreamInfo.h"
#include "zvt/base/Log.h"
#include "zvt/style/Brush.h"

namespace bench {
namespace {

using charttovect::AxisClass;
using charttovect::AxisType;
using charttovect::axisType;

// The section and beginChart must name the same item, so both take it from here.
constexpr unsigned int kChartItem = 1;
constexpr int kCategories = 12;
constexpr int kSeries = 3;
/// A column chart, clustered.
constexpr auto kColumnType = static_cast<ZVGraphTypetag>(2);
constexpr auto kClusteredSubtype = static_cast<ZVGraphSubtypetag>(33);

/// The section that the chart lies in: six inches by four at 1440 units an inch.
class Section final : public zvt::test::StreamInfo {
public:
  Section() {
    itemId = kChartItem;
    dpi = 1440;
    bounds = {0, 0, 8640, 5760};
  }
  /// Every format is the shortest decimal spelling; answers the length written.
  unsigned int formatNumber(double value, unsigned int, unsigned short* buffer, unsigned int size, unsigned int*,
                            unsigned int*) const override {
    // std::to_string writes six decimals, so 12.5 arrives as "12.500000" and is cut to "12.5". The
    // decimal point stops the trimming, which keeps the zero of 20: "20.000000" becomes "20." and
    // then "20".
    std::string digits = std::to_string(value);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
    // A text longer than the buffer is cut to fit, and no terminator is written; the caller goes
    // by the returned length.
    const auto length = static_cast<unsigned int>(std::min<std::size_t>(digits.size(), size));
    for (unsigned int i = 0; i < length; ++i) buffer[i] = static_cast<unsigned char>(digits[i]);
    return length;
  }
};

/// The component's surroundings: no interfaces to bind, no parameters, a log kept in memory.
class Context final : public zvt::ComponentContext {
public:
  std::uint32_t bindInterface(const zvt::Component&, void**, zvt::InterfaceAddress) override {
    return static_cast<std::uint32_t>(Result::NotFound);
  }
  const zvt::ParameterValue* parameter(std::uint32_t) const override { return nullptr; }
  zvt::Log& log() override { return log_; }

private:
  zvt::SimpleLog log_;
};

}  // namespace

// The order of the members matters: the component is built from record and context, so both must
// stand before it, and they are destroyed after it.
struct KeptChart::Parts {
  zvt::test::Recorder recorder;
  Section section;
  charttovect::ZVChartToZVVectInfo record;
  Context context;
  charttovect::ZVChartToZVVect component{record, context};
  zvt::BasicStyle style;
};

KeptChart::KeptChart() : parts_(std::make_unique<Parts>()) {
  parts_->component.bind(&parts_->section, &parts_->recorder.vect, &parts_->recorder.text);
}

// Defined here because the unique_ptr needs the complete Parts to delete it.
KeptChart::~KeptChart() = default;

void KeptChart::draw() {
  charttovect::ZVChartToZVVect& chart = parts_->component;
  parts_->recorder.clear();
  // A chart that is refused is still closed with endChart before draw() returns.
  if (!chart.beginChart(kChartItem, parts_->style)) {
    chart.endChart();
    return;
  }
  const auto text = [&](const std::u16string& label) {
    chart.textDatum(reinterpret_cast<const unsigned short*>(label.c_str()), static_cast<unsigned int>(label.size()),
                    nullptr, nullptr, nullptr, 0, 0);
  };
  chart.graphType(kColumnType);
  chart.graphSubtype(kClusteredSubtype);
  chart.beginAxis(axisType(AxisType::X1));
  chart.axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  // The label has a single digit, the category modulo 10: after C9 come C0, C1 and C2.
  for (int category = 1; category <= kCategories; ++category) text(u"C" + std::u16string(1, u'0' + category % 10));
  chart.endAxis();
  chart.beginAxis(axisType(AxisType::Y1));
  chart.axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  chart.endAxis();
  for (int series = 0; series < kSeries; ++series) {
    chart.beginSeries(static_cast<unsigned int>(series));
    chart.seriesPlotAxis(axisType(AxisType::Y1));
    chart.seriesCatAxis(axisType(AxisType::X1));
    chart.beginSeriesData();
    for (int category = 0; category < kCategories; ++category) {
      // The values follow from the two indices alone and lie between 5 and 54, so every drawing
      // has the same data. Category 10 of series 2 gives 96 % 50 + 5 = 51.
      chart.numberDatum((category * 7 + series * 13) % 50 + 5, nullptr, 0, nullptr, nullptr, nullptr, 0, 0);
    }
    chart.endSeriesData();
    chart.endSeries();
  }
  chart.endChart();
}

std::size_t KeptChart::calls() const { return parts_->recorder.lines().size(); }

unsigned int KeptChart::setUps() const { return parts_->component.setUps(); }

}  // namespace bench
