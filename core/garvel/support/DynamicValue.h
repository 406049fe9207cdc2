// Observable numbers that can follow one another.
//
// A DynamicValue either stands alone and holds its own value, or follows a reference: then it reads as
// reference.value() * scale, computed at every read, and writing it writes value / scale into the reference. For int
// both steps go through single-precision float and truncate toward zero at every link, so a chain of two links
// truncates twice. Listeners are told after every write, even one that keeps the value, and when the value dies; a
// follower passes its reference's changes on to its own listeners, so a change travels down the whole chain.
#pragma once

#include <concepts>

#include "garvel/support/ArrayList.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace zvt {

template <typename T>
class DynamicValue;

template <typename T>
class DynamicValueListener {
public:
  virtual ~DynamicValueListener() = default;
  /// Called after `source` changed.
  virtual void valueChanged(DynamicValue<T>& source) = 0;
  /// Called while `source` is being destroyed.
  virtual void valueDestroyed(DynamicValue<T>& source) = 0;
};

template <typename T>
class DynamicValue : public DynamicValueListener<T> {
  static_assert(std::same_as<T, int> || std::same_as<T, float>);

public:
  explicit DynamicValue(T initial = T{}) : own_(initial) {}
  DynamicValue(const DynamicValue&) = delete;
  DynamicValue& operator=(const DynamicValue&) = delete;

  /// Leaves the reference, keeping the last value as its own (which tells the listeners once more), then tells every
  /// listener that this value is going away.
  // The walks stay inside their lists, and listeners are told of a last value and a going away, which by contract
  // they take without throwing.
  ~DynamicValue() override {  // NOLINT(bugprone-exception-escape)
    if (reference_) {
      const T last = value();
      const int index = reference_->listeners_.indexOf(this);
      if (index >= 0) reference_->listeners_.remove(index);
      dropReference();
      DynamicValue::setValue(last);
    }
    for (int i = 0; i < listeners_.size(); ++i) listeners_.get(i)->valueDestroyed(*this);
  }

  T value() const { return reference_ ? scaled(reference_->value(), scale_) : own_; }

  /// On a follower the write goes to the reference, and comes back through its notification. A follower with a scale
  /// of 0 cannot pass a write on, and ignores it.
  virtual void setValue(T v) {
    if (reference_) {
      if (scale_ != 0) reference_->setValue(unscaled(v, scale_));
      return;
    }
    own_ = v;
    notifyListeners();
  }

  /// Follows `reference` times `scale` from now on, replacing any earlier reference. A reference whose chain leads back
  /// to this value is refused and changes nothing. With `push`, the own value is first written into the reference.
  void setReference(DynamicValue& reference, float scale, bool push) {
    if (reference.leadsTo(*this)) throw Exception(Result::BadArgument, "DynamicValue: Can't set a reference to itself");
    if (reference_) reference_->removeListener(*this);
    reference_ = &reference;
    scale_ = scale;
    reference.addListener(*this);
    if (push && scale != 0) reference.setValue(unscaled(own_, scale));
  }

  /// No check for duplicates: a listener added twice is told twice.
  void addListener(DynamicValueListener<T>& listener) { listeners_.add(&listener); }
  /// Removes the first occurrence; one that is not there fails with the list's removal error.
  void removeListener(DynamicValueListener<T>& listener) { listeners_.removeElement(&listener); }
  int listenerCount() const { return listeners_.size(); }

  /// The count is read again before every call: a listener added meanwhile is told in the same pass, and one that
  /// removes itself makes the next one miss this pass.
  virtual void notifyListeners() {
    for (int i = 0; i < listeners_.size(); ++i) listeners_.get(i)->valueChanged(*this);
  }

  void valueChanged(DynamicValue& source) override {
    if (&source == reference_) notifyListeners();
  }

  /// The reference is going away: keep what it made this value read, as this value's own.
  void valueDestroyed(DynamicValue& source) override {
    if (&source != reference_) return;
    const T last = value();
    dropReference();
    setValue(last);
  }

  const DynamicValue* reference() const { return reference_; }
  float scale() const { return scale_; }

private:
  static T scaled(T value, float scale) {
    if constexpr (std::same_as<T, int>)
      return saturate<int>(static_cast<float>(value) * scale);
    else
      return value * scale;
  }
  static T unscaled(T value, float scale) {
    if constexpr (std::same_as<T, int>)
      return saturate<int>(static_cast<float>(value) / scale);
    else
      return value / scale;
  }

  bool leadsTo(const DynamicValue& target) const {
    for (const DynamicValue* link = this; link; link = link->reference_)
      if (link == &target) return true;
    return false;
  }

  void dropReference() {
    reference_ = nullptr;
    scale_ = kUnitScale;
  }

  static constexpr float kUnitScale = 1.0F;

  T own_;
  DynamicValue* reference_ = nullptr;  // not owned; its chain never returns to this value
  float scale_ = kUnitScale;
  ArrayList<DynamicValueListener<T>*> listeners_;  // not owned, in the order added
};

}  // namespace zvt
