// A flow composition lays its children out like words in a paragraph: in rows that break when the next child does
// not fit the client width, or in columns that break when it does not fit the client height. It aligns the block
// of rows and each row (or of columns and each column), can spread them out (justify), and can shrink all children
// by one scale factor until the whole flow fits.
//
// Shrinking flows at scale 1 first; while the flow does not fit, the scale is multiplied by the ratio of the room to
// the flowed size along the overflowing axis, kept between 0.1 and 0.95, for at most 10 flows. A ratio above 0.99,
// or a flow whose size did not change, ends it early. The last flow made is the one whose positions stay.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "garvel/glyph/Composition.h"

/// The eight ways to flow: the direction within a row or column, then the one in which they follow each other.
enum class ZVFlowDirectiontag : std::uint32_t {
  RowsRightwardDownward = 0,
  RowsRightwardUpward = 1,
  RowsLeftwardDownward = 2,
  RowsLeftwardUpward = 3,
  ColumnsDownwardRightward = 4,
  ColumnsDownwardLeftward = 5,
  ColumnsUpwardRightward = 6,
  ColumnsUpwardLeftward = 7,
};

/// A direction along one line of glyphs.
enum class ZVLinearDirectiontag : std::uint32_t { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };

namespace zvt {

class FlowComposition;

/// One row of a flow. Rows form a chain that only grows: a flow empties them and fills them again.
class FlowRow {
public:
  explicit FlowRow(FlowComposition& owner) : owner_(owner) {}

  /// Sizes the glyph at the scale and adds it to the first row from here that has room for it.
  void appendGlyph(GlyphPos& record, float scale, int limit);
  /// Places the glyphs from (x, y); a spread above 0 justifies them across it with a gap on both sides of each.
  void setPos(int x, int y, int spread);
  /// Empties this row and all that follow, and keeps them.
  void clear();
  int maxWidth() const;
  int totalHeight() const;

  FlowRow* next() const { return next_.get(); }
  int glyphCount() const { return static_cast<int>(glyphs_.size()); }
  /// The sum of the glyph widths.
  int width = 0;
  /// The tallest glyph.
  int height = 0;

private:
  FlowComposition& owner_;
  std::unique_ptr<FlowRow> next_;
  std::vector<GlyphPos*> glyphs_;
};

/// One column of a flow: a row with the roles of width and height exchanged.
class FlowColumn {
public:
  explicit FlowColumn(FlowComposition& owner) : owner_(owner) {}

  void appendGlyph(GlyphPos& record, float scale, int limit);
  void setPos(int x, int y, int spread);
  void clear();
  int maxHeight() const;
  int totalWidth() const;

  FlowColumn* next() const { return next_.get(); }
  int glyphCount() const { return static_cast<int>(glyphs_.size()); }
  /// The widest glyph.
  int width = 0;
  /// The sum of the glyph heights.
  int height = 0;

private:
  FlowComposition& owner_;
  std::unique_ptr<FlowColumn> next_;
  std::vector<GlyphPos*> glyphs_;
};

/// The rows of one flow.
class FlowRowSet {
public:
  explicit FlowRowSet(FlowComposition& owner) : owner_(owner), first_(owner) {}

  /// Flows every child of the owner into rows at the scale and places the rows in the room. With `keepNegative` a
  /// vertical justification that does not fit overlaps the rows rather than stacking them.
  void setScale(float scale, int width, int height, bool keepNegative);
  /// The widest row.
  int totalWidth() const { return first_.maxWidth(); }
  int totalHeight() const { return first_.totalHeight(); }

private:
  FlowComposition& owner_;
  FlowRow first_;
};

/// The columns of one flow.
class FlowColumnSet {
public:
  explicit FlowColumnSet(FlowComposition& owner) : owner_(owner), first_(owner) {}

  /// As the row set, except that the horizontal justification keeps its negative spacing when the flag is false.
  void setScale(float scale, int width, int height, bool flag);
  int totalWidth() const { return first_.totalWidth(); }
  int totalHeight() const { return first_.maxHeight(); }

private:
  FlowComposition& owner_;
  FlowColumn first_;
};

class FlowComposition : public Composition {
public:
  /// Throws code 15 for a direction outside 0 to 7.
  FlowComposition(int xDir, int yDir, ZVFlowDirectiontag direction, ZVHorizAligntag hAlign, ZVVertAligntag vAlign,
                  bool shrinkToFit);

  /// Throws code 15 for a value outside 0 to 7 and keeps the directions.
  void setDirection(ZVFlowDirectiontag direction);
  ZVLinearDirectiontag primaryDirection() const { return primary_; }
  ZVLinearDirectiontag secondaryDirection() const { return secondary_; }
  bool flowsInRows() const;

  void layout() override;
  /// The requested size, else the flowed size, else the maximum, else the preferred size.
  int width() override;
  int height() override;
  int minimumWidth() override;
  int minimumHeight() override;
  int maximumWidth() override;
  int maximumHeight() override;
  int preferredWidth(int hint) override;
  int preferredHeight(int hint) override;
  bool autoWidth() override;
  bool autoHeight() override;

  const char* className() const override { return "FlowComposition"; }

  ZVHorizAligntag hAlign;
  ZVVertAligntag vAlign;
  bool shrinkToFit;
  /// The glyphs per column that justified spacing assumes; each column flow overwrites it.
  int maxPerColumn = 0;
  /// The most glyphs in a row; 0 or less means no limit.
  int maxPerRow = 0;
  /// When set they bound the maximum size, and serve as the size before the first layout.
  SettableValue<int> maxWidth;
  SettableValue<int> maxHeight;
  /// The size of the flowed block, border included, once laid out.
  SettableValue<int> layoutWidth;
  SettableValue<int> layoutHeight;

private:
  ZVLinearDirectiontag primary_ = ZVLinearDirectiontag::LeftToRight;
  ZVLinearDirectiontag secondary_ = ZVLinearDirectiontag::TopToBottom;
};

}  // namespace zvt
