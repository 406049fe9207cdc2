// The messages by which a diagram, and any preset shape given by its number, travel from the chunk stream to the
// diagram component (interface 6007).
//
// Blocks come in pairs: diagram (beginDiagram ... endDiagram) holds the data model (node blocks), one layout
// definition (layout block, a tree of layout nodes whose elements nest), colour styles and quick styles. Attribute
// messages apply to the element, layout node or data node opened last. At endDiagram the receiver lays out and
// draws the diagram. A shape outside a diagram is drawn at once.
//
// Text is 16-bit characters with a length.
#pragma once

#include "abi/DiagramRecords.h"
#include "abi/Gdi.h"
#include "garvel/interfaces/Forward.h"

struct ZQRDGENINFOtag;

namespace zvt {

class ZVSmartArt {
public:
  /// The transform may be null.
  virtual void shape(unsigned int type, const SOSHAPEINFOtag& info, const Style& style, const TransformStack* transform,
                     ZQRDGENINFOtag* gen) = 0;
  virtual void beginDiagram(unsigned int id, const GDIRECTtag& rect, const Style& style) = 0;
  virtual void endDiagram() = 0;
  /// The background brush may be null.
  virtual void beginLayout(unsigned int id, unsigned int layoutType, unsigned int colorStyleId,
                           unsigned int quickStyleId, const Brush* background) = 0;
  virtual void beginLayoutNode(const SODIAGRAMLAYOUTNODEDATAtag& data) = 0;
  virtual void beginAlgorithm(SODIAGRAM_ALGORITHMtag type) = 0;
  virtual void endAlgorithm() = 0;
  virtual void beginChoose() = 0;
  virtual void endChoose() = 0;
  virtual void beginIf() = 0;
  virtual void endIf() = 0;
  virtual void beginElse() = 0;
  virtual void endElse() = 0;
  virtual void beginForEach() = 0;
  virtual void endForEach() = 0;
  virtual void beginConstraint() = 0;
  virtual void endConstraint() = 0;
  virtual void beginRule() = 0;
  virtual void endRule() = 0;
  virtual void beginPresOf() = 0;
  virtual void endPresOf() = 0;
  virtual void beginShape() = 0;
  virtual void endShape() = 0;
  virtual void endLayoutNode() = 0;
  virtual void endLayout() = 0;
  virtual void beginNode(unsigned int id, const SODIAGRAMNODEDATAtag& data) = 0;
  virtual void endNode(const Style& style) = 0;
  virtual void beginColorStyle(unsigned int id) = 0;
  virtual void fillColorStyle(unsigned int value, const Palette& palette) = 0;
  virtual void lineColorStyle(unsigned int value, const Palette& palette) = 0;
  virtual void endColorStyle() = 0;
  virtual void quickStyle(unsigned int id, const Style& style) = 0;
  virtual void algorithmParam(unsigned int id, const unsigned short* value, unsigned int length) = 0;

  virtual void attrName(const unsigned short* text, unsigned int length) = 0;
  virtual void attrMoveWith(const unsigned short* text, unsigned int length) = 0;
  virtual void attrAxis(SODIAGRAM_AXISTYPEtag axis) = 0;
  virtual void attrPointType(SODIAGRAM_ELEMTYPEtag type) = 0;
  virtual void attrCount(unsigned int count) = 0;
  virtual void attrStartIndex(int index) = 0;
  virtual void attrStepIndex(int step) = 0;
  virtual void attrHideLastTransition(bool hide) = 0;
  virtual void attrArgument(SODIAGRAM_VARIABLETYPEtag variable) = 0;
  virtual void attrFunction(SODIAGRAM_FUNCTIONTYPEtag function) = 0;
  virtual void attrOperator(SODIAGRAM_OPERATORtag op) = 0;
  virtual void attrValueInfinity() = 0;
  virtual void attrValue(float value) = 0;
  virtual void attrValue(SODIAGRAM_ANIMLVLtag value) = 0;
  virtual void attrValue(SODIAGRAM_ANIMONEtag value) = 0;
  virtual void attrValue(bool value) = 0;
  virtual void attrValue(int value) = 0;
  virtual void attrValue(SODIAGRAM_DIRECTIONtag value) = 0;
  virtual void attrValue(SODIAGRAM_HIERBRANCHtag value) = 0;
  virtual void attrFor(SODIAGRAM_AXISTYPEtag axis) = 0;
  virtual void attrForName(const unsigned short* text, unsigned int length) = 0;
  virtual void attrRefFor(SODIAGRAM_AXISTYPEtag axis) = 0;
  virtual void attrRefForName(const unsigned short* text, unsigned int length) = 0;
  virtual void attrRefPointType(SODIAGRAM_ELEMTYPEtag type) = 0;
  virtual void attrRefConstraintType(SODIAGRAM_CONSTRAINTtag type) = 0;
  virtual void attrConstraintType(SODIAGRAM_CONSTRAINTtag type) = 0;
  virtual void attrFactor(float factor) = 0;
  virtual void attrMax(float max) = 0;
  virtual void attrBlipLocatorId(unsigned int id) = 0;
  virtual void attrRotation(int rotation) = 0;
  virtual void attrZOffset(int offset) = 0;
  virtual void attrHideGeometry(bool hide) = 0;
  virtual void attrColorStyleId(unsigned int id) = 0;
  virtual void attrQuickStyleId(unsigned int id) = 0;
  virtual void attrPresAssocId(unsigned int id) = 0;
  virtual void attrPresName(const unsigned short* text, unsigned int length) = 0;
  virtual void attrPresStyleCount(int count) = 0;
  virtual void attrPresStyleIndex(int index) = 0;
  virtual void attrNodeProp(const SODIAGRAMNODEPROPtag& props) = 0;
};

}  // namespace zvt
