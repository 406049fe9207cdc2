// The root of a diagram's data tree. While the diagram arrives its nodes wait in lists, one open at a time; at the
// end `finishDiagram` links them: below the document node and below each data node the children come in triples
// (parent transition, data node, sibling transition), in the order of the data nodes' order values.
//
// The diagram owns every object from the moment it is made, linked or not, and frees them without walking the tree,
// whose depth the stream decides.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/component/smartarttovect/data/DataObject.h"

namespace smartarttovect {

class DataDiagram final : public DataObject {
public:
  DataDiagram(std::uint32_t id, const GDIRECTtag& rect, const zvt::Style& style);
  ~DataDiagram() override;

  SODIAGRAM_ELEMTYPEtag elementType() const override { return smartarttovect::elementType(ElementType::Diagram); }

  /// Opens a node of the record's kind. Code 15 while a node is open, for an unknown kind and for a second document.
  void beginNode(std::uint32_t id, const SODIAGRAMNODEDATAtag& data, std::uint32_t itemId);
  /// Closes the open node with its style; code 15 when none is open.
  void endNode(const zvt::Style& style, std::uint32_t itemId);

  // Attributes of the open node, which must be a presentation node; code 15 otherwise.
  void nodePresAssocId(std::uint32_t id);
  /// `length` 0xFFFFFFFF takes the text up to its zero.
  void nodePresName(const unsigned short* text, std::uint32_t length);
  void nodePresStyleCount(std::int32_t count);
  void nodePresStyleIndex(std::int32_t index);
  void nodeQuickStyleId(std::uint32_t id);
  void nodeColorStyleId(std::uint32_t id);
  void nodeShape(std::uint32_t type, const SOSHAPEINFOtag& info);
  void nodeProp(const SODIAGRAMNODEPROPtag& properties);

  bool hasOpenNode() const { return open_ != nullptr; }

  /// Links the nodes into the tree. Code 18 for a diagram without a document node and for a transition or
  /// associated object that cannot be found, code 15 for a parent that cannot be found.
  void finishDiagram();

  const GDIRECTtag& rect() const { return rect_; }
  const zvt::BasicStyle& style() const { return style_; }
  /// The document node, once it has arrived.
  DataNode* documentNode() const;
  const std::vector<PresentationNode*>& presentationNodes() const { return presentationNodes_; }

private:
  template <typename T, typename... Args>
  T& make(Args&&... args);
  PresentationNode& openPresentation(const char* error);

  DataObject* open_ = nullptr;
  GDIRECTtag rect_;
  zvt::BasicStyle style_;
  std::vector<std::unique_ptr<DataObject>> owned_;  ///< every object made, in arrival order
  std::vector<DataObject*> allObjects_;             ///< document, data nodes and transitions, in arrival order
  std::vector<DataNode*> dataNodes_;                ///< ascending order value, equal ones in arrival order
  std::vector<ParentTransition*> parentTransitions_;
  std::vector<SiblingTransition*> siblingTransitions_;
  std::vector<PresentationNode*> presentationNodes_;
};

}  // namespace smartarttovect
