// The host's display-utility functions for text (DU): fonts, text widths and output, and text frames, in which the
// host formats a stretch of the document's chunk stream into lines inside a rectangle; with the records they pass.
//
// Units. Logical units are the caller's: the four unit fields of the display-utility context say how many of them
// make an inch while a frame or a text is made or drawn. Font sizes and text at a point are in logical units. A text
// frame is laid out at the resolutions of its setup (units per inch), and the host scales it to logical units. Every
// function answers 0 or a failure code, unless it says otherwise; a function may also abandon the call
// (abi/HostUtility.h).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/Gdi.h"
#include "abi/GenInfo.h"
#include "abi/HostUtility.h"
#include "abi/Linkage.h"
#include "abi/TextPosition.h"

// --- Fonts ---------------------------------------------------------------------------------------------------------

inline constexpr std::size_t kFaceNameLength = 64;

/// Attribute bits of a font request.
enum class FontAttribute : std::uint32_t {
  Underline = 0x1,
  Italic = 0x2,
  Bold = 0x4,
  Strikeout = 0x8,
  SmallCaps = 0x10,
  Outline = 0x20,
  AllCaps = 0x80,
  Superscript = 0x100,
  Subscript = 0x200,
  Hidden = 0x2000,
};

/// Bits of a font request's flags.
enum class FontSpecFlag : std::uint32_t { Rotated = 0x6 };

enum class BackgroundMode : std::uint32_t { Transparent = 1, Opaque = 2 };

/// How text is to be set: face, size, attributes, turn and colours.
struct ZQRDUFONTSPECtag {
  std::uint16_t faceName[kFaceNameLength] = {};  ///< UTF-16, ends at the first 0 or at the end.
  std::int16_t size = 0;                         ///< In logical units.
  std::uint32_t attributes = 0;                  ///< FontAttribute bits.
  std::uint16_t reserved = 0;
  std::int16_t escapement = 0;   ///< Tenths of a degree, counter-clockwise.
  std::int16_t orientation = 0;  ///< Tenths of a degree.
  std::uint32_t charset = 0;
  std::uint32_t flags = 0;  ///< FontSpecFlag bits.
  ColorRef textColor = 0;
  ColorRef backgroundColor = 0;
  std::uint32_t backgroundMode = static_cast<std::uint32_t>(BackgroundMode::Transparent);
};

struct WIN32VCHARMAPtag;

/// What DUCreateFont gives: the height of a line, in the logical units of the context, and the host's font.
struct DUFONTtag {
  std::int16_t height = 0;
  std::int16_t ascent = 0;
  void* host = nullptr;  ///< The host's; released by DUDestroyFont.
  /// How characters of the font's character set map to the host's text; null for a font of the host's own set.
  /// The host's; released by DUDestroyFont.
  WIN32VCHARMAPtag* characterMap = nullptr;
};

/// The kind of font that DUCreateFont makes.
enum class FontKind : std::uint32_t { Output = 2 };

// --- The display-utility context -----------------------------------------------------------------------------------

/// The host's cache of fonts of a display: freed with DUFreeFontCache when the fonts change.
struct DUFONTCACHEtag {
  void* cache = nullptr;
  std::uint32_t count = 0;
};

/// Output types of the context. An export writes its own coordinates and is never mirrored.
enum class OutputType : std::uint32_t { Screen = 0, Export = 7 };

