/*
 * Runs an export as a stack of document walks, the top-level document at the bottom and the
 * embedded graphics being drawn above it. A step from the host goes to the walk on top, and its
 * code passes through finishStep(), which reports the document's end once. While a walk runs, the
 * host can call back through its block into parentMessage(), which opens an embedded graphic,
 * pushes a walk for it, runs that to its end and pops it before answering. gen() and
 * currentDocument() read the top of the stack, so they follow whichever walk is active. Parameters
 * and references have to be bound first, then create() installs the callbacks, then executeFirst()
 * and executeNext() drive the walk.
 */
#include "garvel/component/formatswitch/FormatSwitch.h"

#include <chrono>
#include <cstring>
#include <string>

#include "garvel/component/formatswitch/DocumentProcessor.h"
#include "garvel/component/formatswitch/Host.h"
#include "garvel/support/PageInfo.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/stream/ChunkerReader.h"

namespace formatswitch {

namespace {

constexpr std::uint32_t id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }
constexpr std::uint32_t id(Parameter parameter) { return static_cast<std::uint32_t>(parameter); }

constexpr auto kZvt = ZVProtocoltag::Zvt;
constexpr std::uint32_t kFinished = code(Result::Finished);
constexpr std::uint32_t kBadArgument = code(Result::BadArgument);
/// What the walk of an embedded document answers when something other than the engine's own exception stops it.
constexpr std::uint32_t kForeignFailure = 960;
/// What drawing an embedded graphic answers when the graphic has a selection or a saved object but no stream.
constexpr std::uint32_t kNoChunkStream = 4;
/// Embedded graphics answers that the parent document is told of.
constexpr std::uint32_t kEmbeddingFailed = 270;
constexpr std::uint32_t kEmbeddingUnreadable = 833;

/// The keep-alive runs only when strictly more than this many milliseconds have passed since its last run.
constexpr std::uint32_t kKeepaliveInterval = 2000;

/// Embedded documents may embed others; deeper than this, the data is taken to be broken.
constexpr std::size_t kMaxEmbeddingDepth = 64;

/// The change item of a bitmap section that names its size.
constexpr std::uint32_t kBitmapInfoItem = 3;

// Milliseconds cut to 32 bits, so the count wraps after about 49.7 days. Only the unsigned
// difference of two readings means anything; comparing two readings directly would fail at the
// wrap.
std::uint32_t steadyTicks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Gives nothing for a null block or one whose component is unset, so callers have to test the
// result. The cast relies on create() having stored a FormatSwitch there.
FormatSwitch* fromBlock(ZQRDGENINFOtag* block) {
  return block != nullptr ? static_cast<FormatSwitch*>(block->component) : nullptr;
}

/// value × numerator / denominator in 64 bits, truncating toward zero and kept within 32 bits.
std::int32_t scaled(std::int32_t value, std::int64_t numerator, std::int64_t denominator) {
  // For example, 100 × 100 / 400 gives 25, and -7 × 100 / 300 gives -2. The denominator must not
  // be zero; callers test it first.
  return zvt::saturate<std::int32_t>(std::int64_t{value} * numerator / denominator);
}

// The gap between two coordinates whichever is larger. The subtraction is widened because two
// 32-bit extremes lie 4294967295 apart, which is then held at 2147483647.
std::int32_t distance(std::int32_t from, std::int32_t to) {
  const std::int64_t difference = std::int64_t{to} - from;
  return zvt::saturate<std::int32_t>(difference < 0 ? -difference : difference);
}

/// Remembers the value of the embedded document's "rastergen" event in the draw request.
class DrawEmbeddingEventHandler {
public:
  // Keeps a reference, so the record has to outlive the handler, and the handler has to outlive
  // its registration as a listener.
  explicit DrawEmbeddingEventHandler(ZQRDDRAWGRAPHICtag& record) : record_(record) {}

  /// The host's listener function; `listener` is the handler.
  static void onEvent(void* listener, const char* name, const void* event) {
    if (name == nullptr || event == nullptr || std::strcmp(name, kRasterEvent) != 0) return;
    static_cast<DrawEmbeddingEventHandler*>(listener)->record_.rasterEvent =
        static_cast<const DAEVENTtag*>(event)->value;
  }

  static constexpr const char* kRasterEvent = "rastergen";

private:
  ZQRDDRAWGRAPHICtag& record_;
};

}  // namespace

