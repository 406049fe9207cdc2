// A chart component bound straight to the shared recorder and to a section header that tests set, with helpers
// that send a whole series or axis in a few calls.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "garvel/component/charttovect/ZVChartToZVVect.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "support/Recorder.h"
#include "support/StreamInfo.h"
#include "zvt/base/Log.h"
#include "zvt/style/Brush.h"

namespace charttovect::test {

/// A section header: its rectangle and resolution. A host number format writes the number's whole part and asks
/// for `formatColour`.
class ChunkerInfo final : public zvt::test::StreamInfo {
public:
  unsigned int formatColour = 0;

  ChunkerInfo() {
    bounds = {0, 0, 1000, 1000};
    dpi = 0;
  }
  unsigned int formatNumber(double value, unsigned int, unsigned short* buffer, unsigned int size, unsigned int* colour,
                            unsigned int*) const override {
    const std::string digits = std::to_string(static_cast<long long>(value));
    unsigned int length = 0;
    for (; length < digits.size() && length < size; ++length)
      buffer[length] = static_cast<unsigned char>(digits[length]);
    if (colour != nullptr) *colour = formatColour;
    return length;
  }
};

class Context final : public zvt::ComponentContext {
public:
  std::uint32_t bindInterface(const zvt::Component&, void**, zvt::InterfaceAddress) override { return 25; }
  const zvt::ParameterValue* parameter(std::uint32_t) const override { return nullptr; }
  zvt::Log& log() override { return log_; }
  std::vector<std::string> warnings() const;

private:
  zvt::SimpleLog log_;
};

class ChartTest : public ::testing::Test {
protected:
  ChartTest();

  /// A chart opened with change item 1.
  void begin(unsigned int itemId = 1);
  /// An axis of the type and class with the given labels.
  void axis(ZVAxisTypetag type, AxisClass axisClass, const std::vector<std::u16string>& labels = {});
  /// A category axis of `count` slots, however many values the series on it have.
  void slots(ZVAxisTypetag type, int count);
  /// A value axis scaled from `min` to `max`.
  void valueAxis(ZVAxisTypetag type, double min, double max);
  /// A category of these numbers.
  void category(const std::vector<double>& numbers);
  /// A series of values on the given axes; NaN stands for a null datum.
  DataSeries& series(const std::vector<double>& values, ZVAxisTypetag plot, ZVAxisTypetag category);
  void number(double value) { component->numberDatum(value, nullptr, 0, nullptr, nullptr, nullptr, 0, 0); }
  void text(const std::u16string& text) {
    component->textDatum(reinterpret_cast<const unsigned short*>(text.c_str()), static_cast<unsigned int>(text.size()),
                         nullptr, nullptr, nullptr, 0, 0);
  }
  /// The recorded lines that start with `prefix`.
  std::vector<std::string> linesStartingWith(const std::string& prefix) const;

  zvt::test::Recorder recorder;
  ChunkerInfo info;
  ZVChartToZVVectInfo record;
  Context context;
  std::unique_ptr<ZVChartToZVVect> component;
  zvt::BasicStyle style;
};

constexpr ZVAxisTypetag X1 = axisType(AxisType::X1);
constexpr ZVAxisTypetag Y1 = axisType(AxisType::Y1);
constexpr ZVAxisTypetag Y2 = axisType(AxisType::Y2);

}  // namespace charttovect::test
