#include "garvel/component/vecttosvg/StyleTracker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "garvel/component/vecttosvg/DrawGraphic.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/Matrix.h"
#include "zvt/style/Gradient.h"
#include "zvt/style/HatchTile.h"
#include "zvt/style/TileSize.h"
#include "zvt/svg/PNGWriter.h"

namespace vecttosvg {

using zvt::Brush;
using zvt::BrushStyle;
using zvt::String;
using zvt::SVGAttribute;

namespace {

constexpr float kHalfPixel = 0.5f;       // the thinnest pen written, in output pixels
constexpr std::uint32_t kRadialLow = 1;  // gradient types 1 and 2 are radial
constexpr std::uint32_t kRadialHigh = 2;
constexpr int kDegreesPerTurn = 360;
constexpr int kTenthsPerDegree = 10;
// A discrete table of n values splits the channel into n equal steps; with two, everything below the midpoint of one
// half turns black and the rest white, and the gain puts the threshold grey at the midpoint.
constexpr const char* kBilevelTable = "0 1";

bool isRadialGradient(const Brush& brush) {
  if (brush.style() != BrushStyle::Gradient) return false;
  const std::uint32_t type = brush.gradient().flags & kGradientTypeMask;
  return type == kRadialLow || type == kRadialHigh;
}

bool isDefinitionBrush(BrushStyle style) {
  return style == BrushStyle::Hatched || style == BrushStyle::Pattern || style == BrushStyle::Gradient ||
         style == BrushStyle::ImageTile;
}

String text(int value) { return std::to_string(value); }

String hexadecimal(std::uint32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%x", value);
  return buffer;
}

zvt::Percentage percent(int value) { return {value / 100.0}; }

// --- playtag tiles -----------------------------------------------------------------------------------------------

using zvt::fitsBoth;
using zvt::fitTile;
using zvt::tileFromGraphic;
using zvt::TileSize;

// The scale from the graphic's display size to the tile.
struct PatternScale {
  float sx;
  float sy;
};

// The record that asks the host for a graphic's natural size and then draws it.
ZQRDDRAWGRAPHICtag graphicRecord(const Brush& brush, const ZQRDGENINFOtag* block) {
  ZQRDDRAWGRAPHICtag record{};
  std::memcpy(&record.object, brush.playtagObject().data(), sizeof record.object);
  record.objectId = brush.playtagUniqueId();
  if (block) {
    record.pageInformation = block->displayContext;
    record.chunker = block->chunker;
  }
  record.asBitmap = 3;
  record.one = 1;
  return record;
}

// A tile side as the graphic is shown: never negative and never past the graphic's natural size.
std::uint32_t displayExtent(std::int64_t tile, std::uint32_t natural) {
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max<std::int64_t>(tile, 0)), natural));
}

// Opens the pattern that holds the tile and gives the scale from the graphic's display size to the tile.
PatternScale openPlaytagPattern(zvt::ZVSVG& svg, TileSize size, std::uint32_t dw, std::uint32_t dh, bool fitBoth,
                                bool drawable, const zvt::TransformStack* transform, const String& name) {
  float sx = drawable ? static_cast<float>(size.width) / static_cast<float>(dw) : 1;
  float sy = drawable ? static_cast<float>(size.height) / static_cast<float>(dh) : 1;
  if (fitBoth) {
    svg.beginPattern(1, 1, name.c_str());
    svg.setAttribute(SVGAttribute::PatternUnits, "objectBoundingBox");
    if (transform && !transform->isIdentity() && drawable) {
      svg.setAttribute(SVGAttribute::PatternContentUnits, "objectBoundingBox");
      sx = 1.0f / static_cast<float>(dw);
      sy = 1.0f / static_cast<float>(dh);
    }
  } else {
    svg.beginPattern(static_cast<int>(std::clamp<std::int64_t>(size.width, 0, INT32_MAX)),
                     static_cast<int>(std::clamp<std::int64_t>(size.height, 0, INT32_MAX)), name.c_str());
    svg.setAttribute(SVGAttribute::PatternUnits, "userSpaceOnUse");
  }
  return {sx, sy};
}