FormatSwitch::FormatSwitch(const zvt::ComponentInfo& info, zvt::ComponentContext& context)
    : ComponentImpl(info, context), ticks_(steadyTicks) {
  // The casts choose the base whose address is published. With several bases that address can
  // differ from the object's own, so a bare this would not do for a caller that knows only the
  // interface.
  publishInterface(ZVComponentPorttag::Owner, kZvt, id(InterfaceId::ActiveComponent),
                   static_cast<zvt::ZVActiveComponent*>(this));
  publishInterface(ZVComponentPorttag::Downstream, kZvt, id(InterfaceId::GenContext),
                   static_cast<zvt::ZVGenContext*>(this));
  publishInterface(ZVComponentPorttag::Side2, kZvt, id(InterfaceId::GenContext), static_cast<zvt::ZVGenContext*>(this));
}

FormatSwitch::~FormatSwitch() { destroy(); }

// A bound value reaches its member directly where the types match, and through a local pointer
// where they don't. An id that is not listed answers 0, as a success does.
std::uint32_t FormatSwitch::parameterChanged(std::uint32_t parameter) {
  switch (static_cast<Parameter>(parameter)) {
    case Parameter::ChunkStream: {
      // The local starts from the present handle and is copied back only on success, so a failed
      // binding leaves the earlier stream in place.
      void* chunker = chunker_;
      const auto result = bindParameter(&chunker, parameter);
      if (result == 0) chunker_ = static_cast<HCHUNKER>(chunker);
      return result;
    }
    case Parameter::DataAccess: {
      void* handle = reinterpret_cast<void*>(dataAccess_);
      const auto result = bindParameter(&handle, parameter);
      if (result == 0) dataAccess_ = reinterpret_cast<std::uint64_t>(handle);
      return result;
    }
    case Parameter::StartItem: return bindParameter(&startItem_, parameter);
    case Parameter::PageMode: return bindParameter(&pageMode_, parameter);
    case Parameter::FirstPage: return bindParameter(&firstPage_, parameter);
    case Parameter::LastPage: return bindParameter(&lastPage_, parameter);
    case Parameter::EmbeddingsAsBitmaps: return bindParameter(&embeddingsAsBitmaps_, parameter);
    case Parameter::InstallCallbacks: return bindParameter(&installCallbacks_, parameter);
    case Parameter::KeepSkippedSpreadsheets: return bindParameter(&keepSkippedSpreadsheets_, parameter);
    case Parameter::GenInfo: {
      void* block = nullptr;
      const auto result = bindParameter(&block, parameter);
      // Only a block replaces the wrapper; a null value keeps the one there is.
      if (result == 0 && block != nullptr) gen_ = std::make_unique<zvt::GenInfo>(*static_cast<ZQRDGENINFOtag*>(block));
      return result;
    }
  }
  return 0;
}

// Stops at the first reference that fails to bind and answers its code. The references are
// declared optional, so the rest of the class tests them for null before use.
std::uint32_t FormatSwitch::attach() {
  // Binds through an untyped pointer and casts it to the type of the member passed in. The member
  // is assigned even when binding fails, so it doesn't keep a pointer from an earlier attach.
  const auto bind = [this](auto*& reference, InterfaceId interface) {
    void* bound = nullptr;
    const auto result = bindInterface(&bound, ZVComponentPorttag::Downstream, kZvt, id(interface));
    reference = static_cast<std::remove_reference_t<decltype(reference)>>(bound);
    return result;
  };
  if (const auto result = bind(references_.document, InterfaceId::Document)) return result;
  if (const auto result = bind(references_.metadata, InterfaceId::Metadata)) return result;
  if (const auto result = bind(references_.observer, InterfaceId::SectionObserver)) return result;
  if (const auto result = bind(references_.keepAlive, InterfaceId::KeepAlive)) return result;
  // Slot 0 takes the first processor interface and the others follow in order;
  // getSectionProcessor() depends on this layout.
  for (std::uint32_t index = 0; index < std::size(references_.processors); ++index) {
    const auto processor = static_cast<InterfaceId>(id(InterfaceId::SectionProcessorFirst) + index);
    if (const auto result = bind(references_.processors[index], processor)) return result;
  }
  return 0;
}

std::uint32_t FormatSwitch::create() {
  // The block must already be bound here, since this is where the callbacks are written into it.
  // The data access handle is required too, because the option callbacks pass it on.
  if (installCallbacks_ && gen_ && dataAccess_ != 0) {
    ZQRDGENINFOtag& block = gen_->block();
    block.beginDraw = FormatSwitchBeginDraw;
    block.endDraw = FormatSwitchEndDraw;
    block.readMeAhead = FormatSwitchReadMeAhead;
    block.getOption = FormatSwitchGetOption;
    block.setOption = FormatSwitchSetOption;
    block.parent = FormatSwitchParentFunc;
    block.component = this;
  }
  return 0;
}

// The walks go before the wrapper: the top-level processor was built on the wrapper's block and
// closes its open section as it is destroyed. The destructor comes here as well, so this can run
// twice; the second time finds both empty.
std::uint32_t FormatSwitch::destroy() {
  clearStack();
  gen_.reset();
  return 0;
}

