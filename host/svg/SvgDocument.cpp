#include "host/svg/SvgDocument.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "host/svg/SvgText.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"

namespace host::svg {

using zvt::SVGAttribute;
using zvt::SVGWriter;

namespace {

struct AttributeName {
  SVGAttribute id;
  const char* name;
};

constexpr std::array kAttributeNames = {
    AttributeName{SVGAttribute::Class, "class"},
    AttributeName{SVGAttribute::ClipRule, "clip-rule"},
    AttributeName{SVGAttribute::ColorInterpolationFilters, "color-interpolation-filters"},
    AttributeName{SVGAttribute::Cx, "cx"},
    AttributeName{SVGAttribute::Cy, "cy"},
    AttributeName{SVGAttribute::Fill, "fill"},
    AttributeName{SVGAttribute::FillOpacity, "fill-opacity"},
    AttributeName{SVGAttribute::FillRule, "fill-rule"},
    AttributeName{SVGAttribute::Filter, "filter"},
    AttributeName{SVGAttribute::GradientTransform, "gradientTransform"},
    AttributeName{SVGAttribute::GradientUnits, "gradientUnits"},
    AttributeName{SVGAttribute::PatternContentUnits, "patternContentUnits"},
    AttributeName{SVGAttribute::PatternTransform, "patternTransform"},
    AttributeName{SVGAttribute::PatternUnits, "patternUnits"},
    AttributeName{SVGAttribute::R, "r"},
    AttributeName{SVGAttribute::ShapeRendering, "shape-rendering"},
    AttributeName{SVGAttribute::SpreadMethod, "spreadMethod"},
    AttributeName{SVGAttribute::Stroke, "stroke"},
    AttributeName{SVGAttribute::StrokeWidth, "stroke-width"},
    AttributeName{SVGAttribute::Transform, "transform"},
    AttributeName{SVGAttribute::X1, "x1"},
    AttributeName{SVGAttribute::X2, "x2"},
    AttributeName{SVGAttribute::Y1, "y1"},
    AttributeName{SVGAttribute::Y2, "y2"},
};

const char* attributeName(SVGAttribute id) {
  const auto* found = std::find_if(kAttributeNames.begin(), kAttributeNames.end(),
                                   [id](const AttributeName& entry) { return entry.id == id; });
  if (found == kAttributeNames.end())
    throw zvt::IllegalArgumentException("SVG attribute " + std::to_string(static_cast<int>(id)) + " is not known");
  return found->name;
}

/// The rules for hairlines stand under this condition, which a reader without the property passes over whole.
constexpr const char* kHairlineCondition = "@supports (vector-effect:non-scaling-stroke)";
constexpr std::size_t kMaxNesting = 16;  // drawings inside drawings; far beyond any real document

std::string number(double value) { return SVGWriter::number(value); }

std::string matrixText(const zvt::Matrix& m) {
  std::string text = "matrix(";
  for (const double factor : {m.a, m.b, m.c, m.d}) {
    SVGWriter::appendNumber(text, factor, SVGWriter::kFactorDecimals);
    text += ' ';
  }
  SVGWriter::appendNumber(text, m.tx);
  text += ' ';
  SVGWriter::appendNumber(text, m.ty);
  return text + ")";
}

/// Sets an attribute, replacing an earlier value of the same name.
void set(pugi::xml_node node, const char* name, std::string_view value) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) attribute = node.append_attribute(name);
  if (isPlainXmlText(value)) {
    attribute.set_value(value.data(), value.size());  // spares a copy of a long point list
  } else {
    attribute.set_value(xmlText(value).c_str());
  }
}

void set(pugi::xml_node node, const char* name, double value) { set(node, name, number(value)); }

/// Saves a document straight onto the end of a string, which for a large drawing spares copies of all of its text.
class TextWriter final : public pugi::xml_writer {
public:
  explicit TextWriter(std::string& text) : text_(text) {}
  void write(const void* data, std::size_t size) override { text_.append(static_cast<const char*>(data), size); }

private:
  std::string& text_;
};

