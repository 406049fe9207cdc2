// How an area is filled: not at all, with one colour, a hatch, a bitmap pattern, a gradient or a tile of an
// embedded graphic. A brush is a value; equal brushes hash alike, so they can share one definition in an output.
//
// Alpha 0 is opaque and 255 fully transparent. A hatch without a background has background alpha 255.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "abi/StyleRecords.h"
#include "zvt/geometry/Matrix.h"
#include "zvt/stream/Record.h"

struct ZQRDGENINFOtag;

namespace zvt {

class Palette;
class RenderEffect;

using BrushStyle = ZVBrushStyletag;
using HatchStyle = ZVBrushHatchtag;

struct GradientStop {
  std::uint32_t percent = 0;
  ColorRef color = 0;
  std::uint8_t flags = 0;
  bool operator==(const GradientStop&) const = default;
};

struct PatternBitmap {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bytesPerRow = 0;
  std::uint8_t bitDepth = 1;
  std::vector<std::uint8_t> rows;  ///< height * bytesPerRow bytes, first row first
  bool operator==(const PatternBitmap&) const = default;
};

/// What an image-tile brush needs to have the host draw its graphic.
struct ImageTile {
  const ZQRDGENINFOtag* gen = nullptr;  ///< the block of the document that holds the graphic; not owned
  std::uint32_t uniqueId = 0;
  std::array<std::uint8_t, kEmbeddedObjectSize> object{};  ///< the host's embedded-object record
  SOIMAGETILEtag tile;
  /// Where the tiles lie on the page: what the transforms that moved the shape since the brush was chosen do to
  /// the page. The identity for a brush as the stream gives it. A hatched brush keeps its tiles' place here too.
  Matrix placement;

  /// The render-effect id that the embedded-object record names; 0 for none.
  std::uint32_t renderEffectId() const;
  bool operator==(const ImageTile& other) const;
};

/// Drawing modes that change what a fill does. Only these two are looked at.
enum class DrawMode : std::uint8_t { Normal = 0, Mask = 9, NoOperation = 11 };

class Brush {
public:
  /// A solid black brush.
  Brush() = default;
  Brush(ColorRef color, std::uint8_t alpha) { setSolidBrush(color, alpha); }

  BrushStyle style() const { return style_; }
  bool isNull() const { return style_ == BrushStyle::Null; }
  /// The foreground colour; for a solid brush its colour.
  ColorRef color() const { return color_; }
  ColorRef solidColor() const { return color_; }
  std::uint8_t alpha() const { return alpha_; }
  ColorRef backgroundColor() const { return backgroundColor_; }
  std::uint8_t backgroundAlpha() const { return backgroundAlpha_; }
  bool hasBackground() const { return backgroundAlpha_ != kTransparent; }
  HatchStyle hatch() const { return hatch_; }
  ZVPolyFillModetag fillMode() const { return fillMode_; }
  DrawMode drawMode() const { return drawMode_; }

  const SOGRADIENTtag& gradient() const { return gradient_; }
  std::size_t gradientStopCount() const { return stops_.size(); }
  std::uint32_t gradientStopPercent(std::size_t i) const { return stops_.at(i).percent; }
  ColorRef gradientStopColor(std::size_t i) const { return stops_.at(i).color; }
  std::span<const GradientStop> gradientStops() const { return stops_; }

  const PatternBitmap& pattern() const { return pattern_; }

  const ZQRDGENINFOtag* playtagGen() const { return tile_.gen; }
  std::uint32_t playtagUniqueId() const { return tile_.uniqueId; }
  std::span<const std::uint8_t, kEmbeddedObjectSize> playtagObject() const { return tile_.object; }
  const SOIMAGETILEtag& playtagTile() const { return tile_.tile; }
  const Matrix& playtagPlacement() const { return tile_.placement; }
  /// The effect the tile is drawn through, or null. The brush shares ownership, so the effect outlives whatever
  /// replaces it in the section.
  const std::shared_ptr<const RenderEffect>& playtagRenderEffect() const { return effect_; }

  void setNull();
  void setSolidBrush(ColorRef color, std::uint8_t alpha = 0);
  /// A hatch on a transparent background.
  void setHatchedBrush(ColorRef color, HatchStyle hatch, std::uint8_t alpha = 0);
  void setHatchedBrush(ColorRef color, ColorRef background, HatchStyle hatch, std::uint8_t alpha = 0,
                       std::uint8_t backgroundAlpha = 0);
  void setPatternBrush(PatternBitmap bitmap, ColorRef color, ColorRef background, DrawMode mode = DrawMode::Normal);
  void setGradientBrush(const SOGRADIENTtag& gradient, std::vector<GradientStop> stops, std::uint8_t alpha = 0);
  void setImageTileBrush(const ImageTile& tile);
  void setPlaytagRenderEffect(std::shared_ptr<const RenderEffect> effect) { effect_ = std::move(effect); }

