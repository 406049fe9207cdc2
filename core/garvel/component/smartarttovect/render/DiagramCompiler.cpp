#include "garvel/component/smartarttovect/render/DiagramCompiler.h"

#include "abi/Result.h"
#include "garvel/component/smartarttovect/render/NodeSet.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {

namespace {

constexpr std::uint32_t kSpaceAlgorithm = static_cast<std::uint32_t>(AlgorithmType::Space);
constexpr SODIAGRAM_AXISTYPEtag kSelf{12};
constexpr SODIAGRAM_ELEMTYPEtag kEveryPoint{ElementType::All};

void sizeToParent(RenderNode& node, int width, int height) {
  RenderNode::placeSpan(node.box().horizontal(), 0, width);
  RenderNode::placeSpan(node.box().vertical(), 0, height);
}

/// Tenths of a degree, rounded half away from zero.
int tenths(float degrees) {
  const float t = degrees * 10.0f;
  return zvt::saturate(t > 0 ? t + 0.5f : t - 0.5f);
}

}  // namespace

// ---- the run

std::unique_ptr<RenderDiagram> DiagramCompiler::compile(const zvt::QualitySettings& quality, const SquareUnits& units) {
  auto diagram = std::make_unique<RenderDiagram>(data_.rect(), quality, units);
  RenderNode& root = diagram->root();
  root.editStyle().copy(data_.style(), true);
  for (const auto& style : layout_.colorStyles()) colorStyles_.emplace_back(*style);
  if (const zvt::BasicStyle* quick = findQuickStyleById(layout_.defaultQuickStyleId()))
    root.editStyle().copy(*quick, false);
  LayoutNode* diagramNode = layout_.diagramNode();
  if (diagramNode == nullptr) return diagram;

  sizeToParent(root, diagram->layoutWidth(), diagram->layoutHeight());
  DataObject& document = *data_.child(0);
  root_ = std::make_unique<NodeCompiler>(*this, *diagramNode, document);
  root_->compile(root);
  root_->assignPresentationNodes();
  root_->formatNode();
  root_->applyZOrderOffsets();
  root_->applyQuickStyles();
  applyColorStyles();
  root_->applyDataStyles();
  return diagram;
}

void DiagramCompiler::registerNode(const LayoutNode& layoutNode, RenderNode& node) {
  for (LayoutNodeTracker& tracker : trackers_) {
    if (tracker.layoutNode == &layoutNode) {
      tracker.renderNodes.push_back(&node);
      return;
    }
  }
  trackers_.push_back({&layoutNode, {&node}});
}

const zvt::BasicStyle* DiagramCompiler::findQuickStyleById(std::uint32_t id) const {
  for (const auto& style : layout_.quickStyles())
    if (style->styleId() == id) return style.get();
  return nullptr;
}

const RenderColorStyle* DiagramCompiler::findColorStyleById(std::uint32_t id) const {
  for (const RenderColorStyle& style : colorStyles_)
    if (style.id() == id) return &style;
  return nullptr;
}

void DiagramCompiler::applyColorStyles() {
  for (const LayoutNodeTracker& tracker : trackers_) {
    const std::uint32_t own = tracker.layoutNode->colorStyleId;
    const std::uint32_t id = own != kDefaultStyleId ? own : layout_.defaultColorStyleId();
    if (const RenderColorStyle* style = findColorStyleById(id)) style->apply(tracker.renderNodes);
  }
}

// ---- one node

NodeCompiler::NodeCompiler(DiagramCompiler& compiler, LayoutNode& layoutNode, DataObject& data)
    : compiler_(compiler), layoutNode_(layoutNode), data_(data) {}

RenderNode& NodeCompiler::compile(RenderNode& parent) {
  node_ = &parent.addChild(std::make_unique<RenderNode>(layoutNode_, data_));
  compiler_.registerNode(layoutNode_, *node_);
  sizeToParent(*node_, parent.box().width().value(), parent.box().height().value());
  buildLayoutChildren(layoutNode_, data_);
  return *node_;
}

void NodeCompiler::buildLayoutChildren(LayoutComplexObject& element, DataObject& data) {
  collectObjectData(element);
  for (int i = 0; i < element.childCount(); ++i) {
    LayoutObject& child = element.childAt(i);
    if (auto* choose = dynamic_cast<LayoutChoose*>(&child))
      buildChoose(*choose, data);
    else if (auto* forEach = dynamic_cast<LayoutForEach*>(&child))
      buildForEach(*forEach, data);
    else if (auto* node = dynamic_cast<LayoutNode*>(&child))
      buildLayoutNode(*node, data);
  }
}

void NodeCompiler::buildChoose(LayoutChoose& choose, DataObject& data) {
  if (auto* branch = dynamic_cast<LayoutComplexObject*>(choose.eval(data))) buildLayoutChildren(*branch, data);
}

void NodeCompiler::buildForEach(LayoutForEach& forEach, DataObject& data) {
  const SmartArtNodeSetImpl set(data, forEach.selection);
  for (SmartArtNode* member : set.nodes()) {
    auto& object = static_cast<DataObject&>(*member);
    collectObjectData(forEach);
    for (int i = 0; i < forEach.childCount(); ++i) {
      LayoutObject& child = forEach.childAt(i);
      if (auto* choose = dynamic_cast<LayoutChoose*>(&child))
        buildChoose(*choose, object);
      else if (auto* inner = dynamic_cast<LayoutForEach*>(&child))
        buildForEach(*inner, object);
      else if (auto* node = dynamic_cast<LayoutNode*>(&child))
        buildLayoutNode(*node, object);
      else
        throw zvt::Exception(Result::BadArgument, "RenderNode::buildForEach: Unxepected child of forEach");
    }
  }
}