/// The host's display-utility context of a block (ZQRDGENINFOtag::displayContext).
struct ZQRDUCONTEXTtag {
  std::uint32_t outputType = 0;  ///< OutputType.
  /// The page's logical units per inch, x and y, as the display reads them from the stream.
  std::int32_t resolution[2] = {};
  /// Logical units per inch while a frame or text is drawn: x, y, x, y.
  std::int32_t units[4] = {};
  std::uint8_t reserved28[16] = {};
  /// The font scale of the frame being drawn: numerator in the high 16 bits, denominator in the low; 0 for none.
  std::uint32_t scale = 0;
  std::uint32_t blackText = 0;  ///< Not 0: all text and text backgrounds are black.
  ColorRef textColor = 0;       ///< Set by DUSetTextColor.
  void* device = nullptr;       ///< The stand-in host's own field: where text is drawn (host/text/TextDevice.h).
  std::int16_t fontSize = 0;    ///< The size of the style made current last.
  std::uint16_t reserved66 = 0;
  std::uint32_t infoMessages = 0;  ///< Set by DUSetInfoMessages.
  /// From byte 72: the palette of the current device (zvt::PageField::CurrentPalette).
  std::uint8_t reserved72[7456] = {};
  /// The device context to draw on: the output device of a drawing into a rectangle, or for a window display one
  /// that the host lends in place of the window's own; null when the host lends none.
  HVDC__* deviceContext = nullptr;
  std::uint64_t windowSystem = 0;  ///< Whose factory makes the display's drawing layers.
  std::uint32_t mode = 0;          ///< 4: drawing layers ask for option 0x52A47.
  std::uint8_t reserved7548[4] = {};
  /// The stand-in host's own field: its cache of fonts for the display, or null.
  DUFONTCACHEtag* fontCache = nullptr;
  std::uint8_t reserved7560[1444] = {};
  std::uint16_t alphaMode = 0;   ///< Not 0: a drawing leaves its page background unfilled.
  std::uint16_t opaquePage = 0;  ///< Set while a drawing's page background is opaque.
  std::uint8_t reserved9008[112] = {};
  std::uint16_t createPalette = 0;  ///< Not 0: a drawing into a rectangle hands its section palette to the host.
  std::uint8_t reserved9122[158] = {};
  std::uint64_t documentOptions = 0;   ///< The handle of the document's options, or 0.
  std::uint16_t selectionDrawing = 0;  ///< 1 while the screen back end draws a text selection.
  std::uint8_t reserved9290[6] = {};
};

static_assert(offsetof(ZQRDUCONTEXTtag, resolution) == 4);
static_assert(offsetof(ZQRDUCONTEXTtag, units) == 12);
static_assert(offsetof(ZQRDUCONTEXTtag, scale) == 44);
static_assert(offsetof(ZQRDUCONTEXTtag, device) == 56);
static_assert(offsetof(ZQRDUCONTEXTtag, deviceContext) == 7528);
static_assert(offsetof(ZQRDUCONTEXTtag, windowSystem) == 7536);
static_assert(offsetof(ZQRDUCONTEXTtag, mode) == 7544);
static_assert(offsetof(ZQRDUCONTEXTtag, fontCache) == 7552);
static_assert(offsetof(ZQRDUCONTEXTtag, alphaMode) == 9004);
static_assert(offsetof(ZQRDUCONTEXTtag, opaquePage) == 9006);
static_assert(offsetof(ZQRDUCONTEXTtag, createPalette) == 9120);
static_assert(offsetof(ZQRDUCONTEXTtag, documentOptions) == 9280);
static_assert(offsetof(ZQRDUCONTEXTtag, selectionDrawing) == 9288);

/// The scale field's value for a font scale of 1.
inline constexpr std::uint32_t kUnitScale = 0x10001;

// --- Text frames ---------------------------------------------------------------------------------------------------

/// Bits of a frame's setup flags that the engine sets or reads.
enum class FrameFlag : std::uint32_t {
  NoWrap = 0x2,
  FixedHeight = 0x4,
  DocumentFrame = 0x40,  ///< The text of one of the document's own text frames.
  MirroredImage = 0x800,
  WrapOnWords = 0x800,   ///< Outside a document's text frame, with wrapping: outline text, its paragraphs bulleted.
  NoBullet = 0x8000,     ///< Outline text without bullets.
  ResetState = 0x20000,  ///< Start from the default frame state.
  ShrinkToFit = 0x40000,
  EngineFrame = 0x100000,  ///< Always set by the engine.
  /// A word wider than its line may be broken between two characters; without it the word stays whole and the
  /// frame comes out wider than its width. Above every bit of a document's own frame flags, so that no frame of a
  /// document asks for it by chance.
  BreakWords = 0x200000,
  /// Each line stands centred across the frame's width rather than from its left; above a document's own frame
  /// flags, as BreakWords is.
  CentreLines = 0x400000,
};

