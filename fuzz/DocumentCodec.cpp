/*
 * Turns a host document into a plain model and back, and the model into bytes and back. takeApart
 * flattens the runs of a section into one list in which each item holds a copy of its own bytes,
 * and build replays that list through a DocumentBuilder. encode and decode spell the model as
 * little-endian 32-bit numbers and length-prefixed byte strings, with no field names or markers
 * between them. write and read must therefore visit the same fields in the same order, and a
 * change to one needs the same change in the other.
 */
#include "DocumentCodec.h"

#include <algorithm>

namespace fuzz {
namespace {

/// Data items besides tags: their third value is the offset of their bytes in the run's data.
bool carriesData(std::uint32_t kind) {
  return kind == +ItemKind::BeginTag || kind == +ItemKind::Palette || kind == +ItemKind::Frame;
}

/// 16-bit characters from their bytes; an odd last byte is dropped.
std::u16string characters(const std::vector<std::uint8_t>& bytes) {
  std::u16string out(bytes.size() / 2, u'\0');
  // Low byte first: the bytes 0x41 0x00 become u'A'.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return out;
}

// The range has no upper end, so an unknown high kind counts as a record too.
bool isRecord(std::uint32_t kind) { return kind >= +ItemKind::FirstRecord; }

/// A tag's id holds the byte length of its data in its lower 16 bits.
std::uint32_t tagDataLength(std::uint32_t tag) { return tag & 0xFFFFu; }

// The section's runs are consecutive in the document. Their boundaries are dropped here; only the
// model's runLength remains of them.
SectionModel takeApart(const host::Document& document, const host::Section& section) {
  SectionModel model;
  model.type = static_cast<std::uint32_t>(section.type);
  model.flags = section.flags;
  model.name = section.name;
  for (std::uint32_t index = section.firstRun; index < section.firstRun + section.runCount; ++index) {
    const host::Run& run = *document.run(index);
    // A data item's bytes reach to the next data item's, or to the end of the run's data.
    std::vector<std::uint32_t> dataStarts;
    for (const CHCHANGEITEMtag& item : run.items) {
      // An offset past the data starts nothing, and such an item gets no bytes below either. A tag
      // without data still counts here, so its offset ends the bytes of the item before it.
      if (carriesData(item.kind) && item.value3 < run.data.size()) dataStarts.push_back(item.value3);
    }
    // Items need not come in the order of their offsets, and upper_bound needs a sorted list.
    std::sort(dataStarts.begin(), dataStarts.end());
    for (const CHCHANGEITEMtag& item : run.items) {
      ItemModel out{item, {}};
      if (item.kind == +ItemKind::Text) {
        // Both ends are clamped to the run's text: in a text of 10 characters, an item at 8 with a
        // count of 5 gets 2 characters, and an item at 12 gets none.
        const std::size_t first = std::min<std::size_t>(item.value1, run.text.size());
        const std::size_t count = std::min<std::size_t>(item.value2, run.text.size() - first);
        const auto* text = reinterpret_cast<const std::uint8_t*>(run.text.data() + first);
        out.bytes.assign(text, text + count * 2);
      } else if (isRecord(item.kind)) {
        const std::size_t first = std::min<std::size_t>(item.value1, run.records.size());
        const std::size_t count = std::min<std::size_t>(item.value2, run.records.size() - first);
        out.bytes.assign(run.records.data() + first, run.records.data() + first + count);
      } else if (carriesData(item.kind) && item.value3 < run.data.size() &&
                 (item.kind != +ItemKind::BeginTag || tagDataLength(item.value1) != 0)) {
        // Looks for a strictly greater start, so items that share an offset get the same bytes.
        // With 10 bytes of data and starts 0, 4 and 4, the first item gets bytes 0 to 3 and the
        // other two both get 4 to 9.
        const auto next = std::upper_bound(dataStarts.begin(), dataStarts.end(), item.value3);
        const std::size_t end = next == dataStarts.end() ? run.data.size() : *next;
        out.bytes.assign(run.data.data() + item.value3, run.data.data() + end);
      }
      model.items.push_back(std::move(out));
    }
  }
  return model;
}

// The binary spelling.

class Writer {
public:
  void u32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  // The length counts bytes, not characters: a name of 3 characters is stored as the number 6 and
  // 6 bytes.
  void string(std::span<const std::uint8_t> bytes) {
    u32(static_cast<std::uint32_t>(bytes.size()));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
  std::vector<std::uint8_t> bytes_;
};

/// Reads what is there; past the end every value is 0 and every string empty, so any input decodes.
class Reader {
public:
  // Refers to the caller's bytes without copying them, so they must outlive the reader.
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint32_t u32() {
    std::uint32_t value = 0;
    // Input that ends inside a number leaves the missing high bytes 0: a final 0x05 0x01 reads as
    // 0x0105, which is 261.
    for (int shift = 0; shift < 32 && at_ < bytes_.size(); shift += 8) value |= std::uint32_t{bytes_[at_++]} << shift;
    return value;
  }
  /// A count of things that take at least `smallest` bytes each, capped by what is left.
  std::uint32_t count(std::size_t smallest) {
    // Keeps the resize calls in read in proportion to the input: a count of 0xFFFFFFFF with 200
    // bytes left, for items of at least 20, gives 10.
    return static_cast<std::uint32_t>(std::min<std::size_t>(u32(), left() / smallest));
  }
  std::vector<std::uint8_t> string() {
    const std::size_t length = std::min<std::size_t>(u32(), left());
    std::vector<std::uint8_t> out(bytes_.data() + at_, bytes_.data() + at_ + length);
    at_ += length;
    return out;
  }

private:
  std::size_t left() const { return bytes_.size() - at_; }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

void write(Writer& out, const DocumentModel& model, int depth) {
  out.u32(model.runLength);
  out.u32(static_cast<std::uint32_t>(model.sections.size()));
  for (const SectionModel& section : model.sections) {
    out.u32(section.type);
    out.u32(section.flags);
    out.string({reinterpret_cast<const std::uint8_t*>(section.name.data()), section.name.size() * 2});
    out.u32(static_cast<std::uint32_t>(section.items.size()));
    for (const ItemModel& item : section.items) {
      out.u32(item.item.kind);
      out.u32(item.item.value1);
      out.u32(item.item.value2);
      out.u32(item.item.value3);
      out.string(item.bytes);
    }
  }
  out.u32(static_cast<std::uint32_t>(model.typedItems.size()));
  for (const auto& [type, bytes] : model.typedItems) {
    out.u32(type);
    out.string(bytes);
  }
  // At the depth limit the count is written as 0 and deeper documents are left out, so that read,
  // which stops at the same depth, finds the names right after it.
  const bool nest = depth < kMaxEmbeddingDepth;
  out.u32(nest ? static_cast<std::uint32_t>(model.embedded.size()) : 0);
  if (nest) {
    for (const DocumentModel& embedded : model.embedded) {
      // The parent writes the object id, because a document's own spelling does not contain it.
      // The outermost document's id is not stored.
      out.u32(embedded.objectId);
      write(out, embedded, depth + 1);
    }
  }
  out.u32(static_cast<std::uint32_t>(model.embeddedNames.size()));
  for (const auto& [item, object] : model.embeddedNames) {
    out.u32(item);
    out.u32(object);
  }
}

/// The smallest spellings of a section, an item, a typed item and an embedded document.
constexpr std::size_t kSectionBytes = 16;
// Kind, three values and a byte length, 4 bytes each. A size larger than the real minimum would
// make count cut off valid items near the end of the input.
constexpr std::size_t kItemBytes = 20;
constexpr std::size_t kTypedItemBytes = 8;
// The object id, the run length and four counts of 0 (sections, typed items, embedded documents,
// names): 6 times 4 bytes.
constexpr std::size_t kEmbeddedBytes = 24;
constexpr std::size_t kNameBytes = 8;

DocumentModel read(Reader& in, int depth) {
  DocumentModel model;
  model.runLength = in.u32();
  model.sections.resize(in.count(kSectionBytes));
  for (SectionModel& section : model.sections) {
    section.type = in.u32();
    section.flags = in.u32();
    const std::vector<std::uint8_t> name = in.string();
    section.name = characters(name);
    section.items.resize(in.count(kItemBytes));
    for (ItemModel& item : section.items) {
      // A braced list is evaluated from left to right, so the four reads happen in the order in
      // which write stored them; function arguments would not promise that.
      item.item = {in.u32(), in.u32(), in.u32(), in.u32()};
      item.bytes = in.string();
    }
  }
  model.typedItems.resize(in.count(kTypedItemBytes));
  for (auto& [type, bytes] : model.typedItems) {
    type = in.u32();
    bytes = in.string();
  }
  const std::uint32_t embedded = in.count(kEmbeddedBytes);
  // Whatever the count says, nothing is read below the depth limit, which bounds the recursion on
  // arbitrary input.
  for (std::uint32_t i = 0; i < embedded && depth < kMaxEmbeddingDepth; ++i) {
    const std::uint32_t object = in.u32();
    model.embedded.push_back(read(in, depth + 1));
    model.embedded.back().objectId = object;
  }
  model.embeddedNames.resize(in.count(kNameBytes));
  for (auto& [item, object] : model.embeddedNames) {
    item = in.u32();
    object = in.u32();
  }
  return model;
}

}  // namespace

// Recurses into embedded documents without a depth limit; it is encode that leaves out the deepest
// ones.
DocumentModel takeApart(const host::Document& document) {
  DocumentModel model;
  // Every run but a section's last is full, so the first run's length is the document's run length.
  model.runLength = chunk::kMaxItemsPerRun;
  for (const host::Section& section : document.sections()) {
    // A single run is also the last one and may be partly filled, so it tells nothing. Runs of 50,
    // 50 and 7 items give 50; one run of 7 leaves the value as it was.
    if (section.runCount > 1)
      model.runLength = static_cast<std::uint32_t>(document.run(section.firstRun)->items.size());
    model.sections.push_back(takeApart(document, section));
  }
  // Only the type is taken from the key.
  for (const auto& [key, bytes] : document.typedItems()) model.typedItems.emplace_back(+key.first, bytes);
  for (const auto& [object, embedded] : document.embeddedDocuments()) {
    model.embedded.push_back(takeApart(*embedded));
    model.embedded.back().objectId = object;
  }
  for (const auto& [item, object] : document.embeddedNames()) model.embeddedNames.emplace_back(item, object);
  return model;
}

std::unique_ptr<host::Document> build(const DocumentModel& model) {
  host::DocumentBuilder builder(model.runLength);
  for (const SectionModel& section : model.sections) {
    builder.beginSection(static_cast<SectionType>(section.type), section.flags, section.name);
    for (const ItemModel& item : section.items) {
      const CHCHANGEITEMtag& change = item.item;
      // The kinds are tested in the same order as in takeApart, so each item goes back the way its
      // bytes were taken. For text and records the item's values are not passed on, since they
      // were positions in the old run.
      if (change.kind == +ItemKind::Text) {
        builder.text(characters(item.bytes));
      } else if (isRecord(change.kind)) {
        builder.record(change.kind, item.bytes);
      } else if (carriesData(change.kind) && !item.bytes.empty()) {
        builder.dataItem(change.kind, change.value1, change.value2, item.bytes);
      } else {
        // Also takes data items without bytes, such as a tag whose id gives length 0; their third
        // value is passed on unchanged.
        builder.changeItem(change.kind, change.value1, change.value2, change.value3);
      }
    }
    builder.endSection();
  }
  for (const auto& [type, bytes] : model.typedItems) builder.addTypedItem(static_cast<ItemType>(type), bytes);
  // The inner build finishes the embedded document with a builder and run length of its own before
  // it is added here.
  for (const DocumentModel& embedded : model.embedded) builder.addEmbedded(embedded.objectId, build(embedded));
  for (const auto& [item, object] : model.embeddedNames) builder.nameEmbedded(item, object);
  return builder.finish();
}

std::vector<std::uint8_t> encode(const DocumentModel& model) {
  Writer out;
  write(out, model, 0);
  return out.take();
}

// Bytes left over after the last name are ignored, so encoding the result need not give the same
// bytes again.
DocumentModel decode(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  return read(in, 0);
}

}  // namespace fuzz
