// Snapshots of a render node's children for the algorithms that arrange them. A parent position records the node's
// box and every child's, the bounding box of the children (empty space nodes left out), whether it leaves the node's
// area and how far the children would have to shrink to fit; it puts the boxes back, resizes the node from its recorded
// size, and aligns the children one by one, as a block, or by groups (rows and columns).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "abi/Gdi.h"
#include "garvel/support/DynamicDimension.h"

namespace smartarttovect {

class RenderNode;
class ParentNodePosition;

inline int widthOf(const GDIRECTtag& r) { return static_cast<int>(std::int64_t{r.right} - r.left); }
inline int heightOf(const GDIRECTtag& r) { return static_cast<int>(std::int64_t{r.bottom} - r.top); }
/// Widens `rect` to hold `by` as well.
void widen(GDIRECTtag& rect, const GDIRECTtag& by);

/// Horizontal and vertical alignments, the two halves of an alignment point.
enum class HorizAlign : unsigned { Left = 1, Right = 2, Center = 3 };
enum class VertAlign : unsigned { Top = 0x10000, Bottom = 0x20000, Middle = 0x30000 };

/// One axis of the boxes: the span of a box that runs along it, and the edges of a rectangle that bound it. The
/// horizontal and vertical operations below are the same operations along either axis.
struct Axis {
  zvt::DynamicDimension<int>& (zvt::DynamicRect<int>::*span)();
  std::int32_t GDIRECTtag::*start;
  std::int32_t GDIRECTtag::*end;
};
inline constexpr Axis kAcross{&zvt::DynamicRect<int>::horizontal, &GDIRECTtag::left, &GDIRECTtag::right};
inline constexpr Axis kDown{&zvt::DynamicRect<int>::vertical, &GDIRECTtag::top, &GDIRECTtag::bottom};

/// Where an alignment puts things along its axis; None for a value that is no alignment.
enum class Place { None, Start, End, Middle };
Place placeOf(HorizAlign align);
Place placeOf(VertAlign align);

class ChildNodePosition {
public:
  explicit ChildNodePosition(RenderNode& node) : node_(node) {}

  void save();
  /// Code 18 before the first save.
  void restore();
  /// The node's current box.
  const GDIRECTtag& boundingRect() const;
  RenderNode& node() const { return node_; }

private:
  RenderNode& node_;
  GDIRECTtag savedRect_{};
  bool saved_ = false;
};

/// An ordered set of the child positions of one parent, kept by index so that a copied parent carries it along.
class GroupPosition {
public:
  explicit GroupPosition(ParentNodePosition& parent) : parent_(parent) {}
  GroupPosition(ParentNodePosition& parent, const GroupPosition& other)
      : parent_(parent), indexes_(other.indexes_), onlySpaceNodes_(other.onlySpaceNodes_) {}
  virtual ~GroupPosition() = default;

  /// Appends the child's index in the parent's children, or -1 for a child the parent does not hold.
  void addNode(ChildNodePosition& child);
  /// Removes the first entry of the child's index; nothing when there is none.
  void removeNode(ChildNodePosition& child);
  /// Empties the group: it is then as a new one.
  void clear();
  int size() const { return static_cast<int>(indexes_.size()); }
  /// Code 137 for an index outside the group or a member the parent does not hold.
  ChildNodePosition& nodeAt(int index) const;
  /// (0, 0, 0, 0) when empty; a point at the first member's top left when it holds empty space nodes only.
  GDIRECTtag calcBoundingRect() const;
  /// Moves every member, space nodes included, along the axis.
  void shift(const Axis& axis, int d);
  void shiftHorizontal(int d);
  void shiftVertical(int d);
  void alignNodes(HorizAlign align);
  void alignNodes(VertAlign align);
  void alignNodes(const Axis& axis, Place place);

private:
  int indexOf(const ChildNodePosition& child) const;

  ParentNodePosition& parent_;
  std::vector<int> indexes_;
  bool onlySpaceNodes_ = true;
};

class ParentNodePosition {
public:
  explicit ParentNodePosition(RenderNode& node);
  ParentNodePosition(const ParentNodePosition& other);
  ParentNodePosition& operator=(const ParentNodePosition&) = delete;
  virtual ~ParentNodePosition() = default;

  void save();
  /// Code 18 before the first save, as are the three readings below.
  void restore();
  const GDIRECTtag& boundingRect() const;
  float estimateScale() const;
  bool exceedsTargetRect() const;
  /// Resizes the node from its saved size; factors of 1, 0 or below leave that axis alone.
  void scaleParentNode(float scaleX, float scaleY);
  /// Widens `rect` by every child that takes room; leaves it when none counts.
  void calculateBoundingRect(GDIRECTtag& rect) const;

  GroupPosition& createGroup();
  /// Group `index`, made along with every group before it that is missing; code 137 for a negative index.
  GroupPosition& getOrCreateGroup(int index);
  void removeAllGroups() { groups_.clear(); }
  /// Empties every group and fills them in turn with `perGroup` children each; later groups stay, empty.
  void distributeNodes(int perGroup);
  int groupCount() const { return static_cast<int>(groups_.size()); }
  void alignNodes(HorizAlign align);
  void alignNodes(VertAlign align);
  void blockAlign(HorizAlign align);
  void blockAlign(VertAlign align);
  void alignGroupNodes(HorizAlign align);
  void alignGroupNodes(VertAlign align);
  void alignGroups(HorizAlign align);
  void alignGroups(VertAlign align);
  // The same four alignments along either axis.
  void alignNodes(const Axis& axis, Place place);
  void blockAlign(const Axis& axis, Place place);
  void alignGroupNodes(const Axis& axis, Place place);
  void alignGroups(const Axis& axis, Place place);

  RenderNode& node() const { return node_; }
  std::vector<ChildNodePosition>& children() { return children_; }
  const std::vector<ChildNodePosition>& children() const { return children_; }
  const GDIRECTtag& targetRect() const { return targetRect_; }

  /// Moves a node along one axis, its length untouched.
  static void move(RenderNode& node, const Axis& axis, int d);
  /// Writes a box into a node, each span under its guard.
  static void writeBox(RenderNode& node, const GDIRECTtag& rect);

private:
  void requireSaved(const char* message) const;

  RenderNode& node_;
  std::vector<ChildNodePosition> children_;
  std::vector<std::unique_ptr<GroupPosition>> groups_;
  GDIRECTtag targetRect_{};
  bool saved_ = false;
  GDIRECTtag savedRect_{};
  GDIRECTtag childBounds_{};
  bool exceedsTarget_ = false;
  float scaleEstimate_ = 1.0f;
};

}  // namespace smartarttovect
