#include "host/svg/SvgText.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "zvt/base/String.h"

namespace host::svg {

namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

bool isXmlCharacter(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  return c != 0xFFFE && c != 0xFFFF;
}

bool isPlainXmlText(std::string_view utf8) {
  return std::all_of(utf8.begin(), utf8.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && isXmlCharacter(byte);
  });
}

std::string xmlText(std::string_view utf8) {
  // The way through UTF-16 below would give plain ASCII back unchanged.
  if (isPlainXmlText(utf8)) return std::string(utf8);
  // Through UTF-16 and back: the conversions already turn malformed sequences into U+FFFD.
  const std::u16string wide = zvt::toUtf16(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < wide.size();) {
    const char32_t c = zvt::nextCodePoint(wide, i);
    if (isXmlCharacter(c)) zvt::appendUtf8(out, c);
  }
  return out;
}

std::string cssString(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::u16string wide = zvt::toUtf16(utf8);
  std::string out = "\"";
  for (std::size_t i = 0; i < wide.size();) {
    const char32_t c = zvt::nextCodePoint(wide, i);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '<' && c != '>' && c != '&') {
      out += static_cast<char>(c);
      continue;
    }
    if (!isXmlCharacter(c) || c == 0) continue;
    // "\hex " is CSS's escape; the space ends it and is not part of the text.
    out += '\\';
    std::string digits;
    for (char32_t v = c; v; v >>= 4) digits.insert(digits.begin(), kHex[v & 0xF]);
    out += digits;
    out += ' ';
  }
  out += '"';
  return out;
}

bool isSafeLink(std::string_view target) {
  // Spaces and controls before a scheme are ignored by browsers ("  javascript:"), so a target that holds any is
  // refused outright rather than guessed at.
  if (target.empty()) return false;
  for (const unsigned char c : target)
    if (c <= 0x20 || c == 0x7F) return false;
  const std::size_t colon = target.find(':');
  const std::size_t firstEnd = target.find_first_of("/?#");
  if (colon == std::string_view::npos || (firstEnd != std::string_view::npos && firstEnd < colon)) return true;
  static constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "ftp", "mailto"};
  const std::string scheme = lowered(target.substr(0, colon));
  return std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

}  // namespace host::svg
