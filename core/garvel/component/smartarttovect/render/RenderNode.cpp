/*
 * Keeps the boxes of the render tree and finds the scale at which their content fits. A node's box
 * follows its dimensions, which hold fixed values and bounds; layout applies the constraints at a
 * trial scale, asks the algorithm for a fit ratio and tries again until ScaleSearch ends, then
 * lays out the children. Rendering walks the tree and adds up box offsets. The children list owns
 * shapes and nodes alike, while the render children and the draw order only point into it and must
 * be kept in step.
 */
#include "garvel/component/smartarttovect/render/RenderNode.h"

#include <algorithm>
#include <cmath>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/algorithms/Algorithm.h"
#include "garvel/component/smartarttovect/algorithms/ConnectorShape.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace smartarttovect {

namespace {

constexpr std::uint32_t kAtLeast = 4;
constexpr std::uint32_t kAtMost = 6;
constexpr int kDefaultFontSize = 1300;  // 65 points
constexpr int kFullTurn = 3600;         // tenths of a degree

// The scale search of a node's layout.
constexpr float kAcceptLow = 0.99f;
constexpr float kAcceptHigh = 1.01f;
constexpr float kShrinkStep = 0.99f;
constexpr float kGrowStep = 1.01f;
constexpr float kFloor = 0.00001f;
constexpr float kMidpoint = 0.5f;
constexpr int kIterations = 100;

/// One search for the scale at which a ratio is accepted; `step` answers false when the search ends.
struct ScaleSearch {
  // The start is also the ceiling: the upper limit only falls from here and the scale stays at or
  // below it, so content that has room to spare at the start scale is not enlarged.
  explicit ScaleSearch(float start) : s(start), hi(start) {}

  // A ratio under 1 asks for a smaller scale, one over 1 allows a larger. From scale 1, ratio 0.5
  // lowers the upper limit to 0.99 and the scale to 0.5; ratio 1.5 then raises the lower limit to
  // 0.505 and the scale to 0.75. An accepted ratio leaves the scale as it was, so the last layout
  // is the one that stands.
  bool step(float r) {
    if (r >= kAcceptLow && r <= kAcceptHigh) return false;
    if (r >= 1.0f) {
      lo = std::min(hi, kGrowStep * s);
      float c = s * r;
      // A jump beyond the ceiling is cut to the middle of the limits: at 0.5 with a ceiling of
      // 0.99, ratio 3 asks for 1.5 and gets 0.7475.
      if (c > hi) c = (lo + hi) * kMidpoint;
      if (c >= kGrowStep * s) {
        s = c;
      } else {
        // Less than one growth step is left below the ceiling, so the present scale is as good as
        // it gets. At the start scale this ends the search at once.
        if (kGrowStep * s > hi) return false;
        s = kGrowStep * s;
      }
    } else if (r < 1.0f) {
      hi = kShrinkStep * s;
      if (hi > 1.0f) return false;
      // A scale that fitted before can lie above the new ceiling, since ratios need not change
      // evenly with scale. After growing from 0.5 to 0.505, a ratio under 1 gives a ceiling of
      // 0.49995 under a lower limit of 0.505, so the lower limit is reopened to about 0.495.
      if (lo > hi) {
        lo = kShrinkStep * hi;
        if (lo < kFloor) return false;
      }
      float c = s * r;
      if (c < lo) c = (lo + hi) * kMidpoint;
      s = std::min(hi, c);
      if (s < lo) return false;
    } else {
      return false;  // not a number: nothing better can be found
    }
    return ++iterations < kIterations;
  }

  float s;
  float hi;
  float lo = kFloor;
  int iterations = 0;
};

}  // namespace

// ---- bounds

void Dimension::setValue(int value) {
  // A fixed value wins over whatever the caller passes, and the bounds then apply in the order
  // they were added, so the later of two conflicting bounds decides. Fixed 200 at scale 0.5 gives
  // 100; an at-least bound of 120 raises it to 120, and an at-most bound of 80 added after that
  // lowers it to 80.
  if (fixed_) value = zvt::saturate(static_cast<float>(*fixed_) * fixedScale_);
  for (const Bound& bound : bounds_) {
    const int limit = bound.reference != nullptr
                          ? zvt::saturate(static_cast<float>(bound.reference->value()) * bound.factor)
                          : bound.value;
    value = bound.upper ? std::min(value, limit) : std::max(value, limit);
  }
  zvt::DynamicValue<int>::setValue(value);
}

