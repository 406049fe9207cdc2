#include "host/document/Document.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <mutex>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "abi/ChunkRecords.h"
#include "abi/Records.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Saturate.h"

namespace host {
namespace {

// The documents alive now, so that a handle from the engine can be checked before it is followed.
struct LiveDocuments {
  std::mutex mutex;
  std::set<const Document*> documents;
};

LiveDocuments& live() {
  static LiveDocuments documents;
  return documents;
}

void pad4(std::vector<std::uint8_t>& bytes) {
  while (bytes.size() % 4 != 0) bytes.push_back(0);
}

std::uint32_t append(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& bytes) {
  pad4(to);
  const auto offset = static_cast<std::uint32_t>(to.size());
  to.insert(to.end(), bytes.begin(), bytes.end());
  return offset;
}

/// The image flags that a page's mirror and turn are made of.
constexpr std::uint32_t kOrientation = static_cast<std::uint32_t>(ImageFlag::MirrorX) |
                                       static_cast<std::uint32_t>(ImageFlag::MirrorY) |
                                       static_cast<std::uint32_t>(ImageFlag::Rotations);
constexpr std::size_t kImageFlagsAt = offsetof(SOVECTORHEADERtag, imageFlags);

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

void writeU32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  if (at + sizeof value <= bytes.size()) std::memcpy(bytes.data() + at, &value, sizeof value);
}

/// Moves a frame's origin along each axis that `mirrors` reverses to the other end of the frame, where the section's
/// directions now start; `ownMirrors` are the axes that its origin was given for.
void moveFrameOrigin(std::span<std::uint8_t> frame, std::uint32_t mirrors, std::uint32_t ownMirrors) {
  const auto move = [&](ImageFlag axis, std::size_t origin, std::size_t size) {
    const auto flag = static_cast<std::uint32_t>(axis);
    if ((mirrors & flag) == 0) return;
    const auto from = static_cast<std::int64_t>(static_cast<std::int32_t>(readU32(frame, origin)));
    const std::int64_t length = readU32(frame, size);
    writeU32(frame, origin,
             static_cast<std::uint32_t>(zvt::saturate((ownMirrors & flag) ? from - length : from + length)));
  };
  move(ImageFlag::MirrorX, offsetof(SOFRAMEtag, originX), offsetof(SOFRAMEtag, width));
  move(ImageFlag::MirrorY, offsetof(SOFRAMEtag, originY), offsetof(SOFRAMEtag, height));
}

}  // namespace

Document::Document() {
  const std::scoped_lock lock(live().mutex);
  live().documents.insert(this);
}

Document::~Document() {
  const std::scoped_lock lock(live().mutex);
  live().documents.erase(this);
}

HCHUNKER Document::handle() const { return reinterpret_cast<HCHUNKER>(const_cast<Document*>(this)); }

const Document* Document::from(HCHUNKER handle) {
  const auto* document = reinterpret_cast<const Document*>(handle);
  const std::scoped_lock lock(live().mutex);
  return live().documents.contains(document) ? document : nullptr;
}

const CHCHANGEITEMtag* Document::item(ItemId id) const {
  const Run* found = run(chunk::runOf(id));
  if (!found || chunk::indexOf(id) >= found->items.size()) return nullptr;
  return &found->items[chunk::indexOf(id)];
}

const Document* Document::embeddedAsShown(std::uint32_t objectId) const {
  const Document* graphic = embedded(objectId);
  if (graphic == nullptr || !embeddedNames().contains(objectId)) return graphic;
  return &graphic->onPage(imageFlagsAt(objectId));
}

std::uint32_t Document::imageFlagsAt(ItemId id) const {
  const Run* holder = run(chunk::runOf(id));
  if (holder == nullptr || holder->section >= sections_.size()) return 0;
  const Section& section = sections_[holder->section];
  for (std::uint32_t index = section.firstRun; index - section.firstRun < section.runCount; ++index) {
    const Run* read = run(index);
    if (read == nullptr) break;
    for (const CHCHANGEITEMtag& item : read->items) {
      if (item.kind != +ItemKind::VectorHeader) continue;
      const std::vector<std::uint8_t>* header = typedItem(ItemType::VectorHeader, item.value1);
      return header ? readU32(*header, kImageFlagsAt) : 0;
    }
  }
  return 0;
}

