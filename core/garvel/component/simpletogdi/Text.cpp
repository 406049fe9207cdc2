// Symbols that text frames place inline, and the text of the drawn page: lookups, selection and copying work on the
// page's text records.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "abi/Chunk.h"
#include "abi/HostUtility.h"
#include "garvel/component/simpletogdi/ZVSimpleVectToGdi.h"
#include "garvel/support/PageInfo.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/base/String.h"
#include "zvt/device/DeviceContext.h"
#include "zvt/stream/Record.h"

namespace simpletogdi {

namespace {

constexpr int kSymbolMissing = -1;
constexpr std::uint32_t kAllOnes = 0xFFFFFFFF;

/// Raw text is copied in blocks of this many characters.
constexpr std::uint64_t kRawTextBlock = 1024;

/// Characters that 8-bit text cannot hold as they are.
constexpr std::uint16_t kLastEightBit = 0xFF;
constexpr std::uint16_t kObjectPlaceholder = 0xFFFC;
constexpr std::uint16_t kLineSeparator = 0x2028;

/// The codes as 8-bit text: an object's placeholder is left out, a line separator becomes a line feed, and any other
/// character beyond the 8-bit set a question mark, one for the two units of a character outside the basic plane.
std::vector<std::uint16_t> eightBit(const std::vector<std::uint16_t>& codes) {
  std::vector<std::uint16_t> narrow;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::uint16_t c = codes[i];
    if (c == kObjectPlaceholder) continue;
    if (zvt::isLowSurrogate(c) && i > 0 && zvt::isHighSurrogate(codes[i - 1])) continue;
    narrow.push_back(c == kLineSeparator ? u'\n' : c > kLastEightBit ? u'?' : c);
  }
  return narrow;
}

/// A point, or the box round a rectangle's corners, through a map: for text records and the page's turn, which
/// keeps a box a box.
GDIPOINTtag through(const zvt::Matrix& map, const GDIPOINTtag& point) { return map.apply(point); }
GDIRECTtag through(const zvt::Matrix& map, const GDIRECTtag& rect) {
  const GDIPOINTtag a = map.apply(GDIPOINTtag{rect.left, rect.top});
  const GDIPOINTtag b = map.apply(GDIPOINTtag{rect.right, rect.bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// --- Symbols -----------------------------------------------------------------------------------------------------

void ZVSimpleVectToGdi::symbol(const zvt::Symbol& symbol) {
  if (symbols_.contains(symbol.id())) return;  // the first symbol kept under an id wins
  KeptSymbol& kept = symbols_[symbol.id()];
  kept.symbol = std::make_unique<zvt::Symbol>(symbol);
  // The symbol refers to its pen and brush; the caller's go away after the call, so it refers to copies.
  if (symbol.pen()) kept.pen = *symbol.pen();
  if (symbol.brush()) kept.brush = *symbol.brush();
  kept.symbol->setPen(kept.pen ? &*kept.pen : nullptr);
  kept.symbol->setBrush(kept.brush ? &*kept.brush : nullptr);
}

int ZVSimpleVectToGdi::getSymbolSize(tagFRAMECB_GETSYMBOLSIZEIN* in, tagFRAMECB_GETSYMBOLSIZEOUT* out) {
  if (!in || !out) return kSymbolMissing;
  const auto found = symbols_.find(in->symbolId);
  if (found == symbols_.end()) {
    out->width = out->height = 0;
    return kSymbolMissing;
  }
  const GDIRECTtag& rect = found->second.symbol->rect();
  GDIPOINTtag topLeft, bottomRight;
  symbolTransform_.transformPoint(GDIPOINTtag{rect.left, rect.top}, topLeft);
  symbolTransform_.transformPoint(GDIPOINTtag{rect.right, rect.bottom}, bottomRight);
  out->width = static_cast<std::uint32_t>(std::llabs(static_cast<long long>(bottomRight.x) - topLeft.x) + 1);
  out->height = static_cast<std::uint32_t>(std::llabs(static_cast<long long>(bottomRight.y) - topLeft.y) + 1);
  out->symbolValue = found->second.symbol->endId();
  out->reserved1 = kAllOnes;
  return 0;
}

int ZVSimpleVectToGdi::drawSymbol(tagFRAMECB_DRAWSYMBOLIN* in, tagFRAMECB_DRAWSYMBOLOUT* out) {
  if (suppressed_) return 0;
  if (!in) return kSymbolMissing;
  tagFRAMECB_GETSYMBOLSIZEIN sizeIn{in->symbolId};
  tagFRAMECB_GETSYMBOLSIZEOUT size;
  if (getSymbolSize(&sizeIn, &size) != 0) {
    if (out) *out = size;
    return kSymbolMissing;
  }
  if (out) *out = size;
  // Offsets inside the frame count from its first corner, not from the point its align point names, and the host has
  // turned them with the frame. A frame's text is never mirrored, so they count the same way on a mirrored page.
  renderSymbol(symbols_.at(in->symbolId), {in->offsetX, in->offsetY});
  return 0;
}

void ZVSimpleVectToGdi::renderSymbol(const KeptSymbol& kept, const GDIPOINTtag& offset) {
  // The symbol's rectangle, through the symbol transform, is placed with its top-left corner at the offset from the
  // frame's first corner, and turns about it with the page, as in SVG. It stands upright, as the text around it
  // does: the mirror that the page gave its outline is taken back.
  const zvt::Symbol& symbol = *kept.symbol;
  const GDIRECTtag& own = symbol.rect();
  GDIPOINTtag origin;
  symbolTransform_.transformPoint(GDIPOINTtag{own.left, own.top}, origin);
  std::vector<GDIPOINTtag> points(symbol.pointSpan().begin(), symbol.pointSpan().end());
  for (GDIPOINTtag& p : points) {
    if (xDirection_ < 0) p.x = zvt::subSat(zvt::addSat(own.left, own.right), p.x);
    if (yDirection_ < 0) p.y = zvt::subSat(zvt::addSat(own.top, own.bottom), p.y);
  }
  symbolTransform_.transformPoints(points.data(), points.data(), static_cast<int>(points.size()));
  const GDIPOINTtag first = currentFrame_.corners()[0];
  const double cosine = std::cos(pageTurn_.turnRadians());
  const double sine = std::sin(pageTurn_.turnRadians());
  for (GDIPOINTtag& p : points) {
    const double u = static_cast<double>(p.x) - origin.x;
    const double v = static_cast<double>(p.y) - origin.y;
    p = {zvt::saturate(std::int64_t{first.x} + offset.x + std::lround(u * cosine + v * sine)),
         zvt::saturate(std::int64_t{first.y} + offset.y + std::lround(v * cosine - u * sine))};
  }
  std::vector<unsigned int> counts(symbol.countSpan().begin(), symbol.countSpan().end());
  if (symbol.brush())
    polyPolygon(points.data(), counts.data(), static_cast<unsigned int>(counts.size()), symbol.pen(), symbol.brush());
  else
    for (std::size_t i = 0, start = 0; i < counts.size(); start += counts[i++])
      polyline(points.data() + start, counts[i], symbol.pen());
}

int ZVSimpleVectToGdi::vectorTransform(tagFRAMECB_VECTORTRANSFORM* in, tagFRAMECB_VECTORTRANSFORMOUT*) {
  if (!in || !genContext_) return 0;
  // The host hands out the item's bytes without their size: the request's second word says how many there are, and
  // the count at their start must not reach past them.
  const void* data = nullptr;
  const auto chunker = reinterpret_cast<HCHUNKER>(block().chunker);
  if (CHLockItemRange(chunker, static_cast<std::uint32_t>(ItemType::SymbolData), in->firstItem, in->lastItem, &data) !=
      Result::Ok)
    return 0;
  const zvt::Record record(data, in->lastItem);
  if (!record.holds<std::uint32_t>()) return 0;
  const std::uint32_t count = record.word(0);
  if (!record.holds(sizeof(std::uint32_t), std::size_t{count} * sizeof(SOTRANSFORMtag))) return 0;
  symbolTransform_.reset();
  if (count >= 1) {
    const std::vector<SOTRANSFORMtag> transforms = record.readArray<SOTRANSFORMtag>(sizeof(std::uint32_t), count);
    symbolTransform_.pushTransforms(transforms);
  }
  return 0;
}

// --- The text of the page ----------------------------------------------------------------------------------------

unsigned int ZVSimpleVectToGdi::findTextPos(unsigned int operation, ZQRPOStag* start, ZQRPOStag* found) {
  return text_.findTextPos(operation, start, found);
}

unsigned int ZVSimpleVectToGdi::findTextCoords(const ZQRPOStag* position, GDIPOINTtag* corners) {
  if (!position || !corners) return static_cast<unsigned int>(Result::NotFound);
  const unsigned int result = text_.findTextCoords(*position, corners);
  const GDIRECTtag box =
      through(pageTurn_.stack().ownMatrix(), GDIRECTtag{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
  corners[0] = {box.left, box.top};
  corners[1] = {box.right, box.bottom};
  return result;
}

unsigned int ZVSimpleVectToGdi::mapCoordsToTextPos(ZQRPOStag& position, int x, int y) {
  const GDIPOINTtag at = through(pageTurn_.fromPage(), GDIPOINTtag{x, y});
  return text_.mapCoordsToTextPos(position, at.x, at.y);
}

void ZVSimpleVectToGdi::finalizeTextSelection(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint,
                                              GDIPOINTtag& endPoint) {
  GDIPOINTtag from = through(pageTurn_.fromPage(), startPoint), to = through(pageTurn_.fromPage(), endPoint);
  text_.finalizeSelection(start, end, from, to);
  startPoint = through(pageTurn_.stack().ownMatrix(), from);
  endPoint = through(pageTurn_.stack().ownMatrix(), to);
}

void ZVSimpleVectToGdi::drawTextSelectionBox(HVDC__* dc, ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint,
                                             GDIPOINTtag& endPoint, const zvt::MappingMode& mapping) {
  if (!dc || text_.empty()) return;
  const zvt::PageInfo page(genContext_ ? &block() : nullptr);
  page.set(zvt::PageField::SelectionDrawing, std::uint16_t{1});
  const auto clearFlag = zvt::ScopeExit([&page] { page.set(zvt::PageField::SelectionDrawing, std::uint16_t{0}); });
  const GDIPOINTtag from = through(pageTurn_.fromPage(), startPoint), to = through(pageTurn_.fromPage(), endPoint);
  text_.selectionBoxes(start, end, from, to, [&](const GDIRECTtag& box) {
    if (box.left >= box.right) return;
    zvt::deviceContext::invertRect(dc, mapping.LPtoDP(through(pageTurn_.stack().ownMatrix(), box)));
  });
}

void ZVSimpleVectToGdi::getRawText(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint, GDIPOINTtag& endPoint,
                                   ZQRDRENDERDATAtag& request) {
  request.data = nullptr;
  const RenderFormat format = request.format;
  if (format != RenderFormat::Text8 && format != RenderFormat::Text16) return;
  const std::uint64_t unit = format == RenderFormat::Text8 ? 1 : 2;
  std::vector<std::uint16_t> codes = text_.selectedText(start, end, through(pageTurn_.fromPage(), startPoint),
                                                        through(pageTurn_.fromPage(), endPoint));
  if (unit == 1) codes = eightBit(codes);
  if (codes.empty()) return;
  // The host's memory is taken in blocks, as the text is copied; the result keeps only the used part.
  const std::uint64_t used = (codes.size() + 1) * unit;
  const std::uint64_t blocks = (codes.size() + kRawTextBlock) / kRawTextBlock;
  SYSNATIVEHANDLE memory = SYSNativeAlloc(blocks * kRawTextBlock * unit);
  if (!memory) return;
  auto* bytes = static_cast<unsigned char*>(SYSNativeLock(memory));
  if (!bytes) {
    SYSNativeFree(memory);
    return;
  }
  for (std::size_t i = 0; i <= codes.size(); ++i) {
    const std::uint16_t c = i < codes.size() ? codes[i] : 0;
    if (unit == 1)
      bytes[i] = static_cast<unsigned char>(c);
    else
      std::memcpy(bytes + 2 * i, &c, sizeof c);
  }
  SYSNativeUnlock(memory);
  if (used < blocks * kRawTextBlock * unit) {
    const SYSNATIVEHANDLE shrunk = SYSNativeReAlloc(memory, used);
    if (!shrunk) {
      SYSNativeFree(memory);
      return;
    }
    memory = shrunk;
  }
  request.data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(memory));
  request.dataSize = static_cast<std::uint32_t>(used);
}

}  // namespace simpletogdi
