// The text engine over the host's text functions that both back ends use (interface 6030): text at a point and
// text frames, behind opaque handles. The create operations answer 0, 2819 when no usable font was found, or
// another host code; other failures raise, a handle that is not the wrapper's own among them.
#pragma once

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "garvel/interfaces/Forward.h"

namespace zvt {

class ZVSymbolRenderer;

class ZVFrameWrapper {
public:
  /// Makes a character style, and a rotation in tenths of a degree, current for the next text call.
  virtual void applyStyle(GenInfo& gen, const CharStyle& style, int rotation) = 0;
  virtual void applyClippingRect(const GDIRECTtag& rect) = 0;
  virtual void removeClipping() = 0;

  /// A width of 0 breaks lines only at line feeds; the units are the section's resolutions in dots per inch.
  virtual unsigned int createTextAtPoint(GenInfo& gen, int width, const unsigned short* text, unsigned int length,
                                         int xUnits, int yUnits, ZVHorizAligntag align, VRect& extent,
                                         void** handle) = 0;
  virtual int textAtPointLineCount(void* handle) = 0;
  virtual int textAtPointLineHeight(void* handle, int line) = 0;
  virtual unsigned int displayTextAtPoint(void* handle, const GDIPOINTtag& origin) = 0;
  virtual unsigned int destroyTextAtPoint(void* handle) = 0;

  /// A negative scale, or units per inch below 1, is refused with an exception.
  virtual unsigned int createFrame(GenInfo& gen, const VRect& rect, unsigned int changeItem, unsigned int flags,
                                   float xScale, float yScale, int xUnits, int yUnits, float fontScale,
                                   ZVSymbolRenderer& symbols, VRect& formatted, void** handle) = 0;
  virtual int frameLineCount(void* handle) = 0;
  virtual int frameLineHeight(void* handle, int line) = 0;
  virtual unsigned int displayFrame(const VRect& rect, void* handle) = 0;
  virtual unsigned int destroyFrame(void* handle) = 0;
};

}  // namespace zvt
