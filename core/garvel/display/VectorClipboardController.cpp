/*
 * Serves a clipboard request from the current selection: a finished box comes first and ends in a
 * refusal for each format, and without one a finished text selection is copied out as raw text.
 */
#include "garvel/display/VectorClipboardController.h"

#include <algorithm>

#include "garvel/display/VectorDisplayController.h"
#include "garvel/display/VectorDisplayEngine.h"

namespace zvt {

namespace {

/// Clipboard formats by the host's codes.
enum class ClipboardFormat : std::uint32_t {
  Text8 = 1,
  Bitmap = 128,
  DeviceBitmap = 256,
  Palette = 512,
  Metafile = 1024,
  Text16 = 0x10000,
};

}  // namespace

void VectorClipboardController::setSelection(const GDIPOINTtag& a, const GDIPOINTtag& b) {
  selection_ = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool VectorClipboardController::renderData(ZQRDRENDERDATAtag& request) {
  const auto format = static_cast<ClipboardFormat>(request.format);
  GDIPOINTtag start;
  GDIPOINTtag end;
  if (engine_.getSelectionLU(&start, &end)) {
    // The box is recorded for selection() before the format is looked at, so it is updated even
    // when the request is refused.
    setSelection(start, end);
    switch (format) {
      case ClipboardFormat::Bitmap:
      case ClipboardFormat::DeviceBitmap: return renderWinBitmap(request);
      case ClipboardFormat::Palette: return renderWinPalette(request);
      case ClipboardFormat::Metafile: return renderWinMetafile(request);
      default: return false;
    }
  }
  if (format != ClipboardFormat::Text8 && format != ClipboardFormat::Text16) return false;
  ZQRPOStag first;
  ZQRPOStag last;
  GDIPOINTtag firstPoint;
  GDIPOINTtag lastPoint;
  // The values are dropped: this only tests for a finished text selection, and renderRawText
  // fetches the range again for itself.
  if (!engine_.vectorDisplayController().getTextSelectionRange(first, last, firstPoint, lastPoint)) return false;
  return renderRawText(request);
}

bool VectorClipboardController::renderRawText(ZQRDRENDERDATAtag& request) {
  // Cleared first because the final test takes non-null data for success; a value left there by
  // the caller would pass for rendered text.
  request.data = nullptr;
  ZQRPOStag start;
  ZQRPOStag end;
  GDIPOINTtag startPoint;
  GDIPOINTtag endPoint;
  if (!engine_.vectorDisplayController().getTextSelectionRange(start, end, startPoint, endPoint)) return false;
  ZVTextInfo* text = engine_.pipeline().textInfo();
  if (text == nullptr) return false;
  text->getRawText(start, end, startPoint, endPoint, request);
  return request.data != nullptr;
}

}  // namespace zvt
