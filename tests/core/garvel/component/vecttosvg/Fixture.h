// What the SVG writer's tests draw into: the host's real SVG document, a chunk-stream information with settable
// axes and header, and a log that keeps its lines. Pictures are checked by parsing the document's text.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

#include "garvel/interfaces/ZVChunkerInfo.h"
#include "host/svg/SvgDocument.h"
#include "support/StreamInfo.h"
#include "zvt/base/Log.h"
#include "zvt/style/Brush.h"

namespace vecttosvg::test {

/// A stream at 1440 units per inch whose directions follow its left and up flags.
struct FakeChunkerInfo final : zvt::test::StreamInfo {
  FakeChunkerInfo() {
    bounds = {0, 0, 14400, 14400};
    dpi = 1440;
  }
  int xDir() const override { return left ? -1 : 1; }
  int yDir() const override { return up ? -1 : 1; }
};

inline pugi::xml_document parse(const std::string& text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_string(text.c_str());
  EXPECT_TRUE(result) << result.description() << "\n" << text;
  return document;
}

/// The element with that id anywhere in the document, or an empty node.
inline pugi::xml_node byId(const pugi::xml_document& document, const char* id) {
  return document.find_node([id](pugi::xml_node node) { return std::string(node.attribute("id").value()) == id; });
}

inline int count(const pugi::xml_document& document, const char* name) {
  return static_cast<int>(document.select_nodes((std::string("//") + name).c_str()).size());
}

}  // namespace vecttosvg::test
