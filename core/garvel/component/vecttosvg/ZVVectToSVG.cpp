/*
 * Turns the nested document, embedding and section calls into a stack of section objects and
 * steers drawing and text calls to the section in force. Opening a section's data makes an object
 * for it by type, or a null entry, and closing the section pops that entry. Two forwarders are
 * published once, at construction; after that only their source changes, through current_ and
 * updateForwarders(). The collaborators bound in attach() and the values taken in
 * parameterChanged() go into settings_, which is handed to the sections as they are made.
 */
#include "garvel/component/vecttosvg/ZVVectToSVG.h"

#include "abi/Chunk.h"
#include "abi/Display.h"
#include "garvel/component/vecttosvg/VectorSection.h"
#include "garvel/support/PageInfo.h"
#include "zvt/pipeline/GenInfo.h"

namespace vecttosvg {

namespace {

using Port = ZVComponentPorttag;
constexpr ZVProtocoltag kZvt = ZVProtocoltag::Zvt;

std::uint32_t id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }
std::uint32_t id(SVGParameter parameter) { return static_cast<std::uint32_t>(parameter); }

// A range test, so it relies on the vector types having consecutive numbers, 6 to 8.
bool isVectorType(unsigned type) { return type >= +SectionType::Vector && type <= +SectionType::VectorDrawing; }
bool isWordProcessingType(unsigned type) {
  return type == +SectionType::WordProcessor || type == +SectionType::WordProcessorVariant ||
         type == +SectionType::WordProcessorVariant2;
}

}  // namespace

// The ports and ids declared here must agree with what the ZVVectToSVG constructor publishes and
// what attach() binds.
ZVVectToSVGInfo::ZVVectToSVGInfo() : ComponentRecord("urn:x-zvt:c:vecttosvg", "", "", "1.0", "Talvor") {
  beginSetup();
  addInterface(Port::Upstream, kZvt, id(InterfaceId::Document));
  addInterface(Port::Upstream, kZvt, id(InterfaceId::Vect));
  addInterface(Port::Upstream, kZvt, id(InterfaceId::Text));
  addInterface(Port::Side2, kZvt, id(InterfaceId::Vect));
  addRequiredReference(Port::Upstream, kZvt, id(InterfaceId::ChunkerInfo));
  addRequiredReference(Port::Upstream, kZvt, id(InterfaceId::GenContext));
  addRequiredReference(Port::Downstream, kZvt, id(InterfaceId::Html5Document));
  addRequiredReference(Port::Side1, kZvt, id(InterfaceId::FrameWrapper));
  addRequiredReference(Port::Side1, kZvt, id(InterfaceId::StyleMap));
  addRequiredParameter(id(SVGParameter::HostHandle), ZVOptionTypetag::Pointer, "");
  for (const SVGParameter parameter : {SVGParameter::MaxHeight, SVGParameter::Dpi, SVGParameter::MaxArea,
                                       SVGParameter::MaxWidth, SVGParameter::Complexity})
    addOptionalParameter(id(parameter), ZVOptionTypetag::Integer, "");
  endSetup();
}

ZVVectToSVG::ZVVectToSVG(const zvt::ComponentInfo& info, zvt::ComponentContext& context)
    : ComponentImpl(info, context), settings_(*this) {
  // The cast selects the ZVDocument base, whose address can differ from the start of the object
  // under multiple inheritance.
  publishInterface(Port::Upstream, kZvt, id(InterfaceId::Document), static_cast<zvt::ZVDocument*>(this));
  publishInterface(Port::Upstream, kZvt, id(InterfaceId::Vect), static_cast<zvt::ZVVect*>(&vectForwarder_));
  publishInterface(Port::Upstream, kZvt, id(InterfaceId::Text), static_cast<zvt::ZVText*>(&textForwarder_));
  publishInterface(Port::Side2, kZvt, id(InterfaceId::Vect), static_cast<zvt::ZVVect*>(&vectForwarder_));
}

ZVVectToSVG::~ZVVectToSVG() {
  // destroy() points the forwarders at the default section, making one if there is none, so that
  // section is released only afterwards.
  destroy();
  defaultSection_.reset();
}

// A value is bound to a local first, so a failed bind returns its error and leaves the old
// setting. A parameter not listed here is ignored and answered with 0. A dpi below 1 becomes the
// default, while a 0 for one of the other integers is stored as it is.
std::uint32_t ZVVectToSVG::parameterChanged(std::uint32_t parameter) {
  if (parameter == id(SVGParameter::HostHandle)) {
    void* handle = nullptr;
    const std::uint32_t result = bindParameter(&handle, parameter);
    if (result == 0) settings_.hostHandle = handle;
    return result;
  }
  int* setting = parameter == id(SVGParameter::Dpi)          ? &settings_.dpi
                 : parameter == id(SVGParameter::MaxArea)    ? &settings_.maxArea
                 : parameter == id(SVGParameter::MaxWidth)   ? &settings_.maxWidth
                 : parameter == id(SVGParameter::MaxHeight)  ? &settings_.maxHeight
                 : parameter == id(SVGParameter::Complexity) ? &settings_.complexity
                                                             : nullptr;
  if (!setting) return 0;
  int value = 0;
  const std::uint32_t result = bindParameter(&value, parameter);
  if (result != 0) return result;
  *setting = parameter == id(SVGParameter::Dpi) && value < 1 ? SVGParameters::kDefaultDpi : value;
  return 0;
}

