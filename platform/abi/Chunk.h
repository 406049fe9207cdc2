// The chunk stream: how a host hands a document to the engine, and the functions through which the engine reads it.
//
// A document is a list of sections (pages, slides, drawings). The items of a section are stored in runs; an item is
// named by its run and its index in the run (abi/TextPosition.h), and the run numbers go on across sections. Every
// item is a change item: a kind and three 32-bit values. Items of kind 0x100 and up are records: their first value is
// the offset of their bytes in the run's record data and their second the byte count. A run also holds the text that
// its text items point into and the data of its tags. Some things are kept outside the runs, in typed items found
// by their type and id: vector headers, numbers, embedded objects, strings.
#pragma once

#include <cstdint>

#include "abi/Linkage.h"
#include "abi/Result.h"
#include "abi/TextPosition.h"

/// A host's chunk stream.
struct ZQRCHUNKER__;  // NOLINT(bugprone-reserved-identifier): the host names its handle types so
using HCHUNKER = ZQRCHUNKER__*;

/// A host's document, as the data-access functions name it.
using HDOCUMENT = std::uint64_t;

namespace chunk {

constexpr std::uint32_t runOf(ItemId id) { return id >> 16; }
constexpr std::uint32_t indexOf(ItemId id) { return id & 0xFFFF; }
constexpr ItemId itemId(std::uint32_t run, std::uint32_t index) { return run << 16 | (index & 0xFFFF); }

inline constexpr std::uint32_t kMaxItemsPerRun = 0x10000;

/// What the reader answers besides Result::Ok.
inline constexpr Result kNoMoreRuns = static_cast<Result>(37);
inline constexpr Result kEndOfRun = static_cast<Result>(451);
inline constexpr Result kEndOfSection = Result::Finished;
inline constexpr Result kEndOfDocument = static_cast<Result>(460);

constexpr bool endsSection(Result result) {
  return result == kEndOfRun || result == kEndOfSection || result == kEndOfDocument;
}

}  // namespace chunk

/// Section types. The engine draws 6, 7 and 8; the host's own processors take the others.
enum class SectionType : std::uint32_t {
  WordProcessor = 0,
  Spreadsheet = 1,
  Database = 2,
  Unused = 3,
  Bitmap = 4,
  Archive = 5,
  Vector = 6,
  Presentation = 7,
  VectorDrawing = 8,
  /// Two further kinds of word-processing document, without pages to choose from like WordProcessor.
  WordProcessorVariant = 11,
  WordProcessorVariant2 = 12,
  LastKnown = 12,
};

constexpr std::uint32_t operator+(SectionType type) { return static_cast<std::uint32_t>(type); }

/// Whether a walk knows a section's type: 3 is unused, and no host has a processor for a type past the last known.
/// A walk of the whole document answers a section of another type with 18 and goes on past it.
constexpr bool isKnownSectionType(std::uint32_t type) {
  return type != +SectionType::Unused && type <= +SectionType::LastKnown;
}
/// Whether a section is a drawing, which the engine draws, rather than a kind that a host draws itself.
constexpr bool isDrawing(SectionType type) { return type >= SectionType::Vector && type <= SectionType::VectorDrawing; }

/// Section flags.
enum class SectionFlag : std::uint32_t {
  Skipped = 0x1,    ///< No page: a walk of the whole document passes over it.
  Unshown = 0x8,    ///< Read all the same, even when skipped, but shown on no road; a presentation's speaker notes.
  Announce = 0x10,  ///< Tell the document's listeners when the section starts.
};

// What a section's flags make of it, on every road. The walk, the drawing, the export and the host's pages all ask
// these, so that a section is a page, is read and is shown alike everywhere.

