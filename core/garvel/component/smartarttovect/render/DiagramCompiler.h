// Joins the data tree and the layout definition into the render tree. From the diagram node it walks the
// definition, expands every iteration over the data objects it selects and every choice by the branch its
// conditions pick, and makes one render node for each layout node met with each data object. Passes over the
// finished tree then give every node its presentation, shape, data objects, algorithm, drawing order and styles:
// quick style, colour style, presentation style and data style, each over the one before.
#pragma once

#include <memory>
#include <vector>

#include "garvel/component/smartarttovect/data/DataDiagram.h"
#include "garvel/component/smartarttovect/definition/Conditions.h"
#include "garvel/component/smartarttovect/render/ColorStyle.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"

namespace smartarttovect {

class DiagramCompiler;

/// The render nodes that one layout node produced, the run a colour style is applied to.
struct LayoutNodeTracker {
  const LayoutNode* layoutNode;
  std::vector<RenderNode*> renderNodes;
};

/// Makes one render node and descends the definition below its layout node.
class NodeCompiler {
public:
  NodeCompiler(DiagramCompiler& compiler, LayoutNode& layoutNode, DataObject& data);

  RenderNode& compile(RenderNode& parent);

  // The passes: this node first, then every child compiler in order.
  void assignPresentationNodes();
  void formatNode();
  void applyZOrderOffsets();
  void applyQuickStyles();
  void applyDataStyles();

private:
  void buildLayoutChildren(LayoutComplexObject& element, DataObject& data);
  void buildChoose(LayoutChoose& choose, DataObject& data);
  void buildForEach(LayoutForEach& forEach, DataObject& data);
  void buildLayoutNode(LayoutNode& node, DataObject& data);
  void collectObjectData(LayoutComplexObject& element);
  template <typename Pass>
  void everyCompiler(Pass pass);

  DiagramCompiler& compiler_;
  LayoutNode& layoutNode_;
  DataObject& data_;
  RenderNode* node_ = nullptr;
  std::vector<std::unique_ptr<NodeCompiler>> children_;
  LayoutAlgorithm* algorithm_ = nullptr;
  LayoutPresOf* presOf_ = nullptr;
};

class DiagramCompiler {
public:
  DiagramCompiler(DataDiagram& data, LayoutDiagram& layout) : data_(data), layout_(layout) {}

  /// A new render diagram, or the error of the step that failed.
  /// Laid out in `units`, the page's square units.
  std::unique_ptr<RenderDiagram> compile(const zvt::QualitySettings& quality, const SquareUnits& units = {});

  void registerNode(const LayoutNode& layoutNode, RenderNode& node);
  const zvt::BasicStyle* findQuickStyleById(std::uint32_t id) const;
  const RenderColorStyle* findColorStyleById(std::uint32_t id) const;
  LayoutDiagram& layoutDiagram() const { return layout_; }

private:
  void applyColorStyles();

  DataDiagram& data_;
  LayoutDiagram& layout_;
  std::unique_ptr<NodeCompiler> root_;
  std::vector<LayoutNodeTracker> trackers_;
  std::vector<RenderColorStyle> colorStyles_;
};

}  // namespace smartarttovect
