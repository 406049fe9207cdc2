#include "host/export/ExportPipeline.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <utility>
#include <vector>

#include "abi/DrawingLayer.h"
#include "abi/GenInfo.h"
#include "abi/Win32Emulation.h"
#include "garvel/interfaces/DisplayListener.h"
#include "garvel/interfaces/DocumentFanOut.h"
#include "garvel/interfaces/ZVActiveComponent.h"
#include "garvel/interfaces/ZVFrameClip.h"
#include "garvel/interfaces/ZVNotesSink.h"
#include "host/document/DataAccess.h"
#include "host/export/DocumentWarnings.h"
#include "host/screen/DeviceContext.h"
#include "host/screen/Driver.h"
#include "host/screen/DriverRender.h"
#include "host/svg/BitmapProcessor.h"
#include "host/svg/SvgOutput.h"
#include "zvt/base/Log.h"
#include "zvt/base/ScopeGuard.h"
#include "zvt/pipeline/Pipeline.h"

namespace host {

namespace {

constexpr auto kZvt = ZVProtocoltag::Zvt;
constexpr std::uint32_t id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }
constexpr std::uint32_t kFinished = static_cast<std::uint32_t>(Result::Finished);
/// A step's answer for a section of a type that has no processor on this road, such as the host's own word-processing
/// or spreadsheet sections: the walk has moved on to the next run, and the export goes on without it.
constexpr std::uint32_t kNoProcessor = 468;
/// A step's answer for a section of a type that no walk knows: the walk has moved past it, and the export goes on
/// without it, saying which it left out.
constexpr std::uint32_t kUnknownType = static_cast<std::uint32_t>(Result::Unsupported);
/// The processor of bitmap sections, to which the format switch sends every section of an embedded document that is
/// not a drawing.
constexpr std::uint32_t kBitmapProcessor = 6016;

/// The registry indices of the road, in the order of its stages.
enum class Index : std::uint32_t {
  ChunkerToVector = 0,
  VectToSvg = 2,
  ChartToVect = 3,
  SmartArtToVect = 4,
  FrameWrapper = 6,
  FormatSwitch = 7,
};

/// The parameters that the host sets for an export.
enum class Parameter : std::uint32_t {
  ChunkStream = 0x1C010010,
  DataAccess = 0x1C010020,
  GenInfo = 0x1C010040,
  HostHandle = 0x1C010041,
  InstallCallbacks = 0x1C020040,
  DiscardCharts = 0x1C020050,
  StandaloneShapesUntransformed = 0x1C020060,
  MaximumArea = 38,
  MaximumWidth = 39,
  MaximumHeight = 40,
  Complexity = 0x45DD7,
  PageMode = 0x5277C,
  FirstPage = 0x5277D,
  LastPage = 0x5277E,
};
constexpr std::uint32_t operator+(Parameter parameter) { return static_cast<std::uint32_t>(parameter); }

/// Page mode of a range of pages.
constexpr int kPageRange = 3;
/// A limit of 0 lifts it: an export cuts nothing.
constexpr int kNoLimit = 0;

const zvt::ComponentInfo& record(const Engine& engine, Index index) {
  const ZVComponentInfotag* info = engine.componentInfo(static_cast<std::uint32_t>(index));
  if (info == nullptr || info->record == nullptr) {
    throw EngineError("the engine has no component " + std::to_string(static_cast<std::uint32_t>(index)));
  }
  return *static_cast<const zvt::ComponentInfo*>(info->record);
}

/// Where the text wrapper's clipping goes in an export: the rectangle that the host's text must stay inside.
class TextClip final : public zvt::ZVFrameClip {
public:
  void applyClippingRect(const GDIRECTtag& rect) override { clip = rect; }
  void removeClipping() override { clip.reset(); }

