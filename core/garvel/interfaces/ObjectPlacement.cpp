#include "garvel/interfaces/ObjectPlacement.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

constexpr int kTenthsPerHalfTurn = 1800;
constexpr std::int32_t kQuarterRotation = 900;
constexpr std::int32_t kThreeQuarterRotation = 2700;
// Single precision, as the embedding's rotations have always been written.
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalvesPi = 4.712389f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kOwnTurns = static_cast<std::uint32_t>(EmbeddedObjectFlag::QuarterTurn) |
                                    static_cast<std::uint32_t>(EmbeddedObjectFlag::HalfTurn) |
                                    static_cast<std::uint32_t>(EmbeddedObjectFlag::ThreeQuarterTurn) |
                                    static_cast<std::uint32_t>(EmbeddedObjectFlag::FlipVertical) |
                                    static_cast<std::uint32_t>(EmbeddedObjectFlag::FlipHorizontal);

bool has(std::uint32_t flags, EmbeddedObjectFlag flag) { return (flags & static_cast<std::uint32_t>(flag)) != 0; }

/// Where crops leave less of the graphic than its display size, the box shrinks to what is left and the embedding
/// scales it back up. An axis whose available size is not positive keeps its scale: there is nothing to divide by.
void cropToAvailable(const SOEMBEDDEDOBJECTtag& object, ObjectPlacement& placed) {
  const std::int64_t w0 = object.displayWidth;
  const std::int64_t h0 = object.displayHeight;
  const std::int64_t availableWidth = std::int64_t{object.naturalWidth} - object.cropLeft - object.cropRight;
  const std::int64_t availableHeight = std::int64_t{object.naturalHeight} - object.cropTop - object.cropBottom;
  if (availableWidth > 0 && availableWidth < w0) {
    placed.scaleX = static_cast<float>(w0) / static_cast<float>(availableWidth);
    placed.width = static_cast<std::uint32_t>(availableWidth);
  }
  if (availableHeight > 0 && availableHeight < h0) {
    placed.scaleY = static_cast<float>(h0) / static_cast<float>(availableHeight);
    placed.height = static_cast<std::uint32_t>(availableHeight);
  }
}

void embed(const SOEMBEDDEDOBJECTtag& object, GDIPOINTtag c0, ObjectPlacement& placed) {
  std::vector<Matrix>& steps = placed.embedding;
  if (placed.scaleX != 1 || placed.scaleY != 1) steps.push_back(Matrix::scaling(placed.scaleX, placed.scaleY));
  const bool flipH = has(object.flags, EmbeddedObjectFlag::FlipHorizontal);
  const bool flipV = has(object.flags, EmbeddedObjectFlag::FlipVertical);
  if (flipH || flipV) steps.push_back(Matrix::about(c0.x, c0.y, Matrix::scaling(flipH ? -1 : 1, flipV ? -1 : 1)));
  // The turns by flags are displaced by the box's sizes as the scale leaves them, so that the turned box starts at
  // (0, 0) where the framing takes it from. (The sizes after the crops would leave a cropped graphic displaced by
  // what the crops took, out of its frame.)
  const double dw = object.displayWidth;
  const double dh = object.displayHeight;
  if (object.rotation == 0) {
    if (has(object.flags, EmbeddedObjectFlag::QuarterTurn)) {
      steps.push_back(Matrix::rotation(kHalfPi));
      steps.push_back(Matrix::translation(0, dw));
      placed.quarterTurn = true;
    } else if (has(object.flags, EmbeddedObjectFlag::HalfTurn)) {
      steps.push_back(Matrix::rotation(kPi));
      steps.push_back(Matrix::translation(dw, dh));
    } else if (has(object.flags, EmbeddedObjectFlag::ThreeQuarterTurn)) {
      steps.push_back(Matrix::rotation(kThreeHalvesPi));
      steps.push_back(Matrix::translation(dh, 0));
      placed.quarterTurn = true;
    }
  } else {
    const float radians = static_cast<float>(object.rotation) * kPi / kTenthsPerHalfTurn;
    steps.push_back(Matrix::about(c0.x, c0.y, Matrix::rotation(radians)));
    placed.quarterTurn = object.rotation == kQuarterRotation || object.rotation == kThreeQuarterRotation;
  }
}

