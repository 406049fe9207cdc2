// The base of the geometry that the class library keeps as objects (rectangles, polygons, symbols' parts): what
// every shape can say about itself. A shape refers to a pen and a brush that its owner keeps alive.
#pragma once

#include <memory>

#include "abi/Gdi.h"

namespace zvt {

class Pen;
class Brush;

class VShape {
public:
  VShape() = default;
  VShape(const Pen* pen, const Brush* brush) : pen_(pen), brush_(brush) {}
  virtual ~VShape() = default;

  virtual std::unique_ptr<VShape> clone() const = 0;
  /// The smallest rectangle that holds the shape; its right and bottom are inside.
  virtual void getBoundingRect(GDIRECTtag& rect) const = 0;
  /// Empties the shape's geometry.
  virtual void reset() = 0;

  const Pen* pen() const { return pen_; }
  const Brush* brush() const { return brush_; }
  void setPen(const Pen* pen) { pen_ = pen; }
  void setBrush(const Brush* brush) { brush_ = brush; }

protected:
  VShape(const VShape&) = default;
  VShape& operator=(const VShape&) = default;

private:
  const Pen* pen_ = nullptr;
  const Brush* brush_ = nullptr;
};

}  // namespace zvt
