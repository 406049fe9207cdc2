// A chunk stream whose answers a test sets: every query reads a public field, so that a fixture states only what
// the component under test reads. Numbers are formatted as no text.
#pragma once

#include "abi/Gdi.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/support/Range.h"
#include "zvt/style/Brush.h"

namespace zvt::test {

// Answers each query straight from a public field or with a fixed constant, with no caching, so a
// test may change a field between calls and the next query sees it. Nothing checks that the fields
// agree with one another.
class StreamInfo : public ZVChunkerInfo {
public:
  unsigned int itemId = 0;
  Range<unsigned int> range;
  unsigned int options = 0;
  unsigned int base = 0;
  unsigned int baseFlags = 0;
  GDIRECTtag bounds{};
  unsigned int dpi = 96;
  unsigned int verticalDpi = 0;  ///< 0 for the same as dpi
  // Independent of left and up: setting xDirection to -1 leaves xIsLeft() false until left is set
  // too.
  int xDirection = 1;
  int yDirection = 1;
  bool left = false;
  bool up = false;
  unsigned int imageFlags = 0;
  Brush background;
  // Held as a plain pointer and never deleted here, so the palette must outlive its use through
  // the stream.
  Palette* streamPalette = nullptr;

  unsigned int currentItemId() const override { return itemId; }
  Range<unsigned int> accRange() const override { return range; }
  unsigned int compatibilityOptions() const override { return options; }
  unsigned int dateBase() const override { return base; }
  unsigned int dateBaseFlags() const override { return baseFlags; }
  unsigned int wpGridLinePitch() const override { return 0; }
  unsigned int wpGridCharSpace() const override { return 0; }
  unsigned int vertGridFlags() const override { return 0; }
  unsigned int horzGridFlags() const override { return 0; }
  // Returns a reference to the field itself, so it is valid only while this object lives and shows
  // later changes to bounds.
  const GDIRECTtag& vectorBoundingRect() const override { return bounds; }
  unsigned int vectorHDPI() const override { return dpi; }
  // With dpi 120 and verticalDpi 0 this gives 120; with verticalDpi 144 it gives 144.
  unsigned int vectorVDPI() const override { return verticalDpi != 0 ? verticalDpi : dpi; }
  bool autoDPI() const override { return false; }
  int xDir() const override { return xDirection; }
  int yDir() const override { return yDirection; }
  bool xIsLeft() const override { return left; }
  bool yIsUp() const override { return up; }
  unsigned int vectorImageFlags() const override { return imageFlags; }
  const Brush& vectorBackgroundBrush() const override { return background; }
  Palette* palette() const override { return streamPalette; }
  unsigned int formatNumber(double, unsigned int, unsigned short*, unsigned int, unsigned int*,
                            unsigned int*) const override {
    // The buffer and both out pointers are left unwritten, so a caller must not read them after
    // this 0.
    return 0;
  }
};

}  // namespace zvt::test
