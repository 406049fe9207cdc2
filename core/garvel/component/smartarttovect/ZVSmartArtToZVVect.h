// The diagram component: takes the diagram messages of the chunk stream and draws through ZVVect and ZVText.
//
// Between beginDiagram and endDiagram it builds two trees: the data tree from the node messages and the layout
// definition from the layout messages, which always reach the definition through the element that is current. It
// keeps the nesting of the stream: a path of current elements (layout node, choice, condition, otherwise branch,
// iteration) and, beside it, one open algorithm, constraint, rule, presentation-of element, shape scope and colour
// style. A message out of place is refused with a code and a fixed text before it changes anything.
//
// endDiagram lays the diagram out and draws it; outside a diagram, a shape message draws one preset shape at once.
#pragma once

#include <cstdint>
#include <memory>

#include "garvel/component/smartarttovect/StandaloneShapes.h"
#include "garvel/component/smartarttovect/data/DataDiagram.h"
#include "garvel/component/smartarttovect/definition/Conditions.h"
#include "garvel/component/smartarttovect/definition/Constraints.h"
#include "garvel/component/smartarttovect/definition/LayoutObject.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVSmartArt.h"
#include "garvel/support/QualitySettings.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/pipeline/Component.h"

namespace zvt {
class PageText;
}  // namespace zvt

namespace smartarttovect {

/// Parameters of the component.
enum class SmartArtParameter : std::uint32_t {
  Quality = 0x1C020030,
  KeepShapeTransform = 0x1C020060,  ///< standalone shapes are drawn without the sender's transform
};

class ZVSmartArtToZVVect final : public zvt::ComponentImpl, public zvt::ZVSmartArt {
public:
  ZVSmartArtToZVVect(const zvt::ComponentInfo& info, zvt::ComponentContext& context);
  ~ZVSmartArtToZVVect() override;

  std::uint32_t attach() override;
  std::uint32_t parameterChanged(std::uint32_t id) override;
  std::uint32_t destroy() override;

  const zvt::QualitySettings& quality() const { return quality_; }
  /// The diagram being received and its layout definition, or null.
  const DataDiagram* dataDiagram() const { return data_.get(); }
  const LayoutDiagram* layoutDiagram() const { return layout_.get(); }

  void shape(unsigned int type, const SOSHAPEINFOtag& info, const zvt::Style& style,
             const zvt::TransformStack* transform, ZQRDGENINFOtag* gen) override;
  void beginDiagram(unsigned int id, const GDIRECTtag& rect, const zvt::Style& style) override;
  void endDiagram() override;
  void beginLayout(unsigned int id, unsigned int layoutType, unsigned int colorStyleId, unsigned int quickStyleId,
                   const zvt::Brush* background) override;
  void beginLayoutNode(const SODIAGRAMLAYOUTNODEDATAtag& data) override;
  void beginAlgorithm(SODIAGRAM_ALGORITHMtag type) override;
  void endAlgorithm() override;
  void beginChoose() override;
  void endChoose() override;
  void beginIf() override;
  void endIf() override;
  void beginElse() override;
  void endElse() override;
  void beginForEach() override;
  void endForEach() override;
  void beginConstraint() override;
  void endConstraint() override;
  void beginRule() override;
  void endRule() override;
  void beginPresOf() override;
  void endPresOf() override;
  void beginShape() override;
  void endShape() override;
  void endLayoutNode() override;
  void endLayout() override;
  void beginNode(unsigned int id, const SODIAGRAMNODEDATAtag& data) override;
  void endNode(const zvt::Style& style) override;
  void beginColorStyle(unsigned int id) override;
  void fillColorStyle(unsigned int method, const zvt::Palette& palette) override;
  void lineColorStyle(unsigned int method, const zvt::Palette& palette) override;
  void endColorStyle() override;
  void quickStyle(unsigned int id, const zvt::Style& style) override;
  void algorithmParam(unsigned int id, const unsigned short* text, unsigned int length) override;

