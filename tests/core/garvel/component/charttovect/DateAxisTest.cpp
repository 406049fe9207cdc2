// The calendar of date axes and the date axis's units, ends, ticks and sorting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Fixture.h"
#include "garvel/component/charttovect/axis/Calendar.h"
#include "garvel/component/charttovect/axis/DateAxis.h"
#include "garvel/component/charttovect/model/AxisSettings.h"

namespace charttovect::test {
namespace {

TEST(Calendar, DayNumbersBothWays) {
  const struct {
    CalendarDate date;
    unsigned int flags;
    std::int64_t day;
  } cases[] = {
      {{1, 1, 1900}, 0, 2415021},
      {{1, 3, 1900}, 0, 2415080},
      {{1, 1, 2000}, 0, 2451545},
      {{1, 3, 1900}, PhantomLeapDayFlag, 2415081},
      {{28, 2, 1900}, PhantomLeapDayFlag, 2415079},
      {{29, 2, 2020}, 0, 2458909},
  };
  for (const auto& [date, flags, day] : cases) {
    EXPECT_EQ(g2j(date, flags), day) << date.day << "." << date.month << "." << date.year;
    const CalendarDate back = j2g(day, flags);
    EXPECT_EQ(back.day, date.day);
    EXPECT_EQ(back.month, date.month);
    EXPECT_EQ(back.year, date.year);
  }
  const CalendarDate phantom = j2g(2415080, PhantomLeapDayFlag);
  EXPECT_EQ(phantom.day, 28u);
  EXPECT_EQ(phantom.month, 2u);
  const CalendarDate december = advance({31, 12, 2019}, TimeUnit::Months, 14);
  EXPECT_EQ(december.month, 2u);
  EXPECT_EQ(december.year, 2021u);
}

// Date base 2415019, all units months, labels on the ticks, categories 43931 and 43845 with the values 7 and 3.
TEST_F(ChartTest, DateAxisSortsAndStepsByMonths) {
  info.base = 2415019;
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  component->beginAxis(X1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Date));
  const auto months = static_cast<ZVTimeUnitTypetag>(TimeUnit::Months);
  component->axisBaseTimeUnit(months);
  component->axisMajorTimeUnit(months);
  component->axisMinorTimeUnit(months);
  component->endAxis();
  axis(Y1, AxisClass::Value);
  component->beginCategory();
  component->beginCategoryData();
  number(43931);
  number(43845);
  component->endCategoryData();
  component->endCategory();
  const DataSeries& s = series({7, 3}, Y1, X1);
  auto& dates = static_cast<DateAxis&>(*component->chart()->axes[0]);
  dates.setLabelPosBetweenTicks(false, false);
  component->endChart();

  EXPECT_EQ(s.data.at(0).number.value(), 3);
  EXPECT_EQ(s.data.at(1).number.value(), 7);
  const DataSet& category = component->chart()->seriesList.categories()[0]->data;
  EXPECT_EQ(category.at(0).number.value(), 43845);
  std::vector<double> majors;
  for (const AxisTick& tick : dates.ticks()) {
    if (tick.major) majors.push_back(tick.value);
  }
  EXPECT_EQ(majors, (std::vector<double>{43831, 43862, 43891, 43922}));
  EXPECT_EQ(dates.maxValue, 43937);
  EXPECT_EQ(dates.minValue, 43831);
}

TEST_F(ChartTest, DateAxisChoosesItsUnitFromTheSpacing) {
  const struct {
    int points;
    int spacing;
    TimeUnit unit;
  } cases[] = {{10, 1, TimeUnit::Days}, {13, 30, TimeUnit::Months}, {5, 365, TimeUnit::Years}};
  unsigned int item = 1;
  for (const auto& [points, spacing, unit] : cases) {
    begin(item++);
    axis(X1, AxisClass::Date);
    axis(Y1, AxisClass::Value);
    component->beginCategory();
    component->beginCategoryData();
    for (int i = 0; i < points; ++i) number(40000 + i * spacing);
    component->endCategoryData();
    component->endCategory();
    series(std::vector<double>(static_cast<std::size_t>(points), 1.0), Y1, X1);
    component->endChart();
    EXPECT_EQ(static_cast<DateAxis&>(*component->chart()->axes[0]).baseUnit(), unit) << points;
  }
}

// Category and date axes choose by one rule: bars put their labels between the ticks, and without them the graph
// type decides: a line chart puts them between too, unless it is drawn as an area.
TEST_F(ChartTest, CategoryAndDateAxesPlaceTheirLabelsByOneRule) {
  const struct {
    GraphType type;
    unsigned int form;
    bool between;
  } cases[] = {{GraphType::Column, 0, true},
               {GraphType::Line, 0, true},
               {GraphType::Line, 0x4000B, false},
               {GraphType::SmoothScatter, 0, false}};
  unsigned int item = 1;
  for (const AxisClass kind : {AxisClass::Category, AxisClass::Date}) {
    for (const auto& c : cases) {
      begin(item++);
      component->graphType(static_cast<ZVGraphTypetag>(c.type));
      if (c.form != 0) component->graphForm(static_cast<ZVGraphFormtag>(c.form));
      axis(X1, kind,
           kind == AxisClass::Category ? std::vector<std::u16string>{u"a", u"b", u"c"} : std::vector<std::u16string>{});
      axis(Y1, AxisClass::Value);
      if (kind == AxisClass::Date) category({40000, 40001, 40002});
      series({1, 2, 3}, Y1, X1);
      component->endChart();
      ASSERT_NE(component->chart()->axisByType(X1), nullptr) << static_cast<int>(c.type);
      const Axis& categories = *component->chart()->axisByType(X1);
      EXPECT_EQ(categories.labelsBetweenTicks, c.between)
          << static_cast<int>(kind) << " " << static_cast<int>(c.type) << " " << c.form;
      // A point sits in the middle of its slot, half a slot in from the axis's start, or on its start.
      const int slot = categories.majorIntervalWidth();
      EXPECT_EQ(categories.indexCoordinate(0), c.between ? slot / 2 : 0);
    }
  }
}

// Without category dates a point stands at the date of its axis label, not at its count of slots.
TEST_F(ChartTest, DateAxisPlacesIndexesAtTheirLabelsDates) {
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Line));
  component->beginAxis(X1);
  component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Date));
  component->axisMin(40000);
  component->axisMax(40010);
  component->axisFlags(AxisFlags::MinGiven | AxisFlags::MaxGiven);
  for (const double day : {40000, 40003, 40009}) number(day);
  component->endAxis();
  axis(Y1, AxisClass::Value);
  const DataSeries& s = series({1, 2, 3}, Y1, X1);
  component->endChart();
  const Chart& chart = *component->chart();
  const Axis& dates = *chart.axisByType(X1);
  ASSERT_GT(dates.length(), 0);
  const double days[] = {40000, 40003, 40009};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(chart.plot.getXCoord(s, i), dates.valueCoordinate(days[i])) << i;
}

