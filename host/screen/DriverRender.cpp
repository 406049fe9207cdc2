#include "host/screen/DriverRender.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "abi/ChunkRecords.h"
#include "zvt/geometry/Resolution.h"

namespace host {

namespace {

constexpr ColorRef kPaper = 0xFFFFFF;
/// The largest side in inches of a slide that the engine exports.
constexpr int kSlideLimitInches = 10;
/// Option 0x528A1's value that keeps the target rectangle as the host gives it.
constexpr std::uint32_t kKeepTarget = 2;

/// Whether a message failed: the engine bailed out, or answered a code where it answers 0.
bool failed(const Outcome& outcome) { return outcome.bailOut || outcome.result != 0; }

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

namespace {

/// Whether the header's image flags turn the page on its side, as the engine reads them: a quarter turn either way.
/// A quarter turn to the left counts only alone, since the engine takes a half turn before it.
bool turnedOnItsSide(std::uint32_t imageFlags) {
  const auto has = [&](ImageFlag flag) { return (imageFlags & static_cast<std::uint32_t>(flag)) != 0; };
  return has(ImageFlag::Rotate90) || (has(ImageFlag::Rotate270) && !has(ImageFlag::Rotate180));
}

/// Within this of a whole pixel, a scaled side is that pixel: scaling the larger side to its limit gives the limit.
constexpr double kWhole = 1e-6;
/// How many pixels a picture may have along its larger side before the host gives up on it.
constexpr int kMaxPictureSide = kMaxPageSide * 4;

/// A page as a picture: its size in pixels, and the scales from its units to them.
struct PagePicture {
  GDIPOINTtag size;
  std::pair<float, float> scales;
  /// The page was larger than a picture of its own size may be, and was reduced to fit.
  bool reduced = false;
};

PagePicture pagePicture(const Document& document, std::uint32_t page, std::optional<int> width) {
  const SOVECTORHEADERtag header = vectorHeader(document, page);
  std::int64_t across = std::abs(std::int64_t{header.bounds.right} - header.bounds.left);
  std::int64_t down = std::abs(std::int64_t{header.bounds.bottom} - header.bounds.top);
  if (across == 0 || down == 0) throw RenderError(sectionName(page) + ": the page has no size");
  // Each axis by its own resolution, as the engine sizes the page on every road.
  zvt::PageResolution resolution = zvt::pageResolution(header.hdpi, header.vdpi, across, down);
  if (turnedOnItsSide(header.imageFlags)) {
    std::swap(across, down);
    std::swap(resolution.horizontal, resolution.vertical);
  }
  const auto pixelsAcross =
      static_cast<double>(std::max<std::int64_t>(zvt::devicePixels(across, kPageDpi, resolution.horizontal), 1));
  const auto pixelsDown =
      static_cast<double>(std::max<std::int64_t>(zvt::devicePixels(down, kPageDpi, resolution.vertical), 1));
  double scale = 1;
  bool reduced = false;
  if (width) {
    scale = *width / pixelsAcross;
  } else {
    // A slide is never shown larger than the engine shows it in an export, nor any page larger than a picture may be.
    const double largest = std::max(pixelsAcross, pixelsDown);
    const bool slide = document.sections()[page].type == SectionType::Presentation;
    const double limit = slide ? std::min<double>(kSlideLimitInches * kPageDpi, kMaxPageSide) : kMaxPageSide;
    if (largest > limit) scale = limit / largest;
    reduced = largest > kMaxPageSide && (!slide || kSlideLimitInches * kPageDpi > kMaxPageSide);
  }
  // Sizes that are not whole are cut, as the export cuts them.
  const auto side = [scale](double pixels) { return std::max(1.0, std::floor(pixels * scale + kWhole)); };
  const double w = width ? *width : side(pixelsAcross);
  const double h = side(pixelsDown);
  if (w > kMaxPictureSide || h > kMaxPictureSide) {
    throw RenderError(sectionName(page) + ": the picture would be " + std::to_string(std::lround(w)) + " by " +
                      std::to_string(std::lround(h)) + " pixels, more than the " + std::to_string(kMaxPictureSide) +
                      " a side that a picture may have");
  }
  const GDIPOINTtag size{static_cast<int>(w), static_cast<int>(h)};
  return {size,
          zvt::pageScales(size.x, size.y, across, down, static_cast<unsigned>(resolution.horizontal),
                          static_cast<unsigned>(resolution.vertical)),
          reduced};
}

}  // namespace

GDIPOINTtag pageImageSize(const Document& document, std::uint32_t page, std::optional<int> width) {
  return pagePicture(document, page, width).size;
}

std::optional<std::pair<float, float>> ownPageScales(const Document& document, std::uint32_t page) {
  try {
    return pagePicture(document, page, std::nullopt).scales;
  } catch (const RenderError&) {
    return std::nullopt;
  }
}

void checkDrawable(const Document& document, std::uint32_t section) { pagePicture(document, section, std::nullopt); }

bool pageIsReduced(const Document& document, std::uint32_t page) {
  return pagePicture(document, page, std::nullopt).reduced;
}

std::unique_ptr<DeviceContext> drawPage(DEProcFunction entry, const Document& document, std::uint32_t page,
                                        std::optional<int> width, std::vector<EmbeddingFailure>* failures) {
  const PagePicture picture = pagePicture(document, page, width);
  const GDIPOINTtag size = picture.size;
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
  // The page is scaled onto the picture as the export scales it, which may leave a sliver of the picture unused.
  const Outcome drawn = host.drawToRect(*image, request, picture.scales);
  if (failures != nullptr) *failures = host.embeddingFailures();
  if (drawn.bailOut || drawn.result != static_cast<std::uint32_t>(Result::Finished)) {
    throw failure(drawn);
  }
  return image;
}

std::unique_ptr<DeviceContext> drawWindow(DEProcFunction entry, const Document& document, std::uint32_t page, int width,
                                          int height, std::vector<EmbeddingFailure>* failures) {
  DisplayHost host(entry, handleOf(document), width, height);
  startAt(host, document, page);
  const Outcome shown = host.openWindow();
  if (failures != nullptr) *failures = host.embeddingFailures();
  if (failed(shown)) throw failure(shown);
  if (const Outcome closed = host.send(DisplayMessage::Close); failed(closed)) throw failure(closed);
  // The picture is the window's own image, kept when the window goes: a window as large as a picture may be holds
  // one such image, not two.
  cairo_surface_t* shownImage = host.window()->surface().surface();
  cairo_surface_flush(shownImage);
  return std::make_unique<DeviceContext>(shownImage);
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
