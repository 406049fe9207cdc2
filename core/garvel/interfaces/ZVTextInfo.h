// Lets the display find, select and copy the text drawn on the page last drawn (interface 6038). Lookups answer a
// code rather than raise.
#pragma once

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "abi/TextPosition.h"
#include "garvel/interfaces/Forward.h"

namespace zvt {

class ZVTextInfo {
public:
  /// 0, or Result::NotFound (also for a null argument).
  virtual unsigned int findTextPos(unsigned int operation, ZQRPOStag* start, ZQRPOStag* found) = 0;
  /// 0 and the top-left and bottom-right of the character cell at the position, in logical units; or Result::NotFound.
  virtual unsigned int findTextCoords(const ZQRPOStag* position, GDIPOINTtag* corners) = 0;
  /// 0 and the document position under the point, or Result::NotFound.
  virtual unsigned int mapCoordsToTextPos(ZQRPOStag& position, int x, int y) = 0;
  virtual void finalizeTextSelection(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint,
                                     GDIPOINTtag& endPoint) = 0;
  virtual void drawTextSelectionBox(HVDC__* dc, ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint,
                                    GDIPOINTtag& endPoint, const MappingMode& mapping) = 0;
  /// Fills the request with the selected text.
  virtual void getRawText(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint, GDIPOINTtag& endPoint,
                          ZQRDRENDERDATAtag& request) = 0;
};

}  // namespace zvt
