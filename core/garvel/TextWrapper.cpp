/*
 * Makes, draws, queries and releases text frames through the host's DU functions. createFrame
 * fills the shared setup spec and frame state, has the host lay out the text, measures the result
 * and files the record under its own address. That address is both the caller's handle and the
 * value the host passes back to FrameCallbackFunc. Units, font scale and fit percentage live in
 * the block or its context, outside the frame, so displayFrame sets them again before drawing.
 * Drawing also gathers redaction rectangles, which stay in the wrapper until
 * displayTextRedactionLabels hands them over and drops them.
 */
#include "garvel/TextWrapper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "garvel/TextRecords.h"
#include "garvel/interfaces/PageTransform.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVSimpleVect.h"
#include "garvel/interfaces/ZVSymbolRenderer.h"
#include "garvel/support/NumberText.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VRect.h"
#include "zvt/pipeline/BailOut.h"
#include "zvt/pipeline/GenInfo.h"

namespace zvt {

namespace {

constexpr auto kFailed = static_cast<unsigned int>(Result::Unsupported);
constexpr auto kNoValidFonts = static_cast<unsigned int>(Result::NoValidFonts);

/// Section image flags: one axis mirrored, and the text mirrored with it.
constexpr unsigned int kMirrorMask = 0xC;
constexpr unsigned int kMirrorX = 0x4;
constexpr unsigned int kMirrorY = 0x8;
constexpr unsigned int kMirroredImage = 0x40;

/// The font scale as a pair: at most 4 decimal places, halved until the numerator fits 16 signed bits.
constexpr float kScaleDenominator = 10000;
constexpr int kLargestNumerator = 32767;

/// The shrink-to-fit search.
constexpr std::uint32_t kFullPercent = 100;
constexpr std::uint32_t kSmallestPercent = 5;
/// The search ends once fewer than this many percentages lie between its bounds.
constexpr std::uint32_t kSearchResolution = 3;

/// The capacity of a log text.
constexpr std::size_t kLogCapacity = 256;

unsigned int flag(FrameFlag bit) { return static_cast<unsigned int>(bit); }

// The numerator goes into the upper 16 bits, the denominator into the lower. A scale of 1.5 gives
// 15000 over 10000; a scale of 4 gives 40000, which is too large, so both are halved once to 20000
// over 5000.
std::uint32_t scalePair(float fontScale) {
  int numerator = saturate(std::floor(fontScale * kScaleDenominator));
  int denominator = static_cast<int>(kScaleDenominator);
  while (numerator < -kLargestNumerator || numerator > kLargestNumerator) {
    numerator /= 2;
    denominator /= 2;
  }
  // A huge scale can halve the denominator away: a numerator of 2147483647 needs 16 halvings,
  // while 10000 reaches 0 after 14.
  if (denominator == 0) denominator = 1;
  return static_cast<std::uint32_t>(numerator) << 16 | static_cast<std::uint32_t>(denominator);
}

/// The host's resolution for units at a scale: units / scale, as a positive integer.
int resolution(int units, float scale) {
  // A scale of 0 counts as no scaling, which also keeps it out of the division below. With 1200
  // units, a scale of 2 gives 600 and a scale of 0.5 gives 2400.
  if (scale == 0 || scale == 1) return units;
  const int res = absSat(saturate(static_cast<float>(units) / scale));
  return res > 0 ? res : 1;
}

/// A host length at `hostRes` brought to `units`, 64 bits wide so that fine resolutions do not overflow.
int rescale(int length, int units, int hostRes) {
  // A resolution of 0 leaves the length as it is instead of dividing by it. Otherwise a length of
  // 300 at a host resolution of 1200 becomes 150 in units of 600.
  if (hostRes == 0 || hostRes == units) return length;
  return saturate(std::int64_t{units} * length / hostRes);
}

/// Locks a frame's line records for the scope.
class LockedLines {
public:
  explicit LockedLines(const tagZVFRAMEINFO& info) : handle_(info.lines) {
    // A null handle and a lock that yields null look the same to the caller: get() returns null,
    // and the destructor unlocks nothing.
    lines_ = handle_ ? static_cast<const ZVLINEINFOtag*>(SYSNativeLock(handle_)) : nullptr;
  }
  ~LockedLines() {
    if (lines_) SYSNativeUnlock(handle_);
  }
  // A copy would unlock the same handle a second time.
  LockedLines(const LockedLines&) = delete;
  LockedLines& operator=(const LockedLines&) = delete;