// The fixed value is stored first because setValue reads it back.
void Dimension::fix(int value) {
  fixed_ = value;
  setValue(value);
}

// The factor applies to the value first fixed, not to the current one, so calls do not compound:
// 200 at 0.5 gives 100, and at 0.8 afterwards 160.
void Dimension::scaleFixed(float factor) {
  fixedScale_ = factor;
  if (fixed_) setValue(value());
}

// A constraint is known by its address and counts once, so layout passes may apply it repeatedly
// without growing the list. A repeat is ignored even if it carries another value.
void Dimension::addBound(Bound bound) {
  if (isMinMaxConstraintSet(*bound.constraint)) return;
  const auto op = static_cast<std::uint32_t>(bound.constraint->op);
  if (op != kAtLeast && op != kAtMost)
    throw zvt::Exception(Result::BadArgument, "Invalid constraint type in Dimension::applyMinMaxConstraint");
  bound.upper = op == kAtMost;
  bounds_.push_back(bound);
  // Setting the current value again makes the new bound take effect at once.
  setValue(value());
}

void Dimension::applyMinMaxConstraint(LayoutConstraint& c, int value) { addBound({&c, nullptr, value, 1.0f, false}); }

// The bound keeps a pointer to the reference and reads it at each setValue, so the reference must
// outlive the bound or the bound must be dropped first.
void Dimension::applyMinMaxConstraint(LayoutConstraint& c, zvt::DynamicValue<int>& reference) {
  addBound({&c, &reference, 0, c.factor, false});
}

bool Dimension::isMinMaxConstraintSet(const LayoutConstraint& c) const {
  return std::any_of(bounds_.begin(), bounds_.end(), [&](const Bound& b) { return b.constraint == &c; });
}

// ---- structure

RenderNode::RenderNode(LayoutNode& layoutNode, DataObject& data)
    : GenericNode(data.id(), nullptr), data_(&data), layoutNode_(&layoutNode), name_(layoutNode.name()) {
  initializeDimensions();
}

// This is the root of the tree. It has no data object or layout node, and its quality settings are
// the ones that nodes made from data find by climbing.
RenderNode::RenderNode(const zvt::QualitySettings& quality) : GenericNode(0, &quality), name_(u"DiagramNode") {
  initializeDimensions();
}

RenderNode::~RenderNode() {
  // Children first: their values may follow this node's dimensions.
  renderOrder_.clear();
  renderChildren_.clear();
  shape_ = nullptr;
  connector_ = nullptr;
  while (!children_.empty()) children_.pop_back();
}

// Ties each box value to its dimension at factor 1, so layout has only to write dimensions. Width
// and height are tied anew, with the custom scale, once a presentation is set.
void RenderNode::initializeDimensions() {
  zvt::DynamicRect<int>& b = box();
  b.left().setReference(dimensions_[Constraint::Left], 1.0f, false);
  b.top().setReference(dimensions_[Constraint::Top], 1.0f, false);
  b.right().setReference(dimensions_[Constraint::Right], 1.0f, false);
  b.bottom().setReference(dimensions_[Constraint::Bottom], 1.0f, false);
  b.width().setReference(dimensions_[Constraint::Width], 1.0f, false);
  b.height().setReference(dimensions_[Constraint::Height], 1.0f, false);
  b.centerX().setReference(dimensions_[Constraint::CenterX], 1.0f, false);
  b.centerY().setReference(dimensions_[Constraint::CenterY], 1.0f, false);
  dimensions_[Constraint::PrimaryFontSize].setValue(kDefaultFontSize);
  dimensions_[Constraint::SecondaryFontSize].setValue(kDefaultFontSize);
}

RenderNode* RenderNode::parentRenderNode() const { return static_cast<RenderNode*>(parent()); }

// The root is hidden from the SmartArtNode view, so the nodes directly below it have no parent
// there and no sibling axes.
SmartArtNode* RenderNode::parentNode() {
  RenderNode* above = parentRenderNode();
  return above != nullptr && !above->isRoot() ? above : nullptr;
}

