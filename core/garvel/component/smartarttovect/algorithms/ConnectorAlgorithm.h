// The algorithm of a connector node, drawn as a line or an arrow between two other nodes: it gives the node a
// connector shape with the routing, bend point, dimension and arrowheads of its parameters, and finds the nodes and
// points a connector would join. Nothing joins them yet, so a connector draws nothing.
#pragma once

#include <string>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/component/smartarttovect/algorithms/Algorithm.h"

namespace smartarttovect {

class GenericNode;

/// A connection point on a node's box.
enum class EConnPointtag : int {
  None = 0,
  BottomCenter = 1,
  BottomLeft = 2,
  BottomRight = 3,
  Center = 4,
  MiddleLeft = 5,
  MiddleRight = 6,
  Radial = 7,
  TopCenter = 8,
  TopLeft = 9,
  TopRight = 10,
};

class ConnectorAlgorithm final : public Algorithm {
public:
  ConnectorAlgorithm(LayoutAlgorithm& element, RenderNode& node);

  /// Gives the node its connector shape and the parameters; always 1.0.
  float layout(zvt::ZVVect& vect, zvt::ZVText& text) override;

  static EConnPointtag connPointFromString(const char* text);
  static int arrowheadStyleFromString(const char* text);
  /// The first node of that name below `node`, else below each ancestor in turn.
  static RenderNode* getNodeByName(RenderNode& node, const std::u16string& name);
  /// The child `offset` places from `node` in its parent's children, wrapping at both ends; null for none.
  static GenericNode* getNodeSibling(RenderNode& node, int offset);
  /// The point of the node's box, in its parent's coordinates.
  static GDIPOINTtag getPointInNode(RenderNode& node, EConnPointtag point);

  int routing() const { return routing_; }
  const std::vector<EConnPointtag>& beginPoints() const { return begPts_; }
  const std::vector<EConnPointtag>& endPoints() const { return endPts_; }
  const std::u16string& sourceName() const { return srcNode_; }
  const std::u16string& destinationName() const { return dstNode_; }

private:
  int routing_ = 0;
  std::u16string srcNode_;
  std::u16string dstNode_;
  int bendPoint_ = 0;
  std::vector<EConnPointtag> begPts_;
  std::vector<EConnPointtag> endPts_;
  int dimension_ = 0;
  int begSty_ = 0;
  int endSty_ = 0;
};

}  // namespace smartarttovect