/// The frame callback's messages.
enum class FrameMessage : std::uint32_t {
  Open = 0,
  Classify = 1,  ///< What a data item of the text means (FrameItemClass).
  GetSymbolSize = 2,
  DrawSymbol = 3,
  VectorTransform = 4,
  Close = 5,
  Query = 6,  ///< The out-record's first word is answered 0.
};

/// The answers to FrameMessage::Classify.
enum class FrameItemClass : std::uint32_t { Text = 0, ParagraphEnd = 1, FrameEnd = 2 };

struct tagFRAMECB_CLASSIFYIN {
  std::uint32_t type = 0;     ///< The item's kind.
  std::uint32_t subtype = 0;  ///< Its first value.
};

/// The host presets `answer` with its own view; the callback may leave it.
struct tagFRAMECB_CLASSIFYOUT {
  std::uint32_t answer = 0;
};

/// Called by the frame functions with the frame's callback data as `frame`. Answers 0 unless a message says so.
using ZQRFrameCallback = std::int32_t (*)(void* context, std::uint32_t message, void* in, void* out, void* frame);

/// How a frame is to be laid out.
struct tagZVFRAMESETUPSPEC {
  ZQRDGENINFOtag* block = nullptr;
  ItemId startItem = kNoItem;  ///< The first change item of the text.
  ItemId endItem = kNoItem;    ///< kNoItem: the frame ends where the callback says.
  std::uint64_t reserved = 0;
  std::int32_t xResolution = 0;  ///< Units per inch of the layout.
  std::int32_t yResolution = 0;
  std::int32_t formatWidth = 0;  ///< 0 for no limit.
  std::int32_t formatHeight = 0;
  std::uint32_t flags = 0;  ///< FrameFlag bits.
  ZQRFrameCallback callback = nullptr;
  std::uint32_t compatibilityOptions = 0;
  std::uint32_t dateBase = 0;
  std::uint32_t dateBaseFlags = 0;
  std::uint32_t gridLinePitch = 0;
  std::uint32_t gridCharSpace = 0;
  std::uint32_t vertGridFlags = 0;
  std::uint32_t horzGridFlags = 0;
  void* tableNodes = nullptr;   ///< Made by the host for tables in the text; released by DUDeleteTableNodes.
  void* pseudoTable = nullptr;  ///< Released by DUDeletePseudoTable.
};

/// The character state in which a frame's text starts.
struct tagZVFRAMESTATE {
  ZQRDUFONTSPECtag font;
  std::uint32_t selectionStart = 0;
  std::uint32_t selectionEnd = 0;
  std::uint32_t outputType = 0;  ///< Copied from the context.
  float angle = 0;               ///< Of the frame's rectangle, in radians.
};

/// One formatted line, in the frame's units.
struct ZVLINEINFOtag {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t ascent = 0;
  std::int16_t trailing = 0;  ///< The width of the line's trailing blanks.
};

/// A hash table of 32-bit ids: a primary slot array and an overflow pool. An entry's `next` is the pool index of
/// the next entry on its chain, kRedactionEnd at the end.
struct REDACTIONENTRYtag {
  std::uint32_t key = 0;
  std::uint32_t reserved4 = 0;
  std::uint64_t value = 0;  ///< A REDACTIONRECORDtag*.
  std::uint32_t next = 0;
  std::uint16_t inUse = 0;
  std::uint16_t reserved22 = 0;
};
static_assert(sizeof(REDACTIONENTRYtag) == 24);

inline constexpr std::uint32_t kRedactionEnd = 0xFFFFFFFF;

struct REDACTIONTABLEtag {
  REDACTIONENTRYtag* slots = nullptr;  ///< mask + 1 of them.
  REDACTIONENTRYtag* pool = nullptr;
  std::uint32_t count = 0;  ///< Entries in use.
  std::uint32_t mask = 0;
};

/// What a redacted id covers in a frame: a value of the host's and the rectangles, in the order drawn.
struct REDACTIONRECORDtag {
  std::uint64_t value = 0;
  const GDIRECTtag* rects = nullptr;
  std::uint32_t rectCount = 0;
};

