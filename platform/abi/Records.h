// The host records that pass through the drawing and text interfaces: frames and the objects embedded in them,
// bitmap headers, alignment points, the text-frame callback records and the clipboard render request.
//
// The host lays these out. Where a byte offset is fixed it is asserted below; gaps the engine never reads are kept
// as reserved bytes so that every named field stays where the host puts it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/StyleRecords.h"

// --- Alignment ------------------------------------------------------------------------------------------------

/// Horizontal alignment; also the low half of an alignment point.
enum class ZVHorizAligntag : std::uint32_t { Left = 1, Right = 2, Centre = 3, Justify = 4 };

/// Vertical alignment; also the high half of an alignment point.
enum class ZVVertAligntag : std::uint32_t {
  Top = 0x10000,
  Bottom = 0x20000,
  Middle = 0x30000,
  Justify = 0x40000,
  Baseline = 0x50000,
};

/// A point of a box: its horizontal part in bits 0 to 1 and its vertical part in bits 16 to 18.
enum class ZVAlignPointtag : std::uint32_t {
  TopLeft = 0x10001,
  TopRight = 0x10002,
  TopCentre = 0x10003,
  BottomLeft = 0x20001,
  BottomRight = 0x20002,
  BottomCentre = 0x20003,
  MiddleLeft = 0x30001,
  MiddleRight = 0x30002,
  Centre = 0x30003,
  BaselineLeft = 0x50001,
  BaselineRight = 0x50002,
  BaselineCentre = 0x50003,
};

inline constexpr std::uint32_t kAlignHorizontalBits = 0x00003;
inline constexpr std::uint32_t kAlignVerticalBits = 0x70000;

constexpr ZVHorizAligntag horizontalPart(ZVAlignPointtag point) {
  return static_cast<ZVHorizAligntag>(static_cast<std::uint32_t>(point) & kAlignHorizontalBits);
}

constexpr ZVVertAligntag verticalPart(ZVAlignPointtag point) {
  return static_cast<ZVVertAligntag>(static_cast<std::uint32_t>(point) & kAlignVerticalBits);
}

constexpr ZVAlignPointtag alignPoint(ZVHorizAligntag horizontal, ZVVertAligntag vertical) {
  return static_cast<ZVAlignPointtag>(static_cast<std::uint32_t>(horizontal) | static_cast<std::uint32_t>(vertical));
}

static_assert(alignPoint(ZVHorizAligntag::Right, ZVVertAligntag::Middle) == ZVAlignPointtag::MiddleRight);
static_assert(verticalPart(ZVAlignPointtag::BaselineCentre) == ZVVertAligntag::Baseline);

// --- Frames and embedded objects ------------------------------------------------------------------------------

/// The frame that an embedded object is placed in (188 bytes).
struct SOFRAMEtag {
  std::byte reserved0[4] = {};
  std::uint32_t locationType = 0;
  std::int32_t originX = 0;
  std::int32_t originY = 0;
  std::byte reserved16[60] = {};
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::byte reserved84[8] = {};
  SOBORDERtag top;  ///< The sides of the frame's border.
  SOBORDERtag left;
  SOBORDERtag bottom;
  SOBORDERtag right;
  std::byte reserved172[16] = {};
};

static_assert(sizeof(SOFRAMEtag) == 188);
static_assert(offsetof(SOFRAMEtag, locationType) == 4);
static_assert(offsetof(SOFRAMEtag, originX) == 8 && offsetof(SOFRAMEtag, originY) == 12);
static_assert(offsetof(SOFRAMEtag, width) == 76 && offsetof(SOFRAMEtag, height) == 80);
static_assert(offsetof(SOFRAMEtag, top) == 92 && offsetof(SOFRAMEtag, left) == 112);
static_assert(offsetof(SOFRAMEtag, bottom) == 132 && offsetof(SOFRAMEtag, right) == 152);

/// Bits of `SOEMBEDDEDOBJECTtag::flags`.
enum class EmbeddedObjectFlag : std::uint32_t {
  QuarterTurn = 0x40,
  HalfTurn = 0x80,
  ThreeQuarterTurn = 0x100,
  FlipVertical = 0x200,
  FlipHorizontal = 0x400,
  SizesFollowTransform = 0x800,  ///< Sizes and crops are turned and scaled with the drawing transform.
};

/// An object of another format embedded in a frame (196 bytes). Sizes are in the object's natural units.
struct SOEMBEDDEDOBJECTtag {
  std::byte reserved0[4] = {};
  std::uint32_t flags = 0;  ///< EmbeddedObjectFlag bits.
  std::byte reserved8[4] = {};
  std::int32_t rotation = 0;  ///< Tenths of a degree.
  std::byte reserved16[4] = {};
  std::uint32_t naturalHeight = 0;
  std::uint32_t naturalWidth = 0;
  std::byte reserved28[8] = {};
  std::int32_t cropTop = 0;  ///< The crops are insets from each side.
  std::int32_t cropLeft = 0;
  std::int32_t cropBottom = 0;
  std::int32_t cropRight = 0;
  std::uint32_t displayHeight = 0;
  std::uint32_t displayWidth = 0;
  std::byte reserved60[80] = {};
  std::uint32_t embeddingFlags = 0;  ///< Handed on to the embedded document's start.
  std::byte reserved144[32] = {};
  std::uint32_t documentOption = 0;  ///< A document option value that some objects carry for their document.
  std::byte reserved180[16] = {};
};

