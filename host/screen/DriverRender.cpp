#include "host/screen/DriverRender.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "abi/ChunkRecords.h"

namespace host {

namespace {

constexpr ColorRef kPaper = 0xFFFFFF;
/// The size in inches that the engine takes a drawing without a resolution to have, and the largest side in inches of
/// a slide that it exports.
constexpr double kEngineDocumentInches = 10;
constexpr int kSlideLimitInches = 10;
/// Option 0x528A1's value that keeps the target rectangle as the host gives it.
constexpr std::uint32_t kKeepTarget = 2;

RenderError failure(const Outcome& outcome) {
  const std::uint32_t code = outcome.bailOut ? *outcome.bailOut : outcome.result;
  return RenderError(code, "the engine failed with code " + std::to_string(code));
}

/// Where a message puts a section: as the document spells it.
std::string sectionName(std::uint32_t section) { return "sections[" + std::to_string(section) + "]"; }

const CHSECTIONINFOtag sectionInfo(const Document& document, std::uint32_t page) {
  CHSECTIONINFOtag info;
  if (CHGetSectionInfo(document.handle(), page, &info) != Result::Ok) {
    throw RenderError("the document has no " + sectionName(page));
  }
  return info;
}

/// The page's vector header: the first one in any of its runs, since how a section is cut into runs changes nothing
/// that is drawn.
SOVECTORHEADERtag vectorHeader(const Document& document, std::uint32_t page) {
  const CHSECTIONINFOtag info = sectionInfo(document, page);
  for (std::uint32_t index = info.firstRun; index - info.firstRun < info.runCount; ++index) {
    const Run* run = document.run(index);
    if (run == nullptr) break;
    for (const CHCHANGEITEMtag& item : run->items) {
      if (item.kind != +ItemKind::VectorHeader) continue;
      SOVECTORHEADERtag header;
      if (CHGetItem(document.handle(), static_cast<std::uint32_t>(ItemType::VectorHeader), item.value1, &header,
                    nullptr) == Result::Ok) {
        return header;
      }
    }
  }
  throw RenderError(sectionName(page) + ": not a vector drawing");
}

bool hasVectorHeader(const Document& document, std::uint32_t page) {
  try {
    vectorHeader(document, page);
    return true;
  } catch (const RenderError&) {
    return false;
  }
}

/// Has the host answer message 3382 with the page's first item, so that the engine starts there.
void startAt(DisplayHost& host, const Document& document, std::uint32_t page) {
  host.startAt(page, sectionInfo(document, page).firstItem);
}

std::uint64_t handleOf(const Document& document) { return reinterpret_cast<std::uint64_t>(document.handle()); }

}  // namespace

std::optional<std::uint32_t> firstDrawing(const Document& document) {
  for (std::uint32_t page = 1; const std::optional<std::uint32_t> section = document.sectionOfPage(page); ++page) {
    if (hasVectorHeader(document, *section)) return section;
  }
  return std::nullopt;
}

/// Whether the header's image flags turn the page on its side, as the engine reads them: a quarter turn either way.
/// A quarter turn to the left counts only alone, since the engine takes a half turn before it.
bool turnedOnItsSide(std::uint32_t imageFlags) {
  const auto has = [&](ImageFlag flag) { return (imageFlags & static_cast<std::uint32_t>(flag)) != 0; };
  return has(ImageFlag::Rotate90) || (has(ImageFlag::Rotate270) && !has(ImageFlag::Rotate180));
}

struct Resolution {
  double horizontal;
  double vertical;
};

/// The page's units per inch as the engine takes them from its header: one resolution stands for both, and without
/// either the engine sees the drawing as a page of about ten inches, at no less than 96 units per inch.
Resolution resolutionOf(const SOVECTORHEADERtag& header, double width, double height) {
  int horizontal = header.hdpi != 0 ? header.hdpi : header.vdpi;
  int vertical = header.vdpi != 0 ? header.vdpi : horizontal;
  if (horizontal == 0) {
    horizontal = vertical = static_cast<int>(
        std::clamp(std::min(width, height) / kEngineDocumentInches, double{kPageDpi}, double{INT32_MAX}));
  }
  // Negative resolutions count as the smallest there is.
  return {static_cast<double>(std::max(horizontal, 1)), static_cast<double>(std::max(vertical, 1))};
}

GDIPOINTtag pageImageSize(const Document& document, std::uint32_t page, std::optional<int> width) {
  const SOVECTORHEADERtag header = vectorHeader(document, page);
  double units = std::abs(static_cast<double>(header.bounds.right) - header.bounds.left);
  double height = std::abs(static_cast<double>(header.bounds.bottom) - header.bounds.top);
  if (turnedOnItsSide(header.imageFlags)) std::swap(units, height);
  if (units <= 0 || height <= 0) throw RenderError(sectionName(page) + ": the page has no size");
  double pixels;
  if (width) {
    pixels = *width;
  } else {
    const Resolution dpi = resolutionOf(header, units, height);
    pixels = units / dpi.horizontal * kPageDpi;
    const double tall = height / dpi.vertical * kPageDpi;
    const double largest = std::max(pixels, tall);
    // A slide is never shown larger than the engine shows it in an export, nor any page larger than a picture may be.
    const double limit = document.sections()[page].type == SectionType::Presentation
                             ? std::min<double>(kSlideLimitInches * kPageDpi, kMaxPageSide)
                             : kMaxPageSide;
    if (largest > limit) pixels *= limit / largest;
  }
  const double scale = pixels / units;
  const int w = std::max(1, static_cast<int>(std::lround(pixels)));
  const int h = std::max(1, static_cast<int>(std::lround(height * scale)));
  if (w > kMaxPageSide * 4 || h > kMaxPageSide * 4) throw RenderError("the picture would be too large");
  return {w, h};
}

std::unique_ptr<DeviceContext> drawPage(DEProcFunction entry, const Document& document, std::uint32_t page,
                                        std::optional<int> width) {
  const GDIPOINTtag size = pageImageSize(document, page, width);
  auto image = std::make_unique<DeviceContext>(size.x, size.y);
  image->clear(kPaper);

  DisplayHost host(entry, handleOf(document));
  startAt(host, document, page);
  host.options().set(static_cast<std::uint32_t>(HostOption::Placement), kKeepTarget);
  ZQRDDRAWTORECTtag request;
  request.targetLeft = request.targetTop = 0;
  request.targetRight = size.x;
  request.targetBottom = size.y;
  request.resolution = kPageDpi;
  const Outcome drawn = host.drawToRect(*image, request);
  if (drawn.bailOut || drawn.result != static_cast<std::uint32_t>(Result::Finished)) {
    throw failure(drawn);
  }
  return image;
}

std::unique_ptr<DeviceContext> drawWindow(DEProcFunction entry, const Document& document, std::uint32_t page, int width,
                                          int height) {
  DisplayHost host(entry, handleOf(document), width, height);
  startAt(host, document, page);
  if (const Outcome shown = host.openWindow(); shown.bailOut) throw failure(shown);
  auto image = std::make_unique<DeviceContext>(width, height);
  cairo_t* cairo = image->cairo();
  cairo_set_source_surface(cairo, host.window()->surface().surface(), 0, 0);
  cairo_paint(cairo);
  cairo_surface_flush(image->surface());
  host.send(DisplayMessage::Close);
  return image;
}

void writePng(DeviceContext& image, const std::filesystem::path& path) {
  cairo_surface_flush(image.surface());
  if (cairo_surface_write_to_png(image.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw RenderError("cannot write " + path.string());
  }
}

}  // namespace host

namespace host {

std::string encodePng(DeviceContext& image) {
  cairo_surface_flush(image.surface());
  std::string bytes;
  const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(image.surface(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
    throw RenderError("cannot encode the picture as PNG");
  }
  return bytes;
}

}  // namespace host
