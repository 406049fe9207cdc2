// Receives what a document says about itself as the format switch walks it (interface 6039, the host's): its
// properties, and the bookmarks and links of each run. Texts are 16-bit and end in 0; empty ones are empty, never
// null, except a link's target, which is null when the link names none.
#pragma once

namespace zvt {

class ZVMetadata {
public:
  /// A document property: its id, its name (empty when the host has none for the id) and its value.
  virtual void property(unsigned int id, const unsigned short* name, const unsigned short* value) = 0;
  /// A bookmark at a text position of the document.
  virtual void positionedBookmark(unsigned int tag, const unsigned short* name, unsigned int position,
                                  unsigned int kind, bool flag) = 0;
  /// A bookmark of a drawing, which has no text position.
  virtual void bookmark(unsigned int tag, const unsigned short* name, bool flag) = 0;
  /// A link over `length` positions from `start`; a length of 0 when either end has no position.
  virtual void link(unsigned int tag, const unsigned short* url, const unsigned short* text,
                    const unsigned short* target, unsigned int start, unsigned int length) = 0;
};

}  // namespace zvt
