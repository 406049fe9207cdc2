/*
 * Feeds a document's sections through a ChunkerToVector so that tests can read back what it drew
 * and returned. The context answers the component's interface requests with the recorder's parts,
 * or with the general-information context and notes sink given by the test. A walk then starts,
 * runs and ends each vector or presentation section in document order, passing over the other
 * types.
 */
#include "Harness.h"

#include "abi/Chunk.h"
#include "host/document/DocumentLoader.h"

namespace chunkertovector::test {

std::uint32_t Context::bindInterface(const zvt::Component&, void** out, zvt::InterfaceAddress address) {
  *out = nullptr;
  // An id outside these cases, or a gen or notes pointer the test left out, yields null in out
  // while the call still returns 0. The casts matter because void* drops the type: the address
  // stored must be that of the interface itself.
  switch (static_cast<InterfaceId>(address.id)) {
    case InterfaceId::Vect: *out = static_cast<zvt::ZVVect*>(&recorder_.vect); break;
    case InterfaceId::Text: *out = static_cast<zvt::ZVText*>(&recorder_.text); break;
    case InterfaceId::Chart: *out = static_cast<zvt::ZVChart*>(&recorder_.chart); break;
    case InterfaceId::SmartArt: *out = static_cast<zvt::ZVSmartArt*>(&recorder_.smartArt); break;
    case InterfaceId::GenContext: *out = gen_; break;
    case InterfaceId::NotesSink: *out = notes_; break;
    default: break;
  }
  return 0;
}

Harness::Harness(zvt::ZVGenContext* gen, zvt::ZVNotesSink* notes)
    : context(recorder, gen, notes), component_(std::make_unique<ChunkerToVector>(chunkerToVectorInfo(), context)) {
  component_->attach();
}

std::vector<unsigned int> Harness::run(const host::Document& document, std::uint32_t index) {
  std::vector<unsigned int> results;
  const host::Section& section = document.sections()[index];
  HCHUNKER chunks = document.handle();
  const ItemId first = chunk::itemId(section.firstRun, 0);
  unsigned int result = component_->startChunkerSection(0, 0, chunks, +section.type, index, section.flags, nullptr,
                                                        section.firstRun, first);
  results.push_back(result);
  // A refused start leaves one result and no data runs.
  if (result != 0) return results;
  // As a document walk does: the first run goes on after the vector header, the others from their first item.
  ItemId from = first;
  const host::Run& opening = document.runs()[section.firstRun];
  // Without a vector header in the opening run, from stays at that run's item 0.
  for (std::uint32_t i = 0; i < opening.items.size(); ++i) {
    if (opening.items[i].kind == +ItemKind::VectorHeader) {
      from = document.next(chunk::itemId(section.firstRun, i));
      break;
    }
  }
  for (std::uint32_t run = section.firstRun; run < section.firstRun + section.runCount; ++run) {
    result = component_->chunkerDataRun(chunks, run, run == section.firstRun ? from : chunk::itemId(run, 0));
    results.push_back(result);
    if (result != 0) break;
  }
  return results;
}

std::vector<unsigned int> Harness::walk(const host::Document& document) {
  std::vector<unsigned int> results;
  for (std::uint32_t index = 0; index < document.sections().size(); ++index) {
    const SectionType type = document.sections()[index].type;
    if (type != SectionType::Vector && type != SectionType::Presentation && type != SectionType::VectorDrawing)
      continue;
    for (const unsigned int result : run(document, index)) results.push_back(result);
    // Ends the section even when its start or a run returned non-zero, so the next one can still
    // be walked.
    component_->endChunkerSection(document.handle());
  }
  return results;
}

std::unique_ptr<host::Document> load(const std::string& json) { return host::loadDocument(json); }

std::unique_ptr<host::Document> section(const std::string& items, const std::string& extra) {
  // The extra text lands directly before "sections", so when not empty it must end with a comma,
  // as in "runLength": 2, with its comma.
  return load(R"({)" + extra +
              R"("sections": [{"type": 6, "rect": [0, 0, 1000, 1000], "dpi": [1000, 1000], "items": [)" + items +
              "]}]}");
}

}  // namespace chunkertovector::test
