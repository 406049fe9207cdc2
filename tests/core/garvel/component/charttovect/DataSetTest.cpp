// Data points and sets: growth, extremes, totals and percentages, label chains, and the series' composed labels.
#include <gtest/gtest.h>

#include "garvel/component/charttovect/model/DataSeries.h"
#include "garvel/component/charttovect/model/DataSet.h"
#include "zvt/base/Exception.h"

namespace charttovect {
namespace {

TEST(DataSet, GrowsToTheIndexAskedFor) {
  DataSet set;
  // Asking an empty set for index 5 creates points 0 to 5, hence a count of 6.
  set.pointAt(5);
  EXPECT_EQ(set.count(), 6);
  EXPECT_THROW(set.pointAt(-1), zvt::Exception);
  // Unlike pointAt, at does not grow the set, so index 6, one past the end, throws.
  EXPECT_THROW(set.at(6), zvt::Exception);
}

TEST(DataSet, ExtremesKeepTheEarlierIndexOfEqualValues) {
  DataSet set;
  const double values[] = {3, 1, 3, 1};
  for (int i = 0; i < 4; ++i) set.pointAt(i).setNumber(values[i]);
  EXPECT_EQ(set.minValue(), 1);
  EXPECT_EQ(set.minValueIndex(), 1);
  EXPECT_EQ(set.maxValue(), 3);
  EXPECT_EQ(set.maxValueIndex(), 0);

  DataSet nulls;
  nulls.pointAt(0).setNullDatum();
  nulls.pointAt(1).setNullDatum();
  // Index -1 tells an all-null set apart from one whose real extreme is 0, since the value alone
  // reads 0 in both cases.
  EXPECT_EQ(nulls.minValueIndex(), -1);
  EXPECT_EQ(nulls.maxValue(), 0);
  EXPECT_EQ(nulls.totalValue(false), 0);
}

TEST(DataSet, TotalsAndPercentages) {
  DataSet set;
  set.pointAt(0).setNumber(-2);
  set.pointAt(1).setNumber(2);
  EXPECT_EQ(set.totalValue(false), 0);
  // With true, magnitudes are summed: 2 + 2 = 4, so the share of -2 below is 2 / 4 = 0.5, a
  // fraction rather than 50.
  EXPECT_EQ(set.totalValue(true), 4);
  EXPECT_EQ(set.percentageAt(0, true), 0.5);
  // A zero total gives a share of 0, not infinity or NaN.
  EXPECT_EQ(set.percentageAt(0, false), 0);
}

TEST(DataPoint, CopiesAndDestroysLongChains) {
  DataSet set;
  DataPoint& point = set.pointAt(0);
  // The length 0xFFFFFFFF means the text runs up to its terminator, here one character.
  point.setText(reinterpret_cast<const unsigned short*>(u"a"), 0xFFFFFFFF);
  DataPoint* part = &point;
  constexpr int Parts = 200000;  // far beyond what recursion would survive
  for (int i = 0; i < Parts; ++i) part = &part->createNextData();
  part->setNumber(9);
  DataPoint copy;
  // Assigning to an existing point must copy every link, and both chains are then destroyed when
  // the test ends.
  copy = point;
  EXPECT_EQ(copy.text, u"a");
  const DataPoint* last = &copy;
  int length = 0;
  while (last->nextData) {
    last = last->nextData.get();
    ++length;
  }
  // This counts links, so the chain holds Parts + 1 points including the head.
  EXPECT_EQ(length, Parts);
  EXPECT_EQ(last->number.value(), 9);
  EXPECT_EQ(last->dataSet, nullptr);
}

TEST(DataPoint, OwnStyleOnlyWhenDifferent) {
  DataSet set;
  set.defaultStyle.setPen(zvt::Pen(0x112233, 0));
  DataPoint& point = set.pointAt(0);
  // A pen equal to the set's default must not allocate a style for the point.
  point.applyPen(zvt::Pen(0x112233, 0));
  EXPECT_EQ(point.ownStyle, nullptr);
  point.applyPen(zvt::Pen(0x445566, 0));
  ASSERT_NE(point.ownStyle, nullptr);
  EXPECT_EQ(point.style()->pen()->color(), 0x445566u);
}

TEST(DataSeries, DefaultMarkerShapesByPosition) {
  DataSeries series(0);
  // Shape 0 requests the default, which is 2 for a series built with 0; a nonzero shape is kept as
  // given.
  series.setMarker(0, 5, 10, nullptr, nullptr);
  EXPECT_EQ(series.marker.shape, 2u);
  series.setMarker(0x1003, 5, 10, nullptr, nullptr);
  EXPECT_EQ(series.marker.shape, 0x1003u);
}

TEST(NumberFormat, GeneralFormat) {
  EXPECT_EQ(formatGeneral(-0.0), u"0");
  EXPECT_EQ(formatGeneral(25), u"25");
  // The double sum is 0.30000000000000004, so this needs rounding below full precision, while the
  // next case needs eight digits and no exponent.
  EXPECT_EQ(formatGeneral(0.1 + 0.2), u"0.3");
  EXPECT_EQ(formatGeneral(1234567.5), u"1234567.5");
}

}  // namespace
}  // namespace charttovect
