// A small box of text drawn over the picture in device units: the tips of the page's hotspots, the page-track
// label beside the scroll bar and the pipeline's log report. It is a background, an optional border and lines of
// text set with the host's text functions, placed by one of its corners or edges at a point.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "zvt/base/String.h"
#include "zvt/device/GdiLayer.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace zvt {

class ToolTip {
public:
  /// Pixels between the text and the box's edge.
  static constexpr int kPadding = 3;
  /// The height of the text, in pixels.
  static constexpr int kTextSize = 12;

  explicit ToolTip(GenInfo& genInfo) : genInfo_(genInfo) {}

  void setText(std::u16string_view text) { text_ = text; }
  const WString& text() const { return text_; }
  void setTextColor(ColorRef color) { textColor_ = color; }
  /// No background is drawn until one is given.
  void setBackground(const Brush& brush) { background_ = brush; }
  /// No border is drawn until one is given.
  void setBorder(const Pen& pen) { border_ = pen; }

  /// The device rectangle that the label takes when its `align` point (ZVAlignPointtag) is at (x, y); right and
  /// bottom are outside it. Empty without text, or when the host has no font to measure with.
  GDIRECTtag calcBoundRect(GdiLayer& layer, int x, int y, std::uint32_t align);
  /// Draws the label so; answers the rectangle it took.
  GDIRECTtag draw(GdiLayer& layer, int x, int y, std::uint32_t align);

private:
  struct Measure {
    int lineHeight;
    int width;
    int lines;
  };
  std::optional<Measure> measure();
  GDIRECTtag place(const Measure& measure, int x, int y, std::uint32_t align) const;

  GenInfo& genInfo_;
  WString text_;
  ColorRef textColor_ = 0;
  std::optional<Brush> background_;
  std::optional<Pen> border_;
};

}  // namespace zvt