void FormatSwitch::clearStack() {
  // Top down: each processor closes its open section as it goes.
  while (!stack_.empty()) stack_.pop_back();
}

unsigned int FormatSwitch::executeFirst() {
  // Outside page-range mode, any bound range is overwritten with the whole document. In that mode
  // a last page of 0 means no upper limit, so first 3 and last 0 walks from page 3 to the end.
  if (pageMode_ != kPageRangeMode) {
    firstPage_ = 0;
    lastPage_ = kAllPagesLast;
  } else if (lastPage_ == 0) {
    lastPage_ = kAllPagesLast;
  }
  // A walk left over from an earlier run is closed before the sink hears of a new document, so its
  // section cannot end inside the next one.
  clearStack();
  // A walk needs the host's block for its processor; without one there is nothing to start.
  if (!gen_) throw zvt::IllegalStateException("No ZQRDGENINFO in FormatSwitch::gen()");

  // Both flags have to be cleared before the walk starts: a leftover cancel would make keepalive()
  // throw at once, and a leftover end would suppress end_document().
  documentEnded_ = false;
  cancelled_ = false;
  if (references_.document) references_.document->start_document();
  auto processor = std::make_unique<DocumentProcessor>(*this, dataAccess_, chunker_, startItem_, firstPage_, lastPage_,
                                                       gen_->block());
  processor->setKeepSkippedSpreadsheets(keepSkippedSpreadsheets_);
  // The processor is on the stack before its first step because callbacks during that step find
  // their block and document through the top of the stack.
  stack_.push_back(std::move(processor));
  return finishStep(stack_.back()->executeFirst());
}

unsigned int FormatSwitch::executeNext() {
  // Without a preceding executeFirst() there is no walk to continue.
  if (stack_.empty()) return code(Result::Unsupported);
  return finishStep(stack_.back()->executeNext());
}

// The flag lets repeated steps after the end answer 452 again without a second end_document(). A
// failure code passes through without ending the document at the sink.
std::uint32_t FormatSwitch::finishStep(std::uint32_t result) {
  // The processor closes its section before it answers 452, so the document's end comes after the section's.
  if (result == kFinished && !documentEnded_) {
    documentEnded_ = true;
    if (references_.document) references_.document->end_document();
  }
  return result;
}

// During an embedded walk this is that walk's own block, not the host's. The bound wrapper answers
// only while no walk is on the stack.
zvt::GenInfo& FormatSwitch::gen() {
  if (!stack_.empty()) return stack_.back()->gen();
  if (gen_) return *gen_;
  throw zvt::IllegalStateException("No ZQRDGENINFO in FormatSwitch::gen()");
}

// A null answer means the type is unused or unknown, or that no processor was bound for it. An
// embedded section that is not vector goes to the bitmap processor, but only after the type check,
// so an unknown type gets nothing there too.
zvt::ZVChunkerSection* FormatSwitch::getSectionProcessor(std::uint32_t type, bool embedded) const {
  if (type == +SectionType::Unused || type > +SectionType::LastKnown) return nullptr;
  const bool vector = type >= +SectionType::Vector && type <= +SectionType::VectorDrawing;
  if (embedded && !vector) type = +SectionType::Bitmap;
  // Interfaces 6013 to 6024 stand for the types in order, with none for the unused type 3.
  return references_.processors[type < +SectionType::Unused ? type : type - 1];
}

// Throws once the host has cancelled, and goes on throwing until executeFirst() clears the flag.
// drawEmbedding() turns an exception from an embedded walk into a code, so it is the flag that
// carries the cancel on to the walk beneath.
void FormatSwitch::keepalive() {
  if (cancelled_) throw zvt::Exception(Result::Cancelled, "Keepalive callback returned ZQRERR_CANCEL");
  if (chunker_ == nullptr || references_.keepAlive == nullptr) return;
  const std::uint32_t now = ticks_();
  // Unsigned subtraction survives the wrap of the tick count: from 4294966000 to 1500 is 2796 ms,
  // so the callback runs. A difference of exactly 2000 does not run it.
  if (static_cast<std::uint32_t>(now - lastKeepalive_) <= kKeepaliveInterval) return;
  // The time is taken before the call, so time spent inside the callback counts towards the next
  // interval.
  lastKeepalive_ = now;
  const std::uint32_t answer = references_.keepAlive->keepAlive(CHGetHUnique(chunker_), 0, 0);
  if (answer == code(Result::Cancelled) || answer == code(Result::Aborted)) {
    cancelled_ = true;
    throw zvt::Exception(Result::Cancelled, "Keepalive callback returned ZQRERR_CANCEL");
  }
}

