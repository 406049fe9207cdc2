// Receives the boundaries of a document as the format switch walks it (interface 6001): the document, the
// documents embedded in it, and its sections. Every call that reaches one implementer reaches all that publish it.
#pragma once

#include "abi/Gdi.h"

namespace zvt {

class ZVDocument {
public:
  virtual void start_document() = 0;
  virtual void end_document() = 0;
  /// For an embedded graphic: the left, top, width and height of the host's target rectangle.
  virtual void start_embedding(int x, int y, int width, int height, const GDIRECTtag* crop, unsigned int flags,
                               unsigned int objectId, unsigned int code) = 0;
  virtual void end_embedding() = 0;
  /// The name is 16-bit text ending in 0, or null for a section without one.
  virtual void start_section(unsigned int type, unsigned int section, unsigned int flags,
                             const unsigned short* name) = 0;
  virtual void start_section_data(unsigned int type, unsigned int section, unsigned int flags,
                                  const unsigned short* name) = 0;
  virtual void end_section() = 0;
  /// Declared and implemented, but the format switch sends neither.
  virtual void start_page() = 0;
  virtual void end_page() = 0;
};

}  // namespace zvt
