// The preset and custom shapes that a document draws outside any diagram: one shape object per shape type, made on
// first use and reused by every later shape of that type, each use drawn at once.
#pragma once

#include <array>
#include <memory>

#include "abi/DiagramRecords.h"
#include "garvel/component/smartarttovect/render/SquareUnits.h"
#include "garvel/component/smartarttovect/shapes/SmartArtShape.h"

namespace zvt {
class Style;
class TransformStack;
struct QualitySettings;
}  // namespace zvt

namespace smartarttovect {

class StandaloneShapes {
public:
  explicit StandaloneShapes(const zvt::QualitySettings& quality) : quality_(quality) {}

  /// Draws the shape of `type` in the record's rectangle with the given style, laid out in the page's square
  /// `units`. Unless `keepShapeTransform`, the sender's transform applies to it. `opaqueOverlays` makes this shape's
  /// overlays opaque mixes from now on. Code 15 for a type that has no standalone shape.
  void draw(unsigned int type, const SOSHAPEINFOtag& info, const zvt::Style& style,
            const zvt::TransformStack* transform, bool keepShapeTransform, bool opaqueOverlays,
            const SquareUnits& units, zvt::ZVVect& vect, zvt::ZVText& text);

private:
  // Types 819 to 1006 have a slot each, and the rectangle one of its own.
  static constexpr unsigned int firstSlotType = 819;
  static constexpr unsigned int lastSlotType = 1006;
  static constexpr unsigned int rectangleType = 777;

  std::unique_ptr<SmartArtShape>& slot(unsigned int type);

  const zvt::QualitySettings& quality_;
  std::array<std::unique_ptr<SmartArtShape>, lastSlotType - firstSlotType + 1> shapes_;
  std::unique_ptr<SmartArtShape> rectangle_;
};

}  // namespace smartarttovect
