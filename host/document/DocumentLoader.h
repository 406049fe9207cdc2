// Reads a document from its JSON spelling (docs/documents.md). Whatever is wrong with the text is refused with a
// DocumentError that says where: "sections[0].items[3]: unknown item \"Rectangel\"".
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "host/document/Document.h"

namespace host {

class DocumentError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

std::unique_ptr<Document> loadDocument(std::string_view json);
/// The file's name leads every message.
std::unique_ptr<Document> loadDocumentFile(const std::filesystem::path& path);

/// Items per run when a document does not say.
inline constexpr std::uint32_t kDefaultRunLength = 0x10000;
/// How deeply the JSON text and the items may nest.
inline constexpr int kMaxJsonDepth = 128;
inline constexpr int kMaxItemDepth = 48;
inline constexpr int kMaxEmbeddingDepth = 8;

}  // namespace host
