// Lets the owner of the display read back the hotspots that the screen back end collected while drawing the page
// last drawn (interface 6009).
#pragma once

#include "garvel/interfaces/Forward.h"

namespace zvt {

class ZVVectorHotspots {
public:
  virtual unsigned int hotspotCount() = 0;
  /// Owned by the back end. An index outside 0 to count - 1 raises exception 137.
  virtual VectorHotspot* hotspotAt(unsigned int index) = 0;
};

}  // namespace zvt
