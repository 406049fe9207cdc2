#include "host/document/DocumentLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "abi/ChunkRecords.h"
#include "abi/Records.h"
#include "abi/StyleRecords.h"
#include "host/document/ItemTable.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/base/String.h"

namespace host {
namespace {

/// A list item's first value, and where its record keeps the list's kind.
constexpr std::uint32_t kListItem = 10;
constexpr std::size_t kListRecordKindOffset = 32;

using Json = nlohmann::json;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw DocumentError(where.empty() ? what : where + ": " + what);
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// Little-endian bytes of a record or of tag data.
class Bytes {
public:
  void u8(std::uint8_t value) { bytes_.push_back(value); }
  void u16(std::uint16_t value) { append(&value, 2); }
  void u32(std::uint32_t value) { append(&value, 4); }
  void i32(std::int32_t value) { append(&value, 4); }
  void f64(double value) { append(&value, 8); }
  void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  void setU32(std::size_t offset, std::uint32_t value) { std::memcpy(bytes_.data() + offset, &value, 4); }
  std::size_t size() const { return bytes_.size(); }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
  void append(const void* value, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(value);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
  }
  std::vector<std::uint8_t> bytes_;
};

std::vector<std::uint8_t> utf16Bytes(const std::u16string& text) {
  std::vector<std::uint8_t> bytes(text.size() * 2);
  std::memcpy(bytes.data(), text.data(), bytes.size());
  return bytes;
}

/// A double as the host's number: 12 bytes of value, the type word apart.
inline constexpr std::uint32_t kDoubleNumber = 2;

std::vector<std::uint8_t> numberBytes(double value) {
  Bytes bytes;
  bytes.f64(value);
  bytes.zeros(4);
  return bytes.take();
}

void appendInts(Bytes& bytes, const std::vector<std::int32_t>& values) {
  for (const std::int32_t v : values) bytes.i32(v);
}

/// An embedded object's record: its size, and how it is drawn.
constexpr std::size_t kEmbeddedObjectCropOffset = offsetof(SOEMBEDDEDOBJECTtag, cropTop);

/// How an embedded object is drawn in its frame: its own flips and turns, and its render effect.
struct ObjectLook {
  std::uint32_t flags = 0;
  std::int32_t rotation = 0;  ///< Tenths of a degree.
  std::uint32_t effect = 0;
};

/// An embedded object of that natural size, with crops (left, top, right, bottom) in the same units.
std::vector<std::uint8_t> embeddedObject(std::uint32_t height, std::uint32_t width,
                                         const std::vector<std::int32_t>& crop, const ObjectLook& look) {
  Bytes embedded;
  embedded.zeros(offsetof(SOEMBEDDEDOBJECTtag, flags));
  embedded.u32(look.flags);
  embedded.zeros(offsetof(SOEMBEDDEDOBJECTtag, rotation) - embedded.size());
  embedded.i32(look.rotation);
  embedded.zeros(offsetof(SOEMBEDDEDOBJECTtag, naturalHeight) - embedded.size());
  embedded.u32(height);
  embedded.u32(width);
  embedded.zeros(kEmbeddedObjectCropOffset - embedded.size());
  // The object keeps its crops top, left, bottom, right.
  for (const std::size_t side : {1, 0, 3, 2}) embedded.i32(crop[side]);
  embedded.zeros(kEmbeddedObjectRenderEffectOffset - embedded.size());
  embedded.u32(look.effect);
  embedded.zeros(kEmbeddedObjectSize - embedded.size());
  return embedded.take();
}

/// A frame's border: its width, its colour and its line style, a solid line.
using FrameBorder = std::array<std::uint32_t, 3>;

/// Which way a section's x and y run, as its image flags mirror them.
struct Directions {
  bool xMirrored = false;
  bool yMirrored = false;
};

/// The record of a frame that holds an embedded object at `rect`. The engine lays a frame out from its origin in the
/// section's directions, so the origin is the corner where they start: the right edge where x is mirrored, the
/// bottom where y is.
std::vector<std::uint8_t> frameRecord(const std::vector<std::int32_t>& rect, const FrameBorder& border,
                                      Directions directions) {
  Bytes frame;
  frame.u32(1);  // an embedded-object frame
  frame.u32(2);  // placed at a location of the drawing, the one place an embedded object can be
  frame.i32(directions.xMirrored ? rect[2] : rect[0]);
  frame.i32(directions.yMirrored ? rect[3] : rect[1]);
  frame.zeros(60);
  frame.u32(static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::int64_t{rect[2]} - rect[0])));
  frame.u32(static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::int64_t{rect[3]} - rect[1])));
  frame.zeros(8);
  // The border, alike on all four sides: its width and colour, a solid line, no padding and no flags.
  for (int side = 0; side < 4; ++side) {
    for (const std::uint32_t value : border) frame.u32(value);
    frame.zeros(8);
  }
  frame.zeros(188 - frame.size());
  return frame.take();
}

/// A special item as the loader meets it: its table entry, its fields, its spelling and where its children start.
struct SpecialItem {
  const ItemSpec& spec;
  const Json& fields;
  const Json& json;
  std::size_t childrenFrom;
  const std::string& where;
  int depth;

  void noChildren() const {
    if (childrenFrom < json.size()) fail(where, inQuotes(spec.name) + " takes no children");
  }
};

/// A field of an item as the document gives it: its value (null when left out), and where it stands.
struct FieldInput {
  const FieldSpec& field;
  const Json value;
  bool given;
  std::string at;
};

bool isVector(std::uint32_t type) {
  return type == +SectionType::Vector || type == +SectionType::Presentation || type == +SectionType::VectorDrawing;
}

class Loader {
public:
  Loader(DocumentBuilder& builder, int embeddingDepth) : builder_(builder), embeddingDepth_(embeddingDepth) {}