const Document& Document::onPage(std::uint32_t pageFlags) const {
  const std::uint32_t page = pageFlags & kOrientation;
  if (page == 0) return *this;
  std::unique_ptr<Document>& made = onPages_[page];
  if (made) return *made;
  made = std::unique_ptr<Document>(new Document);
  Document& shown = *made;
  shown.source_ = source_ ? source_ : this;
  shown.pageFlags_ = zvt::PageTransform::onPage(page, pageFlags_);
  shown.sections_ = sections_;
  shown.runs_ = runs_;
  shown.typedItems_ = typedItems_;
  shown.tags_ = tags_;
  shown.cells_ = cells_;
  shown.origins_ = origins_;
  for (auto& [key, bytes] : shown.typedItems_) {
    if (key.first != ItemType::VectorHeader) continue;
    writeU32(bytes, kImageFlagsAt, zvt::PageTransform::onPage(page, readU32(bytes, kImageFlagsAt)));
  }
  for (std::uint32_t index = 0; index < shown.runs_.size(); ++index) {
    Run& run = shown.runs_[index];
    const std::uint32_t own = imageFlagsAt(chunk::itemId(index, 0));
    for (const CHCHANGEITEMtag& item : run.items) {
      if (item.kind != +ItemKind::Frame || std::size_t{item.value3} + sizeof(SOFRAMEtag) > run.data.size()) continue;
      moveFrameOrigin(std::span(run.data).subspan(item.value3, sizeof(SOFRAMEtag)), page, own);
    }
  }
  return shown;
}

ItemId Document::next(ItemId id) const {
  const std::uint32_t runIndex = chunk::runOf(id);
  const Run* found = run(runIndex);
  if (!found) return kNoItem;
  if (chunk::indexOf(id) + 1 < found->items.size()) return id + 1;
  for (std::uint32_t later = runIndex + 1; later < runs_.size(); ++later) {
    if (!runs_[later].items.empty()) return chunk::itemId(later, 0);
  }
  return kNoItem;
}

const std::vector<std::uint8_t>* Document::typedItem(ItemType type, std::uint32_t id) const {
  const auto found = typedItems_.find({type, id});
  return found == typedItems_.end() ? nullptr : &found->second;
}

ItemId Document::findTag(std::uint32_t tag, std::uint32_t instance) const {
  if (instance == chunk::kAnyInstance) {
    const auto found = tags_.lower_bound({tag, 0});
    return found != tags_.end() && found->first.first == tag ? found->second : kNoItem;
  }
  const auto found = tags_.find({tag, instance});
  return found == tags_.end() ? kNoItem : found->second;
}

const Document* Document::embedded(std::uint32_t objectId) const {
  if (source_) return source_->embedded(objectId);
  if (const auto named = embeddedByItem_.find(objectId); named != embeddedByItem_.end()) objectId = named->second;
  const auto found = embedded_.find(objectId);
  return found == embedded_.end() ? nullptr : found->second.get();
}

const Document::Cell* Document::cell(std::uint32_t section, std::uint32_t row, std::uint32_t column) const {
  const auto found = cells_.find({section, row, column});
  return found != cells_.end() ? &found->second : nullptr;
}

DocumentBuilder::DocumentBuilder(std::uint32_t runLength)
    : runLength_(std::clamp<std::uint32_t>(runLength, 1, chunk::kMaxItemsPerRun)),
      document_(std::make_unique<Document>()) {}

void DocumentBuilder::beginSection(SectionType type, std::uint32_t flags, std::u16string name) {
  if (sectionOpen_) throw std::logic_error("DocumentBuilder: a section is open already");
  sectionOpen_ = true;
  Section section;
  section.type = type;
  section.flags = flags;
  section.name = std::move(name);
  section.firstRun = static_cast<std::uint32_t>(document_->runs_.size());
  document_->sections_.push_back(std::move(section));
  pending_.clear();
}

void DocumentBuilder::origin(std::string where) { document_->origins_[nextItemId()] = std::move(where); }

ItemId DocumentBuilder::nextItemId() const {
  const auto n = static_cast<std::uint32_t>(pending_.size());
  return chunk::itemId(document_->sections_.back().firstRun + n / runLength_, n % runLength_);
}

void DocumentBuilder::changeItem(std::uint32_t kind, std::uint32_t value1, std::uint32_t value2, std::uint32_t value3) {
  pending_.push_back({{kind, value1, value2, value3}, {}, {}});
}

void DocumentBuilder::record(std::uint32_t kind, std::vector<std::uint8_t> bytes) {
  pending_.push_back({{kind, 0, static_cast<std::uint32_t>(bytes.size()), 0}, std::move(bytes), {}});
}

void DocumentBuilder::text(std::u16string characters) {
  pending_.push_back(
      {{+ItemKind::Text, 0, static_cast<std::uint32_t>(characters.size()), 0}, {}, std::move(characters)});
}

void DocumentBuilder::dataItem(std::uint32_t kind, std::uint32_t value1, std::uint32_t value2,
                               std::vector<std::uint8_t> data) {
  pending_.push_back({{kind, value1, value2, 0}, std::move(data), {}});
}

void DocumentBuilder::beginTag(std::uint32_t tag, std::uint32_t instance, std::vector<std::uint8_t> data) {
  dataItem(+ItemKind::BeginTag, tag, instance, std::move(data));
}

void DocumentBuilder::endTag(std::uint32_t tag, std::uint32_t instance) {
  changeItem(+ItemKind::EndTag, tag, instance, 0);
}

