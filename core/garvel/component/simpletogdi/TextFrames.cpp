// Text frames and text at a point, laid out and drawn by the engine's text wrapper on the host's text functions, and
// the copy of each drawn frame's layout that the page keeps for finding and selecting text.
#include <cmath>

#include "abi/HostText.h"
#include "abi/HostUtility.h"
#include "garvel/TextWrapper.h"
#include "garvel/component/simpletogdi/VisibleText.h"
#include "garvel/component/simpletogdi/ZVSimpleVectToGdi.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/support/GlobalSettings.h"
#include "garvel/support/PageInfo.h"
#include "zvt/base/Exception.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/device/DeviceContext.h"
#include "zvt/pipeline/GenInfo.h"

namespace simpletogdi {

namespace {

/// The code with which storing a frame fails when the host's memory cannot be had.
constexpr auto kHostMemoryFailed = static_cast<Result>(30);

/// A full turn in radians, and the turn below which text counts as level.
constexpr double kFullTurn = 6.283185307179586;
constexpr double kLevelAngle = 1e-4;

/// Tenths of a degree per radian, in single precision.
constexpr float kTenthsPerRadian = 1800.0f / 3.1415927f;

}  // namespace

int wrapperRotation(float radians, int xDirection, int yDirection) {
  return static_cast<int>(std::lround(radians * kTenthsPerRadian)) * xDirection * yDirection;
}

void* ZVSimpleVectToGdi::createTextAtPoint(int width, const unsigned short* text, unsigned int length, zvt::VRect& rect,
                                           const zvt::CharStyle& style, ZVHorizAligntag align) {
  zvt::GenInfo& gen = genInfo();
  holdDC();
  const auto release = zvt::ScopeExit([this] { releaseDC(); });
  wrapper_.applyStyle(gen, style, 0);
  void* handle = nullptr;
  wrapper_.createTextAtPoint(gen, width, text, length, static_cast<int>(hres_), static_cast<int>(vres_), align, rect,
                             &handle);
  return handle;
}

int ZVSimpleVectToGdi::textAtPointLineCount(void* handle) { return wrapper_.textAtPointLineCount(handle); }

int ZVSimpleVectToGdi::textAtPointLineHeight(void* handle, int line) {
  return wrapper_.textAtPointLineHeight(handle, line);
}

void ZVSimpleVectToGdi::displayTextAtPoint(void* handle, const zvt::VRect& rect, const zvt::CharStyle& style) {
  if (suppressed_) return;
  zvt::GenInfo& gen = genInfo();
  HVDC__* dc = holdDC();
  const auto release = zvt::ScopeExit([this] { releaseDC(); });
  wrapper_.applyStyle(gen, style, wrapperRotation(rect.angle(), xDirection_, yDirection_));
  zvt::deviceContext::setTextAlign(dc, kTextAlignTop);
  // The text hangs from its rectangle's first corner, whichever point of the rectangle its align point names.
  wrapper_.displayTextAtPoint(handle, rect.corners()[0]);
}

void ZVSimpleVectToGdi::destroyTextAtPoint(void* handle) { wrapper_.destroyTextAtPoint(handle); }

void* ZVSimpleVectToGdi::createTextFrame(unsigned int item, unsigned int flags, float xScale, float yScale, int xUnits,
                                         int yUnits, float fontScale, const zvt::VRect& rect, zvt::VRect& laidOut,
                                         const zvt::CharStyle& style) {
  if (xUnits == 0) xUnits = static_cast<int>(hres_);
  if (yUnits == 0) yUnits = static_cast<int>(vres_);
  laidOut = rect;
  zvt::GenInfo& gen = genInfo();
  void* handle = nullptr;
  unsigned int result = 0;
  {
    holdDC();
    const auto release = zvt::ScopeExit([this] { releaseDC(); });
    wrapper_.applyStyle(gen, style, wrapperRotation(rect.angle(), xDirection_, yDirection_));
    symbolTransform_.reset();
    result = wrapper_.createFrame(gen, rect, item, flags, xScale, yScale, xUnits, yUnits, fontScale, *this, laidOut,
                                  &handle);
  }
  if (result == static_cast<unsigned int>(Result::NoValidFonts))
    throw zvt::Exception(Result::NoValidFonts, "No valid fonts were found.");
  return handle;
}

int ZVSimpleVectToGdi::textFrameLineCount(void* handle) { return wrapper_.frameLineCount(handle); }

int ZVSimpleVectToGdi::textFrameLineHeight(void* handle, int line) { return wrapper_.frameLineHeight(handle, line); }

void ZVSimpleVectToGdi::displayTextFrame(void* handle, const zvt::VRect& rect, const zvt::CharStyle& style) {
  if (suppressed_ || rect.height() <= 0) return;
  const zvt::MappingMode mapping = layer().mappingMode();
  const auto toDevice = [](int length, int viewport, int window) {
    return std::trunc((static_cast<double>(length) * viewport + (window >> 1)) / window);
  };
  const double deviceHeight = toDevice(rect.height(), mapping.viewportExtent().y, mapping.windowExtent().y);
  const zvt::Brush* textBrush = style.textBrush();
  if (deviceHeight < zvt::GlobalSettings::textHeightThreshold &&
      (!textBrush || textBrush->style() == zvt::BrushStyle::Solid)) {
    // Too small to read: one line as long as the text, from the middle of the left edge along the rotation.
    int left = 0, right = 0;
    wrapper_.queryFrameMetrics(handle, nullptr, &left, &right);
    const int length = zvt::subSat(right, left);
    if (toDevice(length, mapping.viewportExtent().x, mapping.windowExtent().x) > 0) {
      const zvt::Pen pen(textBrush ? textBrush->solidColor() : 0, 0);
      const auto corners = rect.corners();
      const GDIPOINTtag start{zvt::middle(corners[0].x, corners[3].x), zvt::middle(corners[0].y, corners[3].y)};
      // The rectangle turns counter-clockwise on a page whose y grows downward: its step in y is -sin a.
      const int dx = zvt::saturate(std::cos(rect.angle()) * length);
      const int dy = zvt::saturate(-std::sin(rect.angle()) * length);
      layer().line(start.x, start.y, zvt::addSat(start.x, dx), zvt::addSat(start.y, dy), &pen);
    }
    wrapper_.queryFrameHotspots(rect, handle, *this);
    return;
  }
  zvt::GenInfo& gen = genInfo();
  HVDC__* dc = holdDC();
  const auto release = zvt::ScopeExit([this] { releaseDC(); });
  symbolTransform_.reset();
  currentFrame_ = rect;
  zvt::deviceContext::setDrawMode(dc, kDrawModeCopyPen);
  wrapper_.applyStyle(gen, style, wrapperRotation(rect.angle(), xDirection_, yDirection_));
  wrapper_.displayFrame(rect, handle);
  wrapper_.queryFrameHotspots(rect, handle, *this);
}

void ZVSimpleVectToGdi::destroyTextFrame(void* handle) {
  holdDC();
  const auto release = zvt::ScopeExit([this] { releaseDC(); });
  wrapper_.destroyFrame(handle);
}

void ZVSimpleVectToGdi::cleanTextFrame(void* handle) {
  holdDC();
  const auto release = zvt::ScopeExit([this] { releaseDC(); });
  wrapper_.cleanFrame(handle);
}

void ZVSimpleVectToGdi::end_section() { wrapper_.displayTextRedactionLabels(genInfo()); }

// Only text that the reader can see is kept: what a hidden group holds, and a character that the host withholds
// (redacted, or in hidden type), must never reach a selection, its highlight, the clipboard or a caret's move.
void ZVSimpleVectToGdi::storeTextInfo(zvt::TextObject* object) {
  if (!object || suppressed_) return;
  const tagZVFRAMEINFO* info = wrapper_.getDUFrameInfo(object->handle);
  if (!info || !object->showsChangeItem() || info->lineCount == 0) return;

  zvt::VRect bounds = object->rect;
  if (object->formatWidth.isSet() && object->formatWidth.value() != 0)
    bounds.setSize(object->formatWidth.value(), bounds.height());
  TextRecord record;
  if (pageTurn_.isIdentity()) {
    record.rotated = !(object->rotationAngle == 0.0f);
  } else {
    // The page's turn is not the text's own: back on the page before it turns, such text lies level.
    zvt::TransformStack back;
    back.pushMatrix(pageTurn_.fromPage());
    bounds.transform(back);
    record.rotated = std::fabs(std::remainder(bounds.angle(), kFullTurn)) > kLevelAngle;
  }
  bounds.getBoundingRect(record.rect);
  record.first = info->start;
  record.last = info->end;

  const SYSNATIVEHANDLE linesHandle = DUGetLineInfoHnd(const_cast<tagZVFRAMEINFO*>(info));
  if (!linesHandle) throw zvt::Exception(Result::BadArgument, "");
  const auto* lines = static_cast<const ZVLINEINFOtag*>(SYSNativeLock(linesHandle));
  if (!lines) throw zvt::Exception(kHostMemoryFailed, "");
  const auto unlock = zvt::ScopeExit([linesHandle] { SYSNativeUnlock(linesHandle); });
  VisibleText visible;
  for (int i = 0; i < info->lineCount; ++i) {
    ZVCHARINFOtag chars;
    TextLine& line = record.lines.emplace_back();
    line.x = lines[i].left;
    line.top = lines[i].top;
    line.height = lines[i].height;
    if (DUGetCharInfo(&chars, i, const_cast<tagZVFRAMEINFO*>(info)) != 0 || !chars.entries) continue;
    line.entries = visible.line(std::span(chars.entries, chars.count));
  }
  text_.store(std::move(record));
}

}  // namespace simpletogdi
