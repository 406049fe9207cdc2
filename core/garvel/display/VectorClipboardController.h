// Renders the current selection for the clipboard. The vector display renders one kind of data: the raw text of a
// text selection, 8-bit or 16-bit, which the screen back end copies out of the text it drew. A box selection, and
// every picture format, is refused.
#pragma once

#include "garvel/display/Controllers.h"

namespace zvt {

class VectorDisplayEngine;

class VectorClipboardController final : public ClipboardController {
public:
  explicit VectorClipboardController(VectorDisplayEngine& engine) : engine_(engine) {}

  bool renderData(ZQRDRENDERDATAtag& request) override;
  /// The rectangle spanned by the points, ordered.
  void setSelection(const GDIPOINTtag& a, const GDIPOINTtag& b);
  const GDIRECTtag& selection() const { return selection_; }

  bool renderRawText(ZQRDRENDERDATAtag& request);
  bool renderWinBitmap(ZQRDRENDERDATAtag&) { return false; }
  bool renderWinPalette(ZQRDRENDERDATAtag&) { return false; }
  bool renderWinMetafile(ZQRDRENDERDATAtag&) { return false; }

private:
  VectorDisplayEngine& engine_;
  GDIRECTtag selection_{0, 0, 0, 0};
};

}  // namespace zvt
