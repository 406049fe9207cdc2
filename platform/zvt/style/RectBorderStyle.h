// The frame around a rectangle: for each side a margin outside the line, the line, and padding inside it, plus the
// brush that fills the frame. The sizes answer how much room the frame takes, so that callers can lay out what
// it surrounds.
#pragma once

#include <optional>

#include "abi/StyleRecords.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

struct ZQRDGENINFOtag;

namespace zvt {

class Palette;

class BorderStyle {
public:
  /// The line; a null pen (the default) draws none and takes no room.
  const Pen& pen() const { return pen_; }
  Pen& editPen() { return pen_; }
  int lineWidth() const { return pen_.isNull() ? 0 : pen_.width(); }
  int margin() const { return margin_; }
  int padding() const { return padding_; }

  void setLine(ColorRef color, int width, PenStyle style = PenStyle::Solid);
  void setMargin(int margin) { margin_ = margin; }
  void setPadding(int padding) { padding_ = padding; }

  /// Margin, line and padding together.
  int size() const;

  bool operator==(const BorderStyle&) const = default;

private:
  Pen pen_;
  int margin_ = 0;
  int padding_ = 0;
};

class RectBorderStyle {
public:
  RectBorderStyle() = default;
  /// Palette colours are resolved through `palette` (black without one). The frame's fill brush is not part of
  /// the host record; callers set it from the record that carries it.
  RectBorderStyle(const SOFRAMEBORDERtag& border, const Palette* palette, const ZQRDGENINFOtag* gen);

  const BorderStyle& top() const { return top_; }
  const BorderStyle& left() const { return left_; }
  const BorderStyle& bottom() const { return bottom_; }
  const BorderStyle& right() const { return right_; }
  BorderStyle& editTop() { return top_; }
  BorderStyle& editLeft() { return left_; }
  BorderStyle& editBottom() { return bottom_; }
  BorderStyle& editRight() { return right_; }

  /// The fill inside the frame; null for none.
  const Brush* brush() const { return brush_ ? &*brush_ : nullptr; }
  void setBrush(const Brush& brush) { brush_ = brush; }
  void clearBrush() { brush_.reset(); }

  void setBorder(const RectBorderStyle& other) { *this = other; }
  /// The same on all four sides.
  void setLine(ColorRef color, int width, PenStyle style = PenStyle::Solid);
  void setMargin(int margin);
  void setPadding(int padding);

  /// Room the frame takes on each side.
  int leftInset() const { return left_.size(); }
  int topInset() const { return top_.size(); }
  int rightInset() const { return right_.size(); }
  int bottomInset() const { return bottom_.size(); }
  /// The size with the frame around `client`, and the size left inside the frame of `outside`.
  int getOutsideWidth(int client) const;
  int getOutsideHeight(int client) const;
  int getClientWidth(int outside) const;
  int getClientHeight(int outside) const;
  /// The rectangle inside the frame of `outside`, and the outside of a frame around `client`. Corners are not
  /// reordered: a frame larger than its rectangle gives an inverted client.
  GDIRECTtag clientRect(const GDIRECTtag& outside) const;
  GDIRECTtag outsideRect(const GDIRECTtag& client) const;

  bool operator==(const RectBorderStyle&) const = default;

private:
  BorderStyle top_;
  BorderStyle left_;
  BorderStyle bottom_;
  BorderStyle right_;
  std::optional<Brush> brush_;
};

}  // namespace zvt
