#include "InklessFonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sweep {

namespace fs = std::filesystem;

namespace {

/// A TrueType file opens with its table directory: the number of tables at kTableCountAt, then from kTablesAt a
/// record of kTableRecordSize bytes for each, its tag, checksum, offset and length as big-endian words.
constexpr std::size_t kTableCountAt = 4;
constexpr std::size_t kTablesAt = 12;
constexpr std::size_t kTableRecordSize = 16;
constexpr std::size_t kTableOffsetAt = 8;
constexpr std::size_t kTableLengthAt = 12;
/// The table that gives where each glyph's outline starts in the glyph table. A glyph that starts where the next one
/// does has no outline, so a table of zeros leaves every glyph empty while its advance, kerning and the font's
/// ascent and descent, in other tables, stay as they were.
constexpr char kGlyphLocations[] = "loca";
constexpr std::size_t kTagSize = 4;

std::uint32_t bigEndian(const std::vector<char>& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

/// Empties every glyph of the TrueType font in `bytes`; false when it has no glyph locations (not TrueType).
bool emptyGlyphs(std::vector<char>& bytes) {
  if (bytes.size() < kTablesAt) return false;
  const std::uint32_t tables = bigEndian(bytes, kTableCountAt, 2);
  for (std::uint32_t i = 0; i < tables; ++i) {
    const std::size_t record = kTablesAt + i * kTableRecordSize;
    if (record + kTableRecordSize > bytes.size()) return false;
    if (std::string(bytes.data() + record, kTagSize) != kGlyphLocations) continue;
    const std::size_t offset = bigEndian(bytes, record + kTableOffsetAt, 4);
    const std::size_t length = bigEndian(bytes, record + kTableLengthAt, 4);
    if (offset + length > bytes.size()) return false;
    std::fill(bytes.begin() + offset, bytes.begin() + offset + length, 0);
    return true;
  }
  return false;
}

struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

/// The files of every font that the usual configuration offers.
std::vector<fs::path> fontFiles() {
  FcPattern* any = FcPatternCreate();
  FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
  const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, any, file));
  FcObjectSetDestroy(file);
  FcPatternDestroy(any);
  std::vector<fs::path> files;
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &name) == FcResultMatch) {
      files.emplace_back(reinterpret_cast<const char*>(name));
    }
  }
  return files;
}

}  // namespace

fs::path writeInklessFonts(const fs::path& folder) {
  fs::create_directories(folder);
  for (const fs::path& font : fontFiles()) {
    std::ifstream in(font, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A font left out falls back to another inkless one, which the text check then finds laid out otherwise.
    if (!emptyGlyphs(bytes)) continue;
    const fs::path copy = folder / font.filename();
    if (!std::ofstream(copy, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())))
      throw std::runtime_error(copy.string() + ": not written");
  }
  // The usual rules come from the configuration's conf.d, found where fontconfig keeps its own; the font folders
  // that they name (a user's own among them) are forgotten after them, so that only the inkless copies are offered.
  const fs::path config = folder / "fonts.conf";
  std::ofstream out(config);
  out << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <include ignore_missing=\"yes\">conf.d</include>\n  <reset-dirs/>\n"
      << "  <dir>" << folder.string() << "</dir>\n  <cachedir>" << (folder / "cache").string()
      << "</cachedir>\n</fontconfig>\n";
  if (!out) throw std::runtime_error(config.string() + ": not written");
  return config;
}

void emptySvgTexts(const fs::path& svg) {
  std::string text;
  {
    std::ifstream in(svg);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string result;
  result.reserve(text.size());
  // Inside a text element, its tspans included, only the tags are kept.
  int depth = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] != '<') {
      const std::size_t next = std::min(text.find('<', at), text.size());
      if (depth == 0) result.append(text, at, next - at);
      at = next;
      continue;
    }
    const std::size_t end = std::min(text.find('>', at), text.size() - 1);
    const std::string_view tag(text.data() + at, end + 1 - at);
    if (tag.starts_with("<text") && !tag.ends_with("/>")) ++depth;
    if (tag.starts_with("</text")) --depth;
    result.append(tag);
    at = end + 1;
  }
  std::ofstream(svg) << result;
}

}  // namespace sweep
