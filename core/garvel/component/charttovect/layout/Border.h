// Draws a frame style as plain calls, so that the chart's frames look the same on every back end: the frame's
// brush fills the rectangle inside the margins, and each side that has a line draws it along that side.
#pragma once

#include "abi/Gdi.h"
#include "garvel/interfaces/ZVVect.h"
#include "zvt/style/RectBorderStyle.h"

namespace charttovect {

void drawBorder(zvt::ZVVect& vect, const zvt::RectBorderStyle& style, const GDIRECTtag& box);

}  // namespace charttovect