  void document(const Json& json, const std::string& where);

private:
  void section(const Json& json, const std::string& where, std::uint32_t index, bool last);
  void items(const Json& list, std::size_t from, const std::string& where, int depth);
  void item(const Json& json, const std::string& where, int depth);
  void child(const Json& json, const std::string& where, int depth);
  void special(const ItemSpec& spec, const Json& fields, const Json& json, std::size_t childrenFrom,
               const std::string& where, int depth);
  // One step for each special item.
  void textItem(const SpecialItem& item);
  void palette(const SpecialItem& item);
  void textFrame(const SpecialItem& item);
  void redacted(const SpecialItem& item);
  void textSymbol(const SpecialItem& item);
  void presetShape(const SpecialItem& item);
  void raw(const SpecialItem& item);
  void param(const SpecialItem& item);
  void clipRegion(const SpecialItem& item);
  void numberFormat(const SpecialItem& item);
  void genericTag(const SpecialItem& item);
  void inlineBitmap(const SpecialItem& item);
  void cell(const SpecialItem& item);
  void listItem(const SpecialItem& item);
  void frame(const SpecialItem& item);
  void spelledNumber(const SpecialItem& item);
  FrameBorder frameBorder(const SpecialItem& item);
  /// A tag around the item's children.
  void tagged(std::uint32_t tag, std::uint32_t id, std::vector<std::uint8_t> data, const Json& json,
              std::size_t childrenFrom, const std::string& where, int depth);

  /// The item's fields as an object, from its second element or its bare value.
  Json fieldsOf(const ItemSpec& spec, const Json& json, std::size_t& childrenFrom, const std::string& where) const;
  void checkFields(const ItemSpec& spec, const Json& fields, const std::string& where) const;
  void write(Bytes& bytes, const FieldSpec& field, const Json& fields, const std::string& where);
  /// The field's word, or its fallback when the item leaves it out.
  std::uint32_t wordOrFallback(const FieldSpec& field, const Json& fields, const std::string& where);
  std::uint32_t tooltip(const Json& value, const std::string& where);
  void writeInts(Bytes& bytes, const FieldInput& input, std::size_t count) const;
  void writeStyle(Bytes& bytes, const FieldInput& input);
  void writeWords(Bytes& bytes, const FieldInput& input) const;
  void writePoints(Bytes& bytes, const FieldInput& input) const;
  void writeName32(Bytes& bytes, const FieldInput& input) const;
  std::vector<std::uint8_t> layout(const ItemSpec& spec, const Json& fields, const std::string& where);
  std::array<std::uint32_t, 3> values(const ItemSpec& spec, const Json& fields, const std::string& where);

  std::int64_t integer(const Json& value, const FieldSpec& field, std::int64_t min, std::int64_t max,
                       const std::string& where) const;
  std::uint32_t word(const Json& value, const FieldSpec& field, const std::string& where);
  std::uint32_t color(const Json& value, const std::string& where) const;
  double number(const Json& value, const std::string& where) const;
  std::int32_t int32(const Json& value, const std::string& where) const;
  std::vector<std::int32_t> ints(const Json& value, std::size_t count, const std::string& where) const;
  std::u16string text(const Json& value, const std::string& where) const;
  void transforms(Bytes& bytes, const Json& list, bool count, bool records, const std::string& where) const;
  std::uint32_t instance(const Json& fields, std::uint32_t tag, const std::string& where);
  void numberItem(double value);

  DocumentBuilder& builder_;
  int embeddingDepth_;
  /// The open section's directions.
  Directions directions_;
  /// The begin-symbol items of the section so far, which text names its symbols by.
  std::vector<ItemId> symbols_;
  /// Whether a text here would stand among drawing items, where nothing holds it: among a drawing section's own items
  /// or a group's.
  bool looseText_ = false;
  std::map<std::uint32_t, std::uint32_t> nextInstance_;
};

std::int64_t Loader::integer(const Json& value, const FieldSpec& field, std::int64_t min, std::int64_t max,
                             const std::string& where) const {
  if (value.is_string()) {
    for (const EnumName& name : field.names) {
      if (name.name == value.get_ref<const std::string&>()) return name.value;
    }
    fail(where, field.names.empty() ? "expected an integer" : "unknown name " + inQuotes(value.get<std::string>()));
  }
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_number_integer()) fail(where, "expected an integer");
  const std::int64_t result =
      value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())
          ? std::numeric_limits<std::int64_t>::max()
          : value.get<std::int64_t>();
  if (result < min || result > max) fail(where, std::to_string(result) + " is out of range");
  return result;
}

std::uint32_t Loader::color(const Json& value, const std::string& where) const {
  if (value.is_number_integer()) {
    const FieldSpec any{"color", FieldType::U32};
    return static_cast<std::uint32_t>(integer(value, any, 0, 0xFFFFFFFF, where));
  }
  if (!value.is_string()) fail(where, "expected a colour \"#RRGGBB\"");
  const std::string& spelt = value.get_ref<const std::string&>();
  if (spelt.size() != 7 || spelt[0] != '#' ||
      spelt.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    fail(where, "expected a colour \"#RRGGBB\", not " + inQuotes(spelt));
  }
  const auto rgb = static_cast<std::uint32_t>(std::stoul(spelt.substr(1), nullptr, 16));
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

double Loader::number(const Json& value, const std::string& where) const {
  if (!value.is_number()) fail(where, "expected a number");
  return value.get<double>();
}

std::int32_t Loader::int32(const Json& value, const std::string& where) const {
  const FieldSpec any{"", FieldType::I32};
  return static_cast<std::int32_t>(
      integer(value, any, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), where));
}

std::vector<std::int32_t> Loader::ints(const Json& value, std::size_t count, const std::string& where) const {
  if (!value.is_array() || value.size() != count) fail(where, "expected " + std::to_string(count) + " integers");
  std::vector<std::int32_t> result;
  result.reserve(count);
  for (std::size_t i = 0; i < count; ++i) result.push_back(int32(value[i], where + "[" + std::to_string(i) + "]"));
  return result;
}

std::u16string Loader::text(const Json& value, const std::string& where) const {
  if (!value.is_string()) fail(where, "expected a string");
  return zvt::toUtf16(value.get_ref<const std::string&>());
}

std::uint32_t Loader::word(const Json& value, const FieldSpec& field, const std::string& where) {
  switch (field.type) {
    case FieldType::I32:
      return static_cast<std::uint32_t>(integer(value, field, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max(), where));
    case FieldType::U32: return static_cast<std::uint32_t>(integer(value, field, 0, 0xFFFFFFFF, where));
    case FieldType::Bool:
      if (!value.is_boolean() && !value.is_number_integer()) fail(where, "expected true or false");
      return static_cast<std::uint32_t>(integer(value, field, 0, 1, where));
    case FieldType::Color: return color(value, where);
    case FieldType::String: return builder_.addTypedItem(ItemType::PropertyString, utf16Bytes(text(value, where)));
    case FieldType::Url: return builder_.addTypedItem(ItemType::LocatorUrl, utf16Bytes(text(value, where)));
    default: fail(where, "is not a single value");
  }
}

