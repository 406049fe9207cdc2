#include "zvt/device/DeviceContext.h"

namespace zvt::deviceContext {

namespace {

template <typename Func>
Func entry(HVDC__* context, int index) {
  if (!context) return nullptr;
  const Win32VObject* object = Win32VGetHandlePointerFunc(context);
  if (!object || !object->operations) return nullptr;
  return reinterpret_cast<Func>(object->operations[index]);
}

}  // namespace

std::int16_t saveState(HVDC__* context) {
  const auto save = entry<DeviceContextEntry::SaveStateFunc>(context, DeviceContextEntry::SaveState);
  return save ? save(context) : std::int16_t{0};
}

bool restoreState(HVDC__* context, std::int16_t state) {
  const auto restore = entry<DeviceContextEntry::RestoreStateFunc>(context, DeviceContextEntry::RestoreState);
  return restore && restore(context, state) != 0;
}

void invertRect(HVDC__* context, const GDIRECTtag& rect) {
  if (const auto invert = entry<DeviceContextEntry::InvertRectFunc>(context, DeviceContextEntry::InvertRect))
    invert(context, &rect);
}

void setDrawMode(HVDC__* context, std::int32_t mode) {
  if (const auto set = entry<DeviceContextEntry::SetDrawModeFunc>(context, DeviceContextEntry::SetDrawMode))
    set(context, mode);
}

std::uint32_t setTextAlign(HVDC__* context, std::uint32_t alignment) {
  const auto set = entry<DeviceContextEntry::SetTextAlignFunc>(context, DeviceContextEntry::SetTextAlign);
  return set ? set(context, alignment) : kTextAlignTop;
}

}  // namespace zvt::deviceContext
