// The walk over a slide's speaker notes: a notes section is not drawn, but read once, at its start, and handed to
// the host's notes sink as text runs at their document positions, with the lists and paragraphs around them.
#pragma once

#include <cstdint>

#include "abi/Chunk.h"
#include "abi/GenInfo.h"
#include "garvel/interfaces/ZVNotesSink.h"

namespace chunkertovector {

/// Walks the notes section from its first item into the sink. Answers 0, also when no sink is bound, or the code of
/// the error that stopped the walk; the sink's end is then not called. Without a block no position can be mapped,
/// so no text run is sent. The notes' font is the host's, made in the block's context, and gone when the walk ends.
std::uint32_t processSpeakerNotes(zvt::ZVNotesSink* sink, ZQRDGENINFOtag* gen, HCHUNKER chunks, ItemId first);

/// Tells the sink where a drawn slide starts: a text run of no text at the position of its first item.
void announceSlideStart(zvt::ZVNotesSink* sink, const ZQRDGENINFOtag* gen, ItemId first);

}  // namespace chunkertovector