/// A device style's pattern repeats in units of the pen's width, but never shorter than the screen's least unit:
/// a pen thinner than that has its pattern spelled out in that unit, `pixel` output units to the pixel.
void spellThinPattern(zvt::Pen& pen, float pixel) {
  const std::span<const double> pattern = zvt::devicePattern(pen.style());
  const double unit = zvt::kLeastDashUnitPixels * pixel;
  if (pattern.empty() || !(pen.width() < unit)) return;
  std::vector<std::uint32_t> dashes;
  for (const double length : pattern) dashes.push_back(static_cast<std::uint32_t>(std::lround(length * unit)));
  pen.setStyle(zvt::PenStyle::UserDash);
  pen.setDashes(std::move(dashes));
}

}  // namespace

String filterNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  String text = buffer;
  // %f may write a decimal comma under some locales; the filter needs a point.
  std::replace(text.begin(), text.end(), ',', '.');
  if (text.find('.') != String::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

String colourMatrix(double a, double b, double c) {
  return filterNumber(a) + " 0 0 0 0  0 " + filterNumber(b) + " 0 0 0  0 0 " + filterNumber(c) + " 0 0  0 0 0 1 0";
}

// --- contexts ----------------------------------------------------------------------------------------------------

void StyleTracker::Context::updateMinPenWidth() {
  const int width =
      zvt::saturate(kHalfPixel / (objectScale_ * penScale_));  // a vanishing scale asks for the widest pen
  minPenWidth_ = width > 0 ? width : 1;
}

float StyleTracker::Context::pixel() const { return 2 * kHalfPixel / (objectScale_ * penScale_); }

void StyleTracker::Context::setObjectScale(float scale) {
  objectScale_ = scale;
  updateMinPenWidth();
}

void StyleTracker::Context::setPenScale(float scale) {
  penScale_ = scale == 0 ? 1 : scale;
  updateMinPenWidth();
}

StyleTracker::StyleTracker(zvt::ZVHTML5Document& document, zvt::ZVStyleMap& styleMap, const zvt::ZVChunkerInfo&,
                           zvt::Log& log)
    : document_(document), styleMap_(styleMap), log_(log) {}

StyleTracker::~StyleTracker() { reset(); }

void StyleTracker::startContext(zvt::ZVSVG&) {
  auto context = std::make_unique<Context>();
  context->number_ = static_cast<unsigned>(++contextCount_);
  if (current_) {
    context->minPenWidth_ = current_->minPenWidth_;
    context->objectScale_ = current_->objectScale_;
    context->penScale_ = current_->penScale_;
  }
  context->savedXScale_ = xScale_;
  context->savedYScale_ = yScale_;
  if (current_) {
    // A section drawn in a frame shows its units through the frame and the enclosing section's pixels.
    context->outerXScale_ = current_->outerXScale_ * xScale_ * frameXScale_;
    context->outerYScale_ = current_->outerYScale_ * yScale_ * frameYScale_;
  }
  contexts_.push_back(std::move(context));
  current_ = contexts_.back().get();
}

void StyleTracker::endContext() {
  if (contexts_.empty()) throw zvt::IllegalStateException("SVG stack is already empty in StyleTracker::endContext()");
  // A nested section sets the scales for its own definitions; the enclosing one gets its own back.
  xScale_ = contexts_.back()->savedXScale_;
  yScale_ = contexts_.back()->savedYScale_;
  contexts_.pop_back();
  current_ = contexts_.empty() ? nullptr : contexts_.back().get();
}

void StyleTracker::reset() {
  idBase_ += static_cast<int>(globalBrushes_.size());
  globalBrushes_.clear();
  globalIds_.clear();
  contexts_.clear();
  current_ = nullptr;
  patternImages_.clear();
  writtenFilters_.clear();
  filterUrl_.clear();
}

// --- brushes -----------------------------------------------------------------------------------------------------

int StyleTracker::registerBrush(const Brush& brush, bool local) {
  if (local && !current_) throw zvt::IllegalStateException("No style context in StyleTracker::registerBrush()");
  auto& list = local ? current_->brushes_ : globalBrushes_;
  list.push_back(std::make_unique<Brush>(brush));
  const int id = local ? static_cast<int>(list.size()) | kLocalFlag : static_cast<int>(list.size()) + idBase_;
  (local ? current_->brushIds_ : globalIds_)[brush] = id;
  return id;
}

int StyleTracker::getBrushId(const Brush& brush, bool local) const {
  if (local && !current_) return 0;
  const auto& ids = local ? current_->brushIds_ : globalIds_;
  const auto found = ids.find(brush);
  return found == ids.end() ? 0 : found->second;
}

const Brush* StyleTracker::getBrush(int id) const {
  const bool local = (id & kLocalFlag) != 0;
  const int position = local ? (id & ~kLocalFlag) - 1 : id - idBase_ - 1;
  const auto* list = local ? (current_ ? &current_->brushes_ : nullptr) : &globalBrushes_;
  if (!list || position < 0 || position >= static_cast<int>(list->size()))
    throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  return (*list)[static_cast<std::size_t>(position)].get();
}

String& StyleTracker::getBrushIdString(int id, String& text) const {
  const Brush* brush = getBrush(id);
  text += brush->style() == BrushStyle::Gradient ? "grad" : "pat";
  text += std::to_string(current_ ? current_->number_ : 0);
  text += '.';
  text += std::to_string(id & ~kLocalFlag);
  return text;
}

// --- styles ------------------------------------------------------------------------------------------------------

bool StyleTracker::buildStyle(const zvt::Pen* pen, const Brush* brush, const ShapeBox& box,
                              const zvt::TransformStack* transform, zvt::ZVSVG& svg) {
  zvt::BasicStyle& style = styleMap_.workingStyle();
  fill_.clear();
  fillOpacity_ = 1;

  const bool stroked = pen && !pen->isNull() && pen->drawMode() != zvt::DrawMode::NoOperation;
  style.setHairline(false);
  if (!stroked) {
    style.setPen(zvt::Pen());
  } else {
    style.setPen(*pen);
    zvt::Pen& written = style.editPen();
    const int minimum = current_ ? current_->minPenWidth_ : 1;
    const float scale = current_ ? current_->penScale_ : 1;
    bool widened = false;
    if (scale != 1) {
      const int width = zvt::saturate(static_cast<float>(pen->width()) / scale);
      widened = width < minimum;
      written.setWidth(std::max(minimum, width));
      written.setHeight(std::max(minimum, zvt::saturate(static_cast<float>(pen->height()) / scale)));
    } else if (pen->width() < minimum) {
      widened = true;
      written.setWidth(minimum);
    }
    // A solid pen that had to be widened is a hairline; a dashed one keeps its pattern in the page's units.
    if (current_) spellThinPattern(written, current_->pixel());
    style.setHairline(widened && written.style() == zvt::PenStyle::Solid);
  }

  if (!brush || brush->isNull() || brush->drawMode() == zvt::DrawMode::NoOperation) {
    Brush none;
    none.setNull();
    style.setBrush(none);
    fillMode_ = 0;
    return stroked;
  }
  fillMode_ = static_cast<int>(brush->fillMode());
  if (!isDefinitionBrush(brush->style())) {
    style.setBrush(*brush);
    return true;
  }

  // The fill is the definition; the class must not set one, since CSS would win over the attribute.
  style.clearBrush();
  const bool placed =
      (brush->style() == BrushStyle::Gradient || brush->style() == BrushStyle::Hatched) && !box.placement.isIdentity();
  const bool ownDefinition = brush->style() == BrushStyle::ImageTile || isRadialGradient(*brush) || placed;
  int id = ownDefinition ? 0 : getBrushId(*brush, true);
  if (id == 0) {
    id = registerBrush(*brush, true);
    switch (brush->style()) {
      case BrushStyle::Gradient: buildGradient(*brush, id, box, svg); break;
      case BrushStyle::Pattern: buildPattern(*brush, id, svg); break;
      case BrushStyle::Hatched: buildHatch(*brush, id, box, svg); break;
      default: buildPlaytag(*brush, id, box.width, box.height, transform, svg); break;
    }
  }
  fill_ = "url(#";
  getBrushIdString(id, fill_);
  fill_ += ')';
  // A hatch's tile holds the transparency of each of its colours (HatchTile.h).
  const std::uint8_t alpha = brush->style() == BrushStyle::Hatched ? Brush::kOpaque : brush->alpha();
  fillOpacity_ = alpha == Brush::kOpaque ? 1.0f : alpha == Brush::kTransparent ? 0.0f : (255 - alpha) / 255.0f;
  return true;
}

void StyleTracker::applyStyle(zvt::ZVSVG& svg) {
  if (!fill_.empty()) svg.setAttribute(SVGAttribute::Fill, fill_);
  if (fillMode_ == static_cast<int>(ZVPolyFillModetag::Alternate)) svg.setAttribute(SVGAttribute::FillRule, "evenodd");
  if (fillOpacity_ != 1) svg.setDoubleAttribute(SVGAttribute::FillOpacity, fillOpacity_);
  if (const zvt::ZVStyleClass* entry = styleMap_.classOfWorkingStyle())
    svg.setAttribute(SVGAttribute::Class, "zvt" + std::to_string(entry->number()));
}

// --- definitions -------------------------------------------------------------------------------------------------

void StyleTracker::buildGradient(const Brush& brush, int id, const ShapeBox& box, zvt::ZVSVG& svg) {
  zvt::ZVSVG& defs = svg.definitions();
  String name;
  getBrushIdString(id, name);
  const SOGRADIENTtag& gradient = brush.gradient();
  const bool radial = isRadialGradient(brush);
  // A gradient is given in the shape's own box, which the page's mirror group mirrors with the shape: on a mirrored
  // page it is written as it is given, and mirrored there once. The box goes in as a map of the unit square onto it
  // in the shape's own units, and from there to the units the shape is written in, which means the same as a
  // gradient in the shape's bounding box as long as the two are one: some readers misplace a radial gradient in the
  // bounding box of a shape that a group turns by other than quarter turns, and a shape mapped onto the page has
  // the bounding box of its image, not of its own box.
  const bool inUnitSquare = radial || !box.placement.isIdentity();
  const auto unitSquare = [&] {
    defs.setAttribute(SVGAttribute::GradientUnits, "userSpaceOnUse");
    defs.setMatrixAttribute(
        SVGAttribute::GradientTransform,
        box.placement * zvt::Matrix{static_cast<double>(box.width), 0, 0, static_cast<double>(box.height),
                                    static_cast<double>(box.left), static_cast<double>(box.top)});
  };
  if (radial) {
    defs.beginRadialGradient(name.c_str());
    unitSquare();
    const float cx = gradient.xPercent / 100.0f;
    const float cy = gradient.yPercent / 100.0f;
    const auto distance = static_cast<float>(std::hypot(double{cx} - 0.5, double{cy} - 0.5));
    defs.setDoubleAttribute(SVGAttribute::Cx, cx);
    defs.setDoubleAttribute(SVGAttribute::Cy, cy);
    defs.setDoubleAttribute(SVGAttribute::R, distance + 0.5);
  } else {
    defs.beginLinearGradient(name.c_str());
    // Whole turns change nothing, and taking them off first keeps a document's huge angle inside the integers.
    const int angle = gradient.angle % kDegreesPerTurn * kTenthsPerDegree;
    const auto [x1, y1, x2, y2] = zvt::linearGradientVector(angle, gradient.xPercent);
    if (inUnitSquare) {
      // Every end is given, in the unit square: a percentage there would count in the viewport.
      unitSquare();
      defs.setDoubleAttribute(SVGAttribute::X1, percent(x1).fraction);
      defs.setDoubleAttribute(SVGAttribute::Y1, percent(y1).fraction);
      defs.setDoubleAttribute(SVGAttribute::X2, percent(x2).fraction);
      defs.setDoubleAttribute(SVGAttribute::Y2, percent(y2).fraction);
    } else {
      if (x1 != 0) defs.setPercentageAttribute(SVGAttribute::X1, percent(x1));
      if (y1 != 0) defs.setPercentageAttribute(SVGAttribute::Y1, percent(y1));
      if (x2 != 100) defs.setPercentageAttribute(SVGAttribute::X2, percent(x2));
      if (y2 != 0) defs.setPercentageAttribute(SVGAttribute::Y2, percent(y2));
    }
    defs.setAttribute(SVGAttribute::SpreadMethod, "reflect");
  }
  // The host's stops run from the far end: 0% of the host is offset 1.
  for (std::size_t i = brush.gradientStopCount(); i-- > 0;)
    defs.stop(zvt::RGBColor(brush.gradientStopColor(i), 0), 1 - brush.gradientStopPercent(i) / 100.0f);
  if (radial)
    defs.endRadialGradient();
  else
    defs.endLinearGradient();
}

void StyleTracker::buildPattern(const Brush& brush, int id, zvt::ZVSVG& svg) {
  const zvt::PatternBitmap& bitmap = brush.pattern();
  const int w = zvt::saturate(static_cast<float>(bitmap.width) / xScale_);
  const int h = zvt::saturate(static_cast<float>(bitmap.height) / yScale_);
  if (w == 0 || h == 0) {
    log_.logWarning("Filter produced a 0 width and/or 0 height pattern brush");
    return;
  }
  zvt::ZVSVG& defs = svg.definitions();
  String name;
  getBrushIdString(id, name);
  defs.beginPattern(w, h, name.c_str());
  defs.setAttribute(SVGAttribute::PatternUnits, "userSpaceOnUse");

  // One image per distinct pattern for the tracker's life; each context's pattern shows it.
  auto found = patternImages_.find(brush);
  if (found == patternImages_.end()) {
    if (getBrushId(brush, false) == 0) registerBrush(brush, false);
    String reference;
    if (zvt::OutputStream* stream = document_.openResource(zvt::ResourceType::Png, "pat", &reference)) {
      const zvt::PngPalette palette = {brush.color(), brush.backgroundColor()};
      const bool masked = brush.drawMode() == zvt::DrawMode::Mask;
      zvt::PNGWriter::writeIndexed(*stream, bitmap.width, bitmap.height, bitmap.bitDepth, bitmap.bytesPerRow,
                                   bitmap.rows, palette, masked);
      document_.closeResource(stream);
    }
    found = patternImages_.emplace(brush, reference).first;
  }
  defs.image(found->second.c_str(), 0, 0, w, h);
  defs.endPattern();
}

zvt::String StyleTracker::imageResource(const zvt::BitmapPixels& bitmap) {
  String reference;
  if (zvt::OutputStream* stream = document_.openResource(zvt::ResourceType::Png, "img", &reference)) {
    zvt::PNGWriter::writeRgb(*stream, bitmap.width, bitmap.height, bitmap.pixels);
    document_.closeResource(stream);
  }
  return reference;
}

void StyleTracker::buildHatch(const Brush& brush, int id, const ShapeBox& box, zvt::ZVSVG& svg) {
  // The tile is the outermost page's own pixels, as the screen draws it in an embedded drawing too.
  const float outerX = current_ ? current_->outerXScale_ : 1;
  const float outerY = current_ ? current_->outerYScale_ : 1;
  const std::optional<zvt::HatchTile> tile = zvt::hatchTile(brush, xScale_ * outerX, yScale_ * outerY);
  if (!tile) {
    log_.logWarning("Filter produced a 0 width and/or 0 height hatch brush");
    return;
  }
  zvt::ZVSVG& defs = svg.definitions();
  String name;
  getBrushIdString(id, name);
  defs.beginPattern(tile->width, tile->height, name.c_str());
  defs.setAttribute(SVGAttribute::PatternUnits, "userSpaceOnUse");
  // A shape written on the page outside its groups takes their map along, so that its tiles lie as inside them.
  if (!box.placement.isIdentity())
    defs.setMatrixAttribute(SVGAttribute::PatternTransform, box.placement * tile->turn());
  else if (tile->turned)
    defs.setAttribute(SVGAttribute::PatternTransform, "rotate(" + text(zvt::HatchTile::kDiagonalTurn) + " " +
                                                          text(tile->centreX()) + " " + text(tile->centreY()) + ")");
  const String colour = zvt::RGBColor(brush.color(), 0).toInternetString();
  if (tile->solid) {
    hatchBand(defs, 0, 0, tile->width, tile->height, colour, tile->lineOpacity);
  } else {
    if (tile->backgroundOpacity > 0)
      hatchBand(defs, 0, 0, tile->width, tile->height, zvt::RGBColor(brush.backgroundColor(), 0).toInternetString(),
                tile->backgroundOpacity);
    // The bands meet without overlapping, so that a translucent cross is as transparent where they cross.
    if (tile->acrossBand > 0) hatchBand(defs, 0, 0, tile->width, tile->acrossBand, colour, tile->lineOpacity);
    if (tile->downBand > 0)
      hatchBand(defs, 0, tile->acrossBand, tile->downBand, tile->height - tile->acrossBand, colour, tile->lineOpacity);
  }
  defs.endPattern();
}

void StyleTracker::hatchBand(zvt::ZVSVG& svg, int x, int y, int width, int height, const String& colour,
                             double opacity) {
  svg.rect(x, y, width, height);
  svg.setAttribute(SVGAttribute::Fill, colour);
  if (opacity != 1) svg.setDoubleAttribute(SVGAttribute::FillOpacity, opacity);
  svg.setAttribute(SVGAttribute::Stroke, "none");
}

void StyleTracker::buildPlaytag(const Brush& brush, int id, int width, int height, const zvt::TransformStack* transform,
                                zvt::ZVSVG& svg) {
  auto* block = const_cast<ZQRDGENINFOtag*>(brush.playtagGen());  // the host's block; the callback takes it so
  ZQRDDRAWGRAPHICtag record = graphicRecord(brush, block);
  sendGraphicMessage(block, ParentMessage::GraphicSize, record);
  const std::uint32_t W = record.object.naturalWidth;
  const std::uint32_t H = record.object.naturalHeight;

  const SOIMAGETILEtag& tile = brush.playtagTile();
  const bool fitBoth = fitsBoth(tile);
  const TileSize size = fitTile(tileFromGraphic(tile, W, H, xScale_, yScale_), tile, width, height);
  const std::uint32_t dw = displayExtent(size.width, W);
  const std::uint32_t dh = displayExtent(size.height, H);
  record.target = {0, 0, static_cast<int>(dw), static_cast<int>(dh)};
  record.object.displayWidth = dw;
  record.object.displayHeight = dh;

  String name;
  getBrushIdString(id, name);
  svg.beginDefinitions();
  // A graphic or tile without size has nothing to scale: the pattern stays empty and nothing is drawn.
  const bool drawable = dw > 0 && dh > 0 && size.width > 0 && size.height > 0;
  const PatternScale scale = openPlaytagPattern(svg, size, dw, dh, fitBoth, drawable, transform, name);
  if (drawable) drawPlaytagContents(svg, brush, block, record, scale.sx, scale.sy);
  svg.endPattern();
  svg.endDefinitions();
}

void StyleTracker::drawPlaytagContents(zvt::ZVSVG& svg, const Brush& brush, ZQRDGENINFOtag* block,
                                       ZQRDDRAWGRAPHICtag& record, float sx, float sy) {
  const bool scaled = sx != 1 || sy != 1;
  if (scaled) {
    const zvt::Matrix scale = zvt::Matrix::scaling(sx, sy);
    svg.beginGroup(&scale, nullptr, nullptr);
  }
  const auto& effect = brush.playtagRenderEffect();
  const bool filtered = effect && !effect->isNull();
  if (filtered) {
    applyRenderEffect(svg, *effect, kOwnEffectId);
    svg.beginGroup(nullptr, nullptr, nullptr);
    svg.setAttribute(SVGAttribute::Filter, filterUrl_);
  }
  sendGraphicMessage(block, ParentMessage::DrawGraphic, record);
  if (filtered) {
    resetRenderEffect();
    svg.endGroup();
  }
  if (scaled) svg.endGroup();
}

// --- render effects ----------------------------------------------------------------------------------------------

String& StyleTracker::getRenderEffectURL(std::uint32_t id, String& text) const {
  text += "url(#fil" + hexadecimal(id) + ")";
  return text;
}

void StyleTracker::writeRenderEffect(zvt::ZVSVG& svg, const zvt::RenderEffect& effect, std::uint32_t id) {
  if (effect.isNull() || !writtenFilters_.insert(id).second) return;
  zvt::ZVSVG& defs = svg.definitions();
  defs.beginFilter(("fil" + hexadecimal(id)).c_str());
  defs.setAttribute(SVGAttribute::ColorInterpolationFilters, "sRGB");
  // Duotone reads the grey image that the grayscale part makes, so it always comes with one.
  if (effect.hasGrayscale() || effect.duotoneColors()) writeGrayscale(defs, effect);
  writeDuotone(defs, effect);
  writeBiLevel(defs, effect);
  if (effect.brightnessPercent() || effect.contrastPercent()) writeLuminance(defs, effect);
  defs.endFilter();
}

void StyleTracker::applyRenderEffect(zvt::ZVSVG& svg, const zvt::RenderEffect& effect, std::uint32_t id) {
  if (effect.isNull()) return;
  if (id == kOwnEffectId) id = effect.id();
  writeRenderEffect(svg, effect, id);
  filterUrl_.clear();
  getRenderEffectURL(id, filterUrl_);
}

void StyleTracker::writeGrayscale(zvt::ZVSVG& defs, const zvt::RenderEffect&) {
  defs.colorMatrix("saturate", "0", "SourceGraphic", "grayscale");
}

void StyleTracker::writeBiLevel(zvt::ZVSVG& defs, const zvt::RenderEffect& effect) {
  if (!effect.bilevelThreshold()) return;
  writeGrayscale(defs, effect);
  const float gain = zvt::bilevelGain(effect);
  defs.colorMatrix("matrix", colourMatrix(gain, gain, gain).c_str(), nullptr, nullptr);
  defs.beginComponentTransfer(nullptr, nullptr);
  for (const char channel : {'R', 'G', 'B'}) defs.transferFunction(channel, "discrete", kBilevelTable);
  defs.endComponentTransfer();
}

void StyleTracker::writeDuotone(zvt::ZVSVG& defs, const zvt::RenderEffect& effect) {
  const auto& duotone = effect.duotoneColors();
  if (!duotone) return;
  const auto channels = [](ColorRef colour) {
    return colourMatrix((colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
  };
  const zvt::RenderEffect::Duotone& colours = *duotone;
  defs.colorMatrix("matrix", channels(colours.white).c_str(), "grayscale", "blend");
  if (colours.black == 0) return;
  defs.beginComponentTransfer("grayscale", "invert");
  for (const char channel : {'R', 'G', 'B'}) defs.transferFunction(channel, "table", "1 0");
  defs.endComponentTransfer();
  defs.colorMatrix("matrix", channels(colours.black).c_str(), "invert", "base");
  defs.compositeArithmetic("blend", "base", nullptr, 0, 1, 1, 0);
}

void StyleTracker::writeLuminance(zvt::ZVSVG& defs, const zvt::RenderEffect& effect) {
  const auto [slope, intercept] = zvt::luminanceTransfer(effect);
  defs.beginComponentTransfer(nullptr, nullptr);
  for (const char channel : {'R', 'G', 'B'}) defs.linearTransferFunction(channel, slope, intercept);
  defs.endComponentTransfer();
}

// --- the parent callback -------------------------------------------------------------------------------------------

std::uint32_t sendGraphicMessage(ZQRDGENINFOtag* block, ParentMessage message, ZQRDDRAWGRAPHICtag& record) {
  if (!block || !block->parent) return 0xFFFFFFFF;
  return block->parent(block, static_cast<std::uint32_t>(message), 0, &record);
}

}  // namespace vecttosvg