  const ZVLINEINFOtag* get() const { return lines_; }

private:
  SYSNATIVEHANDLE handle_;
  const ZVLINEINFOtag* lines_;
};

// The result points into the locked records, so the guard has to be a local of the caller that
// outlives their use.
const ZVLINEINFOtag* require(const LockedLines& lines, const char* message) {
  if (!lines.get()) throw Exception(Result::Unsupported, message);
  return lines.get();
}

/// Sets the percentage option and the state bit that makes the host read it, and puts both back on every way out.
class FitPercentScope {
public:
  explicit FitPercentScope(ZQRDGENINFOtag& block) : block_(block) {
    // The earlier percentage is read before a set() can replace it, because the destructor writes
    // it back.
    GenInfo(block).getOption(kFitPercentOption, sizeof saved_, &saved_);
  }
  ~FitPercentScope() {
    block_.optionState &= ~kFitPercentState;
    write(saved_);
  }
  FitPercentScope(const FitPercentScope&) = delete;
  FitPercentScope& operator=(const FitPercentScope&) = delete;

  /// Sets the option, and the state bit with it.
  void set(std::uint32_t percent) {
    // May be called repeatedly in one scope, as the fit search does; saved_ is not touched, so the
    // percentage from before the scope is the one that returns.
    write(percent);
    block_.optionState |= kFitPercentState;
  }

private:
  void write(std::uint32_t percent) {
    std::uint32_t value = percent;
    GenInfo(block_).setOption(kFitPercentOption, sizeof value, &value);
  }

