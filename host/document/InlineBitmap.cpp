/*
 * Decodes bitmap records and works out where their pixels land on a page. readInlineBitmap checks
 * a record's sizes before it copies the fields out, while extentOf asks the chunker for the
 * dimensions of a bitmap or vector section. Those dimensions give placeBitmap the coordinate space
 * in which a record's destination is mapped onto a target area. uncroppedArea, clipsToFrame and
 * bitmapsOnPage supply the geometry around that: the area before cropping, the need to clip, and
 * the page's rectangle with its matrix. Input that yields no usable result gives an empty
 * optional.
 */
#include "host/document/InlineBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "abi/Result.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Saturate.h"

namespace host {

namespace {

constexpr std::size_t kHeaderOffset = 16;
constexpr std::size_t kPixelSizeOffset = 68;
constexpr std::size_t kPaletteCountOffset = 72;
constexpr std::size_t kPixelsOffset = 76;
/// A bitmap's information item: two words of the host's, then its width and height.
constexpr std::size_t kBitmapInfoWidth = 8;
/// A vector header: its size word, then the drawing's bounds.
constexpr std::size_t kVectorHeaderBounds = 4;

// Copies the value because an offset need not be aligned for T. The caller must have checked that
// the bytes reach that far.
template <typename T>
T readAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

std::size_t roundUpToWord(std::uint64_t n) { return static_cast<std::size_t>((n + 3) / 4 * 4); }

/// The bytes of a typed item, or none.
std::vector<std::uint8_t> typedItem(HCHUNKER chunker, ItemType type, std::uint32_t id) {
  std::uint32_t size = 0;
  if (CHGetItem(chunker, +type, id, nullptr, &size) != Result::Ok || size == 0) return {};
  std::vector<std::uint8_t> bytes(size);
  if (CHGetItem(chunker, +type, id, bytes.data(), &size) != Result::Ok) return {};
  bytes.resize(std::min<std::size_t>(size, bytes.size()));
  return bytes;
}

}  // namespace

std::optional<InlineBitmap> readInlineBitmap(std::span<const std::uint8_t> record) {
  if (record.size() < kPixelsOffset) return std::nullopt;
  InlineBitmap bitmap;
  bitmap.destination = readAt<GDIRECTtag>(record, 0);
  bitmap.header = readAt<tagSOBITMAPHEADER>(record, kHeaderOffset);
  const auto pixelBytes = readAt<std::uint32_t>(record, kPixelSizeOffset);
  const auto paletteCount = readAt<std::uint32_t>(record, kPaletteCountOffset);
  // Adding in 64 bits keeps a huge 32-bit count from wrapping round and passing the check.
  if (kPixelsOffset + std::uint64_t{pixelBytes} > record.size()) return std::nullopt;
  // The pixels are a view into the record, which must outlive the bitmap; the palette is copied.
  bitmap.pixels = record.subspan(kPixelsOffset, pixelBytes);
  // The palette starts at the next multiple of four: 10 bytes of pixels end at 86, so it begins at
  // 88.
  const std::size_t paletteAt = roundUpToWord(kPixelsOffset + std::uint64_t{pixelBytes});
  if (paletteCount > 0) {
    if (paletteAt + std::uint64_t{paletteCount} * sizeof(ColorRef) > record.size()) return std::nullopt;
    bitmap.palette.resize(paletteCount);
    std::memcpy(bitmap.palette.data(), record.data() + paletteAt, std::size_t{paletteCount} * sizeof(ColorRef));
  }
  return bitmap;
}

std::optional<SectionExtent> extentOf(HCHUNKER chunker, const CHCHANGEITEMtag& item) {
  if (item.kind == +ItemKind::BitmapHeader) {
    const std::vector<std::uint8_t> info = typedItem(chunker, ItemType::BitmapInfo, item.value1);
    if (info.size() < kBitmapInfoWidth + 8) return std::nullopt;
    return SectionExtent{readAt<std::uint32_t>(info, kBitmapInfoWidth),
                         readAt<std::uint32_t>(info, kBitmapInfoWidth + 4)};
  }
  if (item.kind == +ItemKind::VectorHeader) {
    const std::vector<std::uint8_t> header = typedItem(chunker, ItemType::VectorHeader, item.value1);
    if (header.size() < kVectorHeaderBounds + sizeof(GDIRECTtag)) return std::nullopt;
    const auto bounds = readAt<GDIRECTtag>(header, kVectorHeaderBounds);
    // Widened before subtracting so that extreme bounds cannot overflow; absolute, so reversed
    // bounds still give a positive extent.
    return SectionExtent{std::abs(std::int64_t{bounds.right} - bounds.left),
                         std::abs(std::int64_t{bounds.bottom} - bounds.top)};
  }
  return std::nullopt;
}

// The frame shows only what the crop leaves, so the whole is larger by that share. A frame from 0
// to 600 with 25 percent cropped left and right shows half: the whole is 1200 wide and runs from
// -300 to 900. Crops that leave nothing give no area.
std::optional<Area> uncroppedArea(const Area& frame, const GDIRECTtag& cropPercent) {
  const std::int64_t wide = 100 - std::int64_t{cropPercent.left} - cropPercent.right;
  const std::int64_t high = 100 - std::int64_t{cropPercent.top} - cropPercent.bottom;
  if (wide <= 0 || high <= 0) return std::nullopt;
  const double width = static_cast<double>(frame.right - frame.left) * 100 / static_cast<double>(wide);
  const double height = static_cast<double>(frame.bottom - frame.top) * 100 / static_cast<double>(high);
  const std::int64_t x = frame.left - std::llround(width * cropPercent.left / 100);
  const std::int64_t y = frame.top - std::llround(height * cropPercent.top / 100);
  return Area{x, y, x + std::llround(width), y + std::llround(height)};
}

bool clipsToFrame(const GDIRECTtag& cropPercent, std::uint32_t embeddingFlags) {
  constexpr std::uint32_t kClipToFrame = 0x40;
  return cropPercent.left != 0 || cropPercent.top != 0 || cropPercent.right != 0 || cropPercent.bottom != 0 ||
         (embeddingFlags & kClipToFrame) != 0;
}

OnPage bitmapsOnPage(const Area& whole, std::uint32_t pageFlags) {
  const GDIRECTtag turned{zvt::saturate(whole.left), zvt::saturate(whole.top), zvt::saturate(whole.right),
                          zvt::saturate(whole.bottom)};
  const zvt::PageTransform page = zvt::PageTransform::ofTurnedPage(turned, pageFlags);
  const GDIRECTtag& unturned = page.page();
  return {{unturned.left, unturned.top, unturned.right, unturned.bottom}, page.stack().ownMatrix()};
}

// With an extent, the destination is a part of that space: 50 to 150 of 200, on a target from 1000
// to 1400, lands at 1100 to 1300. Without one, the destination's own span is the space and fills
// the target. Each axis chooses separately.
std::optional<Area> placeBitmap(const GDIRECTtag& destination, SectionExtent extent, const Area& target) {
  const std::int64_t left = destination.left, top = destination.top;
  const std::int64_t right = destination.right, bottom = destination.bottom;
  const std::int64_t spanX = extent.width > 0 ? extent.width : std::abs(right - left);
  const std::int64_t spanY = extent.height > 0 ? extent.height : std::abs(bottom - top);
  const std::int64_t originX = extent.width > 0 ? 0 : std::min(left, right);
  const std::int64_t originY = extent.height > 0 ? 0 : std::min(top, bottom);
  if (spanX <= 0 || spanY <= 0) return std::nullopt;
  const std::int64_t width = target.right - target.left, height = target.bottom - target.top;
  const auto mapX = [&](std::int64_t v) { return target.left + (v - originX) * width / spanX; };
  const auto mapY = [&](std::int64_t v) { return target.top + (v - originY) * height / spanY; };
  const Area placed{mapX(std::min(left, right)), mapY(std::min(top, bottom)), mapX(std::max(left, right)),
                    mapY(std::max(top, bottom))};
  // Integer division can shrink a thin strip to nothing: 0 to 1 of 1000 on a target 400 wide is
  // empty.
  if (placed.right <= placed.left || placed.bottom <= placed.top) return std::nullopt;
  return placed;
}

}  // namespace host
