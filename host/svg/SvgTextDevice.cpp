#include "host/svg/SvgTextDevice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>

#include "host/svg/SvgText.h"
#include "zvt/base/String.h"
#include "zvt/svg/SVGWriter.h"

namespace host::svg {

namespace {

constexpr int kNormalWeight = 400;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

std::string number(double value) { return zvt::SVGWriter::number(value); }

void set(pugi::xml_node node, const char* name, const std::string& value) {
  node.append_attribute(name).set_value(xmlText(value).c_str());
}

/// The generic family a viewer falls back to for a face it does not have: the one the face's name belongs to.
const char* genericFamily(std::string_view family) {
  const auto named = [&](std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
      return std::search(family.begin(), family.end(), word.begin(), word.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
             }) != family.end();
    });
  };
  if (named({"mono", "courier", "consolas", "typewriter"})) return "monospace";
  if (named({"sans"})) return "sans-serif";
  if (named({"serif", "times", "georgia", "garamond", "cambria", "palatino", "book antiqua", "century", "bodoni",
             "baskerville", "roman"}))
    return "serif";
  return "sans-serif";
}

/// The characters of UTF-8 text that XML allows.
std::string xmlCharacters(std::string_view text) {
  const std::u16string wide = zvt::toUtf16(text);
  std::string kept;
  for (std::size_t i = 0; i < wide.size();) {
    const char32_t c = zvt::nextCodePoint(wide, i);
    if (isXmlCharacter(c)) zvt::appendUtf8(kept, c);
  }
  return kept;
}

void placeAndPaint(pugi::xml_node node, const TextPlacement& placement, ColorRef color) {
  const std::string transform = placementTransform(placement);
  if (!transform.empty()) set(node, "transform", transform);
  set(node, "fill", zvt::RGBColor(color, 0).toInternetString());
}

}  // namespace

std::string placementTransform(const TextPlacement& placement) {
  std::string text;
  if (placement.x != 0 || placement.y != 0)
    text += "translate(" + number(placement.x) + " " + number(placement.y) + ")";
  // The layout turns first and is then scaled along the page's axes: SVG applies the last transform of the list
  // first. The placement turns counter-clockwise on a y-down page; SVG's rotate turns the other way.
  if (placement.scaleX != 1 || placement.scaleY != 1)
    text += (text.empty() ? "" : " ") + ("scale(" + number(placement.scaleX) + " " + number(placement.scaleY) + ")");
  if (placement.angle != 0)
    text += (text.empty() ? "" : " ") + ("rotate(" + number(-placement.angle * kDegreesPerRadian) + ")");
  return text;
}

void SvgTextDevice::drawRun(const TextPlacement& placement, const TextRun& run) {
  if (run.continuesCluster && last_) {
    // With the letter that it marks, in one piece: the viewer finds a font for it as the layout did.
    const std::string joined = last_.text().get() + xmlCharacters(run.text);
    last_.text().set(joined.c_str());
    const std::string xs = last_.attribute("x").value();
    last_.attribute("x").set_value(xs.substr(0, xs.find(' ')).c_str());
    return;
  }
  if (outOfSight(placement, run)) {
    last_ = {};
    return;
  }
  pugi::xml_node text = document_.addPlacedElement("text");
  last_ = text;
  if (!text) return;
  placeAndPaint(text, placement, run.color);
  // A run is shaped as one: it has one x, at its start, which is all a viewer needs to draw it as the layout did,
  // and a run of any length stays small. Only where its characters are spaced, or a character that XML does not
  // allow is left out, does each character keep its own x, so that they keep their places.
  const std::u16string wide = zvt::toUtf16(run.text);
  std::string kept;
  std::string xs;
  bool dropped = false;
  for (std::size_t i = 0, character = 0; i < wide.size(); ++character) {
    const char32_t c = zvt::nextCodePoint(wide, i);
    if (!isXmlCharacter(c)) {
      dropped = true;
      continue;
    }
    zvt::appendUtf8(kept, c);
    if (character < run.offsets.size()) xs += (xs.empty() ? "" : " ") + number(run.x + run.offsets[character]);
  }
  // A viewer shapes each character that has its own x alone: letters that join, marks on their letters and text
  // that runs leftward lose their shapes or their order. Such a run is placed as a whole, from its start, in its
  // own direction.
  if (run.rightToLeft) {
    set(text, "x", number(run.x + run.width));
    set(text, "direction", "rtl");
    set(text, "unicode-bidi", "bidi-override");
  } else {
    set(text, "x", !(dropped || run.letterSpacing != 0) || xs.empty() || run.joined ? number(run.x) : xs);
  }
  // For viewers that take one x only.
  if (run.letterSpacing != 0) set(text, "letter-spacing", number(run.letterSpacing));
  set(text, "y", number(run.baseline));
  set(text, "font-family", cssString(run.family) + ", " + genericFamily(run.family));
  set(text, "font-size", number(run.size));
  if (run.weight != kNormalWeight) set(text, "font-weight", std::to_string(run.weight));
  if (run.italic) set(text, "font-style", "italic");
  text.append_attribute("xml:space").set_value("preserve");
  if (run.smallCaps && (run.smallCapsScale <= 0 || run.rightToLeft || run.joined || dropped)) {
    set(text, "font-variant", "small-caps");
  } else if (run.smallCaps) {
    writeSmallCapitals(text, run);
    return;
  }
  text.text().set(kept.c_str());
}

