// Where an embedded object's graphic goes in its frame: the one rule that both roads follow.
//
// The graphic is drawn upright into its box, (0, 0) to its display width and height. The embedding steps scale the
// box up where crops leave less of the graphic than its display size, flip it about the box's middle (0x400 left to
// right, 0x200 top to bottom) and turn it counter-clockwise: a quarter, a half or three quarters by its turn flags
// (the first that is set counts), or by its own rotation in tenths of a degree about the middle when that is not 0.
// The framing steps then stretch what the embedding made over the frame's target rectangle and centre it there; a
// quarter turn lays the box's width along the target's height. The SVG writes the two lists as the groups it nests;
// the screen host maps the picture of the upright graphic through both.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "zvt/geometry/Matrix.h"

namespace zvt {

struct ObjectPlacement {
  std::vector<Matrix> embedding;  ///< In the order they act.
  std::vector<Matrix> framing;    ///< In the order they act, after the embedding.
  float scaleX = 1;               ///< The embedding's scale up of a cropped graphic.
  float scaleY = 1;
  std::uint32_t width = 0;  ///< The box that the graphic is drawn into, after the crops.
  std::uint32_t height = 0;
  bool quarterTurn = false;  ///< The graphic stands on its side: its width and height trade places in the frame.

  /// The embedding, then the framing, as one map from the box onto the target.
  Matrix toTarget() const;
};

/// The placement of an object (its display sizes set) in the frame's target rectangle.
ObjectPlacement placeObject(const SOEMBEDDEDOBJECTtag& object, const GDIRECTtag& target);
/// Moves each of the object's crops to the side that `linear` takes its side to, scaled as `linear` scales across
/// that side: a turn or a mirror of the drawing takes the crops with the graphic. A side goes to the side its outward
/// direction points nearest to once mapped.
void turnCrops(SOEMBEDDEDOBJECTtag& object, const Matrix& linear);
/// Whether the object flips or turns itself in its frame.
bool turnsItself(const SOEMBEDDEDOBJECTtag& object);

/// A frame in groups that turn it. Its graphic turns with the groups as their shapes do: the frame keeps its own
/// shape, scaled as the groups scale its sides, about the point where they take its middle, and the object takes
/// their turn as a turn of its own, which the placement above makes about the box's middle. `frame` is the frame's
/// rectangle and `groups` the groups' transform, both in the page's own coordinates; the result is the frame's
/// rectangle there, before the page moves it. The object keeps the box around its turned frame (none is answered)
/// where the groups turn it by nothing, mirror or slant it, or where it turns itself by a quarter by its flags.
std::optional<GDIRECTtag> turnWithGroups(const GDIRECTtag& frame, const Matrix& groups, SOEMBEDDEDOBJECTtag& object);

}  // namespace zvt
