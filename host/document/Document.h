// A document as the host holds it: the chunk stream of its sections, in runs, with the typed items and the
// embedded documents that its items refer to. A document never changes once built, so the engine may keep
// pointers into its runs for as long as the document lives.
//
// A DocumentBuilder makes one: sections of items, each item a kind and three values, records with their bytes,
// text items with their characters, tags with their data. The builder cuts each section into runs of a given
// number of items and places every item's text, data and bytes into its run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "abi/Chunk.h"

namespace host {

struct Run {
  std::uint32_t section = 0;
  std::vector<CHCHANGEITEMtag> items;
  std::u16string text;
  std::vector<std::uint8_t> data;
  std::vector<std::uint8_t> records;
  ItemId endItem = kNoItem;
};

struct Section {
  SectionType type = SectionType::Vector;
  std::uint32_t flags = 0;
  std::u16string name;
  std::uint32_t firstRun = 0;
  std::uint32_t runCount = 0;
};

class Document {
public:
  Document();
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  HCHUNKER handle() const;
  /// The document behind a handle, or null for a handle that names no live document.
  static const Document* from(HCHUNKER handle);

  const std::vector<Section>& sections() const { return sections_; }
  const std::vector<Run>& runs() const { return runs_; }
  const Run* run(std::uint32_t index) const { return index < runs_.size() ? &runs_[index] : nullptr; }
  const CHCHANGEITEMtag* item(ItemId id) const;
  /// The id after `id`, crossing into the next run; kNoItem after the last.
  ItemId next(ItemId id) const;

  const std::vector<std::uint8_t>* typedItem(ItemType type, std::uint32_t id) const;
  ItemId findTag(std::uint32_t tag, std::uint32_t instance) const;

  /// A sheet's cell: its change item and how its numbers are formatted.
  struct Cell {
    ItemId item = kNoItem;
    std::uint32_t formatFlags = 0;
    std::uint32_t formatReference = kNoItem;
  };
  /// The cell at a row and a column of section `section`, or null.
  const Cell* cell(std::uint32_t section, std::uint32_t row, std::uint32_t column) const;

  /// An embedded document by its object id, or by the change item of an embedded-object item that names it; null
  /// when there is none.
  const Document* embedded(std::uint32_t objectId) const;
  /// The embedded document as the page of the frame that names it shows it, when the change item of the frame's
  /// embedded-object item names it: its sections draw with that page's mirror and turn on top of their own. By its
  /// object id alone (as an image tile names it) it is the document itself. Null when there is none.
  const Document* embeddedAsShown(std::uint32_t objectId) const;
  /// The image flags of the section that holds item `id`; 0 when the item or the section's header is missing.
  std::uint32_t imageFlagsAt(ItemId id) const;
  /// This document drawn on a page of image flags `pageFlags`: each section's header has the page's mirror and turn
  /// on top of its own, and each frame its origin at the corner where the mirrored directions start. Made once for
  /// each mirror and turn and kept as long as this document; this document itself when the page neither mirrors
  /// nor turns.
  const Document& onPage(std::uint32_t pageFlags) const;
  /// The mirror and turn of the page that this document is drawn on, as image flags; 0 for the document as spelled.
  /// Its own drawings carry them in their headers; the host draws its bitmap sections with them.
  std::uint32_t pageFlags() const { return pageFlags_; }

  /// Everything the document holds besides its runs, for a tool that takes a document apart and builds it again.
  const std::map<std::pair<ItemType, std::uint32_t>, std::vector<std::uint8_t>>& typedItems() const {
    return typedItems_;
  }
  const std::map<std::uint32_t, std::unique_ptr<Document>>& embeddedDocuments() const {
    return source_ ? source_->embedded_ : embedded_;
  }
  const std::map<ItemId, std::uint32_t>& embeddedNames() const {
    return source_ ? source_->embeddedByItem_ : embeddedByItem_;
  }
  /// The text items that stand among a drawing section's items or a group's, outside anything that holds a text: the
  /// engine draws them nowhere.
  const std::vector<ItemId>& looseTexts() const { return source_ ? source_->looseTexts_ : looseTexts_; }

  /// The section of page `page`, counted from 1, or none. A page is a section that the engine's walk counts as one
  /// and that is shown (isShownPage): skipped sections and unshown ones, speaker notes among them, are none.
  std::optional<std::uint32_t> sectionOfPage(std::uint32_t page) const;
  /// The number that the engine's walk gives section `section` as a page: unshown sections count there.
  std::uint32_t walkPageOf(std::uint32_t section) const;
  /// Whether the engine's walk can give one page of this document alone (walkKeepsToPages).
  bool walkChoosesPages() const { return sections_.empty() || walkKeepsToPages(sections_.front().type); }

