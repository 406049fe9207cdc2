// The host's chart enumerations and records, as the chunk stream hands them to the chart component unchanged.
//
// The enumerations are 32-bit values that travel through by value. The chart component gives names to the values
// it tells apart; any other value passes through as it came.
#pragma once

#include <cstdint>

enum class ZVGraphTypetag : std::uint32_t {};
enum class ZVGraphSubtypetag : std::uint32_t {};
enum class ZVGraphFormtag : std::uint32_t {};
enum class ZVAxisTypetag : std::uint32_t {};
enum class ZVAxisPositiontag : std::uint32_t {};
enum class ZVChartTicktag : std::uint32_t {};
enum class ZVAxisClasstag : std::uint32_t {};
enum class ZVAxisCrossTypetag : std::uint32_t {};
enum class ZVTimeUnitTypetag : std::uint32_t {};
enum class ZVSeriesTypetag : std::uint32_t {};
enum class ZVChartTitleTypetag : std::uint32_t {};

/// The graph types that the chunk stream itself rewrites from a chart's graph class.
namespace ZVGraphTypes {
inline constexpr std::uint32_t Bar = 1, Column = 2, Line = 4, Pie = 7, Area3D = 11, Radar = 12, Contour = 14;
inline constexpr std::uint32_t Line3D = 15;
}  // namespace ZVGraphTypes

/// The graph subtypes that the chunk stream picks from a chart's graph class. The low digit is the dimension (1
/// flat, 2 with depth), the next how the series share a category: plain (0x10), clustered (0x20), stacked (0x40) or
/// stacked to 100 % (0x80).
namespace ZVGraphSubtypes {
inline constexpr std::uint32_t Plain = 0x11, Plain3D = 0x12, Clustered = 0x21, Clustered3D = 0x22;
inline constexpr std::uint32_t Stacked = 0x41, Stacked3D = 0x42, HundredPercent = 0x81, HundredPercent3D = 0x82;
}  // namespace ZVGraphSubtypes

/// Bits of a chart's graph class record, which stands for the subtype when a chart sends neither subtype nor form.
namespace ZVGraphClassBits {
inline constexpr std::uint32_t Depth = 0x1, Stacked = 0x2, HundredPercent = 0x4;
/// The three bits above, which together say the subtype.
inline constexpr std::uint32_t SubtypeMask = 0x7;
/// Swaps the graph type for its partner: bars and columns when clear, lines and 3D lines when set.
inline constexpr std::uint32_t Alternate = 0x8;
}  // namespace ZVGraphClassBits

/// Bar layout of a chart (nine 32-bit words), kept whole by the chart.
struct SOBARINFOtag {
  std::uint32_t gapPercent = 60;        ///< Gap between categories, in percent of the category slot.
  std::int32_t overlapPercent = 0;      ///< Overlap of neighbouring bars, in percent of a bar's width.
  std::uint32_t flags = 0;              ///< Bit 0: the series-line pen is given.
  std::uint32_t seriesLinePen[5] = {};  ///< A host logical pen, read by whoever draws series lines.
  std::uint32_t depthPercent = 0;       ///< Bar depth in percent of the bar width; 0 means 100.
};

static_assert(sizeof(SOBARINFOtag) == 36);

/// Bubble sizing of a chart (two 32-bit words), kept whole by the chart.
struct SOBUBBLEINFOtag {
  std::uint32_t first = 0;
  std::uint32_t second = 100;
};

static_assert(sizeof(SOBUBBLEINFOtag) == 8);
