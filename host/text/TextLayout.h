// Paragraphs of formatted text laid out into lines by Pango: the one layout from which a frame or a text at a
// point is measured, answers where its characters are, and is drawn. Lengths are layout units, whatever the page's.
#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>
#include <vector>

#include "abi/HostText.h"
#include "host/text/Fonts.h"
#include "host/text/TextDevice.h"

namespace host {

/// Characters in one format, each with its document position.
struct FormattedRun {
  std::u16string text;
  CharFormat format;
  /// One per character of `text`; positions stay unset for text that is not the document's.
  std::vector<ZQRPOStag> positions;
};

struct Paragraph {
  std::vector<FormattedRun> runs;
  /// The format of an empty paragraph, which still takes a line.
  CharFormat format;
};

struct LayoutOptions {
  /// Layout units to a unit of the formats' sizes, the frame's font scale included.
  double sizeScale = 1;
  /// 0 or less: lines break only between paragraphs.
  int width = 0;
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

  /// Each character of a line with the x of its start from the line's left, then one entry for the line's end.
  std::vector<ZVCHARENTRYtag> characters(int line) const;

  void draw(TextDevice& device, const TextPlacement& placement) const;

private:
  struct Block;
  struct LineRef {
    int block;
    int index;  ///< Within the block's layout.
  };

  std::vector<std::unique_ptr<Block>> blocks_;
  std::vector<ZVLINEINFOtag> lines_;
  std::vector<LineRef> refs_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace host