void Loader::transforms(Bytes& bytes, const Json& list, bool count, bool records, const std::string& where) const {
  if (!list.is_null() && !list.is_array()) fail(where, "expected a list of transforms");
  const std::size_t n = list.is_array() ? list.size() : 0;
  if (count) bytes.u32(static_cast<std::uint32_t>(n));
  if (!records) return;
  for (std::size_t i = 0; i < n; ++i) {
    const Json& transform = list[i];
    const std::string at = where + "[" + std::to_string(i) + "]";
    if (!transform.is_object()) fail(at, "expected a transform {origin, angle, scale, offset}");
    std::uint32_t flags = 0;
    std::vector<std::int32_t> origin{0, 0}, scale{0, 0}, offset{0, 0};
    std::int32_t angle = 0;
    const FieldSpec any{"", FieldType::I32};
    for (const auto& [key, value] : transform.items()) {
      std::string field = at;
      field += '.';
      field += key;
      if (key == "origin") {
        origin = ints(value, 2, field);
      } else if (key == "angle") {
        angle = int32(value, field);
        flags |= 0x2;
      } else if (key == "scale") {
        scale = ints(value, 2, field);
        flags |= 0x30;
      } else if (key == "offset") {
        offset = ints(value, 2, field);
        flags |= 0xC;
      } else if (key == "flags") {
        flags = static_cast<std::uint32_t>(integer(value, any, 0, 0xFFFFFFFF, field));
      } else {
        fail(field, "unknown field " + inQuotes(key));
      }
    }
    bytes.u32(flags);
    bytes.i32(origin[0]);
    bytes.i32(origin[1]);
    bytes.i32(angle);
    bytes.i32(scale[0]);
    bytes.i32(scale[1]);
    bytes.i32(offset[0]);
    bytes.i32(offset[1]);
  }
}

void Loader::numberItem(double value) {
  const std::uint32_t id = builder_.addTypedItem(ItemType::Number, numberBytes(value));
  builder_.changeItem(+ItemKind::Number, id, 0, kDoubleNumber);
}

void Loader::write(Bytes& bytes, const FieldSpec& field, const Json& fields, const std::string& where) {
  const bool given = fields.contains(field.name);
  const FieldInput input{field, given ? fields.at(field.name) : Json(), given, where + "." + std::string(field.name)};
  const Json& value = input.value;
  const std::string& at = input.at;
  switch (field.type) {
    case FieldType::I32:
    case FieldType::U32:
    case FieldType::Bool:
    case FieldType::Color: bytes.u32(wordOrFallback(field, fields, where)); break;
    case FieldType::String:
    case FieldType::Url: bytes.u32(given ? word(value, field, at) : 0); break;
    case FieldType::Tooltip: bytes.u32(given ? tooltip(value, at) : 0); break;
    case FieldType::U16:
      bytes.u16(static_cast<std::uint16_t>(given ? integer(value, field, 0, 0xFFFF, at) : field.fallback));
      break;
    case FieldType::U8:
      bytes.u8(static_cast<std::uint8_t>(given ? integer(value, field, 0, 0xFF, at) : field.fallback));
      break;
    case FieldType::Width:
      bytes.u32(given
                    ? static_cast<std::uint32_t>(integer(value, field, 0, std::numeric_limits<std::int32_t>::max(), at))
                    : static_cast<std::uint32_t>(field.fallback));
      bytes.u32(0);
      break;
    case FieldType::Point: writeInts(bytes, input, 2); break;
    case FieldType::Rect: writeInts(bytes, input, 4); break;
    case FieldType::Border:
      writeInts(bytes, input, 4);
      bytes.zeros(80);
      break;
    case FieldType::DPoint:
      if (given && (!value.is_array() || value.size() != 2)) fail(at, "expected 2 numbers");
      bytes.f64(given ? number(value[0], at + "[0]") : 0);
      bytes.f64(given ? number(value[1], at + "[1]") : 0);
      break;
    case FieldType::Pen:
    case FieldType::Brush: writeStyle(bytes, input); break;
    case FieldType::Words: writeWords(bytes, input); break;
    case FieldType::Points: writePoints(bytes, input); break;
    case FieldType::Transforms: transforms(bytes, value, true, true, at); break;
    case FieldType::TransformCount: transforms(bytes, fields.value("transforms", Json()), true, false, at); break;
    case FieldType::TransformList: transforms(bytes, value, false, true, at); break;
    case FieldType::Number:
      bytes.u32(builder_.addTypedItem(ItemType::Number, numberBytes(given ? number(value, at) : 0)));
      bytes.u32(kDoubleNumber);
      break;
    case FieldType::InlineNumber:
      for (const std::uint8_t b : numberBytes(given ? number(value, at) : 0)) bytes.u8(b);
      bytes.u32(kDoubleNumber);
      break;
    case FieldType::Name32: writeName32(bytes, input); break;
    case FieldType::Pad: bytes.zeros(static_cast<std::size_t>(field.fallback)); break;
    case FieldType::SetBits: bytes.u32(0); break;
  }
}

std::uint32_t Loader::wordOrFallback(const FieldSpec& field, const Json& fields, const std::string& where) {
  return fields.contains(field.name) ? word(fields.at(field.name), field, where + "." + std::string(field.name))
                                     : static_cast<std::uint32_t>(field.fallback);
}

/// A tooltip is the item that refers to its string: the string's item first, then the reference.
std::uint32_t Loader::tooltip(const Json& value, const std::string& where) {
  const std::uint32_t string = builder_.addTypedItem(ItemType::PropertyString, utf16Bytes(text(value, where)));
  const ItemId id = builder_.nextItemId();
  builder_.changeItem(+ItemKind::PropertyStringRef, string);
  return id;
}

void Loader::writeInts(Bytes& bytes, const FieldInput& input, std::size_t count) const {
  appendInts(bytes, input.given ? ints(input.value, count, input.at) : std::vector<std::int32_t>(count));
}

