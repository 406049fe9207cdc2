// Points, rectangles, colours and the drawing modes that the engine shares with its host.
#pragma once

#include <cstdint>

struct GDIPOINTtag {
  std::int32_t x = 0;
  std::int32_t y = 0;

  bool operator==(const GDIPOINTtag&) const = default;
};

/// A point that keeps its fractions, for geometry that is flattened late.
struct ZVTDPOINTtag {
  double x = 0;
  double y = 0;

  bool operator==(const ZVTDPOINTtag&) const = default;
};

struct GDIRECTtag {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  bool operator==(const GDIRECTtag&) const = default;
};

/// A colour as 0x00BBGGRR.
using ColorRef = std::uint32_t;

/// How a new region combines with the clip that is in force.
enum class ZVClipModetag : std::uint32_t { Intersect = 1, Union = 2, Xor = 3, Difference = 4, Copy = 5 };

enum class ZVPolyFillModetag : std::uint32_t { Alternate = 1, Winding = 2 };

/// A host's device context.
struct HVDC__;  // NOLINT(bugprone-reserved-identifier): the host names its handle types so
