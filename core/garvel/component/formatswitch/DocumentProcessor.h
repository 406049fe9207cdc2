// Walks one document of the host's chunk stream for the format switch: section by section and run by run, one step
// per executeNext. Each section goes to the processor bound for its type; the processor, the section observer and the
// document sink see it opened, get one data run per step, and see it closed when the reader crosses into the next
// section. On the way the walk reports the document's properties, each run's bookmarks and links, honours a page
// range, lets the host cancel, and can walk a single saved vector object instead of the whole document.
//
// The same class walks embedded documents for the parent callback. An embedded walk talks to the processors and the
// document sink only, never to the observer or the metadata sink.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "abi/Chunk.h"
#include "abi/DataAccess.h"
#include "abi/GenInfo.h"
#include "abi/HostText.h"
#include "garvel/interfaces/ZVChunkerSection.h"
#include "garvel/support/HashMap.h"
#include "zvt/base/String.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/stream/ChunkerReader.h"

namespace formatswitch {

class FormatSwitch;

class DocumentProcessor {
public:
  /// The walk of the document that the format switch's parameters name.
  DocumentProcessor(FormatSwitch& owner, std::uint64_t dataAccess, HCHUNKER chunker, ItemId startItem,
                    std::uint32_t firstPage, std::uint32_t lastPage, ZQRDGENINFOtag& block);
  /// The walk of an embedded document, with a block of its own that keeps the parent's callbacks and device.
  DocumentProcessor(FormatSwitch& owner, HDOCUMENT document, std::uint64_t dataAccess, ItemId startItem);
  DocumentProcessor(const DocumentProcessor&) = delete;
  DocumentProcessor& operator=(const DocumentProcessor&) = delete;
  /// Closes the open section.
  ~DocumentProcessor();

  /// 0 while work remains, 452 at the end of the document, another code on failure.
  std::uint32_t executeFirst();
  std::uint32_t executeNext();
  void endCurrentSection();

  /// Tells the embedded document on which page it is drawn.
  void setPageNumber(std::uint32_t page);
  void setKeepSkippedSpreadsheets(bool keep) { keepSkippedSpreadsheets_ = keep; }
  /// Every section goes to the bitmap processor.
  void forceBitmap() { forceBitmap_ = true; }

  zvt::GenInfo& gen() { return gen_; }
  HDOCUMENT document() const { return document_; }
  bool embedded() const { return embedded_; }

  /// The page that a section is on, counting the sections that are pages up to it; 0 when that cannot be read.
  std::uint32_t getPageForSection(std::uint32_t section) const;
  /// The section at which the count of pages reaches `page`, or 0xFFFFFFFF.
  std::uint32_t getSectionForPage(std::uint32_t page) const;

private:
  enum class Change { None, Section, Done };

  bool wholeDocument() const { return startItem_ == kNoItem; }
  bool topLevel() const { return !embedded_; }
  HCHUNKER chunker() const { return reader_ ? reader_->chunker() : nullptr; }
  std::uint32_t readerRun() const { return reader_ ? reader_->currentRun() : 0; }
  ItemId readerItem() const { return reader_ ? reader_->currentItemId() : 0; }

  std::uint32_t loadSection();
  std::uint32_t loadSavedObjectOrSection();
  std::uint32_t openSection();
  std::uint32_t dataRun();
  std::uint32_t nextRun();
  std::uint32_t afterFailure(std::uint32_t result);
  std::uint32_t loadNextRun();
  std::uint32_t endOfDocument();
  void leaveSection();

  std::uint32_t processTags(std::uint32_t run);
  std::uint32_t mapACC(ItemId item, std::uint32_t& position) const;

  FormatSwitch& owner_;
  HDOCUMENT document_ = 0;
  std::uint64_t dataAccess_ = 0;
  std::unique_ptr<zvt::ChunkerReader> reader_;
  ItemId startItem_ = kNoItem;
  std::uint32_t firstPage_ = 0;
  std::uint32_t lastPage_ = 0xFFFFFFFF;
  // An embedded document's own block and display context; a top-level walk uses the host's.
  std::unique_ptr<ZQRDGENINFOtag> ownBlock_;
  std::unique_ptr<ZQRDUCONTEXTtag> ownPageInformation_;
  zvt::GenInfo gen_;
  bool embedded_ = false;
  bool keepSkippedSpreadsheets_ = false;
  ItemId stopItem_ = kNoItem;

  std::uint32_t section_ = 0;
  std::uint32_t type_ = 0xFFFFFFFF;
  bool forceBitmap_ = false;
  zvt::WString name_;
  std::uint32_t flags_ = 0;
  zvt::ZVChunkerSection* processor_ = nullptr;
  bool needSection_ = true;
  bool sectionOpen_ = false;
  bool processorStarted_ = false;
  std::uint32_t skipTo_ = 0;
  /// Set once the end of the document has been reached: every later step answers 452.
  bool done_ = false;

  /// Begin tag to the change item where the last such tag began.
  zvt::DwordHashMap<ItemId> linkStarts_;
  int labelDepth_ = 0;
};

}  // namespace formatswitch
