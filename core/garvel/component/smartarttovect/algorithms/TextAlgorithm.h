// Fits the text of a render node into its text area. The node presents one or more data objects; each gets a text
// block, a text frame laid out through ZVText. The blocks are stacked from the top of the area, aligned and centred,
// indented by outline level. The font size follows the node's scale between the node's font-size constraint and its
// font-size rule, so the node's scale search, driven by the ratio reported here, shrinks or grows the text. A node
// whose height follows a font size takes the height of its text instead. Text in a turned shape is laid out across
// the area as the turned text runs, and turned with the shape about the node's centre when it is drawn.
//
// Font sizes are in twentieths of a point.
#pragma once

#include <memory>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/component/smartarttovect/algorithms/Algorithm.h"
#include "zvt/geometry/TransformStack.h"

namespace smartarttovect {

class DataObject;
class TextAlgorithm;

class TATextBlock {
public:
  TATextBlock(TextAlgorithm& algorithm, RenderNode& node, DataObject& data)
      : algorithm_(algorithm), node_(node), data_(data) {}

  /// Lays the text out at in's top left with in's width; answers the block's rectangle.
  GDIRECTtag layout(const GDIRECTtag& in, zvt::ZVText& text);
  /// Draws the frame moved by (dx, dy), through `turn` when it is set.
  void render(int dx, int dy, const zvt::TransformStack* turn, zvt::ZVText& text);
  void destroy(zvt::ZVText& text);

private:
  TextAlgorithm& algorithm_;
  RenderNode& node_;
  DataObject& data_;
  GDIRECTtag rect_{};
  void* frame_ = nullptr;
};

class TextAlgorithm final : public Algorithm {
public:
  TextAlgorithm(LayoutAlgorithm& element, RenderNode& node);
  ~TextAlgorithm() override;

  void applyConstraints(float scale, bool recurse) override;
  float layout(zvt::ZVVect& vect, zvt::ZVText& text) override;
  void render(int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) override;
  void destroy(zvt::ZVVect& vect, zvt::ZVText& text) override;

  int bulletStartLevel() const { return bulletStartLevel_; }
  int minimumDepth() const { return minimumDepth_; }
  /// The text is laid out at the smallest size its rule allows: a word still too wide for its line may be broken.
  bool atSmallestSize() const { return minFontSize_ != 0 && layoutFontSize_ <= minFontSize_; }
  const zvt::TransformStack* textTransform() const { return textTransform_; }
  const GDIRECTtag& contentRect() const { return contentRect_; }

private:
  void layoutIteration(zvt::ZVText& text);
  GDIRECTtag getTextRect();
  /// The text area in the frame of the text's own direction: the node's text area, turned back by the quarter turn
  /// nearest to the text's.
  GDIRECTtag textArea();
  float estimateScale() const;
  int textRotation() const;

  int parTxLTRAlign_ = 1;  ///< 1 left, 2 right
  int maxFontSize_ = 0;
  int minFontSize_ = 0;
  int fontSize_ = 0;
  int layoutFontSize_ = 0;
  std::vector<TATextBlock> blocks_;
  GDIRECTtag textRect_{};
  GDIRECTtag contentRect_{};
  int bulletStartLevel_ = 2;
  int minimumDepth_ = 0;
  const zvt::TransformStack* textTransform_ = nullptr;
  int turn_ = 0;                  ///< tenths of a degree, clockwise as the shape turns
  zvt::TransformStack rotation_;  ///< the turn of the drawn text, chained to the node's transform
  int autoTextRotation_ = 0;      ///< 0 none, 1 gravity, 2 upright
};

}  // namespace smartarttovect
