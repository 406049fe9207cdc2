/*
 * Evaluates a selection as a chain of stages over the SmartArtNode view. A stage walks one axis
 * from each member of the stage before, keeps the nodes that match type and name, thins them by
 * start, step and count, and may then drop closing sibling transitions. The members gather in one
 * list, which each stage takes over as its input and fills anew, so an empty stage leaves the
 * later ones empty. Nodes are referred to, not owned, and the tree must outlive the set.
 */
#include "garvel/component/smartarttovect/render/NodeSet.h"

#include <algorithm>
#include <string_view>

#include "abi/Result.h"
#include "zvt/base/Exception.h"

namespace smartarttovect {

namespace {

// Axis tags are cast straight to this enum, so the numbers have to stay equal to those of the tag
// type.
enum class Axis : std::uint32_t {
  None = 0,
  Ancestors = 1,
  AncestorsOrSelf = 2,
  Children = 3,
  Descendants = 4,
  DescendantsOrSelf = 5,
  Following = 6,
  FollowingSiblings = 7,
  Parent = 8,
  Preceding = 9,
  PrecedingSiblings = 10,
  Root = 11,
  Self = 12,
};

constexpr SODIAGRAM_ELEMTYPEtag kEveryPoint{ElementType::All};
/// A stage hides the transition after the last node of a list unless the definition says otherwise.
constexpr bool kHideLastTransition = true;

// A node without a name fails any name that is asked for.
bool matchNode(SmartArtNode& node, SODIAGRAM_ELEMTYPEtag type, const char16_t* name) {
  if (!node.isElementType(type)) return false;
  if (name == nullptr || *name == 0) return true;
  const char16_t* own = node.name();
  return own != nullptr && std::u16string_view(own) == std::u16string_view(name);
}

/// Pre-order below `node`, without recursion: a child, then its descendants, then the next child.
void gatherDescendants(SmartArtNode& node, SODIAGRAM_ELEMTYPEtag type, const char16_t* name,
                       std::vector<SmartArtNode*>& out) {
  // Children are pushed last to first so that the first is popped first. With A holding A1 and A2,
  // and B after A, the order is A, A1, A2, B. A node that fails the match is still descended into.
  std::vector<SmartArtNode*> pending;
  for (int i = node.childNodeCount() - 1; i >= 0; --i) pending.push_back(node.childNodeAt(i));
  while (!pending.empty()) {
    SmartArtNode* at = pending.back();
    pending.pop_back();
    if (matchNode(*at, type, name)) out.push_back(at);
    for (int i = at->childNodeCount() - 1; i >= 0; --i) pending.push_back(at->childNodeAt(i));
  }
}

/// Whether `node` is a sibling transition that no data node follows: the arrow after the last node of its list.
bool isLastTransition(SmartArtNode* node) {
  // In the list node, transition, node, transition, only the second transition counts as last. A
  // node without a parent does not count, as it has no list to close.
  SmartArtNode* parent = node->parentNode();
  if (parent == nullptr || !node->isElementType(elementType(ElementType::SiblingTransition))) return false;
  for (int i = parent->indexOfChild(*node) + 1; i < parent->childNodeCount(); ++i)
    if (parent->childNodeAt(i)->isElementType(elementType(ElementType::Node))) return false;
  return true;
}

// The number of axes sets the number of stages; the other lists may be shorter. With two axes and
// the single start 2, the first stage begins at its second match and the second stage at its
// first.
template <typename T>
T entry(const std::vector<T>& list, std::size_t k, T otherwise) {
  return k < list.size() ? list[k] : otherwise;
}

}  // namespace

// Start 1, step 1 and count -1 keep every match.
SmartArtNodeSetImpl::SmartArtNodeSetImpl(SmartArtNode& start, SODIAGRAM_AXISTYPEtag axis, SODIAGRAM_ELEMTYPEtag type,
                                         const char16_t* name)
    : SmartArtNodeSetImpl(start, axis, type, 1, 1, -1, name) {}

SmartArtNodeSetImpl::SmartArtNodeSetImpl(SmartArtNode& start, SODIAGRAM_AXISTYPEtag axis, SODIAGRAM_ELEMTYPEtag type,
                                         int startPos, int step, int count, const char16_t* name) {
  buildSet(start, axis, type, startPos, step, count, name);
}

SmartArtNodeSetImpl::SmartArtNodeSetImpl(SmartArtNode& start, const SelectionLists& lists, const char16_t* name) {
  nodes_.push_back(&start);
  for (std::size_t k = 0; k < lists.axes.size(); ++k) {
    // The members move out to become the input, and the clear puts the moved-from list into a
    // known empty state before buildSet appends to it. Duplicates are kept: two siblings that each
    // select their parent put it in the set twice.
    const std::vector<SmartArtNode*> inputs = std::move(nodes_);
    nodes_.clear();
    for (SmartArtNode* input : inputs) {
      buildSet(*input, lists.axes[k], entry(lists.pointTypes, k, kEveryPoint), entry(lists.starts, k, 1),
               entry(lists.steps, k, 1), entry(lists.counts, k, -1), name);
    }
    // A node's selection of itself keeps it unless told otherwise: a transition there was kept by the stage that made
    // its layout node, and dropping it would leave a drawn arrow without its text.
    const bool byDefault = kHideLastTransition && static_cast<Axis>(lists.axes[k]) != Axis::Self;
    // This runs after start, step and count have been applied, so a transition dropped here has
    // still taken up a position in them.
    if (entry(lists.hideLastTransitions, k, byDefault)) std::erase_if(nodes_, isLastTransition);
  }
}

SmartArtNode* SmartArtNodeSetImpl::nodeAt(int index) const {
  if (index < 0 || index >= nodeCount())
    throw zvt::Exception(Result::BadArgument, "Invalid index in SmartArtNodeSetImpl::nodeAt");
  return nodes_[static_cast<std::size_t>(index)];
}

// For a node that stands in the set more than once this is its first place.
int SmartArtNodeSetImpl::indexOf(const SmartArtNode& node) const {
  const auto found = std::find(nodes_.begin(), nodes_.end(), &node);
  return found == nodes_.end() ? -1 : static_cast<int>(found - nodes_.begin());
}

void SmartArtNodeSetImpl::buildSet(SmartArtNode& node, SODIAGRAM_AXISTYPEtag axis, SODIAGRAM_ELEMTYPEtag type,
                                   int startPos, int step, int count, const char16_t* name) {
  // A step of zero would keep the loop at the end of this method on the same match without
  // advancing.
  if (step < 1 || startPos < 0)
    throw zvt::Exception(Result::BadArgument, "Invalid parameter in SmartArtNodeSetImpl::buildSet");

  std::vector<SmartArtNode*> found;
  // Null candidates are passed over, so the parent axis of a topmost node gives an empty set
  // instead of an error.
  const auto test = [&](SmartArtNode* candidate) {
    if (candidate != nullptr && matchNode(*candidate, type, name)) found.push_back(candidate);
  };
  SmartArtNode* parent = node.parentNode();
  // Only the sibling axes need the node's place among its siblings; finding it costs a walk of them, which for every
  // node of a long list would add up to the square of its length.
  const auto position = [&] { return parent != nullptr ? parent->indexOfChild(node) : -1; };
  // Ancestors come nearest first, while preceding siblings come in list order, so start 1 on that
  // axis is the first sibling and not the closest. Following and preceding add the descendants of
  // those siblings but do not climb beyond the parent.
  switch (static_cast<Axis>(axis)) {
    case Axis::AncestorsOrSelf: test(&node); [[fallthrough]];
    case Axis::Ancestors:
      for (SmartArtNode* at = parent; at != nullptr; at = at->parentNode()) test(at);
      break;
    case Axis::Children:
      for (int i = 0; i < node.childNodeCount(); ++i) test(node.childNodeAt(i));
      break;
    case Axis::DescendantsOrSelf: test(&node); [[fallthrough]];
    case Axis::Descendants: gatherDescendants(node, type, name, found); break;
    case Axis::Following:
    case Axis::FollowingSiblings:
      if (const int at = position(); parent != nullptr && at >= 0) {
        for (int i = at + 1; i < parent->childNodeCount(); ++i) {
          SmartArtNode* sibling = parent->childNodeAt(i);
          test(sibling);
          if (static_cast<Axis>(axis) == Axis::Following) gatherDescendants(*sibling, type, name, found);
        }
      }
      break;
    case Axis::Parent: test(parent); break;
    case Axis::Preceding:
    case Axis::PrecedingSiblings:
      if (parent != nullptr) {
        const int at = position();
        // A node that its parent does not list has place -1: all the parent's children then count
        // as preceding it, and none as following it.
        const int end = at >= 0 ? at : parent->childNodeCount();
        for (int i = 0; i < end; ++i) {
          SmartArtNode* sibling = parent->childNodeAt(i);
          test(sibling);
          if (static_cast<Axis>(axis) == Axis::Preceding) gatherDescendants(*sibling, type, name, found);
        }
      }
      break;
    case Axis::Root: {
      // On the render tree this stops below the diagram's root, because RenderNode::parentNode
      // hides that root.
      SmartArtNode* top = &node;
      while (SmartArtNode* up = top->parentNode()) top = up;
      test(top);
      break;
    }
    case Axis::Self: test(&node); break;
    default: break;
  }

  // Positions count from 1. For start 0 this index wraps round, but it is not used, as both ways
  // through the next block leave the method: quietly with no match, with an error otherwise.
  std::size_t i = static_cast<std::size_t>(startPos) - 1;
  if (startPos == 0) {
    if (found.empty()) return;
    throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  }
  // Start 2 and step 2 over five matches take the second and the fourth. A negative count sets no
  // limit.
  for (; i < found.size(); i += static_cast<std::size_t>(step)) {
    nodes_.push_back(found[i]);
    if (count >= 0 && static_cast<int>(nodes_.size()) >= count) break;
  }
}

}  // namespace smartarttovect
