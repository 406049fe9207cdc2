// The base of every shape that draws a diagram node or a standalone shape: the preset shapes, the custom shapes
// and the connector shape.
//
// A shape is a render-tree node whose box starts at its render node's origin. `render` turns the box and the adjust
// values it has then into guides and writes the shape's paths to the output, `textRect` gives the rectangle of the
// node's text for the same box. Shapes state their geometry as a Figure (see PresetShape.h for how a shape is written);
// this base draws a figure pass by pass: it builds the pass in the one path buffer, maps the points into output
// coordinates with `transformPath` and writes them with `writePath`, which picks the brush by the pass's fill mode.
//
// Mapping a group of points (transformPath): a path space of its own is scaled into box units, the path rotation
// turns the points about the box centre, the box origin and the render offset are added, the shape rotation turns
// the shape about its centre and scales it so that the turned box covers the box again, and last the node transform
// turns the node with its shape, as it turns the node's text. The fill brush follows the same transforms. All sums
// saturate.
//
// Overlay brushes (lighten, lightenLess, darken, darkenLess) mix the fill with white or black: translucent over a
// solid fill, or an opaque mix of the colours when the host asks for it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/component/smartarttovect/render/GenericNode.h"
#include "garvel/component/smartarttovect/shapes/Figure.h"
#include "garvel/support/Poly.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/style/Brush.h"

namespace smartarttovect {

class SmartArtShape : public GenericNode {
public:
  SmartArtShape(unsigned int type, const zvt::QualitySettings* quality);

  void setup() override {}
  void destroy(zvt::ZVVect&, zvt::ZVText&) override {}

  /// Stores adjust value `index` (from 0).
  virtual void setAdjustValue(int index, float value) = 0;
  /// Stores the defaults.
  virtual void resetAdjustValues() = 0;
  /// Refreshes the text rectangle, box-local, from the box and adjust values as they are now.
  virtual GDIRECTtag& textRect() = 0;

  /// The shape's figure for a box of this size and the current adjust values.
  virtual Figure figure(int width, int height) const = 0;

  /// Maps points first to end - 1 of the path into output coordinates, and prepares the fill brush. A path size of
  /// 0 means that the points are in box units already.
  void transformPath(zvt::IntPoly& path, int first, int end, int dx, int dy, int pathWidth, int pathHeight);
  /// Sends every sub-polygon of the path to the output, filled with the brush of `mode`, outlined when `stroke`.
  void writePath(zvt::IntPoly& path, PathFillModetag mode, bool stroke, zvt::ZVVect& out);

  /// The fill brush of mode norm, with the shape's polygon fill mode.
  const zvt::Brush& transformedBrush();
  const zvt::Brush& lightenBrush() { return overlay(Overlay::Lighten); }
  const zvt::Brush& lightenLessBrush() { return overlay(Overlay::LightenLess); }
  const zvt::Brush& darkenBrush() { return overlay(Overlay::Darken); }
  const zvt::Brush& darkenLessBrush() { return overlay(Overlay::DarkenLess); }
  /// A new brush that lays `colour` over the fill brush with the given weight.
  zvt::Brush createAlphaBrush(ColorRef colour, std::uint8_t weight);
  /// Each channel (weight * first + (255 - weight) * second) / 256; weight 0 gives second, 255 gives first.
  static ColorRef alphaBlendColor(ColorRef first, ColorRef second, std::uint8_t weight);

  /// Rotation of the path's points about the box centre, in tenths of a degree.
  void setPathRotation(int tenths) { pathRotation_ = tenths; }
  int pathRotation() const { return pathRotation_; }
  /// Rotation of the finished shape inside its box, in tenths of a degree.
  void setRotation(int tenths) { rotation_ = tenths; }
  int rotation() const { return rotation_; }
  /// Where a box-local text rectangle of the figure lies once the shape is turned, in the frame of text turned by
  /// `textTurn` tenths about the same centre: the rectangle turns and scales with the figure, so the text stays over
  /// the same part of it, and its drawing turns it by `textTurn` onto that part.
  GDIRECTtag turnedTextRect(const GDIRECTtag& rect, int textTurn);
  /// Nonzero: overlays of a solid fill are translucent; 0: opaque mixes of the fill colour.
  void setTranslucentOverlays(std::uint16_t on) { translucentOverlays_ = on; }
  void setPolygonFillMode(ZVPolyFillModetag mode) { polygonFillMode_ = mode; }
  /// Forgets the overlay brushes, so that the next use makes them anew from the fill brush of that moment.
  void discardOverlayBrushes();

  const zvt::IntPoly& path() const { return path_; }

protected:
  /// Draws the figure's passes at the render offset.
  void draw(const Figure& figure, int dx, int dy, zvt::ZVVect& out);

  GDIRECTtag textRect_;

private:
  /// Carries the fill brush through `transform` after what it went through before.
  void transformBrush(const zvt::TransformStack& transform);
  /// The shape rotation about `centre`, with the scale that makes the turned figure cover `box` again.
  zvt::TransformStack shapeTurn(const GDIPOINTtag& centre, const GDIRECTtag& box) const;

  enum class Overlay { Lighten, LightenLess, Darken, DarkenLess };
  const zvt::Brush& overlay(Overlay which);

  zvt::IntPoly path_;
  zvt::Brush transformedBrush_;
  bool brushTransformed_ = false;
  std::array<std::unique_ptr<zvt::Brush>, 4> overlays_;
  int pathRotation_ = 0;
  int rotation_ = 0;
  std::uint16_t translucentOverlays_ = 1;
  ZVPolyFillModetag polygonFillMode_ = ZVPolyFillModetag::Alternate;
  std::vector<unsigned int> counts_;
};

}  // namespace smartarttovect
