/*
 * Turns a stream of begin, end and attribute calls into a data tree and a layout tree, and draws
 * them as one diagram when endDiagram comes. The layout calls move a cursor, open_.current, down
 * and up the layout tree, while algorithms, constraints, rules and the like sit in slots of open_
 * beside it; attributes go to whichever of these is open. A shape call goes to the open diagram if
 * there is one, and is otherwise drawn at once as a standalone shape. Calls that arrive out of
 * place throw, and the end of a diagram discards both trees and the cursor.
 */
#include "garvel/component/smartarttovect/ZVSmartArtToZVVect.h"

#include <cstring>
#include <string>

#include "abi/Display.h"
#include "abi/HostText.h"
#include "abi/Result.h"
#include "garvel/component/smartarttovect/definition/FallbackLayout.h"
#include "garvel/component/smartarttovect/render/DiagramCompiler.h"
#include "garvel/interfaces/GroupTransform.h"
#include "garvel/interfaces/PageText.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Exception.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/base/String.h"
#include "zvt/pipeline/GenInfo.h"

namespace smartarttovect {

namespace {

using Port = ZVComponentPorttag;
constexpr ZVProtocoltag kZvt = ZVProtocoltag::Zvt;
constexpr int kDefaultQuality = 100;
/// The deepest nesting of layout elements that a definition may have. Compiling, laying out and drawing walk the
/// render tree recursively, at most one level per nested element, so the stream must not set that depth; real
/// definitions nest a dozen levels.
constexpr int kMaxLayoutNesting = 256;

// The mode of the host's display context in which standalone shapes ask whether their overlays may stay translucent.
constexpr std::uint32_t kLayerOptionMode = 4;

std::uint32_t id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }
std::uint32_t id(SmartArtParameter parameter) { return static_cast<std::uint32_t>(parameter); }

// Marked noreturn, so callers may use a pointer right after their check and may end a function
// with this call instead of a return.
[[noreturn]] void fail(Result code, const char* message, const char* reason) {
  throw zvt::Exception(code, std::string("ZVSmartArtToZVVect::") + message + ": " + reason);
}

// A null text gives an empty string whatever the length says. The length counts 16-bit units, not
// characters, and no terminating zero is needed.
std::u16string text16(const unsigned short* text, unsigned int length) {
  if (text == nullptr) return {};
  return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

// Answers null both for a null element and for one of another kind, so callers can pass
// open_.current without testing it first.
template <typename T>
T* as(LayoutObject* element) {
  return dynamic_cast<T*>(element);
}

// Being a plain function template, each instance can be handed to closeCurrent as its kind test.
template <typename T>
bool is(const LayoutObject& element) {
  return dynamic_cast<const T*>(&element) != nullptr;
}

std::uint32_t contextMode(const ZQRDGENINFOtag& block) {
  const auto* context = static_cast<const ZQRDUCONTEXTtag*>(block.displayContext);
  return context != nullptr ? context->mode : 0;
}

/// Whether the host wants the overlays of standalone shapes drawn as opaque mixes.
bool hostWantsOpaqueOverlays(ZQRDGENINFOtag* gen) {
  if (gen == nullptr || contextMode(*gen) != kLayerOptionMode) return false;
  // Starts at 1, the value that keeps overlays translucent, and counts only if the host answered.
  // Just an explicit 0 makes them opaque.
  std::uint16_t layerOption = 1;
  const bool answered = zvt::GenInfo(*gen).getOption(static_cast<std::uint32_t>(HostOption::LayerOption),
                                                     sizeof(layerOption), &layerOption);
  return answered && layerOption == 0;
}

}  // namespace

ZVSmartArtToZVVectInfo::ZVSmartArtToZVVectInfo()
    : ComponentRecord("urn:x-zvt:c:smartarttovect", "", "", "1.0", "Talvor") {
  beginSetup();
  addInterface(Port::Upstream, kZvt, id(InterfaceId::SmartArt));
  addRequiredReference(Port::Upstream, kZvt, id(InterfaceId::ChunkerInfo));
  addRequiredReference(Port::Downstream, kZvt, id(InterfaceId::Vect));
  addRequiredReference(Port::Downstream, kZvt, id(InterfaceId::Text));
  addOptionalParameter(id(SmartArtParameter::Quality), ZVOptionTypetag::Integer, "");
  addOptionalParameter(id(SmartArtParameter::KeepShapeTransform), ZVOptionTypetag::Boolean, "");
  endSetup();
}

// standalone_ keeps a reference to quality_, so a level set later by parameterChanged reaches the
// standalone shapes too, without passing it on.
ZVSmartArtToZVVect::ZVSmartArtToZVVect(const zvt::ComponentInfo& info, zvt::ComponentContext& context)
    : ComponentImpl(info, context), quality_(kDefaultQuality), standalone_(quality_) {
  publishInterface(Port::Upstream, kZvt, id(InterfaceId::SmartArt), static_cast<zvt::ZVSmartArt*>(this));
}

ZVSmartArtToZVVect::~ZVSmartArtToZVVect() = default;

// Binds the chunker, the vector sink and the text sink in turn and stops at the first failure,
// leaving the later pointers as they were. Drawing therefore checks vect_ and text_ for itself.
std::uint32_t ZVSmartArtToZVVect::attach() {
  void* chunker = nullptr;
  void* vect = nullptr;
  void* text = nullptr;
  if (const auto r = bindInterface(&chunker, Port::Upstream, kZvt, id(InterfaceId::ChunkerInfo))) return r;
  chunkerInfo_ = static_cast<zvt::ZVChunkerInfo*>(chunker);
  if (const auto r = bindInterface(&vect, Port::Downstream, kZvt, id(InterfaceId::Vect))) return r;
  vect_ = static_cast<zvt::ZVVect*>(vect);
  if (const auto r = bindInterface(&text, Port::Downstream, kZvt, id(InterfaceId::Text))) return r;
  text_ = static_cast<zvt::ZVText*>(text);
  // The wrapper holds on to the chunker and text interfaces that it was built with, so it has to
  // be rebuilt after they are bound anew.
  pageText_.reset();
  return 0;
}

std::uint32_t ZVSmartArtToZVVect::parameterChanged(std::uint32_t parameter) {
  if (parameter == id(SmartArtParameter::Quality)) {
    int level = kDefaultQuality;
    const std::uint32_t result = bindParameter(&level, parameter);
    // A failed binding keeps the quality that was set before, rather than going back to the
    // default.
    if (result == 0) quality_.setQuality(level);
    return result;
  }
  if (parameter == id(SmartArtParameter::KeepShapeTransform)) return bindParameter(&keepShapeTransform_, parameter);
  return 0;
}

// After this, drawing fails with "Not attached" until attach has bound the interfaces again.
std::uint32_t ZVSmartArtToZVVect::destroy() {
  chunkerInfo_ = nullptr;
  vect_ = nullptr;
  text_ = nullptr;
  pageText_.reset();
  return 0;
}

// The cursor and the open slots point into the layout tree, so they must be cleared together with
// it. Clearing data_ is also what sends later shapes back to standalone drawing.
void ZVSmartArtToZVVect::discardDiagram() {
  data_.reset();
  layout_.reset();
  open_ = {};
}

// ---- element checks

LayoutComplexObject& ZVSmartArtToZVVect::currentComplex(const char* message, const char* reason) {
  // Covers an empty cursor as well, since the cast of null is null: elements that need an owner
  // cannot be begun before a layout node is open.
  auto* complex = as<LayoutComplexObject>(open_.current);
  if (complex == nullptr) fail(Result::BadArgument, message, reason);
  return *complex;
}

// The kind is checked before the cursor moves, which forces ends to come in the reverse order of
// begins. An endIf while a LayoutNode is still open throws and leaves the cursor on that node.
void ZVSmartArtToZVVect::closeCurrent(const char* message, bool (*isKind)(const LayoutObject&), const char* reason) {
  if (open_.current == nullptr || !isKind(*open_.current)) fail(Result::BadArgument, message, reason);
  open_.current = open_.current->parent();
}

DataDiagram& ZVSmartArtToZVVect::dataDiagram(const char* message) {
  if (!data_) fail(Result::BadArgument, message, "Diagram doesn't exist");
  return *data_;
}

// Counts the current element and its ancestors, the LayoutDiagram at the top included. With 255 on
// the chain one more may be opened; with 256 the call throws. The walk stops at the limit.
void ZVSmartArtToZVVect::checkNesting(const char* message) const {
  int depth = 0;
  for (const LayoutObject* at = open_.current; at != nullptr; at = at->parent())
    if (++depth >= kMaxLayoutNesting) fail(Result::BadArgument, message, "Layout nested too deeply");
}

// Layout attributes outside their element fail as Unsupported, whereas misplaced begin and end
// calls fail as BadArgument.
LayoutObject& ZVSmartArtToZVVect::currentElement(const char* message, const char* reason) {
  if (open_.current == nullptr) fail(Result::Unsupported, message, reason);
  return *open_.current;
}

// ---- shapes and the diagram

void ZVSmartArtToZVVect::shape(unsigned int type, const SOSHAPEINFOtag& info, const zvt::Style& style,
                               const zvt::TransformStack* transform, ZQRDGENINFOtag* gen) {
  // Inside a diagram the style, transform and host block are not passed on; the shape contributes
  // its type, size and adjust values.
  if (data_)
    attachShape(type, info);
  else
    drawStandaloneShape(type, info, style, transform, gen);
}

void ZVSmartArtToZVVect::attachShape(unsigned int type, const SOSHAPEINFOtag& info) {
  // The rectangle is moved to the origin, as its place on the page has no meaning in the tree: 100
  // to 350 becomes 0 to 250. The subtraction is done in 64 bits and then saturated, so extreme
  // edges cannot overflow.
  SOSHAPEINFOtag relative = info;
  relative.left = 0;
  relative.top = 0;
  relative.right = zvt::saturate(std::int64_t{info.right} - info.left);
  relative.bottom = zvt::saturate(std::int64_t{info.bottom} - info.top);
  // An open data node takes the shape ahead of the layout, even if a layout shape scope is open
  // too.
  if (data_->hasOpenNode()) {
    data_->nodeShape(type, relative);
    return;
  }
  // A layout shape needs a scope opened by beginShape and a complex object to own it. A scope
  // takes one shape, so a second call throws instead of replacing the first.
  auto* owner = as<LayoutComplexObject>(open_.current);
  if (!open_.inShape || open_.shape != nullptr || owner == nullptr)
    fail(Result::BadArgument, "shape", "Unexpected shape");
  LayoutShape& made = owner->createShape(type);
  open_.shape = &made;
  // Attributes that came before the shape were parked in pending_ and are applied now. The
  // rotation arrives in tenths, so 450 becomes 45.0.
  made.blipLocatorId = pending_.blipLocatorId;
  made.zOrderOffset = pending_.zOffset;
  made.hideGeometry = pending_.hideGeometry;
  made.rotation = static_cast<float>(pending_.rotation) / 10.0f;
  // Adjust values that the sender did not give are left as the new shape has them.
  for (int i = 0; i < kShapeAdjustCount; ++i) {
    if (info.adjust[i].given != 0) made.setAdjustValue(i, static_cast<float>(info.adjust[i].value));
  }
}

// Made on first use and kept until attach or destroy. Callers must have checked text_ before,
// since it is dereferenced here; without a chunker the plain text interface serves.
zvt::ZVText& ZVSmartArtToZVVect::pageText() {
  if (chunkerInfo_ == nullptr) return *text_;
  if (!pageText_) pageText_ = std::make_unique<zvt::PageText>(*chunkerInfo_, *text_);
  return *pageText_;
}

// Works out what remains of the sender's transform once the parts that the road applies later are
// taken out, so that they do not act twice. The inverse of the groups' matrix and the way back
// from the page are multiplied onto it. If the sender's matrix is just the page's times the
// groups', the product is the identity and the answer is null.
const zvt::TransformStack* ZVSmartArtToZVVect::beyondRoad(const zvt::TransformStack* transform) {
  if (transform == nullptr || chunkerInfo_ == nullptr) return transform;
  const zvt::GroupTransform* groups = zvt::GroupTransform::of(*chunkerInfo_);
  const std::optional<zvt::Matrix> fromGroups = groups ? groups->groupMatrix().inverse() : zvt::Matrix{};
  // Groups that flatten the shape leave nothing to take back: the shape is drawn flat, as the road draws it.
  const zvt::Matrix beyond = zvt::PageTransform(*chunkerInfo_).fromPage() * transform->matrix();
  // The stack is a member because its address is returned and used while the shape is drawn. The
  // next call overwrites it.
  senderBeyondRoad_.reset();
  if (fromGroups) senderBeyondRoad_.pushMatrix(*fromGroups * beyond);
  return senderBeyondRoad_.isIdentity() ? nullptr : &senderBeyondRoad_;
}

// Without a chunker there are no resolutions to measure by, and the default units are used.
SquareUnits ZVSmartArtToZVVect::squareUnits() const {
  if (chunkerInfo_ == nullptr) return {};
  return {zvt::ownHDPI(*chunkerInfo_), zvt::ownVDPI(*chunkerInfo_)};
}

void ZVSmartArtToZVVect::drawStandaloneShape(unsigned int type, const SOSHAPEINFOtag& info, const zvt::Style& style,
                                             const zvt::TransformStack* transform, ZQRDGENINFOtag* gen) {
  // Must come first, since the call below dereferences both pointers.
  if (vect_ == nullptr || text_ == nullptr) fail(Result::Unsupported, "shape", "Not attached");
  // The shape is drawn in the page's own coordinates; the road applies the groups' and the page's transforms.
  standalone_.draw(type, info, style, beyondRoad(transform), keepShapeTransform_, hostWantsOpaqueOverlays(gen),
                   squareUnits(), *vect_, pageText());
}

// Diagrams do not nest: the previous one has to be ended first. From here on shape calls feed this
// diagram instead of drawing.
void ZVSmartArtToZVVect::beginDiagram(unsigned int diagramId, const GDIRECTtag& rect, const zvt::Style& style) {
  if (data_) fail(Result::BadArgument, "beginDiagram", "Diagram already created");
  data_ = std::make_unique<DataDiagram>(diagramId, rect, style);
}

void ZVSmartArtToZVVect::endDiagram() {
  if (!data_) fail(Result::BadArgument, "endDiagram", "Diagram doesn't exist");
  // Whatever happens below, the diagram ends here: a failed one, even one that never got its layout, must not block
  // the next diagram or turn later standalone shapes into parts of it.
  const zvt::ScopeExit discard([&] { discardDiagram(); });
  if (!layout_) fail(Result::BadArgument, "endDiagram", "Layout doesn't exist");
  // A layout type that is not supported has its contents replaced by a basic block list, and the
  // diagram is then drawn like any other.
  if (!LayoutDiagram::isSupportedDiagramType(layout_->layoutType())) {
    std::uint32_t colorStyleId = 0;
    std::uint32_t quickStyleId = 0;
    // The style ids are read from the layout's own elements, so this has to happen before the
    // children are deleted.
    findDefaultStyles(*layout_, colorStyleId, quickStyleId);
    layout_->deleteAllChildren();
    // Deleting the children leaves the cursor and slots dangling if the stream left any element
    // open, hence the reset.
    open_ = {};
    BasicBlockListLayout().buildLayout(*layout_, colorStyleId, quickStyleId);
  }
  // The data tree has to be finished before drawDiagram compiles it together with the layout.
  data_->finishDiagram();
  drawDiagram();
}

// Compiles both trees into a render tree, lays it out, then renders it. The render tree lives for
// this call alone; the data and layout trees stay until endDiagram discards them.
void ZVSmartArtToZVVect::drawDiagram() {
  if (vect_ == nullptr || text_ == nullptr) fail(Result::Unsupported, "endDiagram", "Not attached");
  std::unique_ptr<RenderDiagram> diagram = DiagramCompiler(*data_, *layout_).compile(quality_, squareUnits());
  // The text frames go even when laying out or drawing fails.
  zvt::ZVText& text = pageText();
  // Declared after the diagram, so it runs while the render tree still exists. If compiling throws
  // there is no tree yet and nothing to release.
  const zvt::ScopeExit release([&] { diagram->destroy(*vect_, text); });
  diagram->layout(*vect_, text);
  diagram->render(0, 0, *vect_, text);
}

// ---- layout scope

void ZVSmartArtToZVVect::beginLayout(unsigned int first, unsigned int layoutType, unsigned int colorStyleId,
                                     unsigned int quickStyleId, const zvt::Brush* background) {
  // A diagram has one layout, which stays in place until the diagram is discarded, so a second
  // beginLayout throws even after endLayout.
  if (layout_) fail(Result::BadArgument, "beginLayout", "Layout already specified for smartart diagram");
  layout_ = std::make_unique<LayoutDiagram>(first, layoutType, colorStyleId, quickStyleId, background);
}

// Changes nothing, because endDiagram still needs the layout; this just confirms that one was
// begun.
void ZVSmartArtToZVVect::endLayout() {
  if (!layout_) fail(Result::BadArgument, "endLayout", "Layout doesn't exist");
}

void ZVSmartArtToZVVect::beginLayoutNode(const SODIAGRAMLAYOUTNODEDATAtag& data) {
  checkNesting("beginLayoutNode");
  LayoutNode* node = nullptr;
  // Inside another element the node becomes its child. With nothing current it is the outermost
  // node and is made directly under the LayoutDiagram, which must exist by then.
  if (auto* complex = as<LayoutComplexObject>(open_.current)) {
    node = &complex->createLayoutNode(nullptr);
  } else {
    if (!layout_) fail(Result::BadArgument, "beginLayoutNode", "No current object");
    node = &layout_->createDiagramNode(nullptr);
  }
  node->colorStyleId = data.colorStyleId;
  node->quickStyleId = data.quickStyleId;
  LayoutVariables& variables = node->variables();
  // kDiagramUnset means that the stream gave no value. Skipping the set keeps "not given" apart
  // from a given value, zero included.
  if (data.chMax != kDiagramUnset) variables.chMax.set(static_cast<std::int32_t>(data.chMax));
  if (data.chPref != kDiagramUnset) variables.chPref.set(static_cast<std::int32_t>(data.chPref));
  if (data.dir != kDiagramUnset) variables.dir.set(data.dir);
  if (data.hierBranch != kDiagramUnset) variables.hierBranch.set(data.hierBranch);
  open_.current = node;
}

void ZVSmartArtToZVVect::endLayoutNode() {
  // For the outermost node the parent is the LayoutDiagram itself. Were it left current, later
  // attributes would be applied to it instead of failing as being outside any element.
  closeCurrent("endLayoutNode", is<LayoutNode>, "Current object is not a node");
  // Closing the diagram layout node leaves nothing current.
  if (open_.current == layout_.get()) open_.current = nullptr;
}

// The depth is checked before the child is made, so a refused begin leaves the tree and the cursor
// as they were. The other begins that move the cursor do the same.
void ZVSmartArtToZVVect::beginChoose() {
  checkNesting("beginChoose");
  open_.current = &currentComplex("beginChoose", "Current object is not a complex object").createChoose(nullptr);
}

void ZVSmartArtToZVVect::endChoose() {
  closeCurrent("endChoose", is<LayoutChoose>, "Current object is not a LayoutChoose");
}

// Branches may stand directly in a choose element and nowhere else. endIf moves the cursor back to
// the choose, ready for the next branch.
void ZVSmartArtToZVVect::beginIf() {
  auto* choose = as<LayoutChoose>(open_.current);
  if (choose == nullptr) fail(Result::BadArgument, "beginIf", "Current object is not a LayoutChoose");
  checkNesting("beginIf");
  open_.current = &choose->createIf(nullptr);
}

void ZVSmartArtToZVVect::endIf() { closeCurrent("endIf", is<LayoutIf>, "Current object is not a LayoutIf"); }

// Follows the same path as beginIf: the choose element must be current again, so the preceding
// branch has to be closed.
void ZVSmartArtToZVVect::beginElse() {
  auto* choose = as<LayoutChoose>(open_.current);
  if (choose == nullptr) fail(Result::BadArgument, "beginElse", "Current object is not a LayoutChoose");
  checkNesting("beginElse");
  open_.current = &choose->createElse(nullptr);
}

void ZVSmartArtToZVVect::endElse() { closeCurrent("endElse", is<LayoutElse>, "Current object is not a LayoutElse"); }

// The new element becomes current, so selection attributes that follow go to its lists unless a
// PresOf is open.
void ZVSmartArtToZVVect::beginForEach() {
  checkNesting("beginForEach");
  open_.current = &currentComplex("beginForEach", "Current object is not a complex object").createForEach(nullptr);
}

void ZVSmartArtToZVVect::endForEach() {
  closeCurrent("endForEach", is<LayoutForEach>, "Current object is not a LayoutForEach");
}

// An algorithm does not become the current element: it is kept in a slot of its own, so it neither
// deepens the tree nor needs the nesting check. Constraints, rules and PresOf elements work the
// same way.
void ZVSmartArtToZVVect::beginAlgorithm(SODIAGRAM_ALGORITHMtag type) {
  LayoutComplexObject& owner = currentComplex("beginAlgorithm", "Current object is not a complex object");
  if (open_.algorithm != nullptr) fail(Result::BadArgument, "beginAlgorithm", "Already in an alg");
  open_.algorithm = &owner.createAlg(type);
}

void ZVSmartArtToZVVect::endAlgorithm() {
  if (open_.algorithm == nullptr) fail(Result::BadArgument, "beginAlgorithm", "Not in an alg");
  // Just the slot is cleared; the algorithm stays in the layout tree.
  open_.algorithm = nullptr;
}

// While this slot is filled, the attributes shared with rules go to the constraint, since
// constraintOrRule looks at it first.
void ZVSmartArtToZVVect::beginConstraint() {
  LayoutComplexObject& owner = currentComplex("beginConstraint", "Current object is not a complex object");
  if (open_.constraint != nullptr) fail(Result::BadArgument, "beginConstraint", "Already in a constraint");
  open_.constraint = &owner.createConstr();
}

void ZVSmartArtToZVVect::endConstraint() {
  if (open_.constraint == nullptr) fail(Result::BadArgument, "endConstraint", "Not in a constraint");
  open_.constraint = nullptr;
}

// A rule gets the shared attributes as long as no constraint is open at the same time.
void ZVSmartArtToZVVect::beginRule() {
  LayoutComplexObject& owner = currentComplex("beginRule", "Current object is not a complex object");
  if (open_.rule != nullptr) fail(Result::BadArgument, "beginRule", "Already in a rule");
  open_.rule = &owner.createRule();
}

void ZVSmartArtToZVVect::endRule() {
  if (open_.rule == nullptr) fail(Result::BadArgument, "endRule", "Not in a rule");
  open_.rule = nullptr;
}

// An open PresOf takes the selection attributes ahead of the current element, even when that is an
// If or a ForEach.
void ZVSmartArtToZVVect::beginPresOf() {
  LayoutComplexObject& owner = currentComplex("beginPresOf", "Current object is not a complex object");
  if (open_.presOf != nullptr) fail(Result::BadArgument, "beginPresOf", "Already in a PresOf");
  open_.presOf = &owner.createPresOf();
}

void ZVSmartArtToZVVect::endPresOf() {
  if (open_.presOf == nullptr) fail(Result::BadArgument, "endPresOf", "Not in a PresOf");
  open_.presOf = nullptr;
}

void ZVSmartArtToZVVect::beginShape() {
  // Called for its check alone; the owner is looked up again when the shape arrives.
  currentComplex("beginShape", "Not in a complex object");
  if (open_.inShape) fail(Result::BadArgument, "beginShape", "Already in a shape");
  open_.inShape = true;
  // Opens a scope but makes no shape yet: attachShape does that once the type is known. Clearing
  // the slot allows a new shape, and clearing pending_ keeps the attributes of an earlier scope
  // from reaching it.
  open_.shape = nullptr;
  pending_ = {};
}

// A scope may close without a shape call having come, and then no layout shape is made.
void ZVSmartArtToZVVect::endShape() {
  if (!open_.inShape) fail(Result::BadArgument, "beginShape", "Not in a shape");
  open_.inShape = false;
}

// ---- data nodes

void ZVSmartArtToZVVect::beginNode(unsigned int nodeId, const SODIAGRAMNODEDATAtag& data) {
  DataDiagram& diagram = dataDiagram("beginNode");
  // The chunker's current item is read both here and in endNode, which gives the data tree the
  // item at either end of the node. Without a chunker it gets kNoItem.
  const std::uint32_t item = chunkerInfo_ != nullptr ? chunkerInfo_->currentItemId() : kNoItem;
  diagram.beginNode(nodeId, data, item);
}

void ZVSmartArtToZVVect::endNode(const zvt::Style& style) {
  DataDiagram& diagram = dataDiagram("endNode");
  const std::uint32_t item = chunkerInfo_ != nullptr ? chunkerInfo_->currentItemId() : kNoItem;
  diagram.endNode(style, item);
}

// This and the node attributes after it go to the data tree and ignore the layout cursor. They
// need an open diagram, but no layout element.
void ZVSmartArtToZVVect::attrColorStyleId(unsigned int styleId) {
  dataDiagram("attrColorStyleId").nodeColorStyleId(styleId);
}

void ZVSmartArtToZVVect::attrQuickStyleId(unsigned int styleId) {
  dataDiagram("attrQuickStyleId").nodeQuickStyleId(styleId);
}

void ZVSmartArtToZVVect::attrPresAssocId(unsigned int assocId) {
  dataDiagram("attrPresAssocId").nodePresAssocId(assocId);
}

void ZVSmartArtToZVVect::attrPresName(const unsigned short* text, unsigned int length) {
  dataDiagram("attrPresName").nodePresName(text, length);
}

void ZVSmartArtToZVVect::attrPresStyleCount(int count) { dataDiagram("attrPresStyleCount").nodePresStyleCount(count); }

void ZVSmartArtToZVVect::attrPresStyleIndex(int index) { dataDiagram("attrPresStyleIndex").nodePresStyleIndex(index); }

void ZVSmartArtToZVVect::attrNodeProp(const SODIAGRAMNODEPROPtag& props) {
  dataDiagram("attrNodeProp").nodeProp(props);
}

// ---- colour and quick styles

void ZVSmartArtToZVVect::beginColorStyle(unsigned int styleId) {
  if (!layout_) fail(Result::BadArgument, "beginColorStyle", "Layout doesn't exist");
  if (open_.colorStyle != nullptr) fail(Result::BadArgument, "beginColorStyle", "Color style already started");
  open_.colorStyle = &layout_->createColorStyle(styleId);
}

void ZVSmartArtToZVVect::fillColorStyle(unsigned int method, const zvt::Palette& palette) {
  if (open_.colorStyle == nullptr) fail(Result::BadArgument, "beginFillColorStyle", "Color style not started");
  open_.colorStyle->setFillStyle(method, palette);
}

void ZVSmartArtToZVVect::lineColorStyle(unsigned int method, const zvt::Palette& palette) {
  if (open_.colorStyle == nullptr) fail(Result::BadArgument, "beginLineColorStyle", "Color style not started");
  open_.colorStyle->setLineStyle(method, palette);
}

void ZVSmartArtToZVVect::endColorStyle() {
  if (open_.colorStyle == nullptr) fail(Result::BadArgument, "endColorStyle", "Color style not started");
  open_.colorStyle = nullptr;
}

// A quick style arrives whole in one call, so it has no end call and no slot that could be left
// open.
void ZVSmartArtToZVVect::quickStyle(unsigned int styleId, const zvt::Style& style) {
  if (!layout_) fail(Result::BadArgument, "beginQuickStyle", "Layout doesn't exist");
  layout_->createQuickStyle(styleId).copy(style, false);
}

void ZVSmartArtToZVVect::algorithmParam(unsigned int paramId, const unsigned short* text, unsigned int length) {
  if (open_.algorithm == nullptr) fail(Result::Unsupported, "algorithmParam", "Not in an algorithm");
  // The UTF-8 string is a temporary, so the pointer passed here is valid only during the call. It
  // is passed without a length, so a zero inside the text ends the parameter early.
  open_.algorithm->setParam(static_cast<SODIAGRAM_PARAMtag>(paramId), zvt::toUtf8(text16(text, length)).c_str());
}

// ---- attributes

namespace {

constexpr const char* kNotInRuleOrConstr = "Not in a Rule or Constr";
constexpr const char* kNotInSelection = "Not in an If, ForEach, or PresOf";

}  // namespace

// Names the element under the cursor, even while an algorithm, constraint or rule is open beside
// it.
void ZVSmartArtToZVVect::attrName(const unsigned short* text, unsigned int length) {
  currentElement("attrName", "Not in an object").setName(text16(text, length));
}

void ZVSmartArtToZVVect::attrMoveWith(const unsigned short* text, unsigned int length) {
  auto* node = as<LayoutNode>(open_.current);
  if (node == nullptr) fail(Result::Unsupported, "attrMoveWith", "Not in a node");
  node->moveWith = text16(text, length);
}

// Returns a pair with exactly one pointer set, or throws. That is why the callers test the
// constraint alone and use the rule without a check. A current element is required as well.
ZVSmartArtToZVVect::ConstraintOrRule ZVSmartArtToZVVect::constraintOrRule(const char* message) {
  currentElement(message, kNotInRuleOrConstr);
  if (open_.constraint != nullptr) return {open_.constraint, nullptr};
  if (open_.rule != nullptr) return {nullptr, open_.rule};
  fail(Result::Unsupported, message, kNotInRuleOrConstr);
}

// The reference attributes belong to constraints alone, so an open rule does not help here.
LayoutConstraint& ZVSmartArtToZVVect::openConstraint(const char* message) {
  if (open_.constraint == nullptr) fail(Result::Unsupported, message, "Not in a Constr");
  return *open_.constraint;
}

// The PresOf slot is tried first because beginPresOf leaves the cursor where it was. With a PresOf
// open inside a ForEach, an axis goes to the PresOf; once that is closed, to the ForEach.
SelectionLists* ZVSmartArtToZVVect::selectionLists() {
  if (open_.presOf != nullptr) return &open_.presOf->selection;
  if (auto* condition = as<LayoutIf>(open_.current)) return &condition->selection;
  if (auto* iteration = as<LayoutForEach>(open_.current)) return &iteration->selection;
  return nullptr;
}

// Throws where the overload above answers null, for attributes that have nowhere else to go.
SelectionLists& ZVSmartArtToZVVect::selectionLists(const char* message) {
  currentElement(message, kNotInSelection);
  SelectionLists* lists = selectionLists();
  if (lists == nullptr) fail(Result::Unsupported, message, kNotInSelection);
  return *lists;
}

LayoutIf& ZVSmartArtToZVVect::currentIf(const char* message) {
  auto* condition = as<LayoutIf>(open_.current);
  if (condition == nullptr) fail(Result::Unsupported, message, "Not in an If");
  return *condition;
}

void ZVSmartArtToZVVect::attrConstraintType(SODIAGRAM_CONSTRAINTtag type) {
  const auto [constraint, rule] = constraintOrRule("attrConstraintType");
  if (constraint != nullptr)
    constraint->type = type;
  else
    rule->type = type;
}

void ZVSmartArtToZVVect::attrFor(SODIAGRAM_AXISTYPEtag axis) {
  const auto [constraint, rule] = constraintOrRule("attrFor");
  if (constraint != nullptr)
    constraint->forAxis = axis;
  else
    rule->forAxis = axis;
}

void ZVSmartArtToZVVect::attrForName(const unsigned short* text, unsigned int length) {
  const auto [constraint, rule] = constraintOrRule("attrForName");
  (constraint != nullptr ? constraint->forName : rule->forName) = text16(text, length);
}

void ZVSmartArtToZVVect::attrFactor(float factor) {
  const auto [constraint, rule] = constraintOrRule("attrFactor");
  if (constraint != nullptr) {
    constraint->factor = factor;
    // The effective value is worked out again here and when a value is set, so factor and value
    // may arrive in either order.
    constraint->updateValue();
  } else {
    rule->factor = factor;
  }
}

void ZVSmartArtToZVVect::attrMax(float max) {
  const auto [constraint, rule] = constraintOrRule("attrMax");
  if (constraint != nullptr)
    constraint->max = max;
  else
    rule->setMax(max);
}

void ZVSmartArtToZVVect::setConstraintOrRuleValue(const char* message, float value) {
  const auto [constraint, rule] = constraintOrRule(message);
  if (constraint != nullptr) {
    constraint->givenValue = value;
    // The flag tells a given value of 0 from no value at all.
    constraint->hasValue = true;
    constraint->updateValue();
  } else {
    rule->setVal(value);
  }
}

// The argument type of attrValue picks the target. A float goes to the open constraint or rule,
// while the int, bool and enumeration overloads further down set the value of the current If.
// Passing 5 instead of 5.0f therefore ends up in a different element.
void ZVSmartArtToZVVect::attrValue(float value) { setConstraintOrRuleValue("attrValue", value); }

void ZVSmartArtToZVVect::attrValueInfinity() { setConstraintOrRuleValue("attrValueInfinity", kInfiniteValue); }

void ZVSmartArtToZVVect::attrRefFor(SODIAGRAM_AXISTYPEtag axis) { openConstraint("attrRefFor").refFor = axis; }

void ZVSmartArtToZVVect::attrRefForName(const unsigned short* text, unsigned int length) {
  openConstraint("attrRefForName").refForName = text16(text, length);
}

void ZVSmartArtToZVVect::attrRefPointType(SODIAGRAM_ELEMTYPEtag type) {
  openConstraint("attrRefPointType").refPointType = type;
}

void ZVSmartArtToZVVect::attrRefConstraintType(SODIAGRAM_CONSTRAINTtag type) {
  openConstraint("attrRefConstraintType").refType = type;
}

// A constraint or rule holds one point type, so a second call replaces the first. Selection lists
// collect them: two calls inside a ForEach leave two entries, in the order sent.
void ZVSmartArtToZVVect::attrPointType(SODIAGRAM_ELEMTYPEtag type) {
  constexpr const char* reason = "Not in an If, ForEach, Constr, Rule, or PresOf";
  currentElement("attrPointType", reason);
  if (open_.constraint != nullptr) {
    open_.constraint->pointType = type;
  } else if (open_.rule != nullptr) {
    open_.rule->pointType = type;
  } else if (SelectionLists* lists = selectionLists()) {
    lists->pointTypes.push_back(type);
  } else {
    fail(Result::Unsupported, "attrPointType", reason);
  }
}

// The constraint is tested first because beginConstraint leaves the cursor alone; otherwise its
// operator would overwrite that of a current If.
void ZVSmartArtToZVVect::attrOperator(SODIAGRAM_OPERATORtag op) {
  constexpr const char* reason = "Not in an If or Constr";
  currentElement("attrOperator", reason);
  if (open_.constraint != nullptr) {
    open_.constraint->op = op;
  } else if (auto* condition = as<LayoutIf>(open_.current)) {
    condition->op = op;
  } else {
    fail(Result::Unsupported, "attrOperator", reason);
  }
}

// Appends, so the order of the calls is the order in the list. The count, start, step and hide
// attributes below go to the same selection in their own lists.
void ZVSmartArtToZVVect::attrAxis(SODIAGRAM_AXISTYPEtag axis) { selectionLists("attrAxis").axes.push_back(axis); }

void ZVSmartArtToZVVect::attrCount(unsigned int count) {
  selectionLists("attrCount").counts.push_back(static_cast<std::int32_t>(count));
}

void ZVSmartArtToZVVect::attrStartIndex(int index) { selectionLists("attrStartIndex").addStart(index); }

void ZVSmartArtToZVVect::attrStepIndex(int step) { selectionLists("attrStepIndex").addStep(step); }

void ZVSmartArtToZVVect::attrHideLastTransition(bool hide) {
  selectionLists("attrHideLastTransition").hideLastTransitions.push_back(hide);
}

// The parts of a condition (argument, function, operator, value) are sent one by one and need the
// If itself to be current, not an element nested in it.
void ZVSmartArtToZVVect::attrArgument(SODIAGRAM_VARIABLETYPEtag variable) {
  currentIf("attrArgument").argument = variable;
}

void ZVSmartArtToZVVect::attrFunction(SODIAGRAM_FUNCTIONTYPEtag function) {
  currentIf("attrFunction").function = function;
}

// All kinds of value are stored as one 32-bit number with a type beside it, which keeps the
// integer 1 apart from the boolean true. A later call replaces the value.
void ZVSmartArtToZVVect::setConditionValue(DataFunctionValue::Type type, std::int32_t value) {
  currentIf("attrValue").value = DataFunctionValue(type, value);
}

void ZVSmartArtToZVVect::attrValue(int value) { setConditionValue(DataFunctionValue::Type::Integer, value); }

void ZVSmartArtToZVVect::attrValue(bool value) { setConditionValue(DataFunctionValue::Type::Boolean, value ? 1 : 0); }

void ZVSmartArtToZVVect::attrValue(SODIAGRAM_DIRECTIONtag value) {
  setConditionValue(DataFunctionValue::Type::Direction, static_cast<std::int32_t>(value));
}

void ZVSmartArtToZVVect::attrValue(SODIAGRAM_HIERBRANCHtag value) {
  setConditionValue(DataFunctionValue::Type::HierBranch, static_cast<std::int32_t>(value));
}

void ZVSmartArtToZVVect::attrValue(SODIAGRAM_ANIMONEtag value) {
  setConditionValue(DataFunctionValue::Type::AnimOne, static_cast<std::int32_t>(value));
}

void ZVSmartArtToZVVect::attrValue(SODIAGRAM_ANIMLVLtag value) {
  setConditionValue(DataFunctionValue::Type::AnimLvl, static_cast<std::int32_t>(value));
}

// The shape attributes are kept for the shape element of the scope, and reach it too once it exists.

void ZVSmartArtToZVVect::attrBlipLocatorId(unsigned int locator) {
  pending_.blipLocatorId = locator;
  if (open_.shape != nullptr) open_.shape->blipLocatorId = locator;
}

void ZVSmartArtToZVVect::attrRotation(int rotation) {
  pending_.rotation = rotation;
  // Divides by ten just as attachShape does, so a rotation sent before the shape and one sent
  // after it give the same result: 900 becomes 90.0 either way.
  if (open_.shape != nullptr) open_.shape->rotation = static_cast<float>(rotation) / 10.0f;
}

void ZVSmartArtToZVVect::attrZOffset(int offset) {
  pending_.zOffset = offset;
  if (open_.shape != nullptr) open_.shape->zOrderOffset = offset;
}

// Written to pending_ in any case and to the shape if it exists, so the attribute may come on
// either side of the shape call.
void ZVSmartArtToZVVect::attrHideGeometry(bool hide) {
  pending_.hideGeometry = hide;
  if (open_.shape != nullptr) open_.shape->hideGeometry = hide;
}

}  // namespace smartarttovect
