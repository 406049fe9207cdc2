// The two views that the data tree and the render tree share: a node of a tree, and an ordered set of nodes. Node
// sets select from either tree through them, and conditions measure what they select.
#pragma once

#include <cstdint>

#include "abi/DiagramRecords.h"

namespace smartarttovect {

/// The element types that the engine tells apart. Host values outside these pass through unchanged.
namespace ElementType {
inline constexpr std::uint32_t Diagram = 1;
inline constexpr std::uint32_t All = 2;
inline constexpr std::uint32_t TopNode = 4;  ///< A data node straight below the diagram: the document node.
inline constexpr std::uint32_t Node = 5;
inline constexpr std::uint32_t ParentTransition = 9;
inline constexpr std::uint32_t Presentation = 10;
inline constexpr std::uint32_t SiblingTransition = 11;
}  // namespace ElementType

inline std::uint32_t toNumber(SODIAGRAM_ELEMTYPEtag type) { return static_cast<std::uint32_t>(type); }
inline SODIAGRAM_ELEMTYPEtag elementType(std::uint32_t number) { return static_cast<SODIAGRAM_ELEMTYPEtag>(number); }

class SmartArtNode {
public:
  virtual ~SmartArtNode() = default;

  virtual SmartArtNode* parentNode() = 0;
  virtual int childNodeCount() const = 0;
  /// Code 137 for an index outside the children.
  virtual SmartArtNode* childNodeAt(int index) const = 0;
  /// -1 when `node` is not a child.
  virtual int indexOfChild(const SmartArtNode& node) const = 0;
  /// Zero-terminated, or null for a node without a name.
  virtual const char16_t* name() = 0;
  virtual SODIAGRAM_ELEMTYPEtag elementType() const = 0;
  virtual bool isElementType(SODIAGRAM_ELEMTYPEtag type) = 0;
};

class SmartArtNodeSet {
public:
  virtual ~SmartArtNodeSet() = default;

  virtual int nodeCount() const = 0;
  virtual SmartArtNode* nodeAt(int index) const = 0;
  /// -1 when `node` is not in the set.
  virtual int indexOf(const SmartArtNode& node) const = 0;
};

}  // namespace smartarttovect