/// A pen or a brush: a record of its own within the item's.
void Loader::writeStyle(Bytes& bytes, const FieldInput& input) {
  static const ItemSpec pen{"pen",
                            ItemShape::Record,
                            0,
                            0,
                            {{"style", FieldType::U32}, {"width", FieldType::Width, 1}, {"color", FieldType::Color}}};
  static const ItemSpec brush{"brush",
                              ItemShape::Record,
                              0,
                              0,
                              {{"style", FieldType::U32}, {"color", FieldType::Color}, {"hatch", FieldType::U32}}};
  const ItemSpec& spec = input.field.type == FieldType::Pen ? pen : brush;
  // A pen or brush left out has the field's fallback as its style.
  const Json nested = input.given ? input.value : Json{{"style", input.field.fallback}};
  if (!nested.is_object()) fail(input.at, "expected an object");
  checkFields(spec, nested, input.at);
  for (const FieldSpec& part : spec.fields) write(bytes, part, nested, input.at);
}

/// A positive fallback is a fixed count of words, padded with zeros; a negative one, a count and that many words.
void Loader::writeWords(Bytes& bytes, const FieldInput& input) const {
  const FieldSpec& field = input.field;
  if (input.given && !input.value.is_array()) fail(input.at, "expected a list of integers");
  const std::size_t count = input.given ? input.value.size() : 0;
  if (field.fallback > 0 && count > static_cast<std::size_t>(field.fallback)) {
    fail(input.at, "at most " + std::to_string(field.fallback) + " values");
  }
  if (field.fallback < 0) bytes.u32(static_cast<std::uint32_t>(count));
  const FieldSpec any{"", FieldType::U32};
  for (std::size_t i = 0; i < count; ++i) {
    bytes.u32(static_cast<std::uint32_t>(integer(input.value[i], any, std::numeric_limits<std::int32_t>::min(),
                                                 0xFFFFFFFF, input.at + "[" + std::to_string(i) + "]")));
  }
  if (field.fallback > 0) bytes.zeros((static_cast<std::size_t>(field.fallback) - count) * 4);
}

void Loader::writePoints(Bytes& bytes, const FieldInput& input) const {
  if (input.given && !input.value.is_array()) fail(input.at, "expected a list of points");
  for (std::size_t i = 0; input.given && i < input.value.size(); ++i) {
    appendInts(bytes, ints(input.value[i], 2, input.at + "[" + std::to_string(i) + "]"));
  }
}

void Loader::writeName32(Bytes& bytes, const FieldInput& input) const {
  const std::u16string name = input.given ? text(input.value, input.at) : std::u16string();
  if (name.size() > 32) fail(input.at, "longer than 32 characters");
  for (const char16_t c : name) bytes.u16(c);
  bytes.zeros((32 - name.size()) * 2);
}

void Loader::checkFields(const ItemSpec& spec, const Json& fields, const std::string& where) const {
  for (const auto& [key, value] : fields.items()) {
    bool known = key == "id" && spec.shape == ItemShape::Tag;
    for (const FieldSpec& field : spec.fields) {
      known = known || (field.name == key && field.type != FieldType::Pad && field.type != FieldType::SetBits &&
                        field.type != FieldType::TransformCount);
    }
    if (!known) fail(where, "unknown field " + inQuotes(key) + " of " + inQuotes(spec.name));
  }
}

std::vector<std::uint8_t> Loader::layout(const ItemSpec& spec, const Json& fields, const std::string& where) {
  Bytes bytes;
  std::size_t setBitsAt = 0;
  std::uint32_t setBits = 0;
  for (const FieldSpec& field : spec.fields) {
    if (field.type == FieldType::SetBits) setBitsAt = bytes.size();
    if (fields.contains(field.name)) setBits |= field.setBit;
    write(bytes, field, fields, where);
  }
  if (setBits != 0) bytes.setU32(setBitsAt, setBits);
  return bytes.take();
}

std::array<std::uint32_t, 3> Loader::values(const ItemSpec& spec, const Json& fields, const std::string& where) {
  std::array<std::uint32_t, 3> result{};
  for (std::size_t i = 0; i < spec.fields.size() && i < result.size(); ++i) {
    result[i] = wordOrFallback(spec.fields[i], fields, where);
  }
  return result;
}

Json Loader::fieldsOf(const ItemSpec& spec, const Json& json, std::size_t& childrenFrom,
                      const std::string& where) const {
  childrenFrom = 1;
  if (json.size() < 2) return Json::object();
  const Json& second = json[1];
  if (second.is_object()) {
    childrenFrom = 2;
    checkFields(spec, second, where);
    return second;
  }
  // A childless item with one field may give its value bare.
  const FieldSpec* only = bareField(spec);
  if (only && json.size() == 2) {
    childrenFrom = 2;
    return Json{{std::string(only->name), second}};
  }
  return Json::object();
}

std::uint32_t Loader::instance(const Json& fields, std::uint32_t tag, const std::string& where) {
  if (fields.contains("id")) {
    const FieldSpec id{"id", FieldType::U32};
    return static_cast<std::uint32_t>(integer(fields.at("id"), id, 0, 0xFFFFFFFD, where + ".id"));
  }
  // Instances nobody names are numbered from the top, clear of those that documents spell.
  return 0x7FFF0000 + nextInstance_[tag]++;
}

void Loader::child(const Json& json, const std::string& where, int depth) {
  if (json.is_string()) {
    if (looseText_) builder_.looseText();
    builder_.text(text(json, where));
  } else if (json.is_number()) {
    numberItem(json.get<double>());
  } else if (json.is_array()) {
    item(json, where, depth);
  } else {
    fail(where, "expected an item, a string or a number");
  }
}

void Loader::items(const Json& list, std::size_t from, const std::string& where, int depth) {
  // Each child is the place that a failure in it is told by; what follows the children is the parent's again.
  for (std::size_t i = from; i < list.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    builder_.origin(at);
    child(list[i], at, depth);
  }
  if (from < list.size()) builder_.origin(where);
}