  ZQRDGENINFOtag& block_;
  std::uint32_t saved_ = kFullPercent;
};

}  // namespace

int textDirection(ZQRDGENINFOtag* block, const ZVChunkerInfo* info) {
  const ZQRDUCONTEXTtag* context = contextOf(block);
  const bool exported = context && context->outputType == static_cast<std::uint32_t>(OutputType::Export);
  // Export output and an unbound section are answered before the image flags are looked at.
  if (exported || !info) return 1;
  // One mirrored axis reverses the sense of a turn, and two together leave it as it was: flags of
  // 0x4 or 0x8 give -1, while 0 and 0xC give 1.
  const unsigned int mirror = info->vectorImageFlags() & kMirrorMask;
  return mirror == kMirrorX || mirror == kMirrorY ? -1 : 1;
}

TextWrapper::TextWrapper(Log& log) : log_(log) {}

// A rotation_ of 900 is drawn as -900 on a screen page mirrored in one axis.
int TextWrapper::drawnRotation(ZQRDGENINFOtag* block) const { return textDirection(block, chunkerInfo) * rotation_; }

TextWrapper::~TextWrapper() {
  // Frames and texts belong to whoever made them, who destroys them while the wrapper lives: the host's part of a
  // frame is theirs to release, and a frame held past the wrapper would be released through a wrapper that is gone.
  if (setupSpec_.tableNodes) DUDeleteTableNodes(setupSpec_.tableNodes);
  // createFrame reuses setupSpec_ without writing these two pointers, so what they hold is deleted
  // once with the wrapper and not with a single frame.
  if (setupSpec_.pseudoTable) DUDeletePseudoTable(setupSpec_.pseudoTable);
}

// The handle is looked up as a plain key and not dereferenced, so a null or unknown one ends in
// the exception instead of a bad read. The reference holds until releaseFrame erases the record.
TextWrapper::FrameRecord& TextWrapper::frameOf(void* handle) {
  const auto found = frames_.find(handle);
  if (found == frames_.end()) throw Exception(Result::BadArgument, "Invalid value for frameData");
  return *found->second;
}

TextWrapper::TextRecord& TextWrapper::textOf(void* handle) {
  const auto found = texts_.find(handle);
  if (found == texts_.end()) throw Exception(Result::BadArgument, "Invalid value for textInfo");
  return *found->second;
}

// An unknown handle is an ordinary answer here, where frameOf would throw. The pointer leads into
// the record and is invalid once the frame is destroyed.
tagZVFRAMEINFO* TextWrapper::getDUFrameInfo(void* handle) {
  const auto found = frames_.find(handle);
  return found == frames_.end() ? nullptr : &found->second->info;
}

// A bail-out code takes precedence and goes back unchanged, while a nonzero host result of
// whatever value becomes kFailed. createFrame can therefore recognise kNoValidFonts only when it
// arrives as a bail-out code.
unsigned int TextWrapper::handleResult(unsigned int hostResult, unsigned int bailOutCode, const char* name) {
  if (bailOutCode == 0 && hostResult == 0) return 0;
  const bool abandoned = bailOutCode != 0;
  String text;
  append(text, abandoned ? "Exception in TextWrapper when calling " : "Error in TextWrapper when calling ",
         kLogCapacity);
  append(text, name, kLogCapacity);
  append(text, abandoned ? " (ZQRERR " : " (ZQRFERR ", kLogCapacity);
  append(text, std::to_string(abandoned ? bailOutCode : hostResult).c_str(), kLogCapacity);
  append(text, ")", kLogCapacity);
  log_.logError(text);
  return abandoned ? bailOutCode : kFailed;
}

unsigned int TextWrapper::createHostFrame(FrameRecord& frame) {
  // The record's address travels as an integer and comes back as the callback's `frame` argument,
  // so the record must not move while the host frame exists. The host gets the same frameState_
  // twice, and that state outlives the frame.
  const auto guarded = guardedHostCall(kGuardSource, kCreateFrameLine, [&] {
    return DUCreateFrame(&frame.info, &setupSpec_, &frameState_, &frameState_, reinterpret_cast<std::uint64_t>(&frame));
  });
  return handleResult(guarded.result, guarded.bailOutCode, "DUCreateFrame");
}

// The callers go on whatever this returns, so a failed destruction shows only in the log.
unsigned int TextWrapper::destroyHostFrame(FrameRecord& frame) {
  const auto guarded = guardedHostCall(kGuardSource, kDestroyFrameLine, [&] { return DUDestroyFrame(&frame.info); });
  return handleResult(guarded.result, guarded.bailOutCode, "DUDestroyFrame");
}

void TextWrapper::releaseFrame(void* handle) {
  FrameRecord& frame = frameOf(handle);
  // The host's tables and frame are released while the record still exists to name them. Erasing
  // it frees the record, and `frame` dangles from then on.
  DUFreeGlyphWidthTables(frame.block, &frame);
  destroyHostFrame(frame);
  frames_.erase(handle);
}

void TextWrapper::measure(FrameRecord& frame, int& width, int& height) {
  // Element 0 of the units belongs to widths and element 1 to heights, each paired with the host
  // resolution of the same axis.
  width = rescale(frame.info.formattedWidth, frame.units[0], frame.info.xResolution);
  height = rescale(frame.info.formattedHeight, frame.units[1], frame.info.yResolution);
}

unsigned int TextWrapper::createFrame(GenInfo& gen, const VRect& rect, unsigned int changeItem, unsigned int flags,
                                      float xScale, float yScale, int xUnits, int yUnits, float fontScale,
                                      ZVSymbolRenderer& symbols, VRect& formatted, void** handle) {
  *handle = nullptr;
  // Once a frame has failed for want of a usable font, later calls end here with the same code and
  // a null handle, without asking the host again.
  if (fontFailure_) return fontFailure_;
  // Zero passes, since resolution() reads it as no scaling. Both checks throw before the shared
  // spec and state are touched.
  if (xScale < 0 || yScale < 0) throw IllegalArgumentException("Scale must not be less than zero");
  if (xUnits < 1 || yUnits < 1) throw IllegalArgumentException("Document UPI must be greater than zero");

  ZQRDGENINFOtag& block = gen.block();
  // The record is on the heap, so its address stays the same when ownership moves into frames_.
  // Until then the failure returns below free it.
  auto made = std::make_unique<FrameRecord>();
  FrameRecord& frame = *made;
  frame.owner = this;
  // Only the address is kept, and the callback uses it whenever the host asks about a symbol, so
  // the renderer has to outlive the frame.
  frame.renderer = &symbols;
  frame.changeItem = changeItem;
  frame.block = &block;
  frame.xRes = resolution(xUnits, xScale);
  frame.yRes = resolution(yUnits, yScale);

  // The spec is a member used again for the next frame, so a field that is not written here keeps
  // its earlier value.
  setupSpec_.block = &block;
  setupSpec_.startItem = changeItem;
  setupSpec_.endItem = kNoItem;
  setupSpec_.reserved = 0;
  setupSpec_.xResolution = frame.xRes;
  setupSpec_.yResolution = frame.yRes;
  setupSpec_.formatWidth = rect.width();
  setupSpec_.formatHeight = rect.height();
  setupSpec_.flags = flags | flag(FrameFlag::EngineFrame);
  if (chunkerInfo && (chunkerInfo->vectorImageFlags() & kMirroredImage))
    setupSpec_.flags |= flag(FrameFlag::MirroredImage);
  setupSpec_.callback = FrameCallbackFunc;
  if (chunkerInfo) {
    setupSpec_.compatibilityOptions = chunkerInfo->compatibilityOptions();
    setupSpec_.dateBase = chunkerInfo->dateBase();
    setupSpec_.dateBaseFlags = chunkerInfo->dateBaseFlags();
    setupSpec_.gridLinePitch = chunkerInfo->wpGridLinePitch();
    setupSpec_.gridCharSpace = chunkerInfo->wpGridCharSpace();
    setupSpec_.vertGridFlags = chunkerInfo->vertGridFlags();
    setupSpec_.horzGridFlags = chunkerInfo->horzGridFlags();
  }
  // The reset has to come before the selection, output type and angle are written, because they
  // are fields of the state it resets. Without the flag, the state carries on from the frame
  // before.
  if (flags & flag(FrameFlag::ResetState)) DUSetFrameStateDefaultVal(&block, &frameState_);

  ZQRDUCONTEXTtag* context = contextOf(&block);
  frameState_.selectionStart = 0;
  frameState_.selectionEnd = 0;
  frameState_.outputType = context ? context->outputType : 0;
  // Elements 0 and 2 hold the x units, 1 and 3 the y units; displayFrame copies the four into the
  // context as they stand.
  frame.units[0] = frame.units[2] = xUnits;
  frame.units[1] = frame.units[3] = yUnits;
  frame.scale = fontScale == 1 ? kUnitScalePair : scalePair(fontScale);
  // The rectangle lies on the page as it turns; the host measures the frame's lines in the units of the axis of the
  // unturned page that they run along, where the frame's units are those of the page's own axes.
  const double pageTurn = chunkerInfo ? PageTransform(*chunkerInfo).turnRadians() : 0;
  // A rectangle turned exactly as far as the page gives an angle of 0.
  frameState_.angle = static_cast<float>(rect.angle() - pageTurn);
  // The units must be in place before createHostFrame, because the frame is made in them.
  setContextUnits(&block, xUnits, yUnits);
  if (context) context->scale = frame.scale;

  if (const unsigned int failure = createHostFrame(frame)) {
    // The record is not in frames_ yet, so no handle could release the host's part later; it is
    // done here although the creation failed.
    destroyHostFrame(frame);
    if (failure == kNoValidFonts) fontFailure_ = kNoValidFonts;
    return failure;
  }

  int width = 0;
  int height = 0;
  measure(frame, width, height);
  if (flags & flag(FrameFlag::ShrinkToFit)) {
    unsigned int failure = 0;
    // `failure` stays 0 when the text fitted at none of the percentages tried. The frame is then
    // kept, and width and height may still exceed the rectangle.
    shrinkToFit(frame, rect, width, height, failure);
    if (failure) {
      destroyHostFrame(frame);
      if (failure == kNoValidFonts) fontFailure_ = kNoValidFonts;
      return failure;
    }
  }

  formatted = rect;
  formatted.setSize(width, height);
  // The lines are measured along their turned direction in the page's own units, which differ across and down where
  // its two resolutions do: the frame keeps its shape in units of one length, on the page as it lies once turned,
  // where a quarter turn exchanges the units of its two axes.
  if (xUnits > 0 && yUnits > 0) {
    // The cast keeps the ratio from being cut to an integer: 300 across and 600 down give 0.5, not
    // 0.
    const auto [across, down] = drawingUnits(xUnits, yUnits);
    formatted.setAcrossPerDown(static_cast<double>(across) / down);
  }
  {
    // The ascent reported is that of the last line, or 0 when there are no lines or no line
    // records. The inner block unlocks the records as soon as it is read.
    const LockedLines lines(frame.info);
    const int ascent = lines.get() && frame.info.lineCount > 0 ? lines.get()[frame.info.lineCount - 1].ascent : 0;
    formatted.setAscent(rescale(ascent, frame.units[1], frame.info.yResolution));
  }
  // The caller's handle is written after the record is filed, so a handle that is not null can be
  // found by frameOf.
  void* key = &frame;
  frames_.emplace(key, std::move(made));
  *handle = key;
  return 0;
}

// Bisects the font percentage between 5 and 100 while the text overflows the rectangle, and keeps the largest
// percentage at which it fitted; when it fitted at none, the last it tried, the smallest. After a failed creation
// it makes the frame again at the percentage before, and a failure of that too is the caller's failure.
void TextWrapper::shrinkToFit(FrameRecord& frame, const VRect& rect, int& width, int& height, unsigned int& failure) {
  // The width is taken again as the right edge of the lines without their trailing blanks, so
  // blanks at a line's end do not start a search by themselves.
  if (rect.width() < width) metrics(frame, nullptr, nullptr, &width);
  if (height <= rect.height() && width <= rect.width()) return;
  // A rectangle side of 0 sets no limit of its own; the size measured before the search stands in
  // for it.
  const int maxWidth = rect.width() != 0 ? rect.width() : width;
  const int maxHeight = rect.height() != 0 ? rect.height() : height;

  // The percentage is put back when this function returns, so displayFrame has to apply
  // frame.fitPercent again for drawing.
  FitPercentScope option(*frame.block);
  // Makes the frame again at `percent` and measures it as the frame's creation does.
  const auto makeAt = [&](std::uint32_t percent) {
    option.set(percent);
    // The new layout goes into the same frame.info, so the old host frame must be destroyed first.
    // If the creation then fails, width, height and fitPercent keep the values of the attempt
    // before.
    destroyHostFrame(frame);
    const unsigned int result = createHostFrame(frame);
    if (result != 0) return result;
    height = rescale(frame.info.formattedHeight, frame.units[1], frame.info.yResolution);
    // metrics() returns the host's lengths without rescaling, so it serves only where the host
    // resolution is 0 or equals the frame's units.
    if (frame.info.xResolution != 0 && frame.info.xResolution != frame.units[0])
      width = rescale(frame.info.formattedWidth, frame.units[0], frame.info.xResolution);
    else
      metrics(frame, nullptr, nullptr, &width);
    frame.fitPercent = percent;
    return 0u;
  };
  std::uint32_t low = kSmallestPercent;
  std::uint32_t high = kFullPercent;
  std::uint32_t previous = kFullPercent;
  std::uint32_t fitted = 0;  // the largest percentage tried at which the text fitted; 0 for none
  for (;;) {
    // If the text fits up to 60 percent, the attempts are 52 (fits), 76 and 64 (too large), 58
    // (fits) and 61 (too large). The bounds are then 59 and 60, the search ends, and 58 is kept
    // although 60 would fit.
    const std::uint32_t middle = (low + high) / 2;
    if (makeAt(middle) != 0) {
      // The failed attempt has already destroyed the earlier host frame, so that one must be made
      // anew. If this works, `failure` is 0 and the frame stands at the previous percentage, which
      // is 100 in the first round.
      failure = makeAt(previous);
      return;
    }
    if (height > maxHeight || width > maxWidth) {
      high = middle - 1;
    } else {
      low = middle + 1;
      fitted = middle;
    }
    previous = middle;
    // Text that fits at none is tried at 52, 28, 16, 10 and 7; the bounds are then 5 and 6, so 5
    // itself is not tried.
    if (low + kSearchResolution > high) break;
  }
  // The last attempt may have been too large, like 61 after 58 above, and then the frame is made
  // once more. With `fitted` at 0 the last attempt stays.
  if (fitted != 0 && fitted != frame.fitPercent) failure = makeAt(fitted);
}

void TextWrapper::queryFrameMetrics(void* handle, int* count, int* minLeft, int* maxRight) {
  metrics(frameOf(handle), count, minLeft, maxRight);
}

void TextWrapper::metrics(const FrameRecord& frame, int* count, int* minLeft, int* maxRight) {
  const int lines = frame.info.lineCount;
  if (count) *count = lines;
  // A caller that wants just the count is served without locking the line records.
  if (!minLeft && !maxRight) return;
  int left = 0;
  int right = 0;
  if (lines > 0) {
    const LockedLines locked(frame.info);
    const ZVLINEINFOtag* line = require(locked, "NULL Line info in TextWrapper::queryFrameMetrics");
    // Both edges start from the first line rather than from 0, so lines that begin right of the
    // origin do not report a left of 0. A line with left 10, width 200 and trailing 15 ends at
    // 195.
    left = line[0].left;
    right = zvt::subSat(zvt::addSat(line[0].left, line[0].width), line[0].trailing);
    for (int i = 1; i < lines; ++i) {
      left = std::min(left, line[i].left);
      right = std::max(right, zvt::subSat(zvt::addSat(line[i].left, line[i].width), line[i].trailing));
    }
  }
  if (minLeft) *minLeft = left;
  if (maxRight) *maxRight = right;
}

int TextWrapper::frameLineCount(void* handle) {
  int count = 0;
  metrics(frameOf(handle), &count, nullptr, nullptr);
  return count;
}

int TextWrapper::frameLineHeight(void* handle, int line) {
  FrameRecord& frame = frameOf(handle);
  if (line < 0 || line >= frame.info.lineCount) return 0;
  const LockedLines locked(frame.info);
  // This is the host's own figure, not rescaled to the frame's units as measure() does for the
  // whole frame.
  return require(locked, "NULL Line info in TextWrapper::queryFrameMetrics")[line].height;
}

std::pair<unsigned int, unsigned int> TextWrapper::drawingUnits(int xUnits, int yUnits) const {
  // The exchange that takes the turned page's resolutions to its own takes its own to the turned ones.
  const auto x = static_cast<unsigned int>(xUnits);
  const auto y = static_cast<unsigned int>(yUnits);
  return chunkerInfo ? ownResolutions(x, y, chunkerInfo->vectorImageFlags()) : std::pair{x, y};
}

unsigned int TextWrapper::displayFrame(const VRect& rect, void* handle) {
  FrameRecord& frame = frameOf(handle);
  ZQRDUCONTEXTtag* context = contextOf(frame.block);
  if (context) {
    // The context may have been set for another frame since this one was made, so the units and
    // scale from its creation are put back before drawing.
    std::copy(std::begin(frame.units), std::end(frame.units), context->units);
    context->scale = frame.scale;
  }
  const int rotation = drawnRotation(frame.block);
  const GDIPOINTtag origin = rect.corners()[0];
  {
    // The pointer lets the scope exist only for frames that shrinkToFit made again; a fitPercent
    // of 0 marks the others. The enclosing block restores the percentage right after the host
    // call.
    std::unique_ptr<FitPercentScope> fit;
    if (frame.fitPercent != 0) {
      fit = std::make_unique<FitPercentScope>(*frame.block);
      fit->set(frame.fitPercent);
    }
    const auto guarded = guardedHostCall(kGuardSource, kDisplayFrameLine, [&] {
      std::uint32_t result = 0;
      withDrawingUnits(frame.block, frame.units[0], frame.units[1],
                       [&] { result = DUDisplayFrame(&frame.info, origin.x, origin.y, rotation, nullptr); });
      return result;
    });
    // The code is logged and dropped: after a failed drawing the redactions are still recorded and
    // the caller still gets 0.
    handleResult(guarded.result, guarded.bailOutCode, "DUDisplayFrame");
  }
  recordRedactions(frame);
  if (context) context->scale = 0;
  return 0;
}

unsigned int TextWrapper::destroyFrame(void* handle) {
  frameOf(handle);
  releaseFrame(handle);
  return 0;
}

unsigned int TextWrapper::cleanFrame(void* handle) {
  FrameRecord& frame = frameOf(handle);
  // The host's code goes back as it is, without handleResult's translation or log entry.
  return DUFDeInitNPData(frame.info.data, frame.block);
}

void TextWrapper::applyClippingRect(const GDIRECTtag& rect) {
  // Without a bound clip object this and removeClipping do nothing.
  if (clipObject) clipObject->applyClippingRect(rect);
}

void TextWrapper::removeClipping() {
  if (clipObject) clipObject->removeClipping();
}

// --- Hotspots ------------------------------------------------------------------------------------------------------

namespace {

/// The four corners of an annotation run, turned with the rectangle about its first corner.
void sendAnnotation(const VRect& rect, int left, int top, int bottom, const ZVCHARINFOtag& chars, std::uint32_t from,
                    std::uint32_t to, ZVSimpleVect& sink) {
  // Entry positions count from the line's left. The right edge is the x of entry `to`, which for a
  // run ended by a change of id is the first entry after it.
  const int x1 = left + chars.entries[from].x;
  const int x2 = left + chars.entries[to].x;
  const GDIPOINTtag origin = rect.corners()[0];
  GDIPOINTtag points[4] = {{x1, top}, {x2, top}, {x2, bottom}, {x1, bottom}};
  const float angle = rect.angle();
  const float c = Math::cos(angle);
  const float s = Math::sin(angle);
  for (GDIPOINTtag& p : points) {
    // Unturned rectangles skip the floating-point path, so their coordinates stay exact.
    if (angle == 0) {
      p = {origin.x + p.x, origin.y + p.y};
    } else {
      const float u = static_cast<float>(p.x);
      const float v = static_cast<float>(p.y);
      // With y growing downwards this turns counterclockwise: at a quarter turn the point (10, 2)
      // lands at origin.x + 2, origin.y - 10.
      p = {origin.x + saturate(c * u) + saturate(s * v), origin.y - saturate(s * u) + saturate(c * v)};
    }
  }
  sink.setAnnotationHotspot(points, 4, chars.entries[from].position, WString());
}

}  // namespace

void TextWrapper::queryFrameHotspots(const VRect& rect, void* handle, ZVSimpleVect& sink) {
  FrameRecord& frame = frameOf(handle);
  std::array<GDIPOINTtag, 4> corners = rect.corners();
  sink.setTextFrameHotspot(corners.data(), 4, frame.info.start, frame.info.end);
  // Text at least as wide as the rectangle keeps the full outline, and a width of 0 is kept out of
  // the division.
  if (frame.info.formattedWidth < rect.width() && rect.width() > 0) {
    // Only as far as the text reaches along the frame's lines, however the frame is turned.
    const double reach = static_cast<double>(frame.info.formattedWidth) / rect.width();
    const int dx = saturate(reach * (std::int64_t{corners[1].x} - corners[0].x));
    const int dy = saturate(reach * (std::int64_t{corners[1].y} - corners[0].y));
    // Corners 1 and 2 move along the edges that start at 0 and 3. With text 150 wide in a
    // rectangle of 600, an edge from (100, 100) to (100, 500) now ends at (100, 200).
    corners[1] = {zvt::addSat(corners[0].x, dx), zvt::addSat(corners[0].y, dy)};
    corners[2] = {zvt::addSat(corners[3].x, dx), zvt::addSat(corners[3].y, dy)};
  }
  sink.setTextSelectionHotspot(corners.data(), 4, frame.info.start, frame.info.end);

  const LockedLines locked(frame.info);
  // The two outlines have already reached the sink when missing line records throw here.
  const ZVLINEINFOtag* lines = require(locked, "NULL Line info in TextWrapper::queryFrameHotspots");
  for (int i = 0; i < frame.info.lineCount; ++i) {
    const int left = lines[i].left;
    const int top = lines[i].top;
    const int bottom = top + lines[i].height;
    ZVCHARINFOtag chars;
    if (DUGetCharInfo(&chars, i, &frame.info) != 0)
      throw Exception(Result::Unsupported, "Error retrieving char info in TextWrapper::queryFrameHotspots");
    // The run state starts afresh on each line, so an annotation that spans two lines yields two
    // hotspots.
    std::uint32_t current = ZVCHARENTRYtag::kNoAnnotation;
    std::uint32_t start = 0;
    for (std::uint32_t j = 0; j < chars.count; ++j) {
      const std::uint32_t id = chars.entries[j].annotation;
      if (id == current) continue;
      // A change of id closes the open run before the next one starts. For the ids none, 7, 7, 9,
      // index 1 opens the run of 7, and index 3 sends it with bounds 1 and 3 and opens 9.
      if (current != ZVCHARENTRYtag::kNoAnnotation) sendAnnotation(rect, left, top, bottom, chars, start, j, sink);
      current = id;
      if (id != ZVCHARENTRYtag::kNoAnnotation) start = j;
    }
    // A run that reaches the end of the line meets no change of id, so it is sent after the loop.
    if (current != ZVCHARENTRYtag::kNoAnnotation)
      sendAnnotation(rect, left, top, bottom, chars, start, chars.count - 1, sink);
  }
}

// --- Redaction labels ----------------------------------------------------------------------------------------------

void TextWrapper::recordRedactions(const FrameRecord& frame) {
  const REDACTIONTABLEtag* table = frame.info.redactions;
  if (!table || !table->slots) return;
  if (!tracker_) tracker_ = std::make_unique<RedactionRectTracker>();

  // The ids, slot by slot and along each slot's chain of overflow entries.
  std::vector<std::uint32_t> ids;
  // The mask is the highest slot index, hence the inclusive bound. Counting the ids against
  // table->count ends the walk early once they are complete.
  for (std::uint32_t slot = 0; slot <= table->mask && ids.size() < table->count; ++slot) {
    const REDACTIONENTRYtag* entry = &table->slots[slot];
    if (entry->inUse != 1) continue;
    ids.push_back(entry->key);
    // Overflow entries are linked by index into the pool, not by pointer. The count bound also
    // stops a chain that leads back into itself.
    for (std::uint32_t next = entry->next; next != kRedactionEnd && ids.size() < table->count;) {
      const REDACTIONENTRYtag& overflow = table->pool[next];
      if (!overflow.inUse) break;
      ids.push_back(overflow.key);
      next = overflow.next;
    }
  }

  for (const std::uint32_t id : ids) {
    // Each id is looked up again from its hash slot, following the chain until the key matches; a
    // chain that ends first throws.
    const REDACTIONENTRYtag* entry = &table->slots[redactionSlot(id, table->mask)];
    if (!entry->inUse) throw Exception(Result::NotFound, "item could not be found");
    while (entry->key != id) {
      if (entry->next == kRedactionEnd) throw Exception(Result::NotFound, "item could not be found");
      entry = &table->pool[entry->next];
    }
    const auto* record = reinterpret_cast<const REDACTIONRECORDtag*>(entry->value);
    // An id without a record adds no rectangles and is not an error.
    if (!record) continue;
    for (std::uint32_t r = 0; r < record->rectCount; ++r) tracker_->addRect(id, record->value, record->rects[r]);
  }
}

void TextWrapper::displayTextRedactionLabels(GenInfo& gen) {
  // When no drawn frame had a redaction table, the tracker passed here is null. The reset
  // afterwards keeps rectangles from being labelled twice, and the next drawing with a table
  // starts a new tracker.
  DUDisplayTextRedactionLabels(&gen.block(), tracker_.get());
  tracker_.reset();
}

}  // namespace zvt

