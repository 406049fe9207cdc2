// A set of the bits that an enumeration names. It has the size of the enumeration, so it can stand in a record, and
// it keeps bits that have no name.
#pragma once

#include <initializer_list>
#include <type_traits>

template <typename Bit>
class Flags {
public:
  using Bits = std::underlying_type_t<Bit>;

  constexpr Flags() = default;
  constexpr explicit Flags(Bits bits) : bits_(bits) {}
  constexpr Flags(std::initializer_list<Bit> bits) {
    for (const Bit bit : bits) set(bit);
  }

  constexpr bool has(Bit bit) const { return (bits_ & static_cast<Bits>(bit)) != 0; }
  constexpr bool hasAny(Flags others) const { return (bits_ & others.bits_) != 0; }
  constexpr Bits bits() const { return bits_; }

  constexpr void set(Bit bit, bool on = true) {
    const auto mask = static_cast<Bits>(bit);
    bits_ = static_cast<Bits>(on ? bits_ | mask : bits_ & ~mask);
  }
  constexpr void clear(Bit bit) { set(bit, false); }

  bool operator==(const Flags&) const = default;

private:
  Bits bits_ = 0;
};
