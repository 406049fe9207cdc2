// Chart records, relayed to the chart interface: the chart's blocks and their scopes, its graph and series types,
// frames, pens, brushes, numbers and styles, and its labels and titles.
#include "abi/ChartRecords.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "garvel/component/chunkertovector/Handlers.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"
#include "zvt/style/RectBorderStyle.h"

namespace chunkertovector {
namespace {

using zvt::ChunkerReader;
using zvt::ChunkItem;
using zvt::ZVChart;

// Gives the digits alone, in capitals and without a prefix, so callers write the "0x" themselves.
// A 32-bit value needs at most eight digits and the closing null, which the 16 characters hold: 42
// gives "2A".
std::string hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", value);
  return text;
}

// `offset` counts bytes from the start of the record: 0 where the pen comes first, 8 where two
// words stand before it. Colours go through the state's current palette, so the pen must be made
// while that palette is in force.
zvt::Pen penOf(const zvt::Record& record, std::size_t offset, ChunkerState& state) {
  zvt::Pen pen;
  pen.setPen(record.read<SOLOGPENtag>(offset), state.palette());
  return pen;
}

// The logical brush brings no background of its own here; mode and colour come from the state at
// the moment of the call. A title's brush does bring them, which is why processTitle sets its
// brush itself instead of calling this.
zvt::ZVTBrush brushOf(const SOLOGBRUSHtag& logical, ChunkerState& state) {
  zvt::ZVTBrush brush;
  const zvt::BrushContext context = state.brushContext();
  brush.setLogBrush(logical, context.backgroundMode, context.backgroundColor, state.palette(), state.gen);
  return brush;
}

// Edges and fill are separate parts of a frame record. The fill goes through brushOf, so it too
// takes its background from the current state.
zvt::RectBorderStyle borderOf(const SOFRAMEBORDERtag& border, const SOLOGBRUSHtag& fill, ChunkerState& state) {
  zvt::RectBorderStyle style(border, state.palette(), state.gen);
  style.setBrush(brushOf(fill, state));
  return style;
}

// Values 0 to 5 pass and anything above becomes 0, so a bad axis type never throws, unlike a bad
// graph or series type: 5 stays 5, 6 becomes 0.
ZVAxisTypetag axisTypeOf(std::uint32_t value) {
  constexpr std::uint32_t kLastAxisType = 5;
  return static_cast<ZVAxisTypetag>(value <= kLastAxisType ? value : 0);
}

// A number that can't be converted counts as 0, and callers can't tell it from a true 0. axisScale
// calls the converter directly because its fallback is 1.
double decodeNumber(const void* bytes, std::uint32_t type) {
  double value = 0;
  return FMTDataValFromUnion(bytes, 0, type, &value) != 0 ? value : 0;
}

// The record holds only a reference: the id of a separate number item and the type its bytes are
// to be read as. The bytes are fetched first, then decoded by the type from this record. A failed
// fetch gives 0 rather than an error.
double decodeVecNumber(ChunkerReader& reader, const zvt::Record& record) {
  const auto ref = record.read<CHvecnumbertag>();
  SONUMBERtag number;
  // Passed by address with the buffer, it tells getItem how much room there is, so it must be set
  // before the call.
  std::uint32_t size = sizeof number.value;
  if (reader.getItem(ItemType::Number, ref.id, number.value, &size) != Result::Ok) return 0;
  return decodeNumber(number.value, ref.type);
}

// --- Records passed on as they come --------------------------------------------------------------------------

struct WordRelay {
  ItemKind kind;
  // A plain function, not a member pointer, because the chart's setters behind it take different
  // parameter types; `as` brings them to this one signature.
  void (*send)(ZVChart& chart, std::uint32_t word);
};

// The setter is a template argument, so each instantiation needs no stored data and fits
// WordRelay::send. The cast checks no range: an enum setter gets whatever number the record held.
template <typename T, void (ZVChart::*message)(T)>
void as(ZVChart& chart, std::uint32_t word) {
  (chart.*message)(static_cast<T>(word));
}

// Read twice: addChartHandlers registers each kind in it and relayWord looks the kind up again, so
// a new row is all a further one-word setting needs. A kind may stand here only once, since
// relayWord doesn't stop at the first match and would send the word again.
constexpr WordRelay kWordRelays[] = {
    {ItemKind::LegendFlags, as<unsigned int, &ZVChart::legendFlags>},
    {ItemKind::LegendItemCount, as<int, &ZVChart::legendItemCount>},
    {ItemKind::LegendPosition, as<unsigned int, &ZVChart::legendPosition>},
    {ItemKind::AxisFlags, as<unsigned int, &ZVChart::axisFlags>},
    {ItemKind::AxisMajorIntervalsPerTick, as<unsigned int, &ZVChart::axisMajorIntervalsPerTick>},
    {ItemKind::AxisMinorIntervalsPerTick, as<unsigned int, &ZVChart::axisMinorIntervalsPerTick>},
    {ItemKind::AxisMajorTicksPerLabel, as<unsigned int, &ZVChart::axisMajorTicksPerLabel>},
    {ItemKind::AxisMinorTicksPerLabel, as<unsigned int, &ZVChart::axisMinorTicksPerLabel>},
    {ItemKind::AxisPosition, as<ZVAxisPositiontag, &ZVChart::axisPosition>},
    {ItemKind::AxisMajorTickType, as<ZVChartTicktag, &ZVChart::axisMajorTickType>},
    {ItemKind::AxisMinorTickType, as<ZVChartTicktag, &ZVChart::axisMinorTickType>},
    {ItemKind::AxisClass, as<ZVAxisClasstag, &ZVChart::axisClass>},
    {ItemKind::AxisCrossType, as<ZVAxisCrossTypetag, &ZVChart::axisCrossType>},
    {ItemKind::AxisBaseTimeUnit, as<ZVTimeUnitTypetag, &ZVChart::axisBaseTimeUnit>},
    {ItemKind::AxisMajorTimeUnit, as<ZVTimeUnitTypetag, &ZVChart::axisMajorTimeUnit>},
    {ItemKind::AxisMinorTimeUnit, as<ZVTimeUnitTypetag, &ZVChart::axisMinorTimeUnit>},
    {ItemKind::SeriesFlags, as<unsigned int, &ZVChart::seriesFlags>},
    {ItemKind::SeriesLabelLocation, as<unsigned int, &ZVChart::seriesLabelPosition>},
    {ItemKind::BreakoutCustomSplitIndex, as<unsigned int, &ZVChart::breakoutPointIndex>},
};

// One handler for all kinds of kWordRelays. The item's kind picks the row, and the row's function
// casts the word and calls the setter.
Result relayWord(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t word = item.record.word(0);
  for (const WordRelay& relay : kWordRelays) {
    // Item kinds are compared as raw numbers; the unary plus takes the enumerator to its number.
    if (+relay.kind == item.kind) {
      // With no chart to tell, the record still counts as handled and the run goes on.
      if (ZVChart* chart = state.chart()) relay.send(*chart, word);
    }
  }
  return Result::Ok;
}

struct NumberRelay {
  ItemKind kind;
  // These setters all take a double, so a member pointer is enough and no adapter is needed.
  void (ZVChart::*send)(double);
};
constexpr NumberRelay kNumberRelays[] = {{ItemKind::AxisMin, &ZVChart::axisMin},
                                         {ItemKind::AxisMax, &ZVChart::axisMax},
                                         {ItemKind::AxisMajorInterval, &ZVChart::axisMajorInterval},
                                         {ItemKind::AxisMinorInterval, &ZVChart::axisMinorInterval}};

// The number is decoded before a receiver is looked for. One that can't be fetched or converted is
// still sent, as 0.
Result relayNumber(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const double value = decodeVecNumber(reader, item.record);
  for (const NumberRelay& relay : kNumberRelays) {
    if (+relay.kind == item.kind) {
      if (ZVChart* chart = state.chart()) (chart->*relay.send)(value);
    }
  }
  return Result::Ok;
}

struct PenRelay {
  ItemKind kind;
  // The pen is a local of relayPen, so the reference given to the setter holds for the call only.
  void (ZVChart::*send)(const zvt::Pen&);
};
constexpr PenRelay kPenRelays[] = {{ItemKind::AxisPen, &ZVChart::axisPen},
                                   {ItemKind::AxisMajorTickPen, &ZVChart::axisMajorTickPen},
                                   {ItemKind::AxisMinorTickPen, &ZVChart::axisMinorTickPen},
                                   {ItemKind::SeriesPen, &ZVChart::seriesPen}};

// The four kinds share one layout, with the pen at the very start of the record, so it is built
// once before the row is found.
Result relayPen(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const zvt::Pen pen = penOf(item.record, 0, state);
  for (const PenRelay& relay : kPenRelays) {
    if (+relay.kind == item.kind) {
      if (ZVChart* chart = state.chart()) (chart->*relay.send)(pen);
    }
  }
  return Result::Ok;
}

struct StyleRelay {
  ItemKind kind;
  void (ZVChart::*send)(const zvt::CharStyle&);
};
constexpr StyleRelay kStyleRelays[] = {{ItemKind::AxisTextStyle, &ZVChart::axisTextStyle},
                                       {ItemKind::SeriesLabelStyle, &ZVChart::seriesLabelStyle},
                                       {ItemKind::CatLabelStyle, &ZVChart::categoryLabelStyle}};

// The record's word names a character style that the state looks up. If there is none, no setter
// is called and the chart keeps what it had.
Result relayStyle(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const zvt::CharStyle* style = state.namedCharStyle(item.record.word(0));
  if (!style) return Result::Ok;
  for (const StyleRelay& relay : kStyleRelays) {
    if (+relay.kind == item.kind) {
      if (ZVChart* chart = state.chart()) (chart->*relay.send)(*style);
    }
  }
  return Result::Ok;
}

// The record's word is turned into the id of a number format item, and the chart is given that id,
// not the format itself. Without such an item nothing is sent.
Result relayNumberFormat(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const ItemId format = reader.getTagChangeId(+TagId::NumberFormat, item.record.word(0));
  if (format == kNoItem) return Result::Ok;
  if (ZVChart* chart = state.chart()) {
    // The handler is registered for two kinds only, so whatever isn't the axis format is the
    // series label format. A third kind would need a test of its own.
    item.is(ItemKind::AxisNumberFormat) ? chart->axisNumberFormat(format) : chart->seriesLabelFormat(format);
  }
  return Result::Ok;
}

// --- Blocks --------------------------------------------------------------------------------------------------

struct Bracket {
  ItemKind begin;
  ItemKind end;
  // The flag that is set between the two records. Other handlers test it, as endLabel does to
  // decide where a label's content goes.
  Scope scope;
  // Null where the chart isn't told of the block. The series name is such a case: the state
  // collects its text while the scope is open.
  void (ZVChart::*open)();
  void (ZVChart::*close)();
};
// Both the registration in addChartHandlers and the forced closing in clearChartState read this
// table, so a block that can be left open must also have its row in kOpen there.
constexpr Bracket kBrackets[] = {
    {ItemKind::BeginSeriesData, ItemKind::EndSeriesData, Scope::SeriesData, &ZVChart::beginSeriesData,
     &ZVChart::endSeriesData},
    {ItemKind::BeginSeriesLabels, ItemKind::EndSeriesLabels, Scope::SeriesLabels, &ZVChart::beginSeriesLabels,
     &ZVChart::endSeriesLabels},
    {ItemKind::BeginCatData, ItemKind::EndCatData, Scope::CategoryData, &ZVChart::beginCategoryData,
     &ZVChart::endCategoryData},
    {ItemKind::BeginCatNames, ItemKind::EndCatNames, Scope::CategoryNames, &ZVChart::beginCategoryNames,
     &ZVChart::endCategoryNames},
    {ItemKind::BeginSeriesBubbleSize, ItemKind::EndSeriesBubbleSize, Scope::SeriesBubbleSize,
     &ZVChart::beginSeriesBubbleSize, &ZVChart::endSeriesBubbleSize},
    {ItemKind::BeginSeriesName, ItemKind::EndSeriesName, Scope::SeriesName, nullptr, nullptr},
};

// Handles both ends of every block in kBrackets. clearChartState calls it with an item that has a
// kind but no record, so only the kind may be used here.
Result bracket(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  for (const Bracket& b : kBrackets) {
    if (item.kind == +b.begin) {
      // The name collected for an earlier series is dropped before the scope opens, so that the
      // new one starts empty.
      if (b.scope == Scope::SeriesName) state.seriesName.reset();
      state.set(b.scope);
      if (ZVChart* chart = state.chart(); chart && b.open) (chart->*b.open)();
    } else if (item.kind == +b.end) {
      // Name and chart call come first and the scope is cleared last, so both run while the block
      // still counts as open.
      if (b.scope == Scope::SeriesName) state.endSeriesName();
      if (ZVChart* chart = state.chart(); chart && b.close) (chart->*b.close)();
      state.set(b.scope, false);
    }
  }
  return Result::Ok;
}

// Puts back what the records of one chart gathered for endChart and endLegend. A field added for
// that purpose must be reset here as well, or it carries over into the next chart.
void clearChartScratch(ChunkerState& state) {
  state.graphType = state.graphSubtype = state.graphForm = state.graphClass = 0;
  // These two say that a subtype or form record came at all, which the values can't show, as 0 is
  // a valid value for both.
  state.subtypeSet = state.formSet = false;
  state.plotFrame = ChunkerState::unfilledFrame();
  state.plotFrameFlags = 0;
  state.legendFrame = ChunkerState::unfilledFrame();
  state.legendFrameFlags = 0;
}

Result beginChart(ChunkerReader& reader, const ChunkItem&, ChunkerState& state) {
  ZVChart* chart = state.chart();
  // The receiver's answer decides whether the chart's records are wanted. With no receiver the
  // test stops at the null pointer and the chart counts as not wanted.
  const bool fresh = chart && chart->beginChart(state.currentItemId(), state.style());
  if (fresh) {
    // The scope is opened for a wanted chart only. A chart that is passed over still comes to
    // endChart, which tells the two apart by this scope.
    state.beginChartScope(Scope::Chart);
  } else {
    // The receiver holds this chart already (or there is none): its records are passed over to its end.
    skipToBefore(reader, ItemKind::EndChart);
  }
  return Result::Ok;
}

/// The graph subtype that the subtype bits of a graph class pick; `forDepth` is the one for the depth bit alone, and
/// 0 means that the class picks none.
std::uint32_t classSubtype(std::uint32_t bits, std::uint32_t forDepth) {
  using namespace ZVGraphClassBits;
  // Matches the whole set of bits, not single ones. Stacked with Depth gives Stacked3D;
  // HundredPercent outranks Stacked, so both together give HundredPercent, or HundredPercent3D
  // with Depth. No bits, or a set not listed, gives 0, and the caller then keeps the subtype it
  // has.
  switch (bits) {
    case Depth: return forDepth;
    case Stacked: return ZVGraphSubtypes::Stacked;
    case Stacked | Depth: return ZVGraphSubtypes::Stacked3D;
    case HundredPercent:
    case HundredPercent | Stacked: return ZVGraphSubtypes::HundredPercent;
    case HundredPercent | Depth:
    case HundredPercent | Stacked | Depth: return ZVGraphSubtypes::HundredPercent3D;
    default: return 0;
  }
}

/// A chart that sent neither subtype nor form: its graph class says the subtype, and may swap the graph type.
void processGraphClass(ChunkerState& state) {
  using namespace ZVGraphClassBits;
  using namespace ZVGraphTypes;
  const std::uint32_t c = state.graphClass;
  const std::uint32_t bits = c & SubtypeMask;
  // References into the state, so the changes below are what endChart sends right after this
  // returns.
  std::uint32_t& type = state.graphType;
  std::uint32_t& subtype = state.graphSubtype;
  // A class that picks no subtype leaves the one that the graph type record set from its row.
  const auto keepOr = [&](std::uint32_t chosen) {
    if (chosen != 0) subtype = chosen;
  };
  switch (type) {
    case Bar:
    case Column:
      // Bars and columns trade places when the Alternate bit is clear and stay when it is set: a
      // Column without the bit goes out as Bar.
      if ((c & Alternate) == 0) type = type == Bar ? Column : Bar;
      keepOr(classSubtype(bits, ZVGraphSubtypes::Clustered3D));
      break;
    case Line:
    case Line3D:
      // Here the bit works the other way round from bars and columns: the type changes when
      // Alternate is set. Line becomes Line3D, and Line3D becomes Line.
      if (c & Alternate) type = type == Line ? Line3D : Line;
      keepOr(classSubtype(bits, ZVGraphSubtypes::Plain3D));
      break;
    case Pie:
    case Area3D:
    case Contour:
      // Only depth counts for these types; stacking bits are ignored, and without depth the
      // subtype stays as it was.
      if (c & Depth) subtype = ZVGraphSubtypes::Plain3D;
      break;
    case Radar:
      // Tested before Stacked, so a class with both bits gives HundredPercent. Depth has no effect
      // on a radar chart.
      if (bits & HundredPercent) {
        subtype = ZVGraphSubtypes::HundredPercent;
      } else if (c & Stacked) {
        subtype = ZVGraphSubtypes::Stacked;
      }
      break;
    // Other graph types take nothing from the class and go out as their own record set them.
    default: break;
  }
}

// Sends what the chart's records only collected: type, subtype, form and plot frame. They wait
// until here because records may come in between that change them, and because the graph class can
// still swap the type.
Result endChart(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  ZVChart* chart = state.chart();
  if (state.in(Scope::Chart)) {
    // The class is a fallback: one subtype or form record, even one with the value 0, is enough to
    // leave it unused.
    if (!state.subtypeSet && !state.formSet) processGraphClass(state);
    if (chart) {
      chart->graphType(static_cast<ZVGraphTypetag>(state.graphType));
      chart->graphSubtype(static_cast<ZVGraphSubtypetag>(state.graphSubtype));
      chart->graphForm(static_cast<ZVGraphFormtag>(state.graphForm));
      const GDIRECTtag& plot = state.plotFrame.border.rect;
      // The chart lays itself out in the page's own coordinates, where the document gives its places; the road
      // mirrors and turns the page, once.
      if (state.plotFrameFlags & 1) chart->plotLocation(plot.left, plot.top);
      // Bit 1 of the flags says that the record's place counts, bit 2 that its size does; with
      // neither, the chart lays out the plot itself or keeps what it has. Edges may come in either
      // order: left 100 and right 40 give a width of 60. The arithmetic stops at the integer
      // limits instead of wrapping.
      if (state.plotFrameFlags & 2) {
        chart->plotSize(zvt::absSat(zvt::subSat(plot.right, plot.left)),
                        zvt::absSat(zvt::subSat(plot.bottom, plot.top)));
      }
      // Border and fill are sent whatever the flags say; those cover place and size only.
      chart->plotBorder(borderOf(state.plotFrame.border, state.plotFrame.brush, state));
    }
    state.endChartScope(Scope::Chart);
  }
  // The chart draws now, under the groups it stands in: a group that holds nothing else has not been announced yet.
  state.currentTransform();
  // Sent for a chart whose records were passed over too, since this stands outside the scope test.
  if (chart) chart->endChart();
  // What one chart of the section collected must not reach the next.
  clearChartScratch(state);
  return Result::Ok;
}

// Only stores the frame. Which parts of it count is said by a separate flags record, so it is put
// to use in endChart for the plot and in endLegend for the legend, when both are known.
Result frameAttributes(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  (item.is(ItemKind::FrameAttributes) ? state.plotFrame : state.legendFrame) = item.record.read<SOCHARTFRAMEtag>();
  return Result::Ok;
}

// Bit 1 stands for the place and bit 2 for the size, for the plot and the legend alike.
Result frameFlags(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  (item.is(ItemKind::FrameFlags) ? state.plotFrameFlags : state.legendFrameFlags) = item.record.word(0);
  return Result::Ok;
}

struct GraphTypeRow {
  std::uint32_t first, last;  ///< the record's values
  std::uint32_t type;         ///< 0: the value itself
  // Starting values that go with the type. Later subtype and form records replace them, and the
  // graph class may replace the subtype.
  std::uint32_t subtype, form;
};
// Several record values can end in one type with different subtypes: 2 and 3 both give type 2,
// with 0x21 and 0x22. A row over a range keeps the value: 12 stays 12 with subtype 0x11. The
// ranges don't overlap, so the order of rows has no effect; together they cover 0 to 23.
constexpr GraphTypeRow kGraphTypes[] = {
    {0, 0, 0, 0, 0},
    {1, 1, 1, 0x21, 0},
    {2, 2, 2, 0x21, 0},
    {3, 3, 2, 0x22, 0},
    {4, 4, 4, 0x11, 0},
    {5, 5, 4, 0x11, 0x4000B},
    {6, 6, 0x16, 0x1004001, 0},
    {7, 7, 7, 0x11, 0},
    {8, 8, 7, 0x2001, 0x400014},
    {9, 9, 7, 0x11, 0x800016},
    {10, 10, 0x17, 0x11, 0},
    {23, 23, 0x17, 0x11, 0},
    {11, 12, 0, 0x11, 0},
    {13, 13, 14, 0x11, 0x27},
    {14, 15, 0, 0x11, 0},
    {16, 16, 16, 0x4001, 0},
    {17, 21, 0, 0x11, 0},
    {22, 22, 22, 0x4001, 0},
};

// The subtypes a record may name. The search is linear, so order is free, but a value left out
// makes graphSubtypeOrForm throw.
constexpr std::uint32_t kSubtypes[] = {
    0,        0x11,     0x12,     0x21,     0x22,     0x41,      0x42,      0x81,      0x82,      0x101,     0x201,
    0x401,    0x801,    0x802,    0x1001,   0x2001,   0x2002,    0x4001,    0x8001,    0x10002,   0x20002,   0x300011,
    0x300021, 0x300022, 0x300041, 0x900001, 0xC00001, 0x1004001, 0x1008001, 0x1010002, 0x2004001, 0x4004001, 0x8004001};
// The forms a record may name, under the same rule as the subtypes.
constexpr std::uint32_t kForms[] = {
    0,         1,          2,          3,          4,          5,          6,         7,         0x27,      0x28,
    0x29,      0x2A,       0x10008,    0x20009,    0x3000A,    0x4000B,    0x8000C,   0xC000D,   0x12000E,  0x20000F,
    0x200011,  0x200012,   0x200013,   0x300010,   0x400014,   0x800016,   0x1400015, 0x1800017, 0x2400018, 0x2500019,
    0x2900020, 0x30000021, 0x38000022, 0x70000023, 0x74000025, 0x78000024, 0x7C000026};

// Replaces type, subtype and form together, so a value from a subtype or form record stays only if
// that record comes after this one.
Result graphType(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t value = item.record.word(0);
  for (const GraphTypeRow& row : kGraphTypes) {
    if (value >= row.first && value <= row.last) {
      // A type of 0 in the row stands for the record's own value: 12 falls in the row for 11 to 12
      // and stays 12, while 10 falls in its own row and becomes 0x17.
      state.graphType = row.type != 0 || row.first == 0 ? row.type : value;
      state.graphSubtype = row.subtype;
      state.graphForm = row.form;
      return Result::Ok;
    }
  }
  // Values above 23 have no row and stop the run here; 24 is reported as 0x18.
  throw zvt::Exception(Result::BadArgument, "Invalid graph type: 0x" + hex(value));
}

// Checks the value against its list, stores it and notes that it came. The note is set for a value
// of 0 too, which keeps endChart from asking the graph class.
Result graphSubtypeOrForm(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t value = item.record.word(0);
  const bool subtype = item.is(ItemKind::GraphSubtype);
  // The two lists differ in length and so in type; both sides are made spans so that the choice
  // has one type.
  const std::span<const std::uint32_t> valid =
      subtype ? std::span<const std::uint32_t>(kSubtypes) : std::span<const std::uint32_t>(kForms);
  // Only exact values pass; bits aren't tested one by one. 0x11 is a valid subtype, 0x10 is not.
  if (std::find(valid.begin(), valid.end(), value) == valid.end()) {
    throw zvt::Exception(Result::BadArgument,
                         std::string(subtype ? "Invalid graph subtype: 0x" : "Invalid graph form: 0x") + hex(value));
  }
  (subtype ? state.graphSubtype : state.graphForm) = value;
  (subtype ? state.subtypeSet : state.formSet) = true;
  return Result::Ok;
}

// The chart's class waits for endChart and the series' class for endSeries. Neither is checked, as
// only single bits of them are tested here.
Result graphClass(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  (item.is(ItemKind::GraphClass) ? state.graphClass : state.seriesClass) = item.record.word(0);
  return Result::Ok;
}

// The axis goes into an optional, so that a record naming axis 0 differs from no record at all.
// endSeries sends only the axes that are present.
Result seriesAxis(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto axis = static_cast<std::uint32_t>(axisTypeOf(item.record.word(0)));
  (item.is(ItemKind::SeriesPlotAxis) ? state.seriesPlotAxis : state.seriesCatAxis) = axis;
  return Result::Ok;
}

/// The series types of the record and the ones the chart is given: columns of either kind are columns, smooth
/// scatters, pie values and contours of any kind one type each; the other known values pass as they are.
struct SeriesTypeRow {
  std::uint32_t first, last;  ///< the record's values
  std::uint32_t type;         ///< 0: the value itself
};
// 3 becomes 2, 13 becomes 14, 7 and 9 become 256, and 17 passes as it is. Values in no row, such
// as 8, 10, 11 or 23 to 255, make seriesType throw.
constexpr SeriesTypeRow kSeriesTypes[] = {
    {0, 1, 0},   {2, 3, 2},    {4, 5, 0},   {6, 6, 22},   {7, 7, 256},     {9, 9, 256},
    {12, 12, 0}, {13, 14, 14}, {15, 21, 0}, {22, 22, 22}, {256, 256, 256}, {257, 266, 0},
};

Result seriesType(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t value = item.record.word(0);
  for (const SeriesTypeRow& row : kSeriesTypes) {
    if (value >= row.first && value <= row.last) {
      // Kept until endSeries sends it. A value of 0 stays 0, which endSeries treats as no type
      // given.
      state.seriesType = row.type != 0 ? row.type : value;
      return Result::Ok;
    }
  }
  throw zvt::Exception(Result::BadArgument, "Invalid series type: " + std::to_string(value));
}

// clearChartState comes first: it throws outside a chart and closes whatever block is still open.
// Done after the scope is set, it would find this very legend open and end it. The other begin
// handlers keep the same order.
Result beginLegend(ChunkerReader& reader, const ChunkItem&, ChunkerState& state) {
  clearChartState(reader, state);
  state.beginChartScope(Scope::Legend);
  if (ZVChart* chart = state.chart()) chart->beginLegend();
  return Result::Ok;
}

// Works from the state alone, because clearChartState also calls it with an empty item. The place,
// size and border collected for the legend must reach the chart before its endLegend call.
Result endLegend(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  if (ZVChart* chart = state.chart()) {
    const GDIRECTtag& rect = state.legendFrame.border.rect;
    if (state.legendFrameFlags & 1) chart->legendLocation(rect.left, rect.top);
    if (state.legendFrameFlags & 2) {
      chart->legendSize(zvt::subSat(rect.right, rect.left), zvt::subSat(rect.bottom, rect.top));
    }
    chart->legendBorder(borderOf(state.legendFrame.border, state.legendFrame.brush, state));
    chart->endLegend();
  }
  // Closed with or without a receiver, so that the scopes stay right for the records that follow.
  state.endChartScope(Scope::Legend);
  return Result::Ok;
}

// A type outside 0 to 5 opens axis 0. The axis settings that follow go straight to the chart
// through the relay tables, so they concern the axis opened last.
Result beginAxis(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const ZVAxisTypetag type = axisTypeOf(item.record.word(0));
  clearChartState(reader, state);
  state.beginChartScope(Scope::Axis);
  if (ZVChart* chart = state.chart()) chart->beginAxis(type);
  return Result::Ok;
}

// Nothing was held back for an axis, so there is only the end to tell. The item goes unused, as
// clearChartState passes an empty one.
Result endAxis(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  if (ZVChart* chart = state.chart()) chart->endAxis();
  state.endChartScope(Scope::Axis);
  return Result::Ok;
}

// Only the index is sent at once; type, class and axes of the series gather in the state until
// endSeries.
Result beginSeries(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t index = item.record.word(0);
  clearChartState(reader, state);
  state.beginChartScope(Scope::Series);
  if (ZVChart* chart = state.chart()) chart->beginSeries(index);
  return Result::Ok;
}

// The bit of a series class under which the series' plot axis and category axis trade places.
constexpr std::uint32_t kSwapsAxes = 0x8;

// Settles the axes first, then sends the type, class and axes, and ends the series last, while the
// chart still has it open to receive them.
Result endSeries(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  if (state.seriesClass & kSwapsAxes) {
    // Plot 1 and category 2 become plot 2 and category 1. With category 2 alone the plot axis
    // becomes 2, and the category axis, empty after the swap, is set to 0 so that it is sent too.
    if (state.seriesCatAxis) {
      std::swap(state.seriesPlotAxis, state.seriesCatAxis);
      if (!state.seriesCatAxis) state.seriesCatAxis = 0;
      if (!state.seriesPlotAxis) state.seriesPlotAxis = 0;
    } else {
      // Without a category axis there is nothing to trade, so a plot axis that was given is
      // dropped and the chart is told of neither.
      state.seriesPlotAxis.reset();
      state.seriesCatAxis.reset();
    }
  }
  if (ZVChart* chart = state.chart()) {
    if (state.seriesType != 0) chart->seriesType(static_cast<ZVSeriesTypetag>(state.seriesType));
    if (state.seriesClass != 0) chart->seriesClass(state.seriesClass);
    // Tests whether an axis is present, not whether it is nonzero, so axis 0 is sent.
    if (state.seriesPlotAxis) chart->seriesPlotAxis(static_cast<ZVAxisTypetag>(*state.seriesPlotAxis));
    if (state.seriesCatAxis) chart->seriesCatAxis(static_cast<ZVAxisTypetag>(*state.seriesCatAxis));
    chart->endSeries();
  }
  state.endChartScope(Scope::Series);
  return Result::Ok;
}

// A category has no settings of its own to collect; only the scope and the chart's begin call mark
// it.
Result beginCategory(ChunkerReader& reader, const ChunkItem&, ChunkerState& state) {
  clearChartState(reader, state);
  state.beginChartScope(Scope::Category);
  if (ZVChart* chart = state.chart()) chart->beginCategory();
  return Result::Ok;
}

Result endCategory(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  if (ZVChart* chart = state.chart()) chart->endCategory();
  state.endChartScope(Scope::Category);
  return Result::Ok;
}

// Keeps the flags and angle of one data label for endLabel, which passes them on with the datum.
// Outside a label among series labels they are ignored without error.
Result dataLabel(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  if (!(state.in(Scope::Chart) && state.in(Scope::Label) && state.in(Scope::SeriesLabels))) return Result::Ok;
  if (item.is(ItemKind::DataLabelFlags)) {
    state.dataLabelFlags = item.record.word(0);
  } else {
    state.dataLabelAngle = item.record.signedWord(0);
  }
  return Result::Ok;
}

// Sends a datum without content. In a legend beginLabel sends it and then skips the record, so it
// isn't sent a second time from here.
Result nullLabel(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  if (ZVChart* chart = state.chart()) chart->nullDatum();
  return Result::Ok;
}

// Sets the angle for the labels of the series and goes to the chart at once, unlike the angle of a
// single data label, which waits for endLabel. Ignored outside a series.
Result seriesLabelAngle(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  if (!(state.in(Scope::Chart) && state.in(Scope::Series))) return Result::Ok;
  if (ZVChart* chart = state.chart()) chart->seriesLabelAngle(item.record.signedWord(0));
  return Result::Ok;
}

// Both limits are allowed: 90 passes, 91 throws. The check comes before the chart is looked up, so
// a bad angle stops the run even with no receiver.
Result axisLabelAngle(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::int32_t angle = item.record.signedWord(0);
  if (angle < -90 || angle > 90) {
    throw zvt::Exception(Result::BadArgument, "SOC_AXISLABELANGLE value must be between -90 and +90");
  }
  if (ZVChart* chart = state.chart()) chart->axisLabelAngle(angle);
  return Result::Ok;
}

// The record holds the axis type, the flags and, from byte 8, one pen for both grids. Flags of 1
// set the major grid, 2 the minor, 3 both, and 0 sends nothing.
Result grid(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const ZVAxisTypetag axis = axisTypeOf(item.record.word(0));
  const std::uint32_t flags = item.record.word(1);
  const zvt::Pen pen = penOf(item.record, 8, state);
  if (ZVChart* chart = state.chart()) {
    if (flags & 1) chart->axisMajorGridPen(axis, pen);
    if (flags & 2) chart->axisMinorGridPen(axis, pen);
  }
  return Result::Ok;
}

// Two words, then a 16-byte pen at byte 8 and the brush at byte 24. Pen and brush are locals
// handed over by address, so the pointers hold only during the call.
Result seriesMarker(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const zvt::Pen pen = penOf(item.record, 8, state);
  const zvt::ZVTBrush brush = brushOf(item.record.read<SOLOGBRUSHtag>(24), state);
  if (ZVChart* chart = state.chart()) chart->seriesMarker(item.record.word(0), item.record.signedWord(1), &pen, &brush);
  return Result::Ok;
}

// Sent at once, with the rectangle beside the border style. The flags for it come in a record of
// their own and are sent separately.
Result seriesLabelFrame(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto frame = item.record.read<SOCHARTFRAMEtag>();
  if (ZVChart* chart = state.chart())
    chart->seriesLabelFrame(frame.border.rect, borderOf(frame.border, frame.brush, state));
  return Result::Ok;
}

// Splits bits 1 and 2 into two arguments; a value of 3 sets both, and higher bits are dropped.
Result seriesLabelFrameFlags(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t flags = item.record.word(0);
  if (ZVChart* chart = state.chart()) chart->seriesLabelFrameFlags(flags & 1, flags & 2);
  return Result::Ok;
}

// The record has no field for its form; its size alone tells a plain brush from an extended one.
Result seriesBrush(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  zvt::ZVTBrush brush;
  const zvt::BrushContext context = state.brushContext();
  if (item.record.size() == sizeof(SOLOGBRUSHtag)) {
    brush = brushOf(item.record.read<SOLOGBRUSHtag>(), state);
  } else if (item.record.size() == sizeof(SOLOGBRUSHEXtag)) {
    brush.setLogBrush(item.record, context.backgroundMode, context.backgroundColor, state.palette(), state.gen);
  } else {
    // A record of neither size is passed over, and the chart keeps the brush it has.
    return Result::Ok;
  }
  if (ZVChart* chart = state.chart()) chart->seriesBrush(brush);
  return Result::Ok;
}

// Bit of the pie flags that says whether the record brings a brush.
constexpr std::uint32_t kPieBrushGiven = 0x20;
// A light grey: the three parts are equal, so the order of the colour bytes makes no difference.
constexpr ColorRef kDefaultPieColor = 0xBFBFBF;

// The centre fills words 0 and 1, the flags are word 4 and the brush starts at byte 36. The brush
// bytes are read only if the flag says that they count.
Result pieInfo(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const zvt::Record& r = item.record;
  const auto centre = r.read<GDIPOINTtag>();
  const std::uint32_t flags = r.word(4);
  zvt::ZVTBrush brush;
  if (flags & kPieBrushGiven) {
    brush = brushOf(r.read<SOLOGBRUSHtag>(36), state);
  } else {
    brush.setSolidBrush(kDefaultPieColor);
  }
  if (ZVChart* chart = state.chart()) {
    // The flag is set in every case, since a brush always goes along, given or default: flags of
    // 0x01 go out as 0x21.
    chart->pieInfo(centre, r.word(2), r.word(3), flags | kPieBrushGiven, r.word(5), r.signedWord(6), r.signedWord(7),
                   brush);
  }
  return Result::Ok;
}

// The pen takes the first 16 bytes, so the word after it is word 4.
Result hiloInfo(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const zvt::Pen pen = penOf(item.record, 0, state);
  if (ZVChart* chart = state.chart()) chart->hiloInfo(pen, item.record.word(4));
  return Result::Ok;
}

// Seven words fill the first 28 bytes; then come three pens 16 bytes apart and three brushes 12
// bytes apart. The offsets depend on these sizes, so one that moves shifts all those after it.
Result threeDInfo(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const zvt::Record& r = item.record;
  const zvt::Pen pens[] = {penOf(r, 28, state), penOf(r, 44, state), penOf(r, 60, state)};
  const zvt::ZVTBrush brushes[] = {brushOf(r.read<SOLOGBRUSHtag>(76), state), brushOf(r.read<SOLOGBRUSHtag>(88), state),
                                   brushOf(r.read<SOLOGBRUSHtag>(100), state)};
  // Elevation and rotation arrive in degrees; the chart takes tenths.
  if (ZVChart* chart = state.chart()) {
    // 15 degrees go out as 150. The multiplication stops at the integer limits, so an absurd angle
    // can't wrap into a plausible one.
    chart->threeDInfo(r.word(0), r.signedWord(1), zvt::mulSat(r.signedWord(2), 10), zvt::mulSat(r.signedWord(3), 10),
                      r.signedWord(4), r.signedWord(5), r.word(6), pens[0], pens[1], pens[2], brushes[0], brushes[1],
                      brushes[2]);
  }
  return Result::Ok;
}

// The two kinds have different record types, so the kind must be known before the record is read.
Result barOrBubbleInfo(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  if (item.is(ItemKind::BarInfo)) {
    const auto info = item.record.read<SOBARINFOtag>();
    if (ZVChart* chart = state.chart()) chart->barInfo(info);
  } else {
    const auto info = item.record.read<SOBUBBLEINFOtag>();
    if (ZVChart* chart = state.chart()) chart->bubbleInfo(info);
  }
  return Result::Ok;
}

// One handler for begin and end. The end returns before any field is read, as only the begin
// record's fields are used.
Result breakout(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  ZVChart* chart = state.chart();
  if (item.is(ItemKind::EndBreakout)) {
    if (chart) chart->endBreakout();
    return Result::Ok;
  }
  // The split value starts at byte 4, after word 0. One that can't be decoded is sent as 0.
  const auto number = item.record.read<SONUMBERtag>(4);
  const double value = decodeNumber(number.value, number.type);
  if (chart) chart->beginBreakout(item.record.word(0), value, item.record.signedWord(5), item.record.signedWord(6));
  return Result::Ok;
}

Result axisScale(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto scale = item.record.read<SOAXISSCALEtag>();
  // The fallback for a value that can't be decoded: an axis scale of 1, which leaves the axis
  // unscaled, where decodeNumber would give 0.
  double value = 1.0;
  double decoded = 0;
  if (FMTDataValFromUnion(scale.value, 0, scale.valueType, &decoded) != 0) value = decoded;
  const zvt::RectBorderStyle border(scale.border, state.palette(), state.gen);
  // kNone marks a record without a style. A null pointer then goes to the chart, as it also does
  // when the lookup finds no style.
  const zvt::CharStyle* style = scale.style == ChunkerState::kNone ? nullptr : state.namedCharStyle(scale.style);
  if (ZVChart* chart = state.chart()) {
    // The hide bit is turned round, so the argument is true when bit 1 of `hide` is clear. `show`
    // must be exactly 1; other nonzero values count as false.
    chart->axisScale(value, (scale.hide & 1) == 0, scale.units, border, scale.flags & 1, scale.flags & 2,
                     scale.show == 1, scale.position, style);
  }
  return Result::Ok;
}

Result chartArea(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto frame = item.record.read<SOCHARTFRAMEtag>();
  const GDIRECTtag& rect = frame.border.rect;
  if (ZVChart* chart = state.chart()) {
    // Left and right both 0 mean that no place was given, and only the border is sent. Left 0 with
    // right 500 does count, and gives a width of 500.
    if (rect.left != 0 || rect.right != 0) {
      chart->chartLocation(rect.left, rect.top);
      chart->chartSize(zvt::absSat(zvt::subSat(rect.right, rect.left)),
                       zvt::absSat(zvt::subSat(rect.bottom, rect.top)));
    }
    chart->chartBorder(borderOf(frame.border, frame.brush, state));
  }
  return Result::Ok;
}

// This record stops the run with an error, whereas the kinds given to `nothing` are accepted
// without effect.
Result seriesDataDirection(ChunkerReader&, const ChunkItem&, ChunkerState&) {
  throw zvt::Exception(Result::Unsupported, "Unhandled change item: SOC_SERIESDATADIRECTION");
}

// For kinds that are known but need no work. The end of an axis scale is one: axisScale has sent
// everything at its begin.
Result nothing(ChunkerReader&, const ChunkItem&, ChunkerState&) { return Result::Ok; }

// --- Labels and titles ---------------------------------------------------------------------------------------

/// The alignment point of a text anchor's alignment word.
ZVAlignPointtag alignPoint(std::uint32_t word) {
  // The word holds both directions, and each mask cuts out one of them to compare.
  const auto part = [word](TextAlign mask) { return static_cast<TextAlign>(word & +mask); };
  const TextAlign horizontal = part(TextAlign::HorizontalMask);
  const TextAlign vertical = part(TextAlign::VerticalMask);
  // Anything that is neither centre nor right counts as left; in the same way, the vertical part
  // falls back to top. A word of other bits therefore still gives a usable point.
  const ZVHorizAligntag h = horizontal == TextAlign::Centre  ? ZVHorizAligntag::Centre
                            : horizontal == TextAlign::Right ? ZVHorizAligntag::Right
                                                             : ZVHorizAligntag::Left;
  const ZVVertAligntag v = vertical == TextAlign::Baseline ? ZVVertAligntag::Baseline
                           : vertical == TextAlign::Bottom || vertical == TextAlign::AlsoBottom ? ZVVertAligntag::Bottom
                                                                                                : ZVVertAligntag::Top;
  // The leading colons reach the global function of two arguments, which this function's own name
  // would otherwise hide.
  return ::alignPoint(h, v);
}

/// How a transform turns and stretches text: its rotation and its scales along x and y.
struct LabelTransform {
  // The defaults mean text as it is: unturned and unscaled. processLabel uses them when neither a
  // transform nor a page mirror applies.
  float rotation = 0;
  double xScale = 1;
  double yScale = 1;
  // Width against height of the stretch, passed to the text object when it is made; the two scales
  // are set on it separately.
  float aspect = 1;
};

/// The turn of text under a transform on a mirrored page: text is never mirrored, but stands over the mirrored
/// place as the reader would see it unmirrored, as a frame's text does.
float uprightAngle(const zvt::TransformStack& transform, const zvt::Matrix& upright) {
  // Sends a unit square through the transform and the mirror and reads the angle it ends up with,
  // so the box's own rules for mirrored pages decide the turn.
  zvt::VRect box({0, 0, 1, 1}, zvt::VRect::LeftTop, nullptr, nullptr);
  box.transform(transform, upright);
  return box.angle();
}

/// `upright` is the page's mirror (ChunkerState::pageMirror).
LabelTransform decompose(const zvt::TransformStack& transform, const zvt::Matrix& upright) {
  LabelTransform result;
  // Measures the transform by two probe points, the origin and one 1000 units along x. Using the
  // line between them cancels any shift, and the long distance keeps precision: if they end up
  // 2000 apart, the scale is 2.
  ZVTDPOINTtag in[2] = {{0, 0}, {1000, 0}};
  ZVTDPOINTtag out[2];
  transform.transformPoints(in, out, 2);
  // A text object's angle runs clockwise, the other way from angleBetweenPoints; it is kept in -π to π.
  float rotation = -zvt::Geometry::angleBetweenPoints(zvt::saturate(out[0].x), zvt::saturate(out[0].y),
                                                      zvt::saturate(out[1].x), zvt::saturate(out[1].y));
  // On a mirrored page the measured angle would include the mirroring, so the upright angle
  // replaces it.
  if (!upright.isIdentity()) rotation = -uprightAngle(transform, upright);
  rotation = zvt::Math::normalizeAngle(rotation, -zvt::Math::Pi);
  // Turns of less than 0.015 radians, a little under one degree, count as none, so that rounding
  // in the transform doesn't tilt level text.
  if (rotation > -0.015f && rotation < 0.015f) rotation = 0;
  result.rotation = rotation;
  // A distance has no sign, so a mirroring transform still gives a positive scale.
  result.xScale = zvt::Geometry::distance(out[0].x, out[0].y, out[1].x, out[1].y) / 1000;
  // The second probe runs along y; the first point stays at the origin.
  in[1] = {0, 1000};
  transform.transformPoints(in, out, 2);
  result.yScale = zvt::Geometry::distance(out[0].x, out[0].y, out[1].x, out[1].y) / 1000;
  float a = static_cast<float>(result.xScale);
  float b = static_cast<float>(result.yScale);
  // Halves both scales together, which keeps their ratio, until they are small enough: 100000 and
  // 50000 become 25000 and 12500. It stops once b is below 1, even if a is still large.
  while ((a > 32767 || b > 32767) && b >= 1) {
    a /= 2;
    b /= 2;
  }
  // If a is still too large, b ran out first, and a fixed large ratio is used. Otherwise the added
  // halves keep the divisor above zero; they hardly show in large scales but do in small ones,
  // where 2 and 1 give 2.5 / 1.5, about 1.67.
  result.aspect = a > 32767 ? 21845.0f : std::fabs((a + 0.5f) / (b + 0.5f));
  // A transform that scales to nothing or to no number at all leaves the text as it is.
  for (double* scale : {&result.xScale, &result.yScale}) {
    if (!std::isfinite(*scale) || *scale <= 0) *scale = 1;
  }
  if (!std::isfinite(result.aspect) || result.aspect <= 0) result.aspect = 1;
  return result;
}

// Draws a label that stands at a point rather than in a chart. It finds the point and the text's
// turn and stretch, lays the text out, aligns its box to the point, and then renders and records
// it. It must run before the reader moves on, as the text is found from the reader's current item.
void processLabel(ChunkerReader& reader, ChunkerState& state, double x, double y, std::uint32_t alignWord) {
  GDIPOINTtag point{zvt::saturate(x), zvt::saturate(y)};
  // The point is first made relative in the document's own coordinates; the transform below works
  // on the result.
  point = state.relate(point);
  const zvt::TransformStack* transform = state.currentTransform();
  const zvt::Matrix upright = state.pageMirror();
  LabelTransform shape;
  if (transform && !transform->isIdentity()) {
    shape = decompose(*transform, upright);
    GDIPOINTtag moved;
    transform->transformPoint(point, moved);
    point = moved;
  } else if (!upright.isIdentity()) {
    // Both mirrors under a half turn move no shape, yet the text, upright over its mirrored place, turns with the
    // page.
    shape = decompose(zvt::TransformStack(), upright);
  }
  // Without a text receiver nothing is laid out or drawn; beginLabel still runs the label's
  // records afterwards.
  zvt::ZVText* text = state.text();
  if (!text) return;
  // The label's text is the document's, from the label on.
  zvt::TextObject object(reader.currentItemId(), *text, 1, 1, shape.aspect, static_cast<int>(zvt::ownHDPI(state)),
                         static_cast<int>(zvt::ownVDPI(state)));
  // Wrapping, turn, style and scales must all be set before layout, which measures the text with
  // them. Auto-rotation is switched off because the turn was worked out above.
  object.disableWrap();
  object.rotationAngle = shape.rotation;
  object.disableAutoRotate();
  object.charStyle.setInheritFrom(&state.style());
  object.xScale.setValue(static_cast<float>(shape.xScale));
  object.yScale.setValue(static_cast<float>(shape.yScale));
  object.layout(nullptr);
  // A copy, so that aligning and moving the box leaves the laid-out object as it is.
  zvt::VRect placed = object.rect;
  // The align point is set before the origin, so that the origin then names that point of the box
  // and not its corner.
  placed.setAlignPoint(static_cast<std::uint32_t>(alignPoint(alignWord)));
  placed.setOrigin(point.x, point.y);
  // The text's turn less the transform's part is its font's.
  const float sense = static_cast<float>(object.xDir() * -object.yDir());
  // What remains once the transform's turn, signed by the object's axis directions, is taken off
  // the box's angle.
  const float fontTurn = placed.angle() - sense * object.rotationAngle;
  // The second argument is true when the font's turn is nearer to upright than to level: 90
  // degrees gives sine 1 against cosine 0, 30 degrees gives 0.5 against 0.87.
  zvt::PageTransform(state).placeOverMirror(placed, std::fabs(std::sin(fontTurn)) > std::fabs(std::cos(fontTurn)));
  if (zvt::ZVVect* vect = state.vect()) vect->startText();
  // Origin and align point are read back from the box, because placing it over the mirror may have
  // changed them. The vector receiver, if there is one, is told of the start and end of the text
  // around this call.
  object.render(placed.origin().x, placed.origin().y, static_cast<ZVAlignPointtag>(placed.alignPoint()), nullptr);
  if (zvt::ZVVect* vect = state.vect()) vect->endText();
  text->storeTextInfo(&object);
}

// Stops in front of the end record, so that endLabel still runs and closes the label.
void skipToEndLabel(ChunkerReader& reader) { skipToBefore(reader, ItemKind::EndLabel); }

// Sends the stored title if its label has any content, and returns whether it had. The result says
// nothing about whether a chart was there to receive it.
bool processTitle(ChunkerReader& reader, ChunkerState& state) {
  // A copy of the reader looks ahead, so the caller's reader stays at the start of the label.
  zvt::ChunkerReader scan = reader;
  bool found = false;
  while (scan.advanceInSection()) {
    const ChunkItem item = scan.item();
    // Reaching the end of the label first means an empty title: a cell reference, a number or text
    // would have counted as content.
    if (item.is(ItemKind::EndLabel)) break;
    if (item.is(ItemKind::CellRefId) || item.is(ItemKind::Number) || item.is(ItemKind::Text)) {
      found = true;
      break;
    }
  }
  if (!found) return false;
  // The title's brush comes with its own background: the mode in the word at 116 and the colour in the one at 112.
  zvt::RectBorderStyle border(state.title.border, state.palette(), state.gen);
  zvt::ZVTBrush fill;
  fill.setLogBrush(state.title.brush, static_cast<ZVBackgroundModetag>(state.title.brushWord1), state.title.brushWord2,
                   state.palette(), state.gen);
  border.setBrush(fill);
  if (ZVChart* chart = state.chart()) {
    chart->title(state.currentItemId(), static_cast<ZVChartTitleTypetag>(state.title.type), state.title.border.rect,
                 state.title.flags & 1, state.title.flags & 2, border, ZVHorizAligntag::Left, ZVVertAligntag::Top,
                 state.style());
  }
  return true;
}

// What a label is depends on the scope it stands in, and the first match wins: text at a point
// comes before legend, axis and title. In any other scope, such as series data, nothing more
// happens here; the label's records run through their handlers and endLabel sends the result.
Result beginLabel(ChunkerReader& reader, const ChunkItem&, ChunkerState& state) {
  state.beginLabel();
  // Pen, brush and flags belong to one label, so those of the label before must not reach endLabel
  // again.
  state.labelPen.reset();
  state.labelBrush.reset();
  state.dataLabelFlags = 0;
  if (state.in(Scope::Chart)) {
    if (ZVChart* chart = state.chart()) chart->beginLabel();
  }
  if (state.in(Scope::TextAtPoint)) {
    // Hands over the anchor and closes its scope in one step, so the records run below no longer
    // see it open.
    const SOTEXTATPOINTtag anchor = state.endTextAtPoint();
    processLabel(reader, state, anchor.point.x, anchor.point.y, anchor.align);
    // The label was already drawn from the document; its records are still run, for what they
    // change in the state.
    runTo(reader, state, ItemKind::EndLabel);
  } else if (state.in(Scope::TextAtDPoint)) {
    const SOTEXTATDPOINTtag anchor = state.endTextAtDPoint();
    processLabel(reader, state, anchor.point.x, anchor.point.y, anchor.align);
    runTo(reader, state, ItemKind::EndLabel);
  } else if (state.in(Scope::CPTextAtPoint)) {
    // This anchor is used for its alignment only; the place is the state's current position.
    const SOCPTEXTATPOINTtag anchor = state.endCPTextAtPoint();
    processLabel(reader, state, state.currentPosition.x, state.currentPosition.y, anchor.align);
    runTo(reader, state, ItemKind::EndLabel);
  } else if (state.in(Scope::Legend)) {
    // Looks at the next change without moving the reader, to tell an empty legend label from one
    // with text.
    const std::optional<ChunkItem> next = reader.peekNextChangeInRun();
    if (ZVChart* chart = state.chart()) {
      if (next && next->is(ItemKind::NullLabel)) {
        chart->nullDatum();
      } else {
        chart->labelDatum(state.labelStart, &state.style(), 0, 0);
      }
    }
    // The datum has been sent whole, so the label's records are skipped and not run.
    skipToEndLabel(reader);
  } else if (state.in(Scope::Axis)) {
    // The records run here collect the text and the datum mark, from which endLabel then sends the
    // axis label.
    runTo(reader, state, ItemKind::EndLabel);
  } else if (state.in(Scope::ChartTitle)) {
    processTitle(reader, state);
    skipToEndLabel(reader);
  }
  return Result::Ok;
}

// Turns what the label's records left in the state into one datum. A label in a data block or an
// axis should give one datum even when empty, because the chart matches datums by their order.
Result endLabel(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  const bool labels = state.in(Scope::SeriesLabels);
  const int angle = labels ? state.dataLabelAngle.value_or(0) : 0;
  const unsigned int flags = labels ? state.dataLabelFlags : 0;
  const zvt::CharStyle* style = &state.style();
  const bool data = state.in(Scope::SeriesData);
  // Pen and brush count in series data only. The pointers lead into the state's optionals, which
  // stay filled until the next label begins.
  const zvt::Pen* pen = data && state.labelPen ? &*state.labelPen : nullptr;
  const zvt::Brush* brush = data && state.labelBrush ? &*state.labelBrush : nullptr;
  if (state.in(Scope::TextAtPoint)) state.endTextAtPoint();
  ZVChart* chart = state.chart();
  const bool datum = state.in(Scope::LabelHasDatum);
  if (chart && state.inAny(kDatumScopes)) {
    // Text is sent directly unless a style came up within series labels; then the chart gets the
    // label's item id and takes the content from the document.
    if (datum && !state.in(Scope::StyleInSeriesLabels)) {
      // The collected characters are passed on as 16-bit units, and the length counts those units,
      // not bytes.
      const auto* text = reinterpret_cast<const unsigned short*>(state.labelText.data());
      const auto length = static_cast<unsigned int>(state.labelText.size());
      // Text in a series name isn't a datum: it joins the name in the state, which ends with the
      // name's block.
      if (length > 0) {
        state.in(Scope::SeriesName) ? state.addToSeriesName(std::span(text, length))
                                    : chart->textDatum(text, length, style, pen, brush, angle, flags);
      } else if (state.labelConcealed && !state.in(Scope::SeriesName)) {
        // A label of concealed text alone is still one datum, of no text, so that the datums after it keep their
        // places.
        chart->textDatum(text, 0, style, pen, brush, angle, flags);
      }
    } else if (datum) {
      chart->labelDatum(state.labelStart, style, angle, flags);
    } else if (pen || brush) {
      // No content but a pen or brush: the datum carries formatting alone.
      chart->formatDatum(pen, brush, angle, flags);
    } else {
      // An empty label in series labels has no item to point to, so kNoItem goes out with the
      // style, angle and flags.
      chart->labelDatum(labels ? kNoItem : state.labelStart, style, angle, flags);
    }
  } else if (chart && state.in(Scope::Axis)) {
    if (datum) {
      // An axis gets the label by its id and, if any was collected, its text as well. Without a
      // datum it gets a null one, which keeps the later labels in their places.
      chart->labelDatum(state.labelStart, style, 0, 0);
      if (!state.labelText.empty()) {
        chart->labelDatumText(reinterpret_cast<const unsigned short*>(state.labelText.data()),
                              static_cast<unsigned int>(state.labelText.size()));
      }
    } else {
      chart->nullDatum();
    }
  }
  // Cleared only now, since the choice above depends on it; the next label must start without it.
  state.set(Scope::StyleInSeriesLabels, false);
  // The same condition as in beginLabel, so the chart gets a matching end for each begin.
  if (chart && state.in(Scope::Chart)) chart->endLabel();
  state.endChartScope(Scope::Label);
  return Result::Ok;
}

// Stores the title and opens its scope; nothing is sent yet. The chart learns of it when the
// title's label begins and processTitle finds content. The record is stored after clearChartState,
// so a title still open is closed before its data is replaced.
Result beginTitle(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const SOTITLEtag title = item.record.read<SOTITLEtag>();
  clearChartState(reader, state);
  // Its rectangle stays in the page's own coordinates, as the plot's and the chart area's do (endChart).
  state.title = title;
  state.beginChartScope(Scope::ChartTitle);
  return Result::Ok;
}

// Only closes the scope, since the title itself went out with its label.
Result endTitle(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  state.endChartScope(Scope::ChartTitle);
  return Result::Ok;
}

}  // namespace

