// The records that the data-access functions of abi/Chunk.h read and fill for the format switch (selections, object
// locators, files, events, format kinds, options, information changes), and the annotation functions that work on a
// whole document.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/Chunk.h"
#include "abi/Linkage.h"
#include "abi/Result.h"

// --- Opening embedded documents -----------------------------------------------------------------------------

/// How DAOpenDocument opens a document: as the object the parent names, or again as a plain file of its own.
enum class DAOpenMode : std::uint32_t { Embedded = 16, Standalone = 46 };
constexpr std::uint32_t operator+(DAOpenMode value) { return static_cast<std::uint32_t>(value); }

/// The word of DAGetFormatInfo's answer that gives the format's family.
inline constexpr std::size_t kDAFormatKindWord = 1;

/// The format families that an embedded document may keep as they were opened.
enum class DAFormatKind : std::uint32_t { Vector = 5, Presentation = 7, Drawing = 8, Chart = 9 };
constexpr std::uint32_t operator+(DAFormatKind value) { return static_cast<std::uint32_t>(value); }

/// The part of a document that its host has selected; a kind of Section names one section.
struct DASELECTIONtag {
  std::uint32_t size = sizeof(DASELECTIONtag);
  std::uint32_t kind = 0;
  std::uint16_t section = 0xFFFF;
  std::uint16_t reserved10 = 0;
};
static_assert(sizeof(DASELECTIONtag) == 12 && offsetof(DASELECTIONtag, section) == 8);

enum class DASelectionKind : std::uint32_t { None = 0, Section = 1 };
constexpr std::uint32_t operator+(DASelectionKind value) { return static_cast<std::uint32_t>(value); }

/// Where a document's object is kept. A kind of SavedObject names an object saved in the parent's own stream by the
/// instance of its vector-save tag.
struct DAOBJECTLOCATORtag {
  std::uint32_t size = sizeof(DAOBJECTLOCATORtag);
  std::uint32_t kind = 0;
  std::uint8_t reserved8[56] = {};
  std::uint32_t savedObject = 0;
  std::uint8_t reserved68[12] = {};
};
static_assert(offsetof(DAOBJECTLOCATORtag, savedObject) == 64);

enum class DALocatorKind : std::uint32_t { SavedObject = 0x4000 };
constexpr std::uint32_t operator+(DALocatorKind value) { return static_cast<std::uint32_t>(value); }

// --- Files ---------------------------------------------------------------------------------------------------

struct DAFILEtag;

/// What a document's file can do; the engine moves the file and reads its position, nothing else.
struct DAFILEOPStag {
  std::uint8_t reserved0[24] = {};
  Result (*seek)(DAFILEtag* file, std::uint32_t origin, std::uint32_t position) = nullptr;
  Result (*tell)(DAFILEtag* file, std::uint32_t* position) = nullptr;
};
static_assert(offsetof(DAFILEOPStag, seek) == 24 && offsetof(DAFILEOPStag, tell) == 32);

/// A document's file: its first word is its table of operations.
struct DAFILEtag {
  const DAFILEOPStag* operations = nullptr;
};

// --- Events --------------------------------------------------------------------------------------------------

/// An event that a document sends to its listeners; `value` is the event's own word.
struct DAEVENTtag {
  std::uint32_t size = sizeof(DAEVENTtag);
  std::uint32_t kind = 0;
  std::uint32_t value = 0;
};
static_assert(offsetof(DAEVENTtag, value) == 8);

// --- Information changes -------------------------------------------------------------------------------------

/// What DAInformationChange tells a document's host.
enum class DAInformationChangeKind : std::uint32_t {
  EmbeddingFailed = 2,      ///< An embedded graphic answered 270.
  EmbeddingUnreadable = 3,  ///< An embedded graphic answered 833.
  SectionAnnounced = 8,     ///< A section flagged to be announced has started.
  BitmapPalette = 17,       ///< An inline bitmap with a palette is drawn; the value is its number of colours.
};
constexpr std::uint32_t operator+(DAInformationChangeKind value) { return static_cast<std::uint32_t>(value); }

// --- Document options ----------------------------------------------------------------------------------------

enum class DAOption : std::uint32_t {
  PageNumber = 80,      ///< The page on which an embedded document is drawn (4 bytes).
  ObjectOption = 103,   ///< A value that the embedding object carries for its document (4 bytes).
  DrawAsGraphic = 139,  ///< 16-bit 1: draw the document as a graphic of its parent.
};
constexpr std::uint32_t operator+(DAOption value) { return static_cast<std::uint32_t>(value); }

// --- Annotations -------------------------------------------------------------------------------------------

/// The document's annotations: `annotations` receives their handle, 0 when they have not been started.
GARVEL_HOST_API Result DAGetAnno(HDOCUMENT document, std::uint64_t* annotations);

GARVEL_HOST_API Result DUANInit(HDOCUMENT document, std::uint32_t, std::uint32_t, std::uint32_t);
GARVEL_HOST_API Result DUANDeInit(HDOCUMENT document);

/// Asks where a document position lies in the annotations' terms (28 bytes).
struct DUANMAPPOSITIONtag {
  std::uint32_t size = sizeof(DUANMAPPOSITIONtag);
  std::uint32_t kind = 2;  ///< A change item to a position.
  std::uint32_t changeItem = 0;
  std::uint32_t offset = 0;  ///< A character within the item; kNoItem for the item as a whole.
  std::uint8_t reserved16[8] = {};
  std::uint32_t position = 0;  ///< The answer.
};
static_assert(sizeof(DUANMAPPOSITIONtag) == 28);

GARVEL_HOST_API Result DUANMapPosition(HDOCUMENT document, DUANMAPPOSITIONtag* request);
