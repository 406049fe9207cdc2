#include "host/text/TextLayout.h"

#include <hb-ot.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>

#include "zvt/base/Saturate.h"
#include "zvt/base/String.h"

namespace host {

namespace {

int toUnits(int pango) { return zvt::saturate(std::lround(static_cast<double>(pango) / PANGO_SCALE)); }

double toDouble(int pango) { return static_cast<double>(pango) / PANGO_SCALE; }
/// Rounded up: a frame given the width that its text measured must still hold that text on the same lines.
int toUnitsAbove(double pango) { return zvt::saturate(std::ceil(pango / PANGO_SCALE)); }
/// The distance from one Pango coordinate to another in units; far-off coordinates would overflow an int of Pango's.
int unitsBetween(int from, int to) { return zvt::saturate(std::lround(toDouble(to) - toDouble(from))); }

bool has(const CharFormat& format, FontAttribute attribute) {
  return hasAttribute(format, static_cast<std::uint32_t>(attribute));
}

/// What the engine is told of a character that it must keep from the reader.
std::uint16_t withheld(const CharFormat* format) {
  if (format == nullptr) return 0;
  std::uint16_t flags = 0;
  if (format->redaction != 0) flags |= static_cast<std::uint16_t>(CharacterFlag::Redacted);
  if (has(*format, FontAttribute::Hidden)) flags |= static_cast<std::uint16_t>(CharacterFlag::Hidden);
  return flags;
}

guint16 channel(ColorRef color, int shift) { return static_cast<guint16>((color >> shift & 0xFF) * 257); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

/// A control character that shows nothing and takes no room: every one but those that move the text on (tab, line
/// feed and carriage return), which the layout itself acts on.
bool isSilentControl(char32_t code) {
  return g_unichar_type(code) == G_UNICODE_CONTROL && code != '\t' && code != '\n' && code != '\r';
}

constexpr char32_t kJoiner = 0x200D;

/// A span of code points, first and last included.
struct CodeRange {
  char32_t first, last;
  bool holds(char32_t code) const { return code >= first && code <= last; }
};
constexpr CodeRange kVariationSelectors{0xFE00, 0xFE0F};
constexpr CodeRange kMoreVariationSelectors{0xE0100, 0xE01EF};
constexpr CodeRange kSkinTones{0x1F3FB, 0x1F3FF};

/// Whether the character may stand in one cluster with the one before it: a mark, a joiner, a variation selector or
/// a skin tone.
bool joinsBefore(char32_t code) {
  return g_unichar_ismark(code) || code == kJoiner || kVariationSelectors.holds(code) ||
         kMoreVariationSelectors.holds(code) || kSkinTones.holds(code);
}

/// What opens a bulleted paragraph: the bullet, then a space that no line breaks at.
constexpr std::u16string_view kBullet = u"\u2022\u00A0";

bool hasText(const Paragraph& paragraph) {
  return std::any_of(paragraph.runs.begin(), paragraph.runs.end(),
                     [](const FormattedRun& run) { return !run.text.empty(); });
}

/// How many ems a stretch that Pango shapes as one may measure: a character is rarely wider than an em, and this
/// leaves a fourfold margin below the int of Pango units that the stretch is measured in.
constexpr double kStretchEms = 1.0 / 4 * std::numeric_limits<int>::max() / PANGO_SCALE;
/// Too few characters to a stretch would part words that could stay in one; too many cost nothing, but fit no size.
constexpr std::size_t kFewestStretchCharacters = 64;
constexpr std::size_t kMostStretchCharacters = 4096;

// How far raised and lowered text moves from the baseline, in ems of the unscaled size.
constexpr double kSuperscriptRise = 0.33;
constexpr double kSubscriptDrop = 0.12;

}  // namespace

/// One paragraph: its characters as UTF-8, where each character starts, and its Pango layout.
struct TextLayout::Block {
  struct Character {
    int byte;
    int run;
    ZQRPOStag position;
    std::uint16_t code;  ///< The first 16-bit unit of the character.
    /// The second unit of a character outside the basic plane, 0 for a character of one unit.
    std::uint16_t trail = 0;