// Called by each handler that opens a legend, axis, series, category or title. It ends what is
// still open as if the missing end records had come, so the chart receives matched begin and end
// calls.
void clearChartState(ChunkerReader& reader, ChunkerState& state) {
  // Outside a chart such a block has no meaning, and the run stops with an error.
  if (!state.in(Scope::Chart)) throw zvt::Exception(Result::Unsupported, "Not currently in a chart");
  struct Open {
    Scope scope;
    const char* warning;
    Handler end;
  };
  // Series bubble sizes, labels and names end before their series does: a chart refuses them after its end.
  static constexpr Open kOpen[] = {
      {Scope::ChartTitle, "Already in a chart title", endTitle},
      {Scope::SeriesData, "Already in series data", bracket},
      {Scope::CategoryData, "Already in category data", bracket},
      {Scope::CategoryNames, "Already in category names", bracket},
      {Scope::Label, "Already in a label", endLabel},
      {Scope::Legend, "Already in a legend", endLegend},
      {Scope::Axis, "Already in an axis", endAxis},
      {Scope::SeriesBubbleSize, "Already in series bubble size", bracket},
      {Scope::SeriesLabels, "Already in series labels", bracket},
      {Scope::SeriesName, "Already in a series name", bracket},
      {Scope::Series, "Already in a series", endSeries},
      {Scope::Category, "Already in a category", endCategory},
  };
  // Several scopes can be open at once, as a label within series data within a series. The table's
  // order is the order of closing, and each scope is tested just when its turn comes, since ending
  // one may change others.
  for (const Open& open : kOpen) {
    if (!state.in(open.scope)) continue;
    state.logWarning(open.warning);
    // Stands in for the missing end record and has no content. Every handler in kOpen must
    // therefore do without the record; `bracket` alone looks at the kind, which the loop fills in
    // from kBrackets.
    ChunkItem end;
    for (const Bracket& b : kBrackets) {
      if (b.scope == open.scope) end.kind = +b.end;
    }
    open.end(reader, end, state);
  }
}