HDOCUMENT FormatSwitch::currentDocument() const { return stack_.empty() ? 0 : stack_.back()->document(); }

bool FormatSwitch::setOption(std::uint32_t option, std::uint32_t size, void* value) {
  // Options go to the handle bound as a parameter, even while an embedded document is being
  // walked.
  return DASetOption(dataAccess_, option, value, size) == Result::Ok;
}

bool FormatSwitch::getOption(std::uint32_t option, std::uint32_t size, void* value) {
  // The length is passed in and out through a copy, so the caller learns whether the read
  // succeeded but not how many bytes came back.
  std::uint32_t length = size;
  return DAGetOption(dataAccess_, option, value, &length) == Result::Ok;
}

// --- The parent callback --------------------------------------------------------------------------------------

std::uint32_t FormatSwitch::parentMessage(ZQRDGENINFOtag& block, std::uint16_t message, void* argument) {
  // An unlisted message answers 0, the same as one that was handled.
  switch (static_cast<ParentMessage>(message)) {
    case ParentMessage::InformationChange:
      if (const HDOCUMENT document = currentDocument()) {
        // For this message the argument is itself the number to report, not a pointer to it.
        DAInformationChange(document, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(argument)), 0);
      }
      return 0;
    case ParentMessage::PageRecord: {
      if (argument == nullptr || block.pageRecord == nullptr) return 0;
      // The host wants the record's words in this order.
      constexpr std::size_t offsets[] = {8, 4, 16, 12};
      auto* out = static_cast<std::uint32_t*>(argument);
      for (std::size_t i = 0; i < std::size(offsets); ++i) {
        // Bytes 8 to 11 of the record become word 0, bytes 4 to 7 word 1, 16 to 19 word 2 and 12
        // to 15 word 3. The caller's buffer must hold four 32-bit words.
        std::memcpy(&out[i], static_cast<const std::byte*>(block.pageRecord) + offsets[i], sizeof out[i]);
      }
      return 0;
    }
    case ParentMessage::DrawGraphic:
    case ParentMessage::GraphicSize:
      if (argument == nullptr) return kBadArgument;
      return drawGraphic(message, *static_cast<ZQRDDRAWGRAPHICtag*>(argument));
  }
  return 0;
}

// Opens the embedded object, then either walks it or only measures it. The file position and the
// block's annotation document are changed for that time, so once they have been touched every way
// out has to restore them and close the document.
std::uint32_t FormatSwitch::drawGraphic(std::uint16_t message, ZQRDDRAWGRAPHICtag& record) {
  const bool draw = message == static_cast<std::uint16_t>(ParentMessage::DrawGraphic);
  const HDOCUMENT parent = currentDocument();
  // Only drawing needs a target with an area; a request for the size passes with an empty one.
  if (draw && (record.target.left == record.target.right || record.target.top == record.target.bottom)) {
    logWarning("webrend/HandleDrawGraphic: Skipping 0 height/width graphic");
    return kBadArgument;
  }
  if (parent == 0) {
    logWarning("webrend/HandleDrawGraphic: Invalid hParentDoc");
    return kBadArgument;
  }
  // The top-level walk takes one entry, so 64 entries still admit one more graphic, the 64th level
  // of embedding, and 65 are refused.
  if (stack_.size() > kMaxEmbeddingDepth) {
    logWarning("webrend/HandleDrawGraphic: Embedded graphics nest too deeply");
    return kBadArgument;
  }

  // The parent's file is read from the start while the graphic is opened; its place is given back afterwards.
  void* hostFile = nullptr;
  auto* file = DAGetHFile(parent, &hostFile) == Result::Ok ? static_cast<DAFILEtag*>(hostFile) : nullptr;
  if (file != nullptr && file->operations == nullptr) file = nullptr;
  std::uint32_t position = 0;
  if (file) {
    file->operations->tell(file, &position);
    file->operations->seek(file, 0, 0);
  }
  // This is the block of the calling walk. The reference is taken before another walk is pushed,
  // so restoring through it later reaches the same block.
  ZQRDGENINFOtag& block = gen().block();
  const std::uint64_t annotationDocument = block.annotationDocument;

  HDOCUMENT document = 0;
  bool annotationsStarted = false;
  const auto cleanUp = [&] {
    // Annotations are released before the document they were started on is closed. Only those
    // started here are released, not ones the document already had.
    if (annotationsStarted) DUANDeInit(document);
    if (document != 0) DACloseDocument(std::exchange(document, 0));
  };
  const auto restore = [&] {
    block.annotationDocument = annotationDocument;
    if (file) file->operations->seek(file, 0, position);
  };

  std::uint32_t result = 0;
  try {
    // A nonzero result can come with an open document, for example when its file id could not be
    // read. The handle, not the result, therefore decides whether there is something to close.
    result = openEmbedded(parent, record, document);
    if (document != 0) {
      std::uint64_t annotations = 0;
      if (DAGetAnno(document, &annotations) == Result::Ok) {
        if (annotations == 0 && DUANInit(document, 0, 0, 0) == Result::Ok) annotationsStarted = true;
        // The block names the embedded document whether its annotations were found or started
        // here, and also when starting them failed.
        block.annotationDocument = document;
      }
    }
    if (result == 0) {
      const std::uint32_t flags = record.object.flags;
      if ((flags & +DrawGraphicFlag::ObjectOption) != 0) {
        DASetOption(document, +DAOption::ObjectOption, &record.object.documentOption, sizeof(std::uint32_t));
      }
      if ((flags & +DrawGraphicFlag::DrawAsGraphic) != 0) {
        const std::uint16_t one = 1;
        DASetOption(document, +DAOption::DrawAsGraphic, &one, sizeof one);
      }
      result = draw ? drawEmbedding(document, record, 0) : getEmbeddingSize(document, record);
      // The export status has to be copied to the parent while the embedded document is still
      // open.
      DACopyExportStatusInfoFromHandle(document, parent, 1);
    } else if (draw) {
      // With nothing usable opened, the walk is still run on document 0, so that the sink gets an
      // embedding carrying the failure code. A size request just answers the code.
      result = drawEmbedding(0, record, result);
    }
  } catch (const zvt::Exception& exception) {
    // The engine's own exception is logged and answered with 0, so the host's parent walk sees no
    // failure. Other exceptions pass on to the caller after the same tidying.
    cleanUp();
    restore();
    logError("webrend/FormatSwitchParentFunc: " + std::string(exception.what()));
    logWarning("webrend/FormatSwitchParentFunc: Failure in embedded graphic");
    return 0;
  } catch (...) {
    cleanUp();
    restore();
    throw;
  }
  cleanUp();
  if (result == kEmbeddingFailed) DAInformationChange(parent, +DAInformationChangeKind::EmbeddingFailed, 0);
  if (result == kEmbeddingUnreadable) DAInformationChange(parent, +DAInformationChangeKind::EmbeddingUnreadable, 0);
  restore();
  return result;
}