    char32_t codePoint() const {
      const char16_t units[] = {code, trail};
      std::size_t index = 0;
      return zvt::nextCodePoint(std::u16string_view(units, trail == 0 ? 1 : 2), index);
    }
  };
  struct RunBytes {
    int start;
    int end;
    CharFormat format;
  };
  struct PlacedSymbol {
    int byte;
    InlineSymbol symbol;
  };

  std::string text;
  std::vector<Character> characters;
  std::vector<RunBytes> runs;
  std::vector<PlacedSymbol> symbols;
  PangoLayout* layout = nullptr;
  double top = 0;
  double left = 0;  ///< Layout units from the layout's left to the block's: its paragraph's indent.
  double sizeScale = 1;
  double lengthScale = 1;  ///< Layout units to a unit of lengths across the text: character spacing and indents.
  ZQRPOStag end;           ///< The paragraph's.

  ~Block() {
    if (layout) g_object_unref(layout);
  }

  /// The runs follow one another, so the one that holds the byte is the last that starts at or before it.
  const CharFormat* formatAt(int byte) const {
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), byte, [](int b, const RunBytes& run) { return b < run.start; });
    if (after != runs.begin() && byte < std::prev(after)->end) return &std::prev(after)->format;
    return runs.empty() ? nullptr : &runs.back().format;
  }

  const InlineSymbol* symbolAt(int byte) const {
    for (const PlacedSymbol& placed : symbols)
      if (placed.byte == byte) return &placed.symbol;
    return nullptr;
  }

  int characterAt(int byte) const {
    const auto found = std::lower_bound(characters.begin(), characters.end(), byte,
                                        [](const Character& c, int b) { return c.byte < b; });
    return static_cast<int>(found - characters.begin());
  }
};

namespace {

/// The logical width of each character of a run, in Pango units and in the order of the text. A cluster of several
/// characters shares its width among them evenly, as Pango's own positions do.
std::vector<int> logicalWidths(const std::string& text, PangoLayoutRun* run) {
  std::vector<int> widths(static_cast<std::size_t>(run->item->num_chars));
  pango_glyph_item_get_logical_widths(run, text.c_str(), widths.data());
  return widths;
}

/// The x of the leading edge of each character of a run, from the run's left edge, in Pango units and in the order
/// of the text: one pass over the run, so that a line costs what its characters do. Right-to-left runs count from
/// their right edge.
std::vector<int> leadingEdges(const std::vector<int>& widths, PangoLayoutRun* run) {
  const bool rightToLeft = run->item->analysis.level % 2 != 0;
  const int runWidth = pango_glyph_string_get_width(run->glyphs);
  std::vector<int> edges(widths.size());
  // Far-off sizes measure past an int of Pango units: the sums stop at its ends.
  int before = 0;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    edges[i] = rightToLeft ? zvt::subSat(runWidth, before) : before;
    before = zvt::addSat(before, widths[i]);
  }
  return edges;
}

/// The width of a line in Pango units: its runs' widths, each of which fits an int, added up.
double lineWidth(const PangoLayoutLine* line) {
  double width = 0;
  for (const GSList* item = line->runs; item != nullptr; item = item->next)
    width += pango_glyph_string_get_width(static_cast<const PangoLayoutRun*>(item->data)->glyphs);
  return width;
}

/// Pango measures a line's place in an int of its units too: a line whose width comes near that end is too long
/// for the place to be right, and stands at the layout's left.
constexpr double kLongestPlacedLine = std::numeric_limits<int>::max() / 2.0;

/// The left of the line, in Pango units, whose extents in the layout are `logical`.
double lineLeft(const PangoLayoutLine* line, const PangoRectangle& logical) {
  return lineWidth(line) < kLongestPlacedLine ? logical.x : 0;
}

