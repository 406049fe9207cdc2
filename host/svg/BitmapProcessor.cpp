#include "host/svg/BitmapProcessor.h"

#include <algorithm>
#include <optional>

#include "abi/Chunk.h"
#include "abi/Records.h"
#include "abi/Result.h"
#include "garvel/interfaces/ZVHTML5Document.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/stream/Record.h"
#include "zvt/svg/PNGWriter.h"

namespace host::svg {

namespace {

constexpr auto kFinished = static_cast<unsigned int>(Result::Finished);

/// An inline bitmap record: its destination (left, top, right, bottom), the bitmap header, then the sizes of the
/// pixel block and of the palette, the pixels, and the palette on the next word boundary.
constexpr std::size_t kHeaderOffset = 16;
constexpr std::size_t kPixelSizeOffset = 68;
constexpr std::size_t kPaletteCountOffset = 72;
constexpr std::size_t kPixelsOffset = 76;
/// A bitmap's information item: two words of the host's, then its width and height.
constexpr std::size_t kBitmapInfoWidth = 8;
constexpr std::size_t kBitmapInfoSize = 16;
/// A vector header: its size word, then the drawing's bounds.
constexpr std::size_t kVectorHeaderBounds = 4;
constexpr std::size_t kVectorHeaderSize = 48;
/// No side of a bitmap is drawn larger than this many pixels.
constexpr std::int32_t kMaxSide = 1 << 14;

std::size_t roundUpToWord(std::size_t n) { return (n + 3) / 4 * 4; }

/// The pixels of a bitmap, rows from the top: 1, 4 and 8 bits index the palette (most significant bits first), 24
/// and 32 bits are 0x00BBGGRR pixels. Nothing when the bytes do not hold the image or an index misses the palette.
std::optional<std::vector<ColorRef>> decode(const tagSOBITMAPHEADER& header, const zvt::Record& bits,
                                            const std::vector<ColorRef>& palette) {
  const std::uint32_t depth = header.bitsPerPixel;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return std::nullopt;
  if (header.width <= 0 || header.height <= 0 || header.width > kMaxSide || header.height > kMaxSide)
    return std::nullopt;
  const auto width = static_cast<std::uint32_t>(header.width);
  const auto height = static_cast<std::uint32_t>(header.height);
  const std::uint64_t rowBytes = (std::uint64_t{width} * depth + 7) / 8;
  const std::uint64_t stride = header.bytesPerLine;
  if (stride < rowBytes || !bits.holds(0, stride * (height - 1) + rowBytes)) return std::nullopt;

  std::vector<ColorRef> pixels(std::size_t{width} * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::size_t row = stride * y;
    for (std::uint32_t x = 0; x < width; ++x) {
      ColorRef colour = 0;
      if (depth <= 8) {
        const std::uint64_t bit = std::uint64_t{x} * depth;
        const unsigned shift = 8 - depth - static_cast<unsigned>(bit % 8);
        const unsigned index = bits.read<std::uint8_t>(row + bit / 8) >> shift & ((1u << depth) - 1);
        if (index >= palette.size()) return std::nullopt;
        colour = palette[index];
      } else {
        const std::size_t at = row + std::size_t{x} * (depth / 8);
        colour = ColorRef{bits.read<std::uint8_t>(at)} | ColorRef{bits.read<std::uint8_t>(at + 1)} << 8 |
                 ColorRef{bits.read<std::uint8_t>(at + 2)} << 16;
      }
      pixels[std::size_t{y} * width + x] = colour & 0xFFFFFF;
    }
  }
  return pixels;
}

/// The bytes of a typed item, or nothing.
std::vector<std::byte> typedItem(HCHUNKER chunker, ItemType type, std::uint32_t id) {
  std::uint32_t size = 0;
  if (CHGetItem(chunker, +type, id, nullptr, &size) != Result::Ok || size == 0) return {};
  std::vector<std::byte> bytes(size);
  if (CHGetItem(chunker, +type, id, bytes.data(), &size) != Result::Ok) return {};
  bytes.resize(std::min<std::size_t>(size, bytes.size()));
  return bytes;
}

}  // namespace

void BitmapProcessor::start_embedding(int x, int y, int width, int height, const GDIRECTtag*, unsigned int,
                                      unsigned int, unsigned int) {
  if (++depth_ <= kMaxDepth) targets_.push_back({x, y, width, height});
}

void BitmapProcessor::end_embedding() {
  if (depth_ == 0) return;
  if (depth_-- <= kMaxDepth) targets_.pop_back();
}

unsigned int BitmapProcessor::startChunkerSection(unsigned long long, unsigned long long, void* chunks, unsigned int,
                                                  unsigned int, unsigned int, const unsigned short*, unsigned int run,
                                                  unsigned int changeItem) {
  extent_ = {};
  // Outside an embedding, or deeper than it may nest, there is nowhere to draw: the walk passes over the section.
  chunker_ = targets_.size() == depth_ && !targets_.empty() ? chunks : nullptr;
  // The section's first run comes with its start; later ones come as data runs.
  return chunker_ ? chunkerDataRun(chunks, run, changeItem) : kFinished;
}

unsigned int BitmapProcessor::chunkerDataRun(void* chunks, unsigned int run, unsigned int changeItem) {
  if (!chunker_ || chunks != chunker_) return kFinished;
  const auto chunker = static_cast<HCHUNKER>(chunks);
  CHRUNtag info;
  if (CHGetRun(chunker, run, &info) != Result::Ok || !info.items) return kFinished;
  const zvt::Record records(info.records, info.recordsLength);
  const std::uint32_t first = chunk::runOf(changeItem) == run ? changeItem & 0xFFFF : 0;
  for (std::uint32_t i = first; i < info.itemCount; ++i) {
    const CHCHANGEITEMtag& item = info.items[i];
    switch (static_cast<ItemKind>(item.kind)) {
      case ItemKind::Break:
        if (item.value1 != static_cast<std::uint32_t>(BreakKind::Paragraph)) return kFinished;
        break;
      case ItemKind::BitmapHeader: {
        const std::vector<std::byte> bytes = typedItem(chunker, ItemType::BitmapInfo, item.value1);
        const zvt::Record header(bytes);
        if (header.holds(0, kBitmapInfoSize))
          extent_ = {header.word(kBitmapInfoWidth / 4), header.word(kBitmapInfoWidth / 4 + 1)};
        break;
      }
      case ItemKind::VectorHeader: {
        const std::vector<std::byte> bytes = typedItem(chunker, ItemType::VectorHeader, item.value1);
        const zvt::Record header(bytes);
        if (header.holds(0, kVectorHeaderSize)) {
          const std::size_t at = kVectorHeaderBounds / 4;
          extent_ = {std::abs(std::int64_t{header.signedWord(at + 2)} - header.signedWord(at)),
                     std::abs(std::int64_t{header.signedWord(at + 3)} - header.signedWord(at + 1))};
        }
        break;
      }
      case ItemKind::InlineBitmap:
        if (records.holds(item.value1, item.value2)) {
          const auto bytes = records.sub(item.value1, item.value2).bytes();
          drawBitmap({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        }
        break;
      default: break;
    }
  }
  return 0;
}

unsigned int BitmapProcessor::endChunkerSection(void*) {
  chunker_ = nullptr;
  return 0;
}

bool BitmapProcessor::drawBitmap(std::span<const std::uint8_t> bytes) {
  const zvt::Record record(bytes.data(), bytes.size());
  if (!record.holds(0, kPixelsOffset)) return false;
  const auto header = record.read<tagSOBITMAPHEADER>(kHeaderOffset);
  const std::uint32_t pixelBytes = record.word(kPixelSizeOffset / 4);
  const std::uint32_t paletteCount = record.word(kPaletteCountOffset / 4);
  if (!record.holds(kPixelsOffset, pixelBytes)) return false;
  const zvt::Record bits = record.sub(kPixelsOffset, pixelBytes);
  const std::size_t paletteAt = roundUpToWord(kPixelsOffset + std::size_t{pixelBytes});
  if (paletteCount > 0 && !record.holds(paletteAt, std::uint64_t{paletteCount} * sizeof(ColorRef))) return false;
  const std::vector<ColorRef> palette = record.readArray<ColorRef>(paletteAt, paletteCount);
  const std::optional<std::vector<ColorRef>> pixels = decode(header, bits, palette);
  if (!pixels) return false;

  // The destination is in the section's units; the embedding's rectangle holds the whole section. A section that
  // never gave its size is as large as the bitmap's destination.
  const std::int64_t left = record.signedWord(0), top = record.signedWord(1);
  const std::int64_t right = record.signedWord(2), bottom = record.signedWord(3);
  const std::int64_t spanX = extent_.width > 0 ? extent_.width : std::abs(right - left);
  const std::int64_t spanY = extent_.height > 0 ? extent_.height : std::abs(bottom - top);
  const std::int64_t originX = extent_.width > 0 ? 0 : std::min(left, right);
  const std::int64_t originY = extent_.height > 0 ? 0 : std::min(top, bottom);
  if (spanX <= 0 || spanY <= 0) return false;
  const Target& target = targets_.back();
  const auto mapX = [&](std::int64_t v) { return target.x + (v - originX) * target.width / spanX; };
  const auto mapY = [&](std::int64_t v) { return target.y + (v - originY) * target.height / spanY; };
  const std::int64_t x0 = mapX(std::min(left, right)), x1 = mapX(std::max(left, right));
  const std::int64_t y0 = mapY(std::min(top, bottom)), y1 = mapY(std::max(top, bottom));
  if (x1 <= x0 || y1 <= y0) return false;

  zvt::ZVHTML5Drawing* drawing = document_.currentDrawing();
  if (!drawing) return false;
  zvt::String reference;
  zvt::OutputStream* stream = document_.openResource(zvt::ResourceType::Png, "image", &reference);
  if (!stream) return false;
  const bool written = zvt::PNGWriter::writeRgb(*stream, static_cast<std::uint32_t>(header.width),
                                                static_cast<std::uint32_t>(header.height), *pixels);
  document_.closeResource(stream);
  if (!written) return false;
  drawing->svg().image(reference.c_str(), zvt::saturate(x0), zvt::saturate(y0), zvt::saturate(x1 - x0),
                       zvt::saturate(y1 - y0));
  return true;
}

}  // namespace host::svg
