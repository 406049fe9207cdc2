// Pieces that several glyphs share: the clamp of a size request, the owned list of child records, and the optional
// border that narrows the client area.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "garvel/glyph/Glyph.h"
#include "garvel/support/SettableValue.h"
#include "zvt/base/Saturate.h"

namespace zvt {

class RectBorderStyle;
class VectorBorderRenderer;

/// A request clamped to the minimum, then to the maximum when it exceeds one that lies above the minimum. A maximum
/// of -1 therefore never applies.
int clampToLimits(int request, int minimum, int maximum);

/// Sizes a child as a layout wants it: a glyph whose width follows its height is given only the height, and the
/// other way round; any other glyph is given both.
void sizeGlyph(Glyph& glyph, int width, int height);

enum class Combine { Largest, Sum };

/// A size of the children: their sum along a line, or the largest across it. When `maximum` is set, a child
/// without a maximum makes the whole answer -1.
template <typename Glyphs, typename Measure>
int combineChildren(Glyphs& glyphs, Combine how, bool maximum, Measure measure) {
  int result = 0;
  for (int i = 0; i < glyphs.childCount(); ++i) {
    const int value = measure(*glyphs.childAt(i));
    if (maximum && value == kNoMaximum) return kNoMaximum;
    result = how == Combine::Sum ? zvt::addSat(result, value) : std::max(result, value);
  }
  return result;
}

/// Stores a request unless it equals the stored value; answers whether it changed anything.
bool storeRequest(SettableValue<int>& stored, int value);
/// Stores both unless both equal the stored values.
bool storeRequest(SettableValue<int>& width, SettableValue<int>& height, int w, int h);

/// The records of a glyph's children, in order. The list owns the records, never the glyphs; a bad index throws
/// code 137 before anything changes.
class ChildList {
public:
  int size() const { return static_cast<int>(records_.size()); }
  GlyphPos& at(int index) const;
  GlyphPos& add(std::unique_ptr<GlyphPos> record);
  GlyphPos& insert(int index, std::unique_ptr<GlyphPos> record);
  /// Deletes the record and answers its glyph.
  Glyph& remove(int index);
  int indexOf(const Glyph& glyph) const;
  int indexOf(const GlyphPos& record) const;

  /// Each child at (x + record x, y + record y) by its anchor, in order, so that later ones paint over earlier ones.
  void render(int x, int y) const;
  /// Each child's report at its top-left corner, on a line of its own.
  void dump(String& report, int x, int y) const;

private:
  std::vector<std::unique_ptr<GlyphPos>> records_;
};

/// The border of a static glyph or a composition: none until first asked for.
class OptionalBorder {
public:
  OptionalBorder();
  ~OptionalBorder();

  RectBorderStyle* edit();
  const RectBorderStyle* style() const { return style_.get(); }

  int clientLeft() const;
  int clientTop() const;
  int clientRight(int width) const;
  int clientBottom(int height) const;
  int clientWidth(int width) const;
  int clientHeight(int height) const;
  /// The size of a box whose client area has the given size.
  int outsideWidth(int width) const;
  int outsideHeight(int height) const;

private:
  std::unique_ptr<RectBorderStyle> style_;
};

/// Draws a border style into a rectangle through the renderer that a glyph's owner supplied.
void renderBorder(VectorBorderRenderer& renderer, const RectBorderStyle& style, const GDIRECTtag& rect);

}  // namespace zvt
