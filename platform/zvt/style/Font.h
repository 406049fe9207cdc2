// A font as text is set in it: a family name, a size in drawing units, weight, slant and decorations, the case of its
// letters, where the text stands against the line, and whether it is hidden.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "abi/StyleRecords.h"
#include "zvt/base/String.h"

namespace zvt {

/// How the letters of text are cased.
enum class LetterCase : std::uint32_t { AsWritten = 0, AllCaps = 2, SmallCaps = 5 };
/// Where text stands against its line.
enum class VerticalPosition : std::uint32_t { OnLine = 0, Superscript = 0x60000, Subscript = 0x70000 };

class Font {
public:
  static constexpr std::uint32_t kRegular = 400;
  static constexpr std::uint32_t kBold = 700;

  Font() = default;
  Font(WString name, int size) : name_(std::move(name)), size_(size) {}

  const WString& name() const { return name_; }
  /// A negative size is the height of the characters without their leading; `absSize` is the size either way.
  int size() const { return size_; }
  int absSize() const { return std::abs(size_); }
  std::uint32_t weight() const { return weight_; }
  bool isBold() const { return weight_ >= kBold; }
  bool isItalic() const { return italic_; }
  std::uint32_t decorations() const { return decorations_; }
  /// Tenths of a degree, counter-clockwise: the turn of the text set in the font.
  int rotation() const { return rotation_; }
  LetterCase letterCase() const { return letterCase_; }
  VerticalPosition verticalPosition() const { return verticalPosition_; }
  bool isHidden() const { return hidden_; }

  void setName(WString name) { name_ = std::move(name); }
  void setName(std::string_view name) { name_ = toUtf16(name); }
  void setSize(int size) { size_ = size; }
  void setWeight(std::uint32_t weight) { weight_ = weight; }
  void setItalic(bool italic) { italic_ = italic; }
  void setDecorations(std::uint32_t decorations) { decorations_ = decorations; }
  void setRotation(int tenths) { rotation_ = tenths; }
  void setLetterCase(LetterCase letterCase) { letterCase_ = letterCase; }
  void setVerticalPosition(VerticalPosition position) { verticalPosition_ = position; }
  void setHidden(bool hidden) { hidden_ = hidden; }

  /// Whether every bit of `flag` (ZVTextDecorationFlags) is set in `decorations`.
  static bool isTextDecorationFlagSet(std::uint32_t decorations, std::uint32_t flag) {
    return flag != 0 && (decorations & flag) == flag;
  }

  bool operator==(const Font&) const = default;

private:
  WString name_;
  int size_ = 0;
  std::uint32_t weight_ = kRegular;
  bool italic_ = false;
  std::uint32_t decorations_ = 0;
  int rotation_ = 0;
  LetterCase letterCase_ = LetterCase::AsWritten;
  VerticalPosition verticalPosition_ = VerticalPosition::OnLine;
  bool hidden_ = false;
};

}  // namespace zvt
