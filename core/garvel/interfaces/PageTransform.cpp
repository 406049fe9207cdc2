#include "garvel/interfaces/PageTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "abi/ChunkRecords.h"
#include "garvel/interfaces/ObjectPlacement.h"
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

constexpr std::uint32_t kMirrors =
    static_cast<std::uint32_t>(ImageFlag::MirrorX) | static_cast<std::uint32_t>(ImageFlag::MirrorY);
constexpr int kQuarters = 4;

/// The page's turn in quarters, counter-clockwise; a turn by 90 degrees outranks the others, as the header reads them.
int quarterTurns(std::uint32_t flags) {
  if (has(flags, ImageFlag::Rotate90)) return 1;
  if (has(flags, ImageFlag::Rotate180)) return 2;
  return has(flags, ImageFlag::Rotate270) ? 3 : 0;
}

std::uint32_t turnFlag(int quarters) {
  constexpr ImageFlag kByQuarters[] = {ImageFlag::Rotate90, ImageFlag::Rotate180, ImageFlag::Rotate270};
  return quarters == 0 ? 0 : static_cast<std::uint32_t>(kByQuarters[quarters - 1]);
}

/// A turn by 90 or 270 degrees exchanges the page's width and height.
bool exchangesSides(std::uint32_t flags) {
  return has(flags, ImageFlag::Rotate90) || (!has(flags, ImageFlag::Rotate180) && has(flags, ImageFlag::Rotate270));
}

}  // namespace

std::uint32_t PageTransform::onPage(std::uint32_t pageFlags, std::uint32_t ownFlags) {
  // The page mirrors first and turns after; its mirror of one axis takes the section's turn the other way round.
  const std::uint32_t pageMirror = pageFlags & kMirrors;
  const bool oneAxis = pageMirror != 0 && pageMirror != kMirrors;
  const int turns =
      (quarterTurns(pageFlags) + (oneAxis ? kQuarters - quarterTurns(ownFlags) : quarterTurns(ownFlags))) % kQuarters;
  const std::uint32_t mirrors = (pageMirror ^ ownFlags) & kMirrors;
  return (ownFlags & ~(kMirrors | static_cast<std::uint32_t>(ImageFlag::Rotations))) | mirrors | turnFlag(turns);
}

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

namespace {

/// The point `by` from `from` across the lines of `text` (down the lines when positive), as the rectangle turns.
GDIPOINTtag acrossLines(const GDIPOINTtag& from, const VRect& text, double by) {
  const ZVTDPOINTtag step = text.offset(0, by);
  return {saturate(std::round(from.x + step.x)), saturate(std::round(from.y + step.y))};
}

}  // namespace

void PageTransform::placeOverMirror(VRect& text, bool fontTurnsAcross) const {
  const auto align = static_cast<ZVAlignPointtag>(text.alignPoint());
  ZVHorizAligntag horizontal = horizontalPart(align);
  ZVVertAligntag vertical = verticalPart(align);
  const bool exchanged = fontTurnsAcross && xMirrored_ != yMirrored_;
  const bool alongReversed = exchanged ? yMirrored_ : xMirrored_;
  const bool acrossReversed = exchanged ? xMirrored_ : yMirrored_;
  if (alongReversed && horizontal != ZVHorizAligntag::Centre)
    horizontal = horizontal == ZVHorizAligntag::Right ? ZVHorizAligntag::Left : ZVHorizAligntag::Right;
  GDIPOINTtag anchor = text.origin();
  if (acrossReversed && vertical == ZVVertAligntag::Baseline) {
    // The mirrored baseline lies the descent below the box's top: the box hangs from a point the descent above
    // the anchor, across the text's lines as it turns. Without an ascent the baseline is the bottom edge.
    const int descent = text.hasAscent() ? text.height() - text.ascent() : 0;
    anchor = acrossLines(anchor, text, -descent);
    vertical = ZVVertAligntag::Top;
  } else if (acrossReversed && vertical != ZVVertAligntag::Middle) {
    vertical = vertical == ZVVertAligntag::Top ? ZVVertAligntag::Bottom : ZVVertAligntag::Top;
  }
  text.setAlignPoint(static_cast<std::uint32_t>(alignPoint(horizontal, vertical)));
  text.setOrigin(anchor.x, anchor.y);
}

double PageTransform::turnRadians() const {
  const std::uint32_t turn = imageFlags_ & static_cast<std::uint32_t>(ImageFlag::Rotations);
  const int tenths = turn == 0                                ? 0
                     : has(imageFlags_, ImageFlag::Rotate90)  ? kRightAngle
                     : has(imageFlags_, ImageFlag::Rotate180) ? kHalfTurn
                                                              : kThreeQuarterTurn;
  return tenths * kRadiansPerTenth;
}

