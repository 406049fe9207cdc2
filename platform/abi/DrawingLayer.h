// Host handles and the tables of operations behind them. The window system of a host maps each handle (a device
// context, a window, a bitmap) to an object whose first word is its table of operations; the engine reaches an
// operation by its entry number in that table. The entries differ by the kind of object, and each caller knows the
// type of the entries it calls.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/Gdi.h"
#include "abi/Linkage.h"

/// One entry of a table of operations, to be cast to the entry's own type before a call.
using Win32VOperation = void (*)();

/// The start of every object behind a host handle.
struct Win32VObject {
  const Win32VOperation* operations = nullptr;
};

/// The object behind a handle, or null for a null handle.
GARVEL_HOST_API Win32VObject* Win32VGetHandlePointerFunc(const void* handle);
/// The nearest owner of a handle that is of the given type (a window of a device context, say), or null.
GARVEL_HOST_API void* Win32VGetHandleParentByType(const void* handle, std::uint32_t type);

/// The entries of the table of a device's owner of type kGraphicOwnerType that the engine calls around an embedded
/// graphic that it has the host draw: the owner hears that the graphic begins and that it ends, with the notice
/// kEmbeddedGraphicNotice.
namespace HandleOwnerEntry {
inline constexpr int Begin = 12;
inline constexpr int End = 13;
using NoticeFunc = void (*)(void* owner, std::uint32_t kind, std::uint64_t value);
}  // namespace HandleOwnerEntry
inline constexpr std::uint32_t kGraphicOwnerType = 309;
inline constexpr std::uint32_t kEmbeddedGraphicNotice = 0x100C;

/// The entries of a device context's table that the engine calls, with their types.
namespace DeviceContextEntry {
/// Saves the context's state (clip, mapping, modes) and answers its number, 0 on failure.
inline constexpr int SaveState = 53;
using SaveStateFunc = std::int16_t (*)(HVDC__*);
/// Restores the state of that number, dropping those saved after it. Answers 0 on failure.
inline constexpr int RestoreState = 51;
using RestoreStateFunc = std::int32_t (*)(HVDC__*, std::int16_t);
/// Inverts the colours of a rectangle in device units, so that a second call restores them.
inline constexpr int InvertRect = 38;
using InvertRectFunc = std::int32_t (*)(HVDC__*, const GDIRECTtag*);
/// Makes a pen or a brush of the window system (a stock object, say) the one the context draws with; answers the
/// one of that kind it replaces, or null for an object the context does not know.
inline constexpr int SelectObject = 55;
using SelectObjectFunc = void* (*)(HVDC__*, void*);
/// Sets the colour behind text that the context draws opaquely; answers the previous colour.
inline constexpr int SetBackgroundColor = 57;
using SetBackgroundColorFunc = ColorRef (*)(HVDC__*, ColorRef);
/// Sets whether text is drawn on the background colour (kBackgroundOpaque) or over what lies below; answers the
/// previous mode.
inline constexpr int SetBackgroundMode = 58;
using SetBackgroundModeFunc = std::int32_t (*)(HVDC__*, std::int32_t);
/// Sets the rule by which the context fills polygons; answers the previous rule.
inline constexpr int SetFillMode = 66;
using SetFillModeFunc = std::int32_t (*)(HVDC__*, std::int32_t);
/// Sets how drawing combines with the pixels below; answers the previous mode.
inline constexpr int SetDrawMode = 67;
using SetDrawModeFunc = std::int32_t (*)(HVDC__*, std::int32_t);
/// Sets where text at a point stands against its point; answers the previous alignment.
inline constexpr int SetTextAlign = 69;
using SetTextAlignFunc = std::uint32_t (*)(HVDC__*, std::uint32_t);
/// Sets the room added after every character of text, in logical units; answers the previous room.
inline constexpr int SetCharacterExtra = 70;
using SetCharacterExtraFunc = std::int32_t (*)(HVDC__*, std::int32_t);
/// Sets the colour of text; answers the previous colour.
inline constexpr int SetTextColor = 71;
using SetTextColorFunc = ColorRef (*)(HVDC__*, ColorRef);
inline constexpr int Count = 72;
}  // namespace DeviceContextEntry

