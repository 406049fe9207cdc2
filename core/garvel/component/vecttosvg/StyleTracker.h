// Turns the pen and brush of each shape into SVG styling. Stroke and plain fills become a CSS class of the host's
// style map (through its working style); what a class cannot say is written here: a fill that refers to a
// definition (gradient, bitmap pattern, hatch, image tile), the fill rule, the fill opacity, and the filters of
// render effects.
//
// Every section opens a context while it draws and closes it at its end; contexts nest with embedded sections.
// A context numbers the definitions made while it is open: "grad" or "pat", the context's number, ".", the
// brush's position in the context (grad2.3). Contexts are numbered over the tracker's life, so ids never repeat.
// Equal brushes (by value) share one definition within a context, except image tiles and radial gradients, which
// depend on the shape and are made anew at each use.
//
// Scales: xScale and yScale map drawing units to output pixels (hatch tiles are 8 output pixels); a context's
// object scale and pen scale keep pens from getting thinner than half a pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVHTML5Document.h"
#include "garvel/interfaces/ZVStyleMap.h"
#include "zvt/base/Log.h"
#include "zvt/device/BitmapPixels.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"
#include "zvt/style/RenderEffect.h"

struct ZQRDDRAWGRAPHICtag;

namespace vecttosvg {

/// A shape's box: its top left corner and its size in the shape's own units, and the map from those units to the
/// ones it is written in, which is not the identity for a shape that is written mapped onto the page.
struct ShapeBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  zvt::Matrix placement{};
};

class StyleTracker {
public:
  /// Local ids carry this flag over the brush's 1-based position in its context.
  static constexpr int kLocalFlag = 0x10000000;

  class Context {
  public:
    unsigned number() const { return number_; }
    int minPenWidth() const { return minPenWidth_; }
    float objectScale() const { return objectScale_; }
    float penScale() const { return penScale_; }
    /// One output pixel in the units that pens are written in here.
    float pixel() const;
    void setObjectScale(float scale);
    /// A scale of 0 counts as 1: a pen is never divided by it.
    void setPenScale(float scale);

  private:
    friend class StyleTracker;
    void updateMinPenWidth();

    unsigned number_ = 0;
    int minPenWidth_ = 1;
    float objectScale_ = 1;
    float penScale_ = 1;
    std::unordered_map<zvt::Brush, int> brushIds_;
    std::vector<std::unique_ptr<zvt::Brush>> brushes_;
    float savedXScale_ = 1;  ///< the tracker's scales when this context began, given back when it ends
    float savedYScale_ = 1;
    /// Pixels of the outermost page at its own size per unit that the enclosing sections and the frame this one is
    /// drawn in make of one unit of the tracker's scales here: 1 for a section of its own.
    float outerXScale_ = 1;
    float outerYScale_ = 1;
  };

  // The definitions are written in the shapes' own boxes, which the page's groups mirror and turn with the shapes, so
  // they need nothing of the stream's axes.
  StyleTracker(zvt::ZVHTML5Document& document, zvt::ZVStyleMap& styleMap, const zvt::ZVChunkerInfo& streamInfo,
               zvt::Log& log);
  StyleTracker(const StyleTracker&) = delete;
  StyleTracker& operator=(const StyleTracker&) = delete;
  ~StyleTracker();

  void startContext(zvt::ZVSVG& svg);
  /// Throws IllegalStateException with no context open.
  void endContext();
  Context* current() { return current_; }
  int contextCount() const { return contextCount_; }

  void setXScale(float scale) { xScale_ = scale; }
  void setYScale(float scale) { yScale_ = scale; }
  float xScale() const { return xScale_; }
  float yScale() const { return yScale_; }
  /// The scale, along each axis, of the units of the frame that the next context is drawn into onto the units of the
  /// context now open; 1 outside a frame.
  void setFrameScales(float x, float y) {
    frameXScale_ = x;
    frameYScale_ = y;
  }

  /// Fills the working style for a shape and writes what a definition brush needs. `box` and `transform` describe
  /// the shape; image tiles and radial gradients use them. False when the shape would show nothing.
  bool buildStyle(const zvt::Pen* pen, const zvt::Brush* brush, const ShapeBox& box,
                  const zvt::TransformStack* transform, zvt::ZVSVG& svg);
  /// Writes the style attributes on the element just opened.
  void applyStyle(zvt::ZVSVG& svg);

