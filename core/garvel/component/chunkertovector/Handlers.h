// The handlers of the chunk stream's items, and the table that names one for each kind.
//
// A handler gets the reader standing on its item, the item, and the section's state. The dispatcher moves on
// from wherever the handler leaves the reader (zvt/stream/ChunkerDispatcher.h).
#pragma once

#include "garvel/component/chunkertovector/ChunkerState.h"
#include "garvel/component/chunkertovector/ChunkerToVector.h"
#include "zvt/stream/ChunkerDispatcher.h"

namespace chunkertovector {

using Handler = Result (*)(zvt::ChunkerReader& reader, const zvt::ChunkItem& item, ChunkerState& state);

/// Puts handlers into the table, by kind.
class HandlerTable {
public:
  explicit HandlerTable(zvt::CHANGEITEMDISPATCHERStag& table) : table_(table) {}
  template <Handler handler>
  void add(ItemKind kind) {
    add<handler>(+kind, +kind);
  }
  template <Handler handler>
  void add(std::uint32_t first, std::uint32_t last) {
    for (std::uint32_t kind = first; kind <= last; ++kind) {
      zvt::CHANGEITEMDISPATCHERtag* entry = table_.entry(kind);
      entry->handler = &call<handler>;
      entry->id = kind;
    }
  }
  template <Handler handler>
  void addShapes() {
    table_.shapeHandler = &call<handler>;
  }

private:
  template <Handler handler>
  static Result call(zvt::ChunkerReader& reader, const zvt::ChunkItem& item, void* context) {
    return handler(reader, item, *static_cast<ChunkerState*>(context));
  }
  zvt::CHANGEITEMDISPATCHERStag& table_;
};

void addSectionHandlers(HandlerTable& table);    // section-level change items
void addStyleHandlers(HandlerTable& table);      // pens, brushes, clips, vector styles, render effects
void addDrawingHandlers(HandlerTable& table);    // lines, rectangles, ellipses, arcs and polygons
void addStructureHandlers(HandlerTable& table);  // paths, groups, symbols, text, links, bitmaps, shapes
void addChartHandlers(HandlerTable& table);      // charts, labels and titles
void addDiagramHandlers(HandlerTable& table);    // diagram parameters and attributes

/// The one table that every section's dispatcher reads.
const zvt::CHANGEITEMDISPATCHERStag& dispatchTable();

/// Ends the chart's open element scopes before a new element opens; outside a chart it throws code 18.
void clearChartState(zvt::ChunkerReader& reader, ChunkerState& state);

/// Reads past the next item of this kind and steps back, so that it is the next one dispatched.
void skipToBefore(zvt::ChunkerReader& reader, ItemKind kind);

/// Dispatches the items after the reader's up to and including the next of this kind, and leaves the reader on it.
Result runTo(zvt::ChunkerReader& reader, ChunkerState& state, ItemKind kind);

/// Throws code 18 "Unsupported operation".
Result unsupported(zvt::ChunkerReader&, const zvt::ChunkItem&, ChunkerState&);

}  // namespace chunkertovector
