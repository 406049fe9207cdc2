// The circular arrows: a band between two concentric ellipses that ends in a head at one end or both. The band's
// edges meet each head's base where the line through its corners crosses the edge ellipses.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(CircularArrowShape, 12500, 1142319, 20457680, 10800000, 12500);
SMARTART_PRESET_SHAPE(LeftCircularArrowShape, 12500, -1142319, 1142319, 10800000, 12500);

/// The arrow with a head at each end, which the diagram's curved connectors draw with as well.
class LeftRightCircularArrowShape final : public PresetShape {
public:
  LeftRightCircularArrowShape(unsigned int type, const zvt::QualitySettings* quality)
      : PresetShape(type, quality, {12500, 1142319, 20457680, 11942319, 12500}) {}

  /// What a connector reads of the arrow to draw the same outline: points in box units, angles in 60000ths of a
  /// degree.
  struct Outline {
    Point startTip;         ///< P: the tip of the head at the start angle
    Point startOuter;       ///< the start head's outer base corner
    Point outerStart;       ///< S: where the outer arc starts
    float outerRadiusX;     ///< rw1
    float outerRadiusY;     ///< rh1
    float outerStartAngle;  ///< st2
    float outerSweep;       ///< swAng
    Point endOuter;         ///< the end head's outer base corner
    Point endTip;           ///< A: the tip of the head at the end angle
    Point endInner;         ///< the end head's inner base corner
    Point innerStart;       ///< C: where the inner arc starts
    float innerRadiusX;     ///< rw2
    float innerRadiusY;     ///< rh2
    float innerStartAngle;  ///< istAng
    float innerSweep;       ///< iswAng
    Point startInner;       ///< the start head's inner base corner
  };
  /// The outline for the current box and adjust values.
  Outline outline() const;
  /// The outline as one closed path, in box units.
  static Path path(const Outline& outline);

private:
  void define(const Box& box, Figure& figure) const override;
  static Outline outlineFor(const Box& box);
};

std::span<const ShapeFactoryEntry> circularArrowShapeEntries();

}  // namespace smartarttovect
