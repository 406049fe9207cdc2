// The solids and rings: bevel, cube, can and folded corner with their shaded faces; donut, cloud, funnel and the
// three chart marks. A shaded face lies on the plain fill too, so that its overlay brush darkens or lightens it.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

SMARTART_PRESET_SHAPE(BevelShape, 12500);
SMARTART_PRESET_SHAPE(CubeShape, 25000);
SMARTART_PRESET_SHAPE(CanShape, 25000);
SMARTART_PRESET_SHAPE(FoldedCornerShape, 16667);
SMARTART_PRESET_SHAPE(DonutShape, 25000);
SMARTART_PRESET_SHAPE(CloudShape);
SMARTART_PRESET_SHAPE(FunnelShape);

/// The chart marks take their text rectangle from the edges of their own box rather than from its size: a mark that
/// comes with its data node keeps the box stored with it, which need not start at the node's origin.
class ChartMarkShape : public PresetShape {
public:
  GDIRECTtag& textRect() override;

protected:
  using PresetShape::PresetShape;
};

#define SMARTART_CHART_MARK(Name)                                                                   \
  class Name final : public ChartMarkShape {                                                        \
  public:                                                                                           \
    Name(unsigned int type, const zvt::QualitySettings* quality) : ChartMarkShape(type, quality) {} \
                                                                                                    \
  private:                                                                                          \
    void define(const Box& box, Figure& figure) const override;                                     \
  }

SMARTART_CHART_MARK(ChartPlusShape);
SMARTART_CHART_MARK(ChartStarShape);
SMARTART_CHART_MARK(ChartXShape);

#undef SMARTART_CHART_MARK

std::span<const ShapeFactoryEntry> solidShapeEntries();

/// The cloud's outline and curls in their path space of 43200 by 43200, shared with the cloud callout.
Path cloudOutline();
Path cloudCurls();
inline constexpr int cloudSpace = 43200;

}  // namespace smartarttovect
