// A border glyph frames exactly one child with a border style. Its sizes are the child's plus the border, size
// requests reach the child less the border, and it draws the border and then the child inside it.
#pragma once

#include "garvel/glyph/CompoundGlyph.h"
#include "zvt/style/RectBorderStyle.h"

namespace zvt {

class VectorBorderRenderer;

class BorderGlyph : public CompoundGlyph {
public:
  BorderGlyph(int xDir, int yDir) : xDir_(xDir), yDir_(yDir) {}
  /// Keeps the child without sizing it.
  BorderGlyph(int xDir, int yDir, Glyph& child) : xDir_(xDir), yDir_(yDir), child_(&child) {}

  /// Replaces the child (the old one is simply dropped) and sizes it to the client area.
  void setChild(Glyph& child);
  /// Answers the former child, or null without one.
  Glyph* removeChild();

  int width() override;
  void setWidth(int width) override;
  int minimumWidth() override;
  int maximumWidth() override;
  int preferredWidth(int hint) override;
  bool autoWidth() override { return child_ && child_->autoWidth(); }
  int height() override;
  void setHeight(int height) override;
  int minimumHeight() override;
  int maximumHeight() override;
  int preferredHeight(int hint) override;
  bool autoHeight() override { return child_ && child_->autoHeight(); }
  void setSize(int width, int height) override;
  int xDir() override { return xDir_; }
  int yDir() override { return yDir_; }
  void render(int x, int y, ZVAlignPointtag align) override;
  void dumpGlyphChildren(String& report, int x, int y) override;

  int childCount() override { return child_ ? 1 : 0; }
  Glyph* childAt(int index) override;
  /// The child's record says (0, 0), though it is drawn at the client origin.
  GDIPOINTtag childPosAt(int index) override;
  ZVAlignPointtag childAnchorPointAt(int) override { return ZVAlignPointtag::TopLeft; }
  int clientLeft() override;
  int clientTop() override;
  int clientRight() override;
  int clientBottom() override;
  int clientWidth() override { return border.getClientWidth(width()); }
  int clientHeight() override { return border.getClientHeight(height()); }

  virtual ZVAlignPointtag anchorPoint() { return ZVAlignPointtag::TopLeft; }
  virtual void sizeChanged() {}
  virtual void contentsChanged();
  virtual void renderBackground(const GDIRECTtag& rect);
  virtual void renderChild(Glyph& child, int x, int y);
  virtual void renderForeground(const GDIRECTtag& rect);

  const char* className() const override { return "BorderGlyph"; }

  /// Edited in place by the owner.
  RectBorderStyle border;
  /// Not owned; without it no border is drawn.
  VectorBorderRenderer* borderRenderer = nullptr;

private:
  int clamp(int request, int minimum, int maximum) const;

  int xDir_;
  int yDir_;
  Glyph* child_ = nullptr;
};

}  // namespace zvt
