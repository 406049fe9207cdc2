/*
 * Draws the bitmaps and drawings of embedded graphics into the current SVG drawing, each as a PNG
 * resource with an image element that refers to it. start_embedding pushes the target area,
 * startChunkerSection decides whether the section can be drawn there, and chunkerDataRun walks the
 * items, keeping the extent from a header for the bitmaps after it. A null chunker_ means that
 * nothing is to be drawn, and data runs then finish at once. Embeddings nest, so each start needs
 * its end.
 */
#include "host/svg/BitmapProcessor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "abi/Chunk.h"
#include "abi/Records.h"
#include "abi/Result.h"
#include "garvel/interfaces/ZVHTML5Document.h"
#include "host/document/Document.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/stream/Record.h"
#include "zvt/svg/PNGWriter.h"

namespace host::svg {

namespace {

constexpr auto kFinished = static_cast<unsigned int>(Result::Finished);

/// No side of a bitmap is drawn larger than this many pixels.
constexpr std::int32_t kMaxSide = 1 << 14;

/// The pixels of a bitmap, rows from the top: 1, 4 and 8 bits index the palette (most significant bits first), 24
/// and 32 bits are 0x00BBGGRR pixels. Nothing when the bytes do not hold the image or an index misses the palette.
std::optional<std::vector<ColorRef>> decode(const tagSOBITMAPHEADER& header, const zvt::Record& bits,
                                            const std::vector<ColorRef>& palette) {
  const std::uint32_t depth = header.bitsPerPixel;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return std::nullopt;
  // Checked before the casts to unsigned, which would turn a negative side into a huge one. The
  // limit also bounds the memory taken for the pixels below.
  if (header.width <= 0 || header.height <= 0 || header.width > kMaxSide || header.height > kMaxSide)
    return std::nullopt;
  const auto width = static_cast<std::uint32_t>(header.width);
  const auto height = static_cast<std::uint32_t>(header.height);
  // Rounded up to whole bytes: 10 pixels of 1 bit need 2 bytes.
  const std::uint64_t rowBytes = (std::uint64_t{width} * depth + 7) / 8;
  const std::uint64_t stride = header.bytesPerLine;
  // The last row needs only its pixels, not its padding: 3 rows with a stride of 4 and 2 bytes of
  // pixels need 10 bytes, not 12.
  if (stride < rowBytes || !bits.holds(0, stride * (height - 1) + rowBytes)) return std::nullopt;

  std::vector<ColorRef> pixels(std::size_t{width} * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::size_t row = stride * y;
    for (std::uint32_t x = 0; x < width; ++x) {
      ColorRef colour = 0;
      if (depth <= 8) {
        const std::uint64_t bit = std::uint64_t{x} * depth;
        // Pixel 2 at 4 bits starts at bit 8, so it is in byte 1 with shift 4, the high half; pixel
        // 3 starts at bit 12 and has shift 0, the low half.
        const unsigned shift = 8 - depth - static_cast<unsigned>(bit % 8);
        const unsigned index = bits.read<std::uint8_t>(row + bit / 8) >> shift & ((1u << depth) - 1);
        if (index >= palette.size()) return std::nullopt;
        colour = palette[index];
      } else {
        const std::size_t at = row + std::size_t{x} * (depth / 8);
        // For 32 bits the fourth byte of each pixel is passed over.
        colour = ColorRef{bits.read<std::uint8_t>(at)} | ColorRef{bits.read<std::uint8_t>(at + 1)} << 8 |
                 ColorRef{bits.read<std::uint8_t>(at + 2)} << 16;
      }
      pixels[std::size_t{y} * width + x] = colour & 0xFFFFFF;
    }
  }
  return pixels;
}

/// The pixels of a drawing's picture over `area`: as many as the area takes in the whole picture at `pixelsPerUnit`,
/// or one a unit outside a drawing, reduced to at most kMaxPictureSide a side with the picture's shape kept.
std::pair<int, int> pictureSize(const Area& area, std::optional<std::pair<double, double>> pixelsPerUnit) {
  const auto [xScale, yScale] = pixelsPerUnit.value_or(std::pair{1.0, 1.0});
  const double width = static_cast<double>(area.right - area.left) * xScale;
  const double height = static_cast<double>(area.bottom - area.top) * yScale;
  // One factor for both sides keeps the shape: if the longer side is twice the limit, both are
  // halved. An area without size divides by zero in floating point, which leaves the factor at 1,
  // and the picture becomes 1 by 1.
  const double reduction = std::min(1.0, BitmapProcessor::kMaxPictureSide / std::max(width, height));
  const auto pixels = [reduction](double side) { return std::max(1, static_cast<int>(std::lround(side * reduction))); };
  return {pixels(width), pixels(height)};
}

}  // namespace

void BitmapProcessor::start_embedding(int x, int y, int width, int height, const GDIRECTtag* crop, unsigned int flags,
                                      unsigned int, unsigned int) {
  // The depth is counted even when the level is turned away, so that the matching end_embedding
  // can tell that no target was pushed for it.
  if (++depth_ > kMaxDepth) return;
  const GDIRECTtag percent = crop ? *crop : GDIRECTtag{};
  // Widened before adding, so a frame near the end of the int range does not overflow.
  const Area frame{x, y, std::int64_t{x} + width, std::int64_t{y} + height};
  targets_.push_back({frame, uncroppedArea(frame, percent), clipsToFrame(percent, flags)});
}

void BitmapProcessor::end_embedding() {
  if (depth_ == 0) return;
  // Compares the depth before it is lowered: a level beyond kMaxDepth has no target, and popping
  // here would take that of an outer level. An end without a start has already returned.
  if (depth_-- <= kMaxDepth) targets_.pop_back();
}

unsigned int BitmapProcessor::startChunkerSection(unsigned long long, unsigned long long, void* chunks, unsigned int,
                                                  unsigned int section, unsigned int, const unsigned short*,
                                                  unsigned int run, unsigned int changeItem) {
  // An extent left over from an earlier section would misplace this section's bitmaps.
  extent_ = {};
  // Outside an embedding, or deeper than it may nest, there is nowhere to draw: the walk passes over the section.
  chunker_ = targets_.size() == depth_ && !targets_.empty() ? chunks : nullptr;
  const Document* graphic = Document::from(static_cast<HCHUNKER>(chunks));
  if (chunker_ && graphic && section < graphic->sections().size() && isDrawing(graphic->sections()[section].type)) {
    // A drawing is drawn whole at its start; its runs hold nothing more for this processor.
    drawDrawing(*graphic, section);
    // Cleared whether or not the drawing succeeded, so later data runs of this section return
    // kFinished.
    chunker_ = nullptr;
  }
  // The section's first run comes with its start; later ones come as data runs.
  return chunker_ ? chunkerDataRun(chunks, run, changeItem) : kFinished;
}

unsigned int BitmapProcessor::chunkerDataRun(void* chunks, unsigned int run, unsigned int changeItem) {
  if (!chunker_ || chunks != chunker_) return kFinished;
  const auto chunker = static_cast<HCHUNKER>(chunks);
  CHRUNtag info;
  if (CHGetRun(chunker, run, &info) != Result::Ok || !info.items) return kFinished;
  const zvt::Record records(info.records, info.recordsLength);
  // The low 16 bits of changeItem are an item index that counts only in the run it names. An index
  // of 5 there skips items 0 to 4; other runs start at item 0.
  const std::uint32_t first = chunk::runOf(changeItem) == run ? changeItem & 0xFFFF : 0;
  for (std::uint32_t i = first; i < info.itemCount; ++i) {
    const CHCHANGEITEMtag& item = info.items[i];
    switch (static_cast<ItemKind>(item.kind)) {
      case ItemKind::Break:
        // Paragraph breaks may stand between the items; at any other break the walk of this
        // section is over.
        if (item.value1 != static_cast<std::uint32_t>(BreakKind::Paragraph)) return kFinished;
        break;
      case ItemKind::BitmapHeader:
      case ItemKind::VectorHeader:
        // The header has to come before its bitmap, because drawBitmap places by extent_. A header
        // that yields no extent leaves the earlier value standing.
        if (const std::optional<SectionExtent> extent = extentOf(chunker, item)) extent_ = *extent;
        break;
      case ItemKind::InlineBitmap:
        // value1 is the offset and value2 the length within the run's records. A range that does
        // not fit is skipped and the walk goes on.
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

// Needs a target on the stack, which startChunkerSection checks before it sets chunker_. Decoding
// and placing come before the resource is opened, so a bitmap that fails either leaves no resource
// behind.
bool BitmapProcessor::drawBitmap(std::span<const std::uint8_t> bytes) {
  const std::optional<InlineBitmap> bitmap = readInlineBitmap(bytes);
  if (!bitmap) return false;
  const zvt::Record bits(bitmap->pixels.data(), bitmap->pixels.size());
  const std::optional<std::vector<ColorRef>> pixels = decode(bitmap->header, bits, bitmap->palette);
  if (!pixels) return false;
  const Target& target = targets_.back();
  if (!target.whole) return false;
  const Document* section = Document::from(static_cast<HCHUNKER>(chunker_));
  const OnPage onPage = bitmapsOnPage(*target.whole, section ? section->pageFlags() : 0);
  // Placed in the unturned area; the matrix toPage then carries the result to the page in
  // writeImage.
  const std::optional<Area> placed = placeBitmap(bitmap->destination, extent_, onPage.unturned);
  if (!placed) return false;

  const zvt::String reference = writeResource([&](zvt::OutputStream& stream) {
    return zvt::PNGWriter::writeRgb(stream, static_cast<std::uint32_t>(bitmap->header.width),
                                    static_cast<std::uint32_t>(bitmap->header.height), *pixels);
  });
  if (reference.empty()) return false;
  writeImage(target, reference.c_str(), *placed, onPage.toPage);
  return true;
}

bool BitmapProcessor::drawDrawing(const Document& graphic, std::uint32_t section) {
  const Target& target = targets_.back();
  if (!drawings_ || !target.whole) return false;
  // The size follows the whole graphic, not just the visible frame, because the picture is laid
  // over the whole area and the clip cuts it afterwards.
  const auto [width, height] = pictureSize(*target.whole, document_.pixelsPerUnit());
  const std::optional<std::string> png = drawings_(graphic, section, width, height);
  if (!png) return false;
  const zvt::String reference = writeResource([&](zvt::OutputStream& stream) {
    stream.write(std::as_bytes(std::span(png->data(), png->size())));
    return true;
  });
  if (reference.empty()) return false;
  // The drawing has drawn itself with its own mirror and turn: the picture stands upright over the whole graphic.
  writeImage(target, reference.c_str(), *target.whole, zvt::Matrix{});
  return true;
}

// Returns the new resource's reference, or an empty string when there is no current drawing, the
// stream cannot be opened or the writer reports failure. Callers must not place an image on an
// empty one.
zvt::String BitmapProcessor::writeResource(const std::function<bool(zvt::OutputStream&)>& write) {
  if (!document_.currentDrawing()) return {};
  zvt::String reference;
  zvt::OutputStream* stream = document_.openResource(zvt::ResourceType::Png, "image", &reference);
  if (!stream) return {};
  const bool written = write(*stream);
  // Closed before the result is looked at, so a failed write does not leave the stream open.
  document_.closeResource(stream);
  return written ? reference : zvt::String{};
}

// Uses the current drawing without a test: both callers get here only with a reference from
// writeResource, which gives none without a drawing.
void BitmapProcessor::writeImage(const Target& target, const char* reference, const Area& placed,
                                 const zvt::Matrix& onPage) {
  zvt::ZVSVG& svg = document_.currentDrawing()->svg();
  const auto saturated = [](std::int64_t value) { return zvt::saturate(value); };
  if (target.clip) {
    // The counter gives each clip path an id of its own, so one image does not pick up another's
    // frame.
    const std::string id = "host-frame-clip-" + std::to_string(++clipCount_);
    zvt::ZVSVG& definitions = svg.definitions();
    definitions.beginClipPath(id.c_str());
    definitions.rect(saturated(target.frame.left), saturated(target.frame.top),
                     saturated(target.frame.right - target.frame.left),
                     saturated(target.frame.bottom - target.frame.top));
    definitions.endClipPath();
    svg.beginGroup(nullptr, nullptr, ("url(#" + id + ")").c_str());
  }
  const bool moved = !onPage.isIdentity();
  // The turning group goes inside the clipping group. The frame is in page coordinates, and the
  // other way round it would be turned along with the picture.
  if (moved) svg.beginGroup(&onPage, nullptr, nullptr);
  svg.image(reference, saturated(placed.left), saturated(placed.top), saturated(placed.right - placed.left),
            saturated(placed.bottom - placed.top));
  if (moved) svg.endGroup();
  if (target.clip) svg.endGroup();
}

}  // namespace host::svg
