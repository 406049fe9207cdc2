// Typed calls of the operations behind a host's device-context handle. Each call does nothing (and answers 0) for a
// null context or a context whose table lacks the entry.
#pragma once

#include <cstdint>

#include "abi/DrawingLayer.h"

namespace zvt::deviceContext {

/// The state number, 0 when nothing was saved.
std::int16_t saveState(HVDC__* context);
bool restoreState(HVDC__* context, std::int16_t state);
void invertRect(HVDC__* context, const GDIRECTtag& rect);
void setDrawMode(HVDC__* context, std::int32_t mode);
/// Answers the alignment it replaces.
std::uint32_t setTextAlign(HVDC__* context, std::uint32_t alignment);
/// Answers the object of that kind that it replaces.
void* selectObject(HVDC__* context, void* object);
void setBackgroundColor(HVDC__* context, ColorRef color);
void setBackgroundMode(HVDC__* context, std::int32_t mode);
void setFillMode(HVDC__* context, std::int32_t mode);
void setCharacterExtra(HVDC__* context, std::int32_t extra);
void setTextColor(HVDC__* context, ColorRef color);

/// A stock object of the window system's output table, or null when it has none of that index.
void* stockObject(std::uint64_t windowSystem, std::int32_t index);

}  // namespace zvt::deviceContext