constexpr bool hasSectionFlag(std::uint32_t flags, SectionFlag flag) {
  return (flags & static_cast<std::uint32_t>(flag)) != 0;
}
/// The walk numbers its pages by the sections that are not skipped, shown or not.
constexpr bool countsAsPage(std::uint32_t flags) { return !hasSectionFlag(flags, SectionFlag::Skipped); }
/// A walk of the whole document passes over a skipped section, unless it is to be read all the same.
constexpr bool passedOver(std::uint32_t flags) {
  return hasSectionFlag(flags, SectionFlag::Skipped) && !hasSectionFlag(flags, SectionFlag::Unshown);
}
/// Whether what a section draws is shown: the export writes nothing of an unshown section, and no host shows it.
constexpr bool isShown(std::uint32_t flags) { return !hasSectionFlag(flags, SectionFlag::Unshown); }
/// A page that a host shows: one that the walk counts, and that is shown.
constexpr bool isShownPage(std::uint32_t flags) { return countsAsPage(flags) && isShown(flags); }
/// Whether a walk keeps to a range of pages in a document whose first section is of this type: a word-processing
/// document has no pages to choose from, and its walk goes through all of it.
constexpr bool walkKeepsToPages(SectionType firstSection) {
  return firstSection != SectionType::WordProcessor && firstSection != SectionType::WordProcessorVariant &&
         firstSection != SectionType::WordProcessorVariant2;
}
/// An unshown presentation section holds the slide's speaker notes: read for the notes, never drawn.
constexpr bool isSpeakerNotes(SectionType type, std::uint32_t flags) {
  return type == SectionType::Presentation && !isShown(flags);
}

/// The kinds of change items and records that the engine reads.
enum class ItemKind : std::uint32_t {
  Break = 0x000,  ///< First value: 1 paragraph, 2 end of a section, 3 end of the document.
  Section = 0x001,
  Palette = 0x002,
  BitmapHeader = 0x003,  ///< Of a bitmap section: names its bitmap information (first value).
  VectorHeader = 0x005,
  Text = 0x007,
  CharAttributes = 0x008,
  CharHeight = 0x009,
  Font = 0x00A,
  SpecialChar = 0x018,
  CharSet = 0x019,
  EmbeddedObject = 0x01A,
  CompatibilityOptions = 0x01B,
  Style = 0x01C,
  ListItem = 0x01D,
  ParagraphIndent = 0x01E,
  Frame = 0x02D,
  TextColor = 0x03C,
  BeginTag = 0x043,
  EndTag = 0x044,
  CellFirst = 0x046,
  DataCell = 0x048,
  CellLast = 0x049,
  CellContinued = 0x04A,
  DateBase = 0x054,
  Row = 0x057,
  LocalString = 0x05A,
  NumberFormatRef = 0x05C,
  Paragraph = 0x05D,
  CellRefId = 0x070,
  CellRefInfo = 0x073,
  CharSpacing = 0x0A9,
  PropertyStringRef = 0x0B0,       ///< Names a property string (its first value) by a change item.
  NumberFormatDefinition = 0x0B1,  ///< Inside a number-format tag: the kind (first value) and decimals (second).
  SectionName = 0x0B2,  ///< Names its section: the change item of its characters (first value), NameFlag (second).
  Characters = 0x0B3,   ///< Text kept outside the runs: its length (first value) and its characters' id (second).
  /// A symbol inside text: the change item of the symbol's begin-symbol record (first value); with a third value
  /// of 1, the second is the id of a symbol-data item with the transforms that apply to it.
  SymbolInText = 0x0B4,
  /// Text that the document redacts: the redaction's id (first value, not 0), and 1 where it starts and 0 where it
  /// ends (second).
  Redaction = 0x0B5,
  Number = 0x0E0,
  Information = 0x0F9,
  VerticalGrid = 0x0FD,
  HorizontalGrid = 0x0FE,

