// A static glyph is a compound glyph whose minimum, maximum and preferred sizes are values that its owner sets, not
// values computed from children. It draws through four hooks that subclasses override: border, background,
// children and foreground. A multi glyph is a static glyph that holds children at positions its owner (or a
// subclass's own layout) writes into their records.
#pragma once

#include "garvel/glyph/CompoundGlyph.h"
#include "garvel/glyph/GlyphParts.h"

namespace zvt {

class StaticGlyph : public CompoundGlyph {
public:
  StaticGlyph(int xDir, int yDir) : xDir_(xDir), yDir_(yDir) {}

  int width() override;
  void setWidth(int width) override;
  int minimumWidth() override { return minimumWidth_; }
  int maximumWidth() override { return maximumWidth_; }
  int preferredWidth(int) override { return preferredWidth_; }
  bool autoWidth() override { return false; }
  int height() override;
  void setHeight(int height) override;
  int minimumHeight() override { return minimumHeight_; }
  int maximumHeight() override { return maximumHeight_; }
  int preferredHeight(int) override { return preferredHeight_; }
  bool autoHeight() override { return false; }
  void setSize(int width, int height) override;
  int xDir() override { return xDir_; }
  int yDir() override { return yDir_; }
  void render(int x, int y, ZVAlignPointtag align) override;

  /// A static glyph has none; these throw code 15.
  int childCount() override { return 0; }
  Glyph* childAt(int index) override;
  GDIPOINTtag childPosAt(int index) override;
  ZVAlignPointtag childAnchorPointAt(int index) override;
  int clientLeft() override { return border_.clientLeft(); }
  int clientTop() override { return border_.clientTop(); }
  int clientRight() override { return border_.clientRight(width()); }
  int clientBottom() override { return border_.clientBottom(height()); }
  int clientWidth() override { return border_.clientWidth(width()); }
  int clientHeight() override { return border_.clientHeight(height()); }

  /// Each stores its limit and grows (or shrinks) the current size to respect it.
  void setMinimumWidth(int width);
  void setMinimumHeight(int height);
  void setMinimumSize(int width, int height);
  void setMaximumWidth(int width);
  void setMaximumHeight(int height);
  void setMaximumSize(int width, int height);
  /// These only store: nothing is laid out or told.
  void setPreferredWidth(int width) { preferredWidth_ = width; }
  void setPreferredHeight(int height) { preferredHeight_ = height; }
  void setPreferredSize(int width, int height);

  RectBorderStyle* editBorder() { return border_.edit(); }
  /// Ends one suspension; lays out when the last one ends.
  void resumeLayout();

  virtual void layout() {}
  virtual void contentsChanged();
  virtual void sizeChanged();
  virtual void renderBorder(const GDIRECTtag& rect, const RectBorderStyle& style);
  virtual void renderBackground(const GDIRECTtag& rect);
  virtual void renderChildren(int x, int y);
  virtual void renderForeground(const GDIRECTtag& rect);

  const char* className() const override { return "StaticGlyph"; }

  /// Not owned; subclasses point it at a renderer of their own.
  VectorBorderRenderer* borderRenderer = nullptr;
  /// Layout runs only while this is 0; subclasses raise it while they are being set up.
  int layoutSuspendCount = 0;

protected:
  SettableValue<int> requestedWidth;
  SettableValue<int> requestedHeight;

private:
  int xDir_;
  int yDir_;
  OptionalBorder border_;
  int minimumWidth_ = 0;
  int minimumHeight_ = 0;
  int maximumWidth_ = kNoMaximum;
  int maximumHeight_ = kNoMaximum;
  int preferredWidth_ = 0;
  int preferredHeight_ = 0;
};

class MultiGlyph : public StaticGlyph {
public:
  using StaticGlyph::StaticGlyph;

  /// Appends a child at (x, y) by its top-left corner; the caller may move the record later.
  GlyphPos* addChildEx(Glyph& glyph, int x, int y);
  GlyphPos* addChild(Glyph& glyph, int x, int y) { return addChildEx(glyph, x, y); }
  GlyphPos* insertChild(int index, Glyph& glyph, int x, int y);
  Glyph* removeChild(int index);
  /// Moves a child without telling anyone.
  GlyphPos* setChildPosition(int index, int x, int y);
  int childIndex(const GlyphPos& record) const { return children_.indexOf(record); }
  int childIndex(const Glyph& glyph) const { return children_.indexOf(glyph); }

  int childCount() override { return children_.size(); }
  Glyph* childAt(int index) override { return children_.at(index).glyph; }
  GDIPOINTtag childPosAt(int index) override;
  ZVAlignPointtag childAnchorPointAt(int index) override { return children_.at(index).anchor; }
  void renderChildren(int x, int y) override { children_.render(x, y); }
  void dumpGlyphChildren(String& report, int x, int y) override { children_.dump(report, x, y); }

  const char* className() const override { return "MultiGlyph"; }

private:
  ChildList children_;
};

}  // namespace zvt