// Tries the object as an embedding first, then as a standalone file if that failed, gave an OLE
// object or gave no file id. The caller owns whatever handle is left in document, even when the
// result is not 0.
std::uint32_t FormatSwitch::openEmbedded(HDOCUMENT parent, const ZQRDDRAWGRAPHICtag& record, HDOCUMENT& document) {
  DAOPENREQUESTtag request;
  request.parent = parent;
  request.objectId = record.objectId;

  std::uint32_t result = code(DAOpenDocument(&document, +DAOpenMode::Embedded, &request, 0));
  // Callers take a nonzero handle to mean an open document, so a failed open must leave 0.
  if (result != 0) document = 0;
  bool ole = false;
  std::uint32_t fileId = kUnknownFileId;
  bool retry = result != 0;
  if (result == 0) {
    ole = DAIsOLEObject(document) != 0;
    if (ole) {
      retry = true;
    } else if (const Result read = DAGetFileId(document, &fileId); read != Result::Ok) {
      result = code(read);
      retry = true;
    }
  }

  // Opened again as a file of its own, the object may turn out to be a document that can be walked.
  bool reopened = false;
  if (retry) {
    reopened = true;
    HDOCUMENT second = 0;
    if (DAOpenDocument(&second, +DAOpenMode::Standalone, &request, 0) == Result::Ok) {
      std::uint32_t secondId = kUnknownFileId;
      const Result read = DAGetFileId(second, &secondId);
      // The second handle replaces the first only when its file type is known. Otherwise it is
      // closed and the first, if there was one, stays in use; an error while reading the id
      // becomes the result.
      if (read == Result::Ok && secondId != kUnknownFileId) {
        if (document != 0) DACloseDocument(document);
        document = second;
        fileId = secondId;
        ole = DAIsOLEObject(document) != 0;
        result = 0;
      } else {
        DACloseDocument(second);
        if (read != Result::Ok) result = code(read);
      }
    }
  }

  // An embedding whose format is none of the four drawable kinds, and which has no section
  // selected, is opened again as a standalone file. The flag prevents a second such attempt.
  if (!ole && document != 0 && fileId != kUnknownFileId && result == 0) {
    std::uint32_t info[4] = {};
    if (const Result read = DAGetFormatInfo(fileId, 0, info); read != Result::Ok) return code(read);
    const std::uint32_t kind = info[kDAFormatKindWord];
    const bool drawable = kind == +DAFormatKind::Vector || kind == +DAFormatKind::Presentation ||
                          kind == +DAFormatKind::Drawing || kind == +DAFormatKind::Chart;
    DASELECTIONtag selection;
    const bool sectionSelected =
        DAGetSelection(document, &selection) == Result::Ok && selection.kind == +DASelectionKind::Section;
    if (!drawable && !sectionSelected && !reopened) {
      // Here the first handle is closed before the new open, so there is no falling back: if the
      // open fails, the document is 0 and the code says why.
      DACloseDocument(std::exchange(document, 0));
      result = code(DAOpenDocument(&document, +DAOpenMode::Standalone, &request, 0));
      if (result != 0) document = 0;
    }
  }
  return result;
}

