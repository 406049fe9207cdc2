// The host's SVG document: what the SVG writer component draws into. It hands out one drawing per section, each a
// nested <svg> element with its own definitions, keeps the style classes of the working style as one <style>
// sheet, keeps resources (PNG images) as data URIs, and writes the whole as one standalone file.
//
// Everything the engine passes through unchanged from a document (link targets, titles, names) is made safe here:
// see SvgText.h. The output depends only on the calls made, so equal drawings give equal bytes.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "garvel/interfaces/ZVHTML5Document.h"
#include "garvel/interfaces/ZVStyleMap.h"

namespace host::svg {

class SvgDocument final : public zvt::ZVHTML5Document, public zvt::ZVStyleMap {
public:
  SvgDocument();
  ~SvgDocument() override;
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  zvt::ZVHTML5Drawing* currentDrawing() override;
  zvt::ZVHTML5Drawing* beginDrawing(int x, int y, int width, int height, bool clip, int dpi, bool autoDpi,
                                    const zvt::TransformStack& pageTransform, const char16_t* name) override;
  void endDrawing() override;
  zvt::OutputStream* openResource(zvt::ResourceType type, std::string_view namePrefix, zvt::String* reference) override;
  void closeResource(zvt::OutputStream* stream) override;

  zvt::BasicStyle& workingStyle() override { return working_; }
  const zvt::ZVStyleClass* classOfWorkingStyle() override;

  /// A new element where text and links go in the current drawing: outside its transform groups, whose work the
  /// text's own placement has done. Empty without a drawing.
  pugi::xml_node addPlacedElement(const char* name);

  /// How many pixels of the whole picture one unit takes, along x and along y, where the current drawing writes
  /// next: the scales of the groups that hold that place. Inside a pattern whose content takes the size of whichever
  /// shape it fills, the units are those of the shape's own space. None without a drawing.
  std::optional<std::pair<double, double>> pixelsPerUnit();

  /// The document as standalone SVG. Drawings still open are written as they stand.
  std::string text() const;
  /// The size of the whole picture: the top-level drawings, one below the other.
  int width() const { return width_; }
  int height() const { return height_; }

  class Writer;
  class Drawing;

private:
  class Resource;
  class StyleClass;

  /// The data URI of a resource reference, or of a data URI given as it is; empty for anything else.
  std::string imageSource(std::string_view reference) const;
  /// A group's id, unique in the document: the first group of a name keeps it, as hosts look groups up by it, and
  /// each later one has "-2", "-3" and so on added.
  std::string uniqueGroupId(std::string_view wanted);

  pugi::xml_document xml_;
  pugi::xml_node root_;
  std::vector<std::unique_ptr<Drawing>> drawings_;  ///< open, innermost last
  int width_ = 0;
  int height_ = 0;

  std::map<std::string, std::string, std::less<>> resources_;  ///< reference to data URI
  std::vector<std::unique_ptr<Resource>> openResources_;
  int resourceCount_ = 0;

  std::map<std::string, unsigned, std::less<>> groupIds_;  ///< how many groups have taken each name

  zvt::BasicStyle working_;
  std::map<std::string, std::unique_ptr<StyleClass>, std::less<>> classes_;  ///< by their declarations
  std::vector<const StyleClass*> classOrder_;                                ///< by number
};

/// The CSS declarations for a pen and brush, as a style class holds them; empty when there are none.
std::string cssDeclarations(const zvt::BasicStyle& style);

}  // namespace host::svg
