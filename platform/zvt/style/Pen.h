// How a line is stroked: its style, width, the brush that paints it (usually solid), caps, joins, dashes and the
// decorations at its two ends. A default pen is the null pen, which draws nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "abi/StyleRecords.h"
#include "zvt/stream/Record.h"
#include "zvt/style/Brush.h"

namespace zvt {

class Palette;

using PenStyle = ZVPenStyletag;
using PenEndCap = ZVPenEndCaptag;
using PenJoin = ZVPenJointag;

/// A decoration at one end of a line. Width and length are in multiples of the pen width, 0 the medium size.
struct LineEndStyle {
  ZVLineEndTypetag type = ZVLineEndTypetag::Triangle;
  std::uint8_t width = 0;
  std::uint8_t length = 0;
  bool operator==(const LineEndStyle&) const = default;
};

class Pen {
public:
  Pen() = default;
  /// A solid pen, 0 wide (as thin as the device draws).
  Pen(ColorRef color, std::uint8_t alpha) { setPen(color, alpha, 0, 0); }

  PenStyle style() const { return style_; }
  bool isNull() const { return style_ == PenStyle::Null; }
  int width() const { return width_; }
  int height() const { return height_; }
  ColorRef color() const { return brush_.color(); }
  std::uint8_t alpha() const { return brush_.alpha(); }
  const Brush& brush() const { return brush_; }
  Brush& editBrush() { return brush_; }
  PenEndCap endCap() const { return endCap_; }
  PenJoin join() const { return join_; }
  std::span<const std::uint32_t> dashes() const { return dashes_; }
  const std::optional<LineEndStyle>& lineStart() const { return lineStart_; }
  const std::optional<LineEndStyle>& lineEnd() const { return lineEnd_; }
  bool hasLineEnds() const { return lineStart_ || lineEnd_; }
  DrawMode drawMode() const { return drawMode_; }

  void setPen(ColorRef color, std::uint8_t alpha, int width, int height, PenStyle style = PenStyle::Solid,
              PenEndCap cap = PenEndCap::Round, PenJoin join = PenJoin::Round);
  void setPen(const Brush& brush, int width, int height, PenStyle style = PenStyle::Solid);
  /// Palette colours are resolved through `palette` (black without one).
  void setPen(const SOLOGPENtag& pen, const Palette* palette);
  /// `record` is the whole extended record: the SOLOGPENEXtag and its dash list. A short record, or a dash count
  /// that reaches past its end, throws code 15 and leaves the pen unchanged.
  void setPen(const Record& record, const Palette* palette);

  void setStyle(PenStyle style) { style_ = style; }
  void setWidth(int width) { width_ = width; }
  void setHeight(int height) { height_ = height; }
  void setColor(ColorRef color, std::uint8_t alpha = 0) { brush_.setSolidBrush(color, alpha); }
  void setEndCap(PenEndCap cap) { endCap_ = cap; }
  void setJoin(PenJoin join) { join_ = join; }
  void setDashes(std::vector<std::uint32_t> dashes) { dashes_ = std::move(dashes); }
  void setLineStart(std::optional<LineEndStyle> end) { lineStart_ = end; }
  void setLineEnd(std::optional<LineEndStyle> end) { lineEnd_ = end; }
  void setDrawMode(DrawMode mode) { drawMode_ = mode; }

  /// Whether this pen is what `setPen(pen, palette)` would make of the record.
  bool equals(const SOLOGPENtag& pen, const Palette* palette) const;

  std::size_t hashCode() const;
  bool operator==(const Pen&) const = default;

private:
  PenStyle style_ = PenStyle::Null;
  int width_ = 0;
  int height_ = 0;
  Brush brush_;
  PenEndCap endCap_ = PenEndCap::Round;
  PenJoin join_ = PenJoin::Round;
  std::vector<std::uint32_t> dashes_;
  std::optional<LineEndStyle> lineStart_;
  std::optional<LineEndStyle> lineEnd_;
  DrawMode drawMode_ = DrawMode::Normal;
};

/// The dashes and gaps of a device style, in pen widths: dash, gap, dash, gap... Every device draws the styles by this
/// one table; a style without a pattern has none.
std::span<const double> devicePattern(PenStyle style);

/// The least unit of a device style's pattern, in device pixels: a thinner pen still repeats in units this long, or
/// its dots would vanish.
inline constexpr double kLeastDashUnitPixels = 2;

/// The lengths to give a stroker for that pattern of dashes and gaps, drawn `width` wide with `cap`. A round or square
/// cap reaches half a width past each end of a dash, so each dash is given one width shorter (a dot becomes the least
/// dash, which its caps make round) and each gap as much longer: the pattern shows as it reads at every width. A
/// pattern whose lengths are all 0 gives none: the line is solid.
std::vector<double> strokedDashes(std::span<const double> lengths, double width, PenEndCap cap);

}  // namespace zvt