/// The slot of an id: ((id * 1021) >> 20 | (id * 31) >> 10) ^ id, masked.
constexpr std::uint32_t redactionSlot(std::uint32_t id, std::uint32_t mask) {
  return (((id * 1021u) >> 20 | (id * 31u) >> 10) ^ id) & mask;
}

/// What the host tells of a frame it made.
struct tagZVFRAMEINFO {
  std::uint16_t lineCount = 0;
  std::uint16_t reserved2 = 0;
  std::int32_t formattedWidth = 0;  ///< In the host's resolution below.
  std::int32_t formattedHeight = 0;
  std::int32_t xResolution = 0;  ///< The host's, units per inch.
  std::int32_t yResolution = 0;
  std::uint32_t reserved20 = 0;
  SYSNATIVEHANDLE lines = 0;  ///< Movable memory of lineCount ZVLINEINFOtag.
  ZQRPOStag start;            ///< The document positions of the frame's first and last characters.
  ZQRPOStag end;
  REDACTIONTABLEtag* redactions = nullptr;  ///< Null when nothing in the frame is redacted.
  void* data = nullptr;                     ///< Per-frame data of the host that DUFDeInitNPData releases.
  void* host = nullptr;                     ///< The host's layout; released by DUDestroyFrame.
};

/// Why a character of a line is kept from the reader: it takes its place in the line, but is never drawn.
enum class CharacterFlag : std::uint16_t {
  Redacted = 0x1,     ///< Under a redaction, whose label covers its place.
  Hidden = 0x2,       ///< In hidden type (FontAttribute::Hidden).
  RightToLeft = 0x4,  ///< Reads from right to left: its leading edge is its box's right.
  /// Stands in one cluster with the character before it (a mark, a modifier, a joined character, the second unit of
  /// a pair), which holds the cluster's box: no caret or selection parts them.
  JoinsPrevious = 0x8,
};

/// One character of a line: its document position, its x offset from the line's left and its annotation id.
struct ZVCHARENTRYtag {
  ZQRPOStag position;
  std::int32_t x = 0;
  std::uint32_t annotation = kNoAnnotation;
  /// The character's 16-bit code; the line's end entry has kLineBreakCode at a paragraph's end, else kSoftBreakCode.
  /// A character outside the basic plane has two entries, one for each unit, both at the character's x.
  std::uint16_t code = 0;
  std::uint16_t flags = 0;  ///< CharacterFlag bits; never set on the line's end.
  /// The width of the character's box, which starts at x whichever way it reads; 0 for the line's end and for a
  /// character that joins the one before it.
  std::int32_t width = 0;

  static constexpr std::uint32_t kNoAnnotation = 0xFFFFFFFF;
  static constexpr std::uint16_t kSoftBreakCode = 0x2000;
  static constexpr std::uint16_t kLineBreakCode = 0x2001;
};

/// The characters of one line, and one entry for the line's end, which has no annotation. The entries stay the
/// host's, valid until the next call for the same frame or the frame's end.
struct ZVCHARINFOtag {
  std::uint32_t count = 0;
  const ZVCHARENTRYtag* entries = nullptr;
};

// --- Redaction labels ----------------------------------------------------------------------------------------------

/// Collects the rectangles of redacted text of a section, for the host to label when the section ends. Kept top to
/// bottom, then left to right.
class RedactionRectTracker {
public:
  struct Entry {
    std::uint32_t id;
    std::uint64_t value;
    GDIRECTtag rect;
  };

  /// Top first, then left: this.top - other.top when the tops differ, else this.left - other.left.
  static std::int32_t compare(const GDIRECTtag& a, const GDIRECTtag& b) {
    return a.top != b.top ? static_cast<std::int32_t>(static_cast<std::uint32_t>(a.top) - b.top)
                          : static_cast<std::int32_t>(static_cast<std::uint32_t>(a.left) - b.left);
  }

