// Vector change items: pens and brushes (with the palette looked up ahead when a palette colour comes before the
// palette item), fill and background modes, relative points, object transforms, clip regions and paths, and the
// render effect being built.
#include "garvel/component/chunkertovector/Handlers.h"
#include "zvt/style/Palette.h"

namespace chunkertovector {
namespace {

using zvt::ChunkerReader;
using zvt::ChunkItem;

/// The bit of a colour's top byte that marks a palette colour, and the styles that draw nothing.
constexpr ColorRef kPaletteBit = kPaletteColorFlag;
constexpr std::uint32_t kNullPen = 5;
constexpr std::uint32_t kNullBrush = 1;

// A null pen draws nothing, so its colour never starts the early palette search, even when the
// palette bit is set.
bool isPalettePen(const SOLOGPENtag& pen) { return pen.loPenStyle != kNullPen && (pen.loColor & kPaletteBit); }
bool isPaletteBrush(const SOLOGBRUSHtag& brush) { return brush.lbStyle != kNullBrush && (brush.lbColor & kPaletteBit); }

// Hands the item to the style map. The plain text kinds are registered straight to it, and the
// pen, brush, fill and background handlers call it after their own checks. The mark for series
// labels is set whatever the result was.
Result applyVectorStyle(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const Result result =
      state.styleMap().applyVectorChangeItem(item, state.style(), state.brushContext(), state.component);
  if (state.in(Scope::SeriesLabels)) state.set(Scope::StyleInSeriesLabels);
  return result;
}

/// Applies the section's palette item before its turn, when a colour needs it: the search runs from the first
/// item of the reader's run to its end. The reader stands where it stood afterwards.
void findPalette(ChunkerReader& reader, ChunkerState& state) {
  // A copy of the whole reader, put back by the destructor below, so each return and an exception
  // leave the caller's position untouched.
  const zvt::ChunkerReader saved = reader;
  struct Restore {
    ChunkerReader& reader;
    const ChunkerReader& saved;
    ~Restore() { reader = saved; }
  } restore{reader, saved};
  // Taken before the reader moves. It bounds the search, because advancing within the section
  // could otherwise carry on into later runs.
  const ItemId last = reader.runLastItem();
  if (reader.setIdCurChange(reader.runFirstItem()) != Result::Ok) return;
  while (!reader.atEnd()) {
    const ChunkItem item = reader.item();
    if (item.is(ItemKind::Palette)) {
      // Set only once a palette item is found. A run without one leaves it false, so the next pen
      // or brush with a palette colour searches again.
      state.paletteSeen = true;
      state.styleMap().applyStyleChangeItem(reader, item, state.style(), state.component);
      return;
    }
    // The last item is tested after its kind was checked and before advancing, so it is still
    // examined.
    if (item.id == last || !reader.advanceInSection()) return;
  }
}

Result selectPen(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto logical = item.record.read<SOLOGPENtag>();
  if (item.is(ItemKind::SelectPenEx)) item.record.read<SOLOGPENEXtag>();  // the whole head, before anything changes
  // Must come before the comparison and the style change below, since both work with the palette
  // held in the state.
  if (!state.paletteSeen && isPalettePen(logical)) findPalette(reader, state);
  const zvt::Pen* current = state.style().pen();
  // Only the plain form can be skipped as a repeat; SelectPenEx carries more than the logical pen
  // compared here, so it is applied each time.
  if (item.is(ItemKind::SelectPen) && current && current->equals(logical, state.palette())) return Result::Ok;
  if (const Result result = applyVectorStyle(reader, item, state); result != Result::Ok) return result;
  if (state.penChangeEnabled && state.pathDepth >= 0) {
    if (zvt::ZVVect* vect = state.vect()) vect->setPathPen(state.style().pen());
  }
  if (state.in(Scope::Label)) {
    // Read after the style change, so the label gets the new pen; with no current pen it gets a
    // default one.
    const zvt::Pen* pen = state.style().pen();
    state.labelPen = pen ? *pen : zvt::Pen();
  }
  return Result::Ok;
}

Result selectBrush(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const auto logical = item.record.read<SOLOGBRUSHtag>();
  if (!state.paletteSeen && isPaletteBrush(logical)) findPalette(reader, state);
  if (const Result result = applyVectorStyle(reader, item, state); result != Result::Ok) return result;
  const zvt::Brush* brush = state.style().brush();
  if (item.is(ItemKind::SelectBrush) && brush && brush->style() == zvt::BrushStyle::ImageTile) {
    // The tile's object may name a render effect; it is built by replaying its tag when not yet known.
    const std::uint32_t effectId = zvt::Record(brush->playtagObject()).word(kEmbeddedObjectRenderEffectOffset / 4);
    // Zero means the tile names no effect. Otherwise the effect is looked up, its tag replayed if
    // that fails, and looked up again. If it is still unknown, the brush stays without an effect
    // and the item succeeds.
    if (effectId != 0) {
      std::shared_ptr<zvt::RenderEffect> effect = state.renderEffect(effectId);
      if (!effect) {
        state.dispatcher.processTag(+TagId::RenderEffect, effectId, false, false);
        effect = state.renderEffect(effectId);
      }
      if (effect) state.style().editBrush().setPlaytagRenderEffect(effect);
    }
  }
  if (state.in(Scope::Label)) {
    // Fetched again, because the replay and the edit above may have changed the style's brush
    // since the pointer was taken.
    brush = state.style().brush();
    state.labelBrush = brush ? *brush : zvt::Brush();
  }
  return Result::Ok;
}

Result polyFillMode(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  // Kept as the raw number; clipMode converts it when it clips to a path.
  state.polyFillMode = item.record.word(0);
  return applyVectorStyle(reader, item, state);
}

Result bkMode(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t mode = item.record.word(0);
  if (mode == state.bkMode) return Result::Ok;
  state.bkMode = mode;
  return applyVectorStyle(reader, item, state);
}

Result bkColor(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  // Resolved before comparing, so a palette colour and a direct colour that resolve to the same
  // value count as no change.
  const ColorRef color = zvt::resolveColor(item.record.word(0), state.palette());
  if (color == state.bkColor) return Result::Ok;
  state.bkColor = color;
  return applyVectorStyle(reader, item, state);
}

Result objectTransform(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  // The first word is the count, and the transforms follow it from offset 4.
  const auto transforms = item.record.readArray<SOTRANSFORMtag>(4, item.record.signedWord(0));
  state.setObjectTransforms(transforms);
  return Result::Ok;
}

ZVClipModetag clipModeOf(std::uint32_t mode) { return static_cast<ZVClipModetag>(mode); }
// Any value other than Winding counts as Alternate, so an unknown number still gives a valid mode.
ZVPolyFillModetag fillModeOf(std::uint32_t mode) {
  return mode == static_cast<std::uint32_t>(ZVPolyFillModetag::Winding) ? ZVPolyFillModetag::Winding
                                                                        : ZVPolyFillModetag::Alternate;
}

Result clipMode(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t mode = item.record.word(0);
  // Done before the clip changes, so that a pending rectangle is not drawn under the new clip.
  state.flushFilledRect();
  zvt::ZVVect* vect = state.vect();
  if (!vect) return Result::Ok;
  const zvt::TransformStack& general = state.generalStack();
  const zvt::TransformStack* transform = general.isOwnIdentity() ? nullptr : &general;
  if (mode == 0) {
    vect->clearClipRegion();
  } else if (mode <= 5) {
    // Modes 1 to 5 replace the old clip, which is why it is cleared first.
    vect->clearClipRegion();
    vect->clipToPath(clipModeOf(mode), fillModeOf(state.polyFillMode), transform);
  } else if (mode >= 17 && mode <= 21) {
    // Modes 17 to 21 are the same five modes plus 16, applied without clearing: 18 becomes mode 2
    // on top of the existing clip. Values in neither range, such as 6 or 16, leave the clip as it
    // was.
    vect->clipToPath(clipModeOf(mode - 16), fillModeOf(state.polyFillMode), transform);
  }
  return Result::Ok;
}

Result pointRelation(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  state.relativePoints = item.record.word(0) == 1;
  return Result::Ok;
}

Result setClipRegion(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t region = item.record.word(0);
  const std::uint32_t mode = item.record.word(1);
  // Saved before the scope and clip mode are set, so the replay of the region's saved vector
  // object works on a state that the guard below rolls back, even if the replay throws.
  state.saveState();
  state.set(Scope::ClipCollection);
  state.setClipMode(mode);
  struct Restore {
    ChunkerState& state;
    ~Restore() {
      state.set(Scope::ClipCollection, false);
      state.inClipPath = false;
      state.restoreState();
    }
  } restore{state};
  state.dispatcher.processTag(+TagId::VectorSave, region, true, true);
  return Result::Ok;
}

Result enablePenChange(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  // When off, selectPen still changes the style's pen but no longer passes it to the path.
  state.penChangeEnabled = item.record.word(0) != 0;
  return Result::Ok;
}

Result renderEffect(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  // Without an effect being built, the item is ignored and still succeeds.
  if (zvt::RenderEffect* effect = state.currentRenderEffect.get()) {
    zvt::readRenderEffectItem(*effect, item.kind, item.record);
  }
  return Result::Ok;
}

}  // namespace

void addStyleHandlers(HandlerTable& table) {
  for (const ItemKind kind : {ItemKind::SelectFont, ItemKind::TextColorVector, ItemKind::TextAlign,
                              ItemKind::CharSpacingVector, ItemKind::TextRotation}) {
    table.add<applyVectorStyle>(kind);
  }
  table.add<selectPen>(ItemKind::SelectPen);
  table.add<selectPen>(ItemKind::SelectPenEx);
  table.add<selectBrush>(ItemKind::SelectBrush);
  table.add<selectBrush>(ItemKind::SelectBrushEx);
  table.add<polyFillMode>(ItemKind::PolyFillMode);
  table.add<bkMode>(ItemKind::BkMode);
  table.add<bkColor>(ItemKind::BkColor);
  table.add<objectTransform>(ItemKind::ObjectTransform);
  table.add<clipMode>(ItemKind::ClipMode);
  table.add<pointRelation>(ItemKind::PointRelation);
  table.add<setClipRegion>(ItemKind::SetClipRgn);
  table.add<enablePenChange>(ItemKind::EnablePenChange);
  // One handler serves this span of kinds; it passes the item's kind on so the reader of the
  // effect can tell them apart.
  table.add<renderEffect>(+ItemKind::RenderEffectsBrightness, +ItemKind::RenderEffectsBiLevel);
}

}  // namespace chunkertovector