SmartArtNode* RenderNode::childNodeAt(int index) const {
  if (index < 0 || index >= childNodeCount()) throw zvt::Exception(Result::Unsupported, "Invalid child index");
  return renderChildren_[static_cast<std::size_t>(index)];
}

int RenderNode::indexOfChild(const SmartArtNode& node) const {
  const auto found = std::find(renderChildren_.begin(), renderChildren_.end(), &node);
  return found == renderChildren_.end() ? -1 : static_cast<int>(found - renderChildren_.begin());
}

SODIAGRAM_ELEMTYPEtag RenderNode::elementType() const {
  return data_ != nullptr ? data_->elementType() : smartarttovect::elementType(ElementType::Diagram);
}

// The root has no data object and so passes no type test, although elementType calls it a diagram.
bool RenderNode::isElementType(SODIAGRAM_ELEMTYPEtag type) { return data_ != nullptr && data_->isElementType(type); }

// The inner remainder brings the angle within one turn and the outer one maps a full turn to 0:
// 900 becomes 2700, 0 stays 0, and -900 becomes 900.
void RenderNode::setPresentation(PresentationNode& presentation) {
  presentation_ = &presentation;
  box().width().setReference(dimensions_[Constraint::Width], presentation.customScaleX, false);
  box().height().setReference(dimensions_[Constraint::Height], presentation.customScaleY, false);
  // A positive custom angle turns clockwise; the node keeps the counter-clockwise angle that undoes the sign.
  angle_ = (kFullTurn - presentation.customAngle % kFullTurn) % kFullTurn;
}

SmartArtShape* RenderNode::createShapeNode(std::uint32_t type) {
  if (shape_ != nullptr) throw zvt::Exception(Result::Unsupported, "Shape already exists");
  std::unique_ptr<SmartArtShape> made = createShape(type, nullptr);
  // With no shape made the node is left unchanged, and callers have to expect null.
  if (!made) return nullptr;
  SmartArtShape& shape = *made;
  adopt(std::move(made), 0);
  shape_ = &shape;
  // Child boxes are relative to the parent's, so offset 0 and a followed width and height keep the
  // shape exactly over this node.
  shape.box().left().setValue(0);
  shape.box().top().setValue(0);
  shape.box().width().setReference(box().width(), 1.0f, false);
  shape.box().height().setReference(box().height(), 1.0f, false);
  return &shape;
}

// Unlike createShapeNode, a second call is allowed and gives back the connector already there.
ConnectorShape& RenderNode::createConnectorShape() {
  if (connector_ != nullptr) return *connector_;
  auto made = std::make_unique<ConnectorShape>();
  ConnectorShape& shape = *made;
  adopt(std::move(made), 0);
  connector_ = &shape;
  shape.box().left().setValue(0);
  shape.box().top().setValue(0);
  shape.box().width().setReference(box().width(), 1.0f, false);
  shape.box().height().setReference(box().height(), 1.0f, false);
  return shape;
}

// The node owns the algorithm; the returned pointer is good until destroy releases it.
Algorithm* RenderNode::createAlgorithm(LayoutAlgorithm& element) {
  if (algorithm_) throw zvt::Exception(Result::Unsupported, "RenderNode::createAlgorithm: algorithm already created");
  algorithm_ = Algorithm::createAlgorithm(element, *this);
  return algorithm_.get();
}

LayoutRule* RenderNode::getRule(std::uint32_t type) const {
  for (LayoutRule* rule : rules_)
    if (static_cast<std::uint32_t>(rule->type) == type) return rule;
  return nullptr;
}

LayoutConstraint* RenderNode::getConstraint(std::uint32_t type) const {
  for (LayoutConstraint* constraint : constraints_)
    if (static_cast<std::uint32_t>(constraint->type) == type) return constraint;
  return nullptr;
}

void RenderNode::adopt(std::unique_ptr<GenericNode> child, int index) {
  if (child->parent() != nullptr)
    throw zvt::Exception(Result::BadArgument, "RenderNode::addChild: Object is already a child of another GenericNode");
  GenericNode& added = *child;
  // The index counts all children, shapes included, and one that is negative or past the end
  // appends. The draw order ignores it: a new child is drawn last until it is shifted.
  const auto at =
      index < 0 || index >= static_cast<int>(children_.size()) ? children_.end() : children_.begin() + index;
  children_.insert(at, std::move(child));
  renderOrder_.push_back(&added);
  added.setParent(this);
}

