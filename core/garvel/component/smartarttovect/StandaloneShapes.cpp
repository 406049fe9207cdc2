/*
 * Draws a shape by loading the reused object for its type with the new style, box and adjust
 * values, laying it out, then setting its transform and rendering it at once. The style, adjust
 * values and transform of an earlier use are reset before the new ones go in.
 */
#include "garvel/component/smartarttovect/StandaloneShapes.h"

#include <cstdint>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/style/Style.h"

namespace smartarttovect {
namespace {

constexpr const char* unrecognized = "ZVSmartArtToZVVect::shape: Unrecognized shape type";

}  // namespace

// Type 777 has its own slot; 819 maps to index 0 and 1006 to index 187. The reference lets draw
// fill an empty slot in place.
std::unique_ptr<SmartArtShape>& StandaloneShapes::slot(unsigned int type) {
  if (type == rectangleType) return rectangle_;
  if (type < firstSlotType || type > lastSlotType) throw zvt::Exception(Result::BadArgument, unrecognized);
  return shapes_[type - firstSlotType];
}

void StandaloneShapes::draw(unsigned int type, const SOSHAPEINFOtag& info, const zvt::Style& style,
                            const zvt::TransformStack* transform, bool keepShapeTransform, bool opaqueOverlays,
                            const SquareUnits& units, zvt::ZVVect& vect, zvt::ZVText& text) {
  std::unique_ptr<SmartArtShape>& shape = slot(type);
  if (!shape) shape = createShape(type, &quality_);
  // A type inside the range may still have no shape. Its slot then stays empty, and the next use
  // asks the factory again.
  if (!shape) throw zvt::Exception(Result::BadArgument, unrecognized);

  if (opaqueOverlays) shape->setTranslucentOverlays(0);
  // Nothing of an earlier use's style stays with the shape, its overlay brushes included.
  shape->discardOverlayBrushes();
  zvt::InheritingStyle& own = shape->editStyle();
  own.reset();
  own.copy(style, true);

  GenericNode::placeSpan(shape->box().horizontal(), 0,
                         units.across(zvt::saturate(std::int64_t{info.right} - info.left)));
  GenericNode::placeSpan(shape->box().vertical(), 0, units.down(zvt::saturate(std::int64_t{info.bottom} - info.top)));

  shape->resetAdjustValues();
  for (int i = 0; i < kShapeAdjustCount; ++i) {
    if (info.adjust[i].given != 0) shape->setAdjustValue(i, static_cast<float>(info.adjust[i].value));
  }
  shape->layout(vect, text);

  // The sender's stack is lent for this drawing only. The shape's own map takes it from square units onto the page.
  zvt::TransformStack& ownTransform = shape->editTransform();
  ownTransform.reset();
  if (!units.arePageUnits()) ownTransform.pushMatrix(units.toPage(info.left, info.top));
  if (!keepShapeTransform) ownTransform.setParent(transform);
  // The shape outlives this call but the sender's stack may not, so the link is cut even when
  // render throws.
  const zvt::ScopeExit unlink([&] {
    if (!keepShapeTransform) ownTransform.setParent(nullptr);
  });
  shape->render(info.left, info.top, vect, text);
}

}  // namespace smartarttovect
