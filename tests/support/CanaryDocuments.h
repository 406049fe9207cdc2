// Documents that hide a canary word: a sample with its text runs redacted or in hidden type, or its groups hidden,
// and the canary in place of every text that they withhold. Whatever the engine makes of such a document, the
// canary must appear nowhere: not in a picture, an SVG, a sink, a copy, a tooltip or a log line.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "host/document/ItemTable.h"

namespace zvt::test::canary {

using Json = nlohmann::json;

/// The canary: digits, which the fonts give one width, so that a canary of other digits takes the same room.
inline const std::string kCanary = "31415926";

/// How the canary is withheld.
enum class Mode {
  Redacted,     ///< each text run becomes a redaction of the canary
  Hidden,       ///< each text run becomes the canary in hidden type
  HiddenGroup,  ///< each group or text frame is hidden, and every text and link in it is the canary
};

/// Hidden type, as the character-attribute item spells it; a frame's flag and a group's flag that hide them.
constexpr std::uint32_t kHiddenType = 0x100;
constexpr std::uint32_t kHiddenFrame = 0x40000;
constexpr std::uint32_t kHiddenGroup = 0x1;

/// Whether the element at `index` of the item is a text run: a string child, not a field given bare.
inline bool isTextChild(const Json& item, std::size_t index) {
  if (index == 0 || !item[index].is_string()) return false;
  const host::ItemSpec* spec = host::findItem(item[0].get<std::string>());
  if (!spec) return false;
  return !(index == 1 && item.size() == 2 && host::bareField(*spec));
}

inline bool isItem(const Json& json) { return json.is_array() && !json.empty() && json[0].is_string(); }
inline bool named(const Json& item, const char* name) { return isItem(item) && item[0] == name; }

/// Rewrites a document with its runs or groups withheld. Runs and groups are counted in document order, from 0.
class Withholder {
public:
  /// Withholds every run or group when `only` is negative, else only the one with that number.
  Withholder(Mode mode, std::string canary, int only) : mode_(mode), canary_(std::move(canary)), only_(only) {}

  Json document(const Json& original) {
    Json result = original;
    if (result.contains("sections") && result["sections"].is_array())
      for (Json& section : result["sections"])
        if (section.is_object() && section.contains("items")) section["items"] = list(section["items"], 0);
    if (result.contains("embedded") && result["embedded"].is_object())
      for (auto& [id, embedded] : result["embedded"].items()) embedded = document(embedded);
    return result;
  }

  /// How many runs or groups were met.
  int met() const { return next_; }

private:
  /// A copy of the list whose elements from `from` on are rewritten.
  Json list(const Json& in, std::size_t from) {
    Json out = Json::array();
    for (std::size_t i = 0; i < in.size(); ++i) {
      const Json& element = in[i];
      if (i < from || !element.is_array()) {
        out.push_back(element);
      } else if (named(element, "Text")) {
        const std::vector<Json> parts = run();
        if (!replacing_) out.push_back(element);
        for (const Json& part : replacing_ ? parts : std::vector<Json>{})
          out.push_back(part.is_string() ? Json::array({"Text", part}) : part);
      } else if (isItem(element)) {
        out.push_back(item(element));
      } else {
        out.push_back(element);
      }
    }
    return out;
  }

  Json item(const Json& in) {
    const bool group = named(in, "Group") || named(in, "TextFrame");
    const bool wasHiding = hiding_;
    if (group && mode_ == Mode::HiddenGroup && chosen(next_++)) hiding_ = true;
    Json out = Json::array({in[0]});
    std::size_t from = 1;
    if (hiding_ && !wasHiding) {
      Json fields = in.size() > 1 && in[1].is_object() ? in[1] : Json::object();
      fields["flags"] = fields.value("flags", 0u) | (named(in, "Group") ? kHiddenGroup : kHiddenFrame);
      out.push_back(fields);
      from = in.size() > 1 && in[1].is_object() ? 2 : 1;
    }
    if (hiding_ && named(in, "AreaHyperlink") && in.size() > 1 && in[1].is_object()) {
      Json fields = in[1];
      fields["url"] = "https://example.com/" + canary_;
      fields["tooltip"] = canary_;
      out.push_back(fields);
      from = 2;
    }
    for (std::size_t c = from; c < in.size(); ++c) {
      if (isTextChild(in, c)) {
        const std::vector<Json> parts = run();
        if (replacing_) {
          for (const Json& part : parts) out.push_back(part);
          continue;
        }
        out.push_back(in[c]);
      } else if (named(in[c], "Text") || isItem(in[c])) {
        const Json inner = list(Json::array({in[c]}), 0);
        out.insert(out.end(), inner.begin(), inner.end());
      } else {
        out.push_back(in[c]);
      }
    }
    hiding_ = wasHiding;
    return out;
  }

  bool chosen(int number) const { return only_ < 0 || number == only_; }

  /// The parts that stand for the next run; replacing_ says whether they replace it.
  std::vector<Json> run() {
    if (mode_ == Mode::HiddenGroup) {
      replacing_ = hiding_;
      return {canary_};
    }
    const int number = next_++;
    replacing_ = chosen(number);
    if (mode_ == Mode::Redacted) return {Json::array({"Redacted", {{"id", number + 1}}, canary_})};
    return {Json::array({"CharAttributes", {{"attribute", kHiddenType}}}), canary_,
            Json::array({"CharAttributes", {{"attribute", kHiddenType}, {"on", false}}})};
  }

  Mode mode_;
  std::string canary_;
  int only_;
  int next_ = 0;
  bool hiding_ = false;
  bool replacing_ = false;
};

/// The document with its runs or groups withheld (all when `only` is negative).
inline Json withholding(const Json& original, Mode mode, const std::string& canary, int only = -1) {
  return Withholder(mode, canary, only).document(original);
}

/// How many runs, or groups, the mode can withhold one at a time.
inline int count(const Json& original, Mode mode) {
  Withholder counter(mode, "", -1);
  counter.document(original);
  return counter.met();
}

}  // namespace zvt::test::canary
