// Lays out and draws text at a point and text frames (interface 6005), apart from ZVVect. The screen back end and
// the SVG sections implement it.
//
// A create operation hands out an opaque handle that the caller owns and passes back to the other operations of
// the same kind until it destroys it. Text is 16-bit characters with a length.
#pragma once

#include "abi/Records.h"
#include "garvel/interfaces/Forward.h"

namespace zvt {

class ZVText {
public:
  /// Names the text interface that calls are to reach at this moment.
  class Source {
  public:
    virtual ZVText* zvText() = 0;
  };

  /// Hands over a text object just drawn, so that its text can be found and selected later. The object stays the
  /// caller's; null is ignored.
  virtual void storeTextInfo(TextObject* text) = 0;

  /// A width of 0 breaks lines only at line feeds. The rectangle receives the laid-out width and height.
  virtual void* createTextAtPoint(int width, const unsigned short* text, unsigned int length, VRect& rect,
                                  const CharStyle& style, ZVHorizAligntag align) = 0;
  virtual int textAtPointLineCount(void* handle) = 0;
  virtual int textAtPointLineHeight(void* handle, int line) = 0;
  virtual void displayTextAtPoint(void* handle, const VRect& rect, const CharStyle& style) = 0;
  virtual void destroyTextAtPoint(void* handle) = 0;

  /// Lays out the document text of a change item in a frame; `laidOut` receives the rectangle it takes.
  virtual void* createTextFrame(unsigned int changeItem, unsigned int flags, float xScale, float yScale, int xUnits,
                                int yUnits, float fontScale, const VRect& rect, VRect& laidOut,
                                const CharStyle& style) = 0;
  virtual int textFrameLineCount(void* handle) = 0;
  virtual int textFrameLineHeight(void* handle, int line) = 0;
  virtual void displayTextFrame(void* handle, const VRect& rect, const CharStyle& style) = 0;
  virtual void destroyTextFrame(void* handle) = 0;
  /// Drops the cached layout, so that the frame is laid out again.
  virtual void cleanTextFrame(void* handle) = 0;
};

/// Bits of a text frame's flags that the text object sets.
enum class TextFrameFlag : unsigned int { NoWrap = 0x2, FixedHeight = 0x4, WrapOnWords = 0x800 };

}  // namespace zvt
