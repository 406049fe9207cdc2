// What may reach the SVG document from outside: texts, names and link targets as documents hold them. These make
// them safe to write: XML keeps only the characters it allows, CSS strings are quoted and escaped, and links lead
// only where a viewer may go without running anything.
#pragma once

#include <string>
#include <string_view>

namespace host::svg {

/// UTF-8 text with every character that XML 1.0 forbids removed (C0 controls other than tab, line feed and
/// carriage return, and U+FFFE and U+FFFF). Malformed UTF-8 becomes U+FFFD.
std::string xmlText(std::string_view utf8);
/// Whether XML 1.0 allows the character in text: not the C0 controls other than tab, line feed and carriage return,
/// nor U+FFFE and U+FFFF.
bool isXmlCharacter(char32_t c);
/// Whether xmlText would give the text back unchanged because it is ASCII that XML allows throughout, as numbers,
/// names and most texts are.
bool isPlainXmlText(std::string_view utf8);

/// A CSS string literal in double quotes, every character outside printable ASCII written as an escape.
std::string cssString(std::string_view utf8);

/// Whether a link target may be written: an http, https, ftp or mailto URL, or a relative reference (no scheme).
bool isSafeLink(std::string_view target);

}  // namespace host::svg