/// The steps that bring a graphic of size w0 by h0, centred on c1, onto the frame's target rectangle.
std::vector<Matrix> framingSteps(const GDIRECTtag& target, std::int64_t w0, std::int64_t h0, GDIPOINTtag c1) {
  std::vector<Matrix> framing;
  const std::int64_t targetWidth = std::abs(std::int64_t{target.right} - target.left);
  const std::int64_t targetHeight = std::abs(std::int64_t{target.bottom} - target.top);
  if ((targetWidth != w0 || targetHeight != h0) && w0 > 0 && h0 > 0)
    framing.push_back(Matrix::about(c1.x, c1.y,
                                    Matrix::scaling(static_cast<double>(targetWidth) / static_cast<double>(w0),
                                                    static_cast<double>(targetHeight) / static_cast<double>(h0))));
  const std::int64_t centreX = (std::int64_t{target.left} + target.right) / 2;
  const std::int64_t centreY = (std::int64_t{target.top} + target.bottom) / 2;
  if (centreX != c1.x || centreY != c1.y)
    framing.push_back(Matrix::translation(static_cast<double>(centreX - c1.x), static_cast<double>(centreY - c1.y)));
  return framing;
}

}  // namespace

Matrix ObjectPlacement::toTarget() const {
  Matrix map;
  for (const Matrix& step : embedding) map = step * map;
  for (const Matrix& step : framing) map = step * map;
  return map;
}

ObjectPlacement placeObject(const SOEMBEDDEDOBJECTtag& object, const GDIRECTtag& target) {
  ObjectPlacement placed;
  placed.width = object.displayWidth;
  placed.height = object.displayHeight;
  std::int64_t w0 = object.displayWidth;
  std::int64_t h0 = object.displayHeight;
  const GDIPOINTtag c0{static_cast<int>(w0 / 2), static_cast<int>(h0 / 2)};
  cropToAvailable(object, placed);
  embed(object, c0, placed);
  if (placed.quarterTurn) std::swap(w0, h0);
  // The turns by flags move the turned box to start at (0, 0); a rotation of its own turns it about its middle, which
  // stays. Centred on (w0 / 2, h0 / 2) after a quarter turn that exchanges them, an object wider than high would be
  // framed off its middle, out of its frame by half the difference of its sides.
  const GDIPOINTtag c1 = object.rotation != 0 ? c0 : GDIPOINTtag{static_cast<int>(w0 / 2), static_cast<int>(h0 / 2)};
  placed.framing = framingSteps(target, w0, h0, c1);
  return placed;
}

void turnCrops(SOEMBEDDEDOBJECTtag& object, const Matrix& linear) {
  // The sides in the order left, top, right, bottom, each by the way out of the object across it; the ranges of
  // direction around them meet half way, so that four directions a quarter apart land on four sides.
  constexpr ZVTDPOINTtag kOutward[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  std::int32_t* const crops[] = {&object.cropLeft, &object.cropTop, &object.cropRight, &object.cropBottom};
  const std::int32_t given[] = {object.cropLeft, object.cropTop, object.cropRight, object.cropBottom};
  std::int32_t shown[4] = {};
  for (int side = 0; side < 4; ++side) {
    const ZVTDPOINTtag out = kOutward[side];
    const double x = linear.a * out.x + linear.c * out.y;
    const double y = linear.b * out.x + linear.d * out.y;
    const bool acrossX = std::abs(x) > std::abs(y) || (std::abs(x) == std::abs(y) && x * y > 0);
    const int to = acrossX ? (x < 0 ? 0 : 2) : (y < 0 ? 1 : 3);
    shown[to] = saturate(std::round(given[side] * (acrossX ? std::abs(x) : std::abs(y))));
  }
  for (int side = 0; side < 4; ++side) *crops[side] = shown[side];
}

bool turnsItself(const SOEMBEDDEDOBJECTtag& object) { return (object.flags & kOwnTurns) != 0 || object.rotation != 0; }

}  // namespace zvt
