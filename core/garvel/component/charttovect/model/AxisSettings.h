// What the messages of one axis block say, collected until the block ends: the axis class that decides which axis
// to build may come last, so the axis is built only at `endAxis`, from the values that were given.
#pragma once

#include "abi/ChartRecords.h"
#include "garvel/component/charttovect/model/DataSet.h"
#include "garvel/support/SettableValue.h"
#include "zvt/style/Pen.h"
#include "zvt/style/Style.h"

namespace charttovect {

class Axis;
class Chart;

/// The bits of the axis flags message.
namespace AxisFlags {
constexpr unsigned int Log = 0x1, Percent = 0x2, MinGiven = 0x4, MaxGiven = 0x8, MajorPerTickGiven = 0x10,
                       MinorPerTickGiven = 0x20, MajorGiven = 0x40, MinorGiven = 0x80, MajorPerLabelGiven = 0x100,
                       MinorPerLabelGiven = 0x200, Reversed = 0x400, LabelsBetween = 0x1000, CircularGrid = 0x2000,
                       Hidden = 0x4000;
}  // namespace AxisFlags

struct AxisSettings {
  explicit AxisSettings(ZVAxisTypetag axisType) : type(axisType) {}

  /// Builds the axis of the collected class in the chart and gives it every value that was given.
  Axis& createAxis(Chart& chart);

  DataSet labelData;
  ZVAxisTypetag type;
  zvt::SettableValue<unsigned int> flags;
  zvt::SettableValue<double> min, max;
  zvt::SettableValue<unsigned int> majorIntervalsPerTick, minorIntervalsPerTick;
  zvt::SettableValue<double> majorInterval, minorInterval;
  zvt::SettableValue<unsigned int> majorTicksPerLabel, minorTicksPerLabel;
  zvt::SettableValue<ZVAxisPositiontag> position;
  zvt::SettableValue<ZVChartTicktag> majorTickType, minorTickType;
  zvt::SettableValue<ZVAxisClasstag> axisClass{static_cast<ZVAxisClasstag>(0xFFFFFFFF)};
  zvt::SettableValue<ZVAxisCrossTypetag> crossType;
  zvt::SettableValue<ZVTimeUnitTypetag> baseTimeUnit, majorTimeUnit, minorTimeUnit;
  zvt::SettableValue<unsigned int> numberFormat;
  zvt::SettableValue<int> labelAngle;
  zvt::SettableValue<double> displayUnits;
  zvt::SettableValue<bool> autoDisplayUnits;
  zvt::SettableValue<bool> displayUnitFlag;
  zvt::BasicStyle displayUnitStyle;
  bool displayUnitStyleSet = false;
  zvt::BasicStyle axisStyle;
  bool textStyleSet = false;
  bool penSet = false;
  zvt::SettableValue<zvt::Pen> majorTickPen, minorTickPen;
  zvt::SettableValue<zvt::Pen> majorGridPen, minorGridPen;
};

}  // namespace charttovect
