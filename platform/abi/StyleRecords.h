// The host's records for pens, brushes, palettes, frame borders and character styles, as they arrive in the
// chunk stream and in the host's structures. Layouts are fixed: documents and hosts store them byte for byte.
//
// A colour is 0x00BBGGRR. When bit 0 of its top byte is set (kPaletteColorFlag) the low 16 bits are an index into
// the section's palette instead. Alpha bytes run the other way from what one may expect: 0 is opaque, 255 fully
// transparent.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/Gdi.h"

inline constexpr ColorRef kPaletteColorFlag = 0x01000000;
inline constexpr ColorRef kPaletteIndexMask = 0x0000FFFF;
inline constexpr ColorRef kRgbMask = 0x00FFFFFF;

/// Pen styles. The numbered dashes are those a device draws itself; UserDash takes the dash list of an extended pen.
enum class ZVPenStyletag : std::uint32_t {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Null = 5,
  InsideFrame = 6,
  UserDash = 7,
};

enum class ZVPenEndCaptag : std::uint8_t { Round = 0, Square = 1, Flat = 2 };
enum class ZVPenJointag : std::uint8_t { Round = 0, Bevel = 1, Miter = 2 };

/// Brush kinds. The kinds between them are not used by any host and are kept free.
enum class ZVBrushStyletag : std::uint32_t {
  Solid = 0,
  Null = 1,
  Hatched = 2,
  Pattern = 3,
  Gradient = 6,
  ImageTile = 8,
};

/// Hatch styles: 1 horizontal, 2 vertical, 3 and 4 the same turned by 45 degrees, 5 and 6 crossed, unturned and
/// turned. Anything else fills the whole area with the foreground colour.
enum class ZVBrushHatchtag : std::uint32_t {
  Horizontal = 1,
  Vertical = 2,
  ForwardDiagonal = 3,
  BackwardDiagonal = 4,
  Cross = 5,
  DiagonalCross = 6,
};

/// Background modes of a section: a transparent background lets the hatch gaps show what lies below.
enum class ZVBackgroundModetag : std::uint32_t { Transparent = 1, Opaque = 2 };

struct SOLOGPENtag {
  std::uint32_t loPenStyle = 0;  ///< ZVPenStyletag
  GDIPOINTtag loWidth;           ///< x is the width, y the height, in drawing units
  ColorRef loColor = 0;
};
static_assert(sizeof(SOLOGPENtag) == 16 && offsetof(SOLOGPENtag, loColor) == 12);

struct SOLOGBRUSHtag {
  std::uint32_t lbStyle = 0;  ///< ZVBrushStyletag
  ColorRef lbColor = 0;
  std::uint32_t lbHatch = 0;  ///< ZVBrushHatchtag for hatched brushes
};
static_assert(sizeof(SOLOGBRUSHtag) == 12 && offsetof(SOLOGBRUSHtag, lbColor) == 4);

/// A line-end decoration of an extended pen. Width and length are in multiples of the pen width, 0 meaning the
/// medium size.
enum class ZVLineEndTypetag : std::uint8_t { None = 0, Triangle = 1, Stealth = 2, Diamond = 3, Oval = 4, Open = 5 };

struct SOLINEENDtag {
  std::uint8_t type = 0;  ///< ZVLineEndTypetag
  std::uint8_t width = 0;
  std::uint8_t length = 0;
  std::uint8_t reserved = 0;
};
static_assert(sizeof(SOLINEENDtag) == 4);

/// An extended pen: a logical pen with alpha, caps, joins, line ends and a dash list. `dashCount` 32-bit dash and
/// gap lengths, in drawing units and alternating, follow the record.
struct SOLOGPENEXtag {
  SOLOGPENtag pen;
  std::uint8_t alpha = 0;
  std::uint8_t endCap = 0;  ///< ZVPenEndCaptag
  std::uint8_t join = 0;    ///< ZVPenJointag
  std::uint8_t reserved = 0;
  SOLINEENDtag lineStart;
  SOLINEENDtag lineEnd;
  std::int32_t dashCount = 0;  ///< a negative count means none
};
static_assert(sizeof(SOLOGPENEXtag) == 32 && offsetof(SOLOGPENEXtag, alpha) == 16 &&
              offsetof(SOLOGPENEXtag, dashCount) == 28);

/// An extended brush: a logical brush with alphas and a fill mode. A gradient, pattern or image-tile brush carries
/// its description right after it (SOGRADIENTtag, SOPATTERNtag or SOIMAGETILEtag).
struct SOLOGBRUSHEXtag {
  SOLOGBRUSHtag brush;
  std::uint8_t alpha = 0;            ///< of the foreground
  std::uint8_t backgroundAlpha = 0;  ///< of the hatch background; 255 means no background
  std::uint8_t fillMode = 0;         ///< ZVPolyFillModetag; 0 keeps the default
  std::uint8_t reserved = 0;
};
static_assert(sizeof(SOLOGBRUSHEXtag) == 16 && offsetof(SOLOGBRUSHEXtag, alpha) == 12);

