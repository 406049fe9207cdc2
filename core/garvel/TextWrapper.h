// Lays out and draws text through the host's display-utility functions: text frames, in which the host formats a
// stretch of the document's chunk stream into lines inside a rectangle, and text at a point, a literal string that
// the wrapper wraps itself and draws line by line. Callers see both through opaque handles, which the wrapper checks
// against the records it keeps. A caller destroys each frame and text it made while the wrapper lives; the wrapper
// going does not release the host's part of a frame that a caller forgot.
//
// Every host call that may abandon its work runs under a bail-out point; what happened becomes a result code and a
// log entry, and the wrapper carries on. A frame with the shrink-to-fit flag that does not fit its rectangle is
// made again at font percentages found by bisection between 5 and 100, through a host option that the search
// restores on every way out.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "abi/HostText.h"
#include "abi/Linkage.h"
#include "garvel/interfaces/ZVFrameClip.h"
#include "garvel/interfaces/ZVFrameWrapper.h"
#include "zvt/base/Log.h"

/// The callback through which the host's frame functions ask about the frames that the wrapper made: what an item
/// of the text means, and the symbols inside a frame. `frame` is the frame's record.
GARVEL_ENTRY std::int32_t FrameCallbackFunc(void* context, std::uint32_t message, void* in, void* out, void* frame);

namespace zvt {

class GenInfo;
class VRect;
class ZVChunkerInfo;
class ZVSimpleVect;
class ZVSymbolRenderer;

/// The host option that holds the percentage at which frames are made, and the bit of the block's option state
/// that makes the host read it.
inline constexpr std::uint32_t kFitPercentOption = 0x52783;
inline constexpr std::uint32_t kFitPercentState = 0x4;

class TextWrapper : public ZVFrameWrapper {
public:
  explicit TextWrapper(Log& log);
  virtual ~TextWrapper();
  TextWrapper(const TextWrapper&) = delete;
  TextWrapper& operator=(const TextWrapper&) = delete;

  void applyStyle(GenInfo& gen, const CharStyle& style, int rotation) override;
  void applyClippingRect(const GDIRECTtag& rect) override;
  void removeClipping() override;

  /// Wraps the text at `width` (0: only at line feeds). The handle is set even when wrapping was abandoned.
  unsigned int createTextAtPoint(GenInfo& gen, int width, const unsigned short* text, unsigned int length, int xUnits,
                                 int yUnits, ZVHorizAligntag align, VRect& extent, void** handle) override;
  int textAtPointLineCount(void* handle) override;
  /// The same height for every line, also for one that does not exist.
  int textAtPointLineHeight(void* handle, int line) override;
  unsigned int displayTextAtPoint(void* handle, const GDIPOINTtag& origin) override;
  unsigned int destroyTextAtPoint(void* handle) override;

  /// 0 and the frame's handle, or a failure code and a null handle.
  unsigned int createFrame(GenInfo& gen, const VRect& rect, unsigned int changeItem, unsigned int flags, float xScale,
                           float yScale, int xUnits, int yUnits, float fontScale, ZVSymbolRenderer& symbols,
                           VRect& formatted, void** handle) override;
  int frameLineCount(void* handle) override;
  /// 0 for an index outside the lines, without reading them.
  int frameLineHeight(void* handle, int line) override;
  unsigned int displayFrame(const VRect& rect, void* handle) override;
  unsigned int destroyFrame(void* handle) override;

  /// The line count, the smallest line left and the largest line right without trailing blanks (both 0 without
  /// lines); each only through a pointer that is not null.
  void queryFrameMetrics(void* handle, int* count, int* minLeft, int* maxRight);
  /// The frame's outline, its selection outline and the runs of its annotated characters.
  void queryFrameHotspots(const VRect& rect, void* handle, ZVSimpleVect& sink);
  /// Releases host data that the frame can make again.
  unsigned int cleanFrame(void* handle);
  /// The host's information of a frame; null for any handle that is not a live frame of this wrapper.
  tagZVFRAMEINFO* getDUFrameInfo(void* handle);
  /// Has the host label the redacted text of the frames drawn since the last call.
  void displayTextRedactionLabels(GenInfo& gen);

  /// The section being drawn; null until the owner binds it.
  ZVChunkerInfo* chunkerInfo = nullptr;
  /// Bound only in the export road.
  ZVFrameClip* clipObject = nullptr;

  /// What a frame handle names.
  struct FrameRecord;
  /// What a text-at-point handle names.
  struct TextRecord;

private:
  FrameRecord& frameOf(void* handle);
  TextRecord& textOf(void* handle);
  unsigned int handleResult(unsigned int hostResult, unsigned int bailOutCode, const char* name);
  unsigned int createHostFrame(FrameRecord& frame);
  unsigned int destroyHostFrame(FrameRecord& frame);
  unsigned int wrapText(TextRecord& text, int width);
  void shrinkToFit(FrameRecord& frame, const VRect& rect, int& width, int& height, unsigned int& failure);
  void measure(FrameRecord& frame, int& width, int& height);
  void metrics(const FrameRecord& frame, int* count, int* minLeft, int* maxRight);
  void recordRedactions(const FrameRecord& frame);
  void releaseFrame(void* handle);
  /// Runs `draw` with the units of a text's own axes in the block's context as the turned page has them, and puts
  /// the own units back after it, as fonts and frames are made in them. Text is laid out along the page's own axes
  /// and drawn on the page once turned, where a quarter turn lays its x along the page's y: the units of the two
  /// change places with the page's sides.
  /// The units of a text's own axes as the turned page has them: a quarter turn exchanges them.
  std::pair<unsigned int, unsigned int> drawingUnits(int xUnits, int yUnits) const;
  template <typename Draw>
  void withDrawingUnits(ZQRDGENINFOtag* block, int xUnits, int yUnits, Draw draw) const;
  /// The turn in tenths of a degree that text drawn through `block` takes: a screen page mirrored in one axis
  /// turns it the other way, as it does the font's escapement.
  int drawnRotation(ZQRDGENINFOtag* block) const;

  Log& log_;
  tagZVFRAMESTATE frameState_{};
  tagZVFRAMESETUPSPEC setupSpec_{};
  /// Tenths of a degree, from applyStyle.
  int rotation_ = 0;
  std::unique_ptr<RedactionRectTracker> tracker_;
  /// Sticky once a frame found no usable font.
  unsigned int fontFailure_ = 0;
  std::map<void*, std::unique_ptr<FrameRecord>> frames_;
  std::map<void*, std::unique_ptr<TextRecord>> texts_;
};

}  // namespace zvt