void Loader::item(const Json& json, const std::string& where, int depth) {
  if (depth > kMaxItemDepth) fail(where, "items nest deeper than " + std::to_string(kMaxItemDepth));
  if (!json.is_array() || json.empty() || !json[0].is_string()) fail(where, "expected an item [name, fields, ...]");
  const std::string& name = json[0].get_ref<const std::string&>();
  const ItemSpec* spec = findItem(name);
  if (!spec) fail(where, "unknown item " + inQuotes(name));
  std::size_t childrenFrom = 1;
  const Json fields = fieldsOf(*spec, json, childrenFrom, where);
  const bool hasChildren = childrenFrom < json.size();
  if (looseText_ && spec->shape == ItemShape::Special && spec->special == Special::Text) builder_.looseText();
  // A group's children are drawing items as its section's are; any other item's are its own.
  const bool loose =
      std::exchange(looseText_, looseText_ && spec->shape == ItemShape::Pair && spec->id == +ItemKind::BeginGroup);
  const zvt::ScopeExit restore([&] { looseText_ = loose; });

  switch (spec->shape) {
    case ItemShape::ChangeItem: {
      if (hasChildren) fail(where, inQuotes(name) + " takes no children");
      const auto [v1, v2, v3] = values(*spec, fields, where);
      builder_.changeItem(spec->id, v1, v2, v3);
      break;
    }
    case ItemShape::Record:
      if (hasChildren) fail(where, inQuotes(name) + " takes no children");
      builder_.record(spec->id, layout(*spec, fields, where));
      break;
    case ItemShape::Pair:
      if (spec->id == +ItemKind::BeginSymbol) symbols_.push_back(builder_.nextItemId());
      builder_.record(spec->id, layout(*spec, fields, where));
      items(json, childrenFrom, where, depth + 1);
      builder_.record(spec->endId, {});
      break;
    case ItemShape::Tag: {
      const std::uint32_t id = instance(fields, spec->id, where);
      tagged(spec->id, id, layout(*spec, fields, where), json, childrenFrom, where, depth + 1);
      break;
    }
    case ItemShape::Special: special(*spec, fields, json, childrenFrom, where, depth); break;
  }
}

void Loader::special(const ItemSpec& spec, const Json& fields, const Json& json, std::size_t childrenFrom,
                     const std::string& where, int depth) {
  const SpecialItem item{spec, fields, json, childrenFrom, where, depth};
  switch (spec.special) {
    case Special::Text: textItem(item); break;
    case Special::Number: spelledNumber(item); break;
    case Special::Palette: palette(item); break;
    case Special::TextFrame: textFrame(item); break;
    case Special::Redacted: redacted(item); break;
    case Special::TextSymbol: textSymbol(item); break;
    case Special::PresetShape: presetShape(item); break;
    case Special::Raw: raw(item); break;
    case Special::Param: param(item); break;
    case Special::ClipRegion: clipRegion(item); break;
    case Special::NumberFormat: numberFormat(item); break;
    case Special::Tag: genericTag(item); break;
    case Special::InlineBitmap: inlineBitmap(item); break;
    case Special::Cell: cell(item); break;
    case Special::ListItem: listItem(item); break;
    case Special::Frame: frame(item); break;
    case Special::None: fail(where, inQuotes(spec.name) + " cannot be spelt");
  }
}

void Loader::textItem(const SpecialItem& item) {
  if (item.json.size() != 2) fail(item.where, "expected [\"Text\", \"...\"]");
  builder_.text(text(item.json[1], item.where + "[1]"));
}

void Loader::spelledNumber(const SpecialItem& item) {
  if (item.json.size() != 2) fail(item.where, "expected [\"Number\", value]");
  numberItem(number(item.json[1].is_object() ? item.json[1].value("value", Json()) : item.json[1], item.where + "[1]"));
}

void Loader::palette(const SpecialItem& item) {
  item.noChildren();
  const Json colors = item.fields.value("colors", Json::array());
  if (!colors.is_array()) fail(item.where + ".colors", "expected a list of colours");
  Bytes bytes;
  bytes.i32(static_cast<std::int32_t>(colors.size()));
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const std::uint32_t c = color(colors[i], item.where + ".colors[" + std::to_string(i) + "]");
    bytes.u8(c & 0xFF);
    bytes.u8(c >> 8 & 0xFF);
    bytes.u8(c >> 16 & 0xFF);
    bytes.u8(0);
  }
  builder_.dataItem(+ItemKind::Palette, static_cast<std::uint32_t>(colors.size()), 0, bytes.take());
}

void Loader::textFrame(const SpecialItem& item) {
  Bytes bytes;
  const FieldSpec* rect = &item.spec.fields[0];
  write(bytes, *rect, item.fields, item.where);
  write(bytes, item.spec.fields[1], item.fields, item.where);
  bytes.u32(0);
  write(bytes, item.spec.fields[2], item.fields, item.where);
  const FieldSpec& center = item.spec.fields[3];
  if (item.fields.contains(center.name)) {
    write(bytes, center, item.fields, item.where);
  } else {
    // A frame and its text turn about the frame's middle unless the document names another point.
    const std::vector<std::int32_t> r = item.fields.contains(rect->name)
                                            ? ints(item.fields.at(rect->name), 4, item.where + ".rect")
                                            : std::vector(4, 0);
    appendInts(bytes, {zvt::middle(r[0], r[2]), zvt::middle(r[1], r[3])});
  }
  bytes.u32(0);  // the text follows the record, not in a tag
  builder_.record(+ItemKind::BeginTextFrame, bytes.take());
  items(item.json, item.childrenFrom, item.where, item.depth + 1);
  builder_.record(+ItemKind::EndTextFrame, {});
}

void Loader::redacted(const SpecialItem& item) {
  const std::uint32_t id =
      item.fields.contains("id") ? word(item.fields.at("id"), item.spec.fields[0], item.where + ".id") : 1;
  if (id == 0) fail(item.where + ".id", "a redaction's id is not 0");
  builder_.changeItem(+ItemKind::Redaction, id, 1);
  items(item.json, item.childrenFrom, item.where, item.depth + 1);
  builder_.changeItem(+ItemKind::Redaction, id, 0);
}

void Loader::textSymbol(const SpecialItem& item) {
  item.noChildren();
  const auto symbol = static_cast<std::size_t>(
      item.fields.contains("symbol") ? word(item.fields.at("symbol"), item.spec.fields[0], item.where + ".symbol") : 0);
  if (symbol >= symbols_.size())
    fail(item.where + ".symbol", "the section has no symbol " + std::to_string(symbol) + " before this item");
  std::uint32_t transforms = 0;
  const bool transformed = item.fields.contains("transforms");
  if (transformed) {
    Bytes bytes;
    write(bytes, item.spec.fields[1], item.fields, item.where);
    transforms = builder_.addTypedItem(ItemType::SymbolData, bytes.take());
  }
  builder_.changeItem(+ItemKind::SymbolInText, symbols_[symbol], transforms, transformed ? 1 : 0);
}

