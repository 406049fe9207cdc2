#include "garvel/interfaces/PageTransform.h"

#include <span>

#include "abi/ChunkRecords.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/VRect.h"

namespace zvt {

namespace {

constexpr std::int32_t kMirrorFactor = -65535;
constexpr int kRightAngle = 900;
constexpr int kHalfTurn = 1800;
constexpr int kThreeQuarterTurn = 2700;
constexpr std::uint32_t kMirrorXFlags = 0x14;  // x displacement and x scale
constexpr std::uint32_t kMirrorYFlags = 0x28;  // y displacement and y scale
constexpr std::uint32_t kTurnFlags = 0xE;      // turn, x and y displacement
constexpr double kRadiansPerTenth = 3.141592653589793 / 1800;
/// A rectangle's middle as its align point.
constexpr std::uint32_t kMiddle = 0x30003;

bool has(std::uint32_t flags, ImageFlag flag) { return (flags & static_cast<std::uint32_t>(flag)) != 0; }

/// A turn by 90 or 270 degrees exchanges the page's width and height.
bool exchangesSides(std::uint32_t flags) {
  return has(flags, ImageFlag::Rotate90) || (!has(flags, ImageFlag::Rotate180) && has(flags, ImageFlag::Rotate270));
}

}  // namespace

SOTRANSFORMtag PageTransform::mirror(const GDIRECTtag& rect, bool x, bool y) {
  SOTRANSFORMtag transform{};
  transform.origin = {rect.left, rect.top};
  if (x) {
    transform.flags |= kMirrorXFlags;
    transform.xDisplacement = subSat(rect.right, rect.left);
    transform.xFactor = kMirrorFactor;
  }
  if (y) {
    transform.flags |= kMirrorYFlags;
    transform.yDisplacement = subSat(rect.bottom, rect.top);
    transform.yFactor = kMirrorFactor;
  }
  return transform;
}

PageTransform::Records PageTransform::records(const GDIRECTtag& page, std::uint32_t imageFlags) {
  Records result;
  result.turned = page;
  const bool mirrorX = has(imageFlags, ImageFlag::MirrorX);
  const bool mirrorY = has(imageFlags, ImageFlag::MirrorY);
  // The mirror is built from the page before it turns.
  if (mirrorX || mirrorY) result.mirror = mirror(page, mirrorX, mirrorY);
  if ((imageFlags & static_cast<std::uint32_t>(ImageFlag::Rotations)) == 0) return result;
  SOTRANSFORMtag turn{};
  turn.flags = kTurnFlags;
  turn.origin = {page.left, page.top};
  const int width = subSat(page.right, page.left);
  const int height = subSat(page.bottom, page.top);
  if (has(imageFlags, ImageFlag::Rotate90)) {
    turn.angle = kRightAngle;
    turn.yDisplacement = width;
  } else if (has(imageFlags, ImageFlag::Rotate180)) {
    turn.angle = kHalfTurn;
    turn.xDisplacement = width;
    turn.yDisplacement = height;
  } else {
    turn.angle = kThreeQuarterTurn;
    turn.xDisplacement = height;
  }
  result.exchangesSides = exchangesSides(imageFlags);
  if (result.exchangesSides) {
    result.turned.right = addSat(page.left, height);
    result.turned.bottom = addSat(page.top, width);
  }
  result.turn = turn;
  return result;
}

PageTransform::PageTransform(const GDIRECTtag& page, std::uint32_t imageFlags) : page_(page), imageFlags_(imageFlags) {
  const Records made = records(page, imageFlags);
  // A stack applies what was pushed last first: the turn goes on before the mirror.
  if (made.turn) stack_.pushTransforms(std::span(&*made.turn, 1));
  if (made.mirror) stack_.pushTransforms(std::span(&*made.mirror, 1));
  xMirrored_ = has(imageFlags, ImageFlag::MirrorX);
  yMirrored_ = has(imageFlags, ImageFlag::MirrorY);
}

namespace {

/// The page before it turns, from the turned rectangle that the chunker answers.
GDIRECTtag unturned(const GDIRECTtag& turned, std::uint32_t imageFlags) {
  if (!exchangesSides(imageFlags)) return turned;
  return {turned.left, turned.top, addSat(turned.left, subSat(turned.bottom, turned.top)),
          addSat(turned.top, subSat(turned.right, turned.left))};
}

}  // namespace

PageTransform::PageTransform(const ZVChunkerInfo& info)
    : PageTransform(ofTurnedPage(info.vectorBoundingRect(), info.vectorImageFlags())) {}

PageTransform PageTransform::ofTurnedPage(const GDIRECTtag& turned, std::uint32_t imageFlags) {
  return PageTransform(unturned(turned, imageFlags), imageFlags);
}

PageTransform PageTransform::turn() const {
  return PageTransform(page_, imageFlags_ & static_cast<std::uint32_t>(ImageFlag::Rotations));
}

Matrix PageTransform::fromPage() const {
  // A mirror and quarter turns: the determinant is 1 or -1, never 0.
  return *stack_.ownMatrix().inverse();
}

ZVAlignPointtag PageTransform::alignOver(ZVAlignPointtag align, bool acrossX, bool acrossY) {
  ZVHorizAligntag horizontal = horizontalPart(align);
  ZVVertAligntag vertical = verticalPart(align);
  if (acrossX && horizontal != ZVHorizAligntag::Centre)
    horizontal = horizontal == ZVHorizAligntag::Right ? ZVHorizAligntag::Left : ZVHorizAligntag::Right;
  // Text on its baseline stands above the anchor: mirrored, it hangs below it.
  if (acrossY && vertical != ZVVertAligntag::Middle)
    vertical = vertical == ZVVertAligntag::Top ? ZVVertAligntag::Bottom : ZVVertAligntag::Top;
  return alignPoint(horizontal, vertical);
}

double PageTransform::turnRadians() const {
  const std::uint32_t turn = imageFlags_ & static_cast<std::uint32_t>(ImageFlag::Rotations);
  const int tenths = turn == 0                                ? 0
                     : has(imageFlags_, ImageFlag::Rotate90)  ? kRightAngle
                     : has(imageFlags_, ImageFlag::Rotate180) ? kHalfTurn
                                                              : kThreeQuarterTurn;
  return tenths * kRadiansPerTenth;
}

void PageTransform::placeText(VRect& rect, const Matrix& groups) const {
  if (!groups.isIdentity()) {
    const float own = rect.angle();
    TransformStack through;
    through.pushMatrix(groups);
    rect.transform(through);
    if (xMirrored_ != yMirrored_) {
      // The groups' turn, mirrored about the text's middle: its middle stays where the groups took it.
      const std::uint32_t align = rect.alignPoint();
      rect.setAlignPoint(kMiddle);
      rect.setAngle(2 * own - rect.angle());
      rect.setAlignPoint(align);
    }
  }
  placeText(rect);
}

void PageTransform::placeText(VRect& rect) const {
  if (isIdentity()) return;
  // The text keeps its turn as the reader sees it, whatever the mirror, and turns with the page; its middle goes
  // where the page takes it, so that a level text lies exactly over its mirrored place.
  const std::uint32_t align = rect.alignPoint();
  rect.setAlignPoint(kMiddle);
  GDIPOINTtag middle;
  stack_.transformPoint(rect.origin(), middle);
  rect.setAngle(static_cast<float>(rect.angle() + turnRadians()));
  rect.setOrigin(middle.x, middle.y);
  rect.setAlignPoint(align);
}

}  // namespace zvt
