// Paragraphs of formatted text laid out into lines by Pango: the one layout from which a frame or a text at a
// point is measured, answers where its characters are, and is drawn. Lengths are layout units, whatever the page's.
#pragma once

#include <pango/pango.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abi/HostText.h"
#include "host/text/Fonts.h"
#include "host/text/TextDevice.h"

namespace host {

/// A symbol of the document that stands in a line like a character: an object-replacement character of the text,
/// as wide and as high as the symbol, sitting on the baseline.
struct InlineSymbol {
  std::size_t index = 0;                    ///< Of its character in the run's text.
  std::uint32_t id = 0;                     ///< The symbol, as the frame's callback knows it.
  std::optional<std::uint32_t> transforms;  ///< The symbol-data item with its transforms.
  double width = 0;                         ///< In layout units.
  double height = 0;
};

/// Characters in one format, each with its document position.
struct FormattedRun {
  std::u16string text;
  CharFormat format;
  /// One per character of `text`; positions stay unset for text that is not the document's.
  std::vector<ZQRPOStag> positions;
  std::vector<InlineSymbol> symbols;
};

/// Draws a symbol of the layout whose top-left corner is at (x, top) in layout units.
using SymbolPainter = std::function<void(const InlineSymbol& symbol, double x, double top)>;
/// Hears where a run of redacted text lies, in layout units.
using RedactionPainter =
    std::function<void(std::uint32_t redaction, double x, double top, double width, double height)>;

struct Paragraph {
  std::vector<FormattedRun> runs;
  /// The format of an empty paragraph, which still takes a line.
  CharFormat format;
  /// Where the paragraph ends: at the item that breaks it, or that ends the frame. An empty paragraph's line ends
  /// there.
  ZQRPOStag end;
  /// How far its lines stand in from the left and from the right, and its first line further in from the left
  /// (out, when negative), in the units of the formats' sizes.
  struct Indents {
    int left = 0;
    int first = 0;
    int right = 0;
    bool operator==(const Indents&) const = default;
  } indents;
  /// A paragraph of a list: it opens with a bullet, and its later lines hang level with the text after it.
  bool listed = false;
};

struct LayoutOptions {
  /// Layout units to a unit of lengths across the text, as indents and character spacing give them.
  double lengthScale = 1;
  /// Layout units to a unit of the formats' sizes, the frame's font scale included.
  double sizeScale = 1;
  /// 0 or less: lines break only between paragraphs.
  int width = 0;
  /// Lines break between words, and a word wider than the width stays whole unless this lets it be broken between
  /// two of its characters.
  bool breakWords = false;
  /// With a width, each line stands centred within it.
  bool centreLines = false;
  /// Each paragraph with text opens with a bullet, and its later lines hang level with the text after it.
  bool bullets = false;
};

class TextLayout {
public:
  TextLayout(std::vector<Paragraph> paragraphs, const LayoutOptions& options);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  const std::vector<ZVLINEINFOtag>& lines() const { return lines_; }
  /// The widest line without its trailing blanks, and the sum of the line heights.
  int width() const { return width_; }
  int height() const { return height_; }
  /// The first and the last character that has a document position; unset when none has.
  ZQRPOStag firstPosition() const;
  ZQRPOStag lastPosition() const;

  /// Each character of a line with its box's left from the line's left and its width, then one entry for the line's
  /// end. The second and later characters of a cluster join its first, which holds the cluster's whole box.
  std::vector<ZVCHARENTRYtag> characters(int line) const;

  /// The redactions of the text, each once, in the order they first appear.
  std::vector<std::uint32_t> redactions() const;

  /// Draws the text on the device, and each symbol through `symbols` (none without it). Redacted text is not
  /// drawn, nor the symbols in it: `redactions` hears where each of its runs lies.
  void draw(TextDevice& device, const TextPlacement& placement, const SymbolPainter& symbols = {},
            const RedactionPainter& redactions = {}) const;

private:
  struct Block;
  struct LineRef {
    int block;
    int index;  ///< Within the block's layout.
  };

  // The steps of laying out one paragraph as a block.
  static void appendCharacters(Block& block, PangoAttrList* attributes, const FormattedRun& run, int runIndex);
  static void appendRuns(Block& block, PangoAttrList* attributes, const Paragraph& paragraph, double sizeScale);
  static void splitItems(const Block& block, PangoAttrList* attributes);
  static std::size_t stretchEnd(const Block& block, std::size_t from, std::size_t stretch);
  static void makeLayout(Block& block, PangoContext* context, PangoAttrList* attributes, const Paragraph& paragraph,
                         const LayoutOptions& options, bool bulleted);
  /// Moves the block in from the left as its paragraph's indents say, and narrows it as much and by its right
  /// indent.
  static void indent(Block& block, const Paragraph& paragraph, const LayoutOptions& options, bool bulleted);
  static int trailingBlanks(const Block& block, PangoLayoutLine* line, const PangoRectangle& logical);
  struct CharacterBox {
    int left = 0;  ///< Pango units from the line's start.
    int width = 0;
    bool rightToLeft = false;
    bool joins = false;  ///< Stands in one cluster with the character before it.
  };
  static std::vector<CharacterBox> lineBoxes(const Block& block, PangoLayoutLine* line, int first, int last);
  static bool joinsCharacters(const Block& block, int first, int last);
  /// Adds the lines of the block, which starts `top` layout units down, to the layout's lines.
  void addLines(const Block& block, int blockIndex, double top);

  std::vector<std::unique_ptr<Block>> blocks_;
  std::vector<ZVLINEINFOtag> lines_;
  std::vector<LineRef> refs_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace host