void Loader::presetShape(const SpecialItem& item) {
  item.noChildren();
  const FieldSpec typeField = item.spec.fields[0];
  if (!item.fields.contains("type")) fail(item.where, "a preset shape needs its \"type\"");
  const auto type = static_cast<std::uint32_t>(
      integer(item.fields.at("type"), typeField, +ItemKind::ShapeFirst, +ItemKind::ShapeLast, item.where + ".type"));
  Bytes bytes;
  bytes.u32(88);
  bytes.u32(0);
  write(bytes, item.spec.fields[1], item.fields, item.where);
  const Json adjust = item.fields.value("adjust", Json::array());
  if (!adjust.is_array() || adjust.size() > 8) fail(item.where + ".adjust", "expected at most 8 integers");
  for (std::size_t i = 0; i < 8; ++i) {
    const bool given = i < adjust.size();
    bytes.u16(given ? 1 : 0);
    bytes.u16(0);
    bytes.i32(given ? int32(adjust[i], item.where + ".adjust[" + std::to_string(i) + "]") : 0);
  }
  builder_.record(type, bytes.take());
}

void Loader::raw(const SpecialItem& item) {
  item.noChildren();
  if (!item.fields.contains("id")) fail(item.where, "a raw record needs its \"id\"");
  const auto id = static_cast<std::uint32_t>(
      integer(item.fields.at("id"), item.spec.fields[0], +ItemKind::FirstRecord, 0xFFFF, item.where + ".id"));
  const Json hex = item.fields.value("hex", Json(""));
  if (!hex.is_string()) fail(item.where + ".hex", "expected a string of hexadecimal digits");
  const std::string& digits = hex.get_ref<const std::string&>();
  if (digits.size() % 2 != 0 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    fail(item.where + ".hex", "expected pairs of hexadecimal digits");
  }
  Bytes bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    bytes.u8(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  }
  builder_.record(id, bytes.take());
}

void Loader::param(const SpecialItem& item) {
  item.noChildren();
  const auto id = static_cast<std::uint32_t>(
      item.fields.contains("id") ? integer(item.fields.at("id"), item.spec.fields[0], +ItemKind::ParamFirst,
                                           +ItemKind::ParamLast, item.where + ".id")
                                 : +ItemKind::ParamFirst);
  Bytes bytes;
  write(bytes, item.spec.fields[1], item.fields, item.where);
  builder_.record(id, bytes.take());
}

void Loader::clipRegion(const SpecialItem& item) {
  const std::uint32_t region = instance(Json::object(), +TagId::VectorSave, item.where);
  tagged(+TagId::VectorSave, region, {}, item.json, item.childrenFrom, item.where, item.depth + 1);
  Bytes bytes;
  bytes.u32(region);
  write(bytes, item.spec.fields[0], item.fields, item.where);
  builder_.record(+ItemKind::SetClipRgn, bytes.take());
}

void Loader::numberFormat(const SpecialItem& item) {
  item.noChildren();
  const std::uint32_t id = instance(item.fields, +TagId::NumberFormat, item.where);
  const auto [unused, kind, decimals] = values(item.spec, item.fields, item.where);
  if (kind > 4) fail(item.where + ".kind", "unknown number format " + std::to_string(kind));
  builder_.beginTag(+TagId::NumberFormat, id, {});
  builder_.changeItem(+ItemKind::NumberFormatDefinition, kind, decimals);
  builder_.endTag(+TagId::NumberFormat, id);
}

void Loader::genericTag(const SpecialItem& item) {
  if (!item.fields.contains("tag")) fail(item.where, "a tag needs its \"tag\" id");
  const auto tag = static_cast<std::uint32_t>(
      integer(item.fields.at("tag"), item.spec.fields[0], 0, 0xFFFFFFFF, item.where + ".tag"));
  const std::uint32_t id = instance(item.fields, tag, item.where);
  Bytes data;
  write(data, FieldSpec{"hex", FieldType::Words}, item.fields, item.where);
  tagged(tag, id, data.take(), item.json, item.childrenFrom, item.where, item.depth + 1);
}

void Loader::inlineBitmap(const SpecialItem& item) {
  item.noChildren();
  Bytes bytes;
  write(bytes, item.spec.fields[0], item.fields, item.where);
  const auto [width, height, unused] = values(
      ItemSpec{"", ItemShape::Record, 0, 0, {item.spec.fields[1], item.spec.fields[2]}}, item.fields, item.where);
  const std::uint32_t bits =
      item.fields.contains("bitsPerPixel")
          ? word(item.fields.at("bitsPerPixel"), item.spec.fields[3], item.where + ".bitsPerPixel")
          : 32;
  Bytes pixels;
  write(pixels, FieldSpec{"pixels", FieldType::Words}, item.fields, item.where);
  Bytes palette;
  write(palette, FieldSpec{"palette", FieldType::Words}, item.fields, item.where);
  const std::uint64_t line = (std::uint64_t{width} * bits + 31) / 32 * 4;
  bytes.u32(52);
  bytes.u32(width);
  bytes.u32(height);
  bytes.u32(bits);
  bytes.u32(static_cast<std::uint32_t>(std::min<std::uint64_t>(line, 0xFFFFFFFF)));
  bytes.zeros(32);
  bytes.u32(static_cast<std::uint32_t>(pixels.size()));
  bytes.u32(static_cast<std::uint32_t>(palette.size() / 4));
  for (const std::uint8_t b : pixels.take()) bytes.u8(b);
  for (const std::uint8_t b : palette.take()) bytes.u8(b);
  builder_.record(+ItemKind::InlineBitmap, bytes.take());
}

void Loader::cell(const SpecialItem& item) {
  const auto value = [&](std::size_t field) {
    return wordOrFallback(item.spec.fields[field], item.fields, item.where);
  };
  const std::uint32_t row = value(0);
  const std::uint32_t column = value(1);
  if (!builder_.cell(row, column, value(2), value(3))) {
    fail(item.where,
         "the section has a cell at row " + std::to_string(row) + ", column " + std::to_string(column) + " already");
  }
  items(item.json, item.childrenFrom, item.where, item.depth + 1);
}