  std::optional<GDIRECTtag> clip;
};

/// The device that the host object gives the SVG writer to measure and draw text on. Text itself reaches the SVG
/// document through the display context's device; this handle names it and keeps the one state of a device that the
/// host's text functions read: the alignment of text at a point.
struct TextDeviceHandle {
  Win32VObject object;  ///< First, so that the handle is also the object.
  /// Where text at a point stands against its point, as the SVG writer sets it.
  std::uint32_t textAlign = kTextAlignTop;
};
std::uint32_t setTextAlign(HVDC__* handle, std::uint32_t alignment) {
  return std::exchange(reinterpret_cast<TextDeviceHandle*>(handle)->textAlign, alignment);
}
/// Entries that a caller may look up in a device's table: only the text alignment is kept.
constexpr std::size_t kDeviceEntries = 82;
const std::array<Win32VOperation, kDeviceEntries> kDeviceOperations = [] {
  std::array<Win32VOperation, kDeviceEntries> operations{};
  operations[DeviceContextEntry::SetTextAlign] = reinterpret_cast<Win32VOperation>(&setTextAlign);
  return operations;
}();

/// The host object behind the host handle: it gives the text device and keeps the interfaces that the frame
/// wrapper hands it.
struct HostObject {
  Win32VObject object;  ///< First, so that the handle is also the object.
  TextDeviceHandle device{{kDeviceOperations.data()}};
  std::map<std::uint32_t, void*> interfaces;
};

HostObject& hostObjectOf(const void* handle) {
  return *const_cast<HostObject*>(reinterpret_cast<const HostObject*>(static_cast<const Win32VObject*>(handle)));
}

void* textDevice(const void* handle) { return &hostObjectOf(handle).device.object; }

void takeInterface(const void* handle, void* iface, ZVComponentPorttag, ZVProtocoltag, std::uint32_t interface) {
  hostObjectOf(handle).interfaces[interface] = iface;
}

const std::array<Win32VOperation, HostHandleEntry::Count> kHostObjectOperations = [] {
  std::array<Win32VOperation, HostHandleEntry::Count> operations{};
  operations[HostHandleEntry::Device] = reinterpret_cast<Win32VOperation>(&textDevice);
  operations[HostHandleEntry::TakeInterface] = reinterpret_cast<Win32VOperation>(&takeInterface);
  return operations;
}();

/// Pictures of drawings for the processor of bitmap sections, drawn by the engine's display as the screen draws them.
host::svg::BitmapProcessor::DrawingPicture drawingPictures(Engine::DisplayEntry entry) {
  return [entry](const Document& graphic, std::uint32_t section, int width, int height) -> std::optional<std::string> {
    DeviceContext picture(width, height);
    if (DisplayHost::drawGraphicSection(entry, graphic, section, picture) != 0) return std::nullopt;
    try {
      return encodePng(picture);
    } catch (const RenderError&) {
      return std::nullopt;
    }
  };
}

/// What the host puts into the pipeline of its own: its SVG document with the style map, and the frame wrapper's
/// host objects.
struct HostParts {
  HostParts(Engine::DisplayEntry entry, zvt::ZVNotesSink* notesSink)
      : bitmaps(output.document(), drawingPictures(entry)), notes(notesSink) {}

  /// The SVG document, which is also the style map, with the text device and the display context that bring the
  /// host's text into it.
  host::svg::SvgOutput output;
  host::svg::BitmapProcessor bitmaps;
  TextClip clip;
  HostObject object{{kHostObjectOperations.data()}};
  zvt::ZVNotesSink* notes;  ///< null when the export keeps no notes
};

class HostComponent final : public zvt::ComponentImpl {
public:
  HostComponent(const zvt::ComponentInfo& info, zvt::ComponentContext& context, HostParts& parts)
      : ComponentImpl(info, context) {
    publishInterface(ZVComponentPorttag::Upstream, kZvt, id(InterfaceId::Html5Document),
                     static_cast<zvt::ZVHTML5Document*>(&parts.output.document()));
    publishInterface(ZVComponentPorttag::Side1, kZvt, id(InterfaceId::StyleMap),
                     static_cast<zvt::ZVStyleMap*>(&parts.output.document()));
    publishInterface(ZVComponentPorttag::Side1, kZvt, id(InterfaceId::FrameHostObject), &parts.object);
    publishInterface(ZVComponentPorttag::Side2, kZvt, id(InterfaceId::FrameHostClip),
                     static_cast<zvt::ZVFrameClip*>(&parts.clip));
    publishInterface(ZVComponentPorttag::Upstream, kZvt, kBitmapProcessor,
                     static_cast<zvt::ZVChunkerSection*>(&parts.bitmaps));
    publishInterface(ZVComponentPorttag::Upstream, kZvt, id(InterfaceId::Document),
                     static_cast<zvt::ZVDocument*>(&parts.bitmaps));
    if (parts.notes) publishInterface(ZVComponentPorttag::Upstream, kZvt, id(InterfaceId::NotesSink), parts.notes);
  }
};

class HostComponentInfo final : public zvt::ComponentInfoImpl {
public:
  explicit HostComponentInfo(HostParts& parts)
      : ComponentInfoImpl("urn:x-garvel:host:svg", "", "", "1.0", ""), parts_(parts) {
    beginSetup();
    addInterface(ZVComponentPorttag::Upstream, kZvt, id(InterfaceId::Html5Document));
    addInterface(ZVComponentPorttag::Side1, kZvt, id(InterfaceId::StyleMap));
    addInterface(ZVComponentPorttag::Side1, kZvt, id(InterfaceId::FrameHostObject));
    addInterface(ZVComponentPorttag::Side2, kZvt, id(InterfaceId::FrameHostClip));
    addInterface(ZVComponentPorttag::Upstream, kZvt, kBitmapProcessor);
    addInterface(ZVComponentPorttag::Upstream, kZvt, id(InterfaceId::Document));
    if (parts.notes) addInterface(ZVComponentPorttag::Upstream, kZvt, id(InterfaceId::NotesSink));
    endSetup();
  }

