// The component registry: the information records of the engine's components, which a host reads through
// ZVGetComponentInfo to assemble a pipeline of its own, and which the display pipeline adds to its stages.
//
// The records are built when the library is loaded, in the order format switch, chunk stream component, vector
// reducer, SVG writer, chart, diagram, screen back end, frame wrapper, and destroyed in the reverse order when it is
// unloaded. A host asks for them by index: 0 chunk stream component, 1 vector reducer, 2 SVG writer, 3 chart,
// 4 diagram, 5 screen back end, 6 frame wrapper, 7 format switch.

#include <array>
#include <cstdint>
#include <span>

#include "abi/ComponentInfo.h"
#include "abi/Linkage.h"
#include "garvel/component/charttovect/ZVChartToZVVect.h"
#include "garvel/component/chunkertovector/ChunkerToVector.h"
#include "garvel/component/formatswitch/FormatSwitch.h"
#include "garvel/component/framewrapper/FrameWrapper.h"
#include "garvel/component/simpletogdi/ZVSimpleVectToGdi.h"
#include "garvel/component/smartarttovect/ZVSmartArtToZVVect.h"
#include "garvel/component/vecttosimple/ZVVectToZVSimpleVect.h"
#include "garvel/component/vecttosvg/ZVVectToSVG.h"
#include "garvel/display/ComponentRecords.h"
#include "zvt/pipeline/Component.h"

namespace {

using zvt::ComponentIndex;

constexpr std::size_t recordCount = 8;

const zvt::ComponentInfoImpl& reducerInfo() {
  static const vecttosimple::ZVVectToZVSimpleVectInfo info;
  return info;
}

const zvt::ComponentInfoImpl& svgWriterInfo() {
  static const vecttosvg::ZVVectToSVGInfo info;
  return info;
}

const zvt::ComponentInfoImpl& smartArtInfo() {
  static const smartarttovect::ZVSmartArtToZVVectInfo info;
  return info;
}

const zvt::ComponentInfoImpl& formatSwitchInfo() {
  static const formatswitch::FormatSwitchInfo info;
  return info;
}

const zvt::ComponentInfoImpl& frameWrapperInfo() {
  static const framewrapper::FrameWrapperInfo info;
  return info;
}

const zvt::ComponentInfoImpl& chartInfo() {
  static const charttovect::ZVChartToZVVectInfo info;
  return info;
}

const zvt::ComponentInfoImpl& simpleToGdiInfo() {
  static const simpletogdi::ZVSimpleVectToGdiInfo info;
  return info;
}

// Each component hands out its record through a function that makes it on first use. Calling them here, in the
// load order of the file header, builds them all when the library is loaded and so destroys them in reverse order.
const std::array<const zvt::ComponentInfoImpl*, recordCount> byIndex = [] {
  std::array<const zvt::ComponentInfoImpl*, recordCount> table{};
  const auto slot = [&](ComponentIndex index) -> auto& { return table[static_cast<std::size_t>(index)]; };
  slot(ComponentIndex::FormatSwitch) = &formatSwitchInfo();
  slot(ComponentIndex::ChunkerToVector) = &chunkertovector::chunkerToVectorInfo();
  slot(ComponentIndex::VectToSimple) = &reducerInfo();
  slot(ComponentIndex::VectToSvg) = &svgWriterInfo();
  slot(ComponentIndex::ChartToVect) = &chartInfo();
  slot(ComponentIndex::SmartArtToVect) = &smartArtInfo();
  slot(ComponentIndex::SimpleToGdi) = &simpleToGdiInfo();
  slot(ComponentIndex::FrameWrapper) = &frameWrapperInfo();
  return table;
}();

}  // namespace

GARVEL_ENTRY const ZVComponentInfotag* ZVGetComponentInfo(std::uint32_t index) {
  if (index >= byIndex.size() || byIndex[index] == nullptr) return nullptr;
  return byIndex[index]->toStruct();
}

const zvt::ComponentInfo* zvt::registeredComponent(ComponentIndex index) {
  const auto slot = static_cast<std::size_t>(index);
  return slot < byIndex.size() ? byIndex[slot] : nullptr;
}