/// The height of the font's lower-case letters to that of its capitals: the scale at which Pango sets a capital in
/// place of a lower-case letter when the font has no small capitals of its own. 0 when the font does not say.
double smallCapsScale(PangoFont* font) {
  hb_font_t* shaper = font ? pango_font_get_hb_font(font) : nullptr;
  hb_position_t lower = 0, capital = 0;
  if (!shaper || !hb_ot_metrics_get_position(shaper, HB_OT_METRICS_TAG_X_HEIGHT, &lower) ||
      !hb_ot_metrics_get_position(shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &capital) || capital <= 0 || lower <= 0)
    return 0;
  return static_cast<double>(lower) / capital;
}

/// Lets `attribute` cover the bytes from `start` to `end`, and hands it to the list.
void insert(PangoAttrList* list, PangoAttribute* attribute, int start, int end) {
  attribute->start_index = static_cast<guint>(start);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

/// Lets the bytes from `start` to `end` take no room and show nothing.
void addNoShape(PangoAttrList* list, int start, int end) {
  const PangoRectangle none{0, 0, 0, 0};
  insert(list, pango_attr_shape_new(&none, &none), start, end);
}

void addAttributes(PangoAttrList* list, int start, int end, const CharFormat& format) {
  insert(list, pango_attr_foreground_new(channel(format.color, 0), channel(format.color, 8), channel(format.color, 16)),
         start, end);
  // Hidden text keeps its characters, for positions and selections, but takes no room.
  if (has(format, FontAttribute::Hidden)) addNoShape(list, start, end);
}

/// Gives a symbol's character the symbol's size, standing on the baseline.
void addShape(PangoAttrList* list, int start, int end, const InlineSymbol& symbol) {
  const int width = zvt::saturate(std::lround(symbol.width * PANGO_SCALE));
  const int height = zvt::saturate(std::lround(symbol.height * PANGO_SCALE));
  const PangoRectangle box{0, -height, width, height};
  insert(list, pango_attr_shape_new(&box, &box), start, end);
}

void addFont(PangoAttrList* list, int start, int end, const CharFormat& format, double sizeScale) {
  PangoFontDescription* description = describe(format, sizeScale);
  PangoAttribute* font = pango_attr_font_desc_new(description);
  pango_font_description_free(description);
  insert(list, font, start, end);
}

}  // namespace

/// Adds the run's characters to the block as UTF-8, each symbol's character shaped as the symbol.
void TextLayout::appendCharacters(Block& block, PangoAttrList* attributes, const FormattedRun& run, int runIndex) {
  const bool capitals = has(run.format, FontAttribute::AllCaps);
  auto symbol = run.symbols.begin();
  for (std::size_t i = 0; i < run.text.size();) {
    const std::size_t first = i;
    const char32_t code = zvt::nextCodePoint(run.text, i);
    const ZQRPOStag position = first < run.positions.size() ? run.positions[first] : ZQRPOStag{};
    const int byte = static_cast<int>(block.text.size());
    const std::uint16_t trail = i - first > 1 ? static_cast<std::uint16_t>(run.text[first + 1]) : 0;
    block.characters.push_back({byte, runIndex, position, static_cast<std::uint16_t>(run.text[first]), trail});
    // Capitals are laid out as the letters they show, so that every device writes those letters.
    zvt::appendUtf8(block.text, capitals ? static_cast<char32_t>(g_unichar_toupper(code)) : code);
    // It keeps its place among the characters, for positions and selections, as hidden text does.
    if (isSilentControl(code)) addNoShape(attributes, byte, static_cast<int>(block.text.size()));
    while (symbol != run.symbols.end() && symbol->index < first) ++symbol;
    if (symbol != run.symbols.end() && symbol->index == first) {
      addShape(attributes, byte, static_cast<int>(block.text.size()), *symbol);
      block.symbols.push_back({byte, *symbol});
    }
  }
}

