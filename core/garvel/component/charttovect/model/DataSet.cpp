/*
 * Holds the points of a series, each with optional values, texts, a style and a chain of further
 * parts, and works out the set's extremes, totals and shares. Points reach back to their set for
 * the default style and get a style of their own only when they need to differ. Totals and
 * extremes are computed on first request and then kept until reset, permute or findMinMax, so the
 * numbers should be filled in before they are asked for.
 */
#include "garvel/component/charttovect/model/DataSet.h"

#include <algorithm>
#include <cmath>

#include "zvt/base/Exception.h"

namespace charttovect {

void throwIndexError() { throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter"); }

namespace {

// Copying ends at the first zero even within the length: 5 characters with a zero at index 2 give
// 2. A length of 0xFFFFFFFF sets no limit, so the text must then end in a zero. Null gives an
// empty text.
zvt::WString textOf(const unsigned short* chars, unsigned int length) {
  constexpr unsigned int UpToZero = 0xFFFFFFFF;
  zvt::WString result;
  if (chars == nullptr || length == 0) return result;
  for (unsigned int i = 0; (length == UpToZero || i < length) && chars[i] != 0; ++i) {
    result.push_back(static_cast<char16_t>(chars[i]));
  }
  return result;
}

}  // namespace

DataPoint::~DataPoint() { destroyChain(); }

// A long label chain would recurse once per part on destruction; unlinking it part by part keeps the stack flat.
void DataPoint::destroyChain() {
  std::unique_ptr<DataPoint> part = std::move(nextData);
  while (part) part = std::move(part->nextData);
}

// Null only when the point has neither a style of its own nor a data set.
const zvt::Style* DataPoint::style() const {
  if (ownStyle) return ownStyle.get();
  return defaultStyle();
}

const zvt::BasicStyle* DataPoint::defaultStyle() const { return dataSet ? &dataSet->defaultStyle : nullptr; }

// The own style is created on the first edit and starts from the set's default, so attributes not
// edited can still come from there.
zvt::InheritingStyle& DataPoint::editStyle() {
  if (!ownStyle) ownStyle = std::make_unique<zvt::InheritingStyle>(defaultStyle());
  return *ownStyle;
}

void DataPoint::applyPen(const zvt::Pen& pen) {
  const zvt::BasicStyle* base = defaultStyle();
  // A pen equal to the set's default needs no entry, which spares the many points that look alike
  // a style object each. The brush and character style below work the same way.
  if (base && base->isPenSet() && *base->pen() == pen) return;
  editStyle().setPen(pen);
}

void DataPoint::applyBrush(const zvt::Brush& brush) {
  const zvt::BasicStyle* base = defaultStyle();
  if (base && base->isBrushSet() && *base->brush() == brush) return;
  editStyle().setBrush(brush);
}

void DataPoint::applyCharStyle(const zvt::CharStyle& style) {
  const zvt::BasicStyle* base = defaultStyle();
  if (base && sameCharacterStyle(*base, style)) return;
  copyCharacterStyle(editStyle(), style);
}

// A point is either a number or null: this setter and setNullDatum each clear what the other sets.
void DataPoint::setNumber(double value) {
  number.set(value);
  isNull.clear();
}

void DataPoint::setNullDatum() {
  isNull.set(true);
  number.clear();
}

void DataPoint::setText(const unsigned short* chars, unsigned int length) { text = textOf(chars, length); }

void DataPoint::setDataLabel(const unsigned short* chars, unsigned int length) { dataLabel = textOf(chars, length); }

DataPoint& DataPoint::createNextData() {
  // An existing part is returned as it is. A new one joins the same data set and so shares its
  // default style.
  if (!nextData) nextData = dataSet ? std::make_unique<DataPoint>(*dataSet) : std::make_unique<DataPoint>();
  return *nextData;
}

// The link to the data set is kept, so a point inside a set can be reset and filled again.
void DataPoint::reset() {
  ownStyle.reset();
  destroyChain();
  isNull = {};
  number = {};
  bubbleSize = {};
  labelItemId = zvt::SettableValue<unsigned int>(NoLabelItem);
  text.clear();
  dataLabel.clear();
  labelAngle = 0;
  labelFlags = 0;
}

DataPoint& DataPoint::operator=(const DataPoint& other) {
  // Without this test, assigning a point to itself would erase it in reset before anything was
  // copied.
  if (this == &other) return *this;
  reset();
  // The chain is copied part by part in a loop; the copies belong to no data set.
  DataPoint* target = this;
  for (const DataPoint* source = &other; source != nullptr; source = source->nextData.get()) {
    if (source->isNullPoint()) target->setNullDatum();
    if (source->number.isSet()) target->setNumber(source->number.value());
    if (source->bubbleSize.isSet()) target->bubbleSize.set(source->bubbleSize.value());
    if (!source->text.empty()) target->text = source->text;
    if (source->labelItemId.isSet()) target->labelItemId.set(source->labelItemId.value());
    if (!source->dataLabel.empty()) target->dataLabel = source->dataLabel;
    if (source->labelFlags != 0) target->labelFlags = source->labelFlags;
    if (source->labelAngle != 0) target->labelAngle = source->labelAngle;
    // The copied style is laid over the default of the target's own set, not that of the source;
    // parts further down the chain have no set and so no default.
    if (source->ownStyle) target->editStyle().copy(*source->ownStyle, false);
    if (source->nextData) {
      target->nextData = std::make_unique<DataPoint>();
      target = target->nextData.get();
    }
  }
  return *this;
}

// Fills the set up to index i: on an empty set, pointAt(3) creates four points. Points are held by
// pointer, so references handed out earlier stay valid while the list grows.
DataPoint& DataSet::pointAt(int i) {
  if (i < 0) throwIndexError();
  while (count() <= i) points_.push_back(std::make_unique<DataPoint>(*this));
  return *points_[static_cast<std::size_t>(i)];
}

// Unlike pointAt, this never grows the set; an index past the end throws.
const DataPoint& DataSet::at(int i) const {
  if (i < 0 || i >= count()) throwIndexError();
  return *points_[static_cast<std::size_t>(i)];
}

void DataSet::reset() {
  points_.clear();
  total_ = {};
  absoluteTotal_ = {};
  extremesKnown_ = false;
  extremes_ = {};
  defaultStyle = zvt::BasicStyle();
}

// order[k] is the old index of the point that moves to place k: {2, 0, 1} turns A, B, C into C, A,
// B. A shorter order rearranges only that many leading points and has to be a permutation of them.
void DataSet::permute(const std::vector<int>& order) {
  const std::size_t n = std::min(order.size(), points_.size());
  std::vector<std::unique_ptr<DataPoint>> moved(n);
  std::vector<bool> taken(points_.size(), false);
  for (std::size_t k = 0; k < n; ++k) {
    const auto from = static_cast<std::size_t>(order[k]);
    // The whole order is checked before any point moves, so a bad one leaves the set complete. The
    // range tests come before taken is read, which keeps that access within bounds.
    if (order[k] < 0 || from >= n || taken[from]) return;  // not a permutation: leave the set alone
    taken[from] = true;
  }
  // Moving through a second list keeps a point from being overwritten before it has reached its
  // new place.
  for (std::size_t k = 0; k < n; ++k) moved[k] = std::move(points_[static_cast<std::size_t>(order[k])]);
  for (std::size_t k = 0; k < n; ++k) points_[k] = std::move(moved[k]);
  total_ = {};
  absoluteTotal_ = {};
  // The extremes record indices, which name the old places after a move.
  extremesKnown_ = false;
}

DataSet& DataSet::operator=(const DataSet& other) {
  if (this == &other) return *this;
  reset();
  // pointAt creates each point as a member of this set, and the assignment then copies the
  // contents without changing that membership.
  for (int i = 0; i < other.count(); ++i) pointAt(i) = other.at(i);
  defaultStyle.copy(other.defaultStyle, true);
  return *this;
}

// Strictly smaller and strictly larger values replace the extremes, so equal values keep the earlier index.
void DataSet::Extremes::take(double value, int index) {
  // A negative index marks that nothing was taken yet. The first value becomes both minimum and
  // maximum, so a later one can pass only one of them: 5, 3, 5 gives minimum 3 at index 1 and
  // maximum 5 at index 0.
  if (minIndex < 0) {
    min = max = value;
    minIndex = maxIndex = index;
  } else if (value < min) {
    min = value;
    minIndex = index;
  } else if (value > max) {
    max = value;
    maxIndex = index;
  }
}

void DataSet::findMinMax() {
  extremes_ = {};
  for (int i = 0; i < count(); ++i) {
    const DataPoint& point = *points_[static_cast<std::size_t>(i)];
    // Points without a number are passed over but still counted, so the recorded index is the
    // place in the set. Values and bubble sizes are followed separately and may come from
    // different points.
    if (point.number.isSet()) extremes_.values.take(point.number.value(), i);
    if (point.bubbleSize.isSet()) extremes_.bubbles.take(point.bubbleSize.value(), i);
  }
  extremesKnown_ = true;
}

double DataSet::minValue() { return extremes().values.min; }
double DataSet::maxValue() { return extremes().values.max; }
int DataSet::minValueIndex() { return extremes().values.minIndex; }
int DataSet::maxValueIndex() { return extremes().values.maxIndex; }
double DataSet::minBubbleSize() { return extremes().bubbles.min; }
double DataSet::maxBubbleSize() { return extremes().bubbles.max; }
int DataSet::minBubbleSizeIndex() { return extremes().bubbles.minIndex; }
int DataSet::maxBubbleSizeIndex() { return extremes().bubbles.maxIndex; }

const DataSet::AllExtremes& DataSet::extremes() {
  if (!extremesKnown_) findMinMax();
  return extremes_;
}

double DataSet::totalValue(bool absolute) {
  // The signed and absolute sums have separate caches, as they differ once a value is negative: 3
  // and -1 give 2 and 4.
  zvt::SettableValue<double>& cache = absolute ? absoluteTotal_ : total_;
  if (!cache.isSet()) {
    double sum = 0;
    for (const auto& point : points_) {
      const double value = point->number.value();
      sum += absolute ? std::fabs(value) : value;
    }
    cache.set(sum);
  }
  return cache.value();
}

// Returns a fraction, not a percentage: for 3 and -1 with absolute set, index 1 gives 1 / 4 =
// 0.25. A total of 0 gives 0, which avoids the division.
double DataSet::percentageAt(int i, bool absolute) {
  const double value = at(i).number.value();
  const double total = totalValue(absolute);
  return total == 0 ? 0.0 : std::fabs(value) / total;
}

// Only reports a label that is already stored and composes none; null stands for an empty one.
const unsigned short* DataSet::dataLabelAt(int i) const {
  const DataPoint& point = at(i);
  return point.dataLabel.empty() ? nullptr : reinterpret_cast<const unsigned short*>(point.dataLabel.c_str());
}

// Attributes the source lacks stay as they are in the target, so this merges styles; a caller that
// wants an exact replacement has to reset the target first.
void copyCharacterStyle(zvt::BasicStyle& target, const zvt::CharStyle& source) {
  if (const zvt::Font* font = source.font()) target.setFont(*font);
  if (const zvt::Brush* brush = source.textBrush()) target.setTextBrush(*brush);
  if (const zvt::Pen* pen = source.textPen()) target.setTextPen(*pen);
  if (source.hasCharset()) target.setCharset(source.charset());
  if (const zvt::Palette* palette = source.palette()) target.setPalette(*palette);
}

bool sameCharacterStyle(const zvt::CharStyle& a, const zvt::CharStyle& b) {
  // Equal pointers cover the case of both being null; one null alone makes the styles differ, and
  // two objects are compared by value.
  const auto same = [](const auto* x, const auto* y) { return x == y || (x != nullptr && y != nullptr && *x == *y); };
  return same(a.font(), b.font()) && same(a.textBrush(), b.textBrush()) && same(a.textPen(), b.textPen()) &&
         a.hasCharset() == b.hasCharset() && a.charset() == b.charset();
}

}  // namespace charttovect
