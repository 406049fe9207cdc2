// What the host and the display engine say to each other through DEProc: the messages, the records they carry,
// the messages and options that the engine sends back through the block's callbacks, and the window-system
// functions with which the engine reaches the host's window and its device contexts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/Gdi.h"
#include "abi/GenInfo.h"
#include "abi/Linkage.h"
#include "abi/TextPosition.h"

// --- Messages to DEProc ---------------------------------------------------------------------------------------------

enum class DisplayMessage : std::uint16_t {
  SelectAll = 3328,
  AddAnnotation = 3342,
  FindPosition = 3363,
  DisplayPosition = 3366,
  Presence = 10199,  ///< Answers 1, whether or not an engine exists.
  VerticalScroll = 10100,
  HorizontalScroll = 10101,
  MouseMove = 10105,
  LeftButtonDown = 10106,
  LeftButtonDoubleClick = 10107,
  LeftButtonUp = 10108,
  RightButtonDown = 10109,
  RightButtonDoubleClick = 10110,
  RightButtonUp = 10111,
  KeyDown = 10120,
  Open = 10301,
  Close = 10304,
  ReadAhead = 10305,
  CloseFatal = 10309,
  Information = 10310,  ///< The information query, answered from a table without an engine.
  Ignored1 = 10315,
  Ignored2 = 10316,
  Update = 10352,
  Size = 10353,
  Background = 10354,
  RenderData = 10357,
  DrawToRectInit = 10360,
  DrawToRectMap = 10361,
  DrawToRectDraw = 10362,
  OptionChanged = 10363,
  DocDimensions = 10364,
  DocOrigin = 10365,
  UpdateAgain = 10366,
  DrawToRectEnd = 10367,
  Activate = 10368,
  ClearAnnotation = 10369,
  PointInSelection = 10370,
  IdealWindowSize = 10371,
  PageDimensions = 10372,
  CurrentPage = 10376,
};

/// Key codes of DisplayMessage::KeyDown.
enum class DisplayKey : std::uint32_t {
  LineDown = 10121,
  LineUp = 10122,
  LineLeft = 10123,
  LineRight = 10124,
  PageUp = 10125,
  PageDown = 10126,
  Home = 10127,
  End = 10128,
};

/// Scroll codes of the scroll messages.
enum class ScrollCode : std::uint16_t { LineForward = 1, LineBack = 2, PageForward = 3, PageBack = 4, Thumb = 5 };

/// Bits of a mouse message's key state.
enum class MouseKey : std::uint16_t { Shift = 0x1, Control = 0x2 };

// --- Messages and options that the engine sends to the host ---------------------------------------------------------

enum class HostMessage : std::uint32_t {
  StartItem = 3382,     ///< Answers the change item at which the display starts.
  SectionStep = 3370,   ///< Argument 10 shows the next section, 11 the previous one.
  Selection = 3405,     ///< Argument 1: a selection exists now; 0: none.
  ShowSection = 10413,  ///< The pointer argument is the section to show.
};

inline constexpr std::uint16_t kSectionStepNext = 10;
inline constexpr std::uint16_t kSectionStepPrevious = 11;
/// The host word that asks for the start item even at section 0.
inline constexpr std::uint16_t kStartItemHostWord = 1654;

enum class HostOption : std::uint32_t {
  Refresh = 0x42B66,
  FontsA = 0x43B60,
  Margins = 0x52776,  ///< Four 32-bit margins in twips.
  FontsB = 0x52774,
  FontsC = 0x52777,
  AllowFit = 0x52782,  ///< 16-bit: not 0 lets a drawing into a rectangle fit its target.
  RedrawGuarded = 0x52783,
  FontsD = 0x52784,
  Placement = 0x528A1,  ///< 2 keeps a drawing's target as given.
  DrawOption = 0x528A2,
  FitMode = 0x528A3,
  ZoomRatio = 0x528A4,  ///< Four 32-bit values: x numerator, x denominator, y numerator, y denominator.
  ZoomCommand = 0x528A6,
  LowQuality = 0x528A9,   ///< 16-bit: not 0 draws at low quality.
  LayerOption = 0x52A47,  ///< 16-bit: 0 switches a layer option off; a change redraws.
  RefreshOther = 0x52B2B,
};