  /// Where item `id` comes from in the document's spelling: "sections[0].items[3]", or the section alone for the
  /// items that the loader adds around its items. Empty for a document that was not spelled.
  std::string origin(ItemId id) const;
  /// What the engine read last through the chunk-access functions, as a place in the document's spelling: the run it
  /// fetched, or the item it asked for. The engine reads a run's items in memory, so this is as near as the host
  /// knows where it stopped. Empty before it read anything.
  std::string lastRead() const;
  /// The chunk-access functions note what they hand out.
  void noteRead(ItemId first, ItemId last) const { lastRead_ = {first, last}; }

private:
  friend class DocumentBuilder;

  std::vector<Section> sections_;
  std::vector<Run> runs_;
  std::map<std::pair<ItemType, std::uint32_t>, std::vector<std::uint8_t>> typedItems_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, ItemId> tags_;  ///< (tag, instance) to its first begin item.
  std::map<std::uint32_t, std::unique_ptr<Document>> embedded_;
  std::map<ItemId, std::uint32_t> embeddedByItem_;
  std::vector<ItemId> looseTexts_;
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, Cell> cells_;  ///< by section, row, column
  std::map<ItemId, std::string> origins_;  ///< by the first item that each place of the spelling gave
  mutable std::optional<std::pair<ItemId, ItemId>> lastRead_;
  /// Of a document on a page: the document as it was spelled, which holds the embedded documents.
  const Document* source_ = nullptr;
  std::uint32_t pageFlags_ = 0;
  /// The document on pages that mirror or turn, by the page's mirror and turn flags.
  mutable std::map<std::uint32_t, std::unique_ptr<Document>> onPages_;
};

/// An item waiting for its run.
struct PendingItem {
  CHCHANGEITEMtag item;
  std::vector<std::uint8_t> bytes;  ///< A record's bytes, or a tag's data.
  std::u16string text;              ///< A text item's characters.
};

class DocumentBuilder {
public:
  /// Each section is cut into runs of at most `runLength` items.
  explicit DocumentBuilder(std::uint32_t runLength = chunk::kMaxItemsPerRun);

  void beginSection(SectionType type, std::uint32_t flags, std::u16string name);
  void endSection();

  /// The number of items of the open section so far.
  std::size_t itemCount() const { return pending_.size(); }
  /// The id that the open section's next item will have.
  ItemId nextItemId() const;

  void changeItem(std::uint32_t kind, std::uint32_t value1 = 0, std::uint32_t value2 = 0, std::uint32_t value3 = 0);
  void record(std::uint32_t kind, std::vector<std::uint8_t> bytes);
  /// A text item over these characters.
  void text(std::u16string characters);
  /// A change item whose third value is the offset of `data` in its run's tag data.
  void dataItem(std::uint32_t kind, std::uint32_t value1, std::uint32_t value2, std::vector<std::uint8_t> data);
  void beginTag(std::uint32_t tag, std::uint32_t instance, std::vector<std::uint8_t> data);
  void endTag(std::uint32_t tag, std::uint32_t instance);

  /// Keeps a typed item and answers its id.
  std::uint32_t addTypedItem(ItemType type, std::vector<std::uint8_t> bytes);
  void addEmbedded(std::uint32_t objectId, std::unique_ptr<Document> document);
  /// Opens a cell of the open section at its next item: answers false when the section has the cell already.
  bool cell(std::uint32_t row, std::uint32_t column, std::uint32_t formatFlags, std::uint32_t formatReference);
  /// Names the embedded document `objectId` also by the change item `item`.
  void nameEmbedded(ItemId item, std::uint32_t objectId);
  /// The open section's next item is a text that nothing holds (Document::looseTexts).
  void looseText() { document_->looseTexts_.push_back(nextItemId()); }
  /// The items from the open section's next on come from this place of the document's spelling.
  void origin(std::string where);

  std::unique_ptr<Document> finish();

private:
  std::uint32_t runLength_;
  std::unique_ptr<Document> document_;
  std::vector<PendingItem> pending_;
  bool sectionOpen_ = false;
  std::map<ItemType, std::uint32_t> nextTypedId_;
};

}  // namespace host
