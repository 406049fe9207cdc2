// A compound glyph with an ordered list of children whose positions its own layout computes. Every change of the
// children or of the requested size lays out again, unless layout is suspended. It draws its border (when it has
// one and a renderer to draw it with), its background, its children in order and its foreground.
#pragma once

#include "garvel/glyph/CompoundGlyph.h"
#include "garvel/glyph/GlyphParts.h"

namespace zvt {

class Composition : public CompoundGlyph {
public:
  Composition(int xDir, int yDir) : xDir_(xDir), yDir_(yDir) {}

  /// The requested width when one was set, else the preferred width.
  int width() override;
  void setWidth(int width) override;
  bool autoWidth() override { return false; }
  int height() override;
  void setHeight(int height) override;
  bool autoHeight() override { return false; }
  void setSize(int width, int height) override;
  int xDir() override { return xDir_; }
  int yDir() override { return yDir_; }
  void render(int x, int y, ZVAlignPointtag align) override;
  void dumpGlyphChildren(String& report, int x, int y) override;

  int childCount() override { return children_.size(); }
  Glyph* childAt(int index) override { return children_.at(index).glyph; }
  GDIPOINTtag childPosAt(int index) override;
  ZVAlignPointtag childAnchorPointAt(int index) override { return children_.at(index).anchor; }
  int clientLeft() override { return border_.clientLeft(); }
  int clientTop() override { return border_.clientTop(); }
  int clientRight() override { return border_.clientRight(width()); }
  int clientBottom() override { return border_.clientBottom(height()); }
  int clientWidth() override { return border_.clientWidth(width()); }
  int clientHeight() override { return border_.clientHeight(height()); }

  /// Appends a child at the client origin by its top-left corner.
  GlyphPos* add(Glyph& glyph);
  /// Inserts a child before `index`, which runs from 0 to childCount().
  GlyphPos* insert(int index, Glyph& glyph);
  Glyph* remove(int index);
  /// Removes the first child that is this glyph.
  bool remove(Glyph& glyph);
  virtual std::unique_ptr<GlyphPos> wrap(Glyph& glyph);
  /// The record of the i-th child, which layouts write.
  GlyphPos& recordAt(int index) { return children_.at(index); }

  /// The border style, made on the first call; the caller edits it in place.
  RectBorderStyle* editBorder() { return border_.edit(); }
  /// Ends a suspension and lays out once; does nothing when layout was not suspended.
  void resumeLayout();

  virtual void layout() = 0;
  virtual void contentsChanged();
  virtual void sizeChanged();
  virtual void renderBackground(const GDIRECTtag& rect);
  /// Draws the children with the client origin at (x, y).
  virtual void renderChildren(int x, int y);
  virtual void renderForeground(const GDIRECTtag& rect);

  const char* className() const override { return "Composition"; }

  /// Set by subclasses that lay out only once they are set up.
  bool layoutSuspended = false;
  /// Not owned. Without it no border is drawn, though a border still narrows the client area.
  VectorBorderRenderer* borderRenderer = nullptr;

protected:
  ChildList& children() { return children_; }
  const OptionalBorder& border() const { return border_; }
  /// The size asked for through setWidth, setHeight or setSize, which a layout reads as the room it has.
  SettableValue<int> requestedWidth;
  SettableValue<int> requestedHeight;

private:
  int xDir_;
  int yDir_;
  ChildList children_;
  OptionalBorder border_;
};

}  // namespace zvt