/// Adds each run's text to the block, and to `attributes` the run's colour, hiding and font.
void TextLayout::appendRuns(Block& block, PangoAttrList* attributes, const Paragraph& paragraph, double sizeScale) {
  for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
    const FormattedRun& run = paragraph.runs[r];
    const int start = static_cast<int>(block.text.size());
    appendCharacters(block, attributes, run, static_cast<int>(r));
    const int end = static_cast<int>(block.text.size());
    block.runs.push_back({start, end, run.format});
    addAttributes(attributes, start, end, run.format);
    addFont(attributes, start, end, run.format, sizeScale);
  }
  splitItems(block, attributes);
}

/// Where a stretch that may end from character `from` on ends: at the first space of the next `stretch` characters,
/// or, in a word longer than that, between the first two characters that no cluster joins, so that the word's width
/// fits as well.
std::size_t TextLayout::stretchEnd(const Block& block, std::size_t from, std::size_t stretch) {
  const std::size_t count = block.characters.size();
  const std::size_t last = std::min(count, from + stretch);
  for (std::size_t i = from; i < last; ++i)
    if (block.characters[i].code == u' ') return i;
  std::size_t i = from;
  while (i < count && (joinsBefore(block.characters[i].codePoint()) || block.characters[i - 1].codePoint() == kJoiner))
    ++i;
  return i;
}

/// Pango measures a stretch of text that it shapes as one in an int of its units, which a few tens of thousands of
/// characters overflow, and a line that it cannot measure does not wrap. Every so many characters, at a space or
/// inside a word too long for a stretch, the text is given a mark that changes nothing drawn but starts a new
/// stretch. The mark is a letter spacing: each run's own, which is laid on here too.
void TextLayout::splitItems(const Block& block, PangoAttrList* attributes) {
  double em = 0;
  for (const Block::RunBytes& run : block.runs) em = std::max(em, emSize(run.format, block.sizeScale));
  const std::size_t stretch =
      em > 0 ? static_cast<std::size_t>(
                   std::clamp(kStretchEms / em, double{kFewestStretchCharacters}, double{kMostStretchCharacters}))
             : kMostStretchCharacters;
  std::vector<int> ends;  ///< Of the stretches, every other one marked.
  for (std::size_t i = stretch; i < block.characters.size(); i += stretch) {
    i = stretchEnd(block, i, stretch);
    if (i >= block.characters.size()) break;
    ends.push_back(block.characters[i].byte);
  }
  ends.push_back(static_cast<int>(block.text.size()));
  // The mark is the letter spacing of the run it lies in, which a run with spacing of its own has anyway: every
  // character has one letter spacing at most.
  std::size_t stretchIndex = 0;
  for (const Block::RunBytes& run : block.runs) {
    const int spacing = zvt::saturate(std::lround(run.format.spacing * block.lengthScale * PANGO_SCALE));
    for (int start = run.start; start < run.end;) {
      while (ends[stretchIndex] <= start) ++stretchIndex;
      const int end = std::min(run.end, ends[stretchIndex]);
      if (spacing != 0 || stretchIndex % 2 == 1) insert(attributes, pango_attr_letter_spacing_new(spacing), start, end);
      start = end;
    }
  }
}