// Runs a complete walk of one graphic between start_embedding() and end_embedding(). Document 0 is
// allowed and goes with a failure code for the sink.
std::uint32_t FormatSwitch::drawEmbedding(HDOCUMENT document, ZQRDDRAWGRAPHICtag& record, std::uint32_t failure) {
  const SOEMBEDDEDOBJECTtag& object = record.object;
  const auto width = static_cast<std::int32_t>(object.naturalWidth);
  const auto height = static_cast<std::int32_t>(object.naturalHeight);
  // The sink gets crops as percentages of the natural size: 100 units off a width of 400 is 25. A
  // natural size of 0 leaves that direction uncropped and avoids a division by zero.
  GDIRECTtag crop{};
  if (width != 0) {
    crop.left = scaled(object.cropLeft, 100, width);
    crop.right = scaled(object.cropRight, 100, width);
  }
  if (height != 0) {
    crop.top = scaled(object.cropTop, 100, height);
    crop.bottom = scaled(object.cropBottom, 100, height);
  }

  ItemId start = kNoItem;
  if (document != 0) {
    std::uint32_t remembered = 0;
    HCHUNKER chunker = nullptr;
    // An OLE object is not asked for a chunk stream, so the pointer stays null without this
    // counting as an error. It matters only if a section or a saved object has to be located in
    // the stream.
    if (DAIsOLEObject(document) == 0) remembered = code(DAGetHChunker(document, &chunker));
    DASELECTIONtag selection;
    DAOBJECTLOCATORtag locator;
    if (DAGetSelection(document, &selection) == Result::Ok) {
      if (selection.kind == +DASelectionKind::Section) {
        if (chunker == nullptr) return kNoChunkStream;
        CHSECTIONINFOtag info;
        remembered = code(zvt::ChunkerReader(chunker).getSectionInfo(selection.section, info));
        if (remembered == 0) start = info.firstItem;
      }
    } else if (DAGetObjectLocator(document, &locator) == Result::Ok && locator.kind == +DALocatorKind::SavedObject) {
      if (chunker == nullptr) return kNoChunkStream;
      const zvt::ChunkerReader reader(chunker);
      // The walk starts at the change item after the tag that marks the saved object. Without such
      // a start the item stays kNoItem, which means the whole document.
      start = reader.nextChangeItemId(reader.getTagChangeId(+TagId::VectorSave, locator.savedObject));
    }
    // This and the earlier returns come before start_embedding(), so the sink hears nothing of the
    // graphic and needs no matching end.
    if (remembered != 0) return remembered;
  }

  zvt::ZVDocument* const sink = references_.document;
  if (sink) {
    // Width and height are positive even for a mirrored target: left 500 and right 200 give a
    // width of 300.
    sink->start_embedding(record.target.left, record.target.top, distance(record.target.left, record.target.right),
                          distance(record.target.top, record.target.bottom), &crop, object.embeddingFlags,
                          record.objectId, failure);
  }

  auto processor = std::make_unique<DocumentProcessor>(*this, document, dataAccess_, start);
  processor->setKeepSkippedSpreadsheets(keepSkippedSpreadsheets_);
  processor->setPageNumber(zvt::PageInfo::at(record.pageInformation).get<std::uint32_t>(zvt::PageField::PageNumber));
  if (record.asBitmap != 0 || embeddingsAsBitmaps_) processor->forceBitmap();
  // The parent callback named the embedded document's annotations as current in the calling walk's block; the
  // embedded walk starts from the host's block, so at any depth below the first it must be told again.
  processor->gen().block().annotationDocument = gen().block().annotationDocument;

  DrawEmbeddingEventHandler handler(record);
  if (document != 0) {
    DAAddEventListener(document, DrawEmbeddingEventHandler::kRasterEvent, DrawEmbeddingEventHandler::onEvent, &handler);
  }
  // Declared after the handler, so it is destroyed first and the document lets go of the listener
  // while the handler still exists, whichever way the function is left.
  const auto unlisten = zvt::ScopeExit([&] {
    if (document != 0) {
      DARemoveEventListener(document, DrawEmbeddingEventHandler::kRasterEvent, DrawEmbeddingEventHandler::onEvent,
                            &handler);
    }
  });

  // The stack takes ownership on the next line; this plain pointer drives the walk and later
  // identifies its entry.
  DocumentProcessor* const walking = processor.get();
  stack_.push_back(std::move(processor));
  std::uint32_t result = 0;
  std::string words;
  try {
    result = walking->executeFirst();
    while (result == 0) result = walking->executeNext();
    // The loop stops only on a nonzero code, so a normal end arrives here as one of these two and
    // has to be turned into 0.
    if (result == code(chunk::kEndOfRun) || result == kFinished) result = 0;
    // Closing inside the try block turns an exception from the section's end into a code as well.
    // After an earlier exception this line is skipped, and the processor closes the section when
    // it is popped.
    walking->endCurrentSection();
  } catch (const zvt::Exception& exception) {
    result = code(exception.code());
    words = exception.what();
  } catch (...) {
    result = kForeignFailure;
  }
  // The caller sees a code alone and draws a placeholder for it: the log says which graphic failed, and why.
  if (result != 0 && result != kEmbeddingFailed) {
    logWarning("Embedded graphic " + std::to_string(record.objectId) + " failed with code " + std::to_string(result) +
               (words.empty() ? "" : ": " + words));
  }

  // Graphics nested in this one must have removed their own entries by now. Popping a different
  // entry would destroy a walk that is still in use.
  if (stack_.empty() || stack_.back().get() != walking) {
    throw zvt::IllegalStateException("Unexpected entry on document processor stack");
  }
  // The pop comes before end_embedding() because it may still close a section, which belongs
  // inside the embedding. It also makes the parent's block and document current again.
  stack_.pop_back();
  if (sink) sink->end_embedding();
  return result;
}

