// The records of the library's own components, by their index in the registry, for the display pipeline that
// chains them. The registry defines the lookup.
#pragma once

#include <cstdint>

#include "zvt/pipeline/Component.h"

namespace zvt {

enum class ComponentIndex : std::uint32_t {
  ChunkerToVector = 0,
  VectToSimple = 1,
  VectToSvg = 2,
  ChartToVect = 3,
  SmartArtToVect = 4,
  SimpleToGdi = 5,
  FrameWrapper = 6,
  FormatSwitch = 7,
};

/// The record at that index, or null for an index past the table.
const ComponentInfo* registeredComponent(ComponentIndex index);

}  // namespace zvt
