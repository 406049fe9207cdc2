/*
 * Publishes a text wrapper to the pipeline and, on attach, collects the host interfaces that the
 * wrapper and the host's own object work with. The host handle has to arrive through
 * parameterChanged before attach runs, since attach gives up without it. Attach then binds one
 * interface after another and stops at the first failing code, so the later ones are not tried.
 * The wrapper keeps the clip receiver and the chunker info; all but the chunker info are passed on
 * to the host object.
 */
#include "garvel/component/framewrapper/FrameWrapper.h"

#include "abi/DrawingLayer.h"
#include "abi/Win32Emulation.h"

namespace framewrapper {

namespace {

constexpr auto kZvt = ZVProtocoltag::Zvt;
constexpr std::uint32_t id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }

}  // namespace

FrameWrapper::FrameWrapper(const zvt::ComponentInfo& info, zvt::ComponentContext& context)
    : ComponentImpl(info, context), wrapper_(*this) {
  // The pointer handed out leads into this component's own member, so it is good only while the
  // component lives.
  publishInterface(ZVComponentPorttag::Side1, kZvt, id(InterfaceId::FrameWrapper),
                   static_cast<zvt::ZVFrameWrapper*>(&wrapper_));
}

std::uint32_t FrameWrapper::parameterChanged(std::uint32_t parameter) {
  if (parameter != kHostHandle) return 0;
  return bindParameter(&hostHandle_, parameter);
}

namespace {

constexpr auto kNoHostObject = static_cast<std::uint32_t>(Result::NoPageInfo);

}  // namespace

std::uint32_t FrameWrapper::attach() {
  // Without the handle there is no host object to hand the interfaces to; the host counts that as missing page
  // information.
  if (hostHandle_ == nullptr) return kNoHostObject;

  void* clip = nullptr;
  if (const auto result = bindAndHandOver(clip, ZVComponentPorttag::Side2, InterfaceId::FrameHostClip, true)) {
    return result;
  }
  wrapper_.clipObject = static_cast<zvt::ZVFrameClip*>(clip);
  void* vect = nullptr;
  if (const auto result = bindAndHandOver(vect, ZVComponentPorttag::Side2, InterfaceId::Vect, true)) return result;
  void* chunkerInfo = nullptr;
  if (const auto result = bindAndHandOver(chunkerInfo, ZVComponentPorttag::Side2, InterfaceId::ChunkerInfo, false)) {
    return result;
  }
  // This reference is optional: the binding can answer 0 and still leave the pointer null, and the
  // wrapper then keeps what it had.
  if (chunkerInfo != nullptr) wrapper_.chunkerInfo = static_cast<zvt::ZVChunkerInfo*>(chunkerInfo);
  void* hostObject = nullptr;
  if (const auto result = bindAndHandOver(hostObject, ZVComponentPorttag::Side1, InterfaceId::FrameHostObject, true)) {
    return result;
  }
  void* styleMap = nullptr;
  return bindAndHandOver(styleMap, ZVComponentPorttag::Side1, InterfaceId::StyleMap, true);
}

// A failed binding ends here with its code and nothing is handed over. Once the binding has
// succeeded the answer is 0, even when the handle leads to no object or its table has no entry for
// taking interfaces.
std::uint32_t FrameWrapper::bindAndHandOver(void*& out, ZVComponentPorttag port, InterfaceId interface, bool handOver) {
  out = nullptr;
  const auto result = bindInterface(&out, port, kZvt, id(interface));
  if (result != 0 || !handOver) return result;
  if (const Win32VObject* object = Win32VGetHandlePointerFunc(hostHandle_)) {
    const auto takeInterface =
        reinterpret_cast<HostHandleEntry::TakeInterfaceFunc>(object->operations[HostHandleEntry::TakeInterface]);
    if (takeInterface != nullptr) takeInterface(hostHandle_, out, port, kZvt, id(interface));
  }
  return 0;
}

FrameWrapperInfo::FrameWrapperInfo() : ComponentRecord("urn:x-zvt:c:framewrapper", "", "", "1.0", "Talvor") {
  beginSetup();
  addInterface(ZVComponentPorttag::Side1, kZvt, id(InterfaceId::FrameWrapper));
  addRequiredReference(ZVComponentPorttag::Side2, kZvt, id(InterfaceId::FrameHostClip));
  addRequiredReference(ZVComponentPorttag::Side2, kZvt, id(InterfaceId::Vect));
  addOptionalReference(ZVComponentPorttag::Side2, kZvt, id(InterfaceId::FrameHostOptional));
  addOptionalReference(ZVComponentPorttag::Side2, kZvt, id(InterfaceId::ChunkerInfo));
  addRequiredReference(ZVComponentPorttag::Side1, kZvt, id(InterfaceId::FrameHostObject));
  addRequiredReference(ZVComponentPorttag::Side1, kZvt, id(InterfaceId::StyleMap));
  addRequiredParameter(kHostHandle, ZVOptionTypetag::Pointer, "");
  endSetup();
}

}  // namespace framewrapper
