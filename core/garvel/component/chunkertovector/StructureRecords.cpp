// Structural drawing records: paths (drawn, or collected as a clip path while a clip region is replayed), groups,
// symbols, text frames, text anchors, hyperlink areas, inline bitmaps, pixels, flood fill and the shape-information
// records that go to the diagram interface as they are.
#include <algorithm>
#include <map>

#include "abi/Annotation.h"
#include "abi/DataAccess.h"
#include "abi/Display.h"
#include "abi/GenInfo.h"
#include "abi/HostText.h"
#include "garvel/component/chunkertovector/Handlers.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VRect.h"
#include "zvt/style/Font.h"

namespace chunkertovector {
namespace {

using zvt::ChunkerReader;
using zvt::ChunkItem;

/// Begin-path and begin-group records carry their transforms after a count at these offsets.
constexpr std::size_t kPathCount = 20;
constexpr std::size_t kPathTransforms = 24;
constexpr std::size_t kGroupRect = 4;
constexpr std::size_t kGroupCount = 20;
constexpr std::size_t kGroupFlags = 24;
constexpr std::size_t kGroupTransforms = 28;
/// Bit 0 of a group's flags hides it and everything in it.
constexpr std::uint32_t kGroupHidden = 0x1;

std::vector<SOTRANSFORMtag> transformsAt(const zvt::Record& record, std::size_t count, std::size_t first) {
  return record.readArray<SOTRANSFORMtag>(first, record.read<std::int32_t>(count));
}

ZVClipModetag clipModeOf(std::uint32_t mode) {
  return static_cast<ZVClipModetag>(std::clamp<std::uint32_t>(mode, 1, 5));
}
ZVPolyFillModetag fillModeOf(std::uint32_t mode) {
  return mode == static_cast<std::uint32_t>(ZVPolyFillModetag::Winding) ? ZVPolyFillModetag::Winding
                                                                        : ZVPolyFillModetag::Alternate;
}

Result beginPath(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::vector<SOTRANSFORMtag> transforms = transformsAt(item.record, kPathCount, kPathTransforms);
  if (state.in(Scope::ClipCollection)) {
    state.pushGeneralTransforms(transforms);
    const zvt::TransformStack* transform = state.currentTransform();
    if (zvt::ZVVect* vect = state.vect()) {
      vect->beginClipPath(clipModeOf(state.clipMode), fillModeOf(state.polyFillMode), state.keepClip, transform);
    }
    state.inClipPath = true;
    return Result::Ok;
  }
  state.beginPath(transforms);
  zvt::TransformStack own;
  own.pushTransforms(transforms);
  if (zvt::ZVVect* vect = state.vect()) vect->beginPath(transforms.empty() ? nullptr : &own);
  return Result::Ok;
}

Result endPath(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  zvt::ZVVect* vect = state.vect();
  if (state.in(Scope::ClipCollection)) {
    if (vect) vect->endClipPath();
    state.popGeneralTransforms();
    state.inClipPath = false;
  } else {
    if (vect) vect->endPath();
    state.endPath();
  }
  return Result::Ok;
}

Result closeSubpath(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  if (zvt::ZVVect* vect = state.vect())
    state.in(Scope::ClipCollection) ? vect->closeClipSubpath() : vect->closeSubpath();
  return Result::Ok;
}

Result finishSubpath(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  if (zvt::ZVVect* vect = state.vect()) {
    state.in(Scope::ClipCollection) ? vect->finishClipSubpath() : vect->finishSubpath();
  }
  return Result::Ok;
}

enum class PathFlag : std::uint32_t { Stroke = 0x1, Fill = 0x2 };

Result drawPath(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t flags = item.record.word(0);
  const zvt::Pen* pen = (flags & static_cast<std::uint32_t>(PathFlag::Stroke)) ? state.pen() : nullptr;
  const zvt::Brush* brush = (flags & static_cast<std::uint32_t>(PathFlag::Fill)) ? state.brush() : nullptr;
  const zvt::TransformStack* transform = state.currentTransform();
  if (zvt::ZVVect* vect = state.vect()) vect->drawPath(0, 0, pen, brush, transform);
  return Result::Ok;
}

Result beginGroup(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto rect = item.record.read<GDIRECTtag>(kGroupRect);
  const std::uint32_t flags = item.record.word(kGroupFlags / 4);
  state.pushGeneralTransforms(transformsAt(item.record, kGroupCount, kGroupTransforms));
  ++state.openGroups;
  state.openGroup((flags & kGroupHidden) != 0);
  if (zvt::ZVVect* vect = state.vect())
    vect->beginGroup(rect.left, rect.top, rect.right, rect.bottom, (flags & kGroupHidden) != 0);
  return Result::Ok;
}

Result endGroup(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  // Said here in words: the drawing interfaces would only find their group list empty.
  if (state.openGroups == 0) throw zvt::Exception(Result::OutOfRange, "An EndGroup without its Group");
  --state.openGroups;
  if (zvt::ZVVect* vect = state.vect()) vect->endGroup();
  state.closeGroup();
  state.popGeneralTransforms();
  return Result::Ok;
}

/// Each symbol that the text from `from` to the section's end uses, and whether any of its uses shows.
std::map<ItemId, bool> symbolUsesFrom(HCHUNKER chunker, ItemId from) {
  std::map<ItemId, bool> shown;
  ConcealedText concealed;
  CHCHANGEITEMtag item;
  ItemId next = kNoItem;
  for (ItemId id = from; id != kNoItem && CHGetChangeItem(chunker, id, &item, &next) == Result::Ok; id = next) {
    if (item.kind == +ItemKind::Break && item.value1 != +BreakKind::Paragraph) break;
    concealed.follow(item.kind, item.value1, item.value2);
    if (item.kind == +ItemKind::SymbolInText) shown[item.value1] |= !concealed.concealed();
  }
  return shown;
}

/// Whether the symbol is used, and only in withheld text. Uses come after their symbol, so the text from the
/// section's first symbol on holds them all. The text's redactions and hidden type decide; a use inside a hidden
/// frame or group counts as one that shows, and keeps the symbol.
bool usedOnlyWhereWithheld(HCHUNKER chunker, ItemId symbol, ChunkerState& state) {
  if (!state.symbolUses) state.symbolUses = symbolUsesFrom(chunker, symbol);
  const auto use = state.symbolUses->find(symbol);
  return use != state.symbolUses->end() && !use->second;
}

Result beginSymbol(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto rect = item.record.read<GDIRECTtag>();
  state.beginSymbol(rect);
  state.symbolWithheld = usedOnlyWhereWithheld(reader.chunker(), item.id, state);
  if (zvt::ZVVect* vect = state.vect()) {
    vect->beginSymbol(item.id, rect.left, rect.top, rect.right, rect.bottom, state.pen(), state.brush(),
                      state.symbolStack());
  }
  return Result::Ok;
}

Result endSymbol(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  if (!state.in(Scope::Symbol)) state.endSymbol();  // throws: not in a symbol
  if (zvt::ZVVect* vect = state.vect()) vect->endSymbol(item.id, state.pen(), state.brush());
  state.endSymbol();
  return Result::Ok;
}

Result textAtPoint(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.beginTextAtPoint(item.record.read<SOTEXTATPOINTtag>());
  return Result::Ok;
}
Result textAtDPoint(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.beginTextAtDPoint(item.record.read<SOTEXTATDPOINTtag>());
  return Result::Ok;
}
Result cpTextAtPoint(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.beginCPTextAtPoint(item.record.read<SOCPTEXTATPOINTtag>());
  return Result::Ok;
}

// --- Text frames ---------------------------------------------------------------------------------------------

enum class FrameFlag : std::uint32_t {
  FixedWidth = 0x2,
  NoWrap = 0x4,
  FixedSize = 0x8,
  Bottom = 0x20,
  Centred = 0x40,
  TextInTag = 0x1000,
  CentredHorizontally = 0x2000,
  InformHost = 0x4000,
  // The next three ask the text object for the text flag of the same name.
  ResetState = 0x8000,
  ShrinkToFit = 0x10000,
  WrapOnWords = 0x20000,  ///< Unless NoWrap is set as well.
  HiddenGroup = 0x40000,
};

/// The information message that a frame with FrameFlag::InformHost sends.
constexpr std::uint32_t kFrameInformation = 7;

bool has(std::uint32_t flags, FrameFlag flag) { return (flags & static_cast<std::uint32_t>(flag)) != 0; }

/// The align point at which a frame's text is anchored, and the anchor, from the turned frame's corners.
std::pair<GDIPOINTtag, ZVAlignPointtag> frameAnchor(std::uint32_t flags, const zvt::VRect& frame) {
  const auto [topLeft, topRight, bottomRight, bottomLeft] = frame.corners();
  const auto middle = [](const GDIPOINTtag& a, const GDIPOINTtag& b) {
    return GDIPOINTtag{zvt::middle(a.x, b.x), zvt::middle(a.y, b.y)};
  };
  const bool bottom = has(flags, FrameFlag::Bottom);
  const bool across = has(flags, FrameFlag::CentredHorizontally);
  if (bottom && across) return {middle(bottomRight, bottomLeft), ZVAlignPointtag::BottomCentre};
  if (bottom) return {bottomLeft, ZVAlignPointtag::BottomLeft};
  if (has(flags, FrameFlag::Centred)) return {middle(topLeft, bottomRight), ZVAlignPointtag::Centre};
  if (across) return {middle(topLeft, topRight), ZVAlignPointtag::TopCentre};
  return {topLeft, ZVAlignPointtag::TopLeft};
}

/// The text object's own flags, by their host names, that a frame's flags ask for.
std::uint32_t textFlag(::FrameFlag flag) { return static_cast<std::uint32_t>(flag); }

/// The text object's own rotation for a frame turned to `rect`. The frame's transform already holds the font's
/// turn, and a text object adds its font's turn to its own rotation, so it is taken out here: the text turns with
/// its font once, as text at a point does.
float fontFreeAngle(const zvt::VRect& rect, const zvt::Style& style, ChunkerState& state) {
  const float sense = static_cast<float>(state.xDir() * state.yDir());
  const zvt::Font* font = style.font();
  const float fontTurn = zvt::Math::tenthsToRadians(font ? font->rotation() : 0);
  return -sense * rect.angle() - fontTurn;
}

/// Draws the frame's text, which starts in `opening`: the style in force where the frame begins. The items of the
/// text change it from there on, as the host reads them.
void drawFrameText(const SOTEXTFRAMEtag& frame, zvt::TransformStack& turned, const zvt::Style& opening,
                   ChunkerState& state, zvt::ZVText& text) {
  zvt::VRect rect(frame.rect, zvt::VRect::LeftTop, nullptr, nullptr);
  rect.transform(turned, state.pageMirror());
  zvt::TextObject object(state.textStart, text, state.xDir(), state.yDir(), 1.0f, 0, 0);
  std::uint32_t textFlags = textFlag(::FrameFlag::DocumentFrame);
  if (has(frame.flags, FrameFlag::ResetState)) textFlags |= textFlag(::FrameFlag::ResetState);
  if (has(frame.flags, FrameFlag::ShrinkToFit)) textFlags |= textFlag(::FrameFlag::ShrinkToFit);
  if (has(frame.flags, FrameFlag::WrapOnWords) && !has(frame.flags, FrameFlag::NoWrap)) {
    textFlags |= textFlag(::FrameFlag::WrapOnWords);
  }
  object.frameFlags = textFlags;
  has(frame.flags, FrameFlag::NoWrap) ? object.disableWrap() : object.enableWrap();
  object.charStyle.copy(opening, true);
  if (has(frame.flags, FrameFlag::FixedSize)) {
    object.setFormatSize(rect.width(), rect.height());
    object.setFixedHeight();
  } else if (has(frame.flags, FrameFlag::FixedWidth)) {
    object.setFormatWidth(rect.width());
  } else {
    object.setFormatSize(rect.width(), rect.height());
  }
  object.rotationAngle = fontFreeAngle(rect, opening, state);
  object.disableAutoRotate();
  object.layout(nullptr);
  const auto [anchor, align] = frameAnchor(frame.flags, rect);
  object.render(anchor.x, anchor.y, align, &turned);
  text.storeTextInfo(&object);
}

Result beginTextFrame(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto frame = item.record.read<SOTEXTFRAMEtag>();
  const ItemId kept = state.textStart;
  const ItemId restored = kept != kNoItem ? kept : item.id;
  struct Restore {
    ChunkerState& state;
    ItemId value;
    ~Restore() { state.textStart = value; }
  } restore{state, restored};
  // The text is the frame's own, from its record on, or lies in a tag that the record names.
  state.textStart = item.id;
  if (has(frame.flags, FrameFlag::TextInTag)) {
    // A tag that the stream does not hold would leave the frame blank without a word: the frame keeps the text that
    // follows its record instead.
    const ItemId tagged = reader.nextChangeItemId(reader.getTagChangeId(+TagId::TextFrameText, frame.textTag));
    if (tagged != kNoItem) state.textStart = tagged;
  }
  if (has(frame.flags, FrameFlag::InformHost) && state.gen) DUSetInfoMessages(state.gen, kFrameInformation);
  if (state.textStart == kNoItem) return Result::Ok;

  // The frame turns about its centre, and its text with the font's own rotation, in the section's sense of turning.
  const zvt::TransformStack* current = state.currentTransform();
  zvt::TransformStack turned;
  turned.setParent(current);
  const int sense = state.xDir() * state.yDir();
  const double xPerY = static_cast<double>(zvt::ownHDPI(state)) / zvt::ownVDPI(state);
  if (frame.rotation != 0)
    turned.pushRotationTransform(frame.centre, zvt::negSat(zvt::mulSat(sense, frame.rotation)), xPerY);
  const zvt::Font* font = state.style().font();
  const int fontTurn = font ? static_cast<int>((std::int64_t{font->rotation()} * sense) % 3600) : 0;
  if (fontTurn != 0) turned.pushRotationTransform(frame.centre, -fontTurn, xPerY);

  const GDIRECTtag& r = frame.rect;
  zvt::ZVVect* vect = state.vect();
  state.openGroup(has(frame.flags, FrameFlag::HiddenGroup));
  if (vect) vect->beginGroup(r.left, r.top, r.right, r.bottom, has(frame.flags, FrameFlag::HiddenGroup));
  // The style items of the text hold inside the frame only: from where they stand, as the host applies them, to
  // the frame's end. Neither the text before them nor what follows the frame takes them.
  zvt::InheritingStyle& style = state.style();
  const zvt::InheritingStyle opening = style;
  state.set(Scope::TextFrameScan);
  runTo(reader, state, ItemKind::EndTextFrame);
  state.set(Scope::TextFrameScan, false);
  style = opening;

  if (zvt::ZVText* text = state.text()) drawFrameText(frame, turned, opening, state, *text);
  vect = state.vect();
  if (vect) vect->endGroup();
  state.closeGroup();
  return Result::Ok;
}

Result endTextFrame(ChunkerReader&, const ChunkItem&, ChunkerState& state) {
  state.set(Scope::TextFrameScan, false);
  return Result::Ok;
}

// --- Hyperlinks, bitmaps, pixels -----------------------------------------------------------------------------

constexpr std::uint32_t kTooltipGiven = 0x1;
constexpr std::uint32_t kNoString = 0xFFFFFFFF;

// How the host is to know a link area of a drawing among its annotations.
constexpr std::uint32_t kLinkAnnotationId = 0x84000000;
constexpr std::uint32_t kLinkAnnotationKind = 0x2F;
constexpr std::uint32_t kLinkAnnotationFlags = 0x40001002;

/// Tells the host of the link area that this record makes, unless an annotation of the record is already there, as
/// when a section is drawn again.
void announceLink(ChunkerState& state, ItemId record) {
  if (!state.gen) return;
  const std::uint64_t annotations = state.gen->annotationDocument;
  const ZQRPOStag position{record, kNoItem};
  DUANTRACKtag track{};
  if (DUANStartAnnoTrack(annotations, &position, &track) != 0) {
    DUANEndAnnoTrack(annotations, &track);
    if (track.item == record) return;
  }
  DUANANNOTATIONtag annotation;
  annotation.id = ++state.hyperlinkCount | kLinkAnnotationId;
  annotation.start.item = record;
  annotation.end.item = record;
  annotation.kind = kLinkAnnotationKind;
  annotation.item = record;
  annotation.flags = kLinkAnnotationFlags;
  DUANAddAnno(annotations, +DUANSource::Engine, &annotation);  // the hotspot is set whatever the host answers
}

Result areaHyperlink(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto link = item.record.read<SOAREAHYPERLINKtag>();
  // A link that cannot be seen is neither announced nor given an area: nobody could follow it knowingly. Nor is one
  // inside a symbol's definition, whose area lies where nothing of the symbol is drawn.
  if (state.inHiddenGroup() || state.in(Scope::Symbol)) return Result::Ok;
  const zvt::WString url = reader.readLocatorUrlString(link.url);
  zvt::WString tooltip;
  if ((link.flags & kTooltipGiven) && link.tooltip != 0 && link.tooltip != kNoString) {
    state.dispatcher.getPropertyStringByChangeItem(link.tooltip, tooltip);
  }
  announceLink(state, item.id);
  const ZQRPOStag position{item.id, kNoItem};
  const zvt::TransformStack* transform = state.currentTransform();
  if (zvt::ZVVect* vect = state.vect()) {
    vect->setAnnotationHotspot(link.area.left, link.area.top, link.area.right, link.area.bottom, position, url, tooltip,
                               transform);
  }
  return Result::Ok;
}

constexpr std::size_t kBitmapHeader = 16;
constexpr std::size_t kBitmapBlockSize = 68;
constexpr std::size_t kBitmapBlocks = 76;
/// The mode of a display that is to hear of the palette of each inline bitmap it draws.
constexpr std::uint32_t kPaletteReportingMode = 2;

void reportBitmapPalette(const ChunkerState& state, std::uint32_t colors) {
  if (colors == 0 || !state.gen || !state.gen->displayContext) return;
  const auto* display = static_cast<const ZQRDUCONTEXTtag*>(state.gen->displayContext);
  if (display->mode != kPaletteReportingMode) return;
  DAInformationChange(state.gen->annotationDocument, +DAInformationChangeKind::BitmapPalette, colors);
}

Result inlineBitmap(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const zvt::Record& record = item.record;
  const auto destination = record.read<GDIRECTtag>();
  const auto header = record.read<tagSOBITMAPHEADER>(kBitmapHeader);
  const std::uint32_t size = record.word(kBitmapBlockSize / 4);
  const std::uint32_t colors = record.word(kBitmapBlockSize / 4 + 1);
  const zvt::Record pixels = record.sub(kBitmapBlocks, size);
  const std::size_t paletteAt = (kBitmapBlocks + std::size_t{size} + 3) / 4 * 4;
  const std::vector<std::uint32_t> palette = record.readArray<std::uint32_t>(paletteAt, colors);
  reportBitmapPalette(state, colors);
  const zvt::TransformStack* transform = state.currentTransform();
  if (zvt::ZVVect* vect = state.vect()) {
    vect->bitmap(destination.left, destination.top, destination.right, destination.bottom, header,
                 reinterpret_cast<const unsigned char*>(pixels.bytes().data()), size,
                 palette.empty() ? nullptr : palette.data(), colors, transform);
  }
  return Result::Ok;
}

Result setPixel(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto point = item.record.read<GDIPOINTtag>();
  const ColorRef color = item.record.word(2);
  // A pixel that the next one draws over is left out.
  if (const std::optional<ChunkItem> next = reader.peekNextChangeInRun(); next && next->is(ItemKind::SetPixel) &&
                                                                          next->record.holds<GDIPOINTtag>() &&
                                                                          next->record.read<GDIPOINTtag>() == point) {
    return Result::Ok;
  }
  const zvt::TransformStack* transform = state.currentTransform();
  GDIPOINTtag placed = point;
  if (transform) transform->transformPoint(point, placed);
  const GDIRECTtag& bounds = state.vectorBoundingRect();
  if (placed.x < bounds.left || placed.x > bounds.right || placed.y < bounds.top || placed.y > bounds.bottom) {
    return Result::Ok;
  }
  if (zvt::ZVVect* vect = state.vect()) vect->setPixel(point.x, point.y, color, transform);
  return Result::Ok;
}

Result floodFill(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto point = item.record.read<GDIPOINTtag>();
  const ColorRef color = item.record.word(2);
  const zvt::TransformStack* transform = state.currentTransform();
  if (zvt::ZVVect* vect = state.vect()) vect->floodFill(point.x, point.y, color, transform);
  return Result::Ok;
}

Result shapeInformation(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto info = item.record.read<SOSHAPEINFOtag>();
  const zvt::TransformStack* transform = state.currentTransform();
  if (zvt::ZVSmartArt* diagram = state.smartArt()) diagram->shape(item.kind, info, state.style(), transform, state.gen);
  return Result::Ok;
}

}  // namespace

void addStructureHandlers(HandlerTable& table) {
  table.add<beginPath>(ItemKind::BeginPath);
  table.add<endPath>(ItemKind::EndPath);
  table.add<closeSubpath>(ItemKind::CloseSubpath);
  table.add<finishSubpath>(ItemKind::FinishSubPath);
  table.add<drawPath>(ItemKind::DrawPath);
  table.add<beginGroup>(ItemKind::BeginGroup);
  table.add<endGroup>(ItemKind::EndGroup);
  table.add<beginSymbol>(ItemKind::BeginSymbol);
  table.add<endSymbol>(ItemKind::EndSymbol);
  table.add<beginTextFrame>(ItemKind::BeginTextFrame);
  table.add<endTextFrame>(ItemKind::EndTextFrame);
  table.add<textAtPoint>(ItemKind::TextAtPoint);
  table.add<textAtDPoint>(ItemKind::TextAtDPoint);
  table.add<cpTextAtPoint>(ItemKind::CPTextAtPoint);
  table.add<areaHyperlink>(ItemKind::AreaHyperlink);
  table.add<inlineBitmap>(ItemKind::InlineBitmap);
  table.add<setPixel>(ItemKind::SetPixel);
  table.add<floodFill>(ItemKind::FloodFill);
  for (const ItemKind kind : {ItemKind::TextInRect, ItemKind::TextAtArcAngle, ItemKind::TextInPara, ItemKind::ParaEnd,
                              ItemKind::BeginGeoTextFrame, ItemKind::EndGeoTextFrame}) {
    table.add<unsupported>(kind);
  }
  table.addShapes<shapeInformation>();
}

}  // namespace chunkertovector