  std::unique_ptr<zvt::Component> createInstance(zvt::ComponentContext& context) const override {
    return std::make_unique<HostComponent>(*this, context, parts_);
  }

private:
  HostParts& parts_;
};

/// A record of the engine's that remembers the instance it made, so that the host can reach that component itself.
class RememberingRecord final : public zvt::ComponentInfo {
public:
  explicit RememberingRecord(const zvt::ComponentInfo& record) : record_(record) {}

  const std::string& identifier() const override { return record_.identifier(); }
  std::unique_ptr<zvt::Component> createInstance(zvt::ComponentContext& context) const override {
    auto component = record_.createInstance(context);
    instance_ = component.get();
    return component;
  }
  void deleteInstance(std::unique_ptr<zvt::Component> component) const override {
    if (component.get() == instance_) instance_ = nullptr;
    record_.deleteInstance(std::move(component));
  }
  const std::vector<Parameter>& parameters() const override { return record_.parameters(); }
  const std::vector<zvt::InterfaceAddress>& interfaces() const override { return record_.interfaces(); }
  const std::vector<Reference>& references() const override { return record_.references(); }

  /// The live instance, or null.
  zvt::Component* instance() const { return instance_; }

private:
  const zvt::ComponentInfo& record_;
  mutable zvt::Component* instance_ = nullptr;
};

/// What the engine says of a frame that it finds no size to draw at.
constexpr std::string_view kNoSizeToDraw = "webrend/HandleDrawGraphic: Skipping 0 height/width graphic";
/// What the engine says of an embedded graphic that failed: the graphic by its frame's change item, then the code.
const std::regex kGraphicFailed(R"(^Embedded graphic ([0-9]+) failed with code ([0-9]+))");

/// The engine's line for an embedded graphic that failed, as the export's walk logs it: the graphic by its frame's
/// change item, the code, and the words its drawing gave up with.
std::string graphicFailed(std::uint32_t item, std::uint32_t code, const std::string& words) {
  return "Embedded graphic " + std::to_string(item) + " failed with code " + std::to_string(code) +
         (words.empty() ? "" : ": " + words);
}

/// Passes the engine's warnings and errors on, each after the place in the document that the engine had last read
/// when it logged it and in the document's words, and keeps the last error for the failure's message. The host has
/// warned already of each frame whose object is missing; the engine's word that such a frame has no size to be drawn
/// at is passed over, since it is that.
class Messages final : public zvt::Log {
public:
  Messages(std::ostream& out, const host::Document& document, std::size_t sizelessFrames)
      : out_(out), document_(document), sizelessFrames_(sizelessFrames) {}

  void log(zvt::Severity severity, std::string_view message) override {
    if (severity == zvt::Severity::Info) return;
    const std::string_view firstLine = message.substr(0, message.find('\n'));
    if (severity == zvt::Severity::Error) lastError = firstLine;
    if (firstLine == kNoSizeToDraw && sizelessFrames_ > 0) {
      --sizelessFrames_;
      return;
    }
    const std::string where = document_.lastRead();
    out_ << (severity == zvt::Severity::Error ? "error: " : "warning: ") << (where.empty() ? "" : where + ": ")
         << inDocumentWords(std::string(firstLine)) << '\n';
  }

  std::string lastError;

private:
  /// The line in the document's words: an embedded graphic by the object that its frame names.
  std::string inDocumentWords(const std::string& line) const {
    std::smatch found;
    if (std::regex_search(line, found, kGraphicFailed)) {
      const auto item = static_cast<ItemId>(std::stoul(found[1].str()));
      if (const std::optional<std::uint32_t> object = objectOfFrame(document_, item)) {
        return "object " + std::to_string(*object) + " of a Frame failed to draw with code " + found[2].str() +
               ", and a grey box stands in its place (engine: " + line + ")";
      }
    }
    return inPlainWords(line);
  }

