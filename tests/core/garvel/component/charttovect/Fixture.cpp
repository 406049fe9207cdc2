/*
 * Each helper wraps its data in the matching begin and end calls of the component. A test opens a
 * chart with begin, sends axes, categories and series, and then calls endChart on the component
 * itself. After that it reads the log and the recorder for the outcome.
 */
#include "Fixture.h"

#include <cmath>

namespace charttovect::test {

std::vector<std::string> Context::warnings() const {
  std::vector<std::string> result;
  for (const auto& entry : log_.entries()) {
    if (entry.severity == zvt::Severity::Warning) result.emplace_back(entry.message);
  }
  return result;
}

// The component is declared after the members it is given here, so it is built after them and
// destroyed before them.
ChartTest::ChartTest() : component(std::make_unique<ZVChartToZVVect>(record, context)) {
  component->bind(&info, &recorder.vect, &recorder.text);
}

// A failed assertion returns from this helper only; the calling test runs on.
void ChartTest::begin(unsigned int itemId) { ASSERT_TRUE(component->beginChart(itemId, style)); }

void ChartTest::axis(ZVAxisTypetag type, AxisClass axisClass, const std::vector<std::u16string>& labels) {
  component->beginAxis(type);
  component->axisClass(static_cast<ZVAxisClasstag>(axisClass));
  for (const auto& label : labels) text(label);
  component->endAxis();
}

void ChartTest::slots(ZVAxisTypetag type, int count) {
  component->beginAxis(type);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Category));
  // Slots count from 0, so 4 slots end at 3.
  component->axisMax(count - 1);
  component->endAxis();
}

void ChartTest::valueAxis(ZVAxisTypetag type, double min, double max) {
  component->beginAxis(type);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
  component->axisMin(min);
  component->axisMax(max);
  component->endAxis();
}

void ChartTest::category(const std::vector<double>& numbers) {
  component->beginCategory();
  component->beginCategoryData();
  for (const double value : numbers) number(value);
  component->endCategoryData();
  component->endCategory();
}

DataSeries& ChartTest::series(const std::vector<double>& values, ZVAxisTypetag plot, ZVAxisTypetag category) {
  // Counted before beginSeries adds the new one: the first series gets 0, the second 1.
  const auto index = static_cast<unsigned int>(component->chart()->seriesList.dataSeries().size());
  component->beginSeries(index);
  DataSeries& result = *component->chart()->seriesList.dataSeries().back();
  component->seriesPlotAxis(plot);
  component->seriesCatAxis(category);
  component->beginSeriesData();
  for (const double value : values) {
    if (std::isnan(value)) {
      component->nullDatum();
    } else {
      number(value);
    }
  }
  component->endSeriesData();
  component->endSeries();
  return result;
}

std::vector<std::string> ChartTest::linesStartingWith(const std::string& prefix) const {
  std::vector<std::string> result;
  for (const auto& line : recorder.lines()) {
    // Searching back from position 0 can match only at the line's start; an empty prefix matches
    // every line.
    if (line.rfind(prefix, 0) == 0) result.push_back(line);
  }
  return result;
}

}  // namespace charttovect::test
