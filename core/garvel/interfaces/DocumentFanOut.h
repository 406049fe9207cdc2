// One document interface that stands for every component of a pipeline that publishes it, in chain order, so
// that each hears the document's boundaries: the chart component keeps its charts per document, the screen back
// end draws a section's redaction labels at its end, and the SVG writer follows the document's sections.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "garvel/interfaces/ZVDocument.h"
#include "zvt/pipeline/Pipeline.h"

namespace zvt {

class DocumentFanOut final : public InterfaceFanOut, public ZVDocument {
public:
  explicit DocumentFanOut(std::span<void* const> targets) {
    for (void* target : targets) targets_.push_back(static_cast<ZVDocument*>(target));
  }

  void* iface() override { return static_cast<ZVDocument*>(this); }

  void start_document() override {
    each([](ZVDocument& d) { d.start_document(); });
  }
  void end_document() override {
    each([](ZVDocument& d) { d.end_document(); });
  }
  void start_embedding(int x, int y, int width, int height, const GDIRECTtag* crop, unsigned int flags,
                       unsigned int objectId, unsigned int code) override {
    each([&](ZVDocument& d) { d.start_embedding(x, y, width, height, crop, flags, objectId, code); });
  }
  void end_embedding() override {
    each([](ZVDocument& d) { d.end_embedding(); });
  }
  void start_section(unsigned int type, unsigned int section, unsigned int flags, const unsigned short* name) override {
    each([&](ZVDocument& d) { d.start_section(type, section, flags, name); });
  }
  void start_section_data(unsigned int type, unsigned int section, unsigned int flags,
                          const unsigned short* name) override {
    each([&](ZVDocument& d) { d.start_section_data(type, section, flags, name); });
  }
  void end_section() override {
    each([](ZVDocument& d) { d.end_section(); });
  }
  void start_page() override {
    each([](ZVDocument& d) { d.start_page(); });
  }
  void end_page() override {
    each([](ZVDocument& d) { d.end_page(); });
  }

private:
  template <typename Call>
  void each(Call&& call) {
    for (ZVDocument* target : targets_) call(*target);
  }

  std::vector<ZVDocument*> targets_;
};

/// The fan-out factory for a pipeline's document interface.
inline std::unique_ptr<InterfaceFanOut> makeDocumentFanOut(std::span<void* const> targets) {
  return std::make_unique<DocumentFanOut>(targets);
}

}  // namespace zvt
