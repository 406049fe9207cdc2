// The text interface of a component that lays its text out in the page's own coordinates: it hands every call on,
// and places each displayed rectangle on the page by the page's rule (PageTransform), so that the text stands
// upright over the mirrored place and turns with a turned page, as the document's own text does.
//
// A component inside groups that scale, move or turn it (GroupTransform) draws its shapes under them on every road,
// but no road moves text. So its text is set in a font scaled as the groups scale, every measure handed back is
// taken back to the component's own units, so that its layout is the same at any scale, and each displayed
// rectangle goes through the groups before the page.
#pragma once

#include "garvel/interfaces/PageTransform.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVText.h"
#include "zvt/geometry/Matrix.h"
#include "zvt/geometry/VRect.h"

namespace zvt {

class PageText final : public ZVText {
public:
  PageText(const ZVChunkerInfo& info, ZVText& to) : info_(info), to_(to) {}

  void storeTextInfo(TextObject* text) override { to_.storeTextInfo(text); }
  void* createTextAtPoint(int width, const unsigned short* text, unsigned int length, VRect& rect,
                          const CharStyle& style, ZVHorizAligntag align) override;
  int textAtPointLineCount(void* handle) override { return to_.textAtPointLineCount(handle); }
  int textAtPointLineHeight(void* handle, int line) override;
  void displayTextAtPoint(void* handle, const VRect& rect, const CharStyle& style) override;
  void destroyTextAtPoint(void* handle) override { to_.destroyTextAtPoint(handle); }
  void* createTextFrame(unsigned int changeItem, unsigned int flags, float xScale, float yScale, int xUnits, int yUnits,
                        float fontScale, const VRect& rect, VRect& laidOut, const CharStyle& style) override;
  int textFrameLineCount(void* handle) override { return to_.textFrameLineCount(handle); }
  int textFrameLineHeight(void* handle, int line) override;
  void displayTextFrame(void* handle, const VRect& rect, const CharStyle& style) override;
  void destroyTextFrame(void* handle) override { to_.destroyTextFrame(handle); }
  void cleanTextFrame(void* handle) override { to_.cleanTextFrame(handle); }

private:
  /// The groups' transform, the identity where the chunker does not say.
  Matrix groups() const;
  /// How much the groups scale text (PageTransform::textScale).
  double fontScale() const;
  /// The rectangle moved from the component's own coordinates through the groups onto the page.
  VRect placed(const VRect& rect) const;

  const ZVChunkerInfo& info_;
  ZVText& to_;
};

}  // namespace zvt
