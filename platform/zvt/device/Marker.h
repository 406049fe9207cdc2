// Markers: the small shapes that mark data points and places of interest, centred on a point and `size` units
// across. A marker keeps a pen and a brush, each with a was-set flag; until its brush is set it fills with its
// pen's colour. Types 0 and 1 are no marker.
//
// A marker draws itself through a VectorShapeRenderer, so that one description serves every output: MarkerToGdi
// draws on a drawing layer, other renderers through the engine's drawing interfaces.
#pragma once

#include <cstdint>
#include <span>

#include "abi/Gdi.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace zvt {

class GdiLayer;

enum class MarkerShape : std::uint32_t {
  None = 0,
  Nothing = 1,
  Square = 2,
  Diamond = 3,
  Plus = 4,
  Circle = 5,
  Cross = 6,
  Triangle = 7,
  InvertedTriangle = 8,
  Star = 9,
  Dot = 10,
  ShortDash = 11,
  LongDash = 12,
  VerticalBar = 13,
  Asterisk = 14,
  /// A tick of the marker's size reaching left from its point, as an opening price is marked.
  Tick = 15,
  /// The same reaching right, as a closing price is marked.
  RightTick = 16,
};

/// Receives the parts of a shape, in the shape's own units. Filled parts are outlined too.
class VectorShapeRenderer {
public:
  virtual ~VectorShapeRenderer() = default;
  virtual void filledPolygon(std::span<const GDIPOINTtag> points) = 0;
  virtual void filledEllipse(int cx, int cy, int rx, int ry) = 0;
  virtual void line(int x1, int y1, int x2, int y2) = 0;
};

class Marker {
public:
  Marker(std::uint32_t type, int size) { setMarker(type, size); }

  /// The shape is the low 12 bits of the type; the bits above are kept for those who give them meaning.
  void setMarker(std::uint32_t type, int size);
  std::uint32_t type() const { return type_; }
  MarkerShape shape() const { return static_cast<MarkerShape>(type_ & kShapeMask); }
  int size() const { return size_; }
  /// Whether the shape is drawn at all, and whether it has an inside for the brush.
  bool isVisible() const;
  bool isFilled() const;

  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  bool penSet() const { return penSet_; }
  bool brushSet() const { return brushSet_; }
  void setPen(ColorRef color, std::uint8_t alpha, int width, int height, PenStyle style, PenEndCap cap, PenJoin join);
  void setPen(const Pen& pen);
  void setBrush(const Brush& brush);
  /// The brush to fill with: the marker's brush for a filled shape, else none.
  const Brush* fillBrush() const { return isFilled() ? &brush_ : nullptr; }

  /// Sends the shape, centred on (x, y), to the renderer.
  void render(VectorShapeRenderer& renderer, int x, int y) const;

  static constexpr std::uint32_t kShapeMask = 0xFFF;

private:
  std::uint32_t type_ = 0;
  int size_ = 0;
  Pen pen_{0, 0};
  Brush brush_{0, 0};
  bool penSet_ = false;
  bool brushSet_ = false;
};

/// Draws shapes on a drawing layer with one pen and one brush, each of which may be null.
class MarkerToGdi final : public VectorShapeRenderer {
public:
  MarkerToGdi(GdiLayer& layer, const Pen* pen, const Brush* brush) : layer_(layer), pen_(pen), brush_(brush) {}

  void render(const Marker& marker, int x, int y) { marker.render(*this, x, y); }

  void filledPolygon(std::span<const GDIPOINTtag> points) override;
  void filledEllipse(int cx, int cy, int rx, int ry) override;
  void line(int x1, int y1, int x2, int y2) override;

private:
  GdiLayer& layer_;
  const Pen* pen_;
  const Brush* brush_;
};

}  // namespace zvt