void Loader::listItem(const SpecialItem& item) {
  item.noChildren();
  // A list item's record lies in the run's data: the list's value at byte 4, its kind at byte 32.
  const auto natural = [&](std::size_t field) {
    return wordOrFallback(item.spec.fields[field], item.fields, item.where);
  };
  Bytes list;
  list.u32(0);
  list.u32(natural(2));
  list.zeros(kListRecordKindOffset - list.size());
  list.u32(natural(1));
  builder_.dataItem(+ItemKind::ListItem, kListItem, natural(0), list.take());
}

void Loader::frame(const SpecialItem& item) {
  item.noChildren();
  // The object's tag, holding the embedded-object item, then the frame item that names the tag.
  const std::uint32_t tag = instance(Json::object(), +TagId::EmbeddedFrame, item.where);
  const auto natural = [&](const char* name) {
    return item.fields.contains(name) ? word(item.fields.at(name), item.spec.fields[1], item.where + "." + name) : 0u;
  };
  const std::uint32_t object = natural("object");
  ObjectLook look;
  look.effect = natural("effect");
  look.flags = natural("flags");
  if (item.fields.contains("rotation")) look.rotation = int32(item.fields.at("rotation"), item.where + ".rotation");
  std::vector<std::int32_t> rect(4);
  if (item.fields.contains("rect")) rect = ints(item.fields.at("rect"), 4, item.where + ".rect");
  const std::uint32_t height = natural("height");
  const std::uint32_t width = natural("width");
  std::vector<std::int32_t> crop(4);
  if (item.fields.contains("crop")) crop = ints(item.fields.at("crop"), 4, item.where + ".crop");
  std::vector<std::uint8_t> embedded = embeddedObject(height, width, crop, look);
  builder_.beginTag(+TagId::EmbeddedFrame, tag, {});
  builder_.nameEmbedded(builder_.nextItemId(), object);
  builder_.changeItem(+ItemKind::EmbeddedObject, builder_.addTypedItem(ItemType::EmbeddedObject, std::move(embedded)));
  builder_.endTag(+TagId::EmbeddedFrame, tag);
  const FrameBorder border = frameBorder(item);
  builder_.dataItem(+ItemKind::Frame, 0, tag, frameRecord(rect, border, directions_));
}

FrameBorder Loader::frameBorder(const SpecialItem& item) {
  FrameBorder border{};
  if (item.fields.contains("border")) {
    const Json& pen = item.fields.at("border");
    if (!pen.is_object()) fail(item.where + ".border", "expected {width, color}");
    const FieldSpec width{"width", FieldType::I32};
    if (pen.contains("width")) border[0] = word(pen.at("width"), width, item.where + ".border.width");
    if (pen.contains("color")) border[1] = color(pen.at("color"), item.where + ".border.color");
  }
  return border;
}

void Loader::tagged(std::uint32_t tag, std::uint32_t id, std::vector<std::uint8_t> data, const Json& json,
                    std::size_t childrenFrom, const std::string& where, int depth) {
  builder_.beginTag(tag, id, std::move(data));
  items(json, childrenFrom, where, depth);
  builder_.endTag(tag, id);
}

void Loader::section(const Json& json, const std::string& where, std::uint32_t index, bool last) {
  if (!json.is_object()) fail(where, "expected a section {type, rect, dpi, items}");
  static const std::set<std::string> known{"type", "rect", "dpi", "items", "name", "flags", "imageFlags", "background"};
  for (const auto& [key, value] : json.items()) {
    if (!known.contains(key)) fail(where, "unknown field " + inQuotes(key) + " of a section");
  }
  if (!json.contains("type")) fail(where, "a section needs its \"type\"");
  const FieldSpec any{"", FieldType::U32};
  const auto type = static_cast<std::uint32_t>(integer(json.at("type"), any, 0, 255, where + ".type"));
  const auto flags = json.contains("flags")
                         ? static_cast<std::uint32_t>(integer(json.at("flags"), any, 0, 0xFFFFFFFF, where + ".flags"))
                         : 0;
  const std::u16string name = json.contains("name") ? text(json.at("name"), where + ".name") : std::u16string();

  builder_.beginSection(static_cast<SectionType>(type), flags, name);
  directions_ = {};
  builder_.origin(where);
  symbols_.clear();
  builder_.changeItem(+ItemKind::Section, index);
  // The name, as hosts give it: the section's information names an item that names the characters.
  Bytes sectionInfo;
  if (name.empty()) {
    sectionInfo.u32(kNoItem);
  } else {
    const std::uint32_t characters = builder_.addTypedItem(ItemType::Characters, utf16Bytes(name));
    const ItemId charactersItem = builder_.nextItemId();
    builder_.changeItem(+ItemKind::Characters, static_cast<std::uint32_t>(name.size()), characters);
    sectionInfo.u32(builder_.nextItemId());
    builder_.changeItem(+ItemKind::SectionName, charactersItem, static_cast<std::uint32_t>(NameFlag::Characters));
  }
  if (builder_.addTypedItem(ItemType::SectionInfo, sectionInfo.take()) != index) {
    fail(where, "sections are numbered in order");  // cannot happen: one information item per section
  }
  if (isVector(type)) {
    if (!json.contains("rect")) fail(where, "a vector section needs its \"rect\"");
    const std::vector<std::int32_t> rect = ints(json.at("rect"), 4, where + ".rect");
    const std::vector<std::int32_t> dpi =
        json.contains("dpi") ? ints(json.at("dpi"), 2, where + ".dpi") : std::vector<std::int32_t>{0, 0};
    if (dpi[0] < 0 || dpi[1] < 0) fail(where + ".dpi", "resolutions cannot be negative");
    const std::uint32_t imageFlags =
        json.contains("imageFlags")
            ? static_cast<std::uint32_t>(integer(json.at("imageFlags"), any, 0, 0xFFFFFFFF, where + ".imageFlags"))
            : 0;
    const std::uint32_t background =
        json.contains("background") ? color(json.at("background"), where + ".background") : 0xFFFFFF;
    Bytes header;
    header.u32(48);
    for (const std::int32_t v : rect) header.i32(v);
    header.i32(dpi[0]);
    header.i32(dpi[1]);
    header.u32(imageFlags);
    header.u32(background);
    header.u32(0);  // a solid brush of the background colour
    header.u32(background);
    header.u32(0);
    builder_.changeItem(+ItemKind::VectorHeader, builder_.addTypedItem(ItemType::VectorHeader, header.take()));
    directions_ = {(imageFlags & static_cast<std::uint32_t>(ImageFlag::MirrorX)) != 0,
                   (imageFlags & static_cast<std::uint32_t>(ImageFlag::MirrorY)) != 0};
  }
  if (type == +SectionType::Bitmap && json.contains("rect")) {
    // A bitmap's information: two words of the host's, then its width and height.
    const std::vector<std::int32_t> rect = ints(json.at("rect"), 4, where + ".rect");
    Bytes info;
    info.zeros(8);
    info.u32(static_cast<std::uint32_t>(std::abs(std::int64_t{rect[2]} - rect[0]) & 0xFFFFFFFF));
    info.u32(static_cast<std::uint32_t>(std::abs(std::int64_t{rect[3]} - rect[1]) & 0xFFFFFFFF));
    builder_.changeItem(+ItemKind::BitmapHeader, builder_.addTypedItem(ItemType::BitmapInfo, info.take()));
  }
  if (json.contains("items")) {
    const Json& list = json.at("items");
    if (!list.is_array()) fail(where + ".items", "expected a list of items");
    // A section's own items are the places that a failure is told by, and their children in them.
    // The texts of an unshown section, as speaker notes are, are read for what they say and drawn nowhere anyway.
    looseText_ = isDrawing(static_cast<SectionType>(type)) && isShown(flags);
    const zvt::ScopeExit drawn([&] { looseText_ = false; });
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = where + ".items[" + std::to_string(i) + "]";
      builder_.origin(at);
      child(list[i], at, 1);
    }
  }
  builder_.origin(where);
  builder_.changeItem(+ItemKind::Break,
                      static_cast<std::uint32_t>(last ? BreakKind::DocumentEnd : BreakKind::SectionEnd));
  builder_.endSection();
}

