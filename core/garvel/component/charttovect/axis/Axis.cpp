#include "garvel/component/charttovect/axis/Axis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Scaling.h"
#include "garvel/component/charttovect/model/DataSeries.h"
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

bool hasDefaultPosition(ZVAxisTypetag type) { return static_cast<std::uint32_t>(type) <= 5; }

}  // namespace

bool isXType(ZVAxisTypetag type) { return type == axisType(AxisType::X1) || type == axisType(AxisType::X2); }
bool isYType(ZVAxisTypetag type) { return type == axisType(AxisType::Y1) || type == axisType(AxisType::Y2); }
bool isZType(ZVAxisTypetag type) { return type == axisType(AxisType::Z1) || type == axisType(AxisType::Z2); }

Axis::Axis(Chart& chart) : chart_(chart) { crossValue = zvt::SettableValue<double>(0.0); }

Axis::~Axis() = default;

void Axis::logWarning(const std::string& message) const { chart_.log.logWarning(message); }

void Axis::setup() {
  ticks_.clear();
  labels_.clear();
  createIntervalTicks(ticks_);
  createTickLabels(labels_);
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
    compensation = (t - next) - y;
    next = t;
  }
};

constexpr std::size_t MaxTicks = 2000;
constexpr double SnapLow = 0.999999;
constexpr double SnapHigh = 1.000001;
constexpr double ZeroSnap = 1e-9;

}  // namespace

void Axis::createIntervalTicks(std::vector<AxisTick>& ticks) {
  const double end = effectiveMax() + minorInterval / 10;
  if (!(firstTickValue < end)) return;
  Stepper major{firstTickValue, majorStyle.intervalsPerTick * majorInterval};
  Stepper minor{firstTickValue, minorStyle.intervalsPerTick * minorInterval};
  // A step that does not move a position (zero, negative, NaN or lost below the position's precision) would
  // never end the loop.
  const auto moves = [](const Stepper& s) { return s.step > 0 && s.next + s.step > s.next; };
  if (!moves(major) || !moves(minor)) return;
  double current = firstTickValue;
  while (current < end) {
    if (current == major.next) {
      ticks.push_back({current, true});
    } else if (current == minor.next) {
      ticks.push_back({current, false});
    }
    while (minor.next <= current) minor.advance();
    while (major.next <= current) major.advance();
    const double d = std::fabs(major.next - minor.next) / minorInterval;
    if (d >= SnapLow && d <= SnapHigh) minor.next = major.next;
    if (std::fabs(major.next / majorInterval) <= ZeroSnap) major.next = 0.0;
    if (std::fabs(minor.next / minorInterval) <= ZeroSnap) minor.next = 0.0;
    const double following = std::min(major.next, minor.next);
    if (!(following > current)) break;
    current = following;
    if (ticks.size() > MaxTicks) {
      logWarning("Axis.createIntervalTicks(): Exceeded maximum number of axis tick marks");
      break;
    }
  }
}

void Axis::createTickLabels(std::vector<TickLabel>& labels) {
  const unsigned int every =
      majorStyle.ticksPerLabel.isSet() && majorStyle.ticksPerLabel.value() > 0 ? majorStyle.ticksPerLabel.value() : 1;
  bool anyNumber = false;
  for (int k = 0; k < labelData.count(); ++k) anyNumber = anyNumber || labelData.at(k).hasNumber();
  const double low = effectiveMin();
  const double high = effectiveMax();
  if (labelData.count() > 0 && (unitMode() || anyNumber)) {
    // Label data: one label per data point, standing at its index (unit axes) or at its number.
    for (int k = 0; k < labelData.count(); ++k) {
      const DataPoint& point = labelData.at(k);
      if (point.isNullPoint()) continue;
      double value = 0;
      if (unitMode()) {
        value = indexValue(k);
      } else if (point.hasNumber()) {
        value = point.number.value();
      } else {
        throw zvt::Exception(Result::BadArgument, "Axis data point has no value");
      }
      if (value < low || value > high || static_cast<unsigned int>(k) % every != 0) continue;
      labels.push_back({value, point.text, point.hasLabelItem() ? point.labelItemId.value() : DataPoint::NoLabelItem});
    }
    return;
  }
  if (autoDisplayUnits && !unitMode() && !percentMode() && !ticks_.empty()) {
    double smallest = 0;
    for (const AxisTick& tick : ticks_) {
      const double a = std::fabs(tick.value);
      if (smallest == 0 || a < smallest) smallest = a;
    }
    if (smallest != 0) {
      const int k = static_cast<int>(std::floor(std::log10(smallest)));
      int e = 3 * ((k + 1) / 3);
      if (k >= -1 && k <= 1) e = 0;
      if (k == -2 || k == 2) e = k;
      displayUnits = std::pow(10.0, e);
    }
  }
  const bool categoryLike = axisClass() == static_cast<ZVAxisClasstag>(AxisClass::Category);
  const bool indexLike = categoryLike || axisClass() == static_cast<ZVAxisClasstag>(AxisClass::Series);
  unsigned int count = 0;
  if (!labelsBetweenTicks) {
    for (const AxisTick& tick : ticks_) {
      if (!tick.major || count++ % every != 0) continue;
      const double shown = categoryLike && low == 0 ? tick.value + 1.0 : tick.value;
      labels.push_back({tick.value, formatLabel(shown)});
    }
    return;
  }
  const AxisTick* previous = nullptr;
  for (const AxisTick& tick : ticks_) {
    if (!tick.major) continue;
    if (previous != nullptr && count++ % every == 0) {
      const double mid = (previous->value + tick.value) / 2;
      labels.push_back({mid, formatLabel(indexLike ? mid + 1.0 : mid)});
    }
    previous = &tick;
  }
}

