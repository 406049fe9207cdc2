// The host's general-information block: one per document being shown or converted, laid out by the host and handed
// to the engine with every display message and as a component parameter. The engine owns none of it. Fields that
// the engine reads or writes are named at their fixed byte offsets; the gaps between them are the host's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/HostUtility.h"
#include "abi/TextPosition.h"

struct ZQRDGENINFOtag;

/// Called around the engine's drawing on the host's device and before it reads ahead.
using ZQRDrawCallback = void (*)(ZQRDGENINFOtag* block);
/// Reads or writes a host option. The buffer of a read holds the default beforehand. Answers 1 on success, else 0.
using ZQROptionCallback = std::uint16_t (*)(ZQRDGENINFOtag* block, std::uint32_t option, std::uint32_t size,
                                            void* value);
/// Asks the host about an annotation at a text position; fills the record and answers 0 on success.
using ZQRAnnotationCallback = std::uint32_t (*)(ZQRDGENINFOtag* block, const ZQRPOStag* position, void* record);
/// Sends the host a message (start item, selection, embedded graphics, ...) and answers its result.
using ZQRParentCallback = std::uint32_t (*)(ZQRDGENINFOtag* block, std::uint32_t message, std::uint16_t argument,
                                            void* pointer);
/// Tells whether the work on the block's document may go on: 20 or 32 mean stop.
using ZQRStatusCallback = std::uint32_t (*)(ZQRDGENINFOtag* block);

/// The host's scroll bars: a position or page size, a range from a minimum to a maximum, or whether a bar shows.
using ZQRScrollValueCallback = void (*)(ZQRDGENINFOtag* block, std::uint16_t value);
using ZQRScrollRangeCallback = void (*)(ZQRDGENINFOtag* block, std::uint32_t minimum, std::uint32_t maximum);
using ZQRScrollShowCallback = void (*)(ZQRDGENINFOtag* block, bool show);

/// One entry of the page-information table: which section a page of the document is.
struct ZQRPAGEINFOtag {
  std::uint32_t section;
  std::uint32_t reserved[2];
};
static_assert(sizeof(ZQRPAGEINFOtag) == 12);

struct ZQRDGENINFOtag {
  SYSNATIVEHANDLE record;  ///< A host record; its 32-bit word at byte 116 is the character set.
  std::uint64_t chunker;   ///< The document's chunk stream handle.
  std::uint16_t section;   ///< The current section.
  std::uint16_t hostWord;  ///< 1654 asks for the start item even at section 0.
  std::uint8_t reserved20[4];
  std::uint32_t sectionType;
  std::uint8_t reserved28[12];
  ZQRDrawCallback beginDraw;
  ZQRDrawCallback endDraw;
  ZQRDrawCallback readMeAhead;
  ZQROptionCallback getOption;
  ZQROptionCallback setOption;
  std::uint64_t annotationDocument;  ///< The document whose annotations are current.
  std::uint8_t reserved88[8];
  ZQRAnnotationCallback annotationQuery;
  ZQRParentCallback parent;
  ZQRStatusCallback status;  ///< The stand-in host's own field: what its status function asks.
  std::uint8_t reserved120[20];
  std::uint32_t characterSet;
  std::uint8_t reserved144[8];
  void* displayContext;  ///< The host's display-utility context (page information).
  std::uint8_t reserved160[48];
  void* component;  ///< Set by the component that installs its callbacks here, for them to find it again.
  std::uint64_t window;
  std::uint8_t reserved224[24];
  std::uint32_t optionState;
  std::uint8_t reserved252[84];
  // The scroll-bar callbacks; each may be null.
  ZQRScrollValueCallback verticalPosition;
  ZQRScrollValueCallback horizontalPosition;
  ZQRScrollRangeCallback verticalRange;
  ZQRScrollRangeCallback horizontalRange;
  ZQRScrollShowCallback showVertical;
  ZQRScrollShowCallback showHorizontal;
  ZQRScrollValueCallback verticalPage;
  ZQRScrollValueCallback horizontalPage;
  std::uint8_t reserved400[16];
  std::uint64_t redrawGuard;  ///< While set, a change of option 0x52783 does not redraw.
  std::uint8_t reserved424[524];
  std::uint32_t pageTrackMode;  ///< 1: line and page scrolls show the page track.
  std::uint16_t sectionCount;
  std::uint16_t pageTrackFlag;  ///< Set while the page track is to be shown.
  std::uint32_t thumbPosition;  ///< Of the vertical bar, while the user drags it.
  std::uint8_t reserved960[4];
  std::uint32_t pageInfoCount;    ///< Entries of the page-information table.
  SYSNATIVEHANDLE pageInfoTable;  ///< The stand-in host's own field: movable memory of ZQRPAGEINFOtag entries.
  std::uint8_t reserved976[32];
  std::uint16_t counterTrackReady;  ///< Set to 1 before the counter track starts.
  std::uint8_t reserved1010[350];
  std::uint16_t clampNegativeTop;  ///< When set, a vector header's negative top is moved to 0.
  std::uint8_t reserved1362[6];
  void* pageRecord;
  std::uint8_t reserved1376[16];
  void* engine;  ///< The display engine that serves this block, or null.
};

