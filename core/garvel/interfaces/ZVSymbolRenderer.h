// Measures and draws the symbols embedded in a text frame, for the host's frame layout. The text-frame callback
// forwards its symbol messages here and answers the host with the result: 0, or all ones for a failure.
#pragma once

#include "abi/Records.h"

namespace zvt {

class ZVSymbolRenderer {
public:
  virtual int getSymbolSize(tagFRAMECB_GETSYMBOLSIZEIN* in, tagFRAMECB_GETSYMBOLSIZEOUT* out) = 0;
  virtual int drawSymbol(tagFRAMECB_DRAWSYMBOLIN* in, tagFRAMECB_DRAWSYMBOLOUT* out) = 0;
  /// Loads the transform that applies to the symbols of the frame being drawn; always 0.
  virtual int vectorTransform(tagFRAMECB_VECTORTRANSFORM* in, tagFRAMECB_VECTORTRANSFORMOUT* out) = 0;
};

}  // namespace zvt