/// Gives the block its Pango layout: its text in the paragraph's opening format, broken to the width if one is set.
void TextLayout::makeLayout(Block& block, PangoContext* context, PangoAttrList* attributes, const Paragraph& paragraph,
                            const LayoutOptions& options, bool bulleted) {
  block.layout = pango_layout_new(context);
  const CharFormat& base = paragraph.runs.empty() ? paragraph.format : paragraph.runs.front().format;
  PangoFontDescription* description = describe(base, options.sizeScale);
  pango_layout_set_font_description(block.layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(block.layout, block.text.c_str(), static_cast<int>(block.text.size()));
  // A word broken inside a line shows its own characters and nothing more, as the text elements of an SVG hold them.
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(block.layout, attributes);
  indent(block, paragraph, options, bulleted);
}

void TextLayout::indent(Block& block, const Paragraph& paragraph, const LayoutOptions& options, bool bulleted) {
  const double left = paragraph.indents.left * options.lengthScale;
  const double first = paragraph.indents.first * options.lengthScale;
  const double right = paragraph.indents.right * options.lengthScale;
  // Pango indents a first line only inward: a first line that stands out has the block start there, and the others
  // move in by as much, back to the left indent.
  block.left = left + std::min(first, 0.0);
  if (options.width > 0) {
    // However far in a paragraph stands, its lines keep room for some text.
    const double width = std::max(1.0, options.width - block.left - right);
    pango_layout_set_width(block.layout, zvt::saturate(width * PANGO_SCALE));
    pango_layout_set_wrap(block.layout, options.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    if (options.centreLines) pango_layout_set_alignment(block.layout, PANGO_ALIGN_CENTER);
  }
  if (bulleted) {
    // A negative indent leaves the first line whole and moves the others in by as much: to the text's start.
    PangoRectangle textStart;
    pango_layout_index_to_pos(block.layout, block.runs.front().end, &textStart);
    pango_layout_set_indent(block.layout, -textStart.x);
  } else if (first != 0) {
    pango_layout_set_indent(block.layout, zvt::saturate(first * PANGO_SCALE));
  }
}

/// The width of the blanks at the end of a line: from the x where they start to the line's right end.
int TextLayout::trailingBlanks(const Block& block, PangoLayoutLine* line, const PangoRectangle& logical) {
  int blanks = line->start_index + line->length;
  while (blanks > line->start_index && isBlank(block.text[static_cast<std::size_t>(blanks - 1)])) --blanks;
  if (blanks == line->start_index + line->length ||
      pango_layout_line_get_resolved_direction(line) != PANGO_DIRECTION_LTR)
    return 0;
  const int first = block.characterAt(line->start_index);
  const int x = lineBoxes(block, line, first,
                          block.characterAt(line->start_index +
                                            line->length))[static_cast<std::size_t>(block.characterAt(blanks) - first)]
                    .left;
  return zvt::saturate(std::max<std::int64_t>(0, std::int64_t{logical.width} - x));
}

TextLayout::TextLayout(std::vector<Paragraph> paragraphs, const LayoutOptions& options) {
  PangoContext* context = fontContext();
  double top = 0;
  for (Paragraph& paragraph : paragraphs) {
    auto block = std::make_unique<Block>();
    block->sizeScale = options.sizeScale;
    block->lengthScale = options.lengthScale;
    block->top = top;
    block->end = paragraph.end;
    // The bullet is text of the frame's own, in the format the paragraph opens with, at no document position.
    const bool bulleted = (options.bullets || paragraph.listed) && hasText(paragraph);
    if (bulleted)
      paragraph.runs.insert(paragraph.runs.begin(),
                            FormattedRun{std::u16string(kBullet), paragraph.runs.front().format, {}, {}});
    PangoAttrList* attributes = pango_attr_list_new();
    appendRuns(*block, attributes, paragraph, options.sizeScale);
    makeLayout(*block, context, attributes, paragraph, options, bulleted);
    pango_attr_list_unref(attributes);
    addLines(*block, static_cast<int>(blocks_.size()), top);
    int layoutHeight = 0;
    pango_layout_get_size(block->layout, nullptr, &layoutHeight);
    top += toDouble(layoutHeight);
    blocks_.push_back(std::move(block));
  }
  height_ = zvt::saturate(std::lround(top));
}

void TextLayout::addLines(const Block& block, int blockIndex, double top) {
  PangoLayoutIter* iter = pango_layout_get_iter(block.layout);
  int index = 0;
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    const int baseline = pango_layout_iter_get_baseline(iter);
    const int trailing = trailingBlanks(block, pango_layout_iter_get_line_readonly(iter), logical);

    logical.x = zvt::saturate(lineLeft(pango_layout_iter_get_line_readonly(iter), logical) + block.left * PANGO_SCALE);
    ZVLINEINFOtag info;
    info.left = toUnits(logical.x);
    info.top = zvt::saturate(std::lround(top + toDouble(logical.y)));
    // Pango's own sum of the widths would overflow on a very long line.
    const double width = lineWidth(pango_layout_iter_get_line_readonly(iter));
    info.width = zvt::saturate(std::lround(width / PANGO_SCALE));
    info.height = toUnits(logical.height);
    info.ascent = unitsBetween(logical.y, baseline);
    info.trailing = zvt::saturate<std::int16_t>(toUnits(trailing));
    lines_.push_back(info);
    refs_.push_back({blockIndex, index++});
    width_ = std::max(width_, toUnitsAbove(static_cast<double>(logical.x) + width - trailing));
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
}

TextLayout::~TextLayout() = default;

ZQRPOStag TextLayout::firstPosition() const {
  for (const auto& block : blocks_)
    for (const Block::Character& c : block->characters)
      if (c.position.item != kNoItem) return c.position;
  return {};
}

ZQRPOStag TextLayout::lastPosition() const {
  for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block)
    for (auto c = (*block)->characters.rbegin(); c != (*block)->characters.rend(); ++c)
      if (c->position.item != kNoItem) return c->position;
  return {};
}

std::vector<ZVCHARENTRYtag> TextLayout::characters(int line) const {
  std::vector<ZVCHARENTRYtag> entries;
  if (line < 0 || line >= static_cast<int>(refs_.size())) return entries;
  const Block& block = *blocks_[static_cast<std::size_t>(refs_[static_cast<std::size_t>(line)].block)];
  PangoLayoutLine* layoutLine =
      pango_layout_get_line_readonly(block.layout, refs_[static_cast<std::size_t>(line)].index);
  PangoRectangle logical;
  pango_layout_line_get_extents(layoutLine, nullptr, &logical);
  const int first = block.characterAt(layoutLine->start_index);
  const int last = block.characterAt(layoutLine->start_index + layoutLine->length);
  const std::vector<CharacterBox> boxes = lineBoxes(block, layoutLine, first, last);
  // A line without characters is an empty paragraph's, and ends where the paragraph does.
  ZQRPOStag end = block.end;
  for (int i = first; i < last; ++i) {
    const Block::Character& c = block.characters[static_cast<std::size_t>(i)];
    const CharacterBox& box = boxes[static_cast<std::size_t>(i - first)];
    std::uint16_t flags = withheld(block.formatAt(c.byte));
    if (box.rightToLeft) flags |= static_cast<std::uint16_t>(CharacterFlag::RightToLeft);
    const std::uint16_t joining = flags | static_cast<std::uint16_t>(CharacterFlag::JoinsPrevious);
    const int x = unitsBetween(logical.x, box.left);
    entries.push_back({c.position, x, ZVCHARENTRYtag::kNoAnnotation, c.code, box.joins ? joining : flags,
                       zvt::subSat(unitsBetween(logical.x, zvt::addSat(box.left, box.width)), x)});
    // Each 16-bit unit of the text has its entry, so that every unit reaches the engine: the second unit of a pair
    // joins the first.
    if (c.trail != 0 && c.position.item != kNoItem)
      entries.push_back(
          {{c.position.item, c.position.offset + 1}, x, ZVCHARENTRYtag::kNoAnnotation, c.trail, joining, 0});
    if (c.position.item != kNoItem) end = {c.position.item, c.position.offset + 1};
  }
  const bool paragraphEnd =
      refs_[static_cast<std::size_t>(line)].index + 1 >= pango_layout_get_line_count(block.layout);
  entries.push_back({end, lines_[static_cast<std::size_t>(line)].width, ZVCHARENTRYtag::kNoAnnotation,
                     paragraphEnd ? ZVCHARENTRYtag::kLineBreakCode : ZVCHARENTRYtag::kSoftBreakCode});
  return entries;
}

/// Whether a character after the `first` of the block and before the `last` stands in one cluster with the one
/// before it.
bool TextLayout::joinsCharacters(const Block& block, int first, int last) {
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(block.layout, &count);
  for (int i = std::max(first + 1, 1); i < last && i < count; ++i)
    if (!attributes[i].is_cursor_position) return true;
  return false;
}

/// The box of each character from `first` to `last` of the block, which the line holds, from the line's start, in
/// the order of the text. A cluster of several characters is one box, its first character's: the others join it,
/// with no width of their own, where it starts.
std::vector<TextLayout::CharacterBox> TextLayout::lineBoxes(const Block& block, PangoLayoutLine* line, int first,
                                                            int last) {
  std::vector<CharacterBox> boxes(static_cast<std::size_t>(std::max(0, last - first)));
  int runX = 0;
  for (GSList* item = line->runs; item != nullptr; item = item->next) {
    auto* run = static_cast<PangoLayoutRun*>(item->data);
    const int start = block.characterAt(run->item->offset);
    const bool rightToLeft = run->item->analysis.level % 2 != 0;
    const std::vector<int> widths = logicalWidths(block.text, run);
    const std::vector<int> edges = leadingEdges(widths, run);
    for (std::size_t k = 0; k < edges.size(); ++k) {
      const int i = start + static_cast<int>(k) - first;
      if (i < 0 || i >= static_cast<int>(boxes.size())) continue;
      // A right-to-left character's leading edge is its right.
      const int left = rightToLeft ? zvt::subSat(edges[k], widths[k]) : edges[k];
      boxes[static_cast<std::size_t>(i)] = {zvt::addSat(runX, left), widths[k], rightToLeft, false};
    }
    runX = zvt::addSat(runX, pango_glyph_string_get_width(run->glyphs));
  }
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(block.layout, &count);
  std::size_t base = 0;
  for (int i = first + 1; i < last && i < count; ++i) {
    CharacterBox& box = boxes[static_cast<std::size_t>(i - first)];
    if (attributes[i].is_cursor_position) {
      base = static_cast<std::size_t>(i - first);
      continue;
    }
    CharacterBox& held = boxes[base];
    const int right = std::max(zvt::addSat(held.left, held.width), zvt::addSat(box.left, box.width));
    held.left = std::min(held.left, box.left);
    held.width = zvt::subSat(right, held.left);
    box = {held.left, 0, held.rightToLeft, true};
  }
  // A joined character stands where its whole cluster does.
  for (std::size_t i = 1; i < boxes.size(); ++i)
    if (boxes[i].joins) boxes[i].left = boxes[i - 1].left;
  return boxes;
}

std::vector<std::uint32_t> TextLayout::redactions() const {
  std::vector<std::uint32_t> ids;
  for (const auto& block : blocks_)
    for (const Block::RunBytes& run : block->runs)
      if (run.format.redaction != 0 && std::find(ids.begin(), ids.end(), run.format.redaction) == ids.end())
        ids.push_back(run.format.redaction);
  return ids;
}

void TextLayout::draw(TextDevice& device, const TextPlacement& placement, const SymbolPainter& symbols,
                      const RedactionPainter& redactions) const {
  for (const auto& block : blocks_) {
    PangoLayoutIter* iter = pango_layout_get_iter(block->layout);
    // Pango places a run in an int of its units from the line's start, which a line of some tens of thousands of
    // characters overflows: runs are placed here, by adding up their widths, each of which fits.
    const PangoLayoutLine* current = nullptr;
    double runLeft = 0;
    do {
      if (const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter); line != current) {
        current = line;
        PangoRectangle extents;
        pango_layout_iter_get_line_extents(iter, nullptr, &extents);
        runLeft = block->left + lineLeft(line, extents) / PANGO_SCALE;
      }
      PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
      if (!run) continue;  // the end of a line
      PangoRectangle logical;
      pango_layout_iter_get_run_extents(iter, nullptr, &logical);
      const double left = runLeft;
      runLeft += toDouble(pango_glyph_string_get_width(run->glyphs));
      const int start = run->item->offset;
      const CharFormat* format = block->formatAt(start);
      if (!format || has(*format, FontAttribute::Hidden)) continue;
      if (isSilentControl(g_utf8_get_char(block->text.data() + start))) continue;
      if (format->redaction != 0) {
        if (redactions)
          redactions(format->redaction, left, block->top + toDouble(logical.y), toDouble(logical.width),
                     toDouble(logical.height));
        continue;
      }
      // A symbol is its own run: the shape breaks the text around it.
      if (const InlineSymbol* symbol = block->symbolAt(start)) {
        if (symbols)
          symbols(*symbol, left, block->top + toDouble(pango_layout_iter_get_baseline(iter)) - symbol->height);
        continue;
      }

      const double em = emSize(*format, block->sizeScale);
      double baseline = block->top + toDouble(pango_layout_iter_get_baseline(iter));
      if (has(*format, FontAttribute::Superscript)) baseline -= kSuperscriptRise * em;
      if (has(*format, FontAttribute::Subscript)) baseline += kSubscriptDrop * em;
      const double x = left;
      const double width = toDouble(logical.width);
      const double top = block->top + toDouble(logical.y);
      const double height = toDouble(logical.height);
      if (format->opaque) device.fillRect(placement, x, top, width, height, format->background);

      const std::string_view text(block->text.data() + start, static_cast<std::size_t>(run->item->length));
      std::vector<double> offsets;
      for (const int edge : leadingEdges(logicalWidths(block->text, run), run)) offsets.push_back(toDouble(edge));

      PangoFontDescription* description = pango_font_describe(run->item->analysis.font);
      TextRun out;
      out.text = text;
      out.offsets = offsets;
      const std::string family = pango_font_description_get_family(description)
                                     ? pango_font_description_get_family(description)
                                     : kDefaultFace;
      out.family = family;
      out.size = em;
      out.weight = pango_font_description_get_weight(description);
      out.italic = pango_font_description_get_style(description) != PANGO_STYLE_NORMAL;
      out.letterSpacing = format->spacing * block->lengthScale;
      out.smallCaps = has(*format, FontAttribute::SmallCaps);
      if (out.smallCaps) out.smallCapsScale = smallCapsScale(run->item->analysis.font);
      out.color = format->color;
      out.x = x;
      out.baseline = baseline;
      out.width = width;
      out.rightToLeft = run->item->analysis.level % 2 != 0;
      const int firstCharacter = block->characterAt(start);
      out.joined = joinsCharacters(*block, firstCharacter, block->characterAt(start + run->item->length));
      // Only left to right is the run drawn before it the one that holds the letter.
      out.continuesCluster = !out.rightToLeft && joinsCharacters(*block, firstCharacter - 1, firstCharacter + 1);
      out.font = run->item->analysis.font;
      out.glyphs = run->glyphs;
      device.drawRun(placement, out);

      PangoFontMetrics* metrics = pango_font_get_metrics(run->item->analysis.font, nullptr);
      if (has(*format, FontAttribute::Underline)) {
        const double thickness = toDouble(pango_font_metrics_get_underline_thickness(metrics));
        device.fillRect(placement, x, baseline - toDouble(pango_font_metrics_get_underline_position(metrics)), width,
                        thickness, format->color);
      }
      if (has(*format, FontAttribute::Strikeout)) {
        const double thickness = toDouble(pango_font_metrics_get_strikethrough_thickness(metrics));
        device.fillRect(placement, x, baseline - toDouble(pango_font_metrics_get_strikethrough_position(metrics)),
                        width, thickness, format->color);
      }
      pango_font_metrics_unref(metrics);
      pango_font_description_free(description);
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
  }
}

}  // namespace host
