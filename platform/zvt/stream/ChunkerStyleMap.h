// Turns the chunk stream's style items into the attributes of a style, and keeps the section's named styles.
//
// Character items (font, height, attributes, character set, text colour) and the palette are change items; pens,
// brushes, fill and background modes and character-style records are vector records. Each is applied to the style
// that the reader of the section has in use. A named style is a tag whose content is style items: asked for by the
// tag's instance, it is built once by applying those items to a fresh style.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "abi/Chunk.h"
#include "abi/StyleRecords.h"
#include "zvt/base/Log.h"
#include "zvt/stream/ChunkerReader.h"
#include "zvt/style/Style.h"

struct ZQRDGENINFOtag;

namespace zvt {

/// Attributes of a character item of kind CharAttributes.
enum class CharAttribute : std::uint32_t {
  Bold = 0x1,
  Italic = 0x2,
  Underline = 0x4,
  StrikeThrough = 0x8,
  SmallCaps = 0x10,
  AllCaps = 0x20,
  Superscript = 0x40,
  Subscript = 0x80,
  Hidden = 0x100,
};

/// What a brush needs of the section to be built.
struct BrushContext {
  ZVBackgroundModetag backgroundMode = ZVBackgroundModetag::Transparent;
  ColorRef backgroundColor = 0xFFFFFF;
  const ZQRDGENINFOtag* gen = nullptr;
};

class ChunkerStyleMap {
public:
  explicit ChunkerStyleMap(HCHUNKER chunker);

  /// Whether the section mirrors its x and y axes, and its general-information block.
  void setVectorFlags(bool xMirrored, bool yMirrored, const ZQRDGENINFOtag* gen);
  bool xMirrored() const { return xMirrored_; }
  bool yMirrored() const { return yMirrored_; }

  /// A style change item (below 0x100). Items that say nothing this engine draws are taken and change nothing.
  Result applyStyleChangeItem(const ChunkerReader& reader, const ChunkItem& item, BasicStyle& style, Log& log);
  /// A vector style record. A short record throws code 15 before the style changes.
  Result applyVectorChangeItem(const ChunkItem& item, BasicStyle& style, const BrushContext& context, Log& log);

  /// The named style of this tag instance, or null.
  const BasicStyle* getStyleByTagId(std::uint32_t tagId);

private:
  HCHUNKER chunker_;
  bool xMirrored_ = false;
  bool yMirrored_ = false;
  const ZQRDGENINFOtag* gen_ = nullptr;
  std::map<std::uint32_t, std::unique_ptr<BasicStyle>> named_;
};

}  // namespace zvt