// Binding stops at the first failure and returns its code. The settings receive the interfaces
// only once all five are there.
std::uint32_t ZVVectToSVG::attach() {
  void* chunker = nullptr;
  void* document = nullptr;
  void* styleMap = nullptr;
  void* wrapper = nullptr;
  void* gen = nullptr;
  const struct {
    void** out;
    Port port;
    InterfaceId interface;
  } references[] = {{&chunker, Port::Upstream, InterfaceId::ChunkerInfo},
                    {&document, Port::Downstream, InterfaceId::Html5Document},
                    {&styleMap, Port::Side1, InterfaceId::StyleMap},
                    {&wrapper, Port::Side1, InterfaceId::FrameWrapper},
                    {&gen, Port::Upstream, InterfaceId::GenContext}};
  for (const auto& reference : references)
    if (const std::uint32_t result = bindInterface(reference.out, reference.port, kZvt, id(reference.interface)))
      return result;
  // A bind may report success and still leave a null pointer; the dereferences below need all five
  // to be set.
  if (!chunker || !document || !styleMap || !wrapper || !gen) return static_cast<std::uint32_t>(Result::NotFound);
  settings_.interfaces(*static_cast<zvt::ZVGenContext*>(gen), *static_cast<zvt::ZVChunkerInfo*>(chunker),
                       *static_cast<zvt::ZVHTML5Document*>(document), *static_cast<zvt::ZVStyleMap*>(styleMap),
                       *static_cast<zvt::ZVFrameWrapper*>(wrapper));
  return 0;
}

std::uint32_t ZVVectToSVG::destroy() {
  while (!stack_.empty()) stack_.pop_back();
  // current_ may still point at a section just destroyed; cleared, it makes updateForwarders()
  // choose the default section.
  current_ = nullptr;
  embeddings_.clear();
  updateForwarders();
  return 0;
}

zvt::PageInfo ZVVectToSVG::pageInfo() const {
  return zvt::PageInfo(settings_.gen ? &settings_.gen->gen().block() : nullptr);
}

// Must follow every change of current_, since the forwarders keep their earlier source until then.
// A null current_ stands for the default section, which is made on first need and then reused;
// afterwards current_ is not null.
void ZVVectToSVG::updateForwarders() {
  if (!current_) {
    if (!defaultSection_) defaultSection_ = std::make_unique<GenericSection>(settings_);
    current_ = defaultSection_.get();
  }
  vectForwarder_.setSource(current_);
  textForwarder_.setSource(current_);
}

void ZVVectToSVG::start_document() {
  current_ = nullptr;
  updateForwarders();
}

void ZVVectToSVG::start_embedding(int x, int y, int width, int height, const GDIRECTtag* crop, unsigned int flags,
                                  unsigned int objectId, unsigned int) {
  // Nested embeddings each keep their own; the outer one is in force again when the inner one ends.
  embeddings_.push_back({x, y, width, height, objectId, crop ? *crop : GDIRECTtag{}, flags});
}

void ZVVectToSVG::end_embedding() {
  if (!embeddings_.empty()) embeddings_.pop_back();
}

void ZVVectToSVG::start_section(unsigned int, unsigned int, unsigned int, const unsigned short*) { ++sectionCount_; }

// A section that is hidden, of another type, or met before the style map is bound gets no object.
// Its null entry is still pushed, so that end_section() has one entry to pop for it.
void ZVVectToSVG::start_section_data(unsigned int type, unsigned int, unsigned int flags, const unsigned short* name) {
  ++dataCount_;
  current_ = nullptr;
  std::unique_ptr<GenericSection> section;
  if (isShown(flags) && settings_.styles) {
    if (isVectorType(type)) {
      auto vector = std::make_unique<VectorSection>(dataCount_, settings_);
      const zvt::PageInfo page = pageInfo();
      if (page.context() && page.get<std::uint64_t>(zvt::PageField::CounterTrack) == 0)
        DUInitCounterTrack(page.context());
      if (!embeddings_.empty()) {
        // Inside an embedding the innermost entry supplies the position, size, crop and object id.
        const Embedding& at = embeddings_.back();
        vector->startEmbedding(type, name, at.objectId, at.x, at.y, at.width, at.height, at.crop, at.flags);
      } else {
        vector->startSection(type, name, dataCount_);
      }
      section = std::move(vector);
    } else if (isWordProcessingType(type)) {
      section = std::make_unique<WPSection>(dataCount_, settings_);
    }
  }
  // The raw pointer stays valid after the move below: only ownership passes to the stack, and the
  // section object keeps its address even when the vector grows.
  current_ = section.get();
  updateForwarders();
  stack_.push_back(std::move(section));
}

void ZVVectToSVG::end_section() {
  // Unequal counts mean that the section closing had no data and pushed nothing. With an outer
  // section open at 1 and 1, an inner start without data gives sectionCount_ 2 and dataCount_ 1:
  // nothing is popped, the counts are levelled to 2, and the outer end then pops its own entry.
  if (dataCount_ == sectionCount_ && !stack_.empty()) {
    if (stack_.back()) {
      stack_.back()->endSection();
      const zvt::PageInfo page = pageInfo();
      if (page.get<std::uint64_t>(zvt::PageField::CounterTrack) != 0) DUDeInitCounterTrack(page.context());
    }
    // This destroys the section while current_ and the forwarders may still refer to it, so both
    // are renewed before returning.
    stack_.pop_back();
  }
  dataCount_ = sectionCount_;
  current_ = stack_.empty() ? nullptr : stack_.back().get();  // null: the default section
  updateForwarders();
}

void ZVVectToSVG::end_page() {
  if (current_) current_->endPage();
  updateForwarders();
}

}  // namespace vecttosvg
