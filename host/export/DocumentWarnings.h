// What the host warns of in a document before the engine reads it, on every road: frames that name an object their
// own document does not embed, which stay empty, and texts that stand where nothing holds them, which are drawn
// nowhere. While the engine reads it, it warns of what the text of a frame says that the host does not do. It also
// names an embedded object as the document does, where the engine knows it by its change item.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "host/document/Document.h"
#include "host/text/FrameReader.h"

namespace host {

/// A frame that names an object its own document does not embed.
struct MissingObject {
  const Document* document;  ///< The document whose frame it is: the one drawn, or one it embeds.
  ItemId item;               ///< The frame's embedded-object item in that document.
  std::uint32_t object;
  /// The frame gives its object no size of its own, and the host can measure none: the engine finds no size to
  /// draw it at either, and says so of the frame.
  bool unsized;
};

/// The frames of the sections drawn of `document` (`section`, or all), and of the documents they embed, that name a
/// missing object.
std::vector<MissingObject> missingObjects(const Document& document, std::optional<std::uint32_t> section);

/// Writes a warning for each missing object and each loose text of the sections drawn, one a line.
void warnOfDocument(const Document& document, std::optional<std::uint32_t> section, std::ostream& warnings);

/// Writes a warning, in the words of the document behind its chunker, for an item of a frame's text that the host
/// leaves undone; nothing for a chunker that names no live document.
void warnOfUndone(const UndoneItem& item, std::ostream& warnings);

/// The object, as the document spells it, that the frame whose embedded-object item is `item` names: in the
/// document itself or else in the first of the documents it embeds, at any depth, that has such an item. None when no
/// frame has it.
std::optional<std::uint32_t> objectOfFrame(const Document& document, ItemId item);

}  // namespace host