  FirstRecord = 0x100,  ///< From here on an item carries bytes.
  SelectFont = 0x100,
  SelectPen = 0x101,
  SelectBrush = 0x102,
  PolyFillMode = 0x103,
  TextColorVector = 0x105,
  TextAlign = 0x106,
  BkMode = 0x107,
  BkColor = 0x108,
  ObjectTransform = 0x109,
  ClipMode = 0x10A,
  PointRelation = 0x10B,
  SetClipRgn = 0x110,
  EnablePenChange = 0x111,
  SelectPenEx = 0x112,
  SelectBrushEx = 0x113,
  CharSpacingVector = 0x114,
  TextRotation = 0x115,
  ParamFirst = 0x116,  ///< 0x116 to 0x14C: diagram algorithm parameters, the kind being the parameter.
  ParamLast = 0x14C,
  AttrName = 0x14D,
  AttrMoveWith = 0x14E,
  AttrAxis = 0x14F,
  AttrPointType = 0x150,
  AttrCount = 0x151,
  AttrStartIndex = 0x152,
  AttrStepIndex = 0x153,
  AttrHideLastTransition = 0x154,
  AttrArgument = 0x155,
  AttrFunction = 0x156,
  AttrOperator = 0x157,
  AttrValue = 0x158,
  AttrFor = 0x159,
  AttrForName = 0x15A,
  AttrRefFor = 0x15B,
  AttrRefForName = 0x15C,
  AttrRefPointType = 0x15D,
  AttrRefConstraintType = 0x15E,
  AttrConstraintType = 0x15F,
  AttrFactor = 0x160,
  AttrMax = 0x161,
  AttrBlipLocatorId = 0x162,
  AttrRotation = 0x163,
  AttrZOffset = 0x164,
  AttrHideGeometry = 0x165,
  AttrColorStyleId = 0x166,
  AttrQuickStyleId = 0x167,
  AttrPresAssocId = 0x168,
  AttrPresName = 0x169,
  AttrPresStyleCount = 0x16A,
  AttrPresStyleIndex = 0x16B,
  AttrNodeProp = 0x16C,
  Clipping = 0x16D,
  RenderEffectsBrightness = 0x170,
  RenderEffectsContrast = 0x171,
  RenderEffectsDuotone = 0x172,
  RenderEffectsSoftEdge = 0x173,
  RenderEffectsGrayscale = 0x174,
  RenderEffectsBiLevel = 0x175,
  LastChangeItem = 0x175,

