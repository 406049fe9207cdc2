// A document taken apart into what a chunk stream is made of: sections of items, each item a change item and the
// bytes it carries (a record's bytes, a tag's data, a text item's characters), the typed items, and the embedded
// documents. The fuzzer mutates this form, not the JSON spelling, so that every input gets past the loader.
//
// The form has a compact binary spelling: little-endian 32-bit counts and values, each byte string led by its
// length. Any byte string decodes to some model; whatever does not fit is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/document/Document.h"

namespace fuzz {

struct ItemModel {
  CHCHANGEITEMtag item;
  std::vector<std::uint8_t> bytes;
};

struct SectionModel {
  std::uint32_t type = 0;
  std::uint32_t flags = 0;
  std::u16string name;
  std::vector<ItemModel> items;
};

struct DocumentModel {
  std::uint32_t objectId = 0;  ///< The id by which the document that embeds this one knows it.
  std::uint32_t runLength = 0;
  std::vector<SectionModel> sections;
  std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> typedItems;  ///< By type, in id order.
  std::vector<DocumentModel> embedded;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> embeddedNames;  ///< Item id to object id.
};

/// How deeply embedded documents may nest in the binary spelling.
inline constexpr int kMaxEmbeddingDepth = 4;

DocumentModel takeApart(const host::Document& document);
std::unique_ptr<host::Document> build(const DocumentModel& model);

std::vector<std::uint8_t> encode(const DocumentModel& model);
DocumentModel decode(std::span<const std::uint8_t> bytes);

}  // namespace fuzz