  void attrName(const unsigned short* text, unsigned int length) override;
  void attrMoveWith(const unsigned short* text, unsigned int length) override;
  void attrAxis(SODIAGRAM_AXISTYPEtag axis) override;
  void attrPointType(SODIAGRAM_ELEMTYPEtag type) override;
  void attrCount(unsigned int count) override;
  void attrStartIndex(int index) override;
  void attrStepIndex(int step) override;
  void attrHideLastTransition(bool hide) override;
  void attrArgument(SODIAGRAM_VARIABLETYPEtag variable) override;
  void attrFunction(SODIAGRAM_FUNCTIONTYPEtag function) override;
  void attrOperator(SODIAGRAM_OPERATORtag op) override;
  void attrValueInfinity() override;
  void attrValue(float value) override;
  void attrValue(SODIAGRAM_ANIMLVLtag value) override;
  void attrValue(SODIAGRAM_ANIMONEtag value) override;
  void attrValue(bool value) override;
  void attrValue(int value) override;
  void attrValue(SODIAGRAM_DIRECTIONtag value) override;
  void attrValue(SODIAGRAM_HIERBRANCHtag value) override;
  void attrFor(SODIAGRAM_AXISTYPEtag axis) override;
  void attrForName(const unsigned short* text, unsigned int length) override;
  void attrRefFor(SODIAGRAM_AXISTYPEtag axis) override;
  void attrRefForName(const unsigned short* text, unsigned int length) override;
  void attrRefPointType(SODIAGRAM_ELEMTYPEtag type) override;
  void attrRefConstraintType(SODIAGRAM_CONSTRAINTtag type) override;
  void attrConstraintType(SODIAGRAM_CONSTRAINTtag type) override;
  void attrFactor(float factor) override;
  void attrMax(float max) override;
  void attrBlipLocatorId(unsigned int id) override;
  void attrRotation(int rotation) override;
  void attrZOffset(int offset) override;
  void attrHideGeometry(bool hide) override;
  void attrColorStyleId(unsigned int id) override;
  void attrQuickStyleId(unsigned int id) override;
  void attrPresAssocId(unsigned int id) override;
  void attrPresName(const unsigned short* text, unsigned int length) override;
  void attrPresStyleCount(int count) override;
  void attrPresStyleIndex(int index) override;
  void attrNodeProp(const SODIAGRAMNODEPROPtag& props) override;

private:
  /// The elements of the definition that are open. They point into the definition and are cleared with it.
  struct OpenElements {
    LayoutObject* current = nullptr;
    LayoutAlgorithm* algorithm = nullptr;
    LayoutConstraint* constraint = nullptr;
    LayoutPresOf* presOf = nullptr;
    LayoutRule* rule = nullptr;
    LayoutColorStyle* colorStyle = nullptr;
    bool inShape = false;
    LayoutShape* shape = nullptr;  ///< made in the latest shape scope
  };

  /// The shape attributes of the open shape scope, for a shape element not made yet.
  struct PendingShape {
    std::uint32_t blipLocatorId = 0;
    std::int32_t rotation = 0;  ///< tenths of a degree
    std::int32_t zOffset = 0;
    bool hideGeometry = false;
  };

  /// Forgets the diagram being received: both trees and every element that pointed into them.
  void discardDiagram();
  void drawStandaloneShape(unsigned int type, const SOSHAPEINFOtag& info, const zvt::Style& style,
                           const zvt::TransformStack* transform, ZQRDGENINFOtag* gen);
  void attachShape(unsigned int type, const SOSHAPEINFOtag& info);
  void drawDiagram();

  // The element checks: each refuses with its message's code and text.
  LayoutComplexObject& currentComplex(const char* message, const char* reason);
  void closeCurrent(const char* message, bool (*isKind)(const LayoutObject&), const char* reason);
  DataDiagram& dataDiagram(const char* message);
  LayoutObject& currentElement(const char* message, const char* reason);
  /// Refuses a new element below the current one when the definition would nest too deeply.
  void checkNesting(const char* message) const;
  /// Exactly one of the two is set.
  struct ConstraintOrRule {
    LayoutConstraint* constraint;
    LayoutRule* rule;
  };
  ConstraintOrRule constraintOrRule(const char* message);
  LayoutConstraint& openConstraint(const char* message);
  /// The lists of the open presentation-of element, else of the current condition or iteration; null for none.
  SelectionLists* selectionLists();
  SelectionLists& selectionLists(const char* message);
  LayoutIf& currentIf(const char* message);
  void setConstraintOrRuleValue(const char* message, float value);
  void setConditionValue(DataFunctionValue::Type type, std::int32_t value);
  /// The text interface that the component draws through: the bound one, placing text on the page.
  zvt::ZVText& pageText();
  /// What the sender's transform does beyond the page's and the groups' transforms, which the roads apply; null
  /// stays null, and so does the chunker's own transform, which is no more than those.
  const zvt::TransformStack* beyondRoad(const zvt::TransformStack* transform);
  /// The square units of the page that the chunker reads, in which diagrams and shapes are laid out.
  SquareUnits squareUnits() const;

  zvt::QualitySettings quality_;
  zvt::ZVChunkerInfo* chunkerInfo_ = nullptr;
  zvt::ZVVect* vect_ = nullptr;
  zvt::ZVText* text_ = nullptr;
  /// text_, its rectangles placed on the page: what the component draws its text through.
  std::unique_ptr<zvt::PageText> pageText_;
  /// A sender's transform without the page's and the groups' transforms.
  zvt::TransformStack senderBeyondRoad_;
  StandaloneShapes standalone_;
  std::unique_ptr<DataDiagram> data_;
  std::unique_ptr<LayoutDiagram> layout_;
  OpenElements open_;
  PendingShape pending_;
  bool keepShapeTransform_ = false;
};

class ZVSmartArtToZVVectInfo final : public zvt::ComponentRecord<ZVSmartArtToZVVect> {
public:
  ZVSmartArtToZVVectInfo();
};

}  // namespace smartarttovect
