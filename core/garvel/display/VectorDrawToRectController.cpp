/*
 * Carries out a draw-to-rectangle job in steps that share the engine's pipeline and must run in
 * order. init runs a first chunk to learn the picture's bounds and resolution, which stay in
 * members for map. map writes the source and target rectangles into the request, draw runs the
 * pipeline again from its first chunk to its end within those bounds, and deinit ends the
 * components. Expected outcomes go back as plain result numbers, while a drawing that fails or is
 * cancelled leaves by exception.
 */
#include "garvel/display/VectorDrawToRectController.h"

#include <algorithm>
#include <array>

#include "abi/Chunk.h"
#include "abi/HostUtility.h"
#include "garvel/display/DisplayContext.h"
#include "garvel/display/LogReport.h"
#include "garvel/display/VectorDisplayEngine.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/geometry/Resolution.h"
#include "zvt/style/Brush.h"

namespace zvt {

namespace {

constexpr std::uint32_t kOk = static_cast<std::uint32_t>(Result::Ok);
constexpr std::uint32_t kFinished = static_cast<std::uint32_t>(Result::Finished);
// What init answers when there is nothing to draw: the pipeline finished at once, offers no
// chunker info, or reports bounds without width or height.
constexpr std::uint32_t kEmptyPicture = 10;
constexpr std::uint32_t kUnsupported = static_cast<std::uint32_t>(Result::Unsupported);
constexpr std::int64_t kTwipsPerInch = 1440;
/// Option 0x528A1's value that keeps the target as the host gave it.
constexpr std::uint32_t kKeepTarget = 2;
constexpr ColorRef kWhite = 0xFFFFFF;

bool has(const ZQRDDRAWTORECTtag& request, DrawToRectFlag flag) {
  return (request.flags & static_cast<std::uint32_t>(flag)) != 0;
}

std::uint32_t statusCode(Result result) { return static_cast<std::uint32_t>(result); }

}  // namespace

VectorDrawToRectController::VectorDrawToRectController(VectorDisplayEngine& engine)
    : engine_(engine), pipeline_(engine.pipeline()) {}

// The points may come in any order, since mapWithMargins sorts them. Clearing leaves the old
// points in place; hasSelection_ alone decides whether they count.
void VectorDrawToRectController::setSelectionLU(const GDIPOINTtag& start, const GDIPOINTtag& end) {
  if (start == end) {
    hasSelection_ = false;
    return;
  }
  selectionStart_ = start;
  selectionEnd_ = end;
  hasSelection_ = true;
}

// init, draw and deinit each take a new layer and drop it on return, so no layer lives from one
// message to the next.
std::unique_ptr<GdiLayer> VectorDrawToRectController::makeLayer() {
  HVDC__* context = outputDeviceContext(engine_.genInfo().block());
  if (context == nullptr) throw Exception(Result::BadState, "VectorDrawToRectController: no output device context");
  return engine_.factory().createLayer(context);
}

std::uint32_t VectorDrawToRectController::init(ZQRDDRAWTORECTtag& request) {
  const std::unique_ptr<GdiLayer> layer = makeLayer();
  if (translucencyOff(engine_.genInfo())) layer->setTranslucency(false);
  // The pipeline keeps this address and hands it to the components at every first chunk. draw does
  // not set it again, so the request given here must stay alive until the drawing is over.
  pipeline_.setDrawToRectRequest(&request);
  copyCharacterSet(engine_.genInfo().block());

  // This chunk creates the components and makes the chunker info available; draw later starts over
  // with a first chunk of its own.
  const std::uint32_t result = pipeline_.processFirstChunk(*layer, nullptr);
  if (result == kFinished) return kEmptyPicture;
  if (result != kOk) return result;
  const ZVChunkerInfo* info = pipeline_.chunkerInfo();
  if (info == nullptr) return kEmptyPicture;
  pageRect_ = info->vectorBoundingRect();
  resolutionX_ = saturate(std::int64_t{info->vectorHDPI()});
  resolutionY_ = saturate(std::int64_t{info->vectorVDPI()});
  // Only equal edges count as empty. Bounds that run backwards, with left greater than right,
  // pass, which is why mapToFit takes absolute differences.
  if (pageRect_.left == pageRect_.right || pageRect_.top == pageRect_.bottom) return kEmptyPicture;
  return kOk;
}

std::uint32_t VectorDrawToRectController::map(ZQRDDRAWTORECTtag& request) {
  // Starts at 0, so a fit request is refused unless the option call writes another value.
  std::uint16_t allowFit = 0;
  engine_.genInfo().getOption(static_cast<std::uint32_t>(HostOption::AllowFit), sizeof(allowFit), &allowFit);
  if (has(request, DrawToRectFlag::Fit)) {
    if (allowFit == 0) return kUnsupported;
    return mapToFit(request);
  }
  return mapWithMargins(request);
}

std::uint32_t VectorDrawToRectController::mapToFit(ZQRDDRAWTORECTtag& request) {
  const std::int64_t w = std::abs(std::int64_t{pageRect_.right} - pageRect_.left);
  const std::int64_t h = std::abs(std::int64_t{pageRect_.bottom} - pageRect_.top);
  std::uint32_t result = 0;
  std::int64_t right = w;
  std::int64_t bottom = h;
  // Both resolutions are needed to convert the picture's size to the target's pixels. Without them
  // its units are taken one to one as pixels.
  if (resolutionX_ > 0 && resolutionY_ > 0) {
    right = zvt::devicePixels(w, request.resolution, resolutionX_);
    bottom = zvt::devicePixels(h, request.resolution, resolutionY_);
  } else if (w <= 0 && h <= 0) {
    result = kUnsupported;
  }
  request.flags |= static_cast<std::uint32_t>(DrawToRectFlag::Fitted);
  // Centres the picture by halving the room left over, counted from zero and not from targetLeft.
  // A target 1000 wide and a picture of 600 give a margin of 200 and a mapped range of 200 to 800.
  // A picture of 1200 gives -100 and a range of -100 to 1100, so it overhangs equally on both
  // sides.
  const std::int64_t marginX = (std::abs(std::int64_t{request.targetRight} - request.targetLeft) - right) / 2;
  const std::int64_t marginY = (std::abs(std::int64_t{request.targetBottom} - request.targetTop) - bottom) / 2;
  request.mappedLeft = saturate(marginX);
  request.mappedRight = saturate(right + marginX);
  request.mappedTop = saturate(marginY);
  request.mappedBottom = saturate(bottom + marginY);
  return result;
}

std::uint32_t VectorDrawToRectController::mapWithMargins(ZQRDDRAWTORECTtag& request) {
  GDIRECTtag mapped = pageRect_;
  // A request for the whole picture overrides the selection. The sorting makes left and top the
  // smaller values, whichever way the user dragged.
  if (hasSelection_ && request.wholePicture == 0) {
    mapped = {std::min(selectionStart_.x, selectionEnd_.x), std::min(selectionStart_.y, selectionEnd_.y),
              std::max(selectionStart_.x, selectionEnd_.x), std::max(selectionStart_.y, selectionEnd_.y)};
  }
  request.mappedLeft = mapped.left;
  request.mappedTop = mapped.top;
  request.mappedRight = mapped.right;
  request.mappedBottom = mapped.bottom;

  // Starts as the value of kKeepTarget, so the target stays as it is unless the option call writes
  // something else.
  std::uint32_t placement = 2;
  engine_.genInfo().getOption(static_cast<std::uint32_t>(HostOption::Placement), sizeof(placement), &placement);
  std::array<std::int32_t, 4> margins{};
  engine_.genInfo().getOption(static_cast<std::uint32_t>(HostOption::Margins), sizeof(margins), margins.data());
  if (placement == kKeepTarget) {
    request.placement = static_cast<std::uint32_t>(DrawToRectPlacement::Kept);
    return kOk;
  }
  request.placement = static_cast<std::uint32_t>(DrawToRectPlacement::Moved);
  const std::int64_t r = request.resolution;
  // The margins are in twips, converted through the target's resolution.
  if (r <= 0) return kUnsupported;
  // The size goes to twips and back, so the rectangle moves to the margins and keeps its size,
  // apart from fractions that the divisions drop. At resolution 600, a target from 100 to 1300 is
  // 2880 twips wide; a left margin of 720 puts it at 300 to 1500. Multiplying in 64 bits before
  // dividing keeps precision and avoids overflow.
  const std::int64_t height = (std::int64_t{request.targetBottom} - request.targetTop) * kTwipsPerInch / r;
  const std::int64_t width = (std::int64_t{request.targetRight} - request.targetLeft) * kTwipsPerInch / r;
  // Only entry 0, the top, and entry 2, the left, are used; the right and bottom edges follow from
  // the size.
  const std::int64_t top = margins[0];
  const std::int64_t left = margins[2];
  request.targetTop = saturate(top * r / kTwipsPerInch);
  request.targetBottom = saturate((height + top) * r / kTwipsPerInch);
  request.targetLeft = saturate(left * r / kTwipsPerInch);
  request.targetRight = saturate((width + left) * r / kTwipsPerInch);
  return kOk;
}

std::uint32_t VectorDrawToRectController::draw(ZQRDDRAWTORECTtag& request) {
  ZQRDGENINFOtag& block = engine_.genInfo().block();
  const std::unique_ptr<GdiLayer> layer = makeLayer();
  if (GlobalSettings::forceAlphaMode) setAlphaModeWord(block, 1);
  // Sets the word back to 0 on every way out, including the exceptions thrown below and in
  // drawRendered.
  const ScopeExit alpha([&] {
    if (GlobalSettings::forceAlphaMode) setAlphaModeWord(block, 0);
  });
  // Tests the word and not the global setting, so a block whose word was already set gets alpha
  // mode too.
  if (alphaModeWord(block) != 0) layer->setAlphaMode(true);
  if (translucencyOff(engine_.genInfo())) layer->setTranslucency(false);

  std::uint16_t drawOption = 0;
  engine_.genInfo().getOption(static_cast<std::uint32_t>(HostOption::DrawOption), sizeof(drawOption), &drawOption);
  request.drawOption = drawOption;

  const auto document = reinterpret_cast<std::uint64_t>(CHGetHUnique(reinterpret_cast<HCHUNKER>(block.chunker)));
  // The host is asked once, before any drawing. Cancelled and Aborted both leave as a Cancelled
  // exception; any other answer lets the drawing go on.
  const std::uint32_t status = UTStatCallback(document, 0, 0);
  if (status == statusCode(Result::Cancelled) || status == statusCode(Result::Aborted)) {
    throw Exception(Result::Cancelled, "VectorDrawToRectController::draw: cancelled");
  }

  // The picture stays within what the map step chose.
  layer->setBounds({request.mappedLeft, request.mappedTop, request.mappedRight, request.mappedBottom});
  // With SkipDrawing the steps above still run and the answer is still kFinished.
  if (!has(request, DrawToRectFlag::SkipDrawing)) drawRendered(request, *layer);
  return kFinished;
}

void VectorDrawToRectController::drawRendered(ZQRDDRAWTORECTtag& request, GdiLayer& layer) {
  ZQRDGENINFOtag& block = engine_.genInfo().block();
  // Only a starting value: drawBackground may set it to 0 once the brush is known.
  setOpaqueWord(block, GlobalSettings::forceAlphaMode ? 0 : 1);
  std::uint32_t result = pipeline_.processFirstChunk(layer, nullptr);
  if (result == 0) {
    // Comes after the first chunk because it needs the chunker info that processFirstChunk
    // fetches. A result of 0 means more chunks follow; if the first one already finishes or fails,
    // neither the background nor the loop runs.
    drawBackground(request, layer);
    do {
      result = pipeline_.processNextChunk(layer);
    } while (result == 0);
  }
  // Comes before the result is checked, so that the report is drawn even when the drawing failed.
  displayLogReport(layer);
  // A step that failed, the first one too, fails the drawing: the host hears the code, not that it is done.
  if (result == statusCode(Result::NoValidFonts)) throw Exception(Result::NoValidFonts, "No valid fonts were found.");
  if (result != kFinished) throw Exception(static_cast<Result>(result), "");
}

void VectorDrawToRectController::displayLogReport(GdiLayer& layer) {
  drawLogReport(layer, pipeline_.log(), engine_.genInfo(), GlobalSettings::horzWindowPadding,
                GlobalSettings::vertWindowPadding, CountWords::AlwaysPlural);
}

void VectorDrawToRectController::drawBackground(const ZQRDDRAWTORECTtag& request, GdiLayer& layer) {
  ZQRDGENINFOtag& block = engine_.genInfo().block();
  if (alphaModeWord(block) != 0 || has(request, DrawToRectFlag::NoBackground) ||
      has(request, DrawToRectFlag::NoBackgroundEither)) {
    return;
  }
  const ZVChunkerInfo* info = pipeline_.chunkerInfo();
  if (info == nullptr) return;
  const Brush& brush = info->vectorBackgroundBrush();
  const bool plainWhite = brush.style() == BrushStyle::Solid && brush.color() == kWhite;
  // A null brush or solid white counts as no background. AlwaysBackground lifts this test, but not
  // the refusals above.
  if (!has(request, DrawToRectFlag::AlwaysBackground) && (brush.isNull() || plainWhite)) return;
  const GDIRECTtag& page = info->vectorBoundingRect();
  layer.rect(page.left, page.top, page.right, page.bottom, nullptr, &brush);
  if (brush.alpha() != 0) setOpaqueWord(block, 0);
}

// Needs a layer because the components are given one while they are destroyed. Afterwards the
// pipeline answers null for the chunker info until another first chunk runs.
std::uint32_t VectorDrawToRectController::deinit(ZQRDDRAWTORECTtag&) {
  const std::unique_ptr<GdiLayer> layer = makeLayer();
  pipeline_.destroy(*layer);
  return kOk;
}

}  // namespace zvt
