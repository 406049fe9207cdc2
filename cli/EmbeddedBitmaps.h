// The host's processor of bitmap sections in an export (interface 6016): the format switch hands it every section of
// an embedded document that is not a drawing. It takes the section's inline bitmap and writes it as a PNG image into
// the drawing that is current, at the rectangle that the embedding began with.
#pragma once

#include <vector>

#include "abi/Gdi.h"
#include "garvel/interfaces/ZVChunkerSection.h"
#include "garvel/interfaces/ZVDocument.h"
#include "garvel/interfaces/ZVHTML5Document.h"

namespace cli {

class EmbeddedBitmaps final : public zvt::ZVChunkerSection, public zvt::ZVDocument {
public:
  explicit EmbeddedBitmaps(zvt::ZVHTML5Document& document) : document_(document) {}

  unsigned int startChunkerSection(unsigned long long document, unsigned long long dataAccess, void* chunks,
                                   unsigned int type, unsigned int section, unsigned int flags,
                                   const unsigned short* name, unsigned int run, unsigned int changeItem) override;
  unsigned int chunkerDataRun(void* chunks, unsigned int run, unsigned int changeItem) override;
  unsigned int endChunkerSection(void* chunks) override;

  // Only the embeddings matter here: they say where the image goes.
  void start_document() override {}
  void end_document() override {}
  void start_embedding(int x, int y, int width, int height, const GDIRECTtag* crop, unsigned int flags,
                       unsigned int objectId, unsigned int code) override;
  void end_embedding() override;
  void start_section(unsigned int, unsigned int, unsigned int, const unsigned short*) override {}
  void start_section_data(unsigned int, unsigned int, unsigned int, const unsigned short*) override {}
  void end_section() override {}
  void start_page() override {}
  void end_page() override {}

private:
  /// Writes the first inline bitmap of the run, if there is one; answers whether it did.
  bool drawRun(void* chunks, unsigned int run);

  zvt::ZVHTML5Document& document_;
  std::vector<GDIRECTtag> embeddings_;  ///< Innermost last: left, top, right, bottom.
  bool drawn_ = false;
};

}  // namespace cli