/// The low four bits of `flags` are the gradient type: 1 and 2 are radial, every other value linear. The centre
/// (radial) or the start (linear) is given in percent of the shape; the angle in whole degrees. `stopCount`
/// SOGRADIENTSTOPtag follow.
inline constexpr std::uint32_t kGradientTypeMask = 0xF;

struct SOGRADIENTtag {
  std::uint32_t flags = 0;
  std::int32_t xPercent = 0;
  std::int32_t yPercent = 0;
  std::int32_t angle = 0;
  std::int32_t stopCount = 0;  ///< a negative count means none
};
static_assert(sizeof(SOGRADIENTtag) == 20 && offsetof(SOGRADIENTtag, angle) == 12);

struct SOGRADIENTSTOPtag {
  std::uint32_t percent = 0;  ///< 0 to 100
  ColorRef color = 0;
  std::uint8_t flags = 0;
  std::uint8_t reserved[3] = {};
};
static_assert(sizeof(SOGRADIENTSTOPtag) == 12);

/// A bitmap pattern: `height` rows of palette indices, first row first, each `bytesPerRow` bytes, follow. Index 0
/// takes the brush's colour, index 1 the background colour.
struct SOPATTERNtag {
  std::uint32_t width = 0;  ///< pixels
  std::uint32_t height = 0;
  std::uint32_t bytesPerRow = 0;
  std::uint8_t bitDepth = 0;
  std::uint8_t drawMode = 0;  ///< 9 masks: the background shows through
  std::uint8_t reserved[2] = {};
};
static_assert(sizeof(SOPATTERNtag) == 16);

/// Tile flags of an image-tile brush.
enum ZVImageTileFlags : std::uint32_t {
  kTileWidthFromImage = 0x01,
  kTileHeightFromImage = 0x02,
  kTileFitShapeHeight = 0x10,
  kTileFitShapeWidth = 0x20,
};

/// An image-tile brush fills with an embedded graphic that the host draws. The embedded-object record (as the
/// embedded-object item carries it) follows, then the 32-bit unique id of the graphic.
struct SOIMAGETILEtag {
  std::uint32_t flags = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};
static_assert(sizeof(SOIMAGETILEtag) == 12);

/// The size of the host's embedded-object record, and where in it the render-effect id lies.
inline constexpr std::size_t kEmbeddedObjectSize = 196;
inline constexpr std::size_t kEmbeddedObjectRenderEffectOffset = 172;

/// A palette item: `count` entries follow.
struct SOPALETTEtag {
  std::int32_t count = 0;  ///< a negative count means none
};
static_assert(sizeof(SOPALETTEtag) == 4);

struct SOPALETTEENTRYtag {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
};
static_assert(sizeof(SOPALETTEENTRYtag) == 4);

/// One side of a frame border.
struct SOBORDERtag {
  std::int32_t width = 0;  ///< drawing units; 0 means no line
  ColorRef color = 0;
  std::uint32_t style = 0;  ///< ZVPenStyletag of the line
  std::int32_t padding = 0;
  std::uint32_t flags = 0;
};
static_assert(sizeof(SOBORDERtag) == 20);

/// A frame border: its rectangle, then the sides in the order top, left, bottom, right.
struct SOFRAMEBORDERtag {
  GDIRECTtag rect;
  SOBORDERtag top;
  SOBORDERtag left;
  SOBORDERtag bottom;
  SOBORDERtag right;
};
static_assert(sizeof(SOFRAMEBORDERtag) == 96 && offsetof(SOFRAMEBORDERtag, right) == 76);

/// Text decorations of a character style, as bits.
enum ZVTextDecorationFlags : std::uint32_t {
  kDecorationUnderline = 0x1,
  kDecorationStrikeThrough = 0x2,
  kDecorationDoubleUnderline = 0x4,
  kDecorationOverline = 0x8,
};

inline constexpr std::size_t kFontNameLength = 32;

/// A character style item: the font and the text colour. Fields with their `set` bit clear are left as inherited.
struct SOCHARSTYLEtag {
  enum Set : std::uint32_t {
    kName = 0x1,
    kHeight = 0x2,
    kWeight = 0x4,
    kItalic = 0x8,
    kDecorations = 0x10,
    kColor = 0x20,
    kCharset = 0x40,
  };
  std::uint32_t set = 0;
  char16_t name[kFontNameLength] = {};  ///< zero-terminated unless it fills the field
  std::int32_t height = 0;              ///< drawing units; negative means the character height without leading
  std::uint32_t weight = 0;             ///< 100 to 900; 400 is regular, 700 bold
  std::uint32_t italic = 0;
  std::uint32_t decorations = 0;  ///< ZVTextDecorationFlags
  ColorRef color = 0;
  std::uint32_t charset = 0;
};
static_assert(sizeof(SOCHARSTYLEtag) == 92 && offsetof(SOCHARSTYLEtag, height) == 68);
