// The items that a document can spell: for each, its name, the change item, record or tag it becomes, and its
// fields in the order in which they are stored. docs/documents.md is the user's reference for this table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace host {

/// How a field is spelt and stored.
enum class FieldType {
  I32,             ///< a signed 32-bit word
  U32,             ///< an unsigned 32-bit word
  U16,             ///< an unsigned 16-bit value
  U8,              ///< an unsigned byte
  Bool,            ///< a word, 1 for true
  Color,           ///< "#RRGGBB", stored as the word 0x00BBGGRR
  Width,           ///< a pen width: the width, then a 0 word
  Point,           ///< [x, y]
  Rect,            ///< [left, top, right, bottom]
  DPoint,          ///< [x, y] as two doubles
  Pen,             ///< {style, width, color}, 16 bytes
  Brush,           ///< {style, color, hatch}, 12 bytes
  Border,          ///< a frame border: its rectangle, then four sides of no line; 96 bytes
  Words,           ///< a list of `size` words; missing ones are 0
  Points,          ///< a list of points, as many as given
  Transforms,      ///< a list of transforms: their count, then the records
  TransformCount,  ///< the count of the item's "transforms" field, stored apart from its records
  TransformList,   ///< the records of the item's "transforms" field
  Number,          ///< a number kept outside the runs: the id of the number, then its type word
  InlineNumber,    ///< a number in the record itself: 12 bytes of value, then its type word
  String,          ///< text kept as a property string; the word is its id
  Url,             ///< text kept as a locator; the word is its id
  Tooltip,         ///< text kept as a property string and named by a change item before this one; the word is its id
  Name32,          ///< text of at most 32 16-bit characters, zero-filled
  Pad,             ///< `size` zero bytes, not spelt
  SetBits,         ///< a word of the bits of the fields that were given, not spelt
};

struct EnumName {
  std::string_view name;
  std::uint32_t value;
};

struct FieldSpec {
  std::string_view name;
  FieldType type;
  std::int64_t fallback = 0;  ///< The value of a scalar left out; the byte count of Pad and the word count of Words.
  std::uint32_t setBit = 0;   ///< The bit that the field sets in the item's SetBits word when given.
  std::span<const EnumName> names = {};
};

enum class ItemShape {
  ChangeItem,  ///< a change item below 0x100; up to three word fields become its values
  Record,      ///< a record of the fields' bytes
  Pair,        ///< a begin record of the fields' bytes, the children, an empty end record
  Tag,         ///< a begin tag with the fields as its data and `id` as its instance, the children, the end tag
  Special,     ///< made by a function of the loader of its own
};

enum class Special {
  None,
  Text,
  Number,
  Palette,
  TextFrame,
  TextSymbol,
  Redacted,
  PresetShape,
  Raw,
  Param,
  ClipRegion,
  Frame,
  NumberFormat,
  Tag,
  InlineBitmap,
  ListItem,
  Cell,
};

struct ItemSpec {
  std::string_view name;
  ItemShape shape;
  std::uint32_t id;     ///< the kind, begin kind or tag id
  std::uint32_t endId;  ///< the end kind of a pair
  std::vector<FieldSpec> fields;
  Special special = Special::None;
};

const std::vector<ItemSpec>& itemTable();
const ItemSpec* findItem(std::string_view name);
/// The one field that the item may give bare, as `[name, value]`, when it takes no children; null for the others.
const FieldSpec* bareField(const ItemSpec& spec);

}  // namespace host