static_assert(offsetof(ZQRDGENINFOtag, chunker) == 8);
static_assert(offsetof(ZQRDGENINFOtag, section) == 16);
static_assert(offsetof(ZQRDGENINFOtag, hostWord) == 18);
static_assert(offsetof(ZQRDGENINFOtag, sectionType) == 24);
static_assert(offsetof(ZQRDGENINFOtag, beginDraw) == 40);
static_assert(offsetof(ZQRDGENINFOtag, endDraw) == 48);
static_assert(offsetof(ZQRDGENINFOtag, readMeAhead) == 56);
static_assert(offsetof(ZQRDGENINFOtag, getOption) == 64);
static_assert(offsetof(ZQRDGENINFOtag, setOption) == 72);
static_assert(offsetof(ZQRDGENINFOtag, annotationDocument) == 80);
static_assert(offsetof(ZQRDGENINFOtag, annotationQuery) == 96);
static_assert(offsetof(ZQRDGENINFOtag, parent) == 104);
static_assert(offsetof(ZQRDGENINFOtag, characterSet) == 140);
static_assert(offsetof(ZQRDGENINFOtag, displayContext) == 152);
static_assert(offsetof(ZQRDGENINFOtag, component) == 208);
static_assert(offsetof(ZQRDGENINFOtag, window) == 216);
static_assert(offsetof(ZQRDGENINFOtag, optionState) == 248);
static_assert(offsetof(ZQRDGENINFOtag, verticalPosition) == 336);
static_assert(offsetof(ZQRDGENINFOtag, horizontalPage) == 392);
static_assert(offsetof(ZQRDGENINFOtag, redrawGuard) == 416);
static_assert(offsetof(ZQRDGENINFOtag, pageTrackMode) == 948);
static_assert(offsetof(ZQRDGENINFOtag, sectionCount) == 952);
static_assert(offsetof(ZQRDGENINFOtag, pageTrackFlag) == 954);
static_assert(offsetof(ZQRDGENINFOtag, thumbPosition) == 956);
static_assert(offsetof(ZQRDGENINFOtag, pageInfoCount) == 964);
static_assert(offsetof(ZQRDGENINFOtag, counterTrackReady) == 1008);
static_assert(offsetof(ZQRDGENINFOtag, clampNegativeTop) == 1360);
static_assert(offsetof(ZQRDGENINFOtag, pageRecord) == 1368);
static_assert(offsetof(ZQRDGENINFOtag, engine) == 1392);
static_assert(sizeof(ZQRDGENINFOtag) == 1400);

/// The host record's word that initialisation copies into `characterSet`.
inline constexpr std::size_t kRecordCharacterSetOffset = 116;
