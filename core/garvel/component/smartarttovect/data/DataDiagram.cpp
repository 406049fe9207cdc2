/*
 * Collects a diagram's nodes from a stream of begin, property and end messages and then links them
 * into a tree. One node at a time is open, and the property messages apply to it only if it is a
 * presentation node. Nodes refer to parents and transitions by id, and those may arrive later, so
 * nothing but the document node is attached until the finishing step. The per-kind lists hold
 * plain pointers to objects that the diagram itself owns.
 */
#include "garvel/component/smartarttovect/data/DataDiagram.h"

#include <algorithm>
#include <utility>

#include "abi/Result.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {

namespace {

// Node kinds of a begin message.
enum class NodeKind : std::uint32_t {
  // These values are compared with the raw kind in the message, so renumbering them changes which
  // messages are accepted.
  Node = 1,
  ParentTransition = 2,
  SiblingTransition = 3,
  Document = 4,
  Presentation = 5,
  OtherNode = 6,
};

// As a length, this marks a text that runs up to its terminating zero.
constexpr std::uint32_t kWholeText = 0xFFFFFFFF;

// Being `noreturn`, it lets callers use a pointer right after the null check that calls it.
[[noreturn]] void fail(Result code, const char* message) { throw zvt::Exception(code, message); }

/// Takes the first entry with that id out of the list, leaving null in its place.
template <typename T>
T* take(std::vector<T*>& list, std::uint32_t id) {
  // Emptying the entry makes each transition usable once: a second node naming the same one does
  // not find it again. The list keeps its length, hence the null check.
  for (T*& entry : list) {
    if (entry != nullptr && entry->id() == id) return std::exchange(entry, nullptr);
  }
  return nullptr;
}

}  // namespace

DataDiagram::DataDiagram(std::uint32_t id, const GDIRECTtag& rect, const zvt::Style& style)
    : DataObject(id), rect_(rect) {
  style_.copy(style, true);
}

// Every object is in `owned_`, so none needs its children to free it.
DataDiagram::~DataDiagram() = default;

// The returned reference stays valid while `owned_` grows, since only the owning pointers move and
// the object stays where it is on the heap.
template <typename T, typename... Args>
T& DataDiagram::make(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  T& made = *object;
  owned_.push_back(std::move(object));
  return made;
}

// Checks come before an object is made, so a rejected message adds nothing to the lists. An
// unknown kind matches no case and reaches the failure at the end.
void DataDiagram::beginNode(std::uint32_t id, const SODIAGRAMNODEDATAtag& data, std::uint32_t itemId) {
  if (open_ != nullptr) fail(Result::BadArgument, "DataDiagram::beginNode: Node already exists");
  switch (static_cast<NodeKind>(data.kind)) {
    case NodeKind::Node:
    case NodeKind::OtherNode: {
      auto& node = make<DataNode>(id, data.parentId, data.parentTransitionId, data.order, data.siblingTransitionId);
      // Keeps the list sorted by order, which later becomes the order of siblings. Equal orders
      // keep their arrival order: a node of order 1 arriving after 0, 1 and 2 goes between 1 and
      // 2.
      const auto place = std::upper_bound(dataNodes_.begin(), dataNodes_.end(), data.order,
                                          [](std::uint32_t order, const DataNode* n) { return order < n->order(); });
      dataNodes_.insert(place, &node);
      allObjects_.push_back(&node);
      node.setBeginItem(itemId);
      open_ = &node;
      return;
    }
    case NodeKind::ParentTransition: {
      auto& node = make<ParentTransition>(id);
      parentTransitions_.push_back(&node);
      allObjects_.push_back(&node);
      node.setBeginItem(itemId);
      open_ = &node;
      return;
    }
    case NodeKind::SiblingTransition: {
      auto& node = make<SiblingTransition>(id);
      siblingTransitions_.push_back(&node);
      allObjects_.push_back(&node);
      node.setBeginItem(itemId);
      open_ = &node;
      return;
    }
    case NodeKind::Document: {
      if (childNodeCount() > 0) fail(Result::BadArgument, "DataDiagram::beginNode: May only have one root data node");
      // The document node has no text, so its begin item stays unrecorded.
      auto& node = make<DataNode>(id, data.parentId, data.parentTransitionId, data.order, data.siblingTransitionId);
      // Attached at once as the diagram's first child, where documentNode looks for it. It stays
      // out of `dataNodes_`, so the finishing step neither seeks a parent nor transitions for it.
      addChild(node);
      allObjects_.push_back(&node);
      open_ = &node;
      return;
    }
    case NodeKind::Presentation: {
      auto& node = make<PresentationNode>(id);
      // Left out of `allObjects_`, so that a presentation node cannot be associated with another
      // presentation node.
      presentationNodes_.push_back(&node);
      node.setBeginItem(itemId);
      open_ = &node;
      return;
    }
  }
  fail(Result::BadArgument, "Invalid node type");
}