  void addRect(std::uint32_t id, std::uint64_t value, const GDIRECTtag& rect) {
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), rect,
                                     [](const GDIRECTtag& r, const Entry& e) { return compare(r, e.rect) < 0; });
    entries_.insert(at, Entry{id, value, rect});
  }
  const std::vector<Entry>& entries() const { return entries_; }

private:
  std::vector<Entry> entries_;
};

// --- The functions -------------------------------------------------------------------------------------------------

GARVEL_HOST_API std::uint32_t DUCreateFont(ZQRDGENINFOtag* block, std::uint32_t kind, const ZQRDUFONTSPECtag* spec,
                                           DUFONTtag* font);
GARVEL_HOST_API std::uint32_t DUDestroyFont(ZQRDGENINFOtag* block, DUFONTtag* font);
/// Puts the face name of the document's font `fontId` (the id that a font change item carries) into the font
/// request `spec`.
GARVEL_HOST_API std::uint32_t DUMapFontIdToName(ZQRDGENINFOtag* block, std::uint32_t fontId, ZQRDUFONTSPECtag* spec);
/// The width of the characters in the font, in logical units.
GARVEL_HOST_API std::int32_t DUGetTextWidth(ZQRDGENINFOtag* block, DUFONTtag* font, const std::uint16_t* text,
                                            std::uint16_t count);
/// Draws the characters with the top of their line at (x, y), in logical units.
GARVEL_HOST_API std::uint32_t DUTextOut(ZQRDGENINFOtag* block, DUFONTtag* font, std::int32_t x, std::int32_t y,
                                        const std::uint16_t* text, std::uint16_t count, std::uint32_t, std::uint32_t,
                                        std::uint32_t);
GARVEL_HOST_API void DUSetTextColor(ZQRDUCONTEXTtag* context, ColorRef color);

GARVEL_HOST_API void DUSetFrameStateDefaultVal(ZQRDGENINFOtag* block, tagZVFRAMESTATE* state);
/// Reads the text from the setup's start item, asking the callback where paragraphs and the frame end, and lays it
/// out. `data` is handed back to the callback as its frame argument.
GARVEL_HOST_API std::uint32_t DUCreateFrame(tagZVFRAMEINFO* info, tagZVFRAMESETUPSPEC* setup, tagZVFRAMESTATE* state,
                                            tagZVFRAMESTATE* state2, std::uint64_t data);
/// Draws the frame with its top-left corner at (x, y), in logical units, turned by `rotation` tenths of a degree.
GARVEL_HOST_API std::uint32_t DUDisplayFrame(tagZVFRAMEINFO* info, std::int32_t x, std::int32_t y,
                                             std::int32_t rotation, GDIRECTtag* clip);
GARVEL_HOST_API std::uint32_t DUDestroyFrame(tagZVFRAMEINFO* info);
GARVEL_HOST_API SYSNATIVEHANDLE DUGetLineInfoHnd(tagZVFRAMEINFO* info);
GARVEL_HOST_API std::uint32_t DUGetCharInfo(ZVCHARINFOtag* chars, std::int32_t line, tagZVFRAMEINFO* info);
GARVEL_HOST_API std::uint32_t DUFDeInitNPData(void* data, ZQRDGENINFOtag* block);
GARVEL_HOST_API void DUFreeGlyphWidthTables(ZQRDGENINFOtag* block, void* frame);
GARVEL_HOST_API void DUDeleteTableNodes(void* nodes);
GARVEL_HOST_API void DUDeletePseudoTable(void* table);

/// Labels the tracker's rectangles; a null tracker labels nothing.
GARVEL_HOST_API void DUDisplayTextRedactionLabels(ZQRDGENINFOtag* block, RedactionRectTracker* tracker);
GARVEL_HOST_API void DUSetInfoMessages(ZQRDGENINFOtag* block, std::uint32_t messages);

/// What the page's text is formatted for, while a drawing writes it: a format type and an output type (1 and 2
/// while an SVG drawing is open, 0 and 0 after it). `page` is the display-utility context.
GARVEL_HOST_API void DUSetFormatType(void* page, std::uint32_t type);
GARVEL_HOST_API void DUSetOutputType(void* page, std::uint32_t type);