  FirstDrawingRecord = 0x300,
  Arc = 0x300,
  Chord = 0x301,
  TextInRect = 0x302,
  Ellipse = 0x303,
  FloodFill = 0x304,
  Line = 0x305,
  Pie = 0x306,
  StartPoly = 0x307,
  EndPoly = 0x308,
  Rectangle = 0x309,
  BeginPath = 0x30A,
  EndPath = 0x30B,
  CloseSubpath = 0x30C,
  DrawPath = 0x30D,
  BeginGroup = 0x30E,
  EndGroup = 0x30F,
  RoundRect = 0x310,
  SetPixel = 0x311,
  TextAtPoint = 0x312,
  Points = 0x313,
  ArcAngle = 0x314,
  ChordAngle = 0x315,
  PieAngle = 0x316,
  CPSet = 0x317,
  CPLine = 0x318,
  CPRectangle = 0x319,
  CPTextAtPoint = 0x31A,
  CPEllipse = 0x31B,
  CPArcTriple = 0x31C,
  CPArcAngle = 0x31D,
  CPPieAngle = 0x31E,
  ArcClockwise = 0x31F,
  ArcAngleClockwise = 0x320,
  TextAtArcAngle = 0x321,
  BeginSymbol = 0x322,
  EndSymbol = 0x323,
  BeginTextFrame = 0x324,
  EndTextFrame = 0x325,
  TextInPara = 0x326,
  ParaEnd = 0x327,
  ArcTriple = 0x328,
  PieTriple = 0x329,
  ChordTriple = 0x32A,
  EllipseRadii = 0x32B,
  ArcRadii = 0x32C,
  PieRadii = 0x32D,
  ChordRadii = 0x32E,
  MarkerAtPoint = 0x32F,
  BeginGeoTextFrame = 0x330,
  EndGeoTextFrame = 0x331,
  FinishSubPath = 0x332,
  ShapeFirst = 0x333,  ///< 0x333 to 0x3EE: shape-information records, the kind being the shape type.
  ShapeLast = 0x3EE,
  AreaHyperlink = 0x3FC,
  InlineBitmap = 0x3FD,
  TextAtDPoint = 0x3FE,
  FilledRectangle = 0x3FF,
  BeginLabel = 0x400,
  EndLabel = 0x401,
  BeginChart = 0x410,
  EndChart = 0x411,
  FrameAttributes = 0x412,
  FrameFlags = 0x413,
  GraphType = 0x414,
  GraphClass = 0x415,
  ChartAreaAttributes = 0x419,
  GraphSubtype = 0x41A,
  GraphForm = 0x41B,
  BeginLegend = 0x420,
  EndLegend = 0x421,
  LegendFrame = 0x422,
  LegendFrameFlags = 0x423,
  LegendFlags = 0x424,
  LegendItemCount = 0x425,
  LegendPosition = 0x426,
  NullLabel = 0x427,
  BeginAxis = 0x430,
  EndAxis = 0x431,
  AxisFlags = 0x432,
  AxisMin = 0x433,
  AxisMax = 0x434,
  AxisMajorIntervalsPerTick = 0x435,
  AxisMinorIntervalsPerTick = 0x436,
  AxisMajorInterval = 0x437,
  AxisMinorInterval = 0x438,
  AxisMajorTicksPerLabel = 0x439,
  AxisMinorTicksPerLabel = 0x43A,
  AxisPen = 0x43B,
  AxisPosition = 0x43D,
  AxisMajorTickType = 0x43E,
  AxisMinorTickType = 0x43F,
  AxisClass = 0x440,
  AxisMajorTickPen = 0x441,
  AxisMinorTickPen = 0x442,
  AxisTextStyle = 0x443,
  AxisNumberFormat = 0x444,
  AxisLabelAngle = 0x445,
  AxisCrossType = 0x446,
  AxisBaseTimeUnit = 0x448,
  AxisMajorTimeUnit = 0x449,
  AxisMinorTimeUnit = 0x44A,
  BeginAxisScale = 0x44E,
  EndAxisScale = 0x44F,
  Grid = 0x450,
  BeginTitle = 0x460,
  EndTitle = 0x461,
  DataLabelFlags = 0x46A,
  DataLabelAngle = 0x46B,
  BeginSeriesName = 0x46E,
  EndSeriesName = 0x46F,
  BeginSeries = 0x470,
  EndSeries = 0x471,
  SeriesType = 0x472,
  SeriesClass = 0x473,
  SeriesDataDirection = 0x474,
  SeriesMarkerType = 0x475,
  SeriesPlotAxis = 0x476,
  SeriesFlags = 0x477,
  SeriesLabelFrame = 0x478,
  SeriesLabelFrameFlags = 0x479,
  SeriesPen = 0x47A,
  SeriesBrush = 0x47B,
  BeginSeriesData = 0x47C,
  EndSeriesData = 0x47D,
  BeginSeriesLabels = 0x47E,
  EndSeriesLabels = 0x47F,
  SeriesCatAxis = 0x480,
  BeginCategory = 0x481,
  EndCategory = 0x482,
  BeginCatData = 0x483,
  EndCatData = 0x484,
  BeginCatNames = 0x485,
  EndCatNames = 0x486,
  SeriesBrush2 = 0x487,
  SeriesBrush3 = 0x488,
  SeriesLabelLocation = 0x489,
  SeriesLabelStyle = 0x48A,
  CatLabelStyle = 0x48B,
  SeriesLabelFormat = 0x48C,
  BeginSeriesBubbleSize = 0x48D,
  EndSeriesBubbleSize = 0x48E,
  SeriesLabelAngle = 0x48F,
  PieInfo = 0x490,
  HiLoInfo = 0x491,
  ThreeDInfo = 0x492,
  BarInfo = 0x493,
  BubbleInfo = 0x494,
  BeginBreakout = 0x495,
  EndBreakout = 0x496,
  BreakoutCustomSplitIndex = 0x497,
  LastRecord = 0x497,
};

constexpr std::uint32_t operator+(ItemKind kind) { return static_cast<std::uint32_t>(kind); }

/// Values of the break item.
enum class BreakKind : std::uint32_t { Paragraph = 1, SectionEnd = 2, DocumentEnd = 3 };
constexpr std::uint32_t operator+(BreakKind value) { return static_cast<std::uint32_t>(value); }

