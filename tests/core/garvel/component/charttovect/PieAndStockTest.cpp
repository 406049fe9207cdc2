#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Fixture.h"
#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/CandlestickSeries.h"
#include "garvel/component/charttovect/series/PieSeries.h"
#include "zvt/base/Exception.h"
#include "zvt/style/Pen.h"

namespace charttovect::test {
namespace {

constexpr auto Pie = static_cast<ZVGraphTypetag>(GraphType::Pie);
constexpr auto Stock = static_cast<ZVGraphTypetag>(GraphType::Stock);
constexpr auto SeveralPies = static_cast<ZVGraphSubtypetag>(0x2001);
constexpr auto Doughnut = static_cast<ZVGraphFormtag>(0x800016);

ZVSeriesTypetag role(std::uint32_t type) { return static_cast<ZVSeriesTypetag>(type); }

class PieTest : public ChartTest {
protected:
  void pieChart(int width, int height, unsigned int item = 1) {
    begin(item);
    component->graphType(Pie);
    component->plotLocation(0, 0);
    component->plotSize(width, height);
  }
  DataSeries& values(const std::vector<double>& points, std::uint32_t type = 256) {
    DataSeries& s = series(points, Y1, X1);
    s.seriesType.set(role(type));
    return s;
  }
  const PieSeries& pies() const {
    return dynamic_cast<const PieSeries&>(*component->chart()->seriesList.drawableSeries().front());
  }
};

TEST_F(PieTest, ExplodedSliceMovesOutOfTheShrunkenPie) {
  pieChart(200, 200);
  values({1, 1, 2});
  values({25, 0, 0}, 257);
  component->endChart();
  const auto slices = linesStartingWith("pie ");
  ASSERT_EQ(slices.size(), 3u);
  EXPECT_NE(slices[0].find("(113,87) 75,75"), std::string::npos) << slices[0];
  EXPECT_NE(slices[1].find("(100,100) 75,75"), std::string::npos) << slices[1];
}

// A slice is as large as its value's magnitude is of the sum of the magnitudes, and its percentage says the same.
TEST_F(PieTest, PercentagesOfANegativeValueAreTheSharesTheSlicesShow) {
  pieChart(400, 400);
  DataSeries& s = values({2, 2, -3});
  s.seriesFlags.set(0x2);
  component->endChart();
  Chart& chart = *component->chart();
  std::vector<std::string> labels;
  for (int i = 0; i < 3; ++i) labels.push_back(zvt::toUtf8(reinterpret_cast<const char16_t*>(s.labelAt(i, chart))));
  EXPECT_EQ(labels, (std::vector<std::string>{"29%", "29%", "43%"}));
}

TEST_F(PieTest, ZeroSharesDrawNoSliceAndOnePointIsAFullTurn) {
  pieChart(200, 200);
  values({0, 3, 0});
  component->endChart();
  const auto shares = linesStartingWith("pie ");
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_NE(shares[0].find("(100,100) 100,100 from=270 sweep=360"), std::string::npos) << shares[0];

  recorder.clear();
  pieChart(200, 200, 2);
  values({3});
  values({50}, 257);
  component->endChart();
  const auto slices = linesStartingWith("pie ");
  ASSERT_EQ(slices.size(), 1u);
  // A lone slice is never moved, but the room for the explosion is still left.
  EXPECT_NE(slices[0].find("(100,100) 50,50 from=270 sweep=360"), std::string::npos) << slices[0];
}

TEST_F(PieTest, SeveralPiesFormACentredGrid) {
  pieChart(660, 430);
  component->graphSubtype(SeveralPies);
  for (int k = 0; k < 5; ++k) values({1});
  component->endChart();
  EXPECT_EQ(pies().radius(), 100);
  const auto slices = linesStartingWith("pie ");
  ASSERT_EQ(slices.size(), 5u);
  const char* centres[] = {"(100,100)", "(330,100)", "(560,100)", "(215,330)", "(445,330)"};
  for (int k = 0; k < 5; ++k) EXPECT_NE(slices[k].find(centres[k]), std::string::npos) << slices[k];
}

TEST_F(PieTest, GridShapes) {
  struct Case {
    int pies, rows, columns, last;
  };
  for (const Case c : {Case{1, 1, 1, 1}, Case{4, 2, 2, 2}, Case{5, 2, 3, 2}, Case{9, 3, 3, 3}, Case{10, 3, 4, 2}}) {
    const PieGrid grid = pieGrid(c.pies);
    EXPECT_EQ(grid.rows, c.rows) << c.pies;
    EXPECT_EQ(grid.columns, c.columns) << c.pies;
    EXPECT_EQ(grid.lastRow, c.last) << c.pies;
  }
}

TEST_F(PieTest, DoughnutDrawsOneSegmentPerShareAndRing) {
  pieChart(400, 400);
  component->graphForm(Doughnut);
  values({1, 0, 1});
  values({2, 2});
  values({5});
  component->endChart();
  EXPECT_EQ(linesStartingWith("polygon").size(), 5u);
  EXPECT_TRUE(linesStartingWith("pie ").empty());
}

// Doughnut segments and the segments of a breakout bar show the label items their points carry, though the series
// asks for no composed labels; a point can still opt out.
TEST_F(PieTest, SegmentsShowTheirPointsLabelItems) {
  const struct { std::uint32_t subtype, form; } cases[] = {{0, 0x800016}, {0x1001, 0x2500019}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    recorder.clear();
    pieChart(400, 200, item++);
    if (c.subtype != 0) component->graphSubtype(static_cast<ZVGraphSubtypetag>(c.subtype));
    component->graphForm(static_cast<ZVGraphFormtag>(c.form));
    if (c.subtype != 0) {
      component->beginBreakout(1, 2, 75, 50);
      component->endBreakout();
    }
    DataSeries& s = values({1, 2, 3, 4});
    for (int k = 0; k < 4; ++k) {
      s.data.pointAt(k).labelItemId.set(50u + static_cast<unsigned int>(k));
      recorder.text.setFrameText(50u + static_cast<unsigned int>(k), u"label");
    }
    s.data.pointAt(3).labelFlags = 0x80000000u;
    component->endChart();
    // The doughnut labels three of its four segments, the bar the one of its two segments that does not opt out.
    EXPECT_EQ(linesStartingWith("displayTextFrame").size(), c.subtype == 0 ? 3u : 1u) << std::hex << c.form;
  }
}

TEST_F(PieTest, HoleOfAHundredAndMoreLeavesEmptyRings) {
  pieChart(400, 400);
  component->graphForm(Doughnut);
  component->pieInfo({0, 0}, 0, 0, 0, 250, 0, 0, zvt::Brush());
  values({1, 2});
  values({150, 150}, 257);
  component->endChart();
  EXPECT_EQ(linesStartingWith("polygon").size(), 2u);
}

// Only value series are members of a pie: without one it has no values, so the plot leaves it out, and drawing
// it anyway is an error.
TEST_F(PieTest, NoValueSeriesHasNoValuesAndCannotBeDrawn) {
  pieChart(200, 200);
  values({1, 2}, 258);
  values({10, 0}, 257);
  component->endChart();
  EXPECT_TRUE(linesStartingWith("pie ").empty());
  DrawableSeries& pie = *component->chart()->seriesList.drawableSeries().front();
  EXPECT_EQ(pie.getValueCount(), 0);
  EXPECT_TRUE(pie.members().empty());
  try {
    pie.render(component->chart()->plot, 0, 0, recorder.vect, recorder.text);
    ADD_FAILURE() << "no error";
  } catch (const zvt::Exception& e) {
    EXPECT_EQ(static_cast<int>(e.code()), 15);
    EXPECT_STREQ(e.what(), "No data series found for pie chart");
  }
}

TEST_F(PieTest, LabelsSitInsideAndLeaderLinesReachOutsideOnes) {
  pieChart(400, 400);
  DataSeries& s = values({3, 1});
  s.seriesFlags.set(0x4);
  component->endChart();
  EXPECT_EQ(linesStartingWith("pie ").size(), 2u);
  EXPECT_TRUE(linesStartingWith("polyline").empty());

  recorder.clear();
  pieChart(400, 400, 2);
  DataSeries& outside = values({3, 1});
  outside.seriesFlags.set(0x10000044);
  component->endChart();
  EXPECT_EQ(linesStartingWith("polyline").size(), 2u);
}

// Outside labels of many small slices, crowded at the top of the pie, are spread so that none covers another, each
// within the plot; a white pen that parts the slices on the white chart gives the leader lines the text's colour.
TEST_F(PieTest, CrowdedOutsideLabelsSpreadApartWithinThePlot) {
  info.bounds = {0, 0, 2000, 1000};
  pieChart(1000, 1000);
  DataSeries& s = values({40, 25, 20, 5, 2, 1, 1, 1, 1, 1, 1, 1});
  s.seriesFlags.set(0x10000041);  // values outside, with leader lines
  s.pen.set(zvt::Pen(0xFFFFFF, 10));
  component->endChart();
  const auto& shown = recorder.text.displayed;
  ASSERT_EQ(shown.size(), 12u);
  const auto boxOf = [](const zvt::VRect& rect) {
    GDIRECTtag box;
    rect.getBoundingRect(box);
    return box;
  };
  for (std::size_t a = 0; a < shown.size(); ++a) {
    const GDIRECTtag box = boxOf(shown[a]);
    EXPECT_GE(box.top, -20) << a;
    EXPECT_LE(box.bottom, 1020) << a;
    for (std::size_t b = a + 1; b < shown.size(); ++b) {
      const GDIRECTtag other = boxOf(shown[b]);
      const bool covers =
          box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom;
      EXPECT_FALSE(covers) << a << " and " << b;
    }
  }
  const auto leaders = linesStartingWith("polyline");
  ASSERT_FALSE(leaders.empty());
  for (const auto& line : leaders) EXPECT_EQ(line.find("#FFFFFF"), std::string::npos) << line;
}

// Fifteen outside labels, one long and unbroken, on a crowded plot: every label stays within the plot, clear of the
// others, and no leader line runs across the pie to reach its label.
TEST_F(PieTest, OutsideLabelsStayInThePlotAndTheirLeadersGoRoundThePie) {
  info.bounds = {0, 0, 600, 600};
  pieChart(600, 600);
  DataSeries& s = values({40, 20, 12, 8, 5, 4, 3, 1, 1, 1, 1, 1, 1, 1, 1});
  s.seriesFlags.set(0x10000042);
  s.pen.set(zvt::Pen(0xFFFFFF, 10));
  for (int i = 0; i < 15; ++i) {
    const std::string name = i == 3 ? "Slice4withaverylongnameforitslabel" : "Slice " + std::to_string(i + 1);
    s.data.pointAt(i).dataLabel = std::u16string(name.begin(), name.end());
  }
  component->endChart();
  const auto& shown = recorder.text.displayed;
  ASSERT_FALSE(shown.empty());
  std::vector<GDIRECTtag> boxes;
  for (const zvt::VRect& rect : shown) {
    GDIRECTtag box;
    rect.getBoundingRect(box);
    EXPECT_GE(box.left, 0) << box.left << "," << box.top;
    EXPECT_LE(box.right, 600) << box.left << "," << box.top;
    for (const GDIRECTtag& other : boxes) {
      const bool covers =
          box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom;
      EXPECT_FALSE(covers) << box.left << "," << box.top << " and " << other.left << "," << other.top;
    }
    boxes.push_back(box);
  }
  const auto slices = linesStartingWith("pie ");
  ASSERT_FALSE(slices.empty());
  int cx = 0, cy = 0, radius = 0;
  ASSERT_EQ(std::sscanf(slices[0].c_str(), "pie arc((%d,%d) %d", &cx, &cy, &radius), 3) << slices[0];
  const auto leaders = linesStartingWith("polyline");
  EXPECT_EQ(leaders.size(), shown.size()) << "every label has its leader";
  for (const auto& line : leaders) {
    std::vector<std::pair<double, double>> points;
    int x = 0, y = 0, used = 0;
    for (const char* at = line.c_str() + std::string("polyline").size();
         std::sscanf(at, " (%d,%d)%n", &x, &y, &used) == 2; at += used) {
      points.emplace_back(x - cx, y - cy);
    }
    ASSERT_GE(points.size(), 2u) << line;
    for (std::size_t k = 1; k < points.size(); ++k) {
      const auto [ax, ay] = points[k - 1];
      const auto [bx, by] = points[k];
      const double length = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
      const double t = std::clamp(-(ax * (bx - ax) + ay * (by - ay)) / length, 0.0, 1.0);
      EXPECT_GE(std::hypot(ax + t * (bx - ax), ay + t * (by - ay)), radius - 1.5) << line;
    }
  }
}

// An outside label that leaves the chart by more than 20 units shrinks the pie, never below half its radius. The
// pie of a 1000 by 1000 plot has radius 500; a label of 180 units at the upper right pushes it in part of the way,
// and one that could never fit leaves half the radius.
TEST_F(PieTest, OutsideLabelsLeavingTheChartShrinkThePie) {
  struct Case {
    std::u16string label;
    int least, most;
  };
  unsigned int item = 1;
  for (const Case& c : {Case{u"Northernmostregion", 251, 499}, Case{std::u16string(150, u'W'), 250, 250}}) {
    recorder.clear();
    pieChart(1000, 1000, item++);
    DataSeries& s = values({1, 3});
    s.seriesFlags.set(0x42);
    s.data.pointAt(0).dataLabel = c.label;
    component->endChart();
    const auto slices = linesStartingWith("pie ");
    ASSERT_EQ(slices.size(), 2u);
    const std::size_t at = slices[0].find(") ");
    const int radius = std::stoi(slices[0].substr(at + 2));
    EXPECT_GE(radius, c.least) << slices[0];
    EXPECT_LE(radius, c.most) << slices[0];
    EXPECT_EQ(linesStartingWith("displayTextAtPoint").size(), 2u) << "both labels are drawn";
  }
}

TEST_F(PieTest, BreakoutPairSitsWhereTheSinglePieWould) {
  struct Case {
    std::uint32_t form;
    const char* shape;
    std::size_t shapes;
  };
  unsigned int item = 1;
  for (const Case c : {Case{0x2400018, "pie ", 5}, Case{0x2500019, "rect [280,", 2}}) {
    recorder.clear();
    pieChart(400, 200, item++);
    component->graphSubtype(static_cast<ZVGraphSubtypetag>(0x1001));
    component->graphForm(static_cast<ZVGraphFormtag>(c.form));
    component->pieInfo({0, 0}, 0, 0, 0x20, 0, 0, 0, zvt::Brush(0x123456, 0));
    component->beginBreakout(1, 2, 75, 50);
    component->endBreakout();
    values({1, 2, 3, 4});
    component->endChart();
    EXPECT_EQ(pies().radius(), 100);
    EXPECT_EQ(pies().centre().x, 100);
    EXPECT_EQ(pies().secondRadius(), 75);
    EXPECT_EQ(pies().secondCentre().x, 325);
    EXPECT_EQ(pies().breakoutCount(), 2);
    const auto main = linesStartingWith("pie arc((100,100) 100,100");
    ASSERT_EQ(main.size(), 3u) << c.shape;
    // The Other slice is last, centred on the right, and filled with the chart's pie brush.
    EXPECT_NE(main[2].find("from=234 sweep=252"), std::string::npos) << main[2];
    EXPECT_NE(main[2].find("#563412"), std::string::npos) << main[2];
    const auto shapes = linesStartingWith(c.shape);
    EXPECT_EQ(shapes.size(), c.shapes) << c.shape;
    EXPECT_EQ(linesStartingWith("line ").size(), 2u) << c.shape;
  }
}

// A label leaving the chart shrinks the second pie as it shrinks any pie; the connectors still touch the second pie
// as it is drawn, exploded or not and in either direction.
TEST_F(PieTest, BreakoutConnectorsTouchTheSecondPieAsDrawn) {
  const struct {
    std::uint32_t flags;
    bool exploded;
  } cases[] = {{0x20, false}, {0x24, false}, {0x20, true}};
  unsigned int item = 1;
  for (const auto& c : cases) {
    recorder.clear();
    pieChart(1000, 500, item++);
    component->graphSubtype(static_cast<ZVGraphSubtypetag>(0x1001));
    component->graphForm(static_cast<ZVGraphFormtag>(0x2400018));
    component->pieInfo({0, 0}, 0, 0, c.flags, 0, 0, 0, zvt::Brush(0x123456, 0));
    component->beginBreakout(1, 2, 75, 50);
    component->endBreakout();
    DataSeries& s = values({1, 2, 3, 4});
    s.seriesFlags.set(0x42);
    s.data.pointAt(2).dataLabel = u"Farthest eastern region";
    s.data.pointAt(3).dataLabel = u"Farthest western region";
    if (c.exploded) values({0, 0, 10, 10}, 257);
    component->endChart();
    const GDIPOINTtag centre = pies().secondCentre();
    const std::string prefix = "pie arc((";
    int drawn = 0;
    for (const std::string& slice : linesStartingWith(prefix)) {
      if (!slice.starts_with(prefix + std::to_string(centre.x) + ",") && !c.exploded) continue;
      if (slice.starts_with(prefix + "250,")) continue;  // the main pie
      drawn = std::stoi(slice.substr(slice.find(") ") + 2));
    }
    ASSERT_GT(drawn, 0) << c.flags;
    ASSERT_LT(drawn, pies().secondRadius()) << "the label shrinks the second pie";
    const auto connectors = linesStartingWith("line (");
    ASSERT_EQ(connectors.size(), 2u) << c.flags;
    for (const std::string& line : connectors) {
      const std::size_t at = line.find(") (") + 3;
      const int x = std::stoi(line.substr(at)), y = std::stoi(line.substr(line.find(',', at) + 1));
      const double distance = std::hypot(x - centre.x, y - centre.y);
      // An exploded slice stands off the centre by at most a tenth of the radius.
      EXPECT_NEAR(distance, drawn, c.exploded ? drawn * 0.1 + 2 : 2) << line;
    }
  }
}

TEST_F(PieTest, BreakoutByIndexAndWithoutAny) {
  pieChart(400, 200);
  component->graphSubtype(static_cast<ZVGraphSubtypetag>(0x1001));
  component->graphForm(static_cast<ZVGraphFormtag>(0x2400018));
  component->beginBreakout(4, 0, 75, 50);
  component->breakoutPointIndex(2);
  component->breakoutPointIndex(5);
  component->breakoutPointIndex(9);
  component->endBreakout();
  values({1, 1, 1, 1, 1, 1});
  component->endChart();
  EXPECT_EQ(pies().breakoutCount(), 2);
  EXPECT_EQ(linesStartingWith("pie arc((100,100)").size(), 5u);

  recorder.clear();
  pieChart(400, 200, 2);
  component->graphSubtype(static_cast<ZVGraphSubtypetag>(0x1001));
  component->graphForm(static_cast<ZVGraphFormtag>(0x2400018));
  component->beginBreakout(2, -5, -40, -400);
  component->endBreakout();
  values({1, 3});
  component->endChart();
  EXPECT_EQ(pies().breakoutCount(), 0);
  EXPECT_EQ(linesStartingWith("pie ").size(), 2u);
  EXPECT_TRUE(linesStartingWith("line ").empty());

  // By percentage, a zero total has no shares and nothing breaks out; by value, a point without a number is 0.
  struct Split {
    unsigned int type;
    double value;
    std::vector<double> points;
    int out;
  };
  unsigned int item = 3;
  for (const Split& split : {Split{3, 0.5, {0, 0, 0}, 0}, Split{2, 1, {4, std::nan(""), 0.5, 3}, 2}}) {
    recorder.clear();
    pieChart(400, 200, item++);
    component->graphSubtype(static_cast<ZVGraphSubtypetag>(0x1001));
    component->graphForm(static_cast<ZVGraphFormtag>(0x2400018));
    component->beginBreakout(split.type, split.value, 75, 50);
    component->endBreakout();
    values(split.points);
    component->endChart();
    EXPECT_EQ(pies().breakoutCount(), split.out) << split.type;
  }
}

// A label much wider than high is laid out narrower when it may break at a space: 150 by 20 becomes 120 by 40.
// One without a space keeps its width.
TEST_F(PieTest, WideLabelsWithSpacesAreNarrowed) {
  pieChart(400, 400);
  DataSeries& s = values({3, 1});
  s.seriesFlags.set(0x80);
  s.data.pointAt(0).dataLabel = u"Big north sales";
  s.data.pointAt(1).dataLabel = u"Southernsales";
  component->endChart();
  const auto made = linesStartingWith("createTextAtPoint");
  const auto madeWith = [&](const std::string& start) {
    return std::count_if(made.begin(), made.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(madeWith("createTextAtPoint \"Big north sales\" width=120"), 1) << ::testing::PrintToString(made);
  EXPECT_EQ(madeWith("createTextAtPoint \"Big north sales\" width=0"), 1);
  EXPECT_EQ(madeWith("createTextAtPoint \"Southernsales\" width=0"), 1);
  EXPECT_EQ(madeWith("createTextAtPoint \"Southernsales\" width=1"), 0) << "no narrowing without a space";
}

TEST(PieGeometry, LineCrossingAndLabelFit) {
  EXPECT_TRUE(lineCrossesPieChart({200, 0}, {0, 0}, {0, 0}, 50, false));       // ends inside
  EXPECT_FALSE(lineCrossesPieChart({0, 60}, {0, 100}, {0, 0}, 50, false));     // axis-parallel, outside
  EXPECT_TRUE(lineCrossesPieChart({-100, 10}, {100, 20}, {0, 0}, 50, false));  // passes through
  EXPECT_FALSE(lineCrossesPieChart({60, -100}, {100, 100}, {0, 0}, 50, false));
  // A small label in the middle of a quarter slice fits; a wide one does not.
  const double mid = 0.7853982;
  EXPECT_TRUE(labelFitsSlice(10, 10, mid, 50, 100, 0, 1.5707964, false));
  EXPECT_FALSE(labelFitsSlice(200, 10, mid, 50, 100, 0, 1.5707964, false));
}

class StockTest : public ChartTest {
protected:
  void stockChart(unsigned int item = 1) {
    begin(item);
    component->graphType(Stock);
    slots(X1, 4);
    valueAxis(Y1, 0, 8);
    component->plotLocation(0, 0);
    component->plotSize(400, 200);
  }
  void roleSeries(std::uint32_t type, const std::vector<double>& points) {
    series(points, Y1, X1).seriesType.set(role(type));
  }
};

TEST_F(StockTest, LineThenBodyAtTheCategory) {
  stockChart();
  roleSeries(263, {2});
  roleSeries(262, {6});
  roleSeries(260, {1});
  roleSeries(261, {7});
  component->endChart();
  const auto lines = linesStartingWith("line (50,");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 22), "line (50,25) (50,175) ");
  const auto bodies = linesStartingWith("rect [30,150,70,50]");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find("FFFFFF"), std::string::npos) << bodies[0];
}

TEST_F(StockTest, FallingPriceIsBlackAndLoneOpeningsGetTicks) {
  stockChart();
  roleSeries(263, {6, 3});
  roleSeries(262, {2, std::nan("")});
  component->endChart();
  const auto bodies = linesStartingWith("rect [30,");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NE(bodies[0].find("000000"), std::string::npos) << bodies[0];

  recorder.clear();
  stockChart(2);
  roleSeries(263, {2, 4});
  component->endChart();
  // Ticks of a fifth of the slot to the left of each opening point.
  EXPECT_EQ(linesStartingWith("line (30,150) (50,150)").size(), 1u);
  EXPECT_EQ(linesStartingWith("line (130,100) (150,100)").size(), 1u);
  EXPECT_TRUE(linesStartingWith("rect [30,").empty());

  // Closing points alone get ticks reaching right; a series' own marker takes the tick's place.
  recorder.clear();
  stockChart(3);
  roleSeries(262, {2});
  component->endChart();
  EXPECT_EQ(linesStartingWith("line (50,150) (70,150)").size(), 1u);
  recorder.clear();
  stockChart(4);
  roleSeries(263, {2});
  component->chart()->seriesList.dataSeries().back()->marker.shape = 2;
  component->chart()->seriesList.dataSeries().back()->marker.size = 10;
  component->endChart();
  EXPECT_TRUE(linesStartingWith("line (30,150)").empty());
  EXPECT_EQ(linesStartingWith("polygon (45,145) (55,145) (55,155) (45,155)").size(), 1u)
      << ::testing::PrintToString(linesStartingWith("polygon"));
}

/// Every kind draws or fails with a code on degenerate data, and the next chart still draws.
TEST_F(PieTest, EveryKindSurvivesDegenerateData) {
  const double nan = std::nan("");
  const std::vector<std::vector<double>> data = {{}, {5}, {nan, nan}, {0, 0}, {-3, -1, 2}};
  struct Kind {
    ZVGraphTypetag type;
    ZVGraphSubtypetag subtype;
    ZVGraphFormtag form;
    std::vector<std::uint32_t> roles;
    bool breakout = false;
  };
  constexpr auto Breakout = static_cast<ZVGraphSubtypetag>(0x1001);
  const std::vector<Kind> kinds = {
      {Pie, static_cast<ZVGraphSubtypetag>(0x11), static_cast<ZVGraphFormtag>(1), {256, 257, 258}},
      {Pie, SeveralPies, static_cast<ZVGraphFormtag>(1), {256, 256}},
      {Pie, static_cast<ZVGraphSubtypetag>(0x11), Doughnut, {256, 256, 257}},
      {Pie, SeveralPies, Doughnut, {256, 256}},
      {Stock, static_cast<ZVGraphSubtypetag>(0x11), static_cast<ZVGraphFormtag>(0), {263, 262, 260, 261}},
      {Stock, static_cast<ZVGraphSubtypetag>(0x11), static_cast<ZVGraphFormtag>(0), {263}},
      {Pie, Breakout, static_cast<ZVGraphFormtag>(0x2400018), {256, 257, 258}, true},
      {Pie, Breakout, static_cast<ZVGraphFormtag>(0x2500019), {256, 258}, true},
      {Pie, Breakout, static_cast<ZVGraphFormtag>(0x2900020), {256, 256}, true},
  };
  unsigned int item = 1;
  for (const Kind& kind : kinds) {
    for (const auto& points : data) {
      for (const bool axes : {true, false}) {
        for (const bool logarithmic : {false, true}) {
          begin(item++);
          component->graphType(kind.type);
          component->graphSubtype(kind.subtype);
          component->graphForm(kind.form);
          if (kind.breakout) {
            component->beginBreakout(1, 1e300, 75, 50);
            component->endBreakout();
          }
          if (axes) {
            axis(X1, AxisClass::Category);
            component->beginAxis(Y1);
            component->axisClass(static_cast<ZVAxisClasstag>(AxisClass::Value));
            if (logarithmic) component->axisFlags(0x1);
            component->endAxis();
          }
          for (const std::uint32_t type : kind.roles) {
            series(points, Y1, X1).seriesType.set(role(type));
            component->chart()->seriesList.dataSeries().back()->seriesFlags.set(0x10000006);
          }
          try {
            component->endChart();
          } catch (const zvt::Exception& e) {
            EXPECT_NE(static_cast<int>(e.code()), 0);
          }
        }
      }
    }
  }
  recorder.clear();
  pieChart(200, 200, item);
  values({1, 2});
  component->endChart();
  EXPECT_EQ(linesStartingWith("pie ").size(), 2u);
}

}  // namespace
}  // namespace charttovect::test
