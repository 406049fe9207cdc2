#include "zvt/base/String.h"

#include <array>
#include <bit>

namespace zvt {
namespace {

constexpr char32_t kSupplementaryPlanes = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The first code point that needs one, two and three continuation bytes in UTF-8.
constexpr std::array<char32_t, 3> kFirstWithContinuations = {0x80, 0x800, kSupplementaryPlanes};

bool isSurrogate(char32_t unit) { return unit >= kHighSurrogates && unit < kSurrogatesEnd; }

char32_t nextCodePoint(std::string_view text, std::size_t& index) {
  const auto lead = static_cast<unsigned char>(text[index++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t codePoint = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (index == text.size() || (text[index] & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (text[index++] & 0x3F);
  }
  const bool overlong = codePoint < kFirstWithContinuations[length - 2];
  return overlong || isSurrogate(codePoint) || codePoint > kLastCodePoint ? kReplacementCharacter : codePoint;
}

void appendUtf16(WString& text, char32_t codePoint) {
  if (codePoint < kSupplementaryPlanes) {
    text += static_cast<char16_t>(codePoint);
    return;
  }
  const char32_t offset = codePoint - kSupplementaryPlanes;
  text += static_cast<char16_t>(kHighSurrogates + (offset >> 10));
  text += static_cast<char16_t>(kLowSurrogates + (offset & 0x3FF));
}

}  // namespace

char32_t nextCodePoint(std::u16string_view text, std::size_t& index) {
  const char32_t unit = text[index++];
  if (!isSurrogate(unit)) return unit;
  if (isLowSurrogate(unit) || index == text.size() || !isLowSurrogate(text[index])) return kReplacementCharacter;
  return kSupplementaryPlanes + ((unit - kHighSurrogates) << 10) + (text[index++] - kLowSurrogates);
}

void appendUtf8(String& text, char32_t codePoint) {
  int continuations = 0;
  for (const char32_t first : kFirstWithContinuations) continuations += codePoint >= first;

  const unsigned lengthMark = continuations == 0 ? 0 : 0xFF80 >> continuations;
  text += static_cast<char>(lengthMark | codePoint >> (6 * continuations));
  while (continuations-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * continuations) & 0x3F));
}

String toUtf8(std::u16string_view text) {
  String converted;
  for (std::size_t i = 0; i < text.size();) appendUtf8(converted, nextCodePoint(text, i));
  return converted;
}

WString toUtf16(std::string_view text) {
  WString converted;
  for (std::size_t i = 0; i < text.size();) appendUtf16(converted, nextCodePoint(text, i));
  return converted;
}

}  // namespace zvt