// Dates can be any number: in calendar units each is still a day of the calendar, and the chart draws.
TEST_F(ChartTest, DateAxisTakesSenselessDatesInCalendarUnits) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> dates[] = {{nan, 40000}, {1e300, -1e300}, {inf, 1}, {9.2e18, -9.2e18}};
  unsigned int item = 1;
  for (const TimeUnit unit : {TimeUnit::Months, TimeUnit::Years}) {
    for (const auto& values : dates) {
      info.base = 2415019;
      begin(item++);
      component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
      component->beginAxis(X1);
      component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Date));
      component->axisBaseTimeUnit(static_cast<ZVTimeUnitTypetag>(unit));
      component->endAxis();
      axis(Y1, AxisClass::Value);
      component->beginCategory();
      component->beginCategoryData();
      for (const double value : values) number(value);
      component->endCategoryData();
      component->endCategory();
      series({1, 2}, Y1, X1);
      recorder.clear();
      component->endChart();
      EXPECT_FALSE(recorder.lines().empty()) << values[0];
    }
  }
}

// Dates a billion years apart step by as many years as keep the ticks within their limit, up to the axis's end.
TEST_F(ChartTest, DateAxisStepsFarEnoughToReachItsEnd) {
  info.base = 2415019;
  begin();
  component->graphType(static_cast<ZVGraphTypetag>(GraphType::Column));
  axis(X1, AxisClass::Date);
  axis(Y1, AxisClass::Value);
  component->beginCategory();
  component->beginCategoryData();
  number(45292);
  number(4.1e11);
  component->endCategoryData();
  component->endCategory();
  series({1, 2}, Y1, X1);
  component->endChart();
  const auto& dates = static_cast<DateAxis&>(*component->chart()->axes[0]);
  EXPECT_EQ(dates.baseUnit(), TimeUnit::Years);
  ASSERT_FALSE(dates.ticks().empty());
  EXPECT_LE(dates.ticks().size(), 2000u);
  const double lastStep = dates.majorInterval * 366;
  EXPECT_GT(dates.ticks().back().value, 4.1e11 - lastStep);
}

// A 3D chart takes its depth from the slots of its category axis: four months on a date axis make it as deep as
// four names on a category axis, not a sliver of the days that the months span.
TEST_F(ChartTest, A3DChartOnADateAxisIsAsDeepAsOnCategories) {
  constexpr auto Z1 = axisType(AxisType::Z1);
  constexpr unsigned int Lines3D = 0x12, LineForm = 0x3000A;
  const auto depthOn = [&](AxisClass kind, const std::vector<double>& dates) {
    component = std::make_unique<ZVChartToZVVect>(record, context);
    component->bind(&info, &recorder.vect, &recorder.text);
    begin();
    component->graphType(static_cast<ZVGraphTypetag>(GraphType::Line));
    component->graphSubtype(static_cast<ZVGraphSubtypetag>(Lines3D));
    component->graphForm(static_cast<ZVGraphFormtag>(LineForm));
    axis(X1, kind,
         kind == AxisClass::Category ? std::vector<std::u16string>{u"a", u"b", u"c", u"d"}
                                     : std::vector<std::u16string>{});
    axis(Y1, AxisClass::Value);
    axis(Z1, AxisClass::Series);
    if (!dates.empty()) category(dates);
    series({1, 2, 3, 4}, Y1, X1);
    component->endChart();
    return component->chart()->axisByType(Z1)->length();
  };
  const int names = depthOn(AxisClass::Category, {});
  ASSERT_GT(names, 0);
  // Four days, months or years apart: the same four slots, each a day, a month or a year wide.
  const int days = depthOn(AxisClass::Date, {40000, 40001, 40002, 40003});
  EXPECT_GT(days, names * 3 / 4);
  EXPECT_NEAR(depthOn(AxisClass::Date, {40179, 40210, 40238, 40269}), days, days / 20) << "months";
  EXPECT_NEAR(depthOn(AxisClass::Date, {40179, 40544, 40909, 41275}), days, days / 20) << "years";
}

}  // namespace
}  // namespace charttovect::test
