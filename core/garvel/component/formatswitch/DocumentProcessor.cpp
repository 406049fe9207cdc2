#include "garvel/component/formatswitch/DocumentProcessor.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "garvel/component/formatswitch/DocumentProperties.h"
#include "garvel/component/formatswitch/FormatSwitch.h"
#include "garvel/component/formatswitch/Host.h"
#include "garvel/support/PageInfo.h"
#include "zvt/base/Exception.h"

namespace formatswitch {

namespace {

constexpr std::uint32_t kFinished = code(Result::Finished);
constexpr std::uint32_t kBadState = code(Result::BadState);
constexpr std::uint32_t kUnsupported = code(Result::Unsupported);
constexpr std::uint32_t kNoProcessor = 468;
constexpr std::uint32_t kFirstPageBeyondDocument = 1792;
constexpr std::uint32_t kNoSection = 0xFFFFFFFF;

/// Kinds that the next run step skips past before the section's data: the vector header.
constexpr std::uint32_t kSkipVectorHeader = +ItemKind::VectorHeader;

/// A section is done for the walk when its processor answers one of these.
bool endsRun(std::uint32_t result) {
  return result == code(chunk::kEndOfRun) || result == kFinished || result == code(chunk::kEndOfDocument);
}

const unsigned short* nameOrNull(const zvt::WString& name) { return name.empty() ? nullptr : hostText(name); }

zvt::WString nameOf(const CHSECTIONINFOtag& info) {
  return zvt::WString(reinterpret_cast<const char16_t*>(info.name), std::min(info.nameLength, kSectionNameLength));
}

bool isBeginTag(const zvt::ChunkItem& item, TagId tag) { return item.is(ItemKind::BeginTag) && item.value1 == +tag; }
bool isEndTag(const zvt::ChunkItem& item, TagId tag) { return item.is(ItemKind::EndTag) && item.value1 == +tag; }

/// Section types by what the walk does with them.
enum class Handling { Plain, VectorHeader, PresentationHeader, Unsupported };

Handling handlingOf(std::uint32_t type) {
  if (!isKnownSectionType(type)) return Handling::Unsupported;
  switch (type) {
    case +SectionType::Vector:
    case +SectionType::VectorDrawing: return Handling::VectorHeader;
    case +SectionType::Presentation: return Handling::PresentationHeader;
    default: return Handling::Plain;
  }
}

HCHUNKER chunkerOf(HDOCUMENT document) {
  HCHUNKER chunker = nullptr;
  if (document != 0 && DAGetHChunker(document, &chunker) != Result::Ok) chunker = nullptr;
  return chunker;
}

}  // namespace

DocumentProcessor::DocumentProcessor(FormatSwitch& owner, std::uint64_t dataAccess, HCHUNKER chunker, ItemId startItem,
                                     std::uint32_t firstPage, std::uint32_t lastPage, ZQRDGENINFOtag& block)
    : owner_(owner),
      document_(DARetrieveDocHandle(reinterpret_cast<void*>(dataAccess))),
      dataAccess_(dataAccess),
      reader_(chunker ? std::make_unique<zvt::ChunkerReader>(chunker) : nullptr),
      startItem_(startItem),
      firstPage_(firstPage),
      lastPage_(lastPage),
      gen_(block) {}

DocumentProcessor::DocumentProcessor(FormatSwitch& owner, HDOCUMENT document, std::uint64_t dataAccess,
                                     ItemId startItem)
    : owner_(owner),
      document_(document),
      dataAccess_(dataAccess),
      startItem_(startItem),
      ownBlock_(std::make_unique<ZQRDGENINFOtag>()),
      gen_(*ownBlock_),
      embedded_(true) {
  const HCHUNKER chunker = chunkerOf(document);
  if (chunker) reader_ = std::make_unique<zvt::ChunkerReader>(chunker);

  // The embedded document's block starts as the host's, so that text and devices work alike, but its chunk stream,
  // its tables and its display context are its own. The callbacks and the component stay the parent's, so that an
  // embedding inside it comes back here too.
  if (const ZQRDGENINFOtag* host = owner.hostBlock()) {
    *ownBlock_ = *host;
    // The parent's display context is copied whole: its device and its output type make text of the embedded
    // document go where the parent's goes.
    if (host->displayContext != nullptr) {
      ownPageInformation_ =
          std::make_unique<ZQRDUCONTEXTtag>(*static_cast<const ZQRDUCONTEXTtag*>(host->displayContext));
      ownBlock_->displayContext = ownPageInformation_.get();
    }
  }
  ownBlock_->chunker = reinterpret_cast<std::uint64_t>(chunker);
  ownBlock_->pageInfoCount = 0;
  ownBlock_->pageInfoTable = 0;
  ownBlock_->engine = nullptr;
}

DocumentProcessor::~DocumentProcessor() {
  try {
    endCurrentSection();
  } catch (const zvt::Exception& exception) {
    owner_.logError(exception);
  }
}

std::uint32_t DocumentProcessor::executeFirst() {
  section_ = 0;
  type_ = kNoSection;
  processor_ = nullptr;
  needSection_ = true;
  stopItem_ = kNoItem;
  done_ = false;
  if (!reader_) return executeNext();

  CHSECTIONINFOtag first;
  if (const Result result = reader_->getSectionInfo(0, first); result != Result::Ok) return code(result);
  // Documents of these kinds have no pages to choose from.
  if (first.type == +SectionType::WordProcessor || first.type == +SectionType::WordProcessorVariant ||
      first.type == +SectionType::WordProcessorVariant2) {
    firstPage_ = 0;
    lastPage_ = kAllPagesLast;
  }

  if (!wholeDocument()) {
    if (const Result result = reader_->setIdCurChange(startItem_); result != Result::Ok) return code(result);
    section_ = reader_->currentSection();
    return executeNext();
  }

  std::uint32_t properties = 0;
  if (topLevel()) {
    if (zvt::ZVMetadata* metadata = owner_.references().metadata) {
      properties = DocumentProperties(*reader_, *metadata, &gen_.block()).readDocumentProperties();
    }
    if (zvt::ZVSectionObserver* observer = owner_.references().observer) {
      observer->beginDocument(document_, dataAccess_, chunker());
    }
  }
  if (firstPage_ != 0) {
    section_ = getSectionForPage(firstPage_);
    if (section_ == kNoSection) return kFirstPageBeyondDocument;
  }
  if (properties != 0) return properties;
  return executeNext();
}

std::uint32_t DocumentProcessor::executeNext() {
  // Once the end is reached it stays reached, so that a failure in the last run cannot start the section again.
  if (done_) return kFinished;

  if (needSection_) {
    needSection_ = false;
    std::uint32_t result = loadSection();
    if (result == 0 && processor_ != nullptr) result = openSection();
    return result == 0 ? nextRun() : afterFailure(result);
  }

  if (reader_ && !wholeDocument() && stopItem_ == kNoItem &&
      (reader_->runFlags() & static_cast<std::uint32_t>(RunFlag::HasEndItem)) != 0) {
    stopItem_ = reader_->runEndItem();
  }
  if (processor_ == nullptr) return nextRun();

  const std::uint32_t result = dataRun();
  if (wholeDocument() && endsRun(result)) return nextRun();
  return afterFailure(result);
}

std::uint32_t DocumentProcessor::openSection() {
  if (hasSectionFlag(flags_, SectionFlag::Announce)) {
    DAInformationChange(document_, +DAInformationChangeKind::SectionAnnounced, 0);
  }
  const unsigned short* name = nameOrNull(name_);
  const std::uint32_t section = reader_ ? reader_->currentSection() : 0;
  zvt::ZVDocument* const sink = owner_.references().document;
  if (sink) sink->start_section(type_, section_, flags_, name);
  sectionOpen_ = true;
  if (topLevel()) {
    if (zvt::ZVSectionObserver* observer = owner_.references().observer) {
      observer->startChunkerSection(document_, dataAccess_, chunker(), type_, section, flags_, name, readerRun(),
                                    readerItem());
    }
  }
  // Owed before the call, so that a processor that throws is still closed and an embedded section never outlives
  // the walk that opened it.
  processorStarted_ = true;
  const std::uint32_t result = processor_->startChunkerSection(document_, dataAccess_, chunker(), type_, section,
                                                               flags_, name, readerRun(), readerItem());
  if (result == kFinished) {
    // The processor has nothing to draw here, a section without its header for one. Where a finished document
    // would end the walk, this closes the section alone and passes over its runs, so that one section a processor
    // cannot draw does not cost the sections after it.
    endCurrentSection();
    processor_ = nullptr;
    return 0;
  }
  if (result != 0) return result;
  // Without a header to pass, the processor took the section's first run with its start; the run's bookmarks and
  // links are reported here, as every later run's are before the processor sees it.
  if (skipTo_ == 0 && topLevel() && owner_.references().metadata != nullptr) {
    if (const auto tags = processTags(readerRun())) return tags;
  }
  if (sink) sink->start_section_data(type_, section_, flags_, name);
  return 0;
}

std::uint32_t DocumentProcessor::dataRun() {
  const std::uint32_t run = readerRun();
  const ItemId item = readerItem();
  if (topLevel()) {
    if (zvt::ZVSectionObserver* observer = owner_.references().observer) {
      if (const auto result = observer->chunkerDataRun(chunker(), run, item)) return result;
    }
    if (owner_.references().metadata != nullptr) {
      if (const auto result = processTags(run)) return result;
    }
  }
  return processor_->chunkerDataRun(chunker(), run, item);
}

std::uint32_t DocumentProcessor::nextRun() {
  owner_.keepalive();
  const std::uint32_t result = loadNextRun();
  return result == kFinished ? endOfDocument() : result;
}

std::uint32_t DocumentProcessor::afterFailure(std::uint32_t result) {
  owner_.keepalive();
  // A processor that is not ready keeps its place and is asked again.
  if (result == kBadState) return result;
  const std::uint32_t next = loadNextRun();
  if (result == 0) return next == kFinished ? endOfDocument() : next;
  if (result == kFinished) return endOfDocument();
  // A failure in the last run still ends the document, so that the next step does not start the section again.
  if (next == kFinished) endOfDocument();
  return result;
}

std::uint32_t DocumentProcessor::endOfDocument() {
  endCurrentSection();
  done_ = true;
  if (topLevel() && reader_) {
    if (zvt::ZVSectionObserver* observer = owner_.references().observer) {
      observer->endDocument(document_, dataAccess_, chunker());
    }
  }
  return kFinished;
}

std::uint32_t DocumentProcessor::loadSection() {
  if (!reader_) {
    type_ = +SectionType::Bitmap;
    name_.clear();
    flags_ = 0;
  } else if (!wholeDocument()) {
    if (const auto result = loadSavedObjectOrSection()) return result;
  } else {
    if (lastPage_ != kAllPagesLast && getPageForSection(section_) > lastPage_) return kFinished;
    CHSECTIONINFOtag info;
    if (const Result result = reader_->getSectionInfo(section_, info); result != Result::Ok) return code(result);
    if (info.firstItem == kNoItem) return kFinished;
    type_ = info.type;
    name_ = nameOf(info);
    flags_ = info.flags;
    if (const Result result = reader_->setIdCurChange(info.firstItem); result != Result::Ok) return code(result);
  }
  gen_.block().sectionType = type_;

  std::uint32_t result = 0;
  const bool skipped = topLevel() && wholeDocument() && passedOver(flags_) &&
                       !(keepSkippedSpreadsheets_ && type_ == +SectionType::Spreadsheet);
  if (skipped) {
    processor_ = nullptr;
  } else {
    if (forceBitmap_) type_ = +SectionType::Bitmap;
    processor_ = owner_.getSectionProcessor(type_, embedded_);
    if (processor_ == nullptr) result = kNoProcessor;
  }

  switch (handlingOf(type_)) {
    case Handling::Plain: break;
    case Handling::VectorHeader: skipTo_ = kSkipVectorHeader; break;
    case Handling::PresentationHeader:
      if (!isSpeakerNotes(static_cast<SectionType>(type_), flags_)) skipTo_ = kSkipVectorHeader;
      break;
    case Handling::Unsupported:
      // Answered once; the section's runs are then passed over like those of a skipped section.
      processor_ = nullptr;
      return kUnsupported;
  }
  return result;
}

std::uint32_t DocumentProcessor::loadSavedObjectOrSection() {
  if (const Result result = reader_->setIdCurChange(startItem_); result != Result::Ok) return code(result);

  // The start item either opens a saved vector object, or is the section item right after one.
  std::optional<std::uint32_t> savedObject;
  if (!reader_->atEnd()) {
    const zvt::ChunkItem item = reader_->item();
    if (isBeginTag(item, TagId::VectorSave)) {
      savedObject = item.value2;
      reader_->advanceInSection();
    } else if (item.is(ItemKind::Section) && item.id != reader_->runFirstItem()) {
      if (reader_->stepBack()) {
        const zvt::ChunkItem before = reader_->item();
        if (isBeginTag(before, TagId::VectorSave)) savedObject = before.value2;
      }
      if (const Result result = reader_->setIdCurChange(startItem_); result != Result::Ok) return code(result);
    }
  }

  if (savedObject) {
    const ItemId resume = reader_->currentItemId();
    if (reader_->skipToEndTag(+TagId::VectorSave, *savedObject) != Result::Ok) {
      throw zvt::IllegalStateException("Couldn't find end tag for SO_VECTORSAVETAG");
    }
    stopItem_ = reader_->currentItemId();
    if (const Result result = reader_->setIdCurChange(resume); result != Result::Ok) return code(result);
    type_ = +SectionType::Vector;
    name_.clear();
    flags_ = 0;
    return 0;
  }

  if ((reader_->runFlags() & static_cast<std::uint32_t>(RunFlag::HasEndItem)) != 0) stopItem_ = reader_->runEndItem();
  CHSECTIONINFOtag info;
  if (const Result result = reader_->getSectionInfo(reader_->currentSection(), info); result != Result::Ok) {
    return code(result);
  }
  type_ = info.type;
  name_ = nameOf(info);
  flags_ = info.flags;
  return 0;
}

std::uint32_t DocumentProcessor::loadNextRun() {
  if (!reader_) {
    leaveSection();
    return kFinished;
  }

  if (skipTo_ != 0) {
    if (reader_->skipToChangeItem(skipTo_) == Result::Ok) reader_->advance();
    skipTo_ = 0;
    return 0;
  }

  Change change = Change::None;
  CHRUNtag next;
  const Result result = reader_->getRunInfo(reader_->currentRun() + 1, next);
  if (result == chunk::kNoMoreRuns) {
    change = Change::Done;
  } else if (result != Result::Ok) {
    return code(result);
  } else {
    // Runs only ever move forward, even when a processor left the reader somewhere else.
    if (const Result moved = reader_->setIdCurChange(next.firstItem); moved != Result::Ok) return code(moved);
    if (reader_->currentSection() != section_) {
      change = Change::Section;
      section_ = reader_->currentSection();
    }
  }
  if (change != Change::Done && stopItem_ != kNoItem && reader_->currentItemId() >= stopItem_) change = Change::Done;

  if (change == Change::None) return 0;
  leaveSection();
  return change == Change::Section ? 0 : kFinished;
}

void DocumentProcessor::leaveSection() {
  endCurrentSection();
  type_ = kNoSection;
  processor_ = nullptr;
  needSection_ = true;
}

void DocumentProcessor::endCurrentSection() {
  if (processorStarted_) {
    processorStarted_ = false;
    if (processor_ != nullptr) {
      if (topLevel()) {
        if (zvt::ZVSectionObserver* observer = owner_.references().observer) observer->endChunkerSection(chunker());
      }
      processor_->endChunkerSection(chunker());
    }
  }
  if (sectionOpen_) {
    sectionOpen_ = false;
    if (zvt::ZVDocument* sink = owner_.references().document) sink->end_section();
  }
}

void DocumentProcessor::setPageNumber(std::uint32_t page) {
  zvt::PageInfo(&gen_.block()).set(zvt::PageField::PageNumber, page);
  DASetOption(document_, +DAOption::PageNumber, &page, sizeof page);
}

std::uint32_t DocumentProcessor::getSectionForPage(std::uint32_t page) const {
  std::uint32_t pages = 0;
  for (std::uint32_t section = 0;; ++section) {
    CHSECTIONINFOtag info;
    if (reader_->getSectionInfo(section, info) != Result::Ok) return kNoSection;
    if (countsAsPage(info.flags) && ++pages == page) return section;
  }
}

std::uint32_t DocumentProcessor::getPageForSection(std::uint32_t section) const {
  std::uint32_t pages = 0;
  for (std::uint32_t index = 0; index <= section; ++index) {
    CHSECTIONINFOtag info;
    if (reader_->getSectionInfo(index, info) != Result::Ok) return 0;
    if (countsAsPage(info.flags)) ++pages;
  }
  return pages;
}

// --- Bookmarks and links ------------------------------------------------------------------------------------

namespace {

constexpr std::uint32_t kNoPosition = 0xFFFFFFFF;

/// Bits of a bookmark's and a link's flag word.
constexpr std::uint32_t kFlagMarked = 0x1;  ///< Bookmark: handed on. Link: it has a text of its own.
constexpr std::uint32_t kLinkHasTarget = 0x2;
constexpr std::uint32_t kLinkHidden = 0x10;

/// The bookmark kind of a position bookmark.
constexpr std::uint32_t kTextBookmark = 1;

const unsigned short* linkTarget(std::uint32_t flags) {
  if ((flags & kLinkHasTarget) == 0) return nullptr;
  static const zvt::WString targets[] = {u"_self", u"_top", u"_blank", u"_parent"};
  const std::uint32_t kind = flags >> 16;
  return kind >= 1 && kind <= 4 ? hostText(targets[kind - 1]) : nullptr;
}

}  // namespace

std::uint32_t DocumentProcessor::processTags(std::uint32_t run) {
  zvt::ZVMetadata& metadata = *owner_.references().metadata;
  CHRUNtag info;
  if (!reader_ || reader_->getRunInfo(run, info) != Result::Ok) return 0;
  zvt::ChunkerReader local(chunker());
  if (local.setIdCurChange(info.firstItem) != Result::Ok) return 0;

  for (; !local.atEnd() && local.currentRun() == run; local.advance()) {
    const zvt::ChunkItem item = local.item();
    if (isBeginTag(item, TagId::LinkStart)) {
      linkStarts_.put(+TagId::LinkStart, item.id);
    } else if (isBeginTag(item, TagId::Bookmark)) {
      const zvt::Record data = local.binaryData(item.value3, 8);
      const std::uint32_t flags = data.word(0);
      zvt::WString name;
      local.readPropertyString(data.word(1), name);
      const bool marked = (flags & kFlagMarked) != 0;
      if ((type_ == +SectionType::Vector || type_ == +SectionType::Presentation) && labelDepth_ == 0) {
        metadata.bookmark(+TagId::Bookmark, hostText(name), marked);
      } else {
        std::uint32_t position = kNoPosition;
        const std::uint32_t mapped = mapACC(item.id, position);
        if (mapped == kBadState) return mapped;
        if (position != kNoPosition) {
          metadata.positionedBookmark(+TagId::Bookmark, hostText(name), position, kTextBookmark, marked);
        }
      }
    } else if (isEndTag(item, TagId::LinkStart)) {
      if (!linkStarts_.contains(+TagId::LinkStart)) continue;
      const ItemId startId = linkStarts_.get(+TagId::LinkStart);
      zvt::ChunkItem start;
      if (local.getChangeItem(startId, start) != Result::Ok) continue;
      zvt::ChunkerReader atStart(chunker());
      if (atStart.setIdCurChange(startId) != Result::Ok) continue;
      const zvt::Record data = atStart.binaryData(start.value3, 12);
      const std::uint32_t flags = data.word(0);

      std::uint32_t from = kNoPosition;
      std::uint32_t to = kNoPosition;
      mapACC(startId, from);
      mapACC(item.id, to);
      const std::uint32_t length = from != kNoPosition && to != kNoPosition ? to - from : 0;
      const zvt::WString url = local.readLocatorUrlString(data.word(1));
      zvt::WString text;
      if ((flags & kFlagMarked) != 0) local.readPropertyString(data.word(2), text);
      if ((flags & kLinkHidden) == 0) {
        metadata.link(+TagId::LinkStart, hostText(url), hostText(text), linkTarget(flags), from, length);
      }
    } else if (item.is(ItemKind::BeginLabel)) {
      ++labelDepth_;
    } else if (item.is(ItemKind::EndLabel) && labelDepth_ > 0) {
      --labelDepth_;
    }
  }
  return 0;
}

std::uint32_t DocumentProcessor::mapACC(ItemId item, std::uint32_t& position) const {
  DUANMAPPOSITIONtag request;
  request.changeItem = item;
  const Result result = DUANMapPosition(document_, &request);
  if (result != Result::Ok) {
    position = kNoPosition;
    return code(result);
  }
  position = request.position;
  return 0;
}

}  // namespace formatswitch
