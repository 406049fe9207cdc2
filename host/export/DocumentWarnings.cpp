/*
 * Finds what a document asks for that the export does not draw and writes it out as warning lines,
 * each naming the item's place in its own document. Missing objects are gathered by one recursive
 * walk through the embedded documents, and callers that need only the records can take the same
 * list. The section filter applies to the outermost document alone. Nothing here changes a
 * document, but the records point into it, so it must outlive them.
 */
#include "host/export/DocumentWarnings.h"

#include <cstring>

#include "abi/Records.h"

namespace host {

namespace {

/// Whether item `item` of `document` is in the section drawn: `section`, or any.
bool inSection(const Document& document, ItemId item, std::optional<std::uint32_t> section) {
  if (!section) return true;
  const Run* run = document.run(chunk::runOf(item));
  return run != nullptr && run->section == *section;
}

/// Whether the frame's embedded-object item gives its object a width and a height of its own.
bool sizedByItsFrame(const Document& document, ItemId item) {
  const CHCHANGEITEMtag* change = document.item(item);
  const std::vector<std::uint8_t>* bytes =
      change != nullptr ? document.typedItem(ItemType::EmbeddedObject, change->value1) : nullptr;
  // A missing item or too few bytes for the whole struct counts as no size, so the copy below
  // never reads past the end.
  if (bytes == nullptr || bytes->size() < sizeof(SOEMBEDDEDOBJECTtag)) return false;
  SOEMBEDDEDOBJECTtag object;
  std::memcpy(&object, bytes->data(), sizeof object);
  // Both must be nonzero: a size of 0 by 500 still counts as none.
  return object.naturalWidth != 0 && object.naturalHeight != 0;
}

void collectMissing(const Document& document, std::optional<std::uint32_t> section,
                    std::vector<MissingObject>& missing) {
  for (const auto& [item, object] : document.embeddedNames()) {
    if (!inSection(document, item, section)) continue;
    if (const Document* graphic = document.embedded(object)) {
      // The section index belongs to the outer document and means nothing inside the graphic, so
      // every section there is searched.
      collectMissing(*graphic, std::nullopt, missing);
    } else {
      missing.push_back({&document, item, object, !sizedByItsFrame(document, item)});
    }
  }
}

}  // namespace

std::vector<MissingObject> missingObjects(const Document& document, std::optional<std::uint32_t> section) {
  std::vector<MissingObject> missing;
  collectMissing(document, section, missing);
  return missing;
}

void warnOfDocument(const Document& document, std::optional<std::uint32_t> section, std::ostream& warnings) {
  for (const MissingObject& frame : missingObjects(document, section)) {
    warnings << "warning: " << frame.document->origin(frame.item) << ": the frame names object " << frame.object
             << ", which its document does not embed\n";
  }
  for (const ItemId text : document.looseTexts()) {
    if (!inSection(document, text, section)) continue;
    warnings << "warning: " << document.origin(text)
             << ": a Text stands among drawing items, outside any TextFrame, and is drawn nowhere\n";
  }
}

void warnOfUndone(const UndoneItem& item, std::ostream& warnings) {
  const Document* document = Document::from(item.chunker);
  if (document == nullptr) return;
  warnings << "warning: " << document->origin(item.item) << ": ";
  switch (item.what) {
    case UndoneWhat::ListNotNumbered:
      warnings << "the host numbers no list: the paragraphs of this ListItem's list (kind " << item.kind << ", value "
               << item.value << ") open with a bullet\n";
      break;
    case UndoneWhat::NumberNotDrawn:
      warnings << "a Number in a TextFrame is not drawn: a frame draws text alone\n";
      break;
  }
}

std::optional<std::uint32_t> objectOfFrame(const Document& document, ItemId item) {
  const auto& names = document.embeddedNames();
  // The document's own frames win over embedded ones. The search then goes depth first, so an item
  // id that two graphics share gives the object of the one met first.
  if (const auto found = names.find(item); found != names.end()) return found->second;
  for (const auto& [object, graphic] : document.embeddedDocuments()) {
    if (const std::optional<std::uint32_t> inner = objectOfFrame(*graphic, item)) return inner;
  }
  return std::nullopt;
}

}  // namespace host
