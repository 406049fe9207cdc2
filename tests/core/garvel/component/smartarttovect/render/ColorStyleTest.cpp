/*
 * Tests how colour styles spread a palette over a row of render nodes. The fixture creates nodes
 * below one root; the styles write to their fills or pens, and the tests read the colours back.
 * Repeating, spanning and cycling are tried on the same five nodes, so each step overwrites the
 * fills or pens left by an earlier one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "garvel/component/smartarttovect/render/ColorStyle.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "garvel/support/QualitySettings.h"

namespace smartarttovect {
namespace {

// A ColorRef keeps red in its lowest byte and blue in its third, so yellow is 0x00FFFF.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;

/// Render nodes below a root, whose fills and pens the colour styles write.
class ColorStyleTest : public ::testing::Test {
protected:
  // The root owns the nodes; the returned pointers are valid only as long as it lives.
  std::vector<RenderNode*> make(int count) {
    std::vector<RenderNode*> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) nodes.push_back(&root.addChild(std::make_unique<RenderNode>(layoutNode, data)));
    return nodes;
  }
  static std::vector<ColorRef> fills(const std::vector<RenderNode*>& nodes) {
    std::vector<ColorRef> out;
    out.reserve(nodes.size());
    for (RenderNode* n : nodes) out.push_back(n->style()->brush()->color());
    return out;
  }
  static zvt::Palette palette(std::initializer_list<ColorRef> colors) {
    zvt::Palette p;
    for (ColorRef c : colors) p.addColor(c, 0);
    return p;
  }

  zvt::QualitySettings quality{100};
  LayoutNode layoutNode{u"node"};
  DataNode data{1, 0, 0, 0, 0};
  RenderNode root{quality};
};

TEST_F(ColorStyleTest, RepeatsSpansAndCyclesThePalette) {
  using Colors = std::vector<ColorRef>;
  root.editStyle().setDefaults();
  const auto nodes = make(5);
  const zvt::Palette two = palette({kRed, kBlue});
  const zvt::Palette three = palette({kRed, kGreen, kBlue});
  RenderColorStyle::applyRepeat(nodes, two, ApplyFillStyle);
  EXPECT_EQ(fills(nodes), (Colors{kRed, kBlue, kRed, kBlue, kRed}));

  // Three colours over five nodes land on nodes 0, 2 and 4, and the nodes between them get blended
  // hues.
  RenderColorStyle::applySpan(nodes, three, ApplyFillStyle);
  const Colors spanned = fills(nodes);
  EXPECT_EQ(spanned[0], kRed);
  EXPECT_EQ(spanned[2], kGreen);
  EXPECT_EQ(spanned[4], kBlue);
  EXPECT_EQ(spanned[1], 0x00FFFFu);  // hue halfway from red to green: yellow

  LayoutColorStyle cycle(1);
  cycle.setLineStyle(1, three);
  RenderColorStyle(cycle).apply(nodes);
  std::vector<ColorRef> lines;
  lines.reserve(nodes.size());
  for (RenderNode* n : nodes) lines.push_back(n->style()->pen()->brush().color());
  // The cycle turns back at the end without repeating the last colour: red, green, blue, green,
  // red.
  EXPECT_EQ(lines, (Colors{kRed, kGreen, kBlue, kGreen, kRed}));
  EXPECT_EQ(fills(nodes), spanned);  // a line style leaves the fills

  const auto two_nodes = std::vector<RenderNode*>{nodes[0], nodes[1]};
  // With fewer nodes than colours the ends of the palette are kept and green is left out.
  RenderColorStyle::applySpan(two_nodes, three, ApplyFillStyle);
  EXPECT_EQ(fills(two_nodes), (Colors{kRed, kBlue}));
  // An empty palette is allowed and sets the fills to 0, which is black.
  RenderColorStyle::applySpan(two_nodes, zvt::Palette(), ApplyFillStyle);
  EXPECT_EQ(fills(two_nodes), (Colors{0, 0}));
}

}  // namespace
}  // namespace smartarttovect
