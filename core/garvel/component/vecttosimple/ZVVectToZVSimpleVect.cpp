/*
 * Joins the adapter to the component pipeline. The constructor offers the adapter to the upstream
 * side as a ZVVect, so drawing calls reach it without passing through the component itself.
 * attach() then hands it the three interfaces it works with, and the later overrides set its
 * quality and reset it. The record at the end declares the same four interfaces by the same ids,
 * so a change to one list belongs in the other too.
 */
#include "garvel/component/vecttosimple/ZVVectToZVSimpleVect.h"

#include "abi/Addressing.h"

namespace vecttosimple {

namespace {

constexpr auto Zvt = ZVProtocoltag::Zvt;
constexpr auto Upstream = ZVComponentPorttag::Upstream;
constexpr auto Downstream = ZVComponentPorttag::Downstream;
constexpr auto id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }

}  // namespace

ZVVectToZVSimpleVect::ZVVectToZVSimpleVect(const zvt::ComponentInfo& info, zvt::ComponentContext& context)
    : ComponentImpl(info, context), adapter_(*this) {
  // The cast picks the ZVVect part of the adapter, so the address handed out matches the interface
  // id beside it.
  publishInterface(Upstream, Zvt, id(InterfaceId::Vect), static_cast<zvt::ZVVect*>(&adapter_));
}

std::uint32_t ZVVectToZVSimpleVect::attach() {
  void* chunkerInfo = nullptr;
  if (const std::uint32_t result = bindInterface(&chunkerInfo, Upstream, Zvt, id(InterfaceId::ChunkerInfo))) {
    return result;
  }
  adapter_.setChunkerInfo(static_cast<const zvt::ZVChunkerInfo*>(chunkerInfo));
  void* simple = nullptr;
  // A non-zero result ends the attach, but the chunk information set above stays in the adapter.
  if (const std::uint32_t result = bindInterface(&simple, Downstream, Zvt, id(InterfaceId::SimpleVect))) {
    return result;
  }
  adapter_.setSimpleVect(static_cast<zvt::ZVSimpleVect*>(simple));
  void* text = nullptr;
  if (const std::uint32_t result = bindInterface(&text, Downstream, Zvt, id(InterfaceId::Text))) return result;
  adapter_.setText(static_cast<zvt::ZVText*>(text));
  return 0;
}

std::uint32_t ZVVectToZVSimpleVect::parameterChanged(std::uint32_t parameter) {
  if (parameter != QualityParameter) return 0;
  int quality = VectToSimpleAdapter::DefaultQuality;
  // When the binding fails, the adapter keeps the quality it had.
  if (const std::uint32_t result = bindParameter(&quality, parameter)) return result;
  adapter_.quality().setQuality(quality);
  return 0;
}

std::uint32_t ZVVectToZVSimpleVect::beginExecute(bool first) {
  if (first) adapter_.reset();
  return 0;
}

ZVVectToZVSimpleVectInfo::ZVVectToZVSimpleVectInfo()
    : ComponentRecord("urn:x-zvt:c:vecttosimple", "", "", "1.0", "Talvor") {
  beginSetup();
  addInterface(Upstream, Zvt, id(InterfaceId::Vect));
  addRequiredReference(Upstream, Zvt, id(InterfaceId::ChunkerInfo));
  addRequiredReference(Downstream, Zvt, id(InterfaceId::SimpleVect));
  addRequiredReference(Downstream, Zvt, id(InterfaceId::Text));
  addOptionalParameter(QualityParameter, ZVOptionTypetag::Integer, "");
  endSetup();
}

}  // namespace vecttosimple
