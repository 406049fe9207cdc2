#include "zvt/svg/PNGWriter.h"

#include <png.h>

#include <vector>

namespace zvt {

namespace {

constexpr png_byte kMaskedForeground = 127;  // the alphas of a masked pattern's two colours
constexpr png_byte kMaskedBackground = 0;
constexpr std::uint32_t kLargestSide = 1u << 16;

void writeToStream(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<OutputStream*>(png_get_io_ptr(png));
  out->write(std::as_bytes(std::span(data, length)));
}

void flushStream(png_structp png) { static_cast<OutputStream*>(png_get_io_ptr(png))->flush(); }

}  // namespace

bool PNGWriter::writeIndexed(OutputStream& out, std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth,
                             std::uint32_t bytesPerRow, std::span<const std::uint8_t> rows, const PngPalette& palette,
                             bool masked) {
  if (bitDepth != 1 && bitDepth != 2 && bitDepth != 4 && bitDepth != 8) return false;
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return false;
  const std::uint64_t rowBytes = (std::uint64_t{width} * bitDepth + 7) / 8;
  if (bytesPerRow < rowBytes || std::uint64_t{bytesPerRow} * (height - 1) + rowBytes > rows.size()) return false;

  // Encoded into memory first, so that a failure leaves the stream untouched.
  struct Buffer final : OutputStream {
    std::vector<std::byte> bytes;
    void write(std::span<const std::byte> more) override { bytes.insert(bytes.end(), more.begin(), more.end()); }
  } buffer;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &buffer, writeToStream, flushStream);
  png_set_IHDR(png, info, width, height, bitDepth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[2];
  for (std::size_t i = 0; i < 2; ++i)
    colours[i] = {static_cast<png_byte>(palette[i] & 0xFF), static_cast<png_byte>((palette[i] >> 8) & 0xFF),
                  static_cast<png_byte>((palette[i] >> 16) & 0xFF)};
  png_set_PLTE(png, info, colours, 2);
  png_byte alphas[2] = {kMaskedForeground, kMaskedBackground};
  if (masked) png_set_tRNS(png, info, alphas, 2, nullptr);
  png_write_info(png, info);
  for (std::uint32_t y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(rows.data() + std::size_t{y} * bytesPerRow));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  out.write(buffer.bytes);
  return true;
}

}  // namespace zvt
