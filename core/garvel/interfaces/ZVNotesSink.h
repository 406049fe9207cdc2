// Receives the speaker notes of a presentation's slides (interface 6046, the host's): their text runs at their
// document positions, with the lists and paragraphs that shape them. The chunk stream component walks a notes
// section once, at its start, and calls these in the order the notes give them.
#pragma once

namespace zvt {

class ZVNotesSink {
public:
  /// A walk over one slide's notes begins; `reserved` is 0.
  virtual void begin(unsigned int reserved) = 0;
  /// The walk is over; not called when it failed.
  virtual void end() = 0;
  /// `end - start` characters at the positions from `start`; with no text, the start of a slide that is drawn.
  virtual void textRun(const unsigned short* text, unsigned int start, unsigned int end) = 0;
  /// A special character item, with its three values.
  virtual void specialCharacter(unsigned int first, unsigned int second, unsigned int third) = 0;
  /// A character attribute item, with its two values.
  virtual void characterAttribute(unsigned int attribute, unsigned int on) = 0;
  /// A paragraph break outside a list paragraph.
  virtual void paragraphBreak() = 0;
  /// The notes' font changed and maps characters: the map's data and the host's font record.
  virtual void font(const void* characterMap, const void* fontRecord) = 0;
  /// A list level opens: the list's kind and value.
  virtual void beginList(unsigned int kind, unsigned int value) = 0;
  virtual void endList() = 0;
  /// A list paragraph opens, indented this much.
  virtual void paragraph(unsigned int indent) = 0;
  /// A paragraph break inside a list paragraph.
  virtual void listParagraphBreak() = 0;
};

}  // namespace zvt
