/*
 * Carries one vector drawing from start to end: it derives the pixel size and scales from the
 * source's bounding rectangle, opens an SVG drawing and a style context, and sets up an adapter
 * for the shapes. A section of its own and an embedded one are sized differently, then meet in
 * init; endSection takes down what init built. Text is made, drawn and destroyed by the host
 * through the frame wrapper, inside a beginDraw and endDraw bracket that names a device and a
 * palette in the page information. Symbols within a text frame come back as callbacks, which rely
 * on the rectangle and transform kept here for the current frame.
 */
#include "garvel/component/vecttosvg/VectorSection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "abi/Chunk.h"
#include "abi/DrawingLayer.h"
#include "abi/HostText.h"
#include "abi/Result.h"
#include "abi/Win32Emulation.h"
#include "garvel/interfaces/PageTransform.h"
#include "garvel/support/PageInfo.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/device/DeviceContext.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/Matrix.h"
#include "zvt/geometry/Resolution.h"
#include "zvt/pipeline/BailOut.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/stream/Record.h"
#include "zvt/style/CharStyle.h"
#include "zvt/style/Palette.h"

namespace vecttosvg {

using zvt::SVGAttribute;

namespace {

constexpr unsigned kSlideType = 7;  // slides may grow to ten inches each way whatever the limits
constexpr int kSlideLimitInches = 10;
constexpr unsigned kDiagramType = 8;  // sizes itself from the target when a side is nearly nothing
constexpr int kThinSide = 9;
// About 572.96, so a radian value times this gives tenths of a degree.
constexpr float kTenthsPerRadian = 1800 / 3.14159265f;
constexpr int kShapesPerComplexity = 10;
constexpr int kPointsPerComplexity = 30;
constexpr int kComplexityPerPath = 3;
constexpr std::uint32_t kFailed = 0xFFFFFFFF;
constexpr std::uint32_t kTransformItems = 7;  // the chunk stream's item type of symbol transform lists
// What the host is told that the page's text is formatted for while a drawing is open, and after it.
constexpr std::uint32_t kSvgFormatType = 1;
constexpr std::uint32_t kSvgOutputType = 2;
constexpr std::uint32_t kNoType = 0;
constexpr auto kNoValidFonts = static_cast<std::uint32_t>(Result::NoValidFonts);
constexpr std::uint32_t kBeginDrawLine = 895;
constexpr std::uint32_t kCutShort = 15;  // the information change of output cut by the limits

/// Pixels for a length in source units, at least one pixel.
int pixels(std::int64_t units, int dpi, unsigned sourceDpi) {
  // The clamp is done in 64 bits before the cast, so a huge drawing ends at INT32_MAX instead of
  // wrapping, and an empty one still has a side of 1 to divide by.
  return static_cast<int>(std::clamp<std::int64_t>(zvt::devicePixels(units, dpi, sourceDpi), 1, INT32_MAX));
}

// Only the bits under the mask are compared, so whatever else the colour value carries does not
// keep a brush from counting as white.
bool isWhiteSolid(const zvt::Brush& brush) {
  return brush.style() == zvt::BrushStyle::Solid && (brush.color() & kRgbMask) == 0xFFFFFF;
}

// Called inside the callables given to bracketed and unbracketed, whose handler turns the
// exception into a log entry and the fallback value; a null handle therefore does not reach the
// caller as an exception.
void requireHandle(void* handle) {
  if (!handle) throw zvt::Exception(Result::BadArgument, "Null text handle");
}

}  // namespace

// Rounds to the nearest tenth of a degree, halves away from zero. The cast truncates towards zero,
// so the half has to take the sign of the angle: a quarter turn gives 900, and minus an eighth of
// a turn gives -450.
int VectorSection::angleTenths(float radians) {
  const float a = kTenthsPerRadian * radians;
  return static_cast<int>(a > 0 ? a + 0.5f : a - 0.5f);
}

// Also serves a section that is dropped before endSection. The adapter was built on the style
// tracker and the drawing, so it goes before the context is closed; contextOpen_ keeps a context
// that endSection has already closed from being closed twice.
VectorSection::~VectorSection() {
  releaseDevice();
  adapter_.reset();
  if (contextOpen_ && settings_.styles) settings_.styles->endContext();
}

void VectorSection::startSection(unsigned type, const unsigned short* name, unsigned) {
  type_ = type;
  const zvt::ZVChunkerInfo& chunker = *settings_.chunkerInfo;
  const GDIRECTtag& header = chunker.vectorBoundingRect();
  // Widened before the subtraction, because the distance between two 32-bit edges may not fit in
  // 32 bits. An empty or reversed rectangle counts as one unit, which keeps the scale computation
  // away from a zero side.
  const std::int64_t w = std::max<std::int64_t>(std::int64_t{header.right} - header.left, 1);
  const std::int64_t h = std::max<std::int64_t>(std::int64_t{header.bottom} - header.top, 1);
  int dpi = std::max(settings_.dpi, 1);
  int W = pixels(w, dpi, chunker.vectorHDPI());
  int H = pixels(h, dpi, chunker.vectorVDPI());

  // For this type the ten inches replace the width and height limits, for example 960 pixels at 96
  // dpi; the area limit below still applies. For other types a limit of 0 or less means no limit.
  const int maxWidth = type == kSlideType ? kSlideLimitInches * dpi : settings_.maxWidth;
  const int maxHeight = type == kSlideType ? kSlideLimitInches * dpi : settings_.maxHeight;
  const int maxArea = settings_.maxArea;
  const bool over = (maxWidth > 0 && W > maxWidth) || (maxHeight > 0 && H > maxHeight) ||
                    (maxArea > 0 && std::int64_t{W} * H > maxArea);
  // The drawing is shrunk by lowering its dpi, not by scaling the pixel sizes, so both sides keep
  // their proportion and the dpi passed on agrees with the size. The smallest of the three factors
  // wins. At 96 dpi, 2000 by 1000 pixels with a width limit of 1000 gives 0.5, hence 48 dpi and
  // about 1000 by 500.
  if (over) {
    const float sw = maxWidth > 0 ? static_cast<float>(maxWidth) / static_cast<float>(W) : 1.0f;
    const float sh = maxHeight > 0 ? static_cast<float>(maxHeight) / static_cast<float>(H) : 1.0f;
    // Both sides shrink by the same factor, so the area shrinks by its square and the root is
    // needed: 2000 by 1000 pixels with an area limit of 500000 gives the root of 0.25, which is
    // 0.5.
    const float sa =
        maxArea > 0 ? zvt::Math::sqrt(static_cast<float>(maxArea) / (static_cast<float>(W) * static_cast<float>(H)))
                    : 1.0f;
    const float s = std::min({sw, sh, sa});
    // Truncated, so that rounding does not push the dpi above what the limits allow; the floor of
    // 1 keeps it usable for extreme sizes.
    dpi = std::max(static_cast<int>(s * static_cast<float>(dpi)), 1);
    W = pixels(w, dpi, chunker.vectorHDPI());
    H = pixels(h, dpi, chunker.vectorVDPI());
  }
  // Taken from the final pixel size, after any shrinking, so the scales match the rounded sides
  // that are really written.
  const auto [scaleX, scaleY] = zvt::pageScales(W, H, w, h, chunker.vectorHDPI(), chunker.vectorVDPI());
  init(0, 0, W, H, dpi, scaleX, scaleY, nullptr, name, 0, false);
}

// Here the target size is given and the scales follow from it, the reverse of startSection. With a
// source 2000 units wide, a crop of 10 percent left and 20 percent right takes off 200 and 400
// units; the remaining 1400 drawn into 700 pixels give a horizontal scale of 0.5.
void VectorSection::startEmbedding(unsigned type, const unsigned short* name, unsigned, int x, int y, int width,
                                   int height, const GDIRECTtag& crop, unsigned flags) {
  type_ = type;
  const zvt::ZVChunkerInfo& chunker = *settings_.chunkerInfo;
  const GDIRECTtag& header = chunker.vectorBoundingRect();
  const std::int64_t w = std::int64_t{header.right} - header.left;
  const std::int64_t h = std::int64_t{header.bottom} - header.top;
  // The crop is in percent of each side.
  const GDIRECTtag cropUnits{zvt::saturate(w * crop.left / 100), zvt::saturate(h * crop.top / 100),
                             zvt::saturate(w * crop.right / 100), zvt::saturate(h * crop.bottom / 100)};
  // Must come before the thin side is worked out below, which divides by these values.
  width = std::max(width, 1);
  height = std::max(height, 1);
  std::int64_t cw = w - (std::int64_t{cropUnits.left} + cropUnits.right);
  std::int64_t ch = h - (std::int64_t{cropUnits.top} + cropUnits.bottom);
  // The smaller side is replaced by one that has the target's proportions, so both scales come out
  // nearly equal instead of one being enormous. With 5 by 1000 units left and a target of 300 by
  // 600, the width becomes 1000 * 300 / 600 = 500 units.
  if (type == kDiagramType && (cw <= kThinSide || ch <= kThinSide)) {
    if (cw <= ch)
      cw = ch * width / height;
    else
      ch = cw * height / width;
  }
  cw = std::max<std::int64_t>(cw, 1);
  ch = std::max<std::int64_t>(ch, 1);
  float scaleX = static_cast<float>(width) / static_cast<float>(cw);
  float scaleY = static_cast<float>(height) / static_cast<float>(ch);
  // The smaller scale is the one at which the cropped drawing fits the target along both axes. It
  // also sets the dpi, whether or not the flag makes both axes use it.
  const float s = std::min(scaleX, scaleY);
  if (flags & kSameScale) scaleX = scaleY = s;
  const int dpi = std::max(zvt::saturate(s * static_cast<float>(settings_.dpi)), 1);  // a sliver scales far up
  init(x, y, width, height, dpi, scaleX, scaleY, &cropUnits, name, flags, true);
}

// Opens everything the section needs, in an order that matters: the drawing, then the style
// context on its SVG, then the background in output pixels, then the page scale group, and last
// the adapter that writes shapes inside that group.
void VectorSection::init(int x, int y, int width, int height, int dpi, float scaleX, float scaleY,
                         const GDIRECTtag* crop, const unsigned short* name, unsigned flags, bool embedded) {
  const zvt::ZVChunkerInfo& chunker = *settings_.chunkerInfo;
  const GDIRECTtag& header = chunker.vectorBoundingRect();
  // In single precision, as the offsets of every drawing have always been computed.
  const auto scaled = [](int value, float scale) { return std::trunc(static_cast<float>(value) * scale); };
  // Moves the source's top left corner, or that of the cropped part, to the origin. With left 150
  // and scale 0.5 the offset is -75; a crop of 200 units on the left makes it -175. Each product
  // is truncated on its own, so adding up the units first could change the result by a pixel.
  float tx = scaled(zvt::negSat(header.left), scaleX);
  float ty = scaled(zvt::negSat(header.top), scaleY);
  bool clip = (flags & kClipToRect) != 0;
  if (crop) {
    tx -= scaled(crop->left, scaleX);
    ty -= scaled(crop->top, scaleY);
    // A crop on any side forces clipping even without the flag, since the shapes are still drawn
    // whole and would otherwise show outside the rectangle.
    clip = clip || crop->left || crop->top || crop->right || crop->bottom;
  }
  const zvt::Matrix pageScale{scaleX, 0, 0, scaleY, tx, ty};
  zvt::TransformStack pageStack;
  pageStack.pushMatrix(pageScale);

  drawing_ = settings_.document->beginDrawing(x, y, width, height, clip, dpi, chunker.autoDPI(), pageStack,
                                              reinterpret_cast<const char16_t*>(name));
  if (!drawing_) return;  // the host refused it (drawings nested too deep): the section's output is dropped
  svg_ = &drawing_->svg();
  StyleTracker& styles = *settings_.styles;
  // The context remembers the tracker's scales as it begins and gives them back as it ends. The
  // new scales are therefore set after this call; set before it, they would be saved as the
  // enclosing section's and stay in force there.
  styles.startContext(*svg_);
  contextOpen_ = true;
  styles.setXScale(scaleX);
  styles.setYScale(scaleY);
  // The thinnest pen is half a pixel along both axes, so it is measured by the smaller scale: where the two
  // resolutions differ, that of the axis whose units are finer, whichever way the page lies.
  styles.current()->setObjectScale(std::min(scaleX, scaleY));
  sectionScale_ = scaleX;

  if (!embedded) {
    const zvt::Range<unsigned int> range = chunker.accRange();
    if (range.isValid()) drawing_->setTextRange(range.first(), range.last());
  }

  const zvt::Brush& background = chunker.vectorBackgroundBrush();
  const bool drawBackground =
      !background.isNull() && (flags & kNoBackground) == 0 && !(embedded && isWhiteSolid(background));
  // Written before the page scale group opens, so the rectangle is in output pixels. In an
  // embedded drawing plain white is left out, and what lies beneath shows through instead of a
  // white box.
  if (drawBackground) {
    const int w = zvt::absSat(zvt::subSat(header.right, header.left));
    const int h = zvt::absSat(zvt::subSat(header.bottom, header.top));
    // A gradient is laid out in the rectangle as it is written; an image tile takes the section's own size.
    const bool gradient = background.style() == zvt::BrushStyle::Gradient;
    const ShapeBox box = gradient ? ShapeBox{0, 0, width, height} : ShapeBox{0, 0, w, h};
    // A false answer means the brush would show nothing, and then no rectangle is written. The
    // attributes go on the element just opened, so applyStyle has to follow rect directly.
    if (styles.buildStyle(nullptr, &background, box, nullptr, *svg_)) {
      svg_->rect(0, 0, width, height);
      styles.applyStyle(*svg_);
    }
  }
  // An identity matrix gets no group; pageScaleGroup_ records whether there is one for endSection
  // to close.
  if (!pageScale.isIdentity()) {
    svg_->beginGroup(&pageScale, "zvt-pagescale", nullptr);
    pageScaleGroup_ = true;
  }

  adapter_ = std::make_unique<ZVVectToSVGAdapter>(number_, *svg_, styles, &settings_.log);
  adapter_->setGenInfo(settings_.gen ? &settings_.gen->gen().block() : nullptr);
  adapter_->setChunkerInfo(&chunker);
  adapter_->setDrawing(drawing_);
  adapter_->setFrameWrapper(settings_.frameWrapper);
  const int complexity = settings_.complexity;
  // A complexity of 1000 allows 333 paths, 10000 shapes and 30000 points. The products saturate,
  // so a very large setting stays a large limit instead of overflowing to a negative one.
  adapter_->setPathLimit(complexity / kComplexityPerPath);
  adapter_->setShapeLimit(zvt::mulSat(complexity, kShapesPerComplexity));
  adapter_->setPointLimit(zvt::mulSat(complexity, kPointsPerComplexity));
  adapter_->setSectionType(static_cast<int>(type_));
}

void VectorSection::endSection() {
  // Without a drawing, init returned before it opened a context or made an adapter, so there is
  // nothing of theirs to close.
  if (!drawing_) return;
  if (pageScaleGroup_) {
    svg_->endGroup();
    pageScaleGroup_ = false;
  }
  // A section cut short by the limits is not an error; the document is told, as a change of its information.
  if (adapter_->limitExceeded() && settings_.gen) {
    const zvt::PageInfo page(&settings_.gen->gen().block());
    DAInformationChange(page.get<HDOCUMENT>(zvt::PageField::Document), kCutShort, 0);
  }
  // The adapter writes to the drawing's SVG and is asked about its limits just above, so it goes
  // after that question and before the drawing ends. The style context closes only when both are
  // gone.
  adapter_.reset();
  settings_.document->endDrawing();
  drawing_ = nullptr;
  svg_ = nullptr;
  if (contextOpen_) {
    settings_.styles->endContext();
    contextOpen_ = false;
  }
  // Needs device_ still set, which is why the device is released only afterwards.
  if (device_ && settings_.gen && outputTypesSet_) {
    void* page = zvt::PageInfo(&settings_.gen->gen().block()).context();
    DUSetFormatType(page, kNoType);
    DUSetOutputType(page, kNoType);
    outputTypesSet_ = false;
  }
  releaseDevice();
  deletePalette();
}

// --- the drawing bracket -----------------------------------------------------------------------------------------

// Text is measured and drawn by the host on a device that the host object behind the host handle gives; the
// page information names it as the current device while a bracket is open.
void VectorSection::beginDraw() {
  // Brackets nest by count and only the outermost one touches the page. The count rises even
  // without page information, so that each endDraw still finds its beginDraw.
  if (++drawDepth_ > 1 || !settings_.gen) return;
  ZQRDGENINFOtag& block = settings_.gen->gen().block();
  const zvt::PageInfo page(&block);
  // The device is fetched at the first bracket and kept for later ones until releaseDevice. If the
  // host has no entry for it, device_ stays null and the bracket goes on with a current device of
  // 0.
  if (!device_ && settings_.hostHandle) {
    const Win32VObject* host = Win32VGetHandlePointerFunc(settings_.hostHandle);
    if (host && host->operations && host->operations[HostHandleEntry::Device]) {
      const auto device = reinterpret_cast<HostHandleEntry::DeviceFunc>(host->operations[HostHandleEntry::Device]);
      device_ = device(settings_.hostHandle);
      const auto handle = reinterpret_cast<std::uint64_t>(device_);
      for (const zvt::PageField field :
           {zvt::PageField::Device2, zvt::PageField::Device3, zvt::PageField::Device4, zvt::PageField::Device5})
        page.set(field, handle);
    }
  }
  // Kept so that endDraw can put back whatever device the page named before this bracket.
  savedDevice_ = page.get<std::uint64_t>(zvt::PageField::CurrentDeviceContext);
  page.set(zvt::PageField::CurrentDeviceContext, reinterpret_cast<std::uint64_t>(device_));
  page.set(zvt::PageField::DeviceContextCounter,
           static_cast<std::uint16_t>(page.get<std::uint16_t>(zvt::PageField::DeviceContextCounter) + 1));
  if (block.beginDraw) block.beginDraw(&block);
  if (!outputTypesSet_) {
    // Set before the call, so that a call that bails out is not tried again at the next bracket.
    outputTypesSet_ = true;
    const auto guarded = zvt::guardedHostCall("core/garvel/component/vecttosvg/VectorSection", kBeginDrawLine, [&] {
      DUSetFormatType(page.context(), kSvgFormatType);
      DUSetOutputType(page.context(), kSvgOutputType);
    });
    if (guarded.abandoned()) {
      // The caller's scope guard does not exist yet while beginDraw runs, so the bracket has to be
      // closed here before throwing, or the depth would stay raised and the page would keep naming
      // this device. With the adapter gone, later display calls and symbol callbacks return at
      // once.
      endDraw();
      releaseDevice();
      adapter_.reset();
      if (guarded.bailOutCode == kNoValidFonts)
        throw zvt::Exception(Result::NoValidFonts, "No valid fonts were found. Check the ZQROPT_FONTDIRECTORY option.");
      throw zvt::Exception(static_cast<Result>(guarded.bailOutCode),
                           "Bailout in vecttosvg::VectorSection::beginDraw()");
    }
  }
  // Comes last because a palette is selected only when the page already names a current device.
  selectPalette();
}

void VectorSection::endDraw() {
  // A call without an open bracket is ignored, so the depth cannot fall below 0.
  if (drawDepth_ == 0) return;
  --drawDepth_;
  if (drawDepth_ > 0 || !settings_.gen) return;
  // Undone in the reverse order of beginDraw: the palette goes back while this section's device is
  // still the current one, and only then is the earlier device named again.
  restorePalette();
  ZQRDGENINFOtag& block = settings_.gen->gen().block();
  if (block.endDraw) block.endDraw(&block);
  const zvt::PageInfo page(&block);
  page.set(zvt::PageField::CurrentDeviceContext, savedDevice_);
  // The counter is an unsigned 16-bit value; lowering it at 0 would wrap it to 65535.
  if (const auto holders = page.get<std::uint16_t>(zvt::PageField::DeviceContextCounter))
    page.set(zvt::PageField::DeviceContextCounter, static_cast<std::uint16_t>(holders - 1));
}

void VectorSection::releaseDevice() {
  // The device stays the host object's: the tables of this host's devices hold no entry that releases one, so
  // the section only stops naming it.
  if (!device_) return;
  if (settings_.gen) {
    const zvt::PageInfo page(&settings_.gen->gen().block());
    const auto handle = reinterpret_cast<std::uint64_t>(device_);
    // Only fields that still hold this device are cleared, so a device that others have entered in
    // the meantime is left alone.
    for (const zvt::PageField field : {zvt::PageField::Device0, zvt::PageField::Device1, zvt::PageField::Device2,
                                       zvt::PageField::Device3, zvt::PageField::Device4, zvt::PageField::Device5})
      if (page.get<std::uint64_t>(field) == handle) page.set(field, std::uint64_t{0});
  }
  device_ = nullptr;
}

void VectorSection::selectPalette() {
  const zvt::Palette* colours = settings_.chunkerInfo ? settings_.chunkerInfo->palette() : nullptr;
  if (!colours || colours->count() == 0 || !settings_.gen) return;
  ZQRDGENINFOtag& block = settings_.gen->gen().block();
  // The palette is created once and selected again in later brackets. If creation fails, palette_
  // stays 0: this bracket draws without a palette and the next one tries again.
  if (!palette_) {
    std::vector<ColorRef> entries;
    entries.reserve(colours->count());
    for (std::size_t i = 0; i < colours->count(); ++i) entries.push_back(colours->color(i));
    // Points into the local vector of entries, which outlives the call that reads it.
    const DUPALETTEDESCtag description{static_cast<std::uint32_t>(entries.size()), entries.data()};
    if (DUCreatePalette(&block, &description, &palette_) != 0 || !palette_) {
      palette_ = 0;
      return;
    }
  }
  const zvt::PageInfo page(&block);
  // Returning here leaves paletteSelected_ false, so restorePalette will not put back a palette
  // that was never replaced.
  if (page.get<std::uint64_t>(zvt::PageField::CurrentDeviceContext) == 0) return;
  savedPalette_ = page.get<HVPALETTE>(zvt::PageField::CurrentPalette);
  DUSelectPalette(&block, palette_);
  paletteSelected_ = true;
}

void VectorSection::restorePalette() {
  if (!paletteSelected_ || !settings_.gen) return;
  // A device that had no palette of its own gets this host's default palette, which is none.
  DUSelectPalette(&settings_.gen->gen().block(), savedPalette_);
  paletteSelected_ = false;
}

void VectorSection::deletePalette() {
  // A palette that is still selected is taken out before it is deleted; otherwise the device would
  // be left with a deleted one.
  restorePalette();
  if (palette_ && settings_.gen) DUDeletePalette(&settings_.gen->gen().block(), palette_);
  palette_ = 0;
}

// Runs a host call that needs no device. The library's own exceptions are logged and become the
// fallback; others are logged and passed on. The template parameter Result hides the enumeration
// of that name inside the function.
template <typename Call, typename Result>
Result VectorSection::unbracketed(const char* operation, Result fallback, Call&& call) {
  try {
    return call();
  } catch (zvt::Exception& exception) {
    settings_.log.logError(std::string(exception.what()) + "\nZVFrameWrapper\nVectorSection::" + operation);
    return fallback;
  } catch (...) {
    settings_.log.logError("Unhandled exception in ZVFrameWrapper");
    throw;
  }
}

// The bracket opens outside the handler, so an exception from beginDraw, such as the one for
// missing fonts, reaches the caller instead of becoming the fallback. The scope guard closes the
// bracket on return and on exception alike.
template <typename Call, typename Result>
Result VectorSection::bracketed(const char* operation, Result fallback, Call&& call) {
  beginDraw();
  const zvt::ScopeExit close([this] { endDraw(); });
  return unbracketed(operation, fallback, call);
}

// --- text --------------------------------------------------------------------------------------------------------

void* VectorSection::createTextAtPoint(int width, const unsigned short* text, unsigned int length, zvt::VRect& rect,
                                       const zvt::CharStyle& style, ZVHorizAligntag align) {
  zvt::ZVFrameWrapper* wrapper = settings_.frameWrapper;
  if (!wrapper || !settings_.gen) return nullptr;
  std::uint32_t result = 0;
  // The cast gives the fallback the type void*, from which the template deduces its return type; a
  // bare nullptr would deduce std::nullptr_t.
  void* handle = bracketed("createTextAtPoint", static_cast<void*>(nullptr), [&]() -> void* {
    zvt::GenInfo& gen = settings_.gen->gen();
    wrapper->applyStyle(gen, style, angleTenths(rect.angle()));
    void* made = nullptr;
    result =
        wrapper->createTextAtPoint(gen, width, text, length, static_cast<int>(zvt::ownHDPI(*settings_.chunkerInfo)),
                                   static_cast<int>(zvt::ownVDPI(*settings_.chunkerInfo)), align, rect, &made);
    return made;
  });
  // Checked after the bracket has closed. Thrown inside the callable, this exception would be
  // logged and swallowed there, and the caller would only see a null handle.
  if (result == static_cast<std::uint32_t>(Result::NoValidFonts))
    throw zvt::Exception(Result::NoValidFonts, "No valid fonts");
  return handle;
}

int VectorSection::textAtPointLineCount(void* handle) {
  return unbracketed("textAtPointLineCount", 0, [&] {
    requireHandle(handle);
    return settings_.frameWrapper->textAtPointLineCount(handle);
  });
}

int VectorSection::textAtPointLineHeight(void* handle, int line) {
  return unbracketed("textAtPointLineHeight", 0, [&] {
    requireHandle(handle);
    return settings_.frameWrapper->textAtPointLineHeight(handle, line);
  });
}

void VectorSection::displayTextAtPoint(void* handle, const zvt::VRect& rect, const zvt::CharStyle& style) {
  // Hidden content is skipped before a bracket is opened, so it costs no device or palette work.
  if (!adapter_ || adapter_->hidden() || !settings_.frameWrapper || !settings_.gen) return;
  bracketed("displayTextAtPoint", 0, [&] {
    requireHandle(handle);
    settings_.frameWrapper->applyStyle(settings_.gen->gen(), style, angleTenths(rect.angle()));
    // The text hangs from its rectangle's first corner, so that its first baseline stands one ascent below the top
    // as on the screen, however many lines it has.
    const auto device = reinterpret_cast<HVDC__*>(
        zvt::PageInfo(&settings_.gen->gen().block()).get<std::uint64_t>(zvt::PageField::CurrentDeviceContext));
    zvt::deviceContext::setTextAlign(device, kTextAlignTop);
    settings_.frameWrapper->displayTextAtPoint(handle, rect.corners()[0]);
    return 0;
  });
}

void VectorSection::destroyTextAtPoint(void* handle) {
  // Unlike displaying, this does not ask for the adapter, so text can still be destroyed after the
  // adapter is gone.
  if (!settings_.frameWrapper) return;
  bracketed("destroyTextAtPoint", 0, [&] {
    requireHandle(handle);
    return static_cast<int>(settings_.frameWrapper->destroyTextAtPoint(handle));
  });
}

void* VectorSection::createTextFrame(unsigned int changeItem, unsigned int flags, float xScale, float yScale,
                                     int xUnits, int yUnits, float fontScale, const zvt::VRect& rect,
                                     zvt::VRect& laidOut, const zvt::CharStyle& style) {
  zvt::ZVFrameWrapper* wrapper = settings_.frameWrapper;
  if (!wrapper || !settings_.gen) return nullptr;
  std::uint32_t result = 0;
  void* handle = bracketed("createTextFrame", static_cast<void*>(nullptr), [&]() -> void* {
    // A resolution of 0 units stands for the source's own, chosen separately for each axis.
    const int hdpi = xUnits != 0 ? xUnits : static_cast<int>(zvt::ownHDPI(*settings_.chunkerInfo));
    const int vdpi = yUnits != 0 ? yUnits : static_cast<int>(zvt::ownVDPI(*settings_.chunkerInfo));
    // Starts as the requested rectangle, so the caller has a usable one even if the layout fails
    // without changing it.
    laidOut = rect;
    zvt::GenInfo& gen = settings_.gen->gen();
    wrapper->applyStyle(gen, style, angleTenths(rect.angle()));
    // A transform left from an earlier frame must not change the symbol sizes of this one. The
    // section passes itself to createFrame, so its symbol callbacks can be reached during the
    // layout.
    symbolTransform_.reset();
    void* made = nullptr;
    result = wrapper->createFrame(gen, rect, changeItem, flags, xScale, yScale, hdpi, vdpi, fontScale, *this, laidOut,
                                  &made);
    return made;
  });
  if (result == static_cast<std::uint32_t>(Result::NoValidFonts))
    throw zvt::Exception(Result::NoValidFonts, "No valid fonts");
  return handle;
}

int VectorSection::textFrameLineCount(void* handle) {
  return unbracketed("textFrameLineCount", 0, [&] {
    requireHandle(handle);
    return settings_.frameWrapper->frameLineCount(handle);
  });
}

int VectorSection::textFrameLineHeight(void* handle, int line) {
  return unbracketed("textFrameLineHeight", 0, [&] {
    requireHandle(handle);
    return settings_.frameWrapper->frameLineHeight(handle, line);
  });
}

void VectorSection::displayTextFrame(void* handle, const zvt::VRect& rect, const zvt::CharStyle& style) {
  if (!adapter_ || adapter_->hidden() || !settings_.frameWrapper || !settings_.gen) return;
  bracketed("displayTextFrame", 0, [&] {
    requireHandle(handle);
    settings_.frameWrapper->applyStyle(settings_.gen->gen(), style, angleTenths(rect.angle()));
    // Stored before the frame is displayed, because drawSymbol measures its offsets from this
    // rectangle's first corner.
    frameRect_ = rect;
    symbolTransform_.reset();
    return static_cast<int>(settings_.frameWrapper->displayFrame(rect, handle));
  });
}

void VectorSection::destroyTextFrame(void* handle) {
  if (!settings_.frameWrapper) return;
  bracketed("destroyTextFrame", 0, [&] {
    requireHandle(handle);
    return static_cast<int>(settings_.frameWrapper->destroyFrame(handle));
  });
}

// --- symbols in text frames ---------------------------------------------------------------------------------------

void VectorSection::fillSymbolSize(const ZVVectToSVGAdapter::SymbolInfo& symbol,
                                   tagFRAMECB_GETSYMBOLSIZEOUT& out) const {
  // Both corners go through the frame's symbol transform, which may swap them, hence the absolute
  // differences. Both end positions count: a symbol from 0 to 99 is 100 wide, and under a scale of
  // 2 it is 198 + 1 = 199. The differences are taken in 64 bits, so distant corners do not
  // overflow.
  GDIPOINTtag corners[] = {{symbol.rect.left, symbol.rect.top}, {symbol.rect.right, symbol.rect.bottom}};
  symbolTransform_.transformPoints(corners, corners, 2);
  out.symbolValue = symbol.endValue;
  out.reserved1 = kFailed;
  out.width = static_cast<std::uint32_t>(std::abs(std::int64_t{corners[1].x} - corners[0].x) + 1);
  out.height = static_cast<std::uint32_t>(std::abs(std::int64_t{corners[1].y} - corners[0].y) + 1);
}

int VectorSection::getSymbolSize(tagFRAMECB_GETSYMBOLSIZEIN* in, tagFRAMECB_GETSYMBOLSIZEOUT* out) {
  if (!adapter_) return static_cast<int>(kFailed);
  const ZVVectToSVGAdapter::SymbolInfo* symbol = adapter_->getSymbol(in->symbolId);
  if (!symbol) {
    // An unknown symbol takes no room in the line, and the result reports the failure.
    out->width = out->height = 0;
    return static_cast<int>(kFailed);
  }
  fillSymbolSize(*symbol, *out);
  return 0;
}

int VectorSection::drawSymbol(tagFRAMECB_DRAWSYMBOLIN* in, tagFRAMECB_DRAWSYMBOLOUT* out) {
  if (!adapter_) return static_cast<int>(kFailed);
  const ZVVectToSVGAdapter::SymbolInfo* symbol = adapter_->getSymbol(in->symbolId);
  if (!symbol) {
    out->width = out->height = 0;
    return static_cast<int>(kFailed);
  }
  // Past the limits the symbol is left out, but the answer is success, so the frame is not told of
  // an error.
  if (adapter_->limitExceeded()) return 0;
  fillSymbolSize(*symbol, *out);
  const GDIPOINTtag first = frameRect_.corners()[0];
  GDIPOINTtag at{zvt::addSat(in->offsetX, first.x), zvt::addSat(in->offsetY, first.y)};
  if (settings_.chunkerInfo) {
    // A frame's text is never mirrored, but the symbol's box is drawn under the page's mirror and turn: it starts
    // from its far corner along each axis that the page mirrors, that corner turned with the page as the line is,
    // so that the page lays it over its place in the line.
    const zvt::PageTransform page(*settings_.chunkerInfo);
    const double across = page.xMirrored() ? out->width : 0;
    const double down = page.yMirrored() ? out->height : 0;
    const zvt::Matrix turn = page.turn().stack().ownMatrix();
    // For a symbol 40 wide on a page mirrored along x and not turned (a = 1, b = 0), x goes from
    // 100 to 140 and y stays. With a quarter turn (a = 0, b = 1) the 40 is added to y instead.
    at.x = zvt::saturate(std::lround(at.x + turn.a * across + turn.c * down));
    at.y = zvt::saturate(std::lround(at.y + turn.b * across + turn.d * down));
    // The use is written inside the page's group: its place goes back through the page's mirror and turn, and the
    // group turns the symbol with the page's text.
    at = page.fromPage().apply(at);
  }
  const std::string reference = "#" + symbol->name;
  // Has to come before the use is written, which would otherwise land in whatever groups and
  // clipping the adapter has open at this point.
  adapter_->restoreTransformsAndClipping(true);
  svg_->useSymbol(reference.c_str(), at.x, at.y, static_cast<int>(out->width), static_cast<int>(out->height));
  return 0;
}

int VectorSection::vectorTransform(tagFRAMECB_VECTORTRANSFORM* in, tagFRAMECB_VECTORTRANSFORMOUT*) {
  if (!settings_.gen) return 0;
  const ZQRDGENINFOtag& block = settings_.gen->gen().block();
  const void* data = nullptr;
  if (CHLockItemRange(reinterpret_cast<HCHUNKER>(block.chunker), kTransformItems, in->firstItem, in->lastItem, &data) !=
      Result::Ok)
    return 0;
  // A count, then that many transform records; a list that ends early changes nothing.
  const zvt::Record record(data, in->lastItem);
  // Collected here first, so that symbolTransform_ is touched only once the whole list has been
  // read. The records follow the 4-byte count directly: record i begins at 4 + i times the record
  // size.
  std::vector<SOTRANSFORMtag> transforms;
  try {
    const auto count = record.read<std::uint32_t>();
    for (std::uint32_t i = 0; i < count; ++i)
      transforms.push_back(record.read<SOTRANSFORMtag>(sizeof count + std::size_t{i} * sizeof(SOTRANSFORMtag)));
  } catch (const zvt::Exception& exception) {
    settings_.log.logWarning(exception.what());
    return 0;
  }
  // The new list replaces the old one and is not added to it; a count of 0 leaves symbols
  // untransformed.
  symbolTransform_.reset();
  if (!transforms.empty()) symbolTransform_.pushTransforms(transforms);
  return 0;
}

}  // namespace vecttosvg
