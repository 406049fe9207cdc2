// The basic geometric presets: ellipse and its cuts, lines, triangles and quadrilaterals, regular polygons,
// rectangles, frames and crosses. Each states its geometry in BasicShapes.cpp.
#pragma once

#include <span>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {

// The numbers after a name line up by position with `box.adjust(0)`, `box.adjust(1)` and so on in
// that shape's `define`, so changing their order or count means changing both places.
SMARTART_PRESET_SHAPE(EllipseShape);
// Angles are counted in units of which 21600000 make a full turn: these two give the quarter from
// the top to the right.
SMARTART_PRESET_SHAPE(ArcShape, 16200000, 0);
SMARTART_PRESET_SHAPE(BlockArcShape, 10800000, 0, 25000);
SMARTART_PRESET_SHAPE(ChordShape, 2700000, 16200000);
SMARTART_PRESET_SHAPE(PieShape, 0, 16200000);
SMARTART_PRESET_SHAPE(PieWedgeShape);
SMARTART_BOX_EDGE_TEXT_SHAPE(LineShape);
SMARTART_BOX_EDGE_TEXT_SHAPE(LineInvShape);

SMARTART_PRESET_SHAPE(TriangleShape, 50000);
SMARTART_PRESET_SHAPE(RtTriangleShape);
SMARTART_PRESET_SHAPE(DiamondShape);
SMARTART_PRESET_SHAPE(ParallelogramShape, 25000);
SMARTART_PRESET_SHAPE(TrapezoidShape, 25000);
SMARTART_PRESET_SHAPE(NonIsoscelesTrapezoidShape, 25000, 25000);

// These values are scale factors slightly above 100000, which stretch the polygon until its
// corners touch the box.
SMARTART_PRESET_SHAPE(PentagonShape, 105146, 110557);
SMARTART_PRESET_SHAPE(HexagonShape, 25000, 115470);
SMARTART_PRESET_SHAPE(HeptagonShape, 102572, 105210);
// 1 - cos 45 degrees in hundred-thousandths, which makes the octagon regular in a square box.
SMARTART_PRESET_SHAPE(OctagonShape, 29289);
SMARTART_PRESET_SHAPE(DecagonShape, 105146);
SMARTART_PRESET_SHAPE(DodecagonShape);

SMARTART_PRESET_SHAPE(RectShape);
SMARTART_PRESET_SHAPE(RoundRectShape, 16667);
SMARTART_PRESET_SHAPE(Round1RectShape, 16667);
SMARTART_PRESET_SHAPE(Round2SameRectShape, 16667, 0);
SMARTART_PRESET_SHAPE(Round2DiagRectShape, 16667, 0);
SMARTART_PRESET_SHAPE(Snip1RectShape, 16667);
SMARTART_PRESET_SHAPE(Snip2SameRectShape, 16667, 0);
// The zero comes first here, so by default the top right and bottom left corners are cut.
SMARTART_PRESET_SHAPE(Snip2DiagRectShape, 0, 16667);
SMARTART_PRESET_SHAPE(SnipRoundRectShape, 16667, 16667);

SMARTART_PRESET_SHAPE(FrameShape, 12500);
SMARTART_PRESET_SHAPE(HalfFrameShape, 33333, 33333);
SMARTART_PRESET_SHAPE(CornerShape, 50000, 50000);
SMARTART_PRESET_SHAPE(DiagStripeShape, 50000);
SMARTART_PRESET_SHAPE(PlusShape, 25000);

/// The factory's entries for this family.
std::span<const ShapeFactoryEntry> basicShapeEntries();

}  // namespace smartarttovect
