// The layouts of the chunk stream's records that the engine reads: vector headers, text anchors, chart frames and
// titles, text frames and the rest. Documents store them byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/Gdi.h"
#include "abi/StyleRecords.h"
#include "abi/Transform.h"

/// Image flags of a vector header.
enum class ImageFlag : std::uint32_t {
  MirrorY = 0x4,
  MirrorX = 0x8,
  Rotate90 = 0x80,
  Rotate180 = 0x100,
  Rotate270 = 0x200,
  Rotations = 0x380,
  LogicalBackground = 0x10000000,  ///< The background is the header's logical brush, not its colour.
};

/// The header of a vector section (48 bytes).
struct SOVECTORHEADERtag {
  std::uint32_t size = 48;
  GDIRECTtag bounds;
  std::int32_t hdpi = 0;  ///< Units per inch; 0 with both means that the engine chooses.
  std::int32_t vdpi = 0;
  std::uint32_t imageFlags = 0;  ///< ImageFlag bits.
  ColorRef background = 0xFFFFFF;
  SOLOGBRUSHtag backgroundBrush;
};
static_assert(sizeof(SOVECTORHEADERtag) == 48);
static_assert(offsetof(SOVECTORHEADERtag, hdpi) == 20 && offsetof(SOVECTORHEADERtag, imageFlags) == 28);
static_assert(offsetof(SOVECTORHEADERtag, backgroundBrush) == 36);

/// Text anchored at a point; the text follows in the label that the anchor opens.
struct SOTEXTATPOINTtag {
  GDIPOINTtag point;
  std::uint32_t align = 0;  ///< TextAlign bits.
  std::uint32_t reserved = 0;
};
static_assert(sizeof(SOTEXTATPOINTtag) == 16);

struct SOTEXTATDPOINTtag {
  ZVTDPOINTtag point;
  std::uint32_t align = 0;
  std::uint32_t reserved = 0;
};
static_assert(sizeof(SOTEXTATDPOINTtag) == 24);

/// Text anchored at the current position.
struct SOCPTEXTATPOINTtag {
  std::uint32_t align = 0;
  std::uint32_t reserved = 0;
};
static_assert(sizeof(SOCPTEXTATPOINTtag) == 8);

/// The alignment word of a text anchor: the horizontal part in bits 1 and 2, the vertical part in bits 3 and 4.
/// Any other value of either part is left or top; both single bits of the vertical part mean bottom.
enum class TextAlign : std::uint32_t {
  HorizontalMask = 0x6,
  Right = 0x2,
  Centre = 0x6,
  VerticalMask = 0x18,
  Bottom = 0x8,
  AlsoBottom = 0x10,
  Baseline = 0x18,
};
constexpr std::uint32_t operator+(TextAlign value) { return static_cast<std::uint32_t>(value); }

/// A chart frame: its border, its fill and two words (116 bytes).
struct SOCHARTFRAMEtag {
  SOFRAMEBORDERtag border;
  SOLOGBRUSHtag brush;
  std::uint32_t reserved[2] = {};
};
static_assert(sizeof(SOCHARTFRAMEtag) == 116 && offsetof(SOCHARTFRAMEtag, brush) == 96);

/// A chart title (124 bytes): its type, then its frame, whose rectangle is the title's.
struct SOTITLEtag {
  std::uint32_t type = 0;
  SOFRAMEBORDERtag border;
  SOLOGBRUSHtag brush;
  std::uint32_t brushWord2 = 0;  ///< The brush's background colour.
  std::uint32_t brushWord1 = 0;  ///< The brush's background mode (ZVBackgroundModetag).
  std::uint32_t flags = 0;       ///< Bit 0: place at the rectangle's location; bit 1: give it the rectangle's size.
};
static_assert(sizeof(SOTITLEtag) == 124 && offsetof(SOTITLEtag, border) == 4 && offsetof(SOTITLEtag, brush) == 100 &&
              offsetof(SOTITLEtag, brushWord2) == 112 && offsetof(SOTITLEtag, brushWord1) == 116 &&
              offsetof(SOTITLEtag, flags) == 120);

/// An axis scale record (156 bytes).
struct SOAXISSCALEtag {
  std::uint8_t value[12] = {};  ///< A host number, of the type that follows.
  std::uint32_t valueType = 0;
  std::uint32_t units = 0;
  SOFRAMEBORDERtag border;
  std::uint8_t reserved116[20] = {};
  std::uint32_t flags = 0;
  std::uint32_t show = 0;
  std::uint32_t hide = 0;
  std::uint32_t position = 0;
  std::uint32_t style = 0xFFFFFFFF;  ///< The tag instance of a named style, or none.
};
static_assert(sizeof(SOAXISSCALEtag) == 156 && offsetof(SOAXISSCALEtag, flags) == 136 &&
              offsetof(SOAXISSCALEtag, style) == 152);

/// A text frame: its rectangle and how the text lies in it (40 bytes).
struct SOTEXTFRAMEtag {
  GDIRECTtag rect;
  std::uint32_t flags = 0;
  std::uint32_t reserved = 0;
  std::int32_t rotation = 0;  ///< Tenths of a degree.
  GDIPOINTtag centre;         ///< Of the rotation.
  std::uint32_t textTag = 0;  ///< With flag 0x1000, the instance of the tag that holds the text.
};
static_assert(sizeof(SOTEXTFRAMEtag) == 40 && offsetof(SOTEXTFRAMEtag, rotation) == 24);

/// A hyperlink area (28 bytes).
struct SOAREAHYPERLINKtag {
  std::uint32_t flags = 0;    ///< Bit 0: a tooltip is given.
  std::uint32_t url = 0;      ///< The locator of the link.
  std::uint32_t tooltip = 0;  ///< The change item that names the tooltip's property string; 0 or ~0 for none.
  GDIRECTtag area;
};
static_assert(sizeof(SOAREAHYPERLINKtag) == 28);
