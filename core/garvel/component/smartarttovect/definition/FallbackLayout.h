// The layout that a diagram of an unsupported layout type gets instead of its own: a basic block list, every data
// node a rectangle with its text, the rectangles in rows from the top left that wrap, with a gap between neighbours.
#pragma once

#include <cstdint>

#include "garvel/component/smartarttovect/definition/LayoutObject.h"

namespace smartarttovect {

class BasicBlockListLayout {
public:
  virtual ~BasicBlockListLayout() = default;

  /// Builds the block list into a root without children. Ids of 0 take the root's first colour or quick style.
  /// Code 15 when the root has its diagram node already.
  virtual void buildLayout(LayoutDiagram& root, std::uint32_t colorStyleId, std::uint32_t quickStyleId);
};

/// The colour-style and quick-style ids of the first layout node, in pre-order, that presents data and has both;
/// without one, those of the last data-presenting node seen (0 for what it lacks), or 0 and 0. Answers whether a
/// node with both was found.
bool findDefaultStyles(const LayoutObject& element, std::uint32_t& colorStyleId, std::uint32_t& quickStyleId);

}  // namespace smartarttovect
