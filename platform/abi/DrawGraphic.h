// How a back end that meets an embedded object asks for it to be drawn: it fills a draw-graphic record and sends
// it through the parent callback of the general-information block, which belongs to the host in the display and to
// the format switch in an export. The same callback answers a few other messages of the host.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/Records.h"

/// Messages of the parent callback (ZQRDGENINFOtag::parent), compared as 16-bit values.
enum class ParentMessage : std::uint16_t {
  InformationChange = 0x0D69,  ///< The argument's low 32 bits are a change for the current document.
  PageRecord = 0x2886,         ///< Copies four words of the block's page record.
  DrawGraphic = 0x28A7,        ///< Draws the graphic that a ZQRDDRAWGRAPHICtag describes.
  GraphicSize = 0x28A9,        ///< Writes the graphic's natural size into the record.
};

/// The record that goes with DrawGraphic and GraphicSize (288 bytes). It starts with a copy of the object met; the
/// host answers in it: GraphicSize writes the natural size into the object, and drawing may leave a value at 280.
struct ZQRDDRAWGRAPHICtag {
  /// Flag bits 3 and 12 ask for document options 103 and 139; the natural size and crops are in natural units.
  SOEMBEDDEDOBJECTtag object;
  std::uint32_t objectId = 0;
  GDIRECTtag target{};  ///< Where the graphic goes, in the caller's coordinates.
  std::uint8_t reserved216[24] = {};
  void* pageInformation = nullptr;  ///< The caller's display context; its page number tells the page drawn on.
  std::uint64_t chunker = 0;        ///< The caller's chunk-stream handle.
  std::uint8_t reserved256[4] = {};
  /// Not 0: every section of the graphic goes to the bitmap processor. Callers on a device write 1 when the page
  /// keeps its text colour and 3 otherwise; the export writes 3.
  std::uint16_t asBitmap = 0;
  std::uint8_t reserved262[2] = {};
  std::uint16_t one = 1;  ///< Every caller writes 1 here.
  std::uint8_t reserved266[14] = {};
  /// Receives the value of the graphic's "rastergen" event. The export starts it at a mid grey and reads it back as
  /// the grey a render effect on the graphic takes.
  std::uint32_t rasterEvent = 0;
  std::uint8_t reserved284[4] = {};
};

static_assert(sizeof(ZQRDDRAWGRAPHICtag) == 288);

/// The mid grey that the export starts `rasterEvent` at. A graphic whose drawing reports no value of its own gives
/// a render effect on it the grey of this colour; the screen's host, which hears no such report, takes it too.
inline constexpr std::uint32_t kUndrawnGrey = 0x7F7F7F;
static_assert(offsetof(ZQRDDRAWGRAPHICtag, objectId) == 196 && offsetof(ZQRDDRAWGRAPHICtag, target) == 200);
static_assert(offsetof(ZQRDDRAWGRAPHICtag, pageInformation) == 240 && offsetof(ZQRDDRAWGRAPHICtag, chunker) == 248);
static_assert(offsetof(ZQRDDRAWGRAPHICtag, asBitmap) == 260 && offsetof(ZQRDDRAWGRAPHICtag, one) == 264);
static_assert(offsetof(ZQRDDRAWGRAPHICtag, rasterEvent) == 280);

/// Bits of the object's flags that a draw request acts on.
enum class DrawGraphicFlag : std::uint32_t {
  ObjectOption = 0x8,      ///< Set document option 103 from the object's documentOption.
  DrawAsGraphic = 0x1000,  ///< Set document option 139 to 1.
};
constexpr std::uint32_t operator+(DrawGraphicFlag flag) { return static_cast<std::uint32_t>(flag); }