  std::ostream& out_;
  const host::Document& document_;
  std::size_t sizelessFrames_;
};

/// Passes on what the engine's display logs as it draws a picture for the export; a failure of such a picture is
/// the placeholder that stands for it.
class PicturesLog final : public zvt::DisplayListener {
public:
  explicit PicturesLog(zvt::Log& log) : log_(log) {}
  void log(zvt::Severity severity, std::string_view message) override { log_.log(severity, message); }
  void failed(std::uint32_t, std::string_view) override {}

private:
  zvt::Log& log_;
};

/// The sections of a type that no walk knows, in the order that a walk of the whole document meets them.
std::vector<std::uint32_t> unknownSections(const host::Document& document) {
  std::vector<std::uint32_t> sections;
  for (std::uint32_t index = 0; index < document.sections().size(); ++index) {
    if (!isKnownSectionType(+document.sections()[index].type)) sections.push_back(index);
  }
  return sections;
}

/// The section that the request's page is, or none for a request of every page.
std::optional<std::uint32_t> sectionOf(const host::Document& document, const ExportRequest& request) {
  if (!request.page) return std::nullopt;
  for (std::uint32_t index = 0; index < document.sections().size(); ++index) {
    if (countsAsPage(document.sections()[index].flags) && document.walkPageOf(index) == *request.page) return index;
  }
  return std::nullopt;
}

/// The frames of the sections drawn that name a missing object and give it no size: the host has warned of each.
std::size_t unsizedFrames(const host::Document& document, std::optional<std::uint32_t> section) {
  const std::vector<MissingObject> missing = missingObjects(document, section);
  return static_cast<std::size_t>(std::ranges::count_if(missing, &MissingObject::unsized));
}

/// Warns once of each item of a frame's text that the host leaves undone, however often its frame is laid out.
class UndoneWarnings final : public FrameReaderListener {
public:
  explicit UndoneWarnings(std::ostream& out) : out_(out) {}

  void undone(const UndoneItem& item) override {
    if (told_.emplace(item.chunker, item.item).second) warnOfUndone(item, out_);
  }

private:
  std::ostream& out_;
  std::set<std::pair<HCHUNKER, ItemId>> told_;
};

}  // namespace

