// Drives the chunk stream component over a document as a document walk does, into the shared recorder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "garvel/component/chunkertovector/ChunkerToVector.h"
#include "host/document/Document.h"
#include "support/Recorder.h"
#include "zvt/pipeline/Component.h"

namespace chunkertovector::test {

/// Binds the recorder's interfaces below the component, and optionally a notes sink beside them and a
/// general-information context above it.
class Context final : public zvt::ComponentContext {
public:
  explicit Context(zvt::test::Recorder& recorder, zvt::ZVGenContext* gen = nullptr, zvt::ZVNotesSink* notes = nullptr)
      : recorder_(recorder), gen_(gen), notes_(notes) {}

  std::uint32_t bindInterface(const zvt::Component&, void** out, zvt::InterfaceAddress address) override;
  const zvt::ParameterValue* parameter(std::uint32_t) const override { return nullptr; }
  zvt::Log& log() override { return log_; }
  const zvt::SimpleLog& entries() const { return log_; }

private:
  zvt::test::Recorder& recorder_;
  zvt::ZVGenContext* gen_;
  zvt::ZVNotesSink* notes_;
  zvt::SimpleLog log_;
};

class Harness {
public:
  explicit Harness(zvt::ZVGenContext* gen = nullptr, zvt::ZVNotesSink* notes = nullptr);

  ChunkerToVector& component() { return *component_; }
  const std::vector<std::string>& lines() const { return recorder.lines(); }

  /// Walks every vector section of the document: its start, one data run per run, its end. Answers the results
  /// of the starts and runs, in order.
  std::vector<unsigned int> walk(const host::Document& document);
  /// Starts one section and runs it to its end, without ending it.
  std::vector<unsigned int> run(const host::Document& document, std::uint32_t section);

  zvt::test::Recorder recorder;
  Context context;

private:
  std::unique_ptr<ChunkerToVector> component_;
};

/// A document from its JSON spelling.
std::unique_ptr<host::Document> load(const std::string& json);
/// One vector section 0 0 1000 1000 at 1000 units per inch with these items.
std::unique_ptr<host::Document> section(const std::string& items, const std::string& extra = "");

}  // namespace chunkertovector::test