// Ties each record kind to its handler. The relay and bracket kinds come from the same tables that
// their handlers search, so registration and lookup can't drift apart.
void addChartHandlers(HandlerTable& table) {
  for (const WordRelay& relay : kWordRelays) table.add<relayWord>(relay.kind);
  for (const NumberRelay& relay : kNumberRelays) table.add<relayNumber>(relay.kind);
  for (const PenRelay& relay : kPenRelays) table.add<relayPen>(relay.kind);
  for (const StyleRelay& relay : kStyleRelays) table.add<relayStyle>(relay.kind);
  // Handlers given two kinds tell them apart by testing for one and taking the rest as the other,
  // so none of them can be given a third without a change.
  table.add<relayNumberFormat>(ItemKind::AxisNumberFormat);
  table.add<relayNumberFormat>(ItemKind::SeriesLabelFormat);
  for (const Bracket& b : kBrackets) {
    table.add<bracket>(b.begin);
    table.add<bracket>(b.end);
  }
  table.add<beginChart>(ItemKind::BeginChart);
  table.add<endChart>(ItemKind::EndChart);
  table.add<frameAttributes>(ItemKind::FrameAttributes);
  table.add<frameAttributes>(ItemKind::LegendFrame);
  table.add<frameFlags>(ItemKind::FrameFlags);
  table.add<frameFlags>(ItemKind::LegendFrameFlags);
  table.add<graphType>(ItemKind::GraphType);
  table.add<graphSubtypeOrForm>(ItemKind::GraphSubtype);
  table.add<graphSubtypeOrForm>(ItemKind::GraphForm);
  table.add<graphClass>(ItemKind::GraphClass);
  table.add<graphClass>(ItemKind::SeriesClass);
  table.add<seriesAxis>(ItemKind::SeriesPlotAxis);
  table.add<seriesAxis>(ItemKind::SeriesCatAxis);
  table.add<seriesType>(ItemKind::SeriesType);
  table.add<beginLegend>(ItemKind::BeginLegend);
  table.add<endLegend>(ItemKind::EndLegend);
  table.add<beginAxis>(ItemKind::BeginAxis);
  table.add<endAxis>(ItemKind::EndAxis);
  table.add<beginSeries>(ItemKind::BeginSeries);
  table.add<endSeries>(ItemKind::EndSeries);
  table.add<beginCategory>(ItemKind::BeginCategory);
  table.add<endCategory>(ItemKind::EndCategory);
  table.add<dataLabel>(ItemKind::DataLabelFlags);
  table.add<dataLabel>(ItemKind::DataLabelAngle);
  table.add<nullLabel>(ItemKind::NullLabel);
  table.add<seriesLabelAngle>(ItemKind::SeriesLabelAngle);
  table.add<axisLabelAngle>(ItemKind::AxisLabelAngle);
  table.add<grid>(ItemKind::Grid);
  table.add<seriesMarker>(ItemKind::SeriesMarkerType);
  table.add<seriesLabelFrame>(ItemKind::SeriesLabelFrame);
  table.add<seriesLabelFrameFlags>(ItemKind::SeriesLabelFrameFlags);
  table.add<seriesBrush>(ItemKind::SeriesBrush);
  table.add<pieInfo>(ItemKind::PieInfo);
  table.add<hiloInfo>(ItemKind::HiLoInfo);
  table.add<threeDInfo>(ItemKind::ThreeDInfo);
  table.add<barOrBubbleInfo>(ItemKind::BarInfo);
  table.add<barOrBubbleInfo>(ItemKind::BubbleInfo);
  table.add<breakout>(ItemKind::BeginBreakout);
  table.add<breakout>(ItemKind::EndBreakout);
  table.add<axisScale>(ItemKind::BeginAxisScale);
  table.add<chartArea>(ItemKind::ChartAreaAttributes);
  table.add<seriesDataDirection>(ItemKind::SeriesDataDirection);
  // Registered so that these kinds have a handler, though they change nothing.
  for (const ItemKind kind : {ItemKind::EndAxisScale, ItemKind::SeriesBrush2, ItemKind::SeriesBrush3}) {
    table.add<nothing>(kind);
  }
  table.add<beginLabel>(ItemKind::BeginLabel);
  table.add<endLabel>(ItemKind::EndLabel);
  table.add<beginTitle>(ItemKind::BeginTitle);
  table.add<endTitle>(ItemKind::EndTitle);
}

}  // namespace chunkertovector
