// What the SVG writer's tests draw into: the host's real SVG document, a chunk-stream information with settable
// axes and header, and a log that keeps its lines. Pictures are checked by parsing the document's text.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

#include "garvel/interfaces/ZVChunkerInfo.h"
#include "host/svg/SvgDocument.h"
#include "zvt/base/Log.h"
#include "zvt/style/Brush.h"

namespace vecttosvg::test {

class FakeChunkerInfo final : public zvt::ZVChunkerInfo {
public:
  GDIRECTtag header{0, 0, 14400, 14400};
  unsigned int dpi = 1440;
  bool left = false;
  bool up = false;
  zvt::Brush background;
  zvt::Range<unsigned int> range;

  unsigned int currentItemId() const override { return 0; }
  zvt::Range<unsigned int> accRange() const override { return range; }
  unsigned int compatibilityOptions() const override { return 0; }
  unsigned int dateBase() const override { return 0; }
  unsigned int dateBaseFlags() const override { return 0; }
  unsigned int wpGridLinePitch() const override { return 0; }
  unsigned int wpGridCharSpace() const override { return 0; }
  unsigned int vertGridFlags() const override { return 0; }
  unsigned int horzGridFlags() const override { return 0; }
  const GDIRECTtag& vectorBoundingRect() const override { return header; }
  unsigned int vectorHDPI() const override { return dpi; }
  unsigned int vectorVDPI() const override { return dpi; }
  bool autoDPI() const override { return false; }
  int xDir() const override { return left ? -1 : 1; }
  int yDir() const override { return up ? -1 : 1; }
  bool xIsLeft() const override { return left; }
  bool yIsUp() const override { return up; }
  unsigned int vectorImageFlags() const override { return 0; }
  const zvt::Brush& vectorBackgroundBrush() const override { return background; }
  zvt::Palette* streamPalette = nullptr;
  zvt::Palette* palette() const override { return streamPalette; }
  unsigned int formatNumber(double, unsigned int, unsigned short*, unsigned int, unsigned int*,
                            unsigned int*) const override {
    return 0;
  }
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
