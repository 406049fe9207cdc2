// Angles and distances between points, and the conversion between the direction of a point of an ellipse and the
// parameter angle t of the ellipse (rx cos t, ry sin t).
//
// Two senses of angle meet here. angleBetweenPoints measures as a page reader does: counter-clockwise on a page
// whose y grows downward, so (0, 0) to (0, -10) is π/2. Ellipse angles run as arcs do, from +x towards +y.
#pragma once

#include "abi/Gdi.h"

namespace zvt::Geometry {

/// The angle of the direction from (x1, y1) to (x2, y2), in [0, 2π), counter-clockwise on a y-down page: a
/// rotation by it turns +x towards the second point. Equal points give 0.
float angleBetweenPoints(int x1, int y1, int x2, int y2);
float angleBetweenPoints(const GDIPOINTtag& from, const GDIPOINTtag& to);

double distance(double x1, double y1, double x2, double y2);
/// The distance rounded to the nearest integer.
int distanceBetweenPoints(int x1, int y1, int x2, int y2);

/// The parameter angle t whose point (rx cos t, ry sin t) lies in the direction angle from the centre. The result
/// stays in the turn of its argument, negative turns too, so a sweep through it keeps its length. Equal radii, or
/// a radius of 0, give the angle back.
float ellipseAngle(float rx, float ry, float angle);
/// The direction of the point (rx cos t, ry sin t): the inverse of ellipseAngle, in the same turn as t.
float inverseEllipseAngle(float rx, float ry, float t);

/// Whether an angle lies between start and end, by whole turns, the bounds included. A range of a full turn or
/// more holds every angle; the bounds may come in either order.
bool angleInRange(float angle, float start, float end);

/// The two points where the lines through (px, py) touch the circle about (cx, cy) of radius r: false, and the
/// points untouched, when the point lies inside the circle or on it.
bool calculateTangents(int cx, int cy, int r, int px, int py, GDIPOINTtag& first, GDIPOINTtag& second);

}  // namespace zvt::Geometry