void NodeCompiler::buildLayoutNode(LayoutNode& node, DataObject& data) {
  children_.push_back(std::make_unique<NodeCompiler>(compiler_, node, data));
  children_.back()->compile(*node_);
}

void NodeCompiler::collectObjectData(LayoutComplexObject& element) {
  if (element.algorithm() != nullptr) algorithm_ = element.algorithm();
  if (element.shape() != nullptr) node_->setLayoutShape(element.shape());
  if (!element.presOfs().empty()) presOf_ = element.presOfs().front().get();
  for (const auto& c : element.constraints()) node_->constraints().push_back(c.get());
  for (const auto& r : element.rules()) node_->rules().push_back(r.get());
}

template <typename Pass>
void NodeCompiler::everyCompiler(Pass pass) {
  // Pre-order without recursion: the data decides the depth of the tree.
  std::vector<NodeCompiler*> pending{this};
  while (!pending.empty()) {
    NodeCompiler* at = pending.back();
    pending.pop_back();
    pass(*at);
    for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it) pending.push_back(it->get());
  }
}

void NodeCompiler::assignPresentationNodes() {
  everyCompiler([](NodeCompiler& c) {
    if (dynamic_cast<DataNode*>(&c.data_) == nullptr) return;
    for (PresentationNode* presentation : c.data_.presentations()) {
      const std::u16string& name = presentation->presentationName;
      if (name.empty() || name == c.node_->objectName()) {
        c.node_->setPresentation(*presentation);
      } else if (RenderNode* named = c.node_->findDescendentByName(name)) {
        named->setPresentation(*presentation);
      }
    }
  });
}

void NodeCompiler::formatNode() {
  everyCompiler([](NodeCompiler& c) {
    RenderNode& n = *c.node_;
    PresentationNode* presentation = n.presentation();
    if (presentation != nullptr && presentation->hasShape()) {
      if (SmartArtShape* shape = n.createShapeNode(presentation->shapeType())) {
        const SOSHAPEINFOtag& info = presentation->shapeInfo();
        RenderNode::placeSpan(shape->box().horizontal(), info.left, info.right);
        RenderNode::placeSpan(shape->box().vertical(), info.top, info.bottom);
        shape->resetAdjustValues();
        for (int i = 0; i < kShapeAdjustCount; ++i)
          if (info.adjust[i].given != 0) shape->setAdjustValue(i, static_cast<float>(info.adjust[i].value));
      }
    } else if (LayoutShape* layoutShape = n.layoutShape(); layoutShape != nullptr && !layoutShape->hideGeometry) {
      if (SmartArtShape* shape = n.createShapeNode(layoutShape->type())) {
        if (layoutShape->rotation != 0) shape->setRotation(tenths(layoutShape->rotation));
        for (int i = 0; i < LayoutShape::kAdjustCount; ++i)
          if (layoutShape->isAdjustSet(i)) shape->setAdjustValue(i, layoutShape->adjustValue(i));
      }
    }
    if (c.presOf_ != nullptr) {
      const SmartArtNodeSetImpl set(c.data_, c.presOf_->selection);
      for (SmartArtNode* member : set.nodes()) n.dataObjects().push_back(static_cast<DataObject*>(member));
    } else {
      const SmartArtNodeSetImpl set(c.data_, kSelf, kEveryPoint);
      for (SmartArtNode* member : set.nodes()) n.dataObjects().push_back(static_cast<DataObject*>(member));
    }
    if (c.algorithm_ != nullptr) {
      n.space = static_cast<std::uint32_t>(c.algorithm_->type()) == kSpaceAlgorithm;
      n.createAlgorithm(*c.algorithm_);
    }
  });
}

void NodeCompiler::applyZOrderOffsets() {
  everyCompiler([](NodeCompiler& c) {
    const LayoutShape* shape = c.node_->layoutShape();
    if (shape != nullptr && shape->zOrderOffset != 0 && c.node_->parentRenderNode() != nullptr)
      c.node_->parentRenderNode()->offsetChildZOrder(*c.node_, shape->zOrderOffset);
  });
}

void NodeCompiler::applyQuickStyles() {
  everyCompiler([](NodeCompiler& c) {
    std::uint32_t id = kDefaultStyleId;
    if (c.node_->presentation() != nullptr && c.node_->presentation()->quickStyleId != kDefaultStyleId)
      id = c.node_->presentation()->quickStyleId;
    else if (c.layoutNode_.quickStyleId != kDefaultStyleId)
      id = c.layoutNode_.quickStyleId;
    else
      id = c.compiler_.layoutDiagram().defaultQuickStyleId();
    if (id == kDefaultStyleId) return;
    if (const zvt::BasicStyle* style = c.compiler_.findQuickStyleById(id)) c.node_->editStyle().copy(*style, false);
  });
}

void NodeCompiler::applyDataStyles() {
  everyCompiler([](NodeCompiler& c) {
    RenderNode& n = *c.node_;
    if (n.presentation() != nullptr && n.presentation()->style() != nullptr)
      n.editStyle().copy(*n.presentation()->style(), false);
    if (const auto* node = dynamic_cast<const DataNode*>(n.dataObject()); node != nullptr && node->style() != nullptr)
      n.editStyle().copy(*node->style(), false);
  });
}

}  // namespace smartarttovect