std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 3; ++k) word = word << 8 | (k < left ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) out += k <= left ? kDigits[(word >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return out;
}

const char* capName(zvt::PenEndCap cap) {
  switch (cap) {
    case zvt::PenEndCap::Square: return "square";
    case zvt::PenEndCap::Flat: return "butt";
    case zvt::PenEndCap::Round: break;
  }
  return "round";
}

const char* joinName(zvt::PenJoin join) {
  switch (join) {
    case zvt::PenJoin::Bevel: return "bevel";
    case zvt::PenJoin::Miter: return "miter";
    case zvt::PenJoin::Round: break;
  }
  return "round";
}

/// The pen's dashes and gaps in the drawing's units, as the stroke draws them with the pen's caps.
std::vector<double> dashPattern(const zvt::Pen& pen) {
  const double width = std::max(pen.width(), 1);
  std::vector<double> lengths;
  if (pen.style() == zvt::PenStyle::UserDash) {
    lengths.assign(pen.dashes().begin(), pen.dashes().end());
  } else {
    for (const double length : zvt::devicePattern(pen.style())) lengths.push_back(length * width);
  }
  if (lengths.empty()) return lengths;
  return zvt::strokedDashes(lengths, width, pen.endCap());
}

void appendOpacity(std::string& css, const char* property, std::uint8_t alpha) {
  if (alpha == zvt::Brush::kOpaque) return;
  css += property;
  css += ':';
  SVGWriter::appendNumber(css, zvt::RGBColor(0, alpha).opacity());
  css += ';';
}

}  // namespace

std::string cssDeclarations(const zvt::BasicStyle& style) {
  std::string css;
  if (style.isPenSet()) {
    const zvt::Pen* pen = style.pen();
    if (!pen || pen->isNull()) {
      css += "stroke:none;";
    } else {
      css += "stroke:" + zvt::RGBColor(pen->color(), 0).toInternetString() + ";";
      appendOpacity(css, "stroke-opacity", pen->alpha());
      css += "stroke-width:" + number(pen->width()) + ";";
      css += std::string("stroke-linecap:") + capName(pen->endCap()) + ";";
      css += std::string("stroke-linejoin:") + joinName(pen->join()) + ";";
      const std::vector<double> dashes = dashPattern(*pen);
      if (!dashes.empty()) {
        css += "stroke-dasharray:";
        for (std::size_t i = 0; i < dashes.size(); ++i) css += (i ? "," : "") + number(dashes[i]);
        css += ";";
      }
    }
  }
  // An unset brush is left to the element's own fill attribute: a class would override it.
  if (style.isBrushSet()) {
    const zvt::Brush* brush = style.brush();
    if (!brush || brush->isNull()) {
      css += "fill:none;";
    } else {
      css += "fill:" + zvt::RGBColor(brush->color(), 0).toInternetString() + ";";
      appendOpacity(css, "fill-opacity", brush->alpha());
    }
  }
  if (!css.empty()) css.pop_back();
  return css;
}

