// Text. Documents and hosts speak UTF-16; logs, identifiers and files are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zvt {

using String = std::string;
using WString = std::u16string;

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `index` and moves past it. An unpaired surrogate reads as U+FFFD.
char32_t nextCodePoint(std::u16string_view text, std::size_t& index);

void appendUtf8(String& text, char32_t codePoint);

/// Both conversions turn whatever is malformed into U+FFFD.
String toUtf8(std::u16string_view text);
WString toUtf16(std::string_view text);

}  // namespace zvt
