// Chooses how a scene is seen and turns it into a figure set: the visible faces shaded and in paint order, the lines
// and the labels, all in picture coordinates (x right, y up) that the figure set later fits into a rectangle.
//
// The five views, with angles in radians or tenths of a degree, rotation turning the viewer round the scene's
// vertical axis from the front towards the right and elevation raising the viewer:
//
//     front view (a)           parallel, looking down by a:   right (1, 0, 0), up (0, cos a, sin a)
//     isometric (octant)       parallel along the octant's diagonal, from the front, right and above for octant 1
//     cabinet (octant)         the front undistorted; depth drawn at half its length at 45°, receding up and to the
//                              right for octant 1
//     oblique (e, r)           the front undistorted; depth sheared along the direction the viewer at (e, r) looks
//     perspective (p, e, r)    an eye at (e, r) whose view angle grows with p; p 0 is the parallel view from there
//
// Shading is flat: a lit face gets its brush colour times (ambient + Σ level × light colour × max(0, −n·l)) / 255
// per channel, clamped, with n its outward normal and l the light's unit direction. Pens and unlit styles keep their
// colours.
#pragma once

#include <cstdint>

#include "garvel/scene3d/View3D.h"

namespace zvt {

class FigureSet3D;
class Scene3D;

/// The corner of the scene's box nearest the viewer: the viewer is right (x), above (y) and in front (z) for
/// octant 1; 2 is left, above, front; 3 left, above, behind; 4 right, above, behind; 5 to 8 as 1 to 4 from below.
enum class ZVProjectionOctanttag : std::uint32_t {
  Octant1 = 1,
  Octant2,
  Octant3,
  Octant4,
  Octant5,
  Octant6,
  Octant7,
  Octant8
};

class Projection3D {
public:
  Projection3D();

  void setFrontView(float radians);
  void setIsometric(ZVProjectionOctanttag octant);
  void setCabinet(ZVProjectionOctanttag octant);
  void setOblique(int elevation, int rotation);
  void setPerspective(int perspective, int elevation, int rotation);

  /// The device's x grows to the left: the picture is mirrored left to right when it is fitted.
  void setXIsLeft(bool on) { xIsLeft_ = on; }
  /// The device's y grows downwards, as on a page; off, it grows upwards.
  void setYIsDown(bool on) { yIsDown_ = on; }

  /// Projects the scene of the figure set into it, replacing what it held.
  void calculate(FigureSet3D& set) const;

  /// The view of the kind chosen, for a scene whose figures lie in `bounds`.
  View3D view(const Box3D& bounds) const;

private:
  enum class Kind { FrontView, Isometric, Cabinet, Oblique, Perspective };
  Kind kind_ = Kind::Cabinet;
  float angle_ = 0;
  ZVProjectionOctanttag octant_ = ZVProjectionOctanttag::Octant1;
  int perspective_ = 0;
  int elevation_ = 0;
  int rotation_ = 0;
  bool xIsLeft_ = false;
  bool yIsDown_ = true;
};

}  // namespace zvt
