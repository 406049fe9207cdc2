// The base of the preset shapes, and the way a shape is written.
//
// A preset shape is one small class that states its geometry and nothing else. It names its adjust defaults in
// its constructor and builds its figure from a Box in `define`: the guides of the preset geometry as local floats
// (Guides.h gives the operators), then its paths, passes and text rectangle. Layout, rendering, rounding, arcs and
// the guards against values that are not finite are this base's and PathBuilder's business, never the shape's:
//
//   SMARTART_PRESET_SHAPE(ChevronShape, 50000);   // in the family's header: the class and its adjust defaults
//
//   void ChevronShape::define(const Box& box, Figure& figure) const {
//     const float notch = percent(box.ss, pin(0, box.adjust(0), 100000 * box.w / box.ss));
//     const float shoulder = box.w - notch;
//     figure.solid(polygon({{0, 0}, {shoulder, 0}, {box.r, box.vc}, {shoulder, box.b}, {0, box.b}, {notch, box.vc}}));
//     figure.text(0, 0, shoulder, box.b);
//   }
//
// Write each guide in the preset's own order of operations: single precision decides the last bit of a point.
// A built-in value used as a coordinate comes from the Box's integers (box.r, box.vc, box.wd(4)); one used inside
// a formula from its floats (box.w * 0.5f). `solid` is the usual fill-then-outline pair of writes; say `fill` or
// `stroke` where the preset fills or outlines only, and `pass` where several paths go out in one write. A family
// shares its code as functions over a table, in a file of its own; the factory (ShapeFactory.cpp) lists the family.
#pragma once

#include <array>
#include <initializer_list>

#include "garvel/component/smartarttovect/shapes/Box.h"
#include "garvel/component/smartarttovect/shapes/Figure.h"
#include "garvel/component/smartarttovect/shapes/Guides.h"
#include "garvel/component/smartarttovect/shapes/SmartArtShape.h"

namespace zvt {
struct QualitySettings;
}

namespace smartarttovect {

class PresetShape : public SmartArtShape {
public:
  /// Stores adjust value `index` unchanged (the guides pin it); an index the shape does not have changes nothing.
  void setAdjustValue(int index, float value) override;
  /// Restores the defaults.
  void resetAdjustValues() override;

  /// Keeps nothing: the geometry is read afresh wherever it is used.
  void layout(zvt::ZVVect& vect, zvt::ZVText& text) override;
  /// Draws the geometry of the box and adjust values as they are now.
  void render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText& text) override;
  /// The text rectangle of the box and adjust values as they are now.
  GDIRECTtag& textRect() override;

  /// The shape's figure for a box of this size and the current adjust values.
  Figure figure(int width, int height) const override;

protected:
  PresetShape(unsigned int type, const zvt::QualitySettings* quality, std::initializer_list<float> defaults = {});

  /// States the geometry: guides, passes and text rectangle.
  virtual void define(const Box& box, Figure& figure) const = 0;

  /// The box as the geometry sees it now: the node's size and the current adjust values.
  Box currentBox() const;

private:
  std::array<float, Box::maxAdjustValues> defaults_{};
  std::array<float, Box::maxAdjustValues> adjust_{};
  int count_ = 0;
};

/// A preset whose text rectangle is its box's own edges rather than its size: the lines and the chart marks. Such a
/// shape, when it comes with its data node, keeps the box stored with it, which need not start at the node's origin.
class BoxEdgeTextShape : public PresetShape {
public:
  GDIRECTtag& textRect() override;

protected:
  using PresetShape::PresetShape;
};

/// The text rectangle of the round presets: the square inscribed in the ellipse of the box.
void ellipseText(const Box& box, Figure& figure);

/// Appends the ellipse inscribed in the box as a closed sub-path: from its left end, four quarter arcs on the box's
/// integer halves.
Path& inscribedEllipse(Path& path, const Box& box);

}  // namespace smartarttovect

/// Declares a preset shape class of the catalogue: its name and its adjust defaults, in the preset's order.
#define SMARTART_PRESET_SHAPE(Name, ...)                                                                        \
  class Name final : public PresetShape {                                                                       \
  public:                                                                                                       \
    Name(unsigned int type, const zvt::QualitySettings* quality) : PresetShape(type, quality, {__VA_ARGS__}) {} \
                                                                                                                \
  private:                                                                                                      \
    void define(const Box& box, Figure& figure) const override;                                                 \
  }

/// Declares a preset shape class whose text rectangle is its box's edges (see BoxEdgeTextShape).
#define SMARTART_BOX_EDGE_TEXT_SHAPE(Name)                                                            \
  class Name final : public BoxEdgeTextShape {                                                        \
  public:                                                                                             \
    Name(unsigned int type, const zvt::QualitySettings* quality) : BoxEdgeTextShape(type, quality) {} \
                                                                                                      \
  private:                                                                                            \
    void define(const Box& box, Figure& figure) const override;                                       \
  }
