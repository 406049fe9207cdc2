// The host's clip receiver of the export road (interface 6036): the text wrapper tells it the rectangle that the
// text it draws next must stay inside, and when that ends.
#pragma once

#include "abi/Gdi.h"

namespace zvt {

class ZVFrameClip {
public:
  virtual void applyClippingRect(const GDIRECTtag& rect) = 0;
  virtual void removeClipping() = 0;

protected:
  ~ZVFrameClip() = default;
};

}  // namespace zvt