RenderNode& RenderNode::addChild(std::unique_ptr<RenderNode> child) {
  RenderNode& added = *child;
  adopt(std::move(child), -1);
  renderChildren_.push_back(&added);
  return added;
}

// With the children shape, A, B, inserting at 1 puts the new node before A, as the shape holds
// place 0. The render children lack the shape and number differently, so they are listed again
// from the owning list.
RenderNode& RenderNode::insertChild(int index, std::unique_ptr<RenderNode> child) {
  if (index >= static_cast<int>(children_.size())) return addChild(std::move(child));
  RenderNode& added = *child;
  adopt(std::move(child), std::max(index, 0));
  listRenderChildren();
  return added;
}

void RenderNode::listRenderChildren() {
  renderChildren_.clear();
  // The cast leaves out shapes and connectors, which are children but not render nodes.
  for (const auto& child : children_)
    if (auto* node = dynamic_cast<RenderNode*>(child.get())) renderChildren_.push_back(node);
}

namespace {

/// Swaps the entry that is `item` with its neighbours, `offset` times towards the end (or the start when negative),
/// stopping at either end. A positive offset for an entry not in the list is a list fault.
template <typename List, typename Item>
void shift(List& list, const Item* item, int offset) {
  // Taking the address of the dereferenced entry lets one search serve both the owning pointers
  // and the plain ones.
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return &*entry == item; });
  if (found == list.end()) {
    if (offset > 0) throw zvt::Exception(Result::OutOfRange, "ArrayList.put(): invalid parameter");
    return;
  }
  // Neighbouring swaps keep the others in order: A moved by 2 in A, B, C gives B, C, A, and so
  // does any larger offset.
  for (; offset > 0 && found + 1 != list.end(); --offset, ++found) std::iter_swap(found, found + 1);
  for (; offset < 0 && found != list.begin(); ++offset, --found) std::iter_swap(found, found - 1);
}

}  // namespace

void RenderNode::offsetChildZOrder(const GenericNode& child, int offset) { shift(renderOrder_, &child, offset); }

// Changes the place among the children but not the draw order, which offsetChildZOrder handles.
void RenderNode::shiftChild(const GenericNode& child, int offset) {
  shift(children_, &child, offset);
  listRenderChildren();
}

RenderNode* RenderNode::findChildByName(const std::u16string& wanted) const {
  for (RenderNode* child : renderChildren_)
    if (child->name_ == wanted) return child;
  return nullptr;
}

RenderNode* RenderNode::findChildById(std::uint32_t wanted) const {
  for (RenderNode* child : renderChildren_)
    if (child->id() == wanted) return child;
  return nullptr;
}

// A child's name or id wins over any deeper one.

RenderNode* RenderNode::findDescendentByName(const std::u16string& wanted) {
  if (RenderNode* found = findChildByName(wanted)) return found;
  for (RenderNode* child : renderChildren_)
    if (RenderNode* found = child->findDescendentByName(wanted)) return found;
  return nullptr;
}

RenderNode* RenderNode::findDescendentById(std::uint32_t wanted) {
  if (RenderNode* found = findChildById(wanted)) return found;
  for (RenderNode* child : renderChildren_)
    if (RenderNode* found = child->findDescendentById(wanted)) return found;
  return nullptr;
}

// Bounds may point at dimensions of other nodes, so they have to go from the whole tree before any
// node is destroyed.
void RenderNode::dropAllBounds() {
  std::vector<RenderNode*> pending{this};
  while (!pending.empty()) {
    RenderNode* at = pending.back();
    pending.pop_back();
    for (Dimension& d : at->dimensions_) d.dropBounds();
    pending.insert(pending.end(), at->renderChildren_.begin(), at->renderChildren_.end());
  }
}

// ---- layout and drawing

void RenderNode::setup() {
  for (auto& child : children_) child->setup();
}

