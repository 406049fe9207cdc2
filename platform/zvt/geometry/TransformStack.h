// The transform that a drawing call carries: a stack of affine maps, pushed in groups and popped a group at a time,
// with an optional live parent.
//
// A map pushed later acts on the points first, and a stack acts before its parent: with own maps M1 .. Mk (in push
// order) and a parent P, a point p goes to P(M1(...Mk(p))). The parent is read at each use, so a change to it
// shows at once. Point transforms and isIdentity include the parents; equals and isOwnIdentity look at the stack's
// own maps only.
//
// Each stack also carries an x and a y direction value, 1 or -1, for callers that mirror angles by a page's axes;
// the values do not change what the maps do.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "abi/Gdi.h"
#include "abi/Transform.h"
#include "zvt/geometry/Matrix.h"

namespace zvt {

class TransformStack {
public:
  TransformStack() = default;

  /// Forgets every map and group; the parent link and the direction values stay.
  void reset();

  void setParent(const TransformStack* parent) { parent_ = parent; }
  const TransformStack* parent() const { return parent_; }

  int xDirection() const { return xDirection_; }
  int yDirection() const { return yDirection_; }
  void setXDirection(int direction) { xDirection_ = direction; }
  void setYDirection(int direction) { yDirection_ = direction; }

  /// Pushes one group: a map for each host record, the first record outermost. An empty list pushes nothing.
  void pushTransforms(std::span<const SOTRANSFORMtag> transforms, std::string_view name = {});
  /// Pushes one group of one map.
  void pushMatrix(const Matrix& matrix, std::string_view name = {});
  /// A turn about a point in tenths of a degree, counter-clockwise on a y-down page.
  void pushRotationTransform(const GDIPOINTtag& centre, int tenths);
  /// The same on a page of `xPerY` units across to one down. A quarter turn lays a length along the other axis,
  /// whose units are not the same where the page's two resolutions differ: it takes as many units of that axis as
  /// keep its length on the page. Other turns are made in the page's units, as the turn above makes them.
  void pushRotationTransform(const GDIPOINTtag& centre, int tenths, double xPerY);
  /// The same in radians.
  void pushRotationTransform(const GDIPOINTtag& centre, float radians);
  void pushScaleTransform(const GDIPOINTtag& centre, float xFactor, float yFactor);
  void pushTranslationTransform(int dx, int dy);
  /// Pops the last pushed group and answers how many maps it held (0 when there was none).
  int popTransforms();

  /// The stack and its parents leave every point where it is.
  bool isIdentity() const;
  /// The stack's own maps leave every point where it is (the parents are not asked).
  bool isOwnIdentity() const { return own_.isIdentity(); }
  /// The same own maps in the same order; parents and direction values are not compared.
  bool equals(const TransformStack& other) const { return matrices_ == other.matrices_; }

  /// The own maps in push order.
  std::span<const Matrix> matrices() const { return matrices_; }
  /// The own maps combined into one.
  const Matrix& ownMatrix() const { return own_; }
  /// The whole map, parents included.
  Matrix matrix() const;
  /// The name given with the last group, empty when none.
  std::string_view lastName() const;

  /// Rounds to the nearest integer point, saturating.
  void transformPoint(const GDIPOINTtag& in, GDIPOINTtag& out) const;
  void transformPoint(const ZVTDPOINTtag& in, ZVTDPOINTtag& out) const;
  /// in and out may be the same array. The flag is accepted for callers that pass it and changes nothing.
  void transformPoints(const GDIPOINTtag* in, GDIPOINTtag* out, int count, bool = false) const;
  void transformPoints(const ZVTDPOINTtag* in, ZVTDPOINTtag* out, int count, bool = false) const;

private:
  struct Group {
    int count = 0;
    std::string name;
  };

  void push(std::span<const Matrix> matrices, std::string_view name);

  std::vector<Matrix> matrices_;
  std::vector<Group> groups_;
  Matrix own_;
  const TransformStack* parent_ = nullptr;
  int xDirection_ = 1;
  int yDirection_ = 1;
};

/// The map of one host transform record.
Matrix toMatrix(const SOTRANSFORMtag& transform);

}  // namespace zvt
