// Puts the scene's visible faces in an order in which a nearer face is never painted before a farther one that it
// overlaps.
//
// Sorting by depth fails for tall bars and long ribbons, so the order rests on plane-side tests only. First the faces
// are divided by axis-aligned planes that no face crosses (the gaps between bars, rows and slabs), as evenly as the
// gaps allow; the half on the viewer's side of such a plane is painted after the other. What no such plane divides
// is ordered as a binary space partition: a face's plane splits the rest, faces that cross it are cut in two by
// the same splitter that divides groups, and the side the viewer is on is painted last. Each part is divided by
// axis planes again before it is partitioned further. Lines take part as faces that never split: a line that
// crosses a face's plane is cut in two at it. The work runs on an explicit stack, so deep partitions cannot
// exhaust the call stack.
#pragma once

#include <vector>

#include "garvel/scene3d/Geometry3D.h"
#include "garvel/scene3d/View3D.h"

namespace zvt {

struct FaceToOrder {
  Polygon3D polygon;
  /// What the face is drawn with, for the caller; pieces of a cut face keep it.
  int source = 0;
  /// A line rather than a face: two points. It is ordered among the faces but divides nothing, and one in the plane
  /// of a face is painted after that face, so that it shows on it.
  bool line = false;
};

/// Far to near. `tolerance` is the distance within which a point counts as lying on a plane.
std::vector<FaceToOrder> orderFarToNear(std::vector<FaceToOrder> faces, const View3D& view, float tolerance);

}  // namespace zvt
