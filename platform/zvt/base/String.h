// Text. Documents and hosts speak UTF-16; logs, identifiers and files are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zvt {

using String = std::string;
using WString = std::u16string;

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// A character outside the basic plane is two 16-bit units: a high surrogate, then a low one.
inline constexpr char32_t kHighSurrogates = 0xD800;
inline constexpr char32_t kLowSurrogates = 0xDC00;
inline constexpr char32_t kSurrogatesEnd = 0xE000;

constexpr bool isHighSurrogate(char32_t unit) { return unit >= kHighSurrogates && unit < kLowSurrogates; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= kLowSurrogates && unit < kSurrogatesEnd; }

/// Reads the character at `index` and moves past it. An unpaired surrogate reads as U+FFFD.
char32_t nextCodePoint(std::u16string_view text, std::size_t& index);

void appendUtf8(String& text, char32_t codePoint);

/// Both conversions turn whatever is malformed into U+FFFD.
String toUtf8(std::u16string_view text);
WString toUtf16(std::string_view text);

}  // namespace zvt