static_assert(sizeof(SOEMBEDDEDOBJECTtag) == 196);
static_assert(offsetof(SOEMBEDDEDOBJECTtag, flags) == 4);
static_assert(offsetof(SOEMBEDDEDOBJECTtag, rotation) == 12);
static_assert(offsetof(SOEMBEDDEDOBJECTtag, naturalHeight) == 20 && offsetof(SOEMBEDDEDOBJECTtag, naturalWidth) == 24);
static_assert(offsetof(SOEMBEDDEDOBJECTtag, cropTop) == 36 && offsetof(SOEMBEDDEDOBJECTtag, cropRight) == 48);
static_assert(offsetof(SOEMBEDDEDOBJECTtag, displayHeight) == 52 && offsetof(SOEMBEDDEDOBJECTtag, displayWidth) == 56);
static_assert(offsetof(SOEMBEDDEDOBJECTtag, embeddingFlags) == 140);
static_assert(offsetof(SOEMBEDDEDOBJECTtag, documentOption) == 176);

// --- Bitmaps --------------------------------------------------------------------------------------------------

/// Describes the pixels that follow it in an inline bitmap record (52 bytes). The stream fixes only the size; the
/// fields are this engine's and its host's own.
struct tagSOBITMAPHEADER {
  std::uint32_t size = 52;
  std::int32_t width = 0;  ///< In pixels.
  std::int32_t height = 0;
  std::uint32_t bitsPerPixel = 0;  ///< 1, 4 and 8 index the palette; 24 and 32 are 0x00BBGGRR pixels.
  std::uint32_t bytesPerLine = 0;
  std::uint32_t flags = 0;
  std::byte reserved24[28] = {};
};

static_assert(sizeof(tagSOBITMAPHEADER) == 52);

// --- Text-frame callbacks -------------------------------------------------------------------------------------

/// The host asks how large an embedded symbol is.
struct tagFRAMECB_GETSYMBOLSIZEIN {
  std::uint32_t symbolId = 0;
};

/// The host asks for an embedded symbol to be drawn at an offset inside the frame.
struct tagFRAMECB_DRAWSYMBOLIN {
  std::uint32_t symbolId = 0;
  std::byte reserved4[28] = {};
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
};

static_assert(offsetof(tagFRAMECB_DRAWSYMBOLIN, offsetX) == 32 && offsetof(tagFRAMECB_DRAWSYMBOLIN, offsetY) == 36);

/// The answer to both symbol requests.
struct tagFRAMECB_GETSYMBOLSIZEOUT {
  std::uint32_t symbolValue = 0;  ///< A second value kept with the symbol.
  std::uint32_t reserved1 = 0;    ///< All ones.
  std::byte reserved8[8] = {};
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

static_assert(offsetof(tagFRAMECB_GETSYMBOLSIZEOUT, width) == 16 &&
              offsetof(tagFRAMECB_GETSYMBOLSIZEOUT, height) == 20);

using tagFRAMECB_DRAWSYMBOLOUT = tagFRAMECB_GETSYMBOLSIZEOUT;

/// The host names the chunk stream items whose transform records apply to the symbols of a frame.
struct tagFRAMECB_VECTORTRANSFORM {
  std::byte reserved0[20] = {};
  std::uint32_t firstItem = 0;
  std::uint32_t lastItem = 0;
};

static_assert(offsetof(tagFRAMECB_VECTORTRANSFORM, firstItem) == 20);
static_assert(offsetof(tagFRAMECB_VECTORTRANSFORM, lastItem) == 24);

/// Nothing is answered to a transform request; the record exists so the callback has its usual shape.
struct tagFRAMECB_VECTORTRANSFORMOUT {
  std::uint32_t reserved0 = 0;
};

// --- Clipboard ------------------------------------------------------------------------------------------------

enum class RenderFormat : std::uint32_t { Text8 = 1, Text16 = 0x10000 };

/// A request to render the selection for the clipboard. `data` receives movable host memory, or stays null.
struct ZQRDRENDERDATAtag {
  std::uint32_t size = sizeof(ZQRDRENDERDATAtag);
  RenderFormat format = RenderFormat::Text16;
  void* data = nullptr;
  std::uint32_t dataSize = 0;
};

static_assert(offsetof(ZQRDRENDERDATAtag, format) == 4 && offsetof(ZQRDRENDERDATAtag, data) == 8);
