// A chart title, an axis title or an axis' display-unit caption: a bordered box whose one child is the text, either
// a literal text or the text of a document change item. The title message says where the title stands (its
// position flags, completed when only one part is given) and may fix its location and size; a title with a fixed
// size scales its text down to fit it.
#pragma once

#include "abi/ChartRecords.h"
#include "abi/Gdi.h"
#include "abi/HostText.h"
#include "abi/Records.h"
#include "garvel/glyph/BorderGlyph.h"
#include "garvel/glyph/TextGlyph.h"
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

/// Title types: the chart's title, its subtitle, and the axis titles, FirstAxis plus the axis type (X1 to Z2).
namespace TitleType {
inline constexpr std::uint32_t Main = 0, Subtitle = 1, FirstAxis = 2, LastAxis = 7;
}  // namespace TitleType

/// The frame flag with which a title's text, a chart's or an axis's, sets each of its lines centred when it wraps.
inline constexpr unsigned int CentredTitleLines = static_cast<unsigned int>(FrameFlag::CentreLines);

class Title final : public zvt::BorderGlyph {
public:
  explicit Title(Chart& chart);

  void setText(const unsigned short* text, unsigned int length);
  void setChangeItemId(unsigned int id);
  /// The text takes the character style from now on.
  void setCharStyle(const zvt::CharStyle& given);
  void setPosition(unsigned int flags) { position_ = PositionFlags::complete(flags); }
  /// The stored flags, or top and centre when none were given.
  unsigned int position() const;
  void setPreferredLocation(int x, int y);
  void setPreferredSize(int width, int height);
  bool hasPreferredLocation() const { return locationGiven_; }
  bool hasPreferredSize() const { return sizeGiven_; }
  GDIPOINTtag preferredLocation() const { return location_; }
  int preferredWidth(int hint) override;
  int preferredHeight(int hint) override;
  /// Forgets the given location and size, and stops scaling the text into that size.
  void resetLayout();
  /// Kept for the chart, which calls it after changing the title's type; a title has no name to update.
  void updateName() {}

  void renderBackground(const GDIRECTtag& rect) override;

  const char* className() const override { return "Title"; }

  zvt::TextObject& textObject() { return text_.text; }

  /// The change item of the text, or zvt::kLiteralText, and the character style as the title message gave them;
  /// axes draw their titles from these.
  unsigned int changeItemId = zvt::kLiteralText;
  zvt::BasicStyle style{false};

  zvt::SettableValue<ZVChartTitleTypetag> titleType{static_cast<ZVChartTitleTypetag>(0)};
  zvt::SettableValue<ZVHorizAligntag> horizontalAlign{ZVHorizAligntag::Left};
  zvt::SettableValue<ZVVertAligntag> verticalAlign{ZVVertAligntag::Top};

private:
  Chart& chart_;
  zvt::TextGlyph text_;
  unsigned int position_ = 0;
  bool locationGiven_ = false;
  bool sizeGiven_ = false;
  GDIPOINTtag location_{};
  GDIPOINTtag size_{};
};

}  // namespace charttovect
