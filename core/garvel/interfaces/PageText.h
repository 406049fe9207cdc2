// The text interface of a component that lays its text out in the page's own coordinates: it hands every call on,
// and places each displayed rectangle on the page by the page's rule (PageTransform), so that the text stands
// upright over the mirrored place and turns with a turned page, as the document's own text does.
#pragma once

#include "garvel/interfaces/PageTransform.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVText.h"
#include "zvt/geometry/VRect.h"

namespace zvt {

class PageText final : public ZVText {
public:
  PageText(const ZVChunkerInfo& info, ZVText& to) : info_(info), to_(to) {}

  void storeTextInfo(TextObject* text) override { to_.storeTextInfo(text); }
  void* createTextAtPoint(int width, const unsigned short* text, unsigned int length, VRect& rect,
                          const CharStyle& style, ZVHorizAligntag align) override {
    return to_.createTextAtPoint(width, text, length, rect, style, align);
  }
  int textAtPointLineCount(void* handle) override { return to_.textAtPointLineCount(handle); }
  int textAtPointLineHeight(void* handle, int line) override { return to_.textAtPointLineHeight(handle, line); }
  void displayTextAtPoint(void* handle, const VRect& rect, const CharStyle& style) override {
    to_.displayTextAtPoint(handle, placed(rect), style);
  }
  void destroyTextAtPoint(void* handle) override { to_.destroyTextAtPoint(handle); }
  void* createTextFrame(unsigned int changeItem, unsigned int flags, float xScale, float yScale, int xUnits, int yUnits,
                        float fontScale, const VRect& rect, VRect& laidOut, const CharStyle& style) override {
    return to_.createTextFrame(changeItem, flags, xScale, yScale, xUnits, yUnits, fontScale, rect, laidOut, style);
  }
  int textFrameLineCount(void* handle) override { return to_.textFrameLineCount(handle); }
  int textFrameLineHeight(void* handle, int line) override { return to_.textFrameLineHeight(handle, line); }
  void displayTextFrame(void* handle, const VRect& rect, const CharStyle& style) override {
    to_.displayTextFrame(handle, placed(rect), style);
  }
  void destroyTextFrame(void* handle) override { to_.destroyTextFrame(handle); }
  void cleanTextFrame(void* handle) override { to_.cleanTextFrame(handle); }

private:
  VRect placed(const VRect& rect) const {
    VRect onPage = rect;
    PageTransform(info_).placeText(onPage);
    return onPage;
  }

  const ZVChunkerInfo& info_;
  ZVText& to_;
};

}  // namespace zvt
