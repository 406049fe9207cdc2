// The host's processor of bitmap sections in an export. The format switch hands it every section of an embedded
// document that is not a drawing, and every section of a graphic that fills an image-tile brush. It reads the
// section's bitmaps and writes each as a PNG image into the drawing that is open, over the rectangle that the
// embedding was given: the object frame or the tile. A drawing that comes this way, as a tile's graphic does, is
// drawn as a picture by the display engine and written as one image over that rectangle, as many pixels as the
// rectangle takes in the whole picture, as the screen draws a tile's picture at the pixels that it takes there.
//
// It also hears the document's boundaries, since only the embedding bracket says where the graphic goes. A
// section outside any embedding (a bitmap page of its own) is passed over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/interfaces/ZVChunkerSection.h"
#include "garvel/interfaces/ZVDocument.h"
#include "host/document/InlineBitmap.h"
#include "host/svg/SvgDocument.h"
#include "zvt/base/Stream.h"
#include "zvt/base/String.h"

namespace host {
class Document;
}

namespace host::svg {

class BitmapProcessor final : public zvt::ZVChunkerSection, public zvt::ZVDocument {
public:
  /// Embeddings nest no deeper than documents may embed documents; deeper brackets are counted but draw nothing.
  static constexpr std::size_t kMaxDepth = 8;

  /// The bytes of a PNG file of drawing section `section` of `graphic` drawn over a picture of that many pixels, or
  /// nothing when it cannot be drawn.
  using DrawingPicture =
      std::function<std::optional<std::string>(const Document& graphic, std::uint32_t section, int width, int height)>;
  /// The largest side of a drawing's picture, in pixels; a larger one is drawn at this size and stretched.
  static constexpr int kMaxPictureSide = 4096;

  /// Without `drawings`, a drawing that comes this way is passed over.
  explicit BitmapProcessor(SvgDocument& document, DrawingPicture drawings = {})
      : document_(document), drawings_(std::move(drawings)) {}

  unsigned int startChunkerSection(unsigned long long document, unsigned long long dataAccess, void* chunks,
                                   unsigned int type, unsigned int section, unsigned int flags,
                                   const unsigned short* name, unsigned int run, unsigned int changeItem) override;
  unsigned int chunkerDataRun(void* chunks, unsigned int run, unsigned int changeItem) override;
  unsigned int endChunkerSection(void* chunks) override;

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
  /// Draws one bitmap record; false when its bytes disagree with its header.
  bool drawBitmap(std::span<const std::uint8_t> record);
  /// Draws a drawing section as a picture; false when it cannot be drawn.
  bool drawDrawing(const Document& graphic, std::uint32_t section);
  /// Writes a PNG file's bytes as a resource; its reference, or empty when it cannot be written.
  zvt::String writeResource(const std::function<bool(zvt::OutputStream&)>& write);

  SvgDocument& document_;
  DrawingPicture drawings_;
  /// Where an embedding's graphic goes, in the drawing's units: its frame, and the area that the whole graphic takes
  /// there, larger than the frame where the graphic is cropped; none when its crops leave nothing.
  struct Target {
    Area frame;
    std::optional<Area> whole;
    bool clip = false;
  };
  /// Writes the bitmap's image, inside a group that clips it to the frame when the target says so, and moved by
  /// `onPage` as the page that the graphic is drawn on moves it.
  void writeImage(const Target& target, const char* reference, const Area& placed, const zvt::Matrix& onPage);

  std::vector<Target> targets_;  ///< innermost last
  unsigned clipCount_ = 0;       ///< clip paths written, for their ids
  std::size_t depth_ = 0;        ///< open embeddings, those too deep included
  void* chunker_ = nullptr;      ///< of the section being read; null outside an embedding
  SectionExtent extent_;         ///< of the section's own units, once a header has said it
};

}  // namespace host::svg
