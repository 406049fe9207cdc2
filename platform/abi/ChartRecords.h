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
