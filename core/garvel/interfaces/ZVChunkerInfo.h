// Answers queries about the chunk stream section being read (interface 6008), for every component after the chunk
// stream component and for the display pipeline. Each answers for the section open at the time of the call.
#pragma once

#include "abi/Gdi.h"
#include "garvel/interfaces/Forward.h"
#include "garvel/support/Range.h"

namespace zvt {

class ZVChunkerInfo {
public:
  virtual unsigned int currentItemId() const = 0;
  /// The document positions of the current change item; empty when the host cannot map them.
  virtual Range<unsigned int> accRange() const = 0;
  virtual unsigned int compatibilityOptions() const = 0;
  virtual unsigned int dateBase() const = 0;
  virtual unsigned int dateBaseFlags() const = 0;
  virtual unsigned int wpGridLinePitch() const = 0;
  virtual unsigned int wpGridCharSpace() const = 0;
  virtual unsigned int vertGridFlags() const = 0;
  virtual unsigned int horzGridFlags() const = 0;

  // The vector header; start_vector_section receives the same values.
  virtual const GDIRECTtag& vectorBoundingRect() const = 0;
  virtual unsigned int vectorHDPI() const = 0;
  virtual unsigned int vectorVDPI() const = 0;
  virtual bool autoDPI() const = 0;
  virtual int xDir() const = 0;  ///< 1 or -1.
  virtual int yDir() const = 0;
  virtual bool xIsLeft() const = 0;
  virtual bool yIsUp() const = 0;
  virtual unsigned int vectorImageFlags() const = 0;
  virtual const Brush& vectorBackgroundBrush() const = 0;
  /// Null when the section has none.
  virtual Palette* palette() const = 0;

  /// Formats a number with the host's formatter into the buffer. The colour, when asked for, is the format's
  /// colour resolved against the palette. Answers the formatter's code.
  virtual unsigned int formatNumber(double value, unsigned int format, unsigned short* buffer, unsigned int size,
                                    unsigned int* color, unsigned int* extra) const = 0;
};

}  // namespace zvt
