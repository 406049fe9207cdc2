// Reads a document's properties (title, author and the like, and those its users defined) from the first run of
// its chunk stream, and reports each one to the metadata sink as (id, name, value).
//
// A property is a tag whose data is its id. Its name comes from the host's word strings, or from text inside a name
// tag; its value from the text, word strings and numbers inside the tag. Every character passes through the host's
// character map of the character set that the stream has made current.
#pragma once

#include <cstdint>

#include "abi/Chunk.h"
#include "abi/GenInfo.h"
#include "abi/Win32Emulation.h"
#include "garvel/interfaces/ZVMetadata.h"
#include "zvt/base/String.h"
#include "zvt/stream/ChunkerReader.h"

namespace formatswitch {

class DocumentProperties {
public:
  DocumentProperties(zvt::ChunkerReader& reader, zvt::ZVMetadata& metadata, ZQRDGENINFOtag* block);
  DocumentProperties(const DocumentProperties&) = delete;
  DocumentProperties& operator=(const DocumentProperties&) = delete;
  ~DocumentProperties();

  /// Reports every property of the first run, or of the whole first section when the stream asks for that, and
  /// leaves the reader where it was. Answers 0.
  std::uint32_t readDocumentProperties();

  void processText(std::uint32_t first, std::uint32_t count);
  void processCharset(std::uint32_t set);
  void processCompatibilityOptions(std::uint32_t value);
  void processBeginTag(std::uint32_t tag, std::uint32_t value, std::uint32_t offset);
  void processEndTag(std::uint32_t tag);
  void processDataCell(std::uint32_t flags, std::uint32_t value);
  void processDateBase(std::uint32_t base, std::uint32_t flags);
  void processLocalString(std::uint32_t id);
  void processNumberFormatRef(std::uint32_t value, std::uint32_t reference);
  void processNumber();
  void applyCharset(std::uint32_t set);
  void reset();

private:
  void process(const zvt::ChunkItem& item);
  void releaseMap();
  /// Appends the mapped characters to the name or the value; those that map to 0 are dropped.
  void append(zvt::WString& to, const std::uint16_t* characters, std::size_t count);
  std::uint16_t map(std::uint16_t character) const;

  zvt::ChunkerReader& reader_;
  zvt::ZVMetadata& metadata_;
  ZQRDGENINFOtag* block_;
  WIN32VCHARMAPtag* map_ = nullptr;
  WIN32VMAPREQUESTtag request_;
  std::uint32_t charset_ = 0;

  ItemId numberFormat_ = kNoItem;
  std::uint32_t dateBase_ = 0;
  std::uint32_t dateBaseFlags_ = 0;
  bool readPastFirstRun_ = false;
  bool pending_ = false;
  bool inName_ = false;
  std::uint32_t id_ = 0;
  zvt::WString name_;
  zvt::WString value_;
};

}  // namespace formatswitch
