/*
 * Builds the one handler table that the dispatch uses, and holds the helpers with which handlers
 * move the reader on themselves.
 */
#include "garvel/component/chunkertovector/Handlers.h"

namespace chunkertovector {

const zvt::CHANGEITEMDISPATCHERStag& dispatchTable() {
  // Built on the first call and shared by all later ones.
  static const zvt::CHANGEITEMDISPATCHERStag table = [] {
    zvt::CHANGEITEMDISPATCHERStag built;
    HandlerTable handlers(built);
    addSectionHandlers(handlers);
    addStyleHandlers(handlers);
    addDrawingHandlers(handlers);
    addStructureHandlers(handlers);
    addChartHandlers(handlers);
    addDiagramHandlers(handlers);
    return built;
  }();
  return table;
}

Result unsupported(zvt::ChunkerReader&, const zvt::ChunkItem&, ChunkerState&) {
  throw zvt::Exception(Result::Unsupported, "Unsupported operation");
}

Result runTo(zvt::ChunkerReader& reader, ChunkerState& state, ItemKind kind) {
  if (!reader.advanceInSection()) return chunk::kEndOfSection;
  return state.dispatcher.processToChangeItem(kind);
}

void skipToBefore(zvt::ChunkerReader& reader, ItemKind kind) {
  // Steps back only after a hit, so the next advance lands on the item itself.
  if (reader.skipToChangeItem(kind) == Result::Ok) reader.stepBack();
}

}  // namespace chunkertovector