// --- The frame callback --------------------------------------------------------------------------------------------

namespace {

/// Item kinds that the callback classifies.
constexpr std::uint32_t kBreakKind = 0;
constexpr std::uint32_t kParagraphBreak = 1;
constexpr std::uint32_t kLastCharacterKind = 67;
constexpr std::uint32_t kEndTagKind = 68;
constexpr std::uint32_t kDataNodeTag = 0x2E0014;
constexpr std::uint32_t kEndTextFrameKind = 805;
constexpr std::uint32_t kEndLabelKind = 1025;

// `out` is written only when a meaning is found. A break other than a paragraph break, or an end
// tag with another subtype, leaves the answer as the host set it.
void classify(const tagFRAMECB_CLASSIFYIN& in, tagFRAMECB_CLASSIFYOUT& out) {
  auto answer = [&](FrameItemClass meaning) { out.answer = static_cast<std::uint32_t>(meaning); };
  if (in.type == kBreakKind) {
    if (in.subtype == kParagraphBreak) answer(FrameItemClass::ParagraphEnd);
  } else if (in.type == kEndTagKind) {
    if (in.subtype == kDataNodeTag) answer(FrameItemClass::FrameEnd);
  } else if (in.type == kEndTextFrameKind || in.type == kEndLabelKind) {
    // These two kinds lie above kEndTagKind, so they must be tested before the range below, which
    // would class them as text.
    answer(FrameItemClass::FrameEnd);
  } else if (in.type <= kLastCharacterKind || in.type > kEndTagKind) {
    answer(FrameItemClass::Text);
  }
}

}  // namespace

