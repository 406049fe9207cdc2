// Reads the text of a frame from the document's chunk stream: from the setup's start item, item by item, asking
// the frame callback what each item means, until the callback (or the end of the section) says that the frame
// ends. Text items add characters in the current format; character items change the format; a symbol in the
// text adds a character of the symbol's size. What the text says that the host does not do, it tells a listener.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "abi/Chunk.h"
#include "abi/HostText.h"
#include "host/text/TextLayout.h"
#include "zvt/base/ThreadListener.h"

namespace host {

/// Layout units to a logical unit of the page, along each axis: what symbol sizes are multiplied by.
struct SymbolScale {
  double x = 1;
  double y = 1;
};

/// What a frame's text says that the host does not draw as it says.
enum class UndoneWhat {
  /// A list level: its list's paragraphs open with a bullet whatever its kind and value, as no list is numbered.
  ListNotNumbered,
  /// A number among the text: a frame draws text alone.
  NumberNotDrawn,
};

/// An item of a frame's text that the host leaves undone: in the document behind `chunker`. `kind` and `value` are
/// a list's, read from its item's record.
struct UndoneItem {
  HCHUNKER chunker;
  ItemId item;
  UndoneWhat what;
  std::uint32_t kind = 0;
  std::uint32_t value = 0;
};

/// Hears, while it lives, what the frames read on this thread leave undone. A frame is read each time it is laid out,
/// so the same item may be told more than once. One listens at a time: a later one stands in for an earlier one
/// until it ends.
class FrameReaderListener : public zvt::ThreadListener<FrameReaderListener> {
public:
  virtual ~FrameReaderListener() = default;
  virtual void undone(const UndoneItem& item) = 0;
};

/// The paragraphs of the frame's text, the first set in `initial`. `data` is handed to the callback, which also
/// says how large each symbol in the text is; a symbol that it does not know is left out.
std::vector<Paragraph> readFrameText(const tagZVFRAMESETUPSPEC& setup, const CharFormat& initial, void* data,
                                     const SymbolScale& symbolScale = {});

/// Tells the frame's callback which transforms apply to a symbol: those of a symbol-data item; nothing without one.
void announceSymbolTransforms(const tagZVFRAMESETUPSPEC& setup, std::optional<std::uint32_t> transforms, void* data);

/// How many frames DUCreateFrame has made that DUDestroyFrame has not destroyed yet.
std::size_t liveFrames();

/// The size of text whose font asks for a height of 0: ten points in the logical units of the block's context.
std::int16_t defaultFontSize(const ZQRDGENINFOtag* block);

/// The format that a font request describes, for the block's context.
CharFormat formatOf(const ZQRDUFONTSPECtag& spec, const ZQRDGENINFOtag* block);

/// The face name that a font change item names: the document's property string of that id; empty without one.
std::u16string faceOf(HCHUNKER chunker, std::uint32_t id);

}  // namespace host
