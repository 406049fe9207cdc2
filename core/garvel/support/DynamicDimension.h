// Linked spans: one axis described by start, center, end and length, kept consistent whichever of them is set.
//
// When one value changes, the span keeps fixed the position (start, center or end) that was set just before it,
// or else the length (the start, when it is the length that changed), and solves the other two from that pair:
//
//   start and center   length = (center - start) * 2   end = start + length
//   start and end      length = end - start            center = (start + end) / 2
//   center and end     length = (end - center) * 2     start = end - length
//   start and length   end = start + length            center = (start + end) / 2
//   center and length  start = center - length / 2    end = start + length
//   end and length     start = end - length            center = (start + end) / 2
//
// Division truncates toward zero. Each step writes through setValue, so it notifies at once and, on a value that
// follows another, reaches the followed value; the second step reads what the first one wrote. A rectangle is two
// such spans that recompute independently. A node of the diagram layout keeps its box this way, so constraints can
// set its width, right edge or center and the rest of the box follows.
#pragma once

#include "abi/Gdi.h"
#include "garvel/support/DynamicValue.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"

namespace zvt {

/// Which of a span's values was set last.
enum class SpanValue { None = 0, Start = 1, Center = 2, End = 3, Length = 4 };

template <typename T>
class DynamicDimension;

template <>
class DynamicDimension<int> : public DynamicValueListener<int> {
public:
  DynamicDimension() { listen(); }
  /// `first` may lie beyond `second`, which gives a negative length.
  DynamicDimension(int first, int second)
      : start_(first), center_(middle(first, second)), end_(second), length_(subSat(second, first)) {
    listen();
  }
  DynamicDimension(const DynamicDimension&) = delete;
  DynamicDimension& operator=(const DynamicDimension&) = delete;

  /// The members then die length first, each telling its own followers, which keep their last values.
  ~DynamicDimension() override {
    for (DynamicValue<int>* value : {&start_, &center_, &end_, &length_}) leave(*value);
  }

  DynamicValue<int>& start() { return start_; }
  DynamicValue<int>& center() { return center_; }
  DynamicValue<int>& end() { return end_; }
  DynamicValue<int>& length() { return length_; }
  const DynamicValue<int>& start() const { return start_; }
  const DynamicValue<int>& center() const { return center_; }
  const DynamicValue<int>& end() const { return end_; }
  const DynamicValue<int>& length() const { return length_; }

  SpanValue lastChanged() const { return lastChanged_; }

  /// While raised, changes reach the span without moving the rest of it: a caller that writes several values of a
  /// span at once raises it around the writes, and the span raises it itself while it recomputes.
  bool updating() const { return updating_; }
  void setUpdating(bool updating) { updating_ = updating; }

  void valueChanged(DynamicValue<int>& source) override {
    if (updating_) return;
    const ScopedValue guard(updating_, true);
    const SpanValue changed = which(source);
    if (changed == SpanValue::None) return;
    recompute(changed, kept(changed));
    lastChanged_ = changed;
  }

  /// The four values belong to the span and die with it.
  void valueDestroyed(DynamicValue<int>&) override {}

private:
  void listen() {
    for (DynamicValue<int>* value : {&start_, &center_, &end_, &length_}) value->addListener(*this);
  }

  /// A span that outside code already took out of a list has nothing to leave there; a destructor must not throw.
  void leave(DynamicValue<int>& value) {
    try {
      value.removeListener(*this);
    } catch (const Exception&) {  // NOLINT(bugprone-empty-catch): there was nothing to leave
    }
  }

  SpanValue which(const DynamicValue<int>& source) const {
    if (&source == &start_) return SpanValue::Start;
    if (&source == &center_) return SpanValue::Center;
    if (&source == &end_) return SpanValue::End;
    if (&source == &length_) return SpanValue::Length;
    return SpanValue::None;
  }

  /// The value that stays while `changed` moves.
  SpanValue kept(SpanValue changed) const {
    const bool keepPosition =
        lastChanged_ != changed && lastChanged_ != SpanValue::None && lastChanged_ != SpanValue::Length;
    if (keepPosition) return lastChanged_;
    return changed == SpanValue::Length ? SpanValue::Start : SpanValue::Length;
  }

  void recompute(SpanValue changed, SpanValue kept) {
    const auto has = [&](SpanValue value) { return changed == value || kept == value; };
    const auto s = [&] { return start_.value(); };
    const auto c = [&] { return center_.value(); };
    const auto e = [&] { return end_.value(); };
    const auto l = [&] { return length_.value(); };
    if (has(SpanValue::Length)) {
      if (has(SpanValue::Start)) {
        end_.setValue(addSat(s(), l()));
        center_.setValue(middle(s(), e()));
      } else if (has(SpanValue::Center)) {
        start_.setValue(subSat(c(), l() / 2));
        end_.setValue(addSat(s(), l()));
      } else {
        start_.setValue(subSat(e(), l()));
        center_.setValue(middle(s(), e()));
      }
    } else if (!has(SpanValue::End)) {
      length_.setValue(mulSat(subSat(c(), s()), 2));
      end_.setValue(addSat(s(), l()));
    } else if (has(SpanValue::Start)) {
      length_.setValue(subSat(e(), s()));
      center_.setValue(middle(s(), e()));
    } else {
      length_.setValue(mulSat(subSat(e(), c()), 2));
      start_.setValue(subSat(e(), l()));
    }
  }

  DynamicValue<int> start_;
  DynamicValue<int> center_;
  DynamicValue<int> end_;
  DynamicValue<int> length_;
  SpanValue lastChanged_ = SpanValue::None;
  bool updating_ = false;
};

template <typename T>
class DynamicRect;

/// A box as two spans, one per axis, and a kept copy of its edges for callers that hand it on as a host rectangle.
template <>
class DynamicRect<int> {
public:
  DynamicRect() = default;
  DynamicRect(int left, int top, int right, int bottom) : horizontal_(left, right), vertical_(top, bottom) {}
  explicit DynamicRect(const GDIRECTtag& rect) : DynamicRect(rect.left, rect.top, rect.right, rect.bottom) {}
  virtual ~DynamicRect() = default;

  DynamicDimension<int>& horizontal() { return horizontal_; }
  DynamicDimension<int>& vertical() { return vertical_; }
  const DynamicDimension<int>& horizontal() const { return horizontal_; }
  const DynamicDimension<int>& vertical() const { return vertical_; }

  DynamicValue<int>& left() { return horizontal_.start(); }
  DynamicValue<int>& centerX() { return horizontal_.center(); }
  DynamicValue<int>& right() { return horizontal_.end(); }
  DynamicValue<int>& width() { return horizontal_.length(); }
  DynamicValue<int>& top() { return vertical_.start(); }
  DynamicValue<int>& centerY() { return vertical_.center(); }
  DynamicValue<int>& bottom() { return vertical_.end(); }
  DynamicValue<int>& height() { return vertical_.length(); }

  /// Refreshes the kept rectangle from the current edges and answers it.
  const GDIRECTtag& rect() {
    kept_ = {horizontal_.start().value(), vertical_.start().value(), horizontal_.end().value(),
             vertical_.end().value()};
    return kept_;
  }

  /// The kept rectangle as it stands, for a caller that records a box of its own in it; the next rect() refreshes it.
  GDIRECTtag& keptRect() { return kept_; }

private:
  DynamicDimension<int> horizontal_;  // built first
  DynamicDimension<int> vertical_;
  GDIRECTtag kept_;
};

}  // namespace zvt
