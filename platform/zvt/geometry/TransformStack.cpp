/*
 * Turns host records, rotations, scales and shifts into matrices and keeps them in groups. The
 * push methods all end in the private push, which appends the maps, folds them into own_ and
 * records the group's size. These three move together: the group counts add up to the length of
 * matrices_, and own_ is the product of matrices_ in push order. Points go through matrix(), which
 * multiplies in the parents afresh on each call.
 */
#include "zvt/geometry/TransformStack.h"

#include <array>
#include <cmath>

#include "zvt/geometry/Math.h"

namespace zvt {

namespace {

constexpr int QuarterTurnTenths = 900;

// Quarter turns are exact, so that pages turned by them keep whole coordinates and stacks that undo each other
// compare as the identity.
Matrix rotationByTenths(int tenths) {
  // Normalizing first keeps the table index within 0 to 3: -900 becomes 2700, index 3, which is
  // cosine 0 and sine -1.
  const int turn = Math::normalizeAngle(tenths, 0);
  if (turn % QuarterTurnTenths == 0) {
    constexpr std::array<std::array<double, 2>, 4> cosineSine{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const auto [cosine, sine] = cosineSine[turn / QuarterTurnTenths];
    return {cosine, -sine, sine, cosine, 0, 0};
  }
  return Matrix::rotation(turn * Math::PiD / 1800);
}

double factor(std::int32_t value) {
  if (value == TransformFactorOne) return 1;
  if (value == -TransformFactorOne) return -1;
  return value / TransformFactorUnit;
}

}  // namespace

// Read from the right: scale, then turn, both about the record's origin, then displace. A part
// whose flag is not set stays neutral, whatever its field holds.
Matrix toMatrix(const SOTRANSFORMtag& t) {
  const double sx = t.has(TransformFlag::XScale) ? factor(t.xFactor) : 1;
  const double sy = t.has(TransformFlag::YScale) ? factor(t.yFactor) : 1;
  const Matrix turn = t.has(TransformFlag::Rotate) ? rotationByTenths(t.angle) : Matrix{};
  const double dx = t.has(TransformFlag::XDisplace) ? t.xDisplacement : 0;
  const double dy = t.has(TransformFlag::YDisplace) ? t.yDisplacement : 0;
  return Matrix::translation(dx, dy) * Matrix::about(t.origin.x, t.origin.y, turn * Matrix::scaling(sx, sy));
}

void TransformStack::reset() {
  matrices_.clear();
  groups_.clear();
  own_ = {};
}

void TransformStack::push(std::span<const Matrix> matrices, std::string_view name) {
  if (matrices.empty()) return;
  for (const Matrix& m : matrices) {
    matrices_.push_back(m);
    // Multiplying on the right makes the newest map act on points first.
    own_ = own_ * m;
  }
  groups_.push_back({static_cast<int>(matrices.size()), std::string(name)});
}

void TransformStack::pushTransforms(std::span<const SOTRANSFORMtag> transforms, std::string_view name) {
  std::vector<Matrix> matrices;
  matrices.reserve(transforms.size());
  for (const SOTRANSFORMtag& t : transforms) matrices.push_back(toMatrix(t));
  push(matrices, name);
}

void TransformStack::pushMatrix(const Matrix& matrix, std::string_view name) { push({&matrix, 1}, name); }

void TransformStack::pushRotationTransform(const GDIPOINTtag& centre, int tenths) {
  pushMatrix(Matrix::about(centre.x, centre.y, rotationByTenths(tenths)));
}

void TransformStack::pushRotationTransform(const GDIPOINTtag& centre, int tenths, double xPerY) {
  // Also falls back for 0, negative and NaN ratios; the negated comparison is what catches NaN.
  if (Math::normalizeAngle(tenths, 0) % QuarterTurnTenths != 0 || xPerY == 1 || !(xPerY > 0)) {
    pushRotationTransform(centre, tenths);
    return;
  }
  // Into units of the same length along both axes, turned, and back.
  const Matrix turn = Matrix::scaling(xPerY, 1) * rotationByTenths(tenths) * Matrix::scaling(1 / xPerY, 1);
  // With xPerY = 2 and 900 tenths, the offset (10, 0) becomes (5, 0), turns to (0, -5) and stays
  // so: 10 units across are as long as 5 down.
  pushMatrix(Matrix::about(centre.x, centre.y, turn));
}

void TransformStack::pushRotationTransform(const GDIPOINTtag& centre, float radians) {
  pushMatrix(Matrix::about(centre.x, centre.y, Matrix::rotation(radians)));
}

void TransformStack::pushScaleTransform(const GDIPOINTtag& centre, float xFactor, float yFactor) {
  pushMatrix(Matrix::about(centre.x, centre.y, Matrix::scaling(xFactor, yFactor)));
}

void TransformStack::pushTranslationTransform(int dx, int dy) { pushMatrix(Matrix::translation(dx, dy)); }

int TransformStack::popTransforms() {
  if (groups_.empty()) return 0;
  const int count = groups_.back().count;
  groups_.pop_back();
  matrices_.resize(matrices_.size() - static_cast<std::size_t>(count));
  // Rebuilt from the remaining maps instead of multiplied by an inverse: flattening maps have
  // none, and the same products in the same order restore own_ exactly.
  own_ = {};
  for (const Matrix& m : matrices_) own_ = own_ * m;
  return count;
}

bool TransformStack::isIdentity() const { return own_.isIdentity() && (parent_ == nullptr || parent_->isIdentity()); }

// Follows the raw parent pointers recursively, so each parent must outlive its use here and the
// chain must not loop.
Matrix TransformStack::matrix() const { return parent_ != nullptr ? parent_->matrix() * own_ : own_; }

// The view points into the group's own string, so it holds only until the stack is next pushed,
// popped or reset.
std::string_view TransformStack::lastName() const {
  return groups_.empty() ? std::string_view{} : std::string_view{groups_.back().name};
}

void TransformStack::transformPoint(const GDIPOINTtag& in, GDIPOINTtag& out) const { out = matrix().apply(in); }

void TransformStack::transformPoint(const ZVTDPOINTtag& in, ZVTDPOINTtag& out) const {
  out = matrix().apply(in.x, in.y);
}

void TransformStack::transformPoints(const GDIPOINTtag* in, GDIPOINTtag* out, int count, bool) const {
  const Matrix m = matrix();
  for (int i = 0; i < count; ++i) out[i] = m.apply(in[i]);
}

void TransformStack::transformPoints(const ZVTDPOINTtag* in, ZVTDPOINTtag* out, int count, bool) const {
  const Matrix m = matrix();
  for (int i = 0; i < count; ++i) out[i] = m.apply(in[i].x, in[i].y);
}

}  // namespace zvt
