// Section-level change items: the vector header and the section's settings, style items, chart data in text and
// number items, embedded-object frames, and the begin and end tags (diagrams, render effects, skipped content).
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "abi/Cells.h"
#include "abi/HostText.h"
#include "abi/Records.h"
#include "garvel/component/chunkertovector/Handlers.h"
#include "zvt/geometry/Resolution.h"
#include "zvt/style/Palette.h"

namespace chunkertovector {
namespace {

using zvt::ChunkerReader;
using zvt::ChunkItem;

Result section(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.settings.sectionNumber = item.value1;
  return Result::Ok;
}

// Serves the six character-style kinds directly and Palette through palette(). The style map tells
// the kinds apart from the item itself. The result is kept until after the scope flag is set, so a
// style that fails inside series labels still marks them as styled.
Result applyStyle(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const Result result = state.styleMap().applyStyleChangeItem(reader, item, state.style(), state.component);
  if (state.in(Scope::SeriesLabels)) state.set(Scope::StyleInSeriesLabels);
  return result;
}

// The flag is set before the item is applied, so it holds even when applying the palette fails.
Result palette(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  state.paletteSeen = true;
  return applyStyle(reader, item, state);
}

// Reads the header, puts it in order (edges, resolution, colours), stores it in the state and then
// starts the vector section from what the state answers. A header that cannot be read returns its
// error before the state is touched, so vectorStarted keeps its old value.
Result vectorHeader(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  SOVECTORHEADERtag header;
  if (const Result result = reader.getItem(ItemType::VectorHeader, item.value1, &header, nullptr);
      result != Result::Ok) {
    return result;
  }
  // A reference into the header, so the swaps below change the header that is stored.
  GDIRECTtag& bounds = header.bounds;
  // Edges may arrive in either order. A left of 500 and a right of 100 become 100 and 500, which
  // gives the resolution a width of 400 instead of -400.
  if (bounds.left > bounds.right) std::swap(bounds.left, bounds.right);
  if (bounds.top > bounds.bottom) std::swap(bounds.top, bounds.bottom);
  // One operand is widened first so that the subtraction itself runs in 64 bits. Edges of
  // -2,000,000,000 and 2,000,000,000 lie 4,000,000,000 apart, more than a signed 32-bit difference
  // can hold.
  const zvt::PageResolution resolution = zvt::pageResolution(
      header.hdpi, header.vdpi, std::int64_t{bounds.right} - bounds.left, std::int64_t{bounds.bottom} - bounds.top);
  header.hdpi = resolution.horizontal;
  header.vdpi = resolution.vertical;
  // Both background colours are resolved before the header is stored, against the palette known at
  // this moment. Without a palette they are stored as read.
  if (const zvt::Palette* colors = state.palette()) {
    header.background = colors->resolveColor(header.background);
    header.backgroundBrush.lbColor = colors->resolveColor(header.backgroundBrush.lbColor);
  }
  // Must come before start_vector_section, whose arguments are all asked back from the state.
  state.setVectorHeader(header, resolution.automatic);
  if (zvt::ZVVect* vect = state.vect()) {
    vect->start_vector_section(state.vectorBoundingRect(), state.vectorHDPI(), state.vectorVDPI(), state.xIsLeft(),
                               state.yIsUp(), state.vectorImageFlags(), state.vectorBackgroundBrush());
  }
  // Set whether or not there is a drawing target: it records that the header was taken in.
  state.vectorStarted = true;
  return Result::Ok;
}

// The words that cellRefInfo stores serve one reference. Text items and cellRefId both call this,
// so stale words do not format a later cell.
void resetCellReference(ChunkerState& state) {
  state.cellRefInfo = {ChunkerState::kNone, ChunkerState::kNone, ChunkerState::kNone};
}

/// Appends characters to the label's text, as many as its room allows.
void appendDatumText(ChunkerState& state, std::span<const std::uint16_t> characters) {
  state.labelText.append(characters.begin(), characters.end());
}

// Sends text to one place at most: the label's text in a data scope, otherwise the series name.
// Concealment is tested first and wins over both. Concealed text still marks the label as having a
// datum and still clears the cell reference.
Result text(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  if (state.in(Scope::Label)) state.set(Scope::LabelHasDatum);
  const std::uint32_t dataScopes = 0x800 | 0x400000 | 0x1000 | 0x2000 | 0x200000;
  if (state.textConcealed()) {
    // A chart draws its names and labels itself, where no redaction label covers them: concealed text is left out.
    if (state.in(Scope::Label)) state.labelConcealed = true;
  } else if (state.inAny(dataScopes) && item.value2 != 0) {
    appendDatumText(state, reader.text(item.value1, item.value2));
  } else if (state.in(Scope::SeriesName)) {
    // A length of 0 becomes an empty span without asking the reader for characters.
    state.addToSeriesName(item.value2 == 0 ? std::span<const std::uint16_t>() : reader.text(item.value1, item.value2));
  }
  resetCellReference(state);
  return Result::Ok;
}

// Turns a special character into one UTF-16 unit of the label's text. With value1 of 5, for
// example, a line feed is appended. Outside the datum and legend scopes, or while text is
// concealed, nothing is added.
Result specialChar(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  if (!state.inAny(kDatumScopes | static_cast<std::uint32_t>(Scope::Legend)) || state.textConcealed())
    return Result::Ok;
  std::uint16_t character = 0;
  switch (item.value1) {
    case 1: character = u'\t'; break;
    case 5: character = u'\n'; break;
    case 6: character = u' '; break;
    case 7: character = u'-'; break;
    // Other characters leave here, before the append, so the initial 0 does not get into the text.
    default: return Result::Ok;
  }
  appendDatumText(state, std::span(&character, 1));
  return Result::Ok;
}

Result redaction(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.redactions.followRedaction(item.value1, item.value2);
  return Result::Ok;
}

Result compatibilityOptions(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.settings.compatibilityOptions = item.value1;
  return Result::Ok;
}

Result namedStyle(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.applyNamedStyleByTagId(item.value2);
  return Result::Ok;
}

Result dateBase(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.settings.dateBase = item.value1;
  state.settings.dateBaseFlags = item.value2;
  return Result::Ok;
}

// Registered for both grid kinds, so whatever is not VerticalGrid is the horizontal grid. Items
// whose value1 is not 1 leave the settings as they were.
Result grid(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  if (item.value1 != 1) return Result::Ok;
  if (item.is(ItemKind::VerticalGrid)) {
    state.settings.gridLinePitch = item.value2;
    state.settings.vertGridFlags = item.value3;
  } else {
    state.settings.gridCharSpace = item.value2;
    state.settings.horzGridFlags = item.value3;
  }
  return Result::Ok;
}

// The three words wait for the next cellRefId, which takes its choice of format from the third and
// a format reference from the second. A text item in between clears them.
Result cellRefInfo(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.cellRefInfo = {item.value1, item.value2, item.value3};
  return Result::Ok;
}

// Remembers where the label's number format stands and the reference that goes with it. number()
// passes both to the formatter, and sends a value without text while labelFormat is kNone. Outside
// a label the item is ignored.
Result numberFormatRef(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  if (!state.in(Scope::Label)) return Result::Ok;
  state.labelFormat = reader.getTagChangeId(+TagId::NumberFormat, item.value2);
  state.labelFormatReference = item.value1;
  return Result::Ok;
}

/// The label's data-label decorations, inside series labels.
struct Decorations {
  // Points into the state's own labelPen, or is null for none. Use it before the state's pen
  // changes.
  const zvt::Pen* pen = nullptr;
  const zvt::Brush* brush = nullptr;
  int angle = 0;
  unsigned int flags = 0;
};

// The two scopes are tested separately. A label in both gets pen, brush, flags and angle, a label
// in one gets that scope's pair, and a label in neither keeps the defaults. An angle that was not
// set counts as 0.
Decorations decorations(const ChunkerState& state) {
  Decorations result;
  if (state.in(Scope::SeriesData)) {
    if (state.labelPen) result.pen = &*state.labelPen;
    if (state.labelBrush) result.brush = &*state.labelBrush;
  }
  if (state.in(Scope::SeriesLabels)) {
    result.flags = state.dataLabelFlags;
    result.angle = state.dataLabelAngle.value_or(0);
  }
  return result;
}

// Room in UTF-16 units for one formatted datum. The text of a referenced cell is cut off at this
// length.
constexpr std::uint32_t kFormattedLength = 256;
/// The character set that the formatter leaves when the format asks for none.
constexpr std::uint32_t kNoCharset = 0x14B00000;

// Sends a number to the chart as a value, with formatted text when the label has a format. A
// number that cannot be read or converted is left out and the handler still answers Ok, so one bad
// number is not reported as a failure of the stream.
Result number(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  if (state.in(Scope::Label)) state.set(Scope::LabelHasDatum);
  // A label's number counts inside a chart but not on an axis, unless one of the listed scopes is
  // open too. LabelHasDatum was set above, so it holds even for a number that is not used.
  const bool used = state.inAny(0x800 | 0x1000 | 0x200000) ||
                    (state.in(Scope::Label) && state.in(Scope::Chart) && !state.in(Scope::Axis));
  if (!used) return Result::Ok;
  SONUMBERtag number;
  std::uint32_t size = 12;
  if (reader.getItem(ItemType::Number, item.value1, number.value, &size) != Result::Ok) return Result::Ok;
  double value = 0;
  if (FMTDataValFromUnion(number.value, item.value2, item.value3, &value) == 0) return Result::Ok;
  zvt::ZVChart* chart = state.chart();
  if (!chart) return Result::Ok;
  const Decorations with = decorations(state);
  // Without a format the chart gets the bare value, with no text and no style.
  if (state.labelFormat == ChunkerState::kNone) {
    chart->numberDatum(value, nullptr, 0, nullptr, with.pen, with.brush, with.angle, with.flags);
    return Result::Ok;
  }
  std::uint16_t buffer[kFormattedLength];
  // The formatter starts from the label's own text colour, resolved against the palette, or from 0
  // when there is no text brush.
  const zvt::Brush* textBrush = state.style().textBrush();
  std::uint32_t color = zvt::resolveColor(textBrush ? textBrush->color() : 0, state.palette());
  std::uint32_t charset = state.style().charset();
  // Copies of what goes in, because the formatter may overwrite both through the pointers.
  // Comparing afterwards shows whether the format asked for a colour or character set of its own.
  const std::uint32_t givenColor = color;
  const std::uint32_t givenCharset = charset;
  const std::int32_t length =
      FMTFormatNumber(state.gen, reader.chunker(), buffer, kFormattedLength, state.labelFormat, state.dateBase(), value,
                      state.dateBaseFlags(), state.labelFormatReference, &color, &charset, nullptr, 0);
  // A negative length is the formatter's failure: the number goes without text.
  const auto count = static_cast<unsigned int>(std::max(length, 0));
  // Nothing was overridden, so no style is passed. Text of length 0 goes as a null pointer.
  if (color == givenColor && charset == givenCharset) {
    chart->numberDatum(value, count ? buffer : nullptr, count, nullptr, with.pen, with.brush, with.angle, with.flags);
    return Result::Ok;
  }
  // A layer over the current style that replaces the text brush and character set for this datum
  // alone; the state's style stays unchanged. Both are set even when just one differs, since the
  // other then holds the value it had before.
  zvt::InheritingStyle style(&state.style());
  zvt::Brush brush;
  brush.setSolidBrush(color);
  style.setTextBrush(brush);
  style.setCharset(charset);
  chart->numberDatum(value, count ? buffer : nullptr, count, &style, with.pen, with.brush, with.angle, with.flags);
  return Result::Ok;
}

// --- Cell references -----------------------------------------------------------------------------------------

/// Bit 29 of a tag id: the tag may hold tags of its own, which a skip passes over whole.
constexpr std::uint32_t kNestingTag = 0x20000000;
// End tags with this instance or the one above it, 0xFFFFFFFF, close a tag of any instance.
constexpr std::uint32_t kAnyEndInstance = 0xFFFFFFFE;

/// The item at `id` and the id after it; false when the host cannot read it.
bool readItem(HCHUNKER chunker, ItemId id, CHCHANGEITEMtag& item, ItemId& next) {
  // kNoItem is refused before the host is asked, so a failed search can be passed straight in. The
  // item and the next id count only when this answers true.
  return id != kNoItem && CHGetChangeItem(chunker, id, &item, &next) == Result::Ok;
}

/// From `id` to the end tag of `tag` with this instance (any for kAnyInstance), passing over the nesting tags met on
/// the way; answers the id after it, or kNoItem when the items fail or run out. Kept iterative, since a document
/// decides how deep its tags nest.
ItemId skipTag(HCHUNKER chunker, ItemId id, std::uint32_t tag, std::uint32_t instance) {
  // The tag to skip counts as open from the start, so `id` must lie past its begin tag. If a
  // nesting tag B opens inside A, B is pushed, its end tag pops it, and A's end tag then empties
  // the stack and gives the id after it.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> open{{tag, instance}};
  CHCHANGEITEMtag item;
  ItemId next = kNoItem;
  for (; readItem(chunker, id, item, next); id = next) {
    if (item.kind == +ItemKind::EndTag) {
      // Copies, not references, so they outlive the pop below. The innermost open tag is the one
      // compared; an end tag that does not match it is passed over.
      const auto [openTag, openInstance] = open.back();
      if (item.value1 == openTag &&
          (item.value2 == openInstance || openInstance == chunk::kAnyInstance || item.value2 >= kAnyEndInstance)) {
        open.pop_back();
        if (open.empty()) return next;
      }
    } else if (item.kind == +ItemKind::BeginTag && (item.value1 & kNestingTag) != 0) {
      open.emplace_back(item.value1, item.value2);
    }
  }
  return kNoItem;
}

/// Whether the item closes a cell's contents: a break, another cell or a row.
bool endsCell(const CHCHANGEITEMtag& item, bool continued) {
  // `continued` adds CellContinued to the kinds that close a cell. findInlineDataFormat asks for
  // it, findCellContents does not.
  return item.kind == +ItemKind::Break || item.kind == +ItemKind::Row ||
         (item.kind >= +ItemKind::CellFirst && item.kind <= +ItemKind::CellLast) ||
         (continued && item.kind == +ItemKind::CellContinued);
}

/// The first text or number item from `id` on, passing over tags whole; kNoItem at the cell's end.
ItemId findCellContents(HCHUNKER chunker, ItemId id) {
  // Callers start after the cell's own item, since a cell item counts as the end of the cell
  // before it.
  CHCHANGEITEMtag item;
  ItemId next = kNoItem;
  while (readItem(chunker, id, item, next)) {
    if (item.kind == +ItemKind::Text || item.kind == +ItemKind::Number) return id;
    if (endsCell(item, false)) return kNoItem;
    // Goes on after the matching end tag, so text inside a tag is not taken for the cell's
    // contents. When the end tag is missing, skipTag answers kNoItem and the loop stops.
    id = item.kind == +ItemKind::BeginTag ? skipTag(chunker, next, item.value1, item.value2) : next;
  }
  return kNoItem;
}

/// The cell's own number format: the first inline format tag from the cell's item on, before the cell ends.
ItemId findInlineDataFormat(HCHUNKER chunker, ItemId cell) {
  // Steps into tags instead of passing over them, unlike findCellContents, because what it looks
  // for is itself a begin tag.
  CHCHANGEITEMtag item;
  ItemId next = kNoItem;
  for (ItemId id = cell; readItem(chunker, id, item, next); id = next) {
    if (item.kind == +ItemKind::BeginTag && item.value1 == +TagId::InlineFormat) return id;
    // The starting item is the cell itself and would otherwise end the search at once.
    if (id != cell && endsCell(item, true)) return kNoItem;
  }
  return kNoItem;
}

/// The id after `id`, crossing runs; kNoItem when there is none.
ItemId itemAfter(HCHUNKER chunker, ItemId id) {
  // Failure becomes kNoItem, which readItem refuses, so calls can be chained without a check
  // between them.
  CHCHANGEITEMtag item;
  ItemId next = kNoItem;
  return readItem(chunker, id, item, next) ? next : kNoItem;
}

/// Follows the items from `from` up to `to` (not itself) into `concealed`, and answers `to`: a cell's redactions and
/// hidden type lie between its contents.
ItemId followUpTo(HCHUNKER chunker, ItemId from, ItemId to, ConcealedText& concealed) {
  // `from` must not lie after `to`, or the walk runs on until the items fail. It also visits items
  // inside tags, which findCellContents passes over, so a redaction that starts within a tag is
  // noticed.
  CHCHANGEITEMtag item;
  ItemId next = kNoItem;
  for (ItemId id = from; id != to && readItem(chunker, id, item, next); id = next) {
    concealed.follow(item.kind, item.value1, item.value2);
  }
  return to;
}

// CellRefInfo's third word: format by the reference's own flags and second word, or by the cell's.
constexpr std::uint32_t kReferenceFormat = 0x2;
constexpr std::uint32_t kCellFormat = 0x8;

/// The cell that the reference names, as one datum: its text, its formatted number, or an empty datum when the
/// host has no such cell or it is empty.
Result cellRefId(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  // Asks the host for the cell, chooses how to format it, then sends it as text or as a number.
  // Inside a series name the result is added to the name instead of going to the chart.
  if (state.in(Scope::Label)) state.set(Scope::LabelHasDatum);
  // Each return below goes through here, directly or by way of empty(), so the CellRefInfo words
  // are used up even when the reference yields nothing.
  const auto done = [&state] {
    resetCellReference(state);
    return Result::Ok;
  };
  constexpr auto kCellScopes =
      kDatumScopes | static_cast<std::uint32_t>(Scope::SeriesName) | static_cast<std::uint32_t>(Scope::Legend);
  if (!state.inAny(kCellScopes)) return done();
  const bool seriesName = state.in(Scope::SeriesName);
  zvt::ZVChart* chart = state.chart();
  const HCHUNKER chunker = reader.chunker();
  // A cell that holds nothing, or nothing that may be shown, is one datum of no value.
  const auto empty = [&] {
    // A series name has no datum to stand empty, so it is left as it is.
    if (!seriesName && chart) chart->nullDatum();
    return done();
  };
  ItemId cell = kNoItem;
  DUSSCELLtag description;
  // Without a block there is no host to ask, and so no cell.
  if (!state.gen || DUGetSSCell(state.gen, item.value1, item.value3, item.value2, &cell, &description) != Result::Ok ||
      description.kind == +CellKind::Empty) {
    return empty();
  }
  // Other kinds of cell give no datum at all, whereas an empty cell gives one of no value.
  if (description.kind != +CellKind::Number && description.kind != +CellKind::Text) return done();

  const Decorations with = decorations(state);
  const std::uint32_t how = state.cellRefInfo[2];
  std::uint32_t formatFlags = 0;
  std::uint32_t formatReference = ChunkerState::kNone;
  ItemId formatId = kNoItem;
  // The reference's own format wins when both bits are set: 0xA holds 0x8 and 0x2 and takes this
  // branch. With neither bit, a number cell looks for an inline format, and a text cell keeps
  // flags of 0 and no reference.
  if ((how & kReferenceFormat) != 0) {
    formatFlags = how;
    formatReference = state.cellRefInfo[1];
  } else if ((how & kCellFormat) != 0) {
    formatFlags = description.formatFlags;
    formatReference = description.formatReference;
  } else if (description.kind == +CellKind::Number) {
    formatId = findInlineDataFormat(chunker, cell);
  }
  // May be kNoItem for a cell without contents. The text loop then does not run, and a number
  // keeps the value 0.
  ItemId contents = findCellContents(chunker, itemAfter(chunker, cell));
  std::uint16_t buffer[kFormattedLength];

  if (description.kind == +CellKind::Text) {
    std::uint32_t count = 0;
    bool withheld = false;
    ConcealedText concealed;
    // Where following resumes. The first round covers the items from after the cell up to the
    // first contents; the next starts at those contents and runs to the second. Each item is thus
    // followed once, and `concealed` carries over between rounds.
    ItemId followed = itemAfter(chunker, cell);
    // A cell's text may be split over several items, so the pieces are joined in the buffer until
    // they run out or it is full.
    while (contents != kNoItem && count < kFormattedLength) {
      followed = followUpTo(chunker, followed, contents, concealed);
      const std::uint32_t room = kFormattedLength - count;
      // Concealment is judged piece by piece: hidden pieces are left out and the visible ones
      // still joined.
      if (concealed.concealed()) {
        withheld = true;
      } else {
        // The answer is capped at the room left, so the count cannot pass the buffer. With 250
        // units used the room is 6, and an answer of 9 adds 6.
        count += std::min(DUFormatText(state.gen, buffer + count, room, formatReference, contents, formatFlags), room);
      }
      contents = findCellContents(chunker, itemAfter(chunker, contents));
    }
    // Text that was withheld whole becomes an empty datum, so its place among the data is kept. A
    // cell that simply yielded no text sends nothing.
    if (count == 0 && withheld) return empty();
    if (count > 0 && seriesName) {
      state.addToSeriesName(std::span(buffer, count));
    } else if (count > 0 && chart) {
      chart->textDatum(buffer, count, nullptr, with.pen, with.brush, with.angle, with.flags);
    }
    return done();
  }

  // A number under a redaction or in hidden type is withheld whole: its value would tell what its text does.
  ConcealedText concealed;
  // Done before the value is read or formatted, so that a concealed number reaches neither the
  // chart nor the series name.
  if (contents != kNoItem) followUpTo(chunker, itemAfter(chunker, cell), contents, concealed);
  if (concealed.concealed()) return empty();
  double value = 0.0;
  if (contents != kNoItem) FMTDataVal(chunker, contents, &value);
  // A format reference, from the reference or from the cell, is turned into the id of its number
  // format. Otherwise formatId stays the inline format found above, or kNoItem.
  if (formatReference != ChunkerState::kNone) formatId = reader.getTagChangeId(+TagId::NumberFormat, formatReference);
  // Dates count from the base of the sheet that holds the cell, not from the state's date base
  // that number() uses. Without the sheet's parameters no datum is sent.
  const DUSSSECTIONPARAMStag* sheet = state.getSSSectionParams(static_cast<std::int64_t>(item.value1));
  if (!sheet) return done();
  std::uint32_t color = 0;
  // Preset to the formatter's own "none" value. If it is still there afterwards, the format asked
  // for no character set and the chart gets no style.
  std::uint32_t charset = kNoCharset;
  const std::int32_t length = FMTFormatNumber(state.gen, chunker, buffer, kFormattedLength, formatId, sheet->dateBase,
                                              value, sheet->dateBaseFlags, formatFlags, &color, &charset, nullptr, 0);
  // A negative length is the formatter's failure: the number goes without text.
  const auto count = static_cast<unsigned int>(std::max(length, 0));
  const std::uint16_t* text = count ? buffer : nullptr;
  if (seriesName) {
    state.addToSeriesName(std::span(buffer, count));
  } else if (!chart) {
    return done();
  } else if (charset == kNoCharset) {
    chart->numberDatum(value, text, count, nullptr, with.pen, with.brush, with.angle, with.flags);
  } else {
    // Overrides the character set and inherits the rest from the current style.
    zvt::InheritingStyle style(&state.style());
    style.setCharset(charset);
    chart->numberDatum(value, text, count, &style, with.pen, with.brush, with.angle, with.flags);
  }
  return done();
}

// Draws an embedded object. It finds the object's item through the frame's tag, makes sure its
// render effect exists, then hands everything to the drawing target. Frames of other kinds, and
// tags without an object, are passed over with Ok, while failed reads throw.
Result frame(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  // Comes first so that a filled rectangle still held back is drawn before the object, in stream
  // order.
  state.flushFilledRect();
  const auto frameRecord = reader.binaryData(item.value3, sizeof(SOFRAMEtag)).read<SOFRAMEtag>();
  constexpr std::int32_t kEmbeddedObjectFrame = 1;
  if (zvt::Record(&frameRecord, 4).signedWord(0) != kEmbeddedObjectFrame) return Result::Ok;
  ItemId id = reader.getTagChangeId(+TagId::EmbeddedFrame, item.value2);
  zvt::ChunkItem object;
  // Looks at the tag's items in turn until the first embedded object or the first end tag,
  // whichever comes first.
  while (id != kNoItem) {
    const Result result = reader.getChangeItem(id, object);
    if (result != Result::Ok) {
      throw zvt::Exception(result, "Unexpected error in Dispatch_Frame: CHGetItem failed for CHANGE_EMBEDDEDOBJECT");
    }
    if (object.is(ItemKind::EmbeddedObject) || object.is(ItemKind::EndTag)) break;
    id = reader.nextChangeItemId(id);
  }
  // Reached with Ok when the items ran out or the end tag came before an object.
  if (id == kNoItem || !object.is(ItemKind::EmbeddedObject)) return Result::Ok;
  SOEMBEDDEDOBJECTtag embedded;
  if (const Result result = reader.getItem(ItemType::EmbeddedObject, object.value1, &embedded, nullptr);
      result != Result::Ok) {
    throw zvt::Exception(result, "Unexpected error in Dispatch_Frame: CHGetItem failed for SOEMBEDDEDOBJECT");
  }
  const std::uint32_t effectId = zvt::renderEffectIdOf(embedded);
  // Shared ownership keeps the effect alive while objectFrame works with the raw pointer. It stays
  // null when the effect id is 0.
  std::shared_ptr<zvt::RenderEffect> effect;
  if (effectId != 0) {
    effect = state.renderEffect(effectId);
    if (!effect) {
      // The effect was not built yet, so its tag is dispatched now; beginTag and endTag start and
      // finish it in the state. The second lookup may still find nothing, and the object is then
      // drawn without an effect.
      state.dispatcher.processTag(+TagId::RenderEffect, effectId, false, false);
      effect = state.renderEffect(effectId);
    }
  }
  const zvt::TransformStack* transform = state.currentTransform();
  if (zvt::ZVVect* vect = state.vect()) vect->objectFrame(frameRecord, embedded, id, transform, effect.get());
  return Result::Ok;
}

// --- Tags ----------------------------------------------------------------------------------------------------

Result skip(ChunkerReader& reader, const ChunkItem& item) {
  // Leaves the reader on the end tag; the dispatcher moves on from there, so nothing between the
  // tags is dispatched.
  reader.skipToEndTag(item.value1, item.value2);
  return Result::Ok;
}

/// The tag's data, checked against the run's data window.
zvt::Record tagData(ChunkerReader& reader, const ChunkItem& item) {
  return reader.binaryData(item.value3, chunk::tagDataLength(item.value1));
}

Result beginDiagram(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto rect = tagData(reader, item).read<GDIRECTtag>();
  // Opened even without a diagram object, because endTag closes the scope in either case. Node
  // scopes and the colour-style scope are paired in the same way.
  state.beginDiagramScope(Scope::Diagram);
  if (zvt::ZVSmartArt* diagram = state.smartArt()) diagram->beginDiagram(item.value2, rect, state.style());
  return Result::Ok;
}

Result beginLayout(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const zvt::Record data = tagData(reader, item);
  zvt::ZVTBrush brush;
  const zvt::BrushContext context = state.brushContext();
  // The brush record starts at byte 12, right after the three words passed to beginLayout.
  brush.setLogBrush(data.read<SOLOGBRUSHtag>(12), context.backgroundMode, context.backgroundColor, state.palette(),
                    state.gen);
  if (zvt::ZVSmartArt* diagram = state.smartArt()) {
    diagram->beginLayout(item.value2, data.word(0), data.word(1), data.word(2), &brush);
  }
  return Result::Ok;
}

Result beginNode(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto node = tagData(reader, item).read<SODIAGRAMNODEDATAtag>();
  state.beginDiagramScope(Scope::Node);
  if (zvt::ZVSmartArt* diagram = state.smartArt()) diagram->beginNode(item.value2, node);
  return Result::Ok;
}

Result beginColorStyle(ChunkerState& state, std::uint32_t instance) {
  if (zvt::ZVSmartArt* diagram = state.smartArt()) diagram->beginColorStyle(instance);
  return Result::Ok;
}

// The diagram hears of a quick style at its end tag. Until then the id waits here, and the style
// items inside the tag build up the style that is sent with it.
Result beginQuickStyle(ChunkerState& state, std::uint32_t instance) {
  state.set(Scope::QuickStyle);
  state.quickStyleId = instance;
  return Result::Ok;
}

/// A fill or line colour style: its two words wait in the state for the colours inside it.
Result beginColorStyleWords(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const zvt::Record data = tagData(reader, item);
  const std::array<std::uint32_t, 2> words{data.word(0), data.word(1)};
  state.beginDiagramScope(Scope::DiagramAux);
  state.colorStyleWords = words;
  return Result::Ok;
}

Result beginLayoutNode(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto node = tagData(reader, item).read<SODIAGRAMLAYOUTNODEDATAtag>();
  if (zvt::ZVSmartArt* diagram = state.smartArt()) diagram->beginLayoutNode(node);
  return Result::Ok;
}

Result beginAlgorithm(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto type = static_cast<SODIAGRAM_ALGORITHMtag>(tagData(reader, item).word(0));
  if (zvt::ZVSmartArt* diagram = state.smartArt()) diagram->beginAlgorithm(type);
  return Result::Ok;
}

// Drops any value and argument kind left by earlier items, so that the end of this If sends just
// what was set inside it.
Result beginIf(ChunkerState& state) {
  state.pendingAttrValue.reset();
  state.argumentKind = 0;
  if (zvt::ZVSmartArt* diagram = state.smartArt()) diagram->beginIf();
  return Result::Ok;
}

// One scope flag covers both tags, and endTag clears it for either.
Result beginConstraintOrRule(ChunkerState& state, std::uint32_t tag) {
  state.set(Scope::ConstraintOrRule);
  if (zvt::ZVSmartArt* diagram = state.smartArt()) {
    tag == +TagId::Constraint ? diagram->beginConstraint() : diagram->beginRule();
  }
  return Result::Ok;
}

/// Choose, Else, ForEach, PresOf and Shape open a branch of the layout definition and carry no data.
Result beginDefinitionBranch(ChunkerState& state, std::uint32_t tag) {
  zvt::ZVSmartArt* diagram = state.smartArt();
  if (!diagram) return Result::Ok;
  switch (static_cast<TagId>(tag)) {
    case TagId::Choose: diagram->beginChoose(); break;
    case TagId::Else: diagram->beginElse(); break;
    case TagId::ForEach: diagram->beginForEach(); break;
    case TagId::PresOf: diagram->beginPresOf(); break;
    // Stands for Shape, the one remaining tag that beginTag sends here. Another tag routed to this
    // function needs its own case, or it would open a shape.
    default: diagram->beginShape(); break;
  }
  return Result::Ok;
}

// Three outcomes: a scan for text frames notes the item after this tag as the start of the text,
// the section's start lets the contents through, and anywhere else the tag is skipped whole.
Result beginTextFrameStart(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  if (state.in(Scope::TextFrameScan)) {
    state.textStart = reader.nextChangeItemId(state.currentItemId());
    return Result::Ok;
  }
  if (state.in(Scope::SectionStart)) return Result::Ok;
  return skip(reader, item);
}

// Opens what endTag closes, so a tag added here usually needs its counterpart there. Returning Ok
// without a skip means that the tag's contents are dispatched as ordinary items.
Result beginTag(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t tag = item.value1;
  const std::uint32_t instance = item.value2;
  switch (static_cast<TagId>(tag)) {
    case TagId::Diagram: return beginDiagram(reader, item, state);
    case TagId::Layout: return beginLayout(reader, item, state);
    case TagId::Node: return beginNode(reader, item, state);
    case TagId::ColorStyle: return beginColorStyle(state, instance);
    case TagId::QuickStyle: return beginQuickStyle(state, instance);
    case TagId::FillColorStyle:
    case TagId::LineColorStyle: return beginColorStyleWords(reader, item, state);
    case TagId::LayoutNode: return beginLayoutNode(reader, item, state);
    case TagId::Algorithm: return beginAlgorithm(reader, item, state);
    case TagId::If: return beginIf(state);
    case TagId::Constraint:
    case TagId::Rule: return beginConstraintOrRule(state, tag);
    case TagId::Choose:
    case TagId::Else:
    case TagId::ForEach:
    case TagId::PresOf:
    case TagId::Shape: return beginDefinitionBranch(state, tag);
    case TagId::RenderEffect: state.startRenderEffect(instance); return Result::Ok;
    case TagId::TextFrameStart: return beginTextFrameStart(reader, item, state);
    case TagId::QuickStyleContent: return state.in(Scope::QuickStyle) ? Result::Ok : skip(reader, item);
    case TagId::VectorSave: return skip(reader, item);
    case TagId::HeaderOnly: return state.in(Scope::SectionStart) ? Result::Ok : skip(reader, item);
    // Tags without a case are skipped whole if their id marks them as skippable; otherwise their
    // contents are dispatched.
    default: return chunk::isSkippable(tag) ? skip(reader, item) : Result::Ok;
  }
}

void sendPendingValue(ChunkerState& state, zvt::ZVSmartArt& diagram) {
  if (!state.pendingAttrValue) return;
  const std::uint32_t value = *state.pendingAttrValue;
  // Cleared before the switch, so the value is sent once at most, even when an argument kind
  // throws.
  state.pendingAttrValue.reset();
  // The casts pick the attrValue overload. A pending 5 is sent as true under kind 3, and as the
  // integer 5 under kind 0, which beginIf sets.
  switch (state.argumentKind) {
    case 1: diagram.attrValue(static_cast<SODIAGRAM_ANIMLVLtag>(value)); break;
    case 2: diagram.attrValue(static_cast<SODIAGRAM_ANIMONEtag>(value)); break;
    case 3:
    case 9: diagram.attrValue(value != 0); break;
    case 6: diagram.attrValue(static_cast<SODIAGRAM_DIRECTIONtag>(value)); break;
    case 7: diagram.attrValue(static_cast<SODIAGRAM_HIERBRANCHtag>(value)); break;
    case 8: throw zvt::Exception(Result::BadArgument, "Unexpected argument type in Dispatch_Diagram_Attr_Value");
    default: diagram.attrValue(static_cast<int>(value)); break;
  }
}

// Scopes and flags are closed whether or not there is a diagram, so that the state stays balanced
// with beginTag. Tags that need nothing at their end fall through to Ok.
Result endTag(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t tag = item.value1;
  zvt::ZVSmartArt* diagram = state.smartArt();
  switch (static_cast<TagId>(tag)) {
    case TagId::Diagram:
      // The diagram draws now, under the groups it stands in, which may not have been announced yet.
      state.currentTransform();
      if (diagram) diagram->endDiagram();
      state.endDiagramScope(Scope::Diagram);
      break;
    case TagId::Layout:
      if (diagram) diagram->endLayout();
      break;
    case TagId::Node:
      // Uses the style while the node's scope is still open; the scope ends just after.
      if (diagram) diagram->endNode(state.style());
      state.endDiagramScope(Scope::Node);
      break;
    case TagId::ColorStyle:
      if (diagram) diagram->endColorStyle();
      break;
    case TagId::QuickStyle:
      state.set(Scope::QuickStyle, false);
      if (diagram) diagram->quickStyle(state.quickStyleId, state.style());
      break;
    case TagId::FillColorStyle:
    case TagId::LineColorStyle: {
      if (diagram) {
        // The diagram takes the palette by reference, so an empty one stands in when the section
        // has none.
        static const zvt::Palette none;
        const zvt::Palette& colors = state.palette() ? *state.palette() : none;
        tag == +TagId::FillColorStyle ? diagram->fillColorStyle(state.colorStyleWords[1], colors)
                                      : diagram->lineColorStyle(state.colorStyleWords[1], colors);
      }
      state.endDiagramScope(Scope::DiagramAux);
      break;
    }
    case TagId::LayoutNode:
      if (diagram) diagram->endLayoutNode();
      break;
    case TagId::Algorithm:
      if (diagram) diagram->endAlgorithm();
      break;
    case TagId::Choose:
      if (diagram) diagram->endChoose();
      break;
    case TagId::If:
      if (diagram) {
        // The value belongs to the If and must be sent before it closes.
        sendPendingValue(state, *diagram);
        diagram->endIf();
      }
      break;
    case TagId::Else:
      if (diagram) diagram->endElse();
      break;
    case TagId::ForEach:
      if (diagram) diagram->endForEach();
      break;
    case TagId::Constraint:
    case TagId::Rule:
      if (diagram) tag == +TagId::Constraint ? diagram->endConstraint() : diagram->endRule();
      state.set(Scope::ConstraintOrRule, false);
      break;
    case TagId::PresOf:
      if (diagram) diagram->endPresOf();
      break;
    case TagId::Shape:
      if (diagram) diagram->endShape();
      break;
    case TagId::RenderEffect: state.endRenderEffect(); break;
    default: break;
  }
  return Result::Ok;
}

Result information(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  if (state.gen) DUSetInfoMessages(state.gen, item.value1);
  return Result::Ok;
}

}  // namespace

// Each kind has one entry in the table, so adding a kind a second time replaces its handler.
void addSectionHandlers(HandlerTable& table) {
  table.add<section>(ItemKind::Section);
  table.add<palette>(ItemKind::Palette);
  table.add<vectorHeader>(ItemKind::VectorHeader);
  table.add<text>(ItemKind::Text);
  for (const ItemKind style : {ItemKind::CharAttributes, ItemKind::CharHeight, ItemKind::Font, ItemKind::CharSet,
                               ItemKind::TextColor, ItemKind::CharSpacing}) {
    // Added one by one, as ranges of a single kind, so the six kinds need not be consecutive.
    table.add<applyStyle>(+style, +style);
  }
  table.add<specialChar>(ItemKind::SpecialChar);
  table.add<redaction>(ItemKind::Redaction);
  table.add<compatibilityOptions>(ItemKind::CompatibilityOptions);
  table.add<namedStyle>(ItemKind::Style);
  table.add<frame>(ItemKind::Frame);
  table.add<beginTag>(ItemKind::BeginTag);
  table.add<endTag>(ItemKind::EndTag);
  table.add<dateBase>(ItemKind::DateBase);
  table.add<numberFormatRef>(ItemKind::NumberFormatRef);
  table.add<cellRefId>(ItemKind::CellRefId);
  table.add<cellRefInfo>(ItemKind::CellRefInfo);
  table.add<number>(ItemKind::Number);
  table.add<information>(ItemKind::Information);
  table.add<grid>(ItemKind::VerticalGrid);
  table.add<grid>(ItemKind::HorizontalGrid);
}

}  // namespace chunkertovector
