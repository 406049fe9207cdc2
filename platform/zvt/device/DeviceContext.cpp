/*
 * Calls a host's drawing operations through the function table behind a context handle. Each
 * wrapper names a slot and its function type, entry looks the slot up anew at every call, and set
 * makes the call or falls back to a given answer. Stock objects come instead from the output table
 * of a window system, so they need no context.
 */
#include "zvt/device/DeviceContext.h"

namespace zvt::deviceContext {

namespace {

// Answers null for a null context, a handle without an object, an object without a table, or an
// empty slot. The cast is unchecked: Func must be the type that belongs to `index`, or the call
// goes out with the wrong signature.
template <typename Func>
Func entry(HVDC__* context, int index) {
  if (!context) return nullptr;
  const Win32VObject* object = Win32VGetHandlePointerFunc(context);
  if (!object || !object->operations) return nullptr;
  return reinterpret_cast<Func>(object->operations[index]);
}

/// Calls the entry with the value when the context has it, and answers what it answers, or `absent`.
template <typename Func, typename Value, typename Answer>
Answer set(HVDC__* context, int index, Value value, Answer absent) {
  const auto call = entry<Func>(context, index);
  return call ? call(context, value) : absent;
}

}  // namespace

std::int16_t saveState(HVDC__* context) {
  const auto save = entry<DeviceContextEntry::SaveStateFunc>(context, DeviceContextEntry::SaveState);
  return save ? save(context) : std::int16_t{0};
}

// Any answer but 0 counts as success, and a missing entry gives the 0 that reads as failure.
bool restoreState(HVDC__* context, std::int16_t state) {
  return set<DeviceContextEntry::RestoreStateFunc>(context, DeviceContextEntry::RestoreState, state, 0) != 0;
}

void invertRect(HVDC__* context, const GDIRECTtag& rect) {
  set<DeviceContextEntry::InvertRectFunc>(context, DeviceContextEntry::InvertRect, &rect, 0);
}

void setDrawMode(HVDC__* context, std::int32_t mode) {
  set<DeviceContextEntry::SetDrawModeFunc>(context, DeviceContextEntry::SetDrawMode, mode, 0);
}

// Without the entry the answer is kTextAlignTop, so a caller still gets an alignment it can set
// again later.
std::uint32_t setTextAlign(HVDC__* context, std::uint32_t alignment) {
  return set<DeviceContextEntry::SetTextAlignFunc>(context, DeviceContextEntry::SetTextAlign, alignment, kTextAlignTop);
}

void* selectObject(HVDC__* context, void* object) {
  // The cast makes Answer a void*; a bare nullptr would make it std::nullptr_t, to which the
  // entry's result does not convert.
  return set<DeviceContextEntry::SelectObjectFunc>(context, DeviceContextEntry::SelectObject, object,
                                                   static_cast<void*>(nullptr));
}

void setBackgroundColor(HVDC__* context, ColorRef color) {
  set<DeviceContextEntry::SetBackgroundColorFunc>(context, DeviceContextEntry::SetBackgroundColor, color, 0u);
}

void setBackgroundMode(HVDC__* context, std::int32_t mode) {
  set<DeviceContextEntry::SetBackgroundModeFunc>(context, DeviceContextEntry::SetBackgroundMode, mode, 0);
}

void setFillMode(HVDC__* context, std::int32_t mode) {
  set<DeviceContextEntry::SetFillModeFunc>(context, DeviceContextEntry::SetFillMode, mode, 0);
}

void setCharacterExtra(HVDC__* context, std::int32_t extra) {
  set<DeviceContextEntry::SetCharacterExtraFunc>(context, DeviceContextEntry::SetCharacterExtra, extra, 0);
}

void setTextColor(HVDC__* context, ColorRef color) {
  set<DeviceContextEntry::SetTextColorFunc>(context, DeviceContextEntry::SetTextColor, color, 0u);
}

// `index` picks the object, not the slot: the slot is the same for every stock object.
void* stockObject(std::uint64_t windowSystem, std::int32_t index) {
  const Win32VOperation* table = Win32VGetOutputVtable(windowSystem);
  if (!table || !table[OutputEntry::StockObject]) return nullptr;
  return reinterpret_cast<OutputEntry::StockObjectFunc>(table[OutputEntry::StockObject])(index);
}

}  // namespace zvt::deviceContext
