// The spreadsheet-cell functions, over the cells that a document's sheets carry. A cell is a change item followed
// by its contents, a text or a number item, up to the next cell.
#include "abi/Cells.h"

#include <algorithm>

#include "abi/GenInfo.h"
#include "host/document/Document.h"

using host::Document;

namespace {

// A cell request reaches its document through the chunker handle in the generation block; a null
// block gives a null document, which each caller must test before use.
const Document* documentOf(const ZQRDGENINFOtag* block) {
  return block ? Document::from(reinterpret_cast<HCHUNKER>(block->chunker)) : nullptr;
}

// Decides where one cell's contents stop. The cell kinds form a closed range, both ends included,
// and a break or a new row closes the cell as well.
bool endsCell(const CHCHANGEITEMtag& item) {
  return item.kind == +ItemKind::Break || (item.kind >= +ItemKind::CellFirst && item.kind <= +ItemKind::CellLast) ||
         item.kind == +ItemKind::Row;
}

/// What the cell holds: its first text or number item before the next cell.
CellKind contentsOf(const Document& document, ItemId cell) {
  // The walk starts after the cell item itself, since that item's own kind could end the search at
  // once. Items of other kinds are passed over, so cell, other, number gives Number, while cell,
  // row gives Empty. It also stops when the document has no further item.
  for (ItemId id = document.next(cell); const CHCHANGEITEMtag* item = document.item(id); id = document.next(id)) {
    if (item->kind == +ItemKind::Text) return CellKind::Text;
    if (item->kind == +ItemKind::Number) return CellKind::Number;
    if (endsCell(*item)) break;
  }
  return CellKind::Empty;
}

}  // namespace

// Both outputs are written only once the cell is found, so a failed call leaves them as they were.
// Clearing the description first leaves zero in fields this host doesn't fill.
GARVEL_HOST_API Result DUGetSSCell(ZQRDGENINFOtag* block, std::uint32_t section, std::uint32_t row,
                                   std::uint32_t column, ItemId* cell, DUSSCELLtag* description) {
  const Document* document = documentOf(block);
  if (!document || !cell || !description) return Result::BadArgument;
  const Document::Cell* found = document->cell(section, row, column);
  if (!found) return Result::NotFound;
  *cell = found->item;
  *description = {};
  description->kind = +contentsOf(*document, found->item);
  description->formatFlags = found->formatFlags;
  description->formatReference = found->formatReference;
  return Result::Ok;
}

GARVEL_HOST_API Result DUGetSSSectionParams(ZQRDGENINFOtag* block, std::uint32_t section,
                                            DUSSSECTIONPARAMStag* parameters) {
  const Document* document = documentOf(block);
  if (!document || !parameters) return Result::BadArgument;
  // The bound is tested before the type because the second test indexes the sections.
  if (section >= document->sections().size() || document->sections()[section].type != SectionType::Spreadsheet) {
    return Result::NotFound;
  }
  *parameters = {};
  parameters->section = section;
  // The sheet's dates count from its own date base, when it gives one.
  const host::Section& sheet = document->sections()[section];
  // The first date base in the sheet's runs wins; with firstRun 4 and runCount 3, runs 4, 5 and 6
  // are searched. A sheet without one still gets Ok, with the date fields left at zero.
  for (std::uint32_t run = sheet.firstRun; run < sheet.firstRun + sheet.runCount; ++run) {
    for (const CHCHANGEITEMtag& item : document->runs()[run].items) {
      if (item.kind == +ItemKind::DateBase) {
        parameters->dateBase = item.value1;
        parameters->dateBaseFlags = item.value2;
        return Result::Ok;
      }
    }
  }
  return Result::Ok;
}

GARVEL_HOST_API std::uint32_t DUFormatText(ZQRDGENINFOtag* block, std::uint16_t* buffer, std::uint32_t size,
                                           std::uint32_t, ItemId contents, std::uint32_t) {
  const Document* document = documentOf(block);
  const CHCHANGEITEMtag* item = document ? document->item(contents) : nullptr;
  const host::Run* run = document ? document->run(chunk::runOf(contents)) : nullptr;
  if (!item || !run || !buffer || item->kind != +ItemKind::Text) return 0;
  const std::u16string& text = run->text;
  // A start beyond the text must be refused here, or the subtraction below would wrap to a huge
  // count. A start exactly at the end passes and copies nothing.
  if (item->value1 > text.size()) return 0;
  // The item's length is cut to what the run holds and to the buffer: with 10 characters of text,
  // start 6, length 8 and size 20, the count is 4. No terminator is written, so the caller must
  // rely on the returned count.
  const auto count =
      static_cast<std::uint32_t>(std::min<std::size_t>({item->value2, text.size() - item->value1, size}));
  std::copy_n(text.begin() + item->value1, count, buffer);
  return count;
}