// Updates the natural size in the record from the selected section, or from section 0 if none is
// selected. Other section types, and streams without the expected item, leave the size as it was
// and still answer 0.
std::uint32_t FormatSwitch::getEmbeddingSize(HDOCUMENT document, ZQRDDRAWGRAPHICtag& record) {
  HCHUNKER chunker = nullptr;
  if (const Result result = DAGetHChunker(document, &chunker); result != Result::Ok) return code(result);
  zvt::ChunkerReader reader(chunker);
  std::uint32_t section = 0;
  DASELECTIONtag selection;
  if (DAGetSelection(document, &selection) == Result::Ok && selection.kind == +DASelectionKind::Section) {
    section = selection.section;
  }
  CHSECTIONINFOtag info;
  if (const Result result = reader.getSectionInfo(section, info); result != Result::Ok) return code(result);
  if (const Result result = reader.setIdCurChange(info.firstItem); result != Result::Ok) return code(result);

  SOEMBEDDEDOBJECTtag& object = record.object;
  const auto oldWidth = static_cast<std::int32_t>(object.naturalWidth);
  const auto oldHeight = static_cast<std::int32_t>(object.naturalHeight);
  // Moves forward to the next change item of the given kind and reads the record that its first
  // value refers to. On failure the buffer must not be used.
  const auto typed = [&](std::uint32_t kind, ItemType type, auto& buffer) {
    if (reader.skipToChangeItem(kind) != Result::Ok) return false;
    return reader.getItem(type, reader.item().value1, &buffer, nullptr) == Result::Ok;
  };
  if (info.type == +SectionType::Bitmap) {
    std::uint32_t bitmap[4] = {};
    if (typed(kBitmapInfoItem, ItemType::BitmapInfo, bitmap)) {
      object.naturalWidth = bitmap[2];
      object.naturalHeight = bitmap[3];
    }
  } else if (info.type >= +SectionType::Vector && info.type <= +SectionType::VectorDrawing) {
    std::int32_t header[12] = {};
    if (typed(+ItemKind::VectorHeader, ItemType::VectorHeader, header)) {
      // Elements 1 and 3 are opposite horizontal edges, 2 and 4 vertical ones. They may come in
      // either order: 100 and -300 give 400.
      object.naturalWidth = static_cast<std::uint32_t>(distance(header[1], header[3]));
      object.naturalHeight = static_cast<std::uint32_t>(distance(header[2], header[4]));
    }
  }

  // The crops were given for the old size.
  const auto newWidth = static_cast<std::int32_t>(object.naturalWidth);
  const auto newHeight = static_cast<std::int32_t>(object.naturalHeight);
  // Scaling keeps the crop's share of the picture: a crop of 50 on a width of 200 becomes 100 on
  // 400, a quarter both times. An old size of 0 gives no ratio, so those crops stay as they are.
  if (oldWidth != 0 && oldWidth != newWidth) {
    object.cropLeft = scaled(object.cropLeft, newWidth, oldWidth);
    object.cropRight = scaled(object.cropRight, newWidth, oldWidth);
  }
  if (oldHeight != 0 && oldHeight != newHeight) {
    object.cropTop = scaled(object.cropTop, newHeight, oldHeight);
    object.cropBottom = scaled(object.cropBottom, newHeight, oldHeight);
  }
  return 0;
}

