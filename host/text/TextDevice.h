// Where the host's text functions draw: the screen draws on Cairo, the SVG writer writes elements. Text arrives as
// runs of one font and colour, laid out by Pango in layout units, with a placement that turns layout units into
// the logical units of the page.
#pragma once

#include <pango/pango.h>

#include <span>
#include <string_view>

#include "abi/Gdi.h"

namespace host {

/// How a layout reaches the page: layout point (0, 0) lies at (x, y) in logical units; the layout is turned by `angle`
/// radians about that point, counter-clockwise on a page whose y grows downward, and then scaled along the page's
/// axes by (scaleX, scaleY). Layout units are square, so the text turns at its true angle and keeps its proportions
/// where a page has more logical units to the inch across than down.
struct TextPlacement {
  double x = 0;
  double y = 0;
  double angle = 0;
  double scaleX = 1;
  double scaleY = 1;
};

/// A run of characters in one font and colour, in layout units.
struct TextRun {
  std::string_view text;            ///< UTF-8.
  std::span<const double> offsets;  ///< The x of each character of `text` from `x`, in the order of `text`.
  std::string_view family;
  double size = 0;  ///< The em size.
  int weight = 400;
  bool italic = false;
  /// Room that the layout adds after each character, in layout units; negative sets them closer.
  double letterSpacing = 0;
  bool smallCaps = false;  ///< The font's small capitals stand for the lower-case letters.
  /// How large a small capital is, as a fraction of the em: the layout draws each as a capital scaled to stand as
  /// high as the font's lower-case letters. 0 when the font does not say.
  double smallCapsScale = 0;
  ColorRef color = 0;
  double x = 0;         ///< The run's left end.
  double baseline = 0;  ///< The y of its baseline.
  double width = 0;
  /// The characters run leftward, from the run's right end at `x` + `width`.
  bool rightToLeft = false;
  /// Some character joins the one before it into one cluster, as a mark does its letter: the run's shapes depend
  /// on their neighbours, so a device that places characters itself places the run as a whole.
  bool joined = false;
  /// It runs rightward and opens with a character that joins the last one of the run drawn before it, in a font of
  /// its own: a mark that its letter's font lacks.
  bool continuesCluster = false;
  /// For devices that draw glyphs themselves: the font and the glyphs of the run, from (x, baseline).
  PangoFont* font = nullptr;
  PangoGlyphString* glyphs = nullptr;
};

class TextDevice {
public:
  virtual ~TextDevice() = default;

  virtual void drawRun(const TextPlacement& placement, const TextRun& run) = 0;
  /// Fills a rectangle of the layout: a text background, an underline or a strikeout, a redaction label.
  virtual void fillRect(const TextPlacement& placement, double left, double top, double width, double height,
                        ColorRef color) = 0;
  /// Where the text whose runs follow is placed: a box of `width` by `height` layout units from the placement's
  /// point, the whole room its caller gave it. A device that keeps a record of where texts stand notes it; drawing
  /// devices need not.
  virtual void placeText(const TextPlacement& /*placement*/, double /*width*/, double /*height*/) {}
  /// The text placed last is drawn: what follows belongs to none.
  virtual void closeText() {}
};

}  // namespace host