/// Tag ids. The upper 16 bits are the kind, the lower 16 the byte length of the tag's data.
enum class TagId : std::uint32_t {
  DocumentProperty = 0xA0010004,
  PropertyName = 0x201C0000,
  Bookmark = 0x80020008,
  LinkStart = 0x8003000C,
  EmbeddedFrame = 0xA0090000,
  TextFrameStart = 0xA00A0000,
  QuickStyleContent = 0xA008001C,
  NumberFormat = 0xA0100000,
  NotesContent = 0xA0120000,
  InlineFormat = 0x20130000,
  VectorSave = 0xA0150000,  ///< A saved vector object; also the drawing records of a clip region.
  TextFrameText = 0xE0240000,
  HeaderOnly = 0xE0270000,
  RenderEffect = 0xA0410000,
  NamedStyle = 0xA0200000,  ///< Style items that a style item, an axis or a label names by the tag's instance.
  Diagram = 0x202C0010,
  Layout = 0x2D0018,
  Node = 0x2E0014,
  ColorStyle = 0x300000,
  QuickStyle = 0x310000,
  FillColorStyle = 0x320008,
  LineColorStyle = 0x330008,
  LayoutNode = 0x35001C,
  Algorithm = 0x360004,
  Choose = 0x370000,
  If = 0x380000,
  Else = 0x390000,
  ForEach = 0x3A0000,
  Constraint = 0x3B0000,
  Rule = 0x3C0000,
  PresOf = 0x3D0000,
  Shape = 0x3E0000,
};

constexpr std::uint32_t operator+(TagId tag) { return static_cast<std::uint32_t>(tag); }

namespace chunk {

inline constexpr std::uint32_t kSkippableTag = 0x20000000;  ///< Skip the tag's content when nobody takes it.
inline constexpr std::uint32_t kAnyInstance = 0xFFFFFFFF;
inline constexpr std::uint32_t kOpenInstanceA = 0xFFFFFFFE;  ///< End tags that close whatever is open.

constexpr std::uint32_t tagDataLength(std::uint32_t tag) { return tag & 0xFFFF; }
constexpr bool isSkippable(std::uint32_t tag) { return (tag & kSkippableTag) != 0; }

}  // namespace chunk

/// How a section's name item gives the name.
enum class NameFlag : std::uint32_t { Characters = 0x1, WordString = 0x2 };

/// A section's information item (type SectionInfo): the change item that names it, or kNoItem.
struct CHSECTIONITEMtag {
  ItemId nameItem = kNoItem;
};
static_assert(sizeof(CHSECTIONITEMtag) == 4);

/// Types of the items kept outside the runs.
enum class ItemType : std::uint32_t {
  SectionInfo = 1,
  BitmapInfo = 4,
  VectorHeader = 6,
  SymbolData = 7,  ///< A 32-bit count and that many transform records.
  Characters = 9,
  EmbeddedObject = 13,
  Number = 16,
  PropertyString = 20,  ///< 16-bit characters.
  LocatorUrl = 21,      ///< 16-bit characters.
};

constexpr std::uint32_t operator+(ItemType type) { return static_cast<std::uint32_t>(type); }

/// One change item.
struct CHCHANGEITEMtag {
  std::uint32_t kind = 0;
  std::uint32_t value1 = 0;
  std::uint32_t value2 = 0;
  std::uint32_t value3 = 0;
};
static_assert(sizeof(CHCHANGEITEMtag) == 16);

/// Where a run's items, text and data are. The host keeps them in place while the document is open.
struct CHRUNtag {
  std::uint32_t section = 0;
  ItemId firstItem = kNoItem;
  ItemId lastItem = kNoItem;
  std::uint32_t flags = 0;   ///< RunFlag bits.
  ItemId endItem = kNoItem;  ///< With RunFlag::HasEndItem: where the run's object ends.
  std::uint32_t itemCount = 0;
  const CHCHANGEITEMtag* items = nullptr;
  const std::uint16_t* text = nullptr;  ///< The run's text, `textLength` characters from character `textFirst`.
  std::uint32_t textFirst = 0;
  std::uint32_t textLength = 0;
  const std::uint8_t* data = nullptr;  ///< Tag data, `dataLength` bytes from byte `dataFirst`.
  std::uint32_t dataFirst = 0;
  std::uint32_t dataLength = 0;
  const std::uint8_t* records = nullptr;  ///< The bytes of the run's records.
  std::uint32_t recordsLength = 0;
};