/// Values of HostOption::ZoomCommand.
enum class ZoomCommand : std::uint16_t { In = 1, Out = 2, ToSelection = 3, Reset = 4 };

// --- Records --------------------------------------------------------------------------------------------------------

/// Bits of a drawing request's flags.
enum class DrawToRectFlag : std::uint32_t {
  NoBackground = 0x1,
  Fit = 0x8,
  NoBackgroundEither = 0x80,
  AlwaysBackground = 0x100,
  Fitted = 0x400,  ///< Set by the engine when it fitted the picture.
  SkipDrawing = 0x20000,
};

/// How the engine placed a drawing in its target.
enum class DrawToRectPlacement : std::uint32_t { Moved = 2, Kept = 3 };

/// A request to draw the picture into a rectangle of a device. Rectangles are stored top, left, bottom, right.
struct ZQRDDRAWTORECTtag {
  std::uint16_t size = sizeof(ZQRDDRAWTORECTtag);
  std::uint16_t wholePicture = 0;  ///< Not 0: draw all of the picture even when a selection was copied.
  std::int32_t targetTop = 0, targetLeft = 0, targetBottom = 0, targetRight = 0;  ///< Device units.
  std::int32_t resolution = 0;                                                    ///< Of the target device, per inch.
  std::int32_t mappedTop = 0, mappedLeft = 0, mappedBottom = 0, mappedRight = 0;  ///< Written by the map message.
  std::uint8_t reserved40[40] = {};
  std::uint64_t palette = 0;  ///< The section's palette, for a host that asks for it.
  std::uint32_t placement = 0;
  std::uint16_t drawOption = 0;  ///< HostOption::DrawOption, as the engine read it.
  std::uint8_t reserved94[18] = {};
  ZQRDGENINFOtag* parentBlock = nullptr;  ///< The display whose selection is drawn, or null.
  std::uint32_t flags = 0;                ///< DrawToRectFlag bits.
  std::uint32_t reserved124 = 0;
};

static_assert(offsetof(ZQRDDRAWTORECTtag, wholePicture) == 2);
static_assert(offsetof(ZQRDDRAWTORECTtag, targetTop) == 4 && offsetof(ZQRDDRAWTORECTtag, targetRight) == 16);
static_assert(offsetof(ZQRDDRAWTORECTtag, resolution) == 20);
static_assert(offsetof(ZQRDDRAWTORECTtag, mappedTop) == 24 && offsetof(ZQRDDRAWTORECTtag, mappedRight) == 36);
static_assert(offsetof(ZQRDDRAWTORECTtag, palette) == 80);
static_assert(offsetof(ZQRDDRAWTORECTtag, placement) == 88);
static_assert(offsetof(ZQRDDRAWTORECTtag, drawOption) == 92);
static_assert(offsetof(ZQRDDRAWTORECTtag, parentBlock) == 112);
static_assert(offsetof(ZQRDDRAWTORECTtag, flags) == 120);

/// A request to find a text position, from a start position by an operation of the host's.
struct ZQRVWFINDPOSITION41tag {
  std::uint32_t operation = 0;
  ZQRPOStag start;
  ZQRPOStag result;
};
static_assert(sizeof(ZQRVWFINDPOSITION41tag) == 36);
static_assert(offsetof(ZQRVWFINDPOSITION41tag, start) == 4 && offsetof(ZQRVWFINDPOSITION41tag, result) == 20);

/// Placement flags of a request to bring a position into view.
enum class DisplayPositionFlag : std::uint32_t { Top = 0x1, Centre = 0x2, Bottom = 0x4 };

struct ZQRVWDISPLAYPOSITION41tag {
  std::uint32_t flags = 0;
  ZQRPOStag position;
};
static_assert(sizeof(ZQRVWDISPLAYPOSITION41tag) == 20 && offsetof(ZQRVWDISPLAYPOSITION41tag, position) == 4);

