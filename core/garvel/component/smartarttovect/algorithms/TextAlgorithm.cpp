#include "garvel/component/smartarttovect/algorithms/TextAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "abi/Chunk.h"
#include "abi/HostText.h"
#include "garvel/component/smartarttovect/algorithms/NodePosition.h"
#include "garvel/component/smartarttovect/data/DataObject.h"
#include "garvel/component/smartarttovect/render/RenderNode.h"
#include "garvel/interfaces/ZVText.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VRect.h"

namespace smartarttovect {

namespace {

constexpr int kSmallestFontSize = 100;  // 5 points
constexpr int kDefaultBulletLevel = 2;
constexpr unsigned kFrameFlags = 0x800;
constexpr unsigned kNoBulletFlag = 0x8000;
constexpr auto kBreakWordsFlag = static_cast<unsigned>(FrameFlag::BreakWords);
constexpr std::uint32_t kLeftTop = 0x10001;
constexpr int kMostHeightIterations = 10;
constexpr float kNearlyFits = 0.95f;
constexpr float kLargestShrink = 0.5f;
constexpr int kQuarterTurn = 900;  // tenths of a degree
constexpr int kHalfTurn = 1800;
constexpr int kEighthTurn = 450;
constexpr float kTenthsPerDegree = 10.0f;
constexpr int kFullTurn = zvt::Math::FullTurnTenths;
constexpr int kQuartersInATurn = 4;

/// Whether the stream may hold items between the node's begin and end tags. Within a run the ids count the items;
/// the next run starts again at index 0, so an end that opens the run after the begin's may follow it directly or
/// not: the frame then finds out.
bool hasText(const DataObject& data) {
  const ItemId begin = data.beginItem();
  const ItemId end = data.endItem();
  if (begin == kNoItem || end == kNoItem) return false;
  if (chunk::runOf(begin) == chunk::runOf(end)) return chunk::indexOf(begin) + 1 < chunk::indexOf(end);
  return chunk::runOf(begin) < chunk::runOf(end);
}

/// How much `transform` scales the node's type on its way to the host, which takes a font's size in units down the
/// page: the scale of the transform's y, which a turn inside the node leaves alone.
float typeScale(const zvt::TransformStack* transform) {
  if (transform == nullptr) return 1.0f;
  const zvt::Matrix m = transform->matrix();
  const double down = std::hypot(m.b, m.d);
  return std::isfinite(down) && down > 0 ? static_cast<float>(down) : 1.0f;
}

/// Takes a frame laid out where `transform` put it back into the node's own units, where the layout measures it: its
/// sides through the transform's inverse, its origin where the frame was asked for.
void measureInOwnUnits(zvt::VRect& laidOut, const zvt::VRect& asked, const zvt::TransformStack& transform) {
  const std::optional<zvt::Matrix> back = transform.matrix().inverse();
  if (!back) return;
  zvt::TransformStack inverse;
  inverse.pushMatrix(*back);
  laidOut.transform(inverse);
  laidOut.setOrigin(asked.origin().x, asked.origin().y);
  laidOut.setAngle(asked.angle());
}

/// The centre of the node's box with its origin at (x, y).
GDIPOINTtag centreOf(RenderNode& node, int x, int y) {
  return {zvt::addSat(x, node.box().width().value() / 2), zvt::addSat(y, node.box().height().value() / 2)};
}

}  // namespace

// ---- blocks

GDIRECTtag TATextBlock::layout(const GDIRECTtag& in, zvt::ZVText& text) {
  rect_ = {in.left, in.top, in.right, in.top};
  if (!hasText(data_)) return rect_;
  if (frame_ != nullptr) destroy(text);
  const int level = data_.depth() - 1;
  unsigned flags = level < algorithm_.bulletStartLevel() ? kFrameFlags | kNoBulletFlag : kFrameFlags;
  // Words stay whole while the text may still shrink, so that the fit shrinks it rather than break a word.
  if (algorithm_.atSmallestSize()) flags |= kBreakWordsFlag;
  const int first = algorithm_.bulletStartLevel() + algorithm_.minimumDepth() - 1;
  if (level >= first) {
    const zvt::Font* font = node_.style()->font();
    const int indent = zvt::mulSat(font != nullptr ? font->absSize() : 0, level - first + 1);
    rect_.left = zvt::addSat(rect_.left, indent);
    if (rect_.left >= rect_.right) rect_.right = zvt::addSat(rect_.left, indent);
  }
  const zvt::VRect own(rect_, kLeftTop, nullptr, nullptr);
  zvt::VRect frame = own;
  const zvt::TransformStack* transform = algorithm_.textTransform();
  if (transform != nullptr) frame.transform(*transform);
  // The frame starts at the node's tag, which it passes over, and walks on from item to item as the stream links
  // them: the item after the tag may stand in the next run.
  frame_ = text.createTextFrame(data_.beginItem(), flags, 1.0f, 1.0f, 0, 0, typeScale(transform), frame, frame,
                                *node_.style());
  if (transform != nullptr) measureInOwnUnits(frame, own, *transform);
  frame.getBoundingRect(rect_);
  return rect_;
}

void TATextBlock::render(int dx, int dy, const zvt::TransformStack* turn, zvt::ZVText& text) {
  if (frame_ == nullptr) return;
  rect_ = {zvt::addSat(rect_.left, dx), zvt::addSat(rect_.top, dy), zvt::addSat(rect_.right, dx),
           zvt::addSat(rect_.bottom, dy)};
  zvt::VRect at(rect_, kLeftTop, nullptr, nullptr);
  if (turn != nullptr) at.transform(*turn);
  text.displayTextFrame(frame_, at, *node_.style());
}

void TATextBlock::destroy(zvt::ZVText& text) {
  if (frame_ == nullptr) return;
  text.destroyTextFrame(frame_);
  frame_ = nullptr;
}

// ---- the algorithm

TextAlgorithm::TextAlgorithm(LayoutAlgorithm& element, RenderNode& node) : Algorithm(element, node) {
  const char* rotation = element.getParam(SODIAGRAM_PARAMtag::AutoTxRot);
  autoTextRotation_ = matches(rotation, "grav") ? 1 : matches(rotation, "upr") ? 2 : 0;
  if (const char* level = element.getParam(SODIAGRAM_PARAMtag::StBulletLvl)) {
    const long parsed = std::strtol(level, nullptr, 10);
    bulletStartLevel_ = parsed == 0 ? kDefaultBulletLevel : zvt::saturate(parsed);
  }
  parTxLTRAlign_ = matches(element.getParam(SODIAGRAM_PARAMtag::ParTxLTRAlign), "r") ? 2 : 1;
  bool first = true;
  for (DataObject* data : node.dataObjects()) {
    blocks_.emplace_back(*this, node, *data);
    minimumDepth_ = first ? data->depth() : std::min(minimumDepth_, data->depth());
    first = false;
  }
}

// Frames are released through destroy; one that a failed layout left behind is released by the owner's teardown.
TextAlgorithm::~TextAlgorithm() = default;

void TextAlgorithm::applyConstraints(float scale, bool recurse) {
  RenderNode& n = node();
  if (maxFontSize_ == 0) maxFontSize_ = n.value(Constraint::PrimaryFontSize);
  if (minFontSize_ == 0) {
    if (const LayoutRule* rule = n.getRule(Constraint::PrimaryFontSize))
      minFontSize_ = rule->valueUnits() != 0 ? rule->valueUnits() : rule->maxUnits();
    if (minFontSize_ == 0) minFontSize_ = kSmallestFontSize;
  }
  fontSize_ = zvt::saturate(static_cast<float>(maxFontSize_) * scale);
  if (fontSize_ < minFontSize_)
    fontSize_ = minFontSize_;
  else if (fontSize_ > maxFontSize_)
    fontSize_ = maxFontSize_;
  n.dimension(Constraint::PrimaryFontSize).setValue(fontSize_);
  Algorithm::applyConstraints(scale, recurse);
}

GDIRECTtag TextAlgorithm::getTextRect() {
  RenderNode& n = node();
  if (n.shape() == nullptr) return {0, 0, n.box().width().value(), n.box().height().value()};
  GDIRECTtag rect = n.shape()->textRect();
  rect.left = zvt::addSat(rect.left, n.value(Constraint::LeftMargin));
  rect.top = zvt::addSat(rect.top, n.value(Constraint::TopMargin));
  rect.right = zvt::subSat(rect.right, n.value(Constraint::RightMargin));
  rect.bottom = zvt::subSat(rect.bottom, n.value(Constraint::BottomMargin));
  if (rect.right <= rect.left) rect.right = zvt::addSat(rect.left, 1);
  if (rect.bottom <= rect.top) rect.bottom = zvt::addSat(rect.top, 1);
  return rect;
}

GDIRECTtag TextAlgorithm::textArea() {
  const GDIRECTtag rect = getTextRect();
  SmartArtShape* shape = node().shape();
  const int shapeTurn = shape != nullptr ? zvt::Math::normalizeAngle(shape->rotation(), 0) : 0;
  if (turn_ == 0 && shapeTurn == 0) return rect;
  // Text turned with its shape, or from it by whole quarters, lies over the part of the turned figure that its
  // rectangle marks, and runs along it.
  if (shape != nullptr && (shapeTurn - turn_) % kQuarterTurn == 0) return shape->turnedTextRect(rect, turn_);
  // Otherwise the quarter turn nearest to the text's turn takes the area, turned back about the node's centre, into
  // the frame in which the text runs from left to right.
  const int quarters = (turn_ + kQuarterTurn / 2) / kQuarterTurn;
  zvt::TransformStack back;
  back.pushRotationTransform(centreOf(node(), 0, 0), (quarters % kQuartersInATurn) * kQuarterTurn);
  GDIPOINTtag corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  back.transformPoints(corners, corners, 2);
  const GDIRECTtag area{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                        std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
  // The rest of the turn, at most an eighth, would take the area's corners out of it: the area shrinks about its
  // centre until, turned by the rest, it stands inside again.
  const float rest = static_cast<float>(turn_ - quarters * kQuarterTurn) * zvt::Math::Pi / kHalfTurn;
  const float w = static_cast<float>(widthOf(area));
  const float h = static_cast<float>(heightOf(area));
  const float c = std::abs(zvt::Math::cos(rest));
  const float s = std::abs(zvt::Math::sin(rest));
  const float shrink = std::min(w / (w * c + h * s), h / (w * s + h * c));
  const int halfWidth = zvt::saturate(w * shrink) / 2;
  const int halfHeight = zvt::saturate(h * shrink) / 2;
  const GDIPOINTtag middle{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  return {middle.x - halfWidth, middle.y - halfHeight, middle.x + halfWidth, middle.y + halfHeight};
}

float TextAlgorithm::estimateScale() const {
  const float w = static_cast<float>(widthOf(textRect_)) / static_cast<float>(widthOf(contentRect_));
  const float h = static_cast<float>(heightOf(textRect_)) / static_cast<float>(heightOf(contentRect_));
  const float chosen = w >= 1 && h >= 1 ? std::max(w, h) : std::min(w, h);
  return chosen * chosen;
}

void TextAlgorithm::layoutIteration(zvt::ZVText& text) {
  textRect_ = textArea();
  node().editStyle().editFont().setSize(layoutFontSize_);
  contentRect_ = {0, 0, 0, 0};
  const int width = widthOf(textRect_);
  GDIRECTtag r{0, 0, width, 0};
  bool first = true;
  for (TATextBlock& block : blocks_) {
    const GDIRECTtag laid = block.layout(r, text);
    if (first)
      contentRect_ = laid;
    else
      widen(contentRect_, laid);
    first = false;
    r = {0, contentRect_.bottom, width, contentRect_.bottom};
  }
}

int TextAlgorithm::textRotation() const {
  const LayoutShape* shape = node().layoutShape();
  if (shape == nullptr) return 0;
  const float tenths = shape->rotation * kTenthsPerDegree;
  // Rounded half away from zero.
  int a = zvt::saturate(tenths > 0 ? tenths + 0.5f : tenths - 0.5f);
  if (autoTextRotation_ == 1 && a >= kQuarterTurn && a <= kHalfTurn) a = zvt::Math::normalizeAngle(a + kHalfTurn, 0);
  if (autoTextRotation_ == 2) {
    // Upright text turns back by whole quarters to lie within an eighth of a turn of level, a turn of exactly an
    // eighth staying as it is. (Taking a quarter off from 135 degrees, a half from 225 and three quarters from 315
    // would leave a quarter-turned shape's text on its side.)
    a = zvt::Math::normalizeAngle(a, 0);
    a = zvt::Math::normalizeAngle(a - kQuarterTurn * ((a + kEighthTurn - 1) / kQuarterTurn), 0);
  }
  return a;
}

float TextAlgorithm::layout(zvt::ZVVect& vect, zvt::ZVText& text) {
  RenderNode& n = node();
  if (n.value(Constraint::PrimaryFontSize) < fontSize_) fontSize_ = n.value(Constraint::PrimaryFontSize);
  if (fontSize_ != layoutFontSize_ || blocks_.empty()) {
    layoutFontSize_ = fontSize_;
    // The frames are laid out unturned, across the text area as the turned text runs; drawing turns them.
    turn_ = zvt::Math::normalizeAngle(textRotation(), 0);
    textTransform_ = n.transform();
    layoutIteration(text);
    // Always aligned, so that the left margin holds even for text exactly as wide as its area.
    const int contentWidth = widthOf(contentRect_);
    if (blocks_.size() == 1 && parTxLTRAlign_ == 2) {
      contentRect_.right = textRect_.right;
      contentRect_.left = zvt::subSat(contentRect_.right, contentWidth);
    } else {
      contentRect_.left = textRect_.left;
      contentRect_.right = zvt::addSat(contentRect_.left, contentWidth);
    }
    const int contentHeight = heightOf(contentRect_);
    contentRect_.top = textRect_.top;
    contentRect_.bottom = zvt::addSat(contentRect_.top, contentHeight);
  }

  const int contentHeight = heightOf(contentRect_);
  if (!n.fontSizedHeight) {
    if (heightOf(textRect_) != contentHeight) {
      contentRect_.top = zvt::addSat(textRect_.top, (heightOf(textRect_) - contentHeight) / 2);
      contentRect_.bottom = zvt::addSat(contentRect_.top, contentHeight);
    }
  } else {
    const int left = n.box().left().value();
    const int right = n.box().right().value();
    const int top = n.box().top().value();
    int bottom = zvt::addSat(top, contentHeight);
    for (int i = 1;; ++i) {
      RenderNode::placeSpan(n.box().horizontal(), left, right);
      RenderNode::placeSpan(n.box().vertical(), top, bottom);
      applyConstraints(scale(), true);
      if (n.shape() != nullptr) n.shape()->layout(vect, text);
      textRect_ = textArea();
      contentRect_.top = textRect_.top;
      contentRect_.bottom = zvt::addSat(textRect_.top, contentHeight);
      const int d = zvt::subSat(contentRect_.bottom, textRect_.bottom);
      if (d == 0 || i == kMostHeightIterations) break;
      bottom = zvt::addSat(bottom, d);
    }
  }

  const float f = estimateScale();
  // A word wider than its line stands outside the text area, however little: the text shrinks while its font may.
  const bool wordTooWide = widthOf(contentRect_) > widthOf(textRect_) && layoutFontSize_ > minFontSize_;
  if (wordTooWide && f < 1) return f >= kLargestShrink ? f : kLargestShrink;
  if (f > kNearlyFits || std::isnan(f)) {
    if (f < 1 || std::isnan(f)) return 1.0f;
    return layoutFontSize_ < maxFontSize_ ? f : 1.0f;
  }
  return f >= kLargestShrink ? f : kLargestShrink;
}

void TextAlgorithm::render(int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  RenderNode& n = node();
  if (n.value(Constraint::PrimaryFontSize) != layoutFontSize_) layout(vect, text);
  // The text turns with its shape, clockwise about the node's centre where it is drawn, and then with the node.
  const zvt::TransformStack* turn = n.transform();
  if (turn_ != 0) {
    rotation_.reset();
    rotation_.pushRotationTransform(centreOf(n, x, y), kFullTurn - turn_);
    rotation_.setParent(n.transform());
    turn = &rotation_;
  }
  for (TATextBlock& block : blocks_)
    block.render(zvt::addSat(x, contentRect_.left), zvt::addSat(y, contentRect_.top), turn, text);
}

void TextAlgorithm::destroy(zvt::ZVVect&, zvt::ZVText& text) {
  for (TATextBlock& block : blocks_) block.destroy(text);
}

}  // namespace smartarttovect