enum class RunFlag : std::uint32_t { HasEndItem = 0x1 };

inline constexpr std::uint32_t kSectionNameLength = 64;

struct CHSECTIONINFOtag {
  ItemId firstItem = kNoItem;
  std::uint32_t type = 0;
  std::uint32_t flags = 0;
  std::uint32_t firstRun = 0;
  std::uint32_t runCount = 0;
  std::uint32_t nameLength = 0;
  std::uint16_t name[kSectionNameLength] = {};
};

// The chunk-access functions. Every one answers Result::Ok or a code, and writes its outputs only on success.

/// The item `id` and, when `next` is given, the id of the item after it (the next run's first after a run's last;
/// kNoItem after the document's last).
GARVEL_HOST_API Result CHGetChangeItem(HCHUNKER chunker, ItemId id, CHCHANGEITEMtag* item, ItemId* next);
/// Copies a typed item. With `size`, at most *size bytes are copied and *size becomes the item's length; without,
/// the item must be exactly as long as its type's record.
GARVEL_HOST_API Result CHGetItem(HCHUNKER chunker, std::uint32_t type, std::uint32_t id, void* buffer,
                                 std::uint32_t* size);
/// Copies the first `count` 16-bit values of a typed item (characters).
GARVEL_HOST_API Result CHGetItems(HCHUNKER chunker, std::uint32_t type, std::uint32_t id, std::uint32_t count,
                                  void* buffer);
/// The id of the typed item with this index, e.g. a section's information.
GARVEL_HOST_API Result CHGetItemId(HCHUNKER chunker, std::uint32_t type, std::uint32_t index, std::uint32_t* id);
/// The bytes of a typed item, in place, for as long as the document is open.
GARVEL_HOST_API Result CHLockItemRange(HCHUNKER chunker, std::uint32_t type, std::uint32_t id, std::uint32_t length,
                                       const void** data);
GARVEL_HOST_API Result CHGetRun(HCHUNKER chunker, std::uint32_t run, CHRUNtag* info);
GARVEL_HOST_API Result CHGetSectionInfo(HCHUNKER chunker, std::uint32_t section, CHSECTIONINFOtag* info);
GARVEL_HOST_API std::uint32_t CHGetSectionCount(HCHUNKER chunker);
/// The change item of the begin tag `tag` with this instance, or kNoItem.
GARVEL_HOST_API ItemId CHFindTag(HCHUNKER chunker, std::uint32_t tag, std::uint32_t instance);
/// A value that names the document uniquely while it is open.
GARVEL_HOST_API void* CHGetHUnique(HCHUNKER chunker);

// Numbers.

/// A number as the host keeps it: the value's bytes, then their type.
struct SONUMBERtag {
  std::uint8_t value[12] = {};
  std::uint32_t type = 0;  ///< NumberType
};
static_assert(sizeof(SONUMBERtag) == 16);

enum class NumberType : std::uint32_t { Int32 = 1, Double = 2 };

/// Names a number kept outside the runs: its id among the typed numbers and its type.
struct CHvecnumbertag {
  std::uint32_t id = 0;
  std::uint32_t type = 0;
};
static_assert(sizeof(CHvecnumbertag) == 8);

/// Number formats, as the definition item in a number-format tag gives them.
enum class NumberFormatKind : std::uint32_t { General = 0, Fixed = 1, Thousands = 2, Percent = 3, Date = 4 };

struct ZQRDGENINFOtag;

