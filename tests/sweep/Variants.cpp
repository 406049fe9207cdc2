#include "Variants.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace sweep {

namespace {

using nlohmann::json;

/// Section types that are drawings, which image flags apply to; the others are the host's own.
constexpr int kDrawingTypes[] = {6, 7, 8};

bool isDrawing(const json& section) {
  const int type = section.value("type", -1);
  for (const int drawing : kDrawingTypes) {
    if (type == drawing) return true;
  }
  return false;
}

/// Whether a colour is spelt so: "#RRGGBB".
bool isColour(const std::string& value) {
  constexpr std::size_t kColourLength = 7;
  return value.size() == kColourLength && value[0] == '#' && std::all_of(value.begin() + 1, value.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c));
         });
}

/// Whether an item whose second element is a string gives there its one field bare rather than a text child: the
/// diagram's attribute names and a font's name are names, and a text colour is a colour, not text that is drawn. Only
/// a `Text` item's bare value is always its text, and only an item without children gives a field bare.
bool givesValueBare(const std::string& name, const json& item) {
  constexpr std::size_t kNameAndValue = 2;
  const bool colour = name != "Text" && item.size() == kNameAndValue && isColour(item[1].get<std::string>());
  return name.rfind("Attr", 0) == 0 || name == "Font" || colour;
}

/// Whether the value is an item: a list that opens with an item's name, which is capitalised. A list of colours, or
/// of any other bare values, is not one.
bool isItem(const json& value) {
  if (!value.is_array() || value.empty() || !value[0].is_string()) return false;
  const std::string& name = value[0].get_ref<const std::string&>();
  return !name.empty() && std::isupper(static_cast<unsigned char>(name[0])) != 0;
}

/// Empties every text in an item and its children: a string child, and the bare value of a `Text` item.
void emptyTexts(json& item) {
  if (!isItem(item)) return;
  const std::string name = item[0].get<std::string>();
  for (std::size_t i = 1; i < item.size(); ++i) {
    if (item[i].is_string()) {
      if (i == 1 && givesValueBare(name, item)) continue;
      item[i] = "";
    } else {
      emptyTexts(item[i]);
    }
  }
}

void emptyTextsOfDocument(json& document) {
  for (json& section : document["sections"]) {
    if (section.contains("items")) {
      for (json& item : section["items"]) emptyTexts(item);
    }
  }
  if (document.contains("embedded")) {
    for (auto& [id, embedded] : document["embedded"].items()) emptyTextsOfDocument(embedded);
  }
}

}  // namespace

std::string flagsName(int imageFlags) {
  char text[16];
  std::snprintf(text, sizeof text, imageFlags == 0 ? "%d" : "0x%X", imageFlags);
  return text;
}

std::string Variant::name() const {
  std::string result = "flags-" + flagsName(imageFlags);
  if (runLength) result += "-runs-" + std::to_string(*runLength);
  if (text == Text::Emptied) result += "-text-free";
  if (text == Text::Inkless) result += "-inkless";
  return result;
}

void writeVariant(const std::filesystem::path& source, const Variant& variant, const std::filesystem::path& target) {
  json document = json::parse(std::ifstream(source));
  if (!document.contains("sections")) throw std::runtime_error(source.string() + ": no sections");
  // Only the document's own pages: an embedded document is drawn into its frame, which the page turns with it.
  for (json& section : document["sections"]) {
    if (isDrawing(section)) section["imageFlags"] = variant.imageFlags;
  }
  if (variant.runLength) document["runLength"] = *variant.runLength;
  if (variant.text == Text::Emptied) emptyTextsOfDocument(document);
  std::ofstream(target) << document.dump();
}

}  // namespace sweep