std::uint32_t DocumentBuilder::addTypedItem(ItemType type, std::vector<std::uint8_t> bytes) {
  const std::uint32_t id = nextTypedId_[type]++;
  document_->typedItems_[{type, id}] = std::move(bytes);
  return id;
}

void DocumentBuilder::addEmbedded(std::uint32_t objectId, std::unique_ptr<Document> document) {
  document_->embedded_[objectId] = std::move(document);
}

void DocumentBuilder::endSection() {
  if (!sectionOpen_) throw std::logic_error("DocumentBuilder: no section is open");
  sectionOpen_ = false;
  Document& document = *document_;
  Section& section = document.sections_.back();
  const auto sectionIndex = static_cast<std::uint32_t>(document.sections_.size() - 1);

  for (std::size_t first = 0; first < pending_.size() || first == 0; first += runLength_) {
    Run run;
    run.section = sectionIndex;
    const auto runIndex = static_cast<std::uint32_t>(document.runs_.size());
    if (runIndex > chunk::runOf(kNoItem - 1)) throw std::length_error("too many runs: at most 65535");
    const std::size_t last = std::min(pending_.size(), first + runLength_);
    for (std::size_t i = first; i < last; ++i) {
      PendingItem& pending = pending_[i];
      CHCHANGEITEMtag item = pending.item;
      if (item.kind == +ItemKind::Text) {
        item.value1 = static_cast<std::uint32_t>(run.text.size());
        run.text += pending.text;
      } else if (item.kind >= +ItemKind::FirstRecord) {
        item.value1 = append(run.records, pending.bytes);
      } else if (!pending.bytes.empty()) {
        item.value3 = append(run.data, pending.bytes);
      }
      if (item.kind == +ItemKind::BeginTag) {
        document.tags_.emplace(std::pair{item.value1, item.value2}, chunk::itemId(runIndex, run.items.size()));
      }
      run.items.push_back(item);
    }
    document.runs_.push_back(std::move(run));
    ++section.runCount;
    if (last >= pending_.size()) break;
  }
  pending_.clear();
}

bool DocumentBuilder::cell(std::uint32_t row, std::uint32_t column, std::uint32_t formatFlags,
                           std::uint32_t formatReference) {
  const auto section = static_cast<std::uint32_t>(document_->sections_.size() - 1);
  const ItemId item = nextItemId();
  if (!document_->cells_.try_emplace({section, row, column}, Document::Cell{item, formatFlags, formatReference}).second)
    return false;
  changeItem(+ItemKind::DataCell, row, column, 0);
  return true;
}

void DocumentBuilder::nameEmbedded(ItemId item, std::uint32_t objectId) { document_->embeddedByItem_[item] = objectId; }

std::unique_ptr<Document> DocumentBuilder::finish() {
  if (sectionOpen_) endSection();
  return std::move(document_);
}

std::string Document::origin(ItemId id) const {
  const auto after = origins_.upper_bound(id);
  return after == origins_.begin() ? std::string{} : std::prev(after)->second;
}

namespace {

/// The steps of a place as the loader spells it: "sections[0].items[2][1]" is "sections", "[0]", ".items", "[2]"
/// and "[1]".
std::vector<std::string_view> steps(std::string_view place) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 1; i <= place.size(); ++i) {
    if (i == place.size() || place[i] == '.' || place[i] == '[') {
      out.push_back(place.substr(start, i - start));
      start = i;
    }
  }
  return out;
}

std::string joined(const std::vector<std::string_view>& steps, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += steps[i];
  return out;
}

}  // namespace

std::string Document::lastRead() const {
  if (!lastRead_) return {};
  const std::string first = origin(lastRead_->first);
  const std::string last = origin(lastRead_->second);
  if (first == last) return first;
  // What is read comes in runs, which may start or end deep in an item's children: the range is named by the items
  // it spans where its ends part, or by the one that holds both, since a child at a run's edge says nothing of what
  // the reader did.
  const std::vector<std::string_view> a = steps(first);
  const std::vector<std::string_view> b = steps(last);
  std::size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  if (common == 0) return first + " to " + last;
  if (common == a.size() || common == b.size()) return joined(a, common);
  return joined(a, common + 1) + " to " + joined(b, common + 1);
}

std::optional<std::uint32_t> Document::sectionOfPage(std::uint32_t page) const {
  std::uint32_t pages = 0;
  for (std::uint32_t index = 0; index < sections_.size(); ++index) {
    if (isShownPage(sections_[index].flags) && ++pages == page) return index;
  }
  return std::nullopt;
}

std::uint32_t Document::walkPageOf(std::uint32_t section) const {
  const auto last = sections_.begin() + std::min<std::size_t>(section + std::size_t{1}, sections_.size());
  return static_cast<std::uint32_t>(
      std::count_if(sections_.begin(), last, [](const Section& section) { return countsAsPage(section.flags); }));
}

}  // namespace host
