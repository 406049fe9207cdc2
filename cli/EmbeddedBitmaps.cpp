/*
 * Turns the first usable inline bitmap of a chunker section into a PNG resource and places it in
 * the current SVG drawing. The embedding callbacks keep a stack of rectangles, and the innermost
 * one says where the image goes, so start_embedding has to come before the section's runs. Both
 * section callbacks pass their run to drawRun until one succeeds, and drawn_ then holds off the
 * rest of that section. drawRun decodes the record with imageOf, which yields null for a malformed
 * bitmap, and cairo encodes the result into the document's resource stream.
 */
#include "EmbeddedBitmaps.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "abi/Records.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/String.h"
#include "zvt/stream/ChunkerReader.h"

namespace cli {

namespace {

/// An inline bitmap record: the rectangle it is drawn into, its header, the byte counts of its pixels and its palette
/// entries, then the pixels, each row `bytesPerLine` after the one above.
constexpr std::size_t kHeaderOffset = 16;
constexpr std::size_t kCountsOffset = kHeaderOffset + sizeof(tagSOBITMAPHEADER);
constexpr std::size_t kPixelsOffset = kCountsOffset + 8;

/// The pixel depths that an image is made of here: colour words and colour triples, 0x00BBGGRR in byte order.
constexpr std::uint32_t kWordPixels = 32;
constexpr std::uint32_t kTriplePixels = 24;

/// Bitmaps larger than this on either side are taken to be broken.
constexpr std::int32_t kMaxSide = 1 << 14;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// The bitmap as an opaque image, or null when its record does not hold what its header says.
Surface imageOf(const zvt::Record& record) {
  const auto header = record.read<tagSOBITMAPHEADER>(kHeaderOffset);
  if (header.width <= 0 || header.height <= 0 || header.width > kMaxSide || header.height > kMaxSide) return nullptr;
  if (header.bitsPerPixel != kWordPixels && header.bitsPerPixel != kTriplePixels) return nullptr;
  const std::uint32_t bytesPerPixel = header.bitsPerPixel / 8;
  const auto width = static_cast<std::uint32_t>(header.width);
  const auto height = static_cast<std::uint32_t>(header.height);
  // Rows may be padded but not short: three 24-bit pixels need at least 9 bytes, and 12 is
  // accepted. With sides capped at 16384, the product is at most 65536 and cannot wrap.
  if (header.bytesPerLine < width * bytesPerPixel) return nullptr;
  const zvt::Record pixels = record.sub(kPixelsOffset, std::size_t{header.bytesPerLine} * height);

  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, header.width, header.height));
  // Cairo reports a failed creation through the surface's status, not through a null pointer.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  // Cairo requires a flush before its pixels are touched directly, and mark_dirty afterwards.
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const std::span<const std::byte> bytes = pixels.bytes();
  for (std::uint32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t{y} * static_cast<std::size_t>(stride));
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::byte* pixel = bytes.data() + std::size_t{y} * header.bytesPerLine + std::size_t{x} * bytesPerPixel;
      const auto red = static_cast<std::uint32_t>(pixel[0]);
      const auto green = static_cast<std::uint32_t>(pixel[1]);
      const auto blue = static_cast<std::uint32_t>(pixel[2]);
      // Alpha is forced to full, so the premultiplied ARGB32 value equals the plain colour: bytes
      // 10, 20, 30 in hex become 0xFF102030. The fourth byte of a 32-bit pixel is ignored.
      row[x] = 0xFF000000u | red << 16 | green << 8 | blue;
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

cairo_status_t writeTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<zvt::OutputStream*>(closure)->write(std::as_bytes(std::span(data, length)));
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

unsigned int EmbeddedBitmaps::startChunkerSection(unsigned long long, unsigned long long, void* chunks, unsigned int,
                                                  unsigned int, unsigned int, const unsigned short*, unsigned int run,
                                                  unsigned int) {
  // Each section starts afresh, so an image drawn for the previous one does not suppress this
  // one's.
  drawn_ = false;
  // A section's bitmap may stand in its first run.
  if (chunks != nullptr) drawn_ = drawRun(chunks, run);
  return 0;
}

unsigned int EmbeddedBitmaps::chunkerDataRun(void* chunks, unsigned int run, unsigned int) {
  if (!drawn_ && chunks != nullptr) drawn_ = drawRun(chunks, run);
  return 0;
}

unsigned int EmbeddedBitmaps::endChunkerSection(void*) { return 0; }

void EmbeddedBitmaps::start_embedding(int x, int y, int width, int height, const GDIRECTtag*, unsigned int,
                                      unsigned int, unsigned int) {
  // The size is stored as right and bottom edges. The sums are made in 64 bits, so they cannot
  // overflow int before they are saturated.
  embeddings_.push_back({x, y, zvt::saturate(std::int64_t{x} + width), zvt::saturate(std::int64_t{y} + height)});
}

void EmbeddedBitmaps::end_embedding() {
  if (!embeddings_.empty()) embeddings_.pop_back();
}

bool EmbeddedBitmaps::drawRun(void* chunks, unsigned int run) {
  zvt::ChunkerReader reader(static_cast<HCHUNKER>(chunks));
  if (embeddings_.empty() || reader.setIdCurChange(chunk::itemId(run, 0)) != Result::Ok) return false;
  zvt::ZVHTML5Drawing* drawing = document_.currentDrawing();
  if (drawing == nullptr) return false;
  // The reader can advance into the following run, so the run number bounds the loop too.
  for (; !reader.atEnd() && reader.currentRun() == run; reader.advance()) {
    const zvt::ChunkItem item = reader.item();
    if (!item.is(ItemKind::InlineBitmap)) continue;
    Surface image = imageOf(item.record);
    // A malformed bitmap ends this run's search before a resource is opened; drawn_ stays false,
    // so a later run may still supply the image.
    if (!image) return false;
    zvt::String reference;
    zvt::OutputStream* stream = document_.openResource(zvt::ResourceType::Png, "image", &reference);
    if (stream == nullptr) return false;
    cairo_surface_write_to_png_stream(image.get(), writeTo, stream);
    document_.closeResource(stream);
    const GDIRECTtag& at = embeddings_.back();
    // The edges are turned back into a width and height here, after openResource has been given
    // the reference to fill.
    drawing->svg().image(reference.c_str(), at.left, at.top, at.right - at.left, at.bottom - at.top);
    return true;
  }
  return false;
}

}  // namespace cli
