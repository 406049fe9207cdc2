// The ordered set of tree nodes that one selection of the layout definition names: the children of a node that are
// data nodes, its following siblings, and so on, in the vocabulary of DrawingML diagram axes. It is built once from
// a start node through the SmartArtNode view, so it serves the data tree and the render tree alike. A node may stand
// in a set more than once.
#pragma once

#include <cstdint>
#include <vector>

#include "garvel/component/smartarttovect/SmartArtNode.h"
#include "garvel/component/smartarttovect/definition/Selection.h"

namespace smartarttovect {

class SmartArtNodeSetImpl final : public SmartArtNodeSet {
public:
  /// One stage from `start`. A null or empty name lets every name pass.
  SmartArtNodeSetImpl(SmartArtNode& start, SODIAGRAM_AXISTYPEtag axis, SODIAGRAM_ELEMTYPEtag type,
                      const char16_t* name = nullptr);
  SmartArtNodeSetImpl(SmartArtNode& start, SODIAGRAM_AXISTYPEtag axis, SODIAGRAM_ELEMTYPEtag type, int startPos,
                      int step, int count, const char16_t* name = nullptr);
  /// One stage per axis, each over the members of the stage before; no axis gives the start node alone.
  SmartArtNodeSetImpl(SmartArtNode& start, const SelectionLists& lists, const char16_t* name = nullptr);

  int nodeCount() const override { return static_cast<int>(nodes_.size()); }
  /// Code 15 for an index outside the set.
  SmartArtNode* nodeAt(int index) const override;
  int indexOf(const SmartArtNode& node) const override;
  const std::vector<SmartArtNode*>& nodes() const { return nodes_; }

private:
  void buildSet(SmartArtNode& node, SODIAGRAM_AXISTYPEtag axis, SODIAGRAM_ELEMTYPEtag type, int startPos, int step,
                int count, const char16_t* name);

  std::vector<SmartArtNode*> nodes_;
};

}  // namespace smartarttovect