void Loader::document(const Json& json, const std::string& where) {
  if (!json.is_object()) fail(where, "expected a document {\"sections\": [...]}");
  for (const auto& [key, value] : json.items()) {
    if (key != "sections" && key != "embedded" && key != "runLength") fail(where, "unknown field " + inQuotes(key));
  }
  if (!json.contains("sections") || !json.at("sections").is_array()) fail(where, "expected \"sections\": [...]");
  const Json& sections = json.at("sections");
  const std::string prefix = where.empty() ? "" : where + ".";
  for (std::size_t i = 0; i < sections.size(); ++i) {
    section(sections[i], prefix + "sections[" + std::to_string(i) + "]", static_cast<std::uint32_t>(i),
            i + 1 == sections.size());
  }
  if (!json.contains("embedded")) return;
  const Json& embedded = json.at("embedded");
  if (!embedded.is_object()) fail(prefix + "embedded", "expected an object of documents by id");
  if (embeddingDepth_ >= kMaxEmbeddingDepth) fail(prefix + "embedded", "documents embed too deeply");
  for (const auto& [key, value] : embedded.items()) {
    std::string at = prefix;
    at += "embedded.";
    at += key;
    if (key.empty() || key.size() > 9 || key.find_first_not_of("0123456789") != std::string::npos) {
      fail(at, "an embedded document's id is a decimal number");
    }
    std::uint32_t runLength = kDefaultRunLength;
    if (value.is_object() && value.contains("runLength")) {
      const FieldSpec any{"", FieldType::U32};
      runLength =
          static_cast<std::uint32_t>(integer(value.at("runLength"), any, 1, chunk::kMaxItemsPerRun, at + ".runLength"));
    }
    DocumentBuilder builder(runLength);
    Loader(builder, embeddingDepth_ + 1).document(value, at);
    builder_.addEmbedded(static_cast<std::uint32_t>(std::stoul(key)), builder.finish());
  }
}

/// Refuses text that nests deeper than the limit before the parser sees it.
void checkDepth(std::string_view json) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth)
        fail("", "at byte " + std::to_string(i) + ": nesting deeper than " + std::to_string(kMaxJsonDepth));
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

}  // namespace

/// Reads the text again only to find where the parser gave up: the library names the place of a syntax error in its
/// message, but not of a number too large for a double.
class FailurePlace : public nlohmann::json_sax<Json> {
public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    byte_ = position;
    return false;
  }

  /// "at line L, column C" of the byte at which the parser stopped in `text`.
  static std::string of(std::string_view text) {
    FailurePlace place;
    Json::sax_parse(text, &place);
    const std::string_view before = text.substr(0, std::min(place.byte_, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t column = lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return "at line " + std::to_string(line) + ", column " + std::to_string(column);
  }

private:
  std::size_t byte_ = 0;
};

/// The library's message without its own prefix ("[json.exception.parse_error.101] ").
std::string withoutPrefix(const std::string& message) {
  const auto bracket = message.find("] ");
  return bracket == std::string::npos ? message : message.substr(bracket + 2);
}

std::unique_ptr<Document> loadDocument(std::string_view text) {
  checkDepth(text);
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& e) {
    fail("", "invalid JSON: " + withoutPrefix(e.what()));
  } catch (const Json::exception& e) {
    // A number beyond the range of a double.
    fail("", "invalid JSON: " + withoutPrefix(e.what()) + " " + FailurePlace::of(text));
  }
  std::uint32_t runLength = kDefaultRunLength;
  if (json.is_object() && json.contains("runLength")) {
    const Json& value = json.at("runLength");
    if (!value.is_number_integer() || value.get<std::int64_t>() < 1 ||
        value.get<std::int64_t>() > chunk::kMaxItemsPerRun) {
      fail("runLength", "expected an integer from 1 to 65536");
    }
    runLength = value.get<std::uint32_t>();
  }
  DocumentBuilder builder(runLength);
  Loader(builder, 0).document(json, "");
  return builder.finish();
}

std::unique_ptr<Document> loadDocumentFile(const std::filesystem::path& path) {
  // A folder opens as a stream that reads nothing, which would pass for a document that is empty.
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    throw DocumentError(path.string() + ": cannot be read: it is a folder");
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    const int reason = errno;
    throw DocumentError(path.string() + ": cannot be read" +
                        (reason != 0 ? ": " + std::generic_category().message(reason) : std::string()));
  }
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return loadDocument(text.str());
  } catch (const DocumentError& e) {
    throw DocumentError(path.filename().string() + ": " + e.what());
  }
}

}  // namespace host