// Not every viewer draws small capitals of its own: the text is written as the layout drew it, each stretch of
// lower-case letters as capitals at the smaller size, each stretch an element of its own at its own x.
void SvgTextDevice::writeSmallCapitals(pugi::xml_node text, const TextRun& run) {
  const std::u16string wide = zvt::toUtf16(run.text);
  std::string stretch;
  bool small = false;
  std::size_t start = 0;
  pugi::xml_node element = text;
  const auto flush = [&] {
    if (stretch.empty()) return;
    if (!element) {
      element = document_.addPlacedElement("text");
      for (const pugi::xml_attribute attribute : text.attributes())
        element.append_attribute(attribute.name()).set_value(attribute.value());
    }
    if (start < run.offsets.size()) element.attribute("x").set_value(number(run.x + run.offsets[start]).c_str());
    element.attribute("font-size").set_value(number(small ? run.size * run.smallCapsScale : run.size).c_str());
    element.text().set(stretch.c_str());
    last_ = element;
    element = {};
    stretch.clear();
  };
  for (std::size_t i = 0, character = 0; i < wide.size(); ++character) {
    const char32_t c = zvt::nextCodePoint(wide, i);
    const bool lower = g_unichar_islower(c);
    if (lower != small) {
      flush();
      small = lower;
      start = character;
    }
    zvt::appendUtf8(stretch, lower ? static_cast<char32_t>(g_unichar_toupper(c)) : c);
  }
  flush();
}

// Viewers draw text placed hundreds of thousands of pixels off wrongly, over what is in sight. A run further from
// its text's point than the point lies from the picture's origin, and the whole picture across beyond that, cannot
// be seen whichever way its line turns.
bool SvgTextDevice::outOfSight(const TextPlacement& placement, const TextRun& run) {
  const auto pixels = document_.pixelsPerUnit();
  if (!pixels) return false;
  const double perUnit = std::max(pixels->first, pixels->second);
  const double reach = std::hypot(placement.x, placement.y) * perUnit + document_.width() + document_.height();
  const double scale = std::max(std::abs(placement.scaleX), std::abs(placement.scaleY)) * perUnit;
  return run.x * scale > reach || (run.x + run.width) * scale < -reach;
}

void SvgTextDevice::fillRect(const TextPlacement& placement, double left, double top, double width, double height,
                             ColorRef color) {
  pugi::xml_node rect = document_.addPlacedElement("rect");
  if (!rect) return;
  set(rect, "x", number(left));
  set(rect, "y", number(top));
  set(rect, "width", number(width));
  set(rect, "height", number(height));
  placeAndPaint(rect, placement, color);
}

}  // namespace host::svg