/// Draw modes of DeviceContextEntry::SetDrawMode that the engine uses.
inline constexpr std::int32_t kDrawModeCopyPen = 13;

/// Background modes of DeviceContextEntry::SetBackgroundMode.
inline constexpr std::int32_t kBackgroundTransparent = 1;
inline constexpr std::int32_t kBackgroundOpaque = 2;

/// Fill rules of DeviceContextEntry::SetFillMode: alternate (even-odd) and winding.
inline constexpr std::int32_t kFillAlternate = 1;
inline constexpr std::int32_t kFillWinding = 2;

/// The window system's table of output operations, for the window-system handle of a display (the
/// display-utility context's `windowSystem`); null when it has none.
GARVEL_HOST_API const Win32VOperation* Win32VGetOutputVtable(std::uint64_t windowSystem);

/// The entries of the output table that the engine calls.
namespace OutputEntry {
/// The window system's own object of that index, which no one deletes; null for an index it lacks.
inline constexpr int StockObject = 21;
using StockObjectFunc = void* (*)(std::int32_t index);
inline constexpr int Count = 22;
}  // namespace OutputEntry

/// Indices of OutputEntry::StockObject.
inline constexpr std::int32_t kStockWhiteBrush = 0;
inline constexpr std::int32_t kStockBlackBrush = 4;
inline constexpr std::int32_t kStockWhitePen = 6;
inline constexpr std::int32_t kStockBlackPen = 7;

/// Text alignments of DeviceContextEntry::SetTextAlign: the point is the text's top-left, or on its baseline.
inline constexpr std::uint32_t kTextAlignTop = 0;
inline constexpr std::uint32_t kTextAlignBaseline = 24;

// --- Palettes and frame borders of the display utilities ------------------------------------------------------------

struct ZQRDGENINFOtag;
struct SOBORDERtag;

/// A host palette; 0 is none.
using HVPALETTE = std::uint64_t;

/// The colours a palette is made of; an empty description makes the device's default palette.
struct DUPALETTEDESCtag {
  std::uint32_t count = 0;
  const ColorRef* colors = nullptr;
};

/// Makes a palette and answers 0, or a code.
GARVEL_HOST_API std::uint32_t DUCreatePalette(ZQRDGENINFOtag* block, const DUPALETTEDESCtag* description,
                                              HVPALETTE* palette);
/// Makes the palette the current one of the block's display, and answers the one it replaces.
GARVEL_HOST_API HVPALETTE DUSelectPalette(ZQRDGENINFOtag* block, HVPALETTE palette);
GARVEL_HOST_API void DUDeletePalette(ZQRDGENINFOtag* block, HVPALETTE palette);

/// Asks the host to draw a frame border on the block's current device context.
struct DUDRAWBORDERtag {
  std::uint32_t flags = 0;
  std::uint8_t reserved4[4] = {};
  ZQRDGENINFOtag* block = nullptr;
  HVPALETTE palette = 0;
  void* scratch = nullptr;  ///< The caller's room for the host to work in.
  std::int32_t hres = 0;    ///< Logical units per inch.
  std::int32_t vres = 0;
  std::int32_t hres2 = 0;
  std::int32_t vres2 = 0;
  GDIRECTtag rect;                     ///< The frame's outer rectangle in logical units.
  const SOBORDERtag* sides = nullptr;  ///< Top, left, bottom and right, in this order.
};
static_assert(offsetof(DUDRAWBORDERtag, block) == 8 && offsetof(DUDRAWBORDERtag, hres) == 32 &&
              offsetof(DUDRAWBORDERtag, rect) == 48 && offsetof(DUDRAWBORDERtag, sides) == 64);

/// Flags of a border request: draw all four sides, and whether the page's y axis runs upward.
inline constexpr std::uint32_t kBorderAllSides = 0xFF;
inline constexpr std::uint32_t kBorderYIsUp = 0x100;

GARVEL_HOST_API std::uint32_t DUDrawBorder(DUDRAWBORDERtag* request);
