// How the layout algorithms size and place render nodes: constraints (a size, position, margin, spacing or font
// size, fixed or relative to another node's), rules (how far a font size may shrink), and the algorithm element
// with its named parameters.
//
// Values arrive in millimetres, or in points for the font sizes, and are converted once into layout units of 1440
// to the inch. An infinite value is held as the float 2139095040.0, which the algorithms test before they read the
// integer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abi/DiagramRecords.h"
#include "garvel/support/DynamicValue.h"

namespace smartarttovect {

class LayoutComplexObject;

/// The float that stands for an infinite constraint or rule value: the number 0x7F800000.
inline constexpr float kInfiniteValue = 2139095040.0f;

/// Whether values of this constraint type are font sizes, in points, rather than lengths in millimetres.
bool isFontSizeType(SODIAGRAM_CONSTRAINTtag type);

/// A constraint is itself the observable value that the render nodes' dimensions follow.
class LayoutConstraint final : public zvt::DynamicValue<int> {
public:
  explicit LayoutConstraint(LayoutComplexObject& owner) : owner_(owner) {}

  /// Converts value and factor into layout units and sets them, which tells whoever follows.
  void updateValue();
  bool isInfinite() const { return givenValue == kInfiniteValue; }

  LayoutComplexObject& owner() const { return owner_; }

  SODIAGRAM_AXISTYPEtag forAxis{12};  ///< self
  std::u16string forName;
  SODIAGRAM_ELEMTYPEtag pointType{2};  ///< every point
  SODIAGRAM_CONSTRAINTtag type{0};
  SODIAGRAM_AXISTYPEtag refFor{12};
  std::u16string refForName;
  SODIAGRAM_ELEMTYPEtag refPointType{2};
  SODIAGRAM_CONSTRAINTtag refType{0};  ///< 0: no reference
  float givenValue = 0.0f;             ///< in millimetres, or points for a font size
  bool hasValue = false;
  SODIAGRAM_OPERATORtag op{0};
  float factor = 1.0f;
  float max = 0.0f;  ///< kept; the layout does not consult it

private:
  LayoutComplexObject& owner_;
};

class LayoutRule {
public:
  virtual ~LayoutRule() = default;

  /// The type must be set first: the conversion depends on it.
  void setVal(float value);
  void setMax(float max);

  float value() const { return value_; }
  std::int32_t valueUnits() const { return valueUnits_; }
  float max() const { return max_; }
  std::int32_t maxUnits() const { return maxUnits_; }

  SODIAGRAM_CONSTRAINTtag type{0};
  // Kept; nothing reads them.
  SODIAGRAM_AXISTYPEtag forAxis{12};
  std::u16string forName;
  SODIAGRAM_ELEMTYPEtag pointType{2};
  float factor = 1.0f;

private:
  float value_ = 0.0f;
  std::int32_t valueUnits_ = 0;
  float max_ = 0.0f;
  std::int32_t maxUnits_ = 0;
};

/// The parameter ids that the algorithms read.
enum class SODIAGRAM_PARAMtag : std::uint32_t {
  Ar = 279,
  AutoTxRot = 280,
  BegPts = 281,
  BegSty = 282,
  BendPt = 283,
  ConnRout = 288,
  ContDir = 289,
  CtrShpMap = 290,
  Dim = 291,
  DstNode = 292,
  EndPts = 293,
  EndSty = 294,
  Fallback = 295,
  FlowDir = 296,
  GrDir = 297,
  HorzAlign = 299,
  LinDir = 300,
  NodeHorzAlign = 305,
  NodeVertAlign = 306,
  Off = 307,
  ParTxLTRAlign = 308,
  ParTxRTLAlign = 309,
  RotPath = 315,
  SpanAng = 321,
  SrcNode = 322,
  StAng = 323,
  StBulletLvl = 324,
  VertAlign = 332,
};

struct SmartArtParam {
  SODIAGRAM_PARAMtag id;
  std::string value;
};

/// The algorithm types.
enum class AlgorithmType : std::uint32_t {
  Composite = 1,
  Connector = 2,
  Cycle = 3,
  HierarchyChild = 4,
  HierarchyRoot = 5,
  Linear = 6,
  Pyramid = 7,
  Snake = 8,
  Space = 9,
  Text = 10,
};

class LayoutAlgorithm {
public:
  explicit LayoutAlgorithm(SODIAGRAM_ALGORITHMtag type) : type_(type) {}
  virtual ~LayoutAlgorithm() = default;

  SODIAGRAM_ALGORITHMtag type() const { return type_; }
  const SmartArtParam* findParam(SODIAGRAM_PARAMtag id) const;
  /// Null for a parameter never given, the empty text for one given empty.
  const char* getParam(SODIAGRAM_PARAMtag id) const;
  /// A parameter given again keeps its place and takes the new text; null is the empty text.
  void setParam(SODIAGRAM_PARAMtag id, const char* text);

private:
  SODIAGRAM_ALGORITHMtag type_;
  std::vector<SmartArtParam> params_;
};

}  // namespace smartarttovect
