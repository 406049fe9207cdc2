// The text of the drawn page as the host laid it out: for every text frame drawn, its lines, and on each line its
// characters with their codes, widths, offsets and document positions. Each line ends with an entry that stands for
// the line's end. The display moves through this text, maps points to positions and back, and selects and copies it.
//
// Positions compare by their item, then their offset, unsigned. A character's box is derived: left = record left +
// line x + offset, top = record top + line top, right = left + width, bottom = top + line height; its middle is
// left + width / 2, halved toward zero.
//
// Lookups answer 0 or Result::NotFound (25) and raise nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "abi/Gdi.h"
#include "abi/TextPosition.h"

namespace simpletogdi {

/// Character codes that the text carries besides ordinary characters.
enum class TextCode : std::uint16_t {
  Tab = 0x1001,
  FixedSpaceFirst = 0x1008,
  FixedSpaceLast = 0x100A,
  OtherSpaceFirst = 0x1012,
  OtherSpaceLast = 0x1013,
  SoftBreak = 0x2000,
  LineBreak = 0x2001,
};

struct TextEntry {
  std::uint16_t code = 0;
  std::int32_t width = 0;
  std::int32_t offset = 0;  ///< From the line's x.
  ZQRPOStag position;
  /// The 16-bit units after `code` that the entry stands for, which a caret, a selection and a copy never part
  /// from it: the second unit of a character outside the basic plane, and the marks and joined characters of its
  /// cluster.
  std::u16string joined;
  bool rightToLeft = false;  ///< The character reads from right to left: its leading edge is its box's right.
};

struct TextLine {
  std::int32_t x = 0;    ///< From the record's left.
  std::int32_t top = 0;  ///< From the record's top.
  std::int32_t height = 0;
  bool vertical = false;  ///< Cell text that flows downward; passed over by lookups and selection.
  std::vector<TextEntry> entries;
};

struct TextRecord {
  GDIRECTtag rect;
  bool rotated = false;
  ZQRPOStag first;
  ZQRPOStag last;
  std::vector<TextLine> lines;
};

/// Appends the host's entry of one 16-bit unit of the text to a line. The second unit of a pair joins the first, and
/// so does a unit that the host says `joins` the cluster before it: a caret, a selection and a copy take the pair or
/// the cluster as the one character it is.
void appendEntry(std::vector<TextEntry>& entries, const TextEntry& entry, bool joins = false);

/// Operations of findTextPos: the host's text moves among its position-search operations.
using TextMove = FindOperation;

class TextRecords {
public:
  bool empty() const { return records_.empty(); }
  std::span<const TextRecord> records() const { return records_; }

  /// Appends a record; a record with the same first position, last position and rectangle as a stored one (the same
  /// frame drawn again) replaces that one in place.
  void store(TextRecord record);

  unsigned int findTextPos(unsigned int operation, const ZQRPOStag* start, ZQRPOStag* result) const;
  /// The box of the character at the position as top-left and bottom-right corners; for a line's end, a box of no
  /// width where a caret on it stands.
  unsigned int findTextCoords(const ZQRPOStag& position, GDIPOINTtag corners[2]) const;
  unsigned int mapCoordsToTextPos(ZQRPOStag& position, int x, int y) const;

  /// Orders the ends of a selection and settles them on the characters that the points reach over.
  void finalizeSelection(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint, GDIPOINTtag& endPoint) const;
  /// Calls `draw` with the box (logical units) of every character that the selection covers, in walking order.
  void selectionBoxes(const ZQRPOStag& start, const ZQRPOStag& end, const GDIPOINTtag& startPoint,
                      const GDIPOINTtag& endPoint, const std::function<void(const GDIRECTtag&)>& draw) const;
  /// The codes of the selected characters as they are copied: tabs, spaces and line feeds mapped, zero-width soft
  /// breaks left out. Orders the ends first, as finalizeSelection does.
  std::vector<std::uint16_t> selectedText(ZQRPOStag start, ZQRPOStag end, GDIPOINTtag startPoint,
                                          GDIPOINTtag endPoint) const;

  static bool isSeparator(std::uint16_t code);
  static int compare(const ZQRPOStag& a, const ZQRPOStag& b);

  /// An entry of the text: record, line and entry index.
  struct Place {
    int record = -1;
    int line = 0;
    int entry = 0;
    bool valid() const { return record >= 0; }
    bool operator==(const Place&) const = default;
  };

private:
  const TextLine& lineAt(const Place& place) const;
  const TextEntry& entryAt(const Place& place) const;
  GDIRECTtag box(const Place& place) const;
  int middle(const Place& place) const;
  /// Whether a point at `x` lies past the entry's middle, the way the entry reads.
  bool passes(const Place& place, int x) const;
  static bool readsRightToLeft(const TextLine& line);
  /// The character whose box holds the point `dx` from the record's left, or the nearest one.
  static unsigned int characterUnder(const TextLine& line, long long dx, ZQRPOStag& position);
  /// Where a caret on a line's end stands: a box of no width after the line's last character in its reading order,
  /// or at the start of an empty line.
  GDIRECTtag lineEndBox(const Place& end) const;

  /// The first entry, in storing order, whose position equals the one given.
  Place findEntry(const ZQRPOStag& position) const;
  /// The selection anchor: in an unrotated record that encloses the position, an entry of a line that is not
  /// vertical with that position and a code other than the two breaks (and, when asked, a width above 0).
  Place anchor(const ZQRPOStag& position, bool needWidth) const;
  /// The line before or after that holds an entry, across records; false when there is none. A line that holds
  /// none lay inside a withheld run (VisibleText keeps nothing of it): every move steps over it as over the run.
  bool previousLine(int& record, int& line) const;
  bool nextLine(int& record, int& line) const;
  bool lineWithEntries(int& record, int& line, bool forward) const;
  /// The line before or after, whether it holds entries or not.
  bool adjacentLine(int& record, int& line, bool forward) const;
  /// One step of a selection walk: forward or backward over unrotated records and lines that are not vertical.
  bool step(Place& place, bool forward) const;
  unsigned int previousWord(Place place, ZQRPOStag& result) const;
  unsigned int nextWord(Place place, ZQRPOStag& result) const;

  std::vector<TextRecord> records_;
};

}  // namespace simpletogdi