double PageTransform::textScale(const Matrix& groups) {
  // The smaller of the scales along the two axes, so that text fits the place the groups give it either way.
  const double scale = std::min(std::hypot(groups.a, groups.b), std::hypot(groups.c, groups.d));
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void PageTransform::scaleText(VRect& rect, double factor) {
  if (factor == 1) return;
  TransformStack scaling;
  scaling.pushMatrix(Matrix::about(rect.origin().x, rect.origin().y, Matrix::scaling(factor, factor)));
  rect.transform(scaling);
}

void PageTransform::placeText(VRect& rect, const Matrix& groups) const {
  if (!groups.isIdentity()) throughGroups(rect, groups);
  placeText(rect);
}

void PageTransform::throughGroups(VRect& rect, const Matrix& groups) const {
  const float own = rect.angle();
  // The turn that the groups give the text's line, read off the rectangle as they map it; over a mirror it shows the
  // other way round, as the turn of their shapes does.
  VRect mapped = rect;
  TransformStack through;
  through.pushMatrix(groups);
  mapped.transform(through);
  const float angle = xMirrored_ != yMirrored_ ? 2 * own - mapped.angle() : mapped.angle();
  // The text's sides scale as its font does, about its middle, which goes where the groups take it.
  const std::uint32_t align = rect.alignPoint();
  rect.setAlignPoint(kMiddle);
  const GDIPOINTtag middle = groups.apply(rect.origin());
  scaleText(rect, textScale(groups));
  rect.setOrigin(middle.x, middle.y);
  rect.setAngle(angle);
  rect.setAlignPoint(align);
}

namespace {

constexpr std::uint32_t kFlipH = static_cast<std::uint32_t>(EmbeddedObjectFlag::FlipHorizontal);
constexpr std::uint32_t kFlipV = static_cast<std::uint32_t>(EmbeddedObjectFlag::FlipVertical);
constexpr EmbeddedObjectFlag kObjectTurns[] = {EmbeddedObjectFlag::QuarterTurn, EmbeddedObjectFlag::HalfTurn,
                                               EmbeddedObjectFlag::ThreeQuarterTurn};
constexpr std::int32_t kFullTurn = 3600;

/// An object's turn in quarters, counter-clockwise: the first of its turn flags that is set counts.
int objectQuarters(std::uint32_t flags) {
  for (int quarters = 1; quarters < kQuarters; ++quarters)
    if ((flags & static_cast<std::uint32_t>(kObjectTurns[quarters - 1])) != 0) return quarters;
  return 0;
}

std::uint32_t withObjectQuarters(std::uint32_t flags, int quarters) {
  for (const EmbeddedObjectFlag turn : kObjectTurns) flags &= ~static_cast<std::uint32_t>(turn);
  return quarters == 0 ? flags : flags | static_cast<std::uint32_t>(kObjectTurns[quarters - 1]);
}

/// An object's rotation the other way round. A turn by exactly 90 or 270 degrees exchanges the object's sides where
/// other values do not, so those two go to each other and their negatives to turns that exchange nothing.
std::int32_t reversedRotation(std::int32_t tenths) {
  if (tenths == kRightAngle || tenths == kThreeQuarterTurn) return kFullTurn - tenths;
  if (tenths == -kRightAngle || tenths == -kThreeQuarterTurn) return -tenths - kFullTurn;
  return tenths == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -tenths;
}

}  // namespace

void PageTransform::showObjectTurns(SOEMBEDDEDOBJECTtag& object) const {
  // The object's own flip and turn act in its frame; the page shows them as it shows the frame: its own mirror and
  // turn undone, the object's, then the page's again. A quarter turn of the page takes a flip across one axis to
  // the other; a mirror of one axis makes every turn go the other way round.
  if (exchangesSides(imageFlags_)) {
    const std::uint32_t flips = object.flags & (kFlipH | kFlipV);
    const std::uint32_t exchanged = ((flips & kFlipH) != 0 ? kFlipV : 0) | ((flips & kFlipV) != 0 ? kFlipH : 0);
    object.flags = (object.flags & ~(kFlipH | kFlipV)) | exchanged;
  }
  if (xMirrored_ == yMirrored_) return;
  object.rotation = reversedRotation(object.rotation);
  object.flags = withObjectQuarters(object.flags, (kQuarters - objectQuarters(object.flags)) % kQuarters);
}

void PageTransform::showObject(SOEMBEDDEDOBJECTtag& object) const {
  if (isIdentity()) return;
  showObjectTurns(object);
  // An object whose sizes and crops follow the drawing transform has them turned with the page already.
  if ((object.flags & static_cast<std::uint32_t>(EmbeddedObjectFlag::SizesFollowTransform)) == 0) showSizes(object);
}

void PageTransform::showMeasuredObject(SOEMBEDDEDOBJECTtag& object) const {
  if (isIdentity()) return;
  showObjectTurns(object);
  showSizes(object);
}

void PageTransform::showSizes(SOEMBEDDEDOBJECTtag& object) const {
  turnCrops(object, stack_.ownMatrix());
  if (exchangesSides(imageFlags_)) {
    std::swap(object.naturalWidth, object.naturalHeight);
    std::swap(object.displayWidth, object.displayHeight);
  }
}

void PageTransform::placeText(VRect& rect) const {
  // Both mirrors under a half turn leave shapes where they were but still turn text with the page, so only a page
  // that neither mirrors nor turns leaves text alone.
  if ((imageFlags_ & (kMirrors | static_cast<std::uint32_t>(ImageFlag::Rotations))) == 0) return;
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

std::pair<unsigned int, unsigned int> ownResolutions(unsigned int turnedX, unsigned int turnedY,
                                                     std::uint32_t imageFlags) {
  if (exchangesSides(imageFlags)) return {turnedY, turnedX};
  return {turnedX, turnedY};
}

unsigned int ownHDPI(const ZVChunkerInfo& info) {
  return ownResolutions(info.vectorHDPI(), info.vectorVDPI(), info.vectorImageFlags()).first;
}

unsigned int ownVDPI(const ZVChunkerInfo& info) {
  return ownResolutions(info.vectorHDPI(), info.vectorVDPI(), info.vectorImageFlags()).second;
}

}  // namespace zvt
