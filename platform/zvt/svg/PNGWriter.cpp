/*
 * Turns rows of palette indices or colour values into PNG files with libpng. Both public writers
 * check their input first, then hand the shared encoder two callbacks, one to fill in the header
 * and one to supply each row, so that libpng's order of calls and its error handling stand in one
 * place. libpng's output gathers in memory and goes to the caller's stream in a single write once
 * the image is complete.
 */
#include "zvt/svg/PNGWriter.h"

#include <png.h>

#include <vector>

namespace zvt {

namespace {

constexpr png_byte kMaskedForeground = 127;  // the alphas of a masked pattern's two colours
constexpr png_byte kMaskedBackground = 0;
constexpr std::uint32_t kLargestSide = 1u << 16;

void writeToStream(png_structp png, png_bytep data, png_size_t length) {
  // The pointer is the one given to png_set_write_fn: the memory buffer, not the caller's stream.
  auto* out = static_cast<OutputStream*>(png_get_io_ptr(png));
  out->write(std::as_bytes(std::span(data, length)));
}

void flushStream(png_structp png) { static_cast<OutputStream*>(png_get_io_ptr(png))->flush(); }

}  // namespace

namespace {

/// Encodes into memory first, so that a failure leaves the stream untouched. `describe` sets the header and any
/// palette; `row(y)` gives the bytes of row y.
template <typename Describe, typename Row>
bool encode(OutputStream& out, std::uint32_t height, Describe&& describe, Row&& row) {
  struct Buffer final : OutputStream {
    std::vector<std::byte> bytes;
    void write(std::span<const std::byte> more) override { bytes.insert(bytes.end(), more.begin(), more.end()); }
  } buffer;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // With no error handler of its own, a libpng error in any later call jumps back here, where
  // setjmp then returns nonzero. Such a jump runs no destructors, so the callbacks must keep no
  // object that needs one across a libpng call.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &buffer, writeToStream, flushStream);
  describe(png, info);
  png_write_info(png, info);
  for (std::uint32_t y = 0; y < height; ++y) png_write_row(png, row(y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  out.write(buffer.bytes);
  return true;
}

// Both limits are inclusive, 1 to 65536. Refusing 0 also keeps `height - 1` in writeIndexed from
// wrapping.
bool sizeFits(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

}  // namespace

bool PNGWriter::writeIndexed(OutputStream& out, std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth,
                             std::uint32_t bytesPerRow, std::span<const std::uint8_t> rows, const PngPalette& palette,
                             bool masked) {
  if (bitDepth != 1 && bitDepth != 2 && bitDepth != 4 && bitDepth != 8) return false;
  if (!sizeFits(width, height)) return false;
  // Bits rounded up to whole bytes: 10 pixels at 1 bit take (10 + 7) / 8 = 2 bytes.
  const std::uint64_t rowBytes = (std::uint64_t{width} * bitDepth + 7) / 8;
  // The last row needs only its own bytes, not the full stride: 3 rows of 2 bytes, 4 apart, need 4
  // * 2 + 2 = 10. The sum runs in 64 bits so that a large stride cannot overflow it.
  if (bytesPerRow < rowBytes || std::uint64_t{bytesPerRow} * (height - 1) + rowBytes > rows.size()) return false;

  png_color colours[2];
  for (std::size_t i = 0; i < 2; ++i)
    colours[i] = {static_cast<png_byte>(palette[i] & 0xFF), static_cast<png_byte>((palette[i] >> 8) & 0xFF),
                  static_cast<png_byte>((palette[i] >> 16) & 0xFF)};
  png_byte alphas[2] = {kMaskedForeground, kMaskedBackground};
  return encode(
      out, height,
      [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, width, height, bitDepth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Two entries at every bit depth, so the rows may hold no index but 0 and 1.
        png_set_PLTE(png, info, colours, 2);
        if (masked) png_set_tRNS(png, info, alphas, 2, nullptr);
      },
      [&](std::uint32_t y) { return const_cast<png_bytep>(rows.data() + std::size_t{y} * bytesPerRow); });
}

bool PNGWriter::writeRgb(OutputStream& out, std::uint32_t width, std::uint32_t height,
                         std::span<const ColorRef> pixels) {
  if (!sizeFits(width, height) || pixels.size() != std::size_t{width} * height) return false;
  constexpr std::size_t kChannels = 3;
  // One row's buffer serves the whole image, since png_write_row copies the row before the next is
  // asked for.
  std::vector<png_byte> row(std::size_t{width} * kChannels);
  return encode(
      out, height,
      [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
      },
      [&](std::uint32_t y) {
        for (std::uint32_t x = 0; x < width; ++x) {
          const ColorRef colour = pixels[std::size_t{y} * width + x];
          // Red is the lowest byte: 0x00FF8040 is stored as 0x40, 0x80, 0xFF.
          row[x * kChannels] = static_cast<png_byte>(colour & 0xFF);
          row[x * kChannels + 1] = static_cast<png_byte>((colour >> 8) & 0xFF);
          row[x * kChannels + 2] = static_cast<png_byte>((colour >> 16) & 0xFF);
        }
        return row.data();
      });
}

}  // namespace zvt
