// A chart or axis title. Its text is a change item of the document, laid out as a text frame when the chart is
// drawn; the title message also says where the title stands and how it aligns.
#pragma once

#include <memory>

#include "abi/ChartRecords.h"
#include "abi/Gdi.h"
#include "abi/Records.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/support/SettableValue.h"
#include "zvt/style/RectBorderStyle.h"
#include "zvt/style/Style.h"

namespace charttovect {

class Chart;

/// Title position flags: a horizontal part (left, right, centre) and a vertical part (top, bottom, middle).
namespace PositionFlags {
constexpr unsigned int Left = 0x2, Right = 0x4, Top = 0x8, Bottom = 0x10, Middle = 0x20, Centre = 0x40;
constexpr unsigned int Horizontal = Left | Right | Centre;
constexpr unsigned int Vertical = Top | Bottom | Middle;
/// Completes a missing horizontal part (centre for top or bottom, else right) and then a missing vertical part
/// (middle for left or right, else bottom).
unsigned int complete(unsigned int flags);
}  // namespace PositionFlags

class Title {
public:
  explicit Title(Chart& chart) : chart_(chart) {}

  void setPreferredLocation(int x, int y) { location.set({x, y}); }
  void setPreferredSize(int width, int height) {
    size.set({width, height});
    scaleText = true;
  }
  void setChangeItemId(unsigned int id) { changeItemId = id; }
  void setPosition(unsigned int flags) { position = PositionFlags::complete(flags); }
  void resetLayout();

  /// Lays the text out in at most the given width; afterwards width() and height() are the text's.
  void layout(int maxWidth);
  void render(int x, int y);
  int width() const { return width_; }
  int height() const { return height_; }

  zvt::SettableValue<ZVChartTitleTypetag> titleType;
  zvt::SettableValue<ZVHorizAligntag> horizontalAlign;
  zvt::SettableValue<ZVVertAligntag> verticalAlign;
  zvt::SettableValue<GDIPOINTtag> location;
  zvt::SettableValue<GDIPOINTtag> size;
  bool scaleText = false;
  unsigned int changeItemId = 0;
  unsigned int position = 0;
  zvt::RectBorderStyle border;
  zvt::BasicStyle style{true};
  /// Where the layout put the title's top-left, relative to the chart.
  GDIPOINTtag placed{};

private:
  Chart& chart_;
  std::unique_ptr<zvt::TextObject> text_;
  int width_ = 0, height_ = 0;
};

}  // namespace charttovect