  void setForegroundAlpha(std::uint8_t alpha) { alpha_ = alpha; }
  void setBackgroundAlpha(std::uint8_t alpha) { backgroundAlpha_ = alpha; }
  void setPolyFillMode(ZVPolyFillModetag mode) { fillMode_ = mode; }
  void setDrawMode(DrawMode mode) { drawMode_ = mode; }

  /// Turns what in the brush has a direction or a place along with a shape that a transform stack moves: the angle of
  /// a linear gradient, the centre of a radial one, the tiles of an image tile or a hatch. True when it wrote such a
  /// changed copy into `out`; false (and `out` untouched) when the transform leaves the brush as it is. Any stack with
  /// `transformPoint(in, out)` on points will do.
  template <typename Stack>
  bool transform(const Stack& stack, Brush& out) const {
    return transformWith(
        [&stack](const GDIPOINTtag& in) {
          GDIPOINTtag moved;
          stack.transformPoint(in, moved);
          return moved;
        },
        out, nullptr);
  }
  /// As above, for a shape whose box before the transform is `box`: a gradient then keeps that box and the transform
  /// as its frame, and is laid out in the box and moved with the shape, exactly as the SVG output writes it inside
  /// the shape's transform groups.
  template <typename Stack>
  bool transform(const Stack& stack, Brush& out, const GDIRECTtag& box) const {
    return transformWith(
        [&stack](const GDIPOINTtag& in) {
          GDIPOINTtag moved;
          stack.transformPoint(in, moved);
          return moved;
        },
        out, &box);
  }
  /// The map from the unit square of a gradient's box to the page, once a transform has moved the shape; null
  /// while the gradient spans the box that the shape fills where it is drawn.
  const Matrix* gradientFrame() const { return hasFrame_ ? &frame_ : nullptr; }

  std::size_t hashCode() const;
  bool operator==(const Brush& other) const;

  static constexpr std::uint8_t kOpaque = 0;
  static constexpr std::uint8_t kTransparent = 255;

private:
  void clearKind();
  bool transformWith(const std::function<GDIPOINTtag(const GDIPOINTtag&)>& map, Brush& out,
                     const GDIRECTtag* box) const;
  bool frameGradient(const Matrix& moved, const GDIRECTtag& box, Brush& out) const;
  bool turnAngle(const std::function<GDIPOINTtag(const GDIPOINTtag&)>& map, Brush& out) const;
  bool moveCentre(const std::function<GDIPOINTtag(const GDIPOINTtag&)>& map, Brush& out) const;
  bool placeTiles(const std::function<GDIPOINTtag(const GDIPOINTtag&)>& map, Brush& out) const;
  /// How far a direction or a box is followed through a transform: long enough that rounding to whole units moves
  /// nothing by a degree or a per cent.
  static constexpr double kFollowedLength = 1 << 20;

  BrushStyle style_ = BrushStyle::Solid;
  ColorRef color_ = 0;
  std::uint8_t alpha_ = kOpaque;
  ColorRef backgroundColor_ = 0xFFFFFF;
  std::uint8_t backgroundAlpha_ = kTransparent;
  HatchStyle hatch_ = HatchStyle::Horizontal;
  ZVPolyFillModetag fillMode_ = ZVPolyFillModetag::Alternate;
  DrawMode drawMode_ = DrawMode::Normal;
  SOGRADIENTtag gradient_;
  std::vector<GradientStop> stops_;
  PatternBitmap pattern_;
  ImageTile tile_;
  std::shared_ptr<const RenderEffect> effect_;
  Matrix frame_;
  bool hasFrame_ = false;
};

/// A brush that can be built from the host's logical brush records.
class ZVTBrush : public Brush {
public:
  using Brush::Brush;
  ZVTBrush(const Brush& brush) : Brush(brush) {}

  /// Palette colours are resolved through `palette` (black without one). A hatch gets the section's background
  /// colour as its background when the background mode is opaque, and none when it is transparent.
  void setLogBrush(const SOLOGBRUSHtag& brush, ZVBackgroundModetag backgroundMode, ColorRef backgroundColor,
                   const Palette* palette, const ZQRDGENINFOtag* gen);
  /// `record` is the whole extended record: the SOLOGBRUSHEXtag and the description of its kind after it. A short
  /// record, or one whose counts reach past its end, throws code 15 and leaves the brush unchanged.
  void setLogBrush(const Record& record, ZVBackgroundModetag backgroundMode, ColorRef backgroundColor,
                   const Palette* palette, const ZQRDGENINFOtag* gen);
};

}  // namespace zvt

template <>
struct std::hash<zvt::Brush> {
  std::size_t operator()(const zvt::Brush& brush) const { return brush.hashCode(); }
};