zvt::WString Axis::formatLabel(double value, bool plain) const {
  const double shown = displayUnits != 0 ? value / displayUnits : value;
  if (labelFormat >= 0) {
    std::array<unsigned short, 256> buffer{};
    const auto length =
        static_cast<int>(chart_.chunkerInfo.formatNumber(shown, static_cast<unsigned int>(labelFormat), buffer.data(),
                                                         static_cast<unsigned int>(buffer.size()), nullptr, nullptr));
    if (length >= 0) {
      zvt::WString text;
      for (int i = 0; i < length && i < static_cast<int>(buffer.size()); ++i) {
        text.push_back(static_cast<char16_t>(buffer[static_cast<std::size_t>(i)]));
      }
      return text;
    }
  }
  if (percentMode() && !plain) {
    zvt::WString text = formatGeneral(std::round(shown * 100 * 1e6) / 1e6);
    text += u"%";
    return text;
  }
  // Ticks are multiples of a round interval; rounding to well below it hides the binary residue of 0.1 steps.
  const double grain = majorInterval > 0 ? majorInterval * 1e-9 : 0;
  const double tidy = grain > 0 ? std::round(shown / grain) * grain : shown;
  return formatGeneral(tidy);
}

double Axis::effectiveMin() const { return logMode() ? std::pow(logBase(), minValue) : minValue; }
double Axis::effectiveMax() const { return logMode() ? std::pow(logBase(), maxValue) : maxValue; }

int Axis::valueOffset(double value) const {
  if (logMode() && !(value > 0.0) && !std::isnan(value)) return INVALID_VALUEPOS;
  if (std::isnan(value)) return INVALID_VALUEPOS;
  return offsetOf(static_cast<double>(length_), scaleValue(value));
}

int Axis::valueCoordinate(double value) const { return placeOffset(valueOffset(value)); }

int Axis::placeOffset(int offset) const {
  if (offset == INVALID_VALUEPOS) return offset;
  const AxisType t = axisType(type_);
  if (t == AxisType::Y1 || t == AxisType::Y2 || t == AxisType::RadarValue) {
    const bool flipped = chart_.is3D() ? reversed : !reversed;
    return flipped ? length_ - offset : offset;
  }
  if (t == AxisType::X1 || t == AxisType::X2 || t == AxisType::Z1 || t == AxisType::Z2 ||
      t == AxisType::RadarCategory) {
    return reversed ? length_ - offset : offset;
  }
  return offset;
}

double Axis::indexValue(int i) const { return effectiveMin() + i * majorInterval + indexShift; }

int Axis::majorIntervalWidth() const {
  const double from = effectiveMin();
  return valueCoordinate(from + majorInterval) - valueCoordinate(from);
}

void Axis::setAxisType(ZVAxisTypetag type) { type_ = type; }

void Axis::setAxisPosition(ZVAxisPositiontag position) { position_.set(position); }

ZVAxisPositiontag Axis::axisPosition() {
  if (position_.isSet() && static_cast<std::uint32_t>(position_.value()) != 0) return position_.value();
  if (hasDefaultPosition(type_)) position_.set(defaultPosition(type_));
  return position_.value();
}

void Axis::setLabelData(const DataSet& labels) { labelData = labels; }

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
  majorInterval = value;
  autoMajor = automatic;
}

void Axis::setMinorInterval(double value, bool automatic) {
  minorInterval = value;
  autoMinor = automatic;
}

void Axis::setReversed(bool value) { reversed = value; }

void Axis::setLabelPosBetweenTicks(bool between, bool automatic) {
  labelsBetweenTicks = between;
  labelPosAutomatic = automatic;
}

void Axis::setTitle(Title& newTitle) {
  if (title != nullptr) throw zvt::Exception(Result::BadArgument, "An axis may not have more than one title");
  title = &newTitle;
}

}  // namespace charttovect
