/*
 * Draws the same polygons two ways, as Cairo pixels and as SVG text. The Cairo path multiplies
 * each corner and the pen width by the scale itself. The SVG path leaves both in page units and
 * relies on a group that carries the scale. Both take the shapes in their given order, so a later
 * polygon lies over an earlier one.
 */
#include "Baselines.h"

#include <cmath>
#include <string>

#include "host/svg/SvgDocument.h"
#include "zvt/geometry/Matrix.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace bench {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
/// A page drawn at its own size: 96 pixels an inch, 1440 units an inch.
constexpr int kScreenDpi = 96;
constexpr int kUnitsPerInch = 1440;

/// 0xRRGGBB as the host's colour word, 0x00BBGGRR.
ColorRef colorRef(std::uint32_t rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

void setSource(cairo_t* cairo, std::uint32_t rgb) {
  cairo_set_source_rgb(cairo, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

}  // namespace

Surface drawPolygonsWithCairo(const std::vector<Polygon>& shapes, int width) {
  const double scale = static_cast<double>(width) / kPageWidth;
  // The page's proportions fix the height: a width of 960 gives a scale of 1/15 and a height of
  // 720.
  const int height = static_cast<int>(std::lround(kPageHeight * scale));
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_t* cairo = cairo_create(surface.get());
  setSource(cairo, kWhite);
  cairo_paint(cairo);
  // The context has no transform, so the pen must be scaled like the corners: at 1/15 its 15 units
  // become one pixel.
  cairo_set_line_width(cairo, kPolygonPenWidth * scale);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
  for (const Polygon& shape : shapes) {
    // The path is empty here, since each stroke clears it. The first cairo_line_to therefore has
    // no current point and acts as a move to the first corner.
    for (const auto& [x, y] : shape.corners) cairo_line_to(cairo, x * scale, y * scale);
    cairo_close_path(cairo);
    setSource(cairo, shape.color);
    cairo_fill_preserve(cairo);
    setSource(cairo, kPolygonPen);
    cairo_stroke(cairo);
  }
  cairo_destroy(cairo);
  cairo_surface_flush(surface.get());
  return surface;
}

std::string writePolygonsToSvg(const std::vector<Polygon>& shapes) {
  using zvt::SVGAttribute;
  constexpr double kScale = static_cast<double>(kScreenDpi) / kUnitsPerInch;
  const int width = static_cast<int>(std::lround(kPageWidth * kScale));
  const int height = static_cast<int>(std::lround(kPageHeight * kScale));

  host::svg::SvgDocument document;
  const zvt::Matrix pageScale = zvt::Matrix::scaling(kScale, kScale);
  zvt::TransformStack pageStack;
  pageStack.pushMatrix(pageScale);
  zvt::ZVSVG& svg = document.beginDrawing(0, 0, width, height, false, kScreenDpi, false, pageStack, nullptr)->svg();

  zvt::BasicStyle& style = document.workingStyle();
  // The class is taken from the working style at the moment of the call, so pen and brush must be
  // set before it.
  const auto classAttribute = [&] {
    svg.setAttribute(SVGAttribute::FillRule, "evenodd");
    svg.setAttribute(SVGAttribute::Class, "zvt" + std::to_string(document.classOfWorkingStyle()->number()));
  };
  style.setPen(zvt::Pen());
  style.setBrush(zvt::Brush(colorRef(kWhite), zvt::Brush::kOpaque));
  // The white page is measured in pixels and so comes before the scaling group; inside it, 960
  // would shrink to 64.
  svg.rect(0, 0, width, height);
  classAttribute();
  svg.beginGroup(&pageScale, "zvt-pagescale", nullptr);

  zvt::Pen pen;
  pen.setPen(colorRef(kPolygonPen), zvt::Brush::kOpaque, kPolygonPenWidth, kPolygonPenWidth);
  std::vector<GDIPOINTtag> points;
  for (const Polygon& shape : shapes) {
    style.setPen(pen);
    style.setBrush(zvt::Brush(colorRef(shape.color), zvt::Brush::kOpaque));
    points.clear();
    for (const auto& [x, y] : shape.corners) points.push_back({x, y});
    svg.beginPolygon();
    classAttribute();
    svg.points(points.data(), static_cast<unsigned>(points.size()));
    svg.endPolygon();
  }
  svg.endGroup();
  document.endDrawing();
  return document.text();
}

}  // namespace bench
