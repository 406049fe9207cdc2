/*
 * Builds an axis's ticks and tick labels from its settings and turns values into pixel offsets and
 * plot coordinates. setup runs in a fixed order: it completes the tick styles, makes the ticks,
 * makes labels from label data or from those ticks, and then makes the objects that show them.
 * Placement is a separate path: a value passes through the subclass's scaleValue to an offset
 * along length_, which placeOffset then turns to suit the axis's direction. Setters store
 * settings, and several raise layoutDirty, which setup clears.
 */
#include "garvel/component/charttovect/axis/Axis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Scaling.h"
#include "garvel/component/charttovect/model/DataSeries.h"
#include "garvel/glyph/TextObject.h"
#include "zvt/base/Exception.h"

namespace charttovect {

namespace {

/// The position each axis type stands at unless the messages say otherwise.
ZVAxisPositiontag defaultPosition(ZVAxisTypetag type) {
  switch (axisType(type)) {
    case AxisType::X1: return static_cast<ZVAxisPositiontag>(AxisPosition::Bottom);
    case AxisType::X2: return static_cast<ZVAxisPositiontag>(AxisPosition::Top);
    case AxisType::Y1:
    case AxisType::Z2: return static_cast<ZVAxisPositiontag>(AxisPosition::Left);
    case AxisType::Y2:
    case AxisType::Z1: return static_cast<ZVAxisPositiontag>(AxisPosition::Right);
    default: return {};
  }
}

// Relies on the X, Y and Z types being numbered 0 to 5. The radar types start at 0x10000001, so
// they fall outside and get no default.
bool hasDefaultPosition(ZVAxisTypetag type) { return static_cast<std::uint32_t>(type) <= 5; }

}  // namespace

bool isXType(ZVAxisTypetag type) { return type == axisType(AxisType::X1) || type == axisType(AxisType::X2); }
bool isYType(ZVAxisTypetag type) { return type == axisType(AxisType::Y1) || type == axisType(AxisType::Y2); }
bool isZType(ZVAxisTypetag type) { return type == axisType(AxisType::Z1) || type == axisType(AxisType::Z2); }

Axis::Axis(Chart& chart) : chart_(chart) { crossValue = zvt::SettableValue<double>(0.0); }

// Defined here because the header only forward-declares zvt::TextObject, and destroying the
// unique_ptr members needs the complete type.
Axis::~Axis() = default;

void Axis::logWarning(const std::string& message) const { chart_.log.logWarning(message); }

namespace {

// Marks need both a nonzero tick type and a pen that is set and not null; a style with just one of
// them counts as drawing none.
bool drawsMarks(const TickStyle& style) {
  return static_cast<std::uint32_t>(style.tickType) != 0 && style.tickPen.isSet() && !style.tickPen.value().isNull();
}

}  // namespace

// Rebuilds everything from empty lists, so it can run again after a setting changes. The ticks
// must come before the labels, since labels without label data are made by walking ticks_. The
// display units must be settled by createTickLabels before their own label is made.
void Axis::setup() {
  ticks_.clear();
  labels_.clear();
  labelLevels_ = 0;
  // Minor marks alone lend the major ticks their pen, and minor grid lines alone lend theirs.
  const bool minorOnly = !drawsMarks(majorStyle) && drawsMarks(minorStyle);
  if (minorOnly) majorStyle.tickPen = minorStyle.tickPen;
  const bool hasGrid = [](const TickStyle& s) { return s.gridPen.isSet() && !s.gridPen.value().isNull(); }(minorStyle);
  if (!(majorStyle.gridPen.isSet() && !majorStyle.gridPen.value().isNull()) && hasGrid) {
    majorStyle.gridPen = minorStyle.gridPen;
  }
  // A locked count survives setup. Otherwise the style that draws the marks supplies it, and if
  // neither style has one, the count from before stays.
  if (!ticksPerLabelLocked_) {
    if (minorOnly && minorStyle.ticksPerLabel.isSet()) {
      ticksPerLabel_ = static_cast<int>(minorStyle.ticksPerLabel.value());
    } else if (majorStyle.ticksPerLabel.isSet()) {
      ticksPerLabel_ = static_cast<int>(majorStyle.ticksPerLabel.value());
    }
  }
  createIntervalTicks(ticks_);
  // A count of 0 or less leaves the axis with ticks but no labels.
  if (ticksPerLabel_ > 0) createTickLabels(labels_);
  makeDisplayUnitLabel();
  makeLabelObjects();
  layoutDirty = false;
}

void Axis::setTicksPerLabel(int count, bool locked) {
  if (count != ticksPerLabel_) layoutDirty = true;
  ticksPerLabel_ = count;
  ticksPerLabelLocked_ = locked;
}

namespace {

/// Adds a step to a running position by compensated summation, so that long runs of ticks do not drift.
struct Stepper {
  double next;
  double step;
  double compensation = 0;
  void advance() {
    const double y = step - compensation;
    const double t = next + y;
    // Holds what rounding added beyond y in this step; the next step is reduced by the same
    // amount, so errors cancel instead of piling up.
    compensation = (t - next) - y;
    next = t;
  }
};

constexpr double SnapLow = 0.999999;
constexpr double SnapHigh = 1.000001;
constexpr double ZeroSnap = 1e-9;
constexpr double Hundred = 100;

/// A share as a whole percentage, as the pattern "##0%" writes it.
zvt::WString percentText(double share) {
  // Rounds to whole percentages with halves away from zero: a share of 0.125 becomes 12.5, then
  // 13, and reads "13%".
  zvt::WString text = formatGeneral(std::round(share * Hundred));
  text += u"%";
  return text;
}

}  // namespace

void Axis::createIntervalTicks(std::vector<AxisTick>& ticks) {
  // The extra tenth of a minor interval lets in a last tick that rounding has pushed slightly past
  // the maximum. With a maximum of 10 and a minor interval of 1, the loop runs to 10.1.
  const double end = effectiveMax() + minorInterval / 10;
  // Written as a negated comparison so that a NaN bound or start also returns without ticks.
  if (!(firstTickValue < end)) return;
  Stepper major{firstTickValue, majorStyle.intervalsPerTick * majorInterval};
  Stepper minor{firstTickValue, minorStyle.intervalsPerTick * minorInterval};
  // A step that does not move a position (zero, negative, NaN or lost below the position's precision) would
  // never end the loop.
  const auto moves = [](const Stepper& s) { return s.step > 0 && s.next + s.step > s.next; };
  if (!moves(major) || !moves(minor)) return;
  double current = firstTickValue;
  while (current < end) {
    // Exact comparison works because current is always a copy of one of the two positions. The
    // major one is tested first, so a place that both reach gets a single, major tick; the first
    // tick is therefore major.
    if (current == major.next) {
      ticks.push_back({current, true});
    } else if (current == minor.next) {
      ticks.push_back({current, false});
    }
    while (minor.next <= current) minor.advance();
    while (major.next <= current) major.advance();
    const double d = std::fabs(major.next - minor.next) / minorInterval;
    if (d >= SnapLow && d <= SnapHigh) minor.next = major.next;
    // Turns a residue near zero into a true 0: a position of 5e-17 with an interval of 0.1 is far
    // below the 1e-9 limit. Left alone, it would be taken as the smallest tick when
    // createTickLabels picks the display units.
    if (std::fabs(major.next / majorInterval) <= ZeroSnap) major.next = 0.0;
    if (std::fabs(minor.next / minorInterval) <= ZeroSnap) minor.next = 0.0;
    const double following = std::min(major.next, minor.next);
    // Keeps the tick values strictly ascending and ends the loop if the next position is NaN or
    // does not move on.
    if (!(following > current)) break;
    current = following;
    if (ticks.size() > MaxTicks) {
      logWarning(TooManyTicksWarning);
      break;
    }
  }
}

// Takes labels from the first source that applies: label data, the major ticks themselves, or the
// midpoints between neighbouring major ticks.
void Axis::createTickLabels(std::vector<TickLabel>& labels) {
  // The floor of 1 keeps the remainders taken below from dividing by zero.
  const int every = std::max(ticksPerLabel_, 1);
  // Label data name the indexes; on an axis of one unit per index the major interval says how many to step.
  const int indexesPerLabel =
      every * (unitMode() && indexStep() == 1.0 ? std::max(1, static_cast<int>(std::lround(majorInterval))) : 1);
  bool anyNumber = false;
  for (int k = 0; k < labelData.count(); ++k) anyNumber = anyNumber || labelData.at(k).hasNumber();
  const double low = effectiveMin();
  const double high = effectiveMax();
  // On an axis without unit mode, label data in which no point has a number is ignored and the
  // ticks are labelled instead. Once one point has a number, each labelled point needs one, or the
  // exception below is thrown.
  if (labelData.count() > 0 && (unitMode() || anyNumber)) {
    // Label data: one label per data point, standing at its index (unit axes) or at its number. A point's chain
    // holds the rows further out; a label of a higher row spans the categories up to the next one of its row.
    const auto levelPoint = [this](int k, int level) -> const DataPoint* {
      const DataPoint* p = &labelData.at(k);
      for (int l = 0; l < level && p != nullptr; ++l) p = p->nextData.get();
      return p;
    };
    const auto isLabel = [](const DataPoint* p) { return p != nullptr && !p->isNullPoint(); };
    for (int level = 0; level <= MaxLabelLevel; ++level) {
      bool seen = false;
      for (int k = 0; k < labelData.count(); ++k) {
        const DataPoint* point = levelPoint(k, level);
        if (!isLabel(point)) continue;
        seen = true;
        double value = 0;
        if (unitMode()) {
          value = indexValue(k);
        } else if (point->hasNumber()) {
          value = point->number.value();
        } else {
          throw zvt::Exception(Result::BadArgument, "Axis data point has no value");
        }
        // Centres a higher-row label over its span. If row 1 has labels at indexes 0 and 3 of six
        // points standing at 0 to 5, the first spans 0 to 2 and stands at 1, the second stands at
        // 4. The points between need null points in that row; where the span's last chain is too
        // short, the label stays at its own value.
        if (level > 0) {
          int j = k;
          while (j + 1 < labelData.count() && !isLabel(levelPoint(j + 1, level))) ++j;
          const DataPoint* last = levelPoint(j, level);
          if (j > k && last != nullptr) {
            const double other = unitMode() ? indexValue(j) : (last->hasNumber() ? last->number.value() : value);
            value = (other + value) / 2;
          }
        }
        // Thinning applies to row 0 alone. On a category axis with 2 ticks per label and a major
        // interval of 3, indexesPerLabel is 6, so points 0, 6 and 12 keep their labels.
        if (value < low || value > high || (level == 0 && k % indexesPerLabel != 0)) continue;
        // Finds the place that keeps the list sorted by value across all rows. An equal value goes
        // after those already there, so a duplicate is the element just before.
        const auto at = std::find_if(labels.begin(), labels.end(), [&](const TickLabel& l) { return l.value > value; });
        // The labels of the row next to the axis each name one position; two points cannot share one.
        if (level == 0 && at != labels.begin() && std::prev(at)->value == value) {
          throw zvt::Exception(Result::Unsupported, "Axis tick corresponds to multiple data points");
        }
        labels.insert(at, {value, point->text,
                           point->hasLabelItem() ? point->labelItemId.value() : DataPoint::NoLabelItem, level});
      }
      // The first row without any label ends the search, so rows beyond a gap are not read.
      if (!seen) break;
      // Counts a row as soon as it has a label in the data, even if all of its labels lie outside
      // the axis's range.
      labelLevels_ = level;
    }
    return;
  }
  // Replaces displayUnits before any tick text is made, because tickText divides by it. Minor
  // ticks count too when the smallest size is sought, and zeros are passed over. If 0 is the sole
  // tick value, the units stay as they were.
  if (autoDisplayUnits && !unitMode() && !percentMode() && !ticks_.empty()) {
    double smallest = 0;
    for (const AxisTick& tick : ticks_) {
      const double a = std::fabs(tick.value);
      if (smallest == 0 || a < smallest) smallest = a;
    }
    if (smallest != 0) {
      const int k = static_cast<int>(std::floor(std::log10(smallest)));
      // Picks a power of a thousand by integer division. A smallest tick of 20000 gives k = 4 and
      // e = 3, so it reads 20; one of 200000 gives k = 5 and e = 6, so it reads 0.2.
      int e = 3 * ((k + 1) / 3);
      if (k >= -1 && k <= 1) e = 0;
      // Hundreds and hundredths keep a unit of their own: a smallest tick of 500 gives units of
      // 100.
      if (k == -2 || k == 2) e = k;
      displayUnits = std::pow(10.0, e);
    }
  }
  const bool categoryLike = axisClass() == static_cast<ZVAxisClasstag>(AxisClass::Category);
  const bool indexLike = categoryLike || axisClass() == static_cast<ZVAxisClasstag>(AxisClass::Series);
  int count = 0;
  if (!labelsBetweenTicks) {
    for (const AxisTick& tick : ticks_) {
      // Minor ticks leave before count is raised, so the thinning counts major ticks: with every
      // at 3, the first, fourth and seventh are labelled.
      if (!tick.major || count++ % every != 0) continue;
      // Category positions starting at 0 are shown counting from 1, so the tick at 4 reads 5. The
      // label's value keeps 4, because that is what places it.
      const double shown = categoryLike && low == 0 ? tick.value + 1.0 : tick.value;
      TickLabel& label = labels.emplace_back();
      label.value = tick.value;
      label.text = tickText(shown, &label.textColour);
    }
    return;
  }
  const AxisTick* previous = nullptr;
  for (const AxisTick& tick : ticks_) {
    if (!tick.major) continue;
    // Counts gaps rather than ticks: n major ticks give at most n - 1 labels, and the first one
    // has no gap before it.
    if (previous != nullptr && count++ % every == 0) {
      const double mid = (previous->value + tick.value) / 2;
      TickLabel& label = labels.emplace_back();
      label.value = mid;
      // Category and series labels count from 1: between ticks at -0.5 and 0.5 the midpoint is 0
      // and the label reads 1.
      label.text = tickText(indexLike ? mid + 1.0 : mid, &label.textColour);
    }
    previous = &tick;
  }
}

zvt::WString Axis::formatLabel(double value, bool plain, unsigned int* colour) const {
  return formatIn(1.0, value, plain, colour);
}

zvt::WString Axis::tickText(double value, unsigned int* colour) const {
  // Units of 0 are read as 1, which avoids a division by zero.
  return formatIn(displayUnits != 0 ? displayUnits : 1.0, value, false, colour);
}

// Percentages come before any host format, which would show the shares themselves.
zvt::WString Axis::formatIn(double units, double value, bool plain, unsigned int* colour) const {
  const double shown = value / units;
  if (percentMode() && !plain) return percentText(shown);
  if (labelFormat >= 0) {
    std::array<unsigned short, 256> buffer{};
    unsigned int asked = 0;
    const auto length =
        static_cast<int>(chart_.chunkerInfo.formatNumber(shown, static_cast<unsigned int>(labelFormat), buffer.data(),
                                                         static_cast<unsigned int>(buffer.size()), &asked, nullptr));
    // A negative length means the host gave no text, so the value falls through to the general
    // format below.
    if (length >= 0) {
      if (colour != nullptr && asked != 0) *colour = asked;
      zvt::WString text;
      // Bounded by the buffer as well, so a reported length above 256 cannot read past its end.
      for (int i = 0; i < length && i < static_cast<int>(buffer.size()); ++i) {
        text.push_back(static_cast<char16_t>(buffer[static_cast<std::size_t>(i)]));
      }
      return text;
    }
  }
  // Ticks are multiples of a round interval; rounding to well below it hides the binary residue of 0.1 steps.
  const double grain = majorInterval > 0 ? majorInterval / units * 1e-9 : 0;
  const double tidy = grain > 0 ? std::round(shown / grain) * grain : shown;
  return formatGeneral(tidy);
}

// In log mode the stored bounds are exponents: base 10 with a minValue of 2 gives 100. Code that
// compares bounds with tick values must use these two methods rather than the fields.
double Axis::effectiveMin() const { return logMode() ? std::pow(logBase(), minValue) : minValue; }
double Axis::effectiveMax() const { return logMode() ? std::pow(logBase(), maxValue) : maxValue; }

int Axis::valueOffset(double value) const {
  // Zero and negative values have no logarithm, so they get the marker instead of a place; NaN
  // gets it on any axis.
  if (logMode() && !(value > 0.0) && !std::isnan(value)) return INVALID_VALUEPOS;
  if (std::isnan(value)) return INVALID_VALUEPOS;
  return offsetOf(static_cast<double>(length_), scaleValue(value));
}

int Axis::valueCoordinate(double value) const { return placeOffset(valueOffset(value)); }

int Axis::tickXPosition(double value) const {
  const AxisType t = axisType(type_);
  return isXType(type_) || t == AxisType::RadarCategory ? tickOffset(value) : 0;
}

int Axis::tickYPosition(double value) const {
  return isYType(type_) || axisType(type_) == AxisType::RadarValue ? tickOffset(value) : 0;
}

int Axis::tickZPosition(double value) const { return isZType(type_) ? tickOffset(value) : 0; }

int Axis::placeOffset(int offset) const {
  // The marker must pass through untouched, or the subtraction below would turn it into a number
  // that callers no longer recognise.
  if (offset == INVALID_VALUEPOS) return offset;
  const AxisType t = axisType(type_);
  if (t == AxisType::Y1 || t == AxisType::Y2 || t == AxisType::RadarValue) {
    // The vertical direction depends on the chart. With a length of 200, an offset of 50 becomes
    // 150 on an unreversed 2D axis, but stays 50 in 3D, where reversing is what flips it.
    const bool flipped = chart_.is3D() ? reversed : !reversed;
    return flipped ? length_ - offset : offset;
  }
  if (t == AxisType::X1 || t == AxisType::X2 || t == AxisType::Z1 || t == AxisType::Z2 ||
      t == AxisType::RadarCategory) {
    return reversed ? length_ - offset : offset;
  }
  return offset;
}

// A date axis places index i at its own label's date when that has one, else at the date of point i of the first
// series drawn against a date axis that has it; only without either does it count slots.
double Axis::indexValue(int i) const {
  // With a minimum of 0, a step of 1 and a shift of 0.5, index 2 stands at 2.5.
  const double counted = effectiveMin() + i * indexStep() + indexShift;
  if (static_cast<AxisClass>(axisClass()) != AxisClass::Date) return counted;
  if (i >= 0 && i < labelData.count() && labelData.at(i).hasNumber()) return labelData.at(i).number.value();
  for (const auto& series : chart_.seriesList.dataSeries()) {
    const Axis* axis = series->plotAxis;
    if (axis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
    // A series on another kind of axis, or too short to have point i, is passed over; a point
    // without a number also leaves the search to the next series.
    if (static_cast<AxisClass>(axis->axisClass()) != AxisClass::Date || i < 0 || i >= series->data.count()) continue;
    if (series->data.at(i).hasNumber()) return series->data.at(i).number.value();
  }
  return counted;
}

double Axis::indexStep() const {
  const auto kind = static_cast<AxisClass>(axisClass());
  return kind == AxisClass::Category || kind == AxisClass::Series ? 1.0 : majorInterval;
}

int Axis::majorIntervalWidth() const {
  const double from = effectiveMin();
  // The sign follows the direction of the coordinates: a step 100 pixels wide on an X axis gives
  // 100, and -100 once reversed.
  return valueCoordinate(from + indexStep()) - valueCoordinate(from);
}

void Axis::setAxisType(ZVAxisTypetag type) { type_ = type; }

void Axis::setAxisPosition(ZVAxisPositiontag position) {
  // Giving the same position again keeps the layout. The first position given marks it dirty even
  // if it equals the default.
  if (position_.isSet() && position_.value() == position) return;
  position_.set(position);
  layoutDirty = true;
}

Axis* Axis::crossAxis() {
  // Only a found axis is remembered; a null result is looked up again at the next call, so an axis
  // added to the chart later can still be found. The type decides the partner at the first
  // successful lookup, so it must be set before then.
  if (crossAxisFound_) return crossAxis_;
  switch (axisType(type_)) {
    case AxisType::X1:
    case AxisType::X2: crossAxis_ = chart_.axisByTypeWithFallback(axisType(AxisType::Y1)); break;
    case AxisType::Y1:
    case AxisType::Y2:
    case AxisType::Z1:
    case AxisType::Z2: crossAxis_ = chart_.axisByTypeWithFallback(axisType(AxisType::X1)); break;
    // The two radar axes cross each other and are looked up by exact type, while the other types
    // accept the chart's fallback.
    case AxisType::RadarValue: crossAxis_ = chart_.axisByType(axisType(AxisType::RadarCategory)); break;
    case AxisType::RadarCategory: crossAxis_ = chart_.axisByType(axisType(AxisType::RadarValue)); break;
  }
  crossAxisFound_ = crossAxis_ != nullptr;
  return crossAxis_;
}

bool Axis::standsVertical() const {
  const AxisType t = axisType(type_);
  return isYType(type_) || isZType(type_) || t == AxisType::RadarValue;
}

bool Axis::showsNames() const {
  const auto c = static_cast<AxisClass>(axisClass());
  return c != AxisClass::Value && c != AxisClass::X;
}

bool Axis::isRadar() const {
  const AxisType t = axisType(type_);
  return t == AxisType::RadarValue || t == AxisType::RadarCategory;
}

// A position of 0 counts as not given, so such an axis still takes the default of its type.
bool Axis::positionGiven() const { return position_.isSet() && static_cast<std::uint32_t>(position_.value()) != 0; }

ZVAxisPositiontag Axis::axisPosition() const {
  if (positionGiven() || !hasDefaultPosition(type_)) return position_.value();
  return defaultPosition(type_);
}

void Axis::setLabelData(const DataSet& labels) { labelData = labels; }

// An automatic bound is stored in minValue but clears givenMin, so a computed minimum is not
// mistaken for one the messages gave. setMaxValue keeps the same rule.
void Axis::setMinValue(double value, bool automatic) {
  minValue = value;
  autoMin = automatic;
  if (automatic) {
    givenMin.clear();
  } else {
    givenMin.set(value);
  }
}

void Axis::setMaxValue(double value, bool automatic) {
  maxValue = value;
  autoMax = automatic;
  if (automatic) {
    givenMax.clear();
  } else {
    givenMax.set(value);
  }
}

void Axis::setMajorInterval(double value, bool automatic) {
  // Compares before storing, so repeating the current interval does not ask for a new layout.
  if (value != majorInterval) layoutDirty = true;
  majorInterval = value;
  autoMajor = automatic;
}

void Axis::setMinorInterval(double value, bool automatic) {
  if (value != minorInterval) layoutDirty = true;
  minorInterval = value;
  autoMinor = automatic;
}

void Axis::setReversed(bool value) {
  if (value != reversed) layoutDirty = true;
  reversed = value;
}

void Axis::setLabelPosBetweenTicks(bool between, bool automatic) {
  if (between != labelsBetweenTicks) layoutDirty = true;
  labelsBetweenTicks = between;
  labelPosAutomatic = automatic;
}

void Axis::setTitle(Title& newTitle) {
  // Any second call throws, even with the same title. The axis keeps a plain pointer and does not
  // own the title, which must outlive its use here.
  if (title != nullptr) throw zvt::Exception(Result::BadArgument, "An axis may not have more than one title");
  title = &newTitle;
}

}  // namespace charttovect
