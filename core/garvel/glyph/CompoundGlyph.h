// A glyph that holds child glyphs inside a client area: the part of its box that its border leaves free. Each
// child's position is relative to the client origin and names which of the child's points lies there.
#pragma once

#include "garvel/glyph/Glyph.h"

namespace zvt {

class CompoundGlyph : public Glyph {
public:
  virtual int childCount() = 0;
  virtual Glyph* childAt(int index) = 0;
  virtual GDIPOINTtag childPosAt(int index) = 0;
  virtual ZVAlignPointtag childAnchorPointAt(int index) = 0;

  /// The client edges, relative to the box's left or top edge.
  virtual int clientLeft() = 0;
  virtual int clientTop() = 0;
  virtual int clientRight() = 0;
  virtual int clientBottom() = 0;
  virtual int clientWidth() = 0;
  virtual int clientHeight() = 0;

  const char* className() const override { return "CompoundGlyph"; }
};

}  // namespace zvt
