// The format switch: the source of every pipeline. The owner drives a whole conversion through it, one chunk of work
// per call: executeFirst starts the document, each executeNext does the next piece, and 452 means the document is
// finished. Document processors do the walking; they sit on a stack whose bottom entry walks the document named by
// the parameters, and whose further entries walk the embedded documents that the parent callback is drawing.
//
// Every downstream component asks it, through gen(), for the general-information block of the document walked at
// that moment. In an export it also installs its callbacks into the host's block, so that the embedded graphics that
// the SVG writer meets come back here to be walked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "abi/DataAccess.h"
#include "abi/DrawGraphic.h"
#include "abi/GenInfo.h"
#include "garvel/interfaces/ZVActiveComponent.h"
#include "garvel/interfaces/ZVChunkerSection.h"
#include "garvel/interfaces/ZVDocument.h"
#include "garvel/interfaces/ZVGenContext.h"
#include "garvel/interfaces/ZVKeepAlive.h"
#include "garvel/interfaces/ZVMetadata.h"
#include "garvel/interfaces/ZVSectionObserver.h"
#include "zvt/pipeline/Component.h"
#include "zvt/pipeline/GenInfo.h"

namespace formatswitch {

class DocumentProcessor;

/// The parameters that the format switch takes.
enum class Parameter : std::uint32_t {
  ChunkStream = 0x1C010010,
  StartItem = 0x1C010011,
  DataAccess = 0x1C010020,
  GenInfo = 0x1C010040,
  InstallCallbacks = 0x1C020040,
  PageMode = 0x5277C,
  FirstPage = 0x5277D,
  LastPage = 0x5277E,
  EmbeddingsAsBitmaps = 0x45DD2,
  KeepSkippedSpreadsheets = 95,
};

/// Page mode 3 walks a range of pages; any other walks them all.
inline constexpr int kPageRangeMode = 3;
inline constexpr std::uint32_t kAllPagesLast = 0xFFFFFFFF;

/// The host components that the format switch calls when they are bound.
struct HostReferences {
  zvt::ZVDocument* document = nullptr;
  zvt::ZVMetadata* metadata = nullptr;
  zvt::ZVSectionObserver* observer = nullptr;
  zvt::ZVKeepAlive* keepAlive = nullptr;
  /// The processors of section types 0 to 12 by interface 6013 to 6024 (6018 to 6020 are the chunk stream's).
  zvt::ZVChunkerSection* processors[12] = {};
};

class FormatSwitch final : public zvt::ComponentImpl, public zvt::ZVActiveComponent, public zvt::ZVGenContext {
public:
  FormatSwitch(const zvt::ComponentInfo& info, zvt::ComponentContext& context);
  ~FormatSwitch() override;

  std::uint32_t create() override;
  std::uint32_t attach() override;
  std::uint32_t parameterChanged(std::uint32_t id) override;
  std::uint32_t destroy() override;

  unsigned int executeFirst() override;
  unsigned int executeNext() override;
  zvt::GenInfo& gen() override;

  /// The processor bound for a section type, or null; in an embedded document all but the vector types go to the
  /// bitmap processor.
  zvt::ZVChunkerSection* getSectionProcessor(std::uint32_t type, bool embedded) const;
  const HostReferences& references() const { return references_; }
  std::uint64_t dataAccess() const { return dataAccess_; }
  /// The block that the host gave as a parameter, or null.
  const ZQRDGENINFOtag* hostBlock() const { return gen_ ? &gen_->block() : nullptr; }
  bool keepSkippedSpreadsheets() const { return keepSkippedSpreadsheets_; }

  /// Lets the host stop the walk: asks the keep-alive when more than two seconds have passed since last time, and
  /// throws code 20 when it answers 20 or 32. A cancel is kept until the next document starts: an embedded walk
  /// ends with it as its result, and every walk above it then stops at its next step.
  void keepalive();
  /// The document of the top processor, or 0.
  HDOCUMENT currentDocument() const;

  bool setOption(std::uint32_t id, std::uint32_t size, void* value);
  bool getOption(std::uint32_t id, std::uint32_t size, void* value);

  /// What the parent callback answers for a message of the host block.
  std::uint32_t parentMessage(ZQRDGENINFOtag& block, std::uint16_t message, void* argument);
  /// Walks the embedded document between start_embedding and end_embedding; `code` is an earlier failure to open
  /// it, which start_embedding carries.
  std::uint32_t drawEmbedding(HDOCUMENT document, ZQRDDRAWGRAPHICtag& record, std::uint32_t code);
  /// Writes the embedded document's natural size into the record, and scales its crops to match.
  std::uint32_t getEmbeddingSize(HDOCUMENT document, ZQRDDRAWGRAPHICtag& record);

  /// Where keepalive reads the time in milliseconds; a steady clock unless a test says otherwise.
  void setTickSource(std::function<std::uint32_t()> ticks) { ticks_ = std::move(ticks); }

private:
  void clearStack();
  std::uint32_t finishStep(std::uint32_t result);
  std::uint32_t drawGraphic(std::uint16_t message, ZQRDDRAWGRAPHICtag& record);
  /// Opens the graphic's document, as the object of its parent or, failing that, as a file of its own.
  std::uint32_t openEmbedded(HDOCUMENT parent, const ZQRDDRAWGRAPHICtag& record, HDOCUMENT& document);

  HostReferences references_;
  HCHUNKER chunker_ = nullptr;
  std::uint32_t startItem_ = 0xFFFFFFFF;
  std::unique_ptr<zvt::GenInfo> gen_;
  bool installCallbacks_ = false;
  std::uint64_t dataAccess_ = 0;
  int pageMode_ = 1;
  std::uint32_t firstPage_ = 0;
  std::uint32_t lastPage_ = kAllPagesLast;
  bool embeddingsAsBitmaps_ = false;
  bool keepSkippedSpreadsheets_ = false;
  std::vector<std::unique_ptr<DocumentProcessor>> stack_;
  std::uint32_t lastKeepalive_ = 0;
  bool cancelled_ = false;
  bool documentEnded_ = false;
  std::function<std::uint32_t()> ticks_;
};

class FormatSwitchInfo final : public zvt::ComponentRecord<FormatSwitch> {
public:
  FormatSwitchInfo();
};

}  // namespace formatswitch

/// The callbacks that the format switch installs into the host's block; each finds the component through the block.
GARVEL_ENTRY void FormatSwitchBeginDraw(ZQRDGENINFOtag* block);
GARVEL_ENTRY void FormatSwitchEndDraw(ZQRDGENINFOtag* block);
GARVEL_ENTRY void FormatSwitchReadMeAhead(ZQRDGENINFOtag* block);
GARVEL_ENTRY std::uint16_t FormatSwitchGetOption(ZQRDGENINFOtag* block, std::uint32_t id, std::uint32_t size,
                                                 void* value);
GARVEL_ENTRY std::uint16_t FormatSwitchSetOption(ZQRDGENINFOtag* block, std::uint32_t id, std::uint32_t size,
                                                 void* value);
GARVEL_ENTRY std::uint32_t FormatSwitchParentFunc(ZQRDGENINFOtag* block, std::uint32_t message, std::uint16_t third,
                                                  void* argument);