// Runs while the host is inside a frame call. `frame` is the integer from createHostFrame turned
// back into the record, through which symbol questions reach the renderer given to createFrame.
GARVEL_ENTRY std::int32_t FrameCallbackFunc(void*, std::uint32_t message, void* in, void* out, void* frame) {
  auto* record = static_cast<zvt::TextWrapper::FrameRecord*>(frame);
  switch (static_cast<FrameMessage>(message)) {
    case FrameMessage::Classify:
      // Classification needs no record, so it works with a null `frame`, where the three symbol
      // messages return -1.
      if (in && out) classify(*static_cast<tagFRAMECB_CLASSIFYIN*>(in), *static_cast<tagFRAMECB_CLASSIFYOUT*>(out));
      return 0;
    case FrameMessage::GetSymbolSize:
      return record ? record->renderer->getSymbolSize(static_cast<tagFRAMECB_GETSYMBOLSIZEIN*>(in),
                                                      static_cast<tagFRAMECB_GETSYMBOLSIZEOUT*>(out))
                    : -1;
    case FrameMessage::DrawSymbol:
      return record ? record->renderer->drawSymbol(static_cast<tagFRAMECB_DRAWSYMBOLIN*>(in),
                                                   static_cast<tagFRAMECB_DRAWSYMBOLOUT*>(out))
                    : -1;
    case FrameMessage::VectorTransform:
      return record ? record->renderer->vectorTransform(static_cast<tagFRAMECB_VECTORTRANSFORM*>(in),
                                                        static_cast<tagFRAMECB_VECTORTRANSFORMOUT*>(out))
                    : -1;
    case FrameMessage::Query:
      // The answer to a query is 0, written only if the host gave a place for it.
      if (out) *static_cast<std::uint32_t*>(out) = 0;
      return 0;
    default: return 0;
  }
}
