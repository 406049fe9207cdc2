// The documents the benchmarks draw, made here in their JSON spelling rather than kept as large files. Each is
// deterministic: the same size gives the same bytes, so two runs draw the same picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// A page of this many units on each side, at 1440 units an inch: ten inches by seven and a half.
inline constexpr int kPageWidth = 14400;
inline constexpr int kPageHeight = 10800;

/// One filled and stroked polygon: its brush colour (0xRRGGBB) and its corners in page units.
struct Polygon {
  std::uint32_t color = 0;
  std::vector<std::pair<int, int>> corners;
};

/// The pen that strokes every polygon: its colour and width in page units.
inline constexpr std::uint32_t kPolygonPen = 0x1F3864;
inline constexpr int kPolygonPenWidth = 15;

/// `count` polygons of five to eight corners spread over the page, overlapping, in a few colours.
std::vector<Polygon> polygons(int count);
/// A page that draws those polygons, each with its brush selected before it.
std::string polygonPage(const std::vector<Polygon>& shapes);

/// A page of `count` drawing records: rectangles, ellipses, lines, rounded rectangles and polygons in turn.
std::string recordPage(int count);
/// A page of `count` preset shapes of the basic, arrow and star families in turn.
std::string presetShapePage(int count);

/// A line chart of one series of `points` values that wander as readings do.
std::string lineChart(int points);
/// A scatter chart of one series of `points` points with markers.
std::string scatterChart(int points);
/// A column chart of one series over `columns` categories.
std::string columnChart(int columns);
/// A clustered 3D column chart of two series over `bars` / 2 categories.
std::string barChart3d(int bars);
/// A 3D contour chart of about `cells` cells, a grid of series by categories over a smooth surface.
std::string contourChart(int cells);
/// A process diagram of `nodes` nodes, each a labelled box, with arrows between them.
std::string processDiagram(int nodes);

/// A page of one text frame of `characters` characters of words, which wraps into lines down the page.
std::string textFrame(int characters);

}  // namespace bench
