// The host's spreadsheet cells, as a chart names them by reference: what a cell holds, how its contents read as
// text, and the settings of the sheet it lies on.
#pragma once

#include <cstdint>

#include "abi/Chunk.h"
#include "abi/Linkage.h"
#include "abi/Result.h"

struct ZQRDGENINFOtag;

/// What a cell holds.
enum class CellKind : std::uint32_t { Number = 72, Text = 73, Empty = 87 };
constexpr std::uint32_t operator+(CellKind kind) { return static_cast<std::uint32_t>(kind); }

/// A cell as DUGetSSCell describes it (16 bytes).
struct DUSSCELLtag {
  std::uint32_t kind = +CellKind::Empty;
  std::uint32_t formatFlags = 0;
  std::uint32_t reserved8 = 0;
  std::uint32_t formatReference = kNoItem;  ///< The instance of the cell's number-format tag; kNoItem for none.
};
static_assert(sizeof(DUSSCELLtag) == 16);

/// The settings of a sheet that its numbers are formatted by (20 bytes).
struct DUSSSECTIONPARAMStag {
  std::uint32_t section = 0;
  std::uint32_t dateBase = 0;
  std::uint32_t dateBaseFlags = 0;
  std::uint32_t reserved12[2] = {};
};
static_assert(sizeof(DUSSSECTIONPARAMStag) == 20);

/// The cell at `row` and `column` of the sheet that is section `section` of the block's document: its change
/// item, before its contents, and its description. NotFound when the sheet has no such cell.
GARVEL_HOST_API Result DUGetSSCell(ZQRDGENINFOtag* block, std::uint32_t section, std::uint32_t row,
                                   std::uint32_t column, ItemId* cell, DUSSCELLtag* description);
/// The settings of sheet `section`; NotFound for a section that is no sheet.
GARVEL_HOST_API Result DUGetSSSectionParams(ZQRDGENINFOtag* block, std::uint32_t section,
                                            DUSSSECTIONPARAMStag* parameters);
/// The characters of the cell's text item `contents`, at most `size`, into `buffer`. Answers how many it wrote.
GARVEL_HOST_API std::uint32_t DUFormatText(ZQRDGENINFOtag* block, std::uint16_t* buffer, std::uint32_t size,
                                           std::uint32_t formatReference, ItemId contents, std::uint32_t formatFlags);
