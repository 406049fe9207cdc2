// The host's SVG output, as the SVG writer component calls it (interface 6031 and the objects it hands out).
//
// The document gives one drawing per section; a drawing begun while another is open nests inside it, at the
// point its parent's writer has reached. Each drawing has a writer, `ZVSVG`, whose element operations write into
// its main content, and a second writer for its definitions. A writer's attribute operations act on the element
// or group it opened last. Operations are listed in slot order; the comment of each names its slot.
#pragma once

#include <cstdint>
#include <string_view>

#include "abi/Gdi.h"
#include "zvt/base/Stream.h"
#include "zvt/base/String.h"
#include "zvt/geometry/Matrix.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/svg/SVGWriter.h"

namespace zvt {

/// Attributes by their 1-based position in the SVG 1.1 attribute index.
enum class SVGAttribute : std::uint16_t {
  Class = 21,
  ClipRule = 24,
  ColorInterpolationFilters = 28,
  Cx = 34,
  Cy = 35,
  Fill = 52,
  FillOpacity = 53,
  FillRule = 54,
  Filter = 55,
  GradientTransform = 77,
  GradientUnits = 78,
  PatternContentUnits = 156,
  PatternTransform = 157,
  PatternUnits = 158,
  R = 167,
  ShapeRendering = 183,
  SpreadMethod = 188,
  Stroke = 199,
  StrokeWidth = 206,
  Transform = 220,
  X1 = 248,
  X2 = 249,
  Y1 = 262,
  Y2 = 263,
};

/// Resource types the document stores.
enum class ResourceType : std::uint32_t { Png = 1574 };

class ZVSVG {
public:
  virtual ~ZVSVG() = default;

  // Attributes on the element or group opened last.
  virtual void setAttribute(SVGAttribute id, std::string_view text) = 0;              // 3
  virtual void setIntegerAttribute(SVGAttribute id, int value) = 0;                   // 4
  virtual void setDoubleAttribute(SVGAttribute id, double value) = 0;                 // 5
  virtual void setMatrixAttribute(SVGAttribute id, const Matrix& matrix) = 0;         // 7
  virtual void setPercentageAttribute(SVGAttribute id, const Percentage& value) = 0;  // 8

  // Structure. Ids and clip references may be null.
  virtual void beginGroup(const Matrix* matrix, const char* id, const char* clipReference) = 0;  // 12
  virtual void beginGroup(const TransformStack& transform, const char* id) = 0;                  // 13
  /// Closes the innermost open group; with none open it does nothing.
  virtual void endGroup() = 0;       // 14
  virtual ZVSVG& definitions() = 0;  // 15
  /// Brackets definitions written on this writer.
  virtual void beginDefinitions() = 0;                                                     // 16
  virtual void endDefinitions() = 0;                                                       // 17
  virtual void beginSymbol(const char* name, const GDIRECTtag& viewBox) = 0;               // 22
  virtual void endSymbol() = 0;                                                            // 23
  virtual void useSymbol(const char* reference, int x, int y, int width, int height) = 0;  // 24
  virtual void beginClipPath(const char* id) = 0;                                          // 32
  virtual void endClipPath() = 0;                                                          // 33

  // Shapes.
  /// `reference` is a resource reference from the document or a data URI.
  virtual void image(const char* reference, int x, int y, int width, int height) = 0;  // 25
  virtual void path(const SVGWriter::Path& path) = 0;                                  // 29
  virtual void rect(int x, int y, int width, int height) = 0;                          // 34
  virtual void roundRect(int x, int y, int width, int height, int rx, int ry) = 0;     // 35
  virtual void circle(int cx, int cy, int r) = 0;                                      // 36
  virtual void ellipse(int cx, int cy, int rx, int ry) = 0;                            // 37
  virtual void line(int x1, int y1, int x2, int y2) = 0;                               // 38
  virtual void beginPolyline() = 0;                                                    // 39
  virtual void beginPolygon() = 0;                                                     // 40
  virtual void points(const GDIPOINTtag* points, unsigned count) = 0;                  // 41
  virtual void endPolyline() = 0;                                                      // 42
  virtual void endPolygon() = 0;                                                       // 43

  // Paint servers and filters.
  virtual void beginLinearGradient(const char* id) = 0;                            // 63
  virtual void endLinearGradient() = 0;                                            // 64
  virtual void beginRadialGradient(const char* id) = 0;                            // 65
  virtual void endRadialGradient() = 0;                                            // 66
  virtual void stop(const RGBColor& color, float offset) = 0;                      // 67
  virtual void beginPattern(int width, int height, const char* id) = 0;            // 68
  virtual void endPattern() = 0;                                                   // 69
  virtual void beginFilter(const char* id) = 0;                                    // 70
  virtual void endFilter() = 0;                                                    // 71
  virtual void beginComponentTransfer(const char* input, const char* result) = 0;  // 72
  virtual void endComponentTransfer() = 0;                                         // 73
  /// `channel` is 'R', 'G' or 'B'.
  virtual void transferFunction(char channel, const char* type, const char* tableValues) = 0;                 // 74-76
  virtual void linearTransferFunction(char channel, double slope, double intercept) = 0;                      // 78-80
  virtual void colorMatrix(const char* type, const char* values, const char* input, const char* result) = 0;  // 86
  virtual void compositeArithmetic(const char* input, const char* input2, const char* result, double k1, double k2,
                                   double k3, double k4) = 0;  // 93
};

/// One section's drawing.
class ZVHTML5Drawing {
public:
  virtual ~ZVHTML5Drawing() = default;

  virtual ZVSVG& svg() = 0;  // 1
  /// The section's range of text positions.
  virtual void setTextRange(std::uint32_t first, std::uint32_t last) = 0;  // 4
  /// The placement of an embedded object: what the host writes for it until `endPlacement` is seen through it.
  virtual void beginPlacement(const TransformStack& transform) = 0;  // 5
  virtual void endPlacement() = 0;                                   // 6
  /// Link areas. `target` is the link, `title` a text shown for it; both arrive as the document holds them.
  virtual void linkArea(int x1, int y1, int x2, int y2, const WString& target, const WString& title) = 0;        // 7
  virtual void linkArea(const GDIPOINTtag* points, int count, const WString& target, const WString& title) = 0;  // 8
};

class ZVHTML5Document {
public:
  virtual ~ZVHTML5Document() = default;

  /// The drawing now open, or null.
  virtual ZVHTML5Drawing* currentDrawing() = 0;  // 0
  /// Begins a section's drawing of width x height pixels at (x, y) of the enclosing one, and makes it current.
  /// `pageTransform` maps the section's units to those pixels, for the host's information only: the writer opens a
  /// group of that transform inside the drawing itself, so a host that applied it too would scale the page twice.
  /// `name` is the section's, zero-terminated, or null.
  /// Null when the document refuses another drawing (nested too deep); the section then writes nothing.
  virtual ZVHTML5Drawing* beginDrawing(int x, int y, int width, int height, bool clip, int dpi, bool autoDpi,
                                       const TransformStack& pageTransform, const char16_t* name) = 0;  // 3
  /// Ends the current drawing; groups it left open are closed. The enclosing drawing becomes current.
  virtual void endDrawing() = 0;  // 4
  /// Opens a resource and writes the reference that an image takes into `reference`.
  virtual OutputStream* openResource(ResourceType type, std::string_view namePrefix, String* reference) = 0;  // 16
  virtual void closeResource(OutputStream* stream) = 0;                                                       // 17
};

}  // namespace zvt
