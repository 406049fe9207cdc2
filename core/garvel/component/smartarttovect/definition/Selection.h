// The selection lists of iterations, conditions and presentation-of elements: one stage of node selection for each
// axis, with the point type, start, step and count of the stage at the same index. Missing entries take the stage
// defaults: every point, from the first, in steps of one, without limit, and the transition after the last node of a
// list hidden.
#pragma once

#include <cstdint>
#include <vector>

#include "abi/DiagramRecords.h"

namespace smartarttovect {

struct SelectionLists {
  std::vector<SODIAGRAM_AXISTYPEtag> axes;
  std::vector<SODIAGRAM_ELEMTYPEtag> pointTypes;
  std::vector<std::int32_t> counts;
  std::vector<std::int32_t> starts;       ///< 1-based; stored as at least 1
  std::vector<std::int32_t> steps;        ///< stored as at least 1
  std::vector<bool> hideLastTransitions;  ///< true: the stage leaves out the transition after a list's last node

  void addStart(std::int32_t start) { starts.push_back(start < 1 ? 1 : start); }
  void addStep(std::int32_t step) { steps.push_back(step < 1 ? 1 : step); }
};

/// Names the data objects whose text a render node shows.
class LayoutPresOf {
public:
  virtual ~LayoutPresOf() = default;

  SelectionLists selection;
};

}  // namespace smartarttovect
