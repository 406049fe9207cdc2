// The bare program that the command's drawing of column-chart.json is measured against: the same picture's boxes,
// lines and labels drawn straight with Cairo and Pango, and written as PNG. It knows its picture by heart, so it
// does no work but the drawing itself.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <array>
#include <cstdio>

namespace {

/// The page of the sample: 8640 by 5760 units at 1440 an inch, drawn at 96 dpi.
constexpr int kWidth = 576;
constexpr int kHeight = 384;
constexpr double kScale = 96.0 / 1440.0;
/// The pen of the columns and axes, and the labels' size, in page units.
constexpr double kPenWidth = 7;
constexpr double kLabelSize = 200;

struct Box {
  int x, y, width, height;
  unsigned color;
};
struct Label {
  int x, y;
  const char* text;
};

constexpr std::array<Box, 6> kColumns = {{{1219, 2746, 539, 2602, 0x4472C4},
                                          {3914, 1012, 539, 4336, 0x4472C4},
                                          {6609, 1879, 539, 3469, 0x4472C4},
                                          {1758, 1879, 539, 3469, 0xED7D31},
                                          {4453, 3614, 539, 1734, 0xED7D31},
                                          {7148, 4481, 539, 867, 0xED7D31}}};
constexpr std::array<std::array<int, 4>, 2> kAxes = {{{411, 5348, 8496, 5348}, {411, 144, 411, 5348}}};
constexpr std::array<Label, 10> kLabels = {{{1625, 5393, "Q1"},
                                            {4320, 5393, "Q2"},
                                            {7015, 5393, "Q3"},
                                            {255, 5223, "0"},
                                            {144, 4356, "10"},
                                            {144, 3489, "20"},
                                            {144, 2621, "30"},
                                            {144, 1754, "40"},
                                            {144, 887, "50"},
                                            {144, 19, "60"}}};

void source(cairo_t* cairo, unsigned rgb) {
  cairo_set_source_rgb(cairo, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: garvel_bare_chart OUT.png\n");
    return 2;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cairo = cairo_create(surface);
  source(cairo, 0xFFFFFF);
  cairo_paint(cairo);
  cairo_scale(cairo, kScale, kScale);
  cairo_set_line_width(cairo, kPenWidth);
  for (const Box& box : kColumns) {
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    source(cairo, box.color);
    cairo_fill_preserve(cairo);
    source(cairo, 0);
    cairo_stroke(cairo);
  }
  for (const auto& [x1, y1, x2, y2] : kAxes) {
    cairo_move_to(cairo, x1, y1);
    cairo_line_to(cairo, x2, y2);
    cairo_stroke(cairo);
  }
  PangoLayout* layout = pango_cairo_create_layout(cairo);
  PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
  pango_font_description_set_absolute_size(font, kLabelSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  for (const Label& label : kLabels) {
    cairo_move_to(cairo, label.x, label.y);
    pango_layout_set_text(layout, label.text, -1);
    pango_cairo_show_layout(cairo, layout);
  }
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cairo);
  const bool written = cairo_surface_write_to_png(surface, argv[1]) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written ? 0 : 1;
}