struct tagLONGPOINT {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

/// Which annotations changed. The engine only redraws.
struct ZQRANNOTYPEStag {
  std::uint32_t types = 0;
};

// --- The window system
// ------------------------------------------------------------------------------------------------

/// A host window.
struct HVWINDOW__;  // NOLINT(bugprone-reserved-identifier): the host names its handle types so

/// Device capabilities that the engine asks for.
enum class DeviceCap : std::int32_t { BitsPerPixel = 12, PixelsPerInchX = 88, PixelsPerInchY = 90 };

/// The window's client area in device units; right and bottom are the last pixels inside.
GARVEL_HOST_API void Win32VGetClientRect(HVWINDOW__* window, GDIRECTtag* rect);
/// A device context that draws on the window, to be given back with Win32VReleaseDC.
GARVEL_HOST_API HVDC__* Win32VGetDC(HVWINDOW__* window);
GARVEL_HOST_API void Win32VReleaseDC(HVWINDOW__* window, HVDC__* context);
/// Asks for the area to be drawn again later; a null rectangle is the whole client area. The host never repaints
/// inside the call.
GARVEL_HOST_API void Win32VInvalidateRect(HVWINDOW__* window, const GDIRECTtag* rect, std::int32_t erase);
GARVEL_HOST_API std::int32_t Win32VGetDeviceCaps(HVDC__* context, std::int32_t capability);
/// A device context over a bitmap of that size that suits `context`, to be freed with Win32VDeleteDC.
GARVEL_HOST_API HVDC__* Win32VCreateCompatibleDC(HVDC__* context, std::int32_t width, std::int32_t height);
GARVEL_HOST_API void Win32VDeleteDC(HVDC__* context);

namespace zvt {
class GdiFactory;
}

/// The window system's factory of drawing layers, for the window system that a display-utility context names.
GARVEL_HOST_API zvt::GdiFactory* CUCreateWin32VFactory(std::uint64_t windowSystem);
GARVEL_HOST_API void CUReleaseWin32VFactory(zvt::GdiFactory* factory);

// --- Display utilities
// ------------------------------------------------------------------------------------------------

/// The host's counter track of a display, started when an engine is ready and ended when it goes.
GARVEL_HOST_API void DUInitCounterTrack(void* displayContext);
GARVEL_HOST_API void DUDeInitCounterTrack(void* displayContext);
/// Frees the window-system fonts that the host made for the display; `kind` 1 and 2 name two sets of them.
GARVEL_HOST_API void DUFreeFontOSHandles(void* displayContext, std::uint32_t kind);
/// Frees the fonts of a font cache; the caller then forgets the cache.
GARVEL_HOST_API void DUFreeFontCache(void* record, void* cache);
/// Frees the fonts that the host made for a device context of its own, before the context goes.
GARVEL_HOST_API void DUFreeEmbDcFnt(HVDC__* context);

// --- Annotations
// ------------------------------------------------------------------------------------------------------

/// What DUANStartAnnoTrack finds at a position: the item of the annotation and the annotation itself.
struct DUANTRACKtag {
  ItemId item = kNoItem;
  std::uint32_t reserved4 = 0;
  std::uint64_t annotation = 0;
  std::uint8_t reserved16[96] = {};
};
static_assert(sizeof(DUANTRACKtag) == 112);

/// Answers not 0 when an annotation starts at the position; the track is then ended with DUANEndAnnoTrack.
GARVEL_HOST_API std::uint32_t DUANStartAnnoTrack(std::uint64_t document, const ZQRPOStag* position,
                                                 DUANTRACKtag* track);
GARVEL_HOST_API void DUANEndAnnoTrack(std::uint64_t document, DUANTRACKtag* track);
/// Tells the host that the user clicked (1) or double-clicked (2) the annotation.
GARVEL_HOST_API void DUANAnnoEvent(std::uint64_t document, std::uint32_t event, std::uint64_t annotation,
                                   ZQRPOStag* position);
