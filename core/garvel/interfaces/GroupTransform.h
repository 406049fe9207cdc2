// The groups a component draws in, as the chunker's drawing state knows them: the transforms of the open groups and
// the object transform, as last announced to the drawing interface, without the page's mirror and turn.
//
// A chart or a diagram lays itself out in the page's own coordinates, and both roads draw its shapes under these
// announced transforms and then the page's, as they draw a rectangle of the same group. Its text goes to the text
// interface in the page's coordinates, which no road moves, so the component places it itself (PageText). The
// drawing state answers this beside its ZVChunkerInfo queries; a component finds it from those.
#pragma once

#include "garvel/interfaces/ZVChunkerInfo.h"
#include "zvt/geometry/Matrix.h"

namespace zvt {

class GroupTransform {
public:
  /// The open groups' transform times the object transform, as the drawing interface was last told of them.
  virtual Matrix groupMatrix() const = 0;

  /// The groups of the section that `info` answers for, or null when it does not know them.
  static const GroupTransform* of(const ZVChunkerInfo& info) { return dynamic_cast<const GroupTransform*>(&info); }

protected:
  ~GroupTransform() = default;
};

}  // namespace zvt
