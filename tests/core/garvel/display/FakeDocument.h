// A component that stands in for the whole drawing road in the display's own tests: as the pipeline's source it
// walks a document of a set number of steps, answers the stream queries for a page of a set size, and paints one
// band of the page on the drawing layer at each step, so that a test can see which steps drew.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abi/Gdi.h"
#include "zvt/device/VectorHotspot.h"
#include "zvt/style/Brush.h"

namespace zvt::test {

/// What a drawing pass finds on its layer's device context when it starts.
struct DeviceState {
  const void* pen = nullptr;
  const void* brush = nullptr;
  std::int32_t fillMode = 0;
  std::int32_t characterExtra = 0;
  std::int32_t drawMode = 0;
  ColorRef textColor = 0;
  std::int32_t backgroundMode = 0;
  ColorRef backgroundColor = 0;
  std::uint32_t textAlign = 0;

  bool operator==(const DeviceState&) const = default;
};

struct FakeDocument {
  GDIRECTtag page{0, 0, 7999, 3999};
  unsigned int dpi = 1000;
  /// What the steps answer, in order; after the last, 452.
  std::vector<std::uint32_t> steps{0, 0, 452};
  /// Thrown by the component's step of this index, when set.
  int throwAtStep = -1;
  Brush background{0xFFFFFF, 0};
  ColorRef ink = 0x0000FF;
  std::uint8_t inkAlpha = 0;
  /// Logged as a warning at the first step, when not empty.
  std::string warning;
  /// What the drawing publishes as the page's hotspots, in logical units.
  std::vector<std::shared_ptr<VectorHotspot>> hotspots;

  // What happened.
  int stepsRun = 0;
  int layerSetDuringSteps = 0;
  bool layerLeftSet = false;
  int quality = -1;  ///< As the last step received it.
  /// As the first step of the last pass found it.
  std::optional<DeviceState> passStart;
  /// Two parameters that the component declares and nobody but the document's options sets.
  int pageMode = -1;
  bool everyPage = false;
  int created = 0;
  int destroyed = 0;
};

/// The document that the fake component walks; reset before each test.
FakeDocument& fakeDocument();

}  // namespace zvt::test