// The style arrives only with the end message. Clearing the open node is what allows the next
// begin.
void DataDiagram::endNode(const zvt::Style& style, std::uint32_t itemId) {
  if (open_ == nullptr) fail(Result::BadArgument, "DataDiagram::endNode: Node doesn't exist");
  open_->setStyle(style);
  open_->setEndItem(itemId);
  open_ = nullptr;
}

// With no node open the cast also yields null, so that case fails with the same message as a node
// of another kind.
PresentationNode& DataDiagram::openPresentation(const char* error) {
  auto* node = dynamic_cast<PresentationNode*>(open_);
  if (node == nullptr) fail(Result::BadArgument, error);
  return *node;
}

void DataDiagram::nodePresAssocId(std::uint32_t id) {
  openPresentation("Unexpected pres assoc id in data diagram").assocId = id;
}

void DataDiagram::nodePresName(const unsigned short* text, std::uint32_t length) {
  PresentationNode& node = openPresentation("Unexpected pres name in data diagram");
  // Cleared first, so a repeated message replaces the name and a null text leaves it empty.
  node.presentationName.clear();
  if (text == nullptr) return;
  if (length == kWholeText) {
    for (const unsigned short* at = text; *at != 0; ++at) node.presentationName.push_back(static_cast<char16_t>(*at));
  } else {
    node.presentationName.assign(text, text + length);
  }
}

void DataDiagram::nodePresStyleCount(std::int32_t count) {
  openPresentation("Unexpected pres style count in data diagram").styleCount = count;
}

void DataDiagram::nodePresStyleIndex(std::int32_t index) {
  openPresentation("Unexpected pres style index in data diagram").styleIndex = index;
}

void DataDiagram::nodeQuickStyleId(std::uint32_t id) {
  openPresentation("Unexpected quick style in data diagram").quickStyleId = id;
}

void DataDiagram::nodeColorStyleId(std::uint32_t id) {
  openPresentation("Unexpected color style in data diagram").colorStyleId = id;
}

void DataDiagram::nodeShape(std::uint32_t type, const SOSHAPEINFOtag& info) {
  openPresentation("Unexpected shape in data diagram").setShape(type, info);
}

void DataDiagram::nodeProp(const SODIAGRAMNODEPROPtag& properties) {
  openPresentation("Unexpected node prop in data diagram").setProperties(properties);
}

DataNode* DataDiagram::documentNode() const {
  return childNodeCount() > 0 ? dynamic_cast<DataNode*>(child(0)) : nullptr;
}

// Runs after all nodes have arrived, and once: linking uses up the transitions, so another run
// over the same data nodes would not find them.
void DataDiagram::finishDiagram() {
  DataNode* document = documentNode();
  if (document == nullptr) fail(Result::Unsupported, "Data diagram has no children");

  for (DataNode* node : dataNodes_) {
    DataObject* parent = nullptr;
    // The document node is compared separately because the search below covers only `dataNodes_`.
    if (node->parentId() == document->id()) {
      parent = document;
    } else {
      const auto found = std::find_if(dataNodes_.begin(), dataNodes_.end(),
                                      [&](const DataNode* n) { return n->id() == node->parentId(); });
      if (found != dataNodes_.end()) parent = *found;
    }
    if (parent == nullptr) fail(Result::BadArgument, "Invalid parent node for smartart data node");
    // A node cannot hang below itself or its own descendants: that would make a loop of the tree.
    for (const DataObject* above = parent; above != nullptr; above = above->parent()) {
      // A parent not yet attached ends the walk early, but the link that would close a loop is
      // still caught. If A names B and B names A, A is attached first; for B the walk then goes
      // from A up to B and fails.
      if (above == node) fail(Result::BadArgument, "Invalid parent node for smartart data node");
    }

    ParentTransition* before = take(parentTransitions_, node->parentTransitionId());
    SiblingTransition* after = take(siblingTransitions_, node->siblingTransitionId());
    if (before == nullptr) fail(Result::Unsupported, "Parent transition not found");
    if (after == nullptr) fail(Result::Unsupported, "Sibling transition not found");
    // Each data node adds three children to its parent, always in this sequence: the transition
    // leading to it, the node, and the transition after it.
    parent->addChild(*before);
    parent->addChild(*node);
    parent->addChild(*after);
  }

  for (PresentationNode* node : presentationNodes_) {
    // If ids repeat, the object begun first is taken. Data nodes, both kinds of transition and the
    // document node can all be matched.
    const auto found = std::find_if(allObjects_.begin(), allObjects_.end(),
                                    [&](const DataObject* o) { return o->id() == node->assocId; });
    if (found == allObjects_.end()) fail(Result::Unsupported, "Assoc node not found for presentation node");
    (*found)->addPresentation(*node);
  }
}

}  // namespace smartarttovect
