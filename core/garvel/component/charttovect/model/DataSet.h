// The values of a chart as the datum messages deliver them. Every number, category name, axis label and legend text
// is kept in a DataPoint; the points of one series, category, axis-label list or legend form a DataSet, which also
// answers the questions that axes and series drawing ask of a whole set (extremes, totals, percentages).
//
// A point is a number, a null datum, or neither; setting one forgets the other's set mark. A multi-part label is a
// chain of points (`nextData`) that the first part owns. The set's derived figures are computed on first use and
// kept until `reset`: all datums arrive before the chart's end, where the questions are asked.
#pragma once

#include <memory>
#include <vector>

#include "garvel/support/SettableValue.h"
#include "zvt/base/String.h"
#include "zvt/style/Style.h"

namespace charttovect {

class DataSet;

class DataPoint {
public:
  DataPoint() = default;
  explicit DataPoint(DataSet& set) : dataSet(&set) {}
  DataPoint(const DataPoint&) = delete;
  DataPoint& operator=(const DataPoint& other);
  virtual ~DataPoint();

  /// The point's own style when it has one, else its set's default style, else null.
  const zvt::Style* style() const;
  const zvt::BasicStyle* defaultStyle() const;
  zvt::InheritingStyle& editStyle();
  /// Each gives the point a style of its own only when the value differs from the default style's.
  void applyPen(const zvt::Pen& pen);
  void applyBrush(const zvt::Brush& brush);
  void applyCharStyle(const zvt::CharStyle& style);

  void setNumber(double value);
  void setNullDatum();
  bool hasNumber() const { return number.isSet(); }
  bool isNullPoint() const { return isNull.isSet() && isNull.value(); }
  /// A length of 0xFFFFFFFF runs to the first zero unit; a null text or a length of 0 empties the text.
  void setText(const unsigned short* chars, unsigned int length);
  void setDataLabel(const unsigned short* chars, unsigned int length);
  DataPoint& createNextData();
  void reset();

  DataSet* dataSet = nullptr;
  zvt::SettableValue<bool> isNull;
  zvt::SettableValue<double> number;
  zvt::SettableValue<double> bubbleSize;
  zvt::SettableValue<unsigned int> labelItemId{NoLabelItem};
  zvt::WString text;
  std::unique_ptr<zvt::InheritingStyle> ownStyle;
  zvt::WString dataLabel;
  int labelAngle = 0;
  unsigned int labelFlags = 0;
  std::unique_ptr<DataPoint> nextData;
  /// The index of the point whose style a derived copy keeps; -1 names the chart's pie brush. Never copied.
  zvt::SettableValue<int> styleIndex;

  /// A label item id that names no change item, even when marked set.
  static constexpr unsigned int NoLabelItem = 0xFFFFFFFF;
  bool hasLabelItem() const { return labelItemId.isSet() && labelItemId.value() != NoLabelItem; }

private:
  void destroyChain();
};

class DataSet {
public:
  DataSet() = default;
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet& other);
  virtual ~DataSet() = default;

  /// Point i, growing the set with empty points up to it. A negative index throws 137.
  DataPoint& pointAt(int i);
  /// Point i of the points that exist; an index outside them throws 137.
  const DataPoint& at(int i) const;
  int count() const { return static_cast<int>(points_.size()); }
  void reset();
  /// Reorders the points: new point k is old point order[k]; points beyond the order and indexes outside the set
  /// stay where they are. The derived figures are computed afresh.
  void permute(const std::vector<int>& order);

  double minValue();
  double maxValue();
  int minValueIndex();
  int maxValueIndex();
  double minBubbleSize();
  double maxBubbleSize();
  int minBubbleSizeIndex();
  int maxBubbleSizeIndex();
  /// The sum of the stored numbers (absolute values when asked), set marks not tested: a point that never had a
  /// number adds 0.
  double totalValue(bool absolute);
  /// The magnitude of point i's number as a fraction of the total; 0 when the total is 0.
  double percentageAt(int i, bool absolute);
  /// Point i's composed data label, or null when it is empty.
  const unsigned short* dataLabelAt(int i) const;

  zvt::BasicStyle defaultStyle;

private:
  struct Extremes {
    double min = 0, max = 0;
    int minIndex = -1, maxIndex = -1;
    void take(double value, int index);
  };
  struct AllExtremes {
    Extremes values;
    Extremes bubbles;
  };
  void findMinMax();
  const AllExtremes& extremes();

  std::vector<std::unique_ptr<DataPoint>> points_;
  zvt::SettableValue<double> total_;
  zvt::SettableValue<double> absoluteTotal_;
  bool extremesKnown_ = false;
  AllExtremes extremes_;
};

/// Copies the character attributes that `source` has (font, text pen and brush, character set, palette).
void copyCharacterStyle(zvt::BasicStyle& target, const zvt::CharStyle& source);
bool sameCharacterStyle(const zvt::CharStyle& a, const zvt::CharStyle& b);

/// Throws the list index error that every container of the chart model shares.
[[noreturn]] void throwIndexError();

}  // namespace charttovect