  int registerBrush(const zvt::Brush& brush, bool local);
  /// 0 when no equal brush is registered.
  int getBrushId(const zvt::Brush& brush, bool local) const;
  /// Throws code 137 for an id that names no brush.
  const zvt::Brush* getBrush(int id) const;
  zvt::String& getBrushIdString(int id, zvt::String& text) const;

  zvt::String& getRenderEffectURL(std::uint32_t id, zvt::String& text) const;
  void writeRenderEffect(zvt::ZVSVG& svg, const zvt::RenderEffect& effect, std::uint32_t id);
  /// `id` kOwnEffectId takes the effect's own id.
  void applyRenderEffect(zvt::ZVSVG& svg, const zvt::RenderEffect& effect, std::uint32_t id);
  void resetRenderEffect() { filterUrl_.clear(); }
  const zvt::String& filterUrl() const { return filterUrl_; }
  static constexpr std::uint32_t kOwnEffectId = 0xFFFFFFFF;

  /// Forgets every brush, context, image and written filter; global ids go on from where they were.
  void reset();

  const zvt::String& fill() const { return fill_; }

  /// Stores the bitmap as a PNG resource of the document and answers its reference; empty when the document keeps
  /// no resource.
  zvt::String imageResource(const zvt::BitmapPixels& bitmap);

private:
  void buildGradient(const zvt::Brush& brush, int id, const ShapeBox& box, zvt::ZVSVG& svg);
  void buildPattern(const zvt::Brush& brush, int id, zvt::ZVSVG& svg);
  /// A hatch's pattern by the one rule of HatchTile.h; `box.placement` lays its tiles out under groups that a shape
  /// written on the page has left.
  void buildHatch(const zvt::Brush& brush, int id, const ShapeBox& box, zvt::ZVSVG& svg);
  /// One colour of a hatch's tile: a rectangle of it in the pattern.
  void hatchBand(zvt::ZVSVG& svg, int x, int y, int width, int height, const zvt::String& colour, double opacity);
  void buildPlaytag(const zvt::Brush& brush, int id, int width, int height, const zvt::TransformStack* transform,
                    zvt::ZVSVG& svg);
  void drawPlaytagContents(zvt::ZVSVG& svg, const zvt::Brush& brush, ZQRDGENINFOtag* block, ZQRDDRAWGRAPHICtag& record,
                           float sx, float sy);

  void writeGrayscale(zvt::ZVSVG& defs, const zvt::RenderEffect& effect);
  void writeBiLevel(zvt::ZVSVG& defs, const zvt::RenderEffect& effect);
  void writeDuotone(zvt::ZVSVG& defs, const zvt::RenderEffect& effect);
  void writeLuminance(zvt::ZVSVG& defs, const zvt::RenderEffect& effect);

  std::vector<std::unique_ptr<Context>> contexts_;
  Context* current_ = nullptr;
  int contextCount_ = 0;
  zvt::ZVHTML5Document& document_;
  zvt::ZVStyleMap& styleMap_;
  zvt::Log& log_;
  std::unordered_map<zvt::Brush, int> globalIds_;
  std::vector<std::unique_ptr<zvt::Brush>> globalBrushes_;
  std::unordered_map<zvt::Brush, zvt::String> patternImages_;  ///< image reference of each pattern brush
  int idBase_ = 0;
  zvt::String fill_;
  int fillMode_ = 0;
  float fillOpacity_ = 1;
  zvt::String filterUrl_;
  std::unordered_set<std::uint32_t> writtenFilters_;
  float xScale_ = 1;
  float yScale_ = 1;
  float frameXScale_ = 1;
  float frameYScale_ = 1;
};

/// A number of a filter's matrix text: "%f", then trailing zeros and a trailing point dropped.
zvt::String filterNumber(double value);
/// The twenty numbers of a colour matrix that scales red, green and blue by a, b and c.
zvt::String colourMatrix(double a, double b, double c);

}  // namespace vecttosvg
