// The transform record that a host puts in group, path, symbol and object-transform items.
//
// A record scales and turns the plane about its origin, then displaces it:
//
//     p' = origin + rotate(angle, scale(xFactor, yFactor, p - origin)) + (xDisplacement, yDisplacement)
//
// Only the parts whose flag is set take part. The angle is in tenths of a degree and a positive angle turns
// counter-clockwise on a page whose y grows downward. A factor is a 16.16 fixed-point number; hosts write 0xFFFF
// for a whole 1, so a factor of ±65535 counts as exactly ±1 and -65535 mirrors an axis without shrinking it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/Gdi.h"

enum class TransformFlag : std::uint32_t {
  Rotate = 0x2,
  XDisplace = 0x4,
  YDisplace = 0x8,
  XScale = 0x10,
  YScale = 0x20,
};

struct SOTRANSFORMtag {
  std::uint32_t flags = 0;  ///< TransformFlag bits.
  GDIPOINTtag origin;
  std::int32_t angle = 0;  ///< Tenths of a degree.
  std::int32_t xFactor = 0;
  std::int32_t yFactor = 0;
  std::int32_t xDisplacement = 0;
  std::int32_t yDisplacement = 0;

  bool has(TransformFlag flag) const { return (flags & static_cast<std::uint32_t>(flag)) != 0; }
  void set(TransformFlag flag) { flags |= static_cast<std::uint32_t>(flag); }
};

static_assert(sizeof(SOTRANSFORMtag) == 32);
static_assert(offsetof(SOTRANSFORMtag, origin) == 4);
static_assert(offsetof(SOTRANSFORMtag, angle) == 12);
static_assert(offsetof(SOTRANSFORMtag, xFactor) == 16);
static_assert(offsetof(SOTRANSFORMtag, yFactor) == 20);
static_assert(offsetof(SOTRANSFORMtag, xDisplacement) == 24);
static_assert(offsetof(SOTRANSFORMtag, yDisplacement) == 28);

/// The factor that a host writes for a whole 1 (and, negated, for an exact mirror).
inline constexpr std::int32_t TransformFactorOne = 65535;
/// The scale of the fixed-point factor: a factor f means f / TransformFactorUnit.
inline constexpr double TransformFactorUnit = 65536.0;