std::string exportSvg(const Engine& engine, const host::Document& document, const ExportRequest& request,
                      std::ostream& warnings) {
  // The walk would hold every page where one was asked for.
  if (request.page && !document.walkChoosesPages()) {
    throw ExportRequestError("an export of a document that opens with a section of type " +
                             std::to_string(+document.sections().front().type) +
                             " holds every page; it cannot hold one alone");
  }
  HostParts parts(engine.displayEntry(), request.notes);
  const HostComponentInfo hostInfo(parts);
  host::OpenDocument open(document);  // its annotations are the host's to keep
  ZQRDGENINFOtag block{};
  block.chunker = reinterpret_cast<std::uint64_t>(document.handle());
  parts.output.install(block);
  block.annotationDocument = open.handle();

  zvt::Pipeline pipeline([](void* active, bool first) {
    auto* source = static_cast<zvt::ZVActiveComponent*>(active);
    return first ? source->executeFirst() : source->executeNext();
  });
  const std::optional<std::uint32_t> section = sectionOf(document, request);
  warnOfDocument(document, section, warnings);
  Messages messages(warnings, document, unsizedFrames(document, section));
  pipeline.log().addLogListener(messages);
  // The pictures of graphics that the export has the engine's display draw, for image tiles, warn as the rest.
  PicturesLog pictures(messages);
  zvt::DisplayListener* const before = engine.listen(&pictures);
  const zvt::ScopeExit unlisten([&] { engine.listen(before); });
  const UndoneWarnings undone(warnings);
  pipeline.addFanOut(id(InterfaceId::Document), zvt::makeDocumentFanOut);

  // The stages by registry index: the charts and diagrams stand side by side, as alternatives for their records.
  const RememberingRecord source(record(engine, Index::FormatSwitch));
  pipeline.sourceStage().add(source);
  pipeline.adapterStageAt(0).add(record(engine, Index::ChunkerToVector));
  for (const Index alternative : {Index::ChartToVect, Index::SmartArtToVect}) {
    if (engine.componentInfo(static_cast<std::uint32_t>(alternative)) != nullptr) {
      pipeline.adapterStageAt(1).add(record(engine, alternative));
    }
  }
  pipeline.adapterStageAt(2).add(record(engine, Index::VectToSvg));
  pipeline.sinkStage().add(hostInfo);
  pipeline.sinkStage().add(record(engine, Index::FrameWrapper));

  zvt::ParameterMap& parameters = pipeline.parameters();
  parameters.setPointer(+Parameter::ChunkStream, document.handle());
  parameters.setPointer(+Parameter::DataAccess, open.dataAccess());
  parameters.setPointer(+Parameter::GenInfo, &block);
  parameters.setPointer(+Parameter::HostHandle, &parts.object.object);
  // Embedded graphics come back to the format switch; charts are never kept from one document to the next; preset
  // shapes are not transformed twice.
  parameters.setBoolean(+Parameter::InstallCallbacks, true);
  parameters.setBoolean(+Parameter::DiscardCharts, true);
  parameters.setBoolean(+Parameter::StandaloneShapesUntransformed, true);
  for (const Parameter limit :
       {Parameter::MaximumArea, Parameter::MaximumWidth, Parameter::MaximumHeight, Parameter::Complexity}) {
    parameters.setInteger(+limit, kNoLimit);
  }
  if (request.page) {
    parameters.setInteger(+Parameter::PageMode, kPageRange);
    parameters.setInteger(+Parameter::FirstPage, static_cast<int>(*request.page));
    parameters.setInteger(+Parameter::LastPage, static_cast<int>(*request.page));
  }

  if (const auto result = pipeline.create()) throw ExportError(result, messages.lastError);
  // The format switch goes first, while the components that it closes its open sections at are still whole.
  const auto finish = [&] {
    if (zvt::Component* formatSwitch = source.instance()) formatSwitch->destroy();
    pipeline.destroy();
  };
  std::uint32_t result = 0;
  try {
    result = pipeline.executeFirst();
    const std::vector<std::uint32_t> unknown = unknownSections(document);
    // An 18 that stands for no such section is a failure like any other.
    for (std::size_t met = 0;
         result == 0 || result == kNoProcessor || (result == kUnknownType && met < unknown.size());) {
      if (result == kUnknownType) {
        const std::uint32_t section = unknown[met++];
        warnings << "warning: sections[" << section << "]: left out: no road draws a section of type "
                 << +document.sections()[section].type << '\n';
      }
      result = pipeline.executeNext();
    }
  } catch (const zvt::Exception& exception) {
    finish();
    const auto code = static_cast<std::uint32_t>(exception.code());
    throw ExportError(code, exception.what());
  }
  finish();
  if (result != kFinished) throw ExportError(result, messages.lastError);
  return parts.output.document().text();
}

ExportRequest exportRequest(const host::Document& document, std::optional<std::uint32_t> section) {
  ExportRequest request;
  if (section) request.page = document.walkPageOf(*section);
  return request;
}

/// Hears the display as it draws a picture, and writes what it hears as the export's messages do.
class PictureWarnings::Hearing final : public zvt::DisplayListener, public EmbeddingFailureListener {
public:
  Hearing(const host::Document& document, std::uint32_t section, std::ostream& warnings)
      : messages_(warnings, document, unsizedFrames(document, section)), undone_(warnings) {}

  void log(zvt::Severity severity, std::string_view message) override { messages_.log(severity, message); }
  void failed(std::uint32_t code, std::string_view words) override { failure_ = {code, std::string(words)}; }

  void failedToDraw(const EmbeddingFailure& failure) override {
    // The words that the graphic's own drawing gave up with, which came just before.
    const std::string words = failure_ && failure_->code == failure.code ? failure_->words : std::string{};
    failure_.reset();
    messages_.log(zvt::Severity::Warning, graphicFailed(failure.objectId, failure.code, words));
  }

  std::string failureWords(std::uint32_t code) const {
    return failure_ && failure_->code == code ? failure_->words : messages_.lastError;
  }

private:
  struct Failure {
    std::uint32_t code;
    std::string words;
  };

  Messages messages_;
  const UndoneWarnings undone_;
  std::optional<Failure> failure_;
};

PictureWarnings::PictureWarnings(const Engine& engine, const host::Document& document, std::uint32_t section,
                                 std::ostream& warnings)
    : engine_(engine) {
  warnOfDocument(document, section, warnings);
  hearing_ = std::make_unique<Hearing>(document, section, warnings);
  before_ = engine_.listen(hearing_.get());
}

PictureWarnings::~PictureWarnings() { engine_.listen(before_); }

std::string PictureWarnings::failureWords(std::uint32_t code) const { return hearing_->failureWords(code); }

}  // namespace host