// Constraints come first because what follows works with the sizes they set, and the algorithm
// comes last, over text children already fitted. A node without an algorithm answers 1, which the
// search accepts at once.
float RenderNode::layoutNode(float at, zvt::ZVVect& vect, zvt::ZVText& text) {
  if (algorithm_) algorithm_->applyConstraints(at, true);
  if (shape_ != nullptr) shape_->layout(vect, text);
  layoutTextChildren(at, vect, text);
  return algorithm_ ? algorithm_->layout(vect, text) : 1.0f;
}

void RenderNode::layout(zvt::ZVVect& vect, zvt::ZVText& text) {
  ScaleSearch search(scale);
  // The body is empty because the condition does the work: each turn lays the node out at the
  // current scale and feeds the ratio back.
  while (search.step(layoutNode(search.s, vect, text))) {
  }
  for (auto& child : children_) child->layout(vect, text);
}

// Finds one common scale for the children whose height depends on their font size. The search
// starts from this node's trial scale and so can only go down from it, and it runs anew for each
// scale that layout tries.
void RenderNode::layoutTextChildren(float at, zvt::ZVVect& vect, zvt::ZVText& text) {
  std::vector<RenderNode*> texts;
  for (RenderNode* child : renderChildren_)
    if (child->fontSizedHeight) texts.push_back(child);
  if (texts.empty()) return;
  ScaleSearch search(at);
  for (;;) {
    if (algorithm_) algorithm_->applyConstraints(at, true);
    float smallest = 0.0f;
    bool first = true;
    for (RenderNode* child : texts) {
      child->scale = search.s;
      const float r = child->layoutNode(search.s, vect, text);
      if (first || r < smallest) {
        smallest = r;
        first = false;
        // The first ratio under 1 ends the pass and is its answer: with 1.2, 0.9 and 0.7 the
        // search gets 0.9 and the third child is not asked.
        if (r < 1.0f) break;
      }
    }
    if (!search.step(smallest)) return;
  }
}

void RenderNode::render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText& text) {
  // Boxes are relative, so each level adds its own offset and hands the sum down as the origin for
  // its children.
  const int x = zvt::addSat(dx, box().left().value());
  const int y = zvt::addSat(dy, box().top().value());
  if (angle_ != 0) {
    // The turn pivots on the node's final centre, in output coordinates.
    zvt::TransformStack& own = editTransform();
    // The stack is emptied first, so drawing again replaces the rotation instead of adding to it.
    own.reset();
    own.pushRotationTransform(
        GDIPOINTtag{zvt::addSat(x, box().width().value() / 2), zvt::addSat(y, box().height().value() / 2)}, angle_);
  }
  if (shape_ != nullptr) shape_->render(x, y, vect, text);
  if (algorithm_) algorithm_->render(x, y, vect, text);
  // The shape has been drawn already, beneath everything else of the node. A connector is not
  // skipped and is drawn at its place in the order.
  for (GenericNode* child : renderOrder_)
    if (child != shape_) child->render(x, y, vect, text);
}

void RenderNode::destroy(zvt::ZVVect& vect, zvt::ZVText& text) {
  if (algorithm_) {
    algorithm_->destroy(vect, text);
    algorithm_.reset();
  }
  for (auto& child : children_) child->destroy(vect, text);
}

RenderDiagram::RenderDiagram(const GDIRECTtag& rect, const zvt::QualitySettings& quality, const SquareUnits& units)
    : rect_(rect), root_(quality) {
  // The root has no parent to inherit from, so its own style with defaults is where the style
  // lookups of the tree end.
  root_.editStyle().setDefaults();
  layoutWidth_ = units.across(zvt::subSat(rect.right, rect.left));
  layoutHeight_ = units.down(zvt::subSat(rect.bottom, rect.top));
  if (units.arePageUnits()) return;
  toPage_.pushMatrix(units.toPage(rect.left, rect.top));
  // GenericNode links a stack only to a parent node's, and the root has none, so the page matrix
  // is attached by hand. Stacks below reach it through the root's.
  root_.editTransform().setParent(&toPage_);
}

// This body runs before the members are destroyed, while every dimension a bound refers to still
// exists.
RenderDiagram::~RenderDiagram() { root_.dropAllBounds(); }

void RenderDiagram::render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText& text) {
  root_.render(zvt::addSat(dx, rect_.left), zvt::addSat(dy, rect_.top), vect, text);
}

}  // namespace smartarttovect