/// Formats `value` by the number format whose tag begins at change item `format` (kNoItem: general) into
/// `buffer`, which holds `size` 16-bit characters. A date counts days from the Julian day `dateBase`. Answers
/// the number of characters written, without a terminating 0, or -1 when the format is unknown or the buffer too
/// small. `color` and `charset` receive the colour and character set that the format asks for; the stand-in host's
/// formats ask for none, and leave them as they are. `cache`, when not null, is the caller's UTCACHE, in which the
/// host keeps the formats it has read.
GARVEL_HOST_API std::int32_t FMTFormatNumber(ZQRDGENINFOtag* gen, HCHUNKER chunker, std::uint16_t* buffer,
                                             std::uint32_t size, ItemId format, std::uint32_t dateBase, double value,
                                             std::uint32_t dateBaseFlags, std::uint32_t reference, std::uint32_t* color,
                                             std::uint32_t* charset, void* cache, std::uint32_t reserved);
/// The value of a host number of this type. Answers non-zero on success.
GARVEL_HOST_API std::uint32_t FMTDataValFromUnion(const void* number, std::uint32_t flags, std::uint32_t type,
                                                  double* value);
/// The value of the number item `id`. Answers non-zero on success.
GARVEL_HOST_API std::uint32_t FMTDataVal(HCHUNKER chunker, ItemId id, double* value);

// Data access: documents opened by the host, with their options, listeners and what they tell the host. A
// data-access handle names the document that the host opened first; its document handle is the same value.

/// What DAOpenDocument is asked to open (32 bytes): an object embedded in a parent document.
struct DAOPENREQUESTtag {
  std::uint32_t size = 32;
  std::uint32_t unset = 0;
  HDOCUMENT parent = 0;
  std::uint32_t objectId = 0;
  std::uint32_t reserved1 = 0xFFFFFFFF;
  std::uint32_t reserved2 = 0;
  std::uint32_t reserved3 = 0;
};
static_assert(sizeof(DAOPENREQUESTtag) == 32);

/// A listener of a document's named events; the event is the host's record.
using DAEVENTHANDLER = void (*)(void* listener, const char* name, const void* event);

/// The file id of a document whose format the host does not know.
inline constexpr std::uint32_t kUnknownFileId = 1999;

GARVEL_HOST_API HDOCUMENT DARetrieveDocHandle(void* dataAccess);
GARVEL_HOST_API Result DAGetHChunker(HDOCUMENT document, HCHUNKER* chunker);
GARVEL_HOST_API Result DAOpenDocument(HDOCUMENT* document, std::uint32_t mode, const DAOPENREQUESTtag* request,
                                      std::uint32_t reserved);
GARVEL_HOST_API Result DACloseDocument(HDOCUMENT document);
GARVEL_HOST_API std::uint32_t DAIsOLEObject(HDOCUMENT document);
GARVEL_HOST_API Result DAGetFileId(HDOCUMENT document, std::uint32_t* fileId);
/// The format of a file id: its second word is the format's kind.
GARVEL_HOST_API Result DAGetFormatInfo(std::uint32_t fileId, std::uint32_t reserved, std::uint32_t info[4]);
GARVEL_HOST_API Result DAGetSelection(HDOCUMENT document, void* selection);
GARVEL_HOST_API Result DAGetObjectLocator(HDOCUMENT document, void* locator);
GARVEL_HOST_API Result DAGetHFile(HDOCUMENT document, void** file);
GARVEL_HOST_API Result DAAddEventListener(HDOCUMENT document, const char* name, DAEVENTHANDLER handler, void* listener);
GARVEL_HOST_API Result DARemoveEventListener(HDOCUMENT document, const char* name, DAEVENTHANDLER handler,
                                             void* listener);
/// Tells the host that something about the document changed: a change number and a value.
GARVEL_HOST_API Result DAInformationChange(HDOCUMENT document, std::uint32_t change, std::uint32_t value);
/// Gives the parent what the child told the host.
GARVEL_HOST_API Result DACopyExportStatusInfoFromHandle(HDOCUMENT child, HDOCUMENT parent, std::uint32_t reserved);
GARVEL_HOST_API Result DASetOption(HDOCUMENT document, std::uint32_t option, const void* value, std::uint32_t size);
/// Copies at most *size bytes of the option into `value` and sets *size to its length; NotFound for an option never
/// set.
GARVEL_HOST_API Result DAGetOption(HDOCUMENT document, std::uint32_t option, void* value, std::uint32_t* size);