namespace {

/// A hairline's stroke, one device pixel at any size, for the readers that can draw it so.
std::string hairlineDeclarations(const zvt::BasicStyle& style) {
  if (!style.hairline() || !style.isPenSet() || !style.pen() || style.pen()->isNull()) return {};
  return "stroke-width:1px;vector-effect:non-scaling-stroke";
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------

class SvgDocument::StyleClass final : public zvt::ZVStyleClass {
public:
  StyleClass(unsigned number, std::string declarations, std::string hairline)
      : number_(number), declarations_(std::move(declarations)), hairline_(std::move(hairline)) {}
  unsigned number() const override { return number_; }
  const std::string& declarations() const { return declarations_; }
  /// What a reader that keeps strokes a device pixel wide puts in place of the width, or nothing.
  const std::string& hairline() const { return hairline_; }

private:
  unsigned number_;
  std::string declarations_;
  std::string hairline_;
};

class SvgDocument::Resource final : public zvt::OutputStream {
public:
  explicit Resource(std::string reference) : reference_(std::move(reference)) {}
  void write(std::span<const std::byte> bytes) override {
    bytes_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  const std::string& reference() const { return reference_; }
  const std::string& bytes() const { return bytes_; }

private:
  std::string reference_;
  std::string bytes_;
};

/// One writer of a drawing: the main content or the definitions. It keeps the elements it has open, innermost
/// last, and the element it opened last, on which attributes land.
class SvgDocument::Writer final : public zvt::ZVSVG {
public:
  /// `base` is where the writer's content goes; for the definitions a <defs> element is made in `owner` on first
  /// need.
  Writer(SvgDocument& document, pugi::xml_node base, pugi::xml_node owner, Writer* definitions)
      : document_(document), base_(base), owner_(owner), definitions_(definitions) {}

  void setAttribute(SVGAttribute id, std::string_view text) override { set(last_, attributeName(id), text); }
  void setIntegerAttribute(SVGAttribute id, int value) override { set(last_, attributeName(id), value); }
  void setDoubleAttribute(SVGAttribute id, double value) override { set(last_, attributeName(id), value); }
  void setMatrixAttribute(SVGAttribute id, const zvt::Matrix& m) override {
    set(last_, attributeName(id), matrixText(m));
  }
  void setPercentageAttribute(SVGAttribute id, const zvt::Percentage& value) override {
    set(last_, attributeName(id), value.text());
  }

  void beginGroup(const zvt::Matrix* matrix, const char* id, const char* clipReference) override {
    pugi::xml_node group = open("g", id ? id : "");
    if (id) set(group, "id", document_.uniqueGroupId(id));
    if (matrix && !matrix->isIdentity()) set(group, "transform", matrixText(*matrix));
    if (clipReference) set(group, "clip-path", clipReference);
  }
  void beginGroup(const zvt::TransformStack& transform, const char* id) override {
    const zvt::Matrix matrix = transform.matrix();
    beginGroup(&matrix, id, nullptr);
  }
  void endGroup() override { close("g"); }
  zvt::ZVSVG& definitions() override { return definitions_ ? *definitions_ : *this; }
  void beginDefinitions() override { open("defs"); }
  void endDefinitions() override { close("defs"); }
  void beginSymbol(const char* name, const GDIRECTtag& box) override {
    pugi::xml_node symbol = open("symbol");
    set(symbol, "id", name);
    set(symbol, "viewBox",
        number(box.left) + " " + number(box.top) + " " + number(zvt::subSat(box.right, box.left)) + " " +
            number(zvt::subSat(box.bottom, box.top)));
    set(symbol, "overflow", "visible");
  }
  void endSymbol() override { close("symbol"); }
  void useSymbol(const char* reference, int x, int y, int width, int height) override {
    // Only references into this document: a use of anything else would fetch it.
    if (!reference || reference[0] != '#') return;
    pugi::xml_node use = leaf("use");
    set(use, "href", reference);
    setBox(use, x, y, width, height);
  }
  void beginClipPath(const char* id) override {
    pugi::xml_node clip = open("clipPath");
    if (id) set(clip, "id", id);
  }
  void endClipPath() override { close("clipPath"); }

  void image(const char* reference, int x, int y, int width, int height) override {
    const std::string source = document_.imageSource(reference ? reference : "");
    if (source.empty()) return;
    pugi::xml_node image = leaf("image");
    set(image, "href", source);
    setBox(image, x, y, width, height);
    set(image, "preserveAspectRatio", "none");
    // An enlarged bitmap keeps its pixels sharp, as the screen draws it.
    set(image, "image-rendering", "pixelated");
  }
  void path(const SVGWriter::Path& path) override { set(leaf("path"), "d", path.data()); }
  void rect(int x, int y, int width, int height) override { setBox(leaf("rect"), x, y, width, height); }
  void roundRect(int x, int y, int width, int height, int rx, int ry) override {
    pugi::xml_node rect = leaf("rect");
    setBox(rect, x, y, width, height);
    setNumbers(rect, {{"rx", rx}, {"ry", ry}});
  }
  void circle(int cx, int cy, int r) override { setNumbers(leaf("circle"), {{"cx", cx}, {"cy", cy}, {"r", r}}); }
  void ellipse(int cx, int cy, int rx, int ry) override {
    setNumbers(leaf("ellipse"), {{"cx", cx}, {"cy", cy}, {"rx", rx}, {"ry", ry}});
  }
  void line(int x1, int y1, int x2, int y2) override {
    setNumbers(leaf("line"), {{"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}});
  }
  void beginPolyline() override { leaf("polyline"); }
  void beginPolygon() override { leaf("polygon"); }
  void points(const GDIPOINTtag* points, unsigned count) override {
    // Written in place: a long outline would otherwise make three short-lived strings for every point.
    std::string text;
    for (unsigned i = 0; i < count; ++i) {
      if (i) text += ' ';
      SVGWriter::appendNumber(text, points[i].x);
      text += ',';
      SVGWriter::appendNumber(text, points[i].y);
    }
    set(last_, "points", text);
  }
  void endPolyline() override {}
  void endPolygon() override {}

  void beginLinearGradient(const char* id) override { set(open("linearGradient"), "id", id ? id : ""); }
  void endLinearGradient() override { close("linearGradient"); }
  void beginRadialGradient(const char* id) override { set(open("radialGradient"), "id", id ? id : ""); }
  void endRadialGradient() override { close("radialGradient"); }
  void stop(const zvt::RGBColor& color, float offset) override {
    pugi::xml_node stop = leaf("stop");
    set(stop, "offset", offset);
    set(stop, "stop-color", color.toInternetString());
    if (color.alpha != zvt::Brush::kOpaque) set(stop, "stop-opacity", color.opacity());
  }
  void beginPattern(int width, int height, const char* id) override {
    pugi::xml_node pattern = open("pattern");
    set(pattern, "id", id ? id : "");
    set(pattern, "width", width);
    set(pattern, "height", height);
  }
  void endPattern() override { close("pattern"); }
  void beginFilter(const char* id) override { set(open("filter"), "id", id ? id : ""); }
  void endFilter() override { close("filter"); }
  void beginComponentTransfer(const char* input, const char* result) override {
    setPrimitive(open("feComponentTransfer"), input, nullptr, result);
  }
  void endComponentTransfer() override { close("feComponentTransfer"); }
  void transferFunction(char channel, const char* type, const char* tableValues) override {
    pugi::xml_node function = leaf(functionName(channel));
    set(function, "type", type ? type : "identity");
    if (tableValues) set(function, "tableValues", tableValues);
  }
  void linearTransferFunction(char channel, double slope, double intercept) override {
    pugi::xml_node function = leaf(functionName(channel));
    set(function, "type", "linear");
    set(function, "slope", slope);
    set(function, "intercept", intercept);
  }
  void colorMatrix(const char* type, const char* values, const char* input, const char* result) override {
    pugi::xml_node matrix = leaf("feColorMatrix");
    set(matrix, "type", type ? type : "matrix");
    if (values) set(matrix, "values", values);
    setPrimitive(matrix, input, nullptr, result);
  }
  void compositeArithmetic(const char* input, const char* input2, const char* result, double k1, double k2, double k3,
                           double k4) override {
    pugi::xml_node composite = leaf("feComposite");
    setPrimitive(composite, input, input2, result);
    set(composite, "operator", "arithmetic");
    setNumbers(composite, {{"k1", k1}, {"k2", k2}, {"k3", k3}, {"k4", k4}});
  }

  /// Closes whatever is still open, as the end of its drawing does.
  void closeAll() {
    open_.clear();
    reopenFrom_ = kNothingToReopen;
  }
  /// The element that new content goes into.
  pugi::xml_node container() {
    reopenBehindPlaced();
    return innermost();
  }
  /// The element opened last, as it stands, or the base.
  pugi::xml_node innermost() { return open_.empty() ? base() : open_.back().node; }
  /// Makes an element that text or links add. It skips the transform groups that are open, since its coordinates
  /// have been transformed already, and follows what they hold, so that it keeps its place in the drawing order.
  pugi::xml_node addOutsideTransforms(const char* name) {
    const std::size_t first = firstTransformGroup();
    pugi::xml_node parent = first == 0 ? base() : open_[first - 1].node;
    if (first < open_.size()) reopenFrom_ = std::min(reopenFrom_, first);
    last_ = parent.append_child(name);
    return last_;
  }

private:
  static const char* functionName(char channel) {
    switch (channel) {
      case 'R': return "feFuncR";
      case 'G': return "feFuncG";
      default: return "feFuncB";
    }
  }

  pugi::xml_node base() {
    if (!base_) base_ = owner_.prepend_child("defs");
    return base_;
  }
  /// An element this writer keeps open, and the id its caller asked for, which a copy of it asks for again.
  struct Open {
    pugi::xml_node node;
    std::string wantedId;
  };

  std::size_t firstTransformGroup() const {
    for (std::size_t i = 0; i < open_.size(); ++i) {
      const std::string_view id = open_[i].node.attribute("id").value();
      if (std::string_view(open_[i].node.name()) == "g" && id.starts_with("zvt-xf")) return i;
    }
    return open_.size();
  }
  /// Content placed outside the open transform groups now follows them in their parent; what comes next goes into
  /// copies of them opened after it, or it would be drawn under content that was placed before it.
  void reopenBehindPlaced() {
    if (reopenFrom_ >= open_.size()) {
      reopenFrom_ = kNothingToReopen;
      return;
    }
    pugi::xml_node parent = reopenFrom_ == 0 ? base() : open_[reopenFrom_ - 1].node;
    for (std::size_t i = reopenFrom_; i < open_.size(); ++i) {
      pugi::xml_node copy = parent.append_child(open_[i].node.name());
      for (const pugi::xml_attribute attribute : open_[i].node.attributes())
        copy.append_attribute(attribute.name()).set_value(attribute.value());
      if (!open_[i].wantedId.empty())
        copy.attribute("id").set_value(document_.uniqueGroupId(open_[i].wantedId).c_str());
      open_[i].node = parent = copy;
    }
    reopenFrom_ = kNothingToReopen;
  }
  pugi::xml_node leaf(const char* name) {
    last_ = container().append_child(name);
    return last_;
  }
  pugi::xml_node open(const char* name, std::string wantedId = {}) {
    pugi::xml_node node = leaf(name);
    open_.push_back({node, std::move(wantedId)});
    return node;
  }
  /// Closes the innermost open element when it is one of this kind; a close that matches nothing is dropped, so
  /// that an unbalanced caller cannot close what it did not open.
  void close(std::string_view name) {
    if (!open_.empty() && name == open_.back().node.name()) open_.pop_back();
  }
  static void setNumbers(pugi::xml_node node, std::initializer_list<std::pair<const char*, double>> values) {
    for (const auto& [name, value] : values) set(node, name, value);
  }
  static void setBox(pugi::xml_node node, int x, int y, int width, int height) {
    setNumbers(node, {{"x", x}, {"y", y}, {"width", width}, {"height", height}});
  }
  static void setPrimitive(pugi::xml_node node, const char* input, const char* input2, const char* result) {
    if (input) set(node, "in", input);
    if (input2) set(node, "in2", input2);
    if (result) set(node, "result", result);
  }

  static constexpr std::size_t kNothingToReopen = static_cast<std::size_t>(-1);

  SvgDocument& document_;
  pugi::xml_node base_;
  pugi::xml_node owner_;
  Writer* definitions_;
  std::vector<Open> open_;
  std::size_t reopenFrom_ = kNothingToReopen;
  pugi::xml_node last_;
};

class SvgDocument::Drawing final : public zvt::ZVHTML5Drawing {
public:
  Drawing(SvgDocument& document, pugi::xml_node element)
      : element_(element),
        definitions_(document, pugi::xml_node(), element, nullptr),
        main_(document, element, element, &definitions_) {}

  zvt::ZVSVG& svg() override { return main_; }
  void setTextRange(std::uint32_t first, std::uint32_t last) override {
    firstText_ = first;
    lastText_ = last;
  }
  void beginPlacement(const zvt::TransformStack&) override { ++placements_; }
  void endPlacement() override {
    if (placements_ > 0) --placements_;
  }
  void linkArea(int x1, int y1, int x2, int y2, const zvt::WString& target, const zvt::WString& title) override {
    const GDIPOINTtag corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    linkArea(corners, 4, target, title);
  }
  void linkArea(const GDIPOINTtag* points, int count, const zvt::WString& target, const zvt::WString& title) override {
    const std::string href = zvt::toUtf8(target);
    if (count < 1 || !isSafeLink(href)) return;
    pugi::xml_node link = main_.addOutsideTransforms("a");
    set(link, "href", href);
    if (!title.empty()) link.append_child("title").text().set(xmlText(zvt::toUtf8(title)).c_str());
    pugi::xml_node area = link.append_child("polygon");
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? " " : "") + number(points[i].x) + "," + number(points[i].y);
    set(area, "points", text);
    // Invisible, but it takes the pointer.
    set(area, "fill", "none");
    set(area, "stroke", "none");
    set(area, "pointer-events", "all");
  }

  pugi::xml_node element() const { return element_; }
  Writer& writer() { return main_; }
  void close() {
    main_.closeAll();
    definitions_.closeAll();
  }
  std::uint32_t firstText() const { return firstText_; }
  std::uint32_t lastText() const { return lastText_; }

private:
  pugi::xml_node element_;
  Writer definitions_;
  Writer main_;
  std::uint32_t firstText_ = 0;
  std::uint32_t lastText_ = 0;
  int placements_ = 0;
};

// ---------------------------------------------------------------------------------------------------------------

SvgDocument::SvgDocument() {
  root_ = xml_.append_child("svg");
  root_.append_attribute("xmlns").set_value("http://www.w3.org/2000/svg");
}

SvgDocument::~SvgDocument() = default;

zvt::ZVHTML5Drawing* SvgDocument::currentDrawing() { return drawings_.empty() ? nullptr : drawings_.back().get(); }

zvt::ZVHTML5Drawing* SvgDocument::beginDrawing(int x, int y, int width, int height, bool clip, int, bool,
                                               const zvt::TransformStack&, const char16_t* name) {
  // A document that embeds itself would nest without end; deeper drawings are refused.
  if (drawings_.size() >= kMaxNesting) return nullptr;
  width = std::max(width, 1);
  height = std::max(height, 1);
  pugi::xml_node element;
  if (drawings_.empty()) {
    // Top-level drawings stack downwards, each at the left edge.
    element = root_.append_child("svg");
    x = 0;
    y = height_;
    width_ = std::max(width_, width);
    height_ += height;
  } else {
    element = drawings_.back()->writer().container().append_child("svg");
  }
  set(element, "x", x);
  set(element, "y", y);
  set(element, "width", width);
  set(element, "height", height);
  set(element, "viewBox", "0 0 " + number(width) + " " + number(height));
  set(element, "overflow", clip ? "hidden" : "visible");
  if (name && *name) set(element, "aria-label", zvt::toUtf8(name));
  drawings_.push_back(std::make_unique<Drawing>(*this, element));
  return drawings_.back().get();
}

void SvgDocument::endDrawing() {
  if (drawings_.empty()) return;
  drawings_.back()->close();
  drawings_.pop_back();
}

zvt::OutputStream* SvgDocument::openResource(zvt::ResourceType, std::string_view namePrefix, zvt::String* reference) {
  // Named by a counter alone: the prefix only makes the name readable, and only letters of it are kept.
  std::string name = "resource:";
  for (const char c : namePrefix)
    if (std::isalpha(static_cast<unsigned char>(c))) name += c;
  name += std::to_string(++resourceCount_);
  if (reference) *reference = name;
  openResources_.push_back(std::make_unique<Resource>(name));
  return openResources_.back().get();
}

void SvgDocument::closeResource(zvt::OutputStream* stream) {
  const auto found = std::find_if(openResources_.begin(), openResources_.end(),
                                  [stream](const auto& resource) { return resource.get() == stream; });
  if (found == openResources_.end()) return;
  resources_[(*found)->reference()] = "data:image/png;base64," + base64((*found)->bytes());
  openResources_.erase(found);
}

std::optional<std::pair<double, double>> SvgDocument::pixelsPerUnit() {
  if (drawings_.empty()) return std::nullopt;
  // Every drawing's viewBox is its own size, so only the groups' transforms scale; each is a matrix, as written here.
  zvt::Matrix toPicture;
  for (pugi::xml_node node = drawings_.back()->writer().innermost(); node; node = node.parent()) {
    // A pattern whose content takes the size of each shape it fills has its content scaled down to one unit for
    // the shape's box, which only the shape knows. Taken in the shape's own units instead, the content is as large
    // as a graphic that fills a shape no larger than itself.
    if (std::string_view(node.name()) == "pattern" &&
        std::string_view(node.attribute("patternContentUnits").value()) == "objectBoundingBox")
      toPicture = zvt::Matrix{};
    const char* transform = node.attribute("transform").value();
    zvt::Matrix m;
    if (std::sscanf(transform, "matrix(%lf %lf %lf %lf %lf %lf)", &m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty) == 6)
      toPicture = m * toPicture;
  }
  return std::pair{std::hypot(toPicture.a, toPicture.b), std::hypot(toPicture.c, toPicture.d)};
}

pugi::xml_node SvgDocument::addPlacedElement(const char* name) {
  return drawings_.empty() ? pugi::xml_node() : drawings_.back()->writer().addOutsideTransforms(name);
}

std::string SvgDocument::uniqueGroupId(std::string_view wanted) {
  auto taken = groupIds_.find(wanted);
  if (taken == groupIds_.end()) taken = groupIds_.emplace(std::string(wanted), 0).first;
  const unsigned count = ++taken->second;
  return count == 1 ? taken->first : taken->first + "-" + std::to_string(count);
}

std::string SvgDocument::imageSource(std::string_view reference) const {
  if (const auto found = resources_.find(reference); found != resources_.end()) return found->second;
  if (reference.starts_with("data:image/")) return std::string(reference);
  return {};
}

const zvt::ZVStyleClass* SvgDocument::classOfWorkingStyle() {
  std::string declarations = cssDeclarations(working_);
  if (declarations.empty()) return nullptr;
  std::string hairline = hairlineDeclarations(working_);
  // A hairline's class differs from that of a pen written as wide: the key holds both.
  std::string key = declarations + (hairline.empty() ? "" : "|" + hairline);
  if (const auto found = classes_.find(key); found != classes_.end()) return found->second.get();
  auto entry = std::make_unique<StyleClass>(static_cast<unsigned>(classOrder_.size() + 1), std::move(declarations),
                                            std::move(hairline));
  classOrder_.push_back(entry.get());
  return classes_.emplace(std::move(key), std::move(entry)).first->second.get();
}

std::string SvgDocument::text() const {
  // The picture's size and the style sheet stand on the root only while it is written, and come off again: the
  // document, which may be large, is written as it is rather than copied, and is left as it was.
  pugi::xml_node root = root_;
  pugi::xml_node sheet;
  const zvt::ScopeExit restore([&] {
    for (const char* name : {"width", "height", "viewBox"}) root.remove_attribute(name);
    if (sheet) root.remove_child(sheet);
  });
  set(root, "width", std::max(width_, 1));
  set(root, "height", std::max(height_, 1));
  set(root, "viewBox", "0 0 " + number(std::max(width_, 1)) + " " + number(std::max(height_, 1)));
  if (!classOrder_.empty()) {
    std::string rules;
    std::string hairlines;
    for (const StyleClass* entry : classOrder_) {
      const std::string selector = ".zvt" + std::to_string(entry->number());
      rules += selector + "{" + entry->declarations() + "}\n";
      if (!entry->hairline().empty()) hairlines += selector + "{" + entry->hairline() + "}";
    }
    // A reader without the property keeps the width written; one with it, a device pixel at any size.
    if (!hairlines.empty()) rules += std::string(kHairlineCondition) + "{" + hairlines + "}\n";
    sheet = root.prepend_child("style");
    sheet.append_child(pugi::node_pcdata).set_value(rules.c_str());
  }
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  TextWriter writer(text);
  xml_.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return text;
}

}  // namespace host::svg