// Declares what the component offers and accepts. It has to agree with the interfaces the
// constructor publishes, the references attach() binds and the parameters parameterChanged()
// handles, so a change to one of them needs a change here.
FormatSwitchInfo::FormatSwitchInfo() : ComponentRecord("urn:x-zvt:c:formatswitch", "", "", "1.0", "Talvor") {
  beginSetup();
  addInterface(ZVComponentPorttag::Owner, kZvt, id(InterfaceId::ActiveComponent));
  addInterface(ZVComponentPorttag::Downstream, kZvt, id(InterfaceId::GenContext));
  addInterface(ZVComponentPorttag::Side2, kZvt, id(InterfaceId::GenContext));
  for (const InterfaceId reference :
       {InterfaceId::Document, InterfaceId::Metadata, InterfaceId::SectionObserver, InterfaceId::KeepAlive}) {
    addOptionalReference(ZVComponentPorttag::Downstream, kZvt, id(reference));
  }
  // This range has to cover the interfaces that attach() binds into its processor slots.
  for (std::uint32_t processor = id(InterfaceId::SectionProcessorFirst);
       processor <= id(InterfaceId::SectionProcessorMoreLast); ++processor) {
    addOptionalReference(ZVComponentPorttag::Downstream, kZvt, processor);
  }
  addOptionalParameter(id(formatswitch::Parameter::ChunkStream), ZVOptionTypetag::Pointer, "");
  addOptionalParameter(id(formatswitch::Parameter::DataAccess), ZVOptionTypetag::Pointer, "");
  addOptionalParameter(id(formatswitch::Parameter::StartItem), ZVOptionTypetag::Integer, "");
  addOptionalParameter(id(formatswitch::Parameter::PageMode), ZVOptionTypetag::Integer, "");
  addOptionalParameter(id(formatswitch::Parameter::FirstPage), ZVOptionTypetag::Integer, "");
  addOptionalParameter(id(formatswitch::Parameter::LastPage), ZVOptionTypetag::Integer, "");
  addOptionalParameter(id(formatswitch::Parameter::EmbeddingsAsBitmaps), ZVOptionTypetag::Boolean, "");
  addOptionalParameter(id(formatswitch::Parameter::GenInfo), ZVOptionTypetag::Pointer, "");
  addOptionalParameter(id(formatswitch::Parameter::InstallCallbacks), ZVOptionTypetag::Boolean, "");
  addOptionalParameter(id(formatswitch::Parameter::KeepSkippedSpreadsheets), ZVOptionTypetag::Boolean, "");
  endSetup();
}

}  // namespace formatswitch

using formatswitch::FormatSwitch;

// The drawing brackets and the read-ahead have nothing to do in an export.
GARVEL_ENTRY void FormatSwitchBeginDraw(ZQRDGENINFOtag*) {}
GARVEL_ENTRY void FormatSwitchEndDraw(ZQRDGENINFOtag*) {}
GARVEL_ENTRY void FormatSwitchReadMeAhead(ZQRDGENINFOtag*) {}

// Answers 1 on success and 0 on failure; a block without a component counts as a failure.
GARVEL_ENTRY std::uint16_t FormatSwitchGetOption(ZQRDGENINFOtag* block, std::uint32_t id, std::uint32_t size,
                                                 void* value) {
  FormatSwitch* const component = formatswitch::fromBlock(block);
  return component != nullptr && component->getOption(id, size, value) ? 1 : 0;
}

GARVEL_ENTRY std::uint16_t FormatSwitchSetOption(ZQRDGENINFOtag* block, std::uint32_t id, std::uint32_t size,
                                                 void* value) {
  FormatSwitch* const component = formatswitch::fromBlock(block);
  return component != nullptr && component->setOption(id, size, value) ? 1 : 0;
}

GARVEL_ENTRY std::uint32_t FormatSwitchParentFunc(ZQRDGENINFOtag* block, std::uint32_t message, std::uint16_t,
                                                  void* argument) {
  FormatSwitch* const component = formatswitch::fromBlock(block);
  // Unlike the option callbacks, this answers an error code, where 0 would mean success.
  if (component == nullptr) return static_cast<std::uint32_t>(Result::BadArgument);
  // Only the low 16 bits of the message count, so 65546 is handled as 10.
  return component->parentMessage(*block, static_cast<std::uint16_t>(message), argument);
}
