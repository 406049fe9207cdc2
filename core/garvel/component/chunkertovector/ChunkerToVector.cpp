/*
 * Turns the chunk stream of a document section into calls on the drawing, text, chart and diagram
 * interfaces bound downstream. Starting a section pushes an Instance, a dispatcher paired with its
 * state, and reads up to the vector header; each data run then dispatches further items, and
 * ending the section pops the Instance. Handlers and neighbouring components call back into the
 * same object, whose answers come from the top Instance, so an embedded section hides its
 * container until it ends. Speaker notes bypass this stack: they are read whole at the start, and
 * notesMode_ turns the calls that follow into no-ops.
 */
#include "garvel/component/chunkertovector/ChunkerToVector.h"

#include "abi/Chunk.h"
#include "abi/GenInfo.h"
#include "garvel/component/chunkertovector/ChunkerState.h"
#include "garvel/component/chunkertovector/Handlers.h"
#include "garvel/component/chunkertovector/SpeakerNotes.h"
#include "zvt/pipeline/GenInfo.h"

namespace chunkertovector {
namespace {

using Port = ZVComponentPorttag;
constexpr auto kProtocol = ZVProtocoltag::Zvt;

constexpr std::uint32_t id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }
constexpr unsigned int code(Result result) { return static_cast<unsigned int>(result); }

constexpr std::uint32_t kNotesSink = id(InterfaceId::NotesSink);

// Declares to the host what the component offers and needs. The interface loops must stay in step
// with the constructor of ChunkerToVector, which publishes the same ids on the same ports, and the
// references with attach(), which binds them.
class ChunkerToVectorInfo final : public zvt::ComponentRecord<ChunkerToVector> {
public:
  ChunkerToVectorInfo() : ComponentRecord("urn:x-zvt:c:chunkertovector", "", "", "1.0", "Talvor") {
    beginSetup();
    for (std::uint32_t section = id(InterfaceId::ChunkerSectionFirst); section <= id(InterfaceId::ChunkerSectionLast);
         ++section) {
      addInterface(Port::Upstream, kProtocol, section);
    }
    for (const Port port : {Port::Downstream, Port::Owner, Port::Side2}) {
      addInterface(port, kProtocol, id(InterfaceId::ChunkerInfo));
    }
    addOptionalReference(Port::Upstream, kProtocol, id(InterfaceId::GenContext));
    for (const InterfaceId below : {InterfaceId::Vect, InterfaceId::Text, InterfaceId::Chart, InterfaceId::SmartArt}) {
      addOptionalReference(Port::Downstream, kProtocol, id(below));
    }
    addOptionalReference(Port::Downstream, kProtocol, kNotesSink);
    addRequiredParameter(kHostHandleParameter, ZVOptionTypetag::Pointer, "");
    endSetup();
  }
};

/// What every query answers with no section open.
const GDIRECTtag kNoBounds{};
// Built on first use and kept until the program ends, because vectorBackgroundBrush() hands out a
// reference that has to outlive the call.
const zvt::Brush& noBackground() {
  static const zvt::Brush brush;
  return brush;
}
constexpr unsigned int kDefaultDpi = 96;
constexpr std::size_t kMaxOpenSections = zvt::ChunkerDispatcher::kMaxDepth;

/// Runs the dispatch; a failure leaves with the stream position that it stopped at. It is not logged here: the
/// caller of the section operation reports it, and a log entry as well would report it twice.
template <typename Dispatch>
Result placingFailures(const ChunkerState& state, Dispatch&& dispatch) {
  try {
    return dispatch();
  } catch (zvt::Exception& failure) {
    // The exception is caught by reference and rethrown with a bare throw, so the position added
    // here travels on and the exception keeps its own derived type.
    state.addPosition(failure);
    throw;
  }
}

}  // namespace

const zvt::ComponentInfoImpl& chunkerToVectorInfo() {
  static const ChunkerToVectorInfo info;
  return info;
}

// One open section. The dispatcher is declared before the state because the state's constructor
// takes a reference to it; destruction runs the other way, so the state goes while its dispatcher
// still exists.
struct ChunkerToVector::Instance {
  Instance(ChunkerToVector& component, HCHUNKER chunks)
      : dispatcher(chunks, dispatchTable(), nullptr), state(component, dispatcher) {
    // The state does not exist yet when the dispatcher is built, so the context starts as null and
    // is set here. The dispatcher then holds the state's address, so an Instance must stay where
    // it was allocated.
    dispatcher.setContext(&state);
  }

  zvt::ChunkerDispatcher dispatcher;
  ChunkerState state;
  // Set once a result ends the section; later runs then answer Finished without touching the
  // reader.
  bool done = false;
  bool firstRun = true;
};

ChunkerToVector::ChunkerToVector(const zvt::ComponentInfo& info, zvt::ComponentContext& context)
    : ComponentImpl(info, context) {
  for (std::uint32_t section = id(InterfaceId::ChunkerSectionFirst); section <= id(InterfaceId::ChunkerSectionLast);
       ++section) {
    // The cast selects the base class whose address is published. With several bases that address
    // can differ from the object's own, so it must match the interface that the id stands for.
    publishInterface(Port::Upstream, kProtocol, section, static_cast<zvt::ZVChunkerSection*>(this));
  }
  for (const Port port : {Port::Downstream, Port::Owner, Port::Side2}) {
    publishInterface(port, kProtocol, id(InterfaceId::ChunkerInfo), static_cast<zvt::ZVChunkerInfo*>(this));
  }
}

ChunkerToVector::~ChunkerToVector() { destroy(); }

// Binds in a fixed order and stops at the first nonzero result, which it returns; slots bound
// before that keep their pointers.
std::uint32_t ChunkerToVector::attach() {
  const auto bind = [this](auto*& slot, Port port, std::uint32_t interface) {
    void* bound = nullptr;
    const std::uint32_t result = bindInterface(&bound, port, kProtocol, interface);
    // The slot is written before the caller looks at the result, so a binding that delivers
    // nothing leaves null there and not an older pointer.
    slot = static_cast<std::remove_reference_t<decltype(slot)>>(bound);
    return result;
  };
  if (const auto r = bind(genContext_, Port::Upstream, id(InterfaceId::GenContext)); r != 0) return r;
  if (const auto r = bind(vect_, Port::Downstream, id(InterfaceId::Vect)); r != 0) return r;
  if (const auto r = bind(text_, Port::Downstream, id(InterfaceId::Text)); r != 0) return r;
  if (const auto r = bind(chart_, Port::Downstream, id(InterfaceId::Chart)); r != 0) return r;
  if (const auto r = bind(smartArt_, Port::Downstream, id(InterfaceId::SmartArt)); r != 0) return r;
  return bind(notesSink_, Port::Downstream, kNotesSink);
}

std::uint32_t ChunkerToVector::parameterChanged(std::uint32_t parameter) {
  if (parameter != kHostHandleParameter) return 0;
  void* handle = nullptr;
  // When binding fails, the handle held so far stays in place.
  if (const std::uint32_t result = bindParameter(&handle, parameter); result != 0) return result;
  hostHandle_ = handle;
  return 0;
}

// Drops sections from the innermost outwards, an order that clearing the container would not
// promise. A second call finds nothing to do, so the destructor can call this even after the host
// has.
std::uint32_t ChunkerToVector::destroy() {
  while (!instances_.empty()) instances_.pop_back();
  return 0;
}

// Null both when no context is bound and when the context fails with a zvt::Exception; other
// exceptions pass through.
ZQRDGENINFOtag* ChunkerToVector::block() const {
  if (!genContext_) return nullptr;
  try {
    return &genContext_->gen().block();
  } catch (const zvt::Exception&) {
    return nullptr;
  }
}

unsigned int ChunkerToVector::startChunkerSection(unsigned long long, unsigned long long, void* chunks,
                                                  unsigned int type, unsigned int, unsigned int flags,
                                                  const unsigned short*, unsigned int, unsigned int changeItem) {
  if (isSpeakerNotes(static_cast<SectionType>(type), flags)) {
    // Speaker notes are not drawn but read once, now, for the notes sink; the section's runs then do nothing.
    notesMode_ = true;
    return processSpeakerNotes(notesSink_, block(), static_cast<HCHUNKER>(chunks), changeItem);
  }
  notesMode_ = false;
  // Sections nest only as documents embed one another; deeper than this, a document is built to exhaust the stack.
  if (instances_.size() >= kMaxOpenSections) {
    throw zvt::Exception(Result::BadArgument, "ChunkerToVector: sections nest too deeply");
  }
  auto instance = std::make_unique<Instance>(*this, static_cast<HCHUNKER>(chunks));
  ChunkerState& state = instance->state;
  // Without a gen block the state stays as its constructor left it.
  if (state.gen) {
    state.charset = state.gen->characterSet;
    state.reset();
  }
  // Pushed before the first item is dispatched, because handlers reach this section through
  // processTag() and the queries, which look at the top Instance. It stays there even if the start
  // answers Finished, so endChunkerSection() is still owed.
  instances_.push_back(std::move(instance));
  // The stack holds pointers, so this reference remains good even if a handler opens a nested
  // section and the stack grows.
  Instance& open = *instances_.back();
  if (type == +SectionType::Presentation) announceSlideStart(notesSink_, state.gen, changeItem);

  // In force only while the items up to the vector header are dispatched, which lets handlers tell
  // them from those of the later runs.
  state.set(Scope::SectionStart);
  zvt::ChunkerReader& reader = open.dispatcher.reader();
  Result result = reader.setIdCurChange(changeItem);
  // If the reader can't be placed at the change item, nothing is dispatched and that result falls
  // through to the return below.
  if (result == Result::Ok)
    result = placingFailures(state, [&] { return open.dispatcher.processToChangeItem(ItemKind::VectorHeader); });
  state.set(Scope::SectionStart, false);
  if (result == Result::Ok) reader.advanceInSection();  // the runs go on after the header
  if (chunk::endsSection(result)) {
    open.done = true;
    return code(Result::Finished);
  }
  return code(result);
}

unsigned int ChunkerToVector::chunkerDataRun(void*, unsigned int, unsigned int changeItem) {
  if (notesMode_) return 0;
  Instance* open = top();
  if (!open || open->done) return code(Result::Finished);
  ChunkerState& state = open->state;
  if (open->firstRun) {
    open->firstRun = false;
    // Asked for before the flip is announced, since this call is what tells the drawing interface
    // of changed stacks. The flip is then announced once per section even if unchanged, as null
    // when its own matrix is the identity.
    const zvt::TransformStack* current = state.currentTransform();
    const zvt::TransformStack& flip = state.flipStack();
    if (zvt::ZVVect* vect = state.vect()) vect->flipTransformChanged(flip.isOwnIdentity() ? nullptr : &flip, current);
  }
  // A handler may have read on into this run already; the reader never goes back over those items.
  zvt::ChunkerReader& reader = open->dispatcher.reader();
  // With the reader at item 80 and a run starting at 100, it moves to 100; if a handler has
  // already read on to 120, it stays at 120. At the end there is no current item to compare, so
  // that is tested first.
  if (!reader.atEnd() && zvt::before(reader.currentItemId(), changeItem)) reader.setIdCurChange(changeItem);
  const Result result = placingFailures(state, [&] { return open->dispatcher.processNextRunInSection(); });
  if (chunk::endsSection(result)) {
    open->done = true;
    return code(Result::Finished);
  }
  return code(result);
}

// The stack must not be empty. The Instance leaves it first, so it is freed even if a call below
// throws, and queries made during those calls are answered by the enclosing section or the
// defaults.
void ChunkerToVector::popInstance() {
  std::unique_ptr<Instance> instance = std::move(instances_.back());
  instances_.pop_back();
  ChunkerState& state = instance->state;
  // Has to come before end_vector_section, so that the last pending rectangle still falls inside
  // the section it belongs to.
  state.flushFilledRect();
  if (state.vectorStarted) {
    if (zvt::ZVVect* vect = state.vect()) vect->end_vector_section();
  }
}

unsigned int ChunkerToVector::endChunkerSection(void*) {
  // A notes section pushed no Instance, so popping here would close an enclosing section instead.
  if (notesMode_) {
    notesMode_ = false;
    return 0;
  }
  if (instances_.empty()) return code(Result::Finished);
  popInstance();
  return 0;
}

// Lets a handler run the items of a tag out of turn on the top section. Every result other than Ok
// becomes false, as does having no section open, and `done` is not changed.
bool ChunkerToVector::processTag(std::uint32_t tag, std::uint32_t instance, bool leaveOutBegin, bool leaveOutEnd) {
  Instance* open = top();
  return open && open->dispatcher.processTag(tag, instance, leaveOutBegin, leaveOutEnd) == Result::Ok;
}

bool ChunkerToVector::processToChangeItem(std::uint32_t kind) {
  Instance* open = top();
  return open && open->dispatcher.processToChangeItem(kind) == Result::Ok;
}

// --- Queries: the top section's, or the defaults ------------------------------------------------------------

template <typename Answer, typename Fallback>
Answer ChunkerToVector::ask(Answer (ChunkerState::*query)() const, Fallback fallback) const {
  // Answer is deduced from the query alone and the fallback has its own type, so a plain int 0 can
  // stand in for an unsigned answer; with a single shared type the deduction would conflict.
  if (const Instance* open = top()) return (open->state.*query)();
  return fallback;
}

unsigned int ChunkerToVector::currentItemId() const { return ask(&ChunkerState::currentItemId, kNoItem); }
zvt::Range<unsigned int> ChunkerToVector::accRange() const {
  return ask(&ChunkerState::accRange, zvt::Range<unsigned int>());
}
unsigned int ChunkerToVector::compatibilityOptions() const { return ask(&ChunkerState::compatibilityOptions, 0); }
unsigned int ChunkerToVector::dateBase() const { return ask(&ChunkerState::dateBase, 0); }
unsigned int ChunkerToVector::dateBaseFlags() const { return ask(&ChunkerState::dateBaseFlags, 0); }
unsigned int ChunkerToVector::wpGridLinePitch() const { return ask(&ChunkerState::wpGridLinePitch, 0); }
unsigned int ChunkerToVector::wpGridCharSpace() const { return ask(&ChunkerState::wpGridCharSpace, 0); }
unsigned int ChunkerToVector::vertGridFlags() const { return ask(&ChunkerState::vertGridFlags, 0); }
unsigned int ChunkerToVector::horzGridFlags() const { return ask(&ChunkerState::horzGridFlags, 0); }
const GDIRECTtag& ChunkerToVector::vectorBoundingRect() const {
  // Not routed through ask(), which takes its fallback by value: a reference to that parameter
  // would dangle once ask() returned. vectorBackgroundBrush() is written out for the same reason.
  const Instance* open = top();
  return open ? open->state.vectorBoundingRect() : kNoBounds;
}
unsigned int ChunkerToVector::vectorHDPI() const { return ask(&ChunkerState::vectorHDPI, kDefaultDpi); }
unsigned int ChunkerToVector::vectorVDPI() const { return ask(&ChunkerState::vectorVDPI, kDefaultDpi); }
bool ChunkerToVector::autoDPI() const { return ask(&ChunkerState::autoDPI, false); }
int ChunkerToVector::xDir() const { return ask(&ChunkerState::xDir, 1); }
int ChunkerToVector::yDir() const { return ask(&ChunkerState::yDir, 1); }
bool ChunkerToVector::xIsLeft() const { return ask(&ChunkerState::xIsLeft, false); }
bool ChunkerToVector::yIsUp() const { return ask(&ChunkerState::yIsUp, false); }
unsigned int ChunkerToVector::vectorImageFlags() const { return ask(&ChunkerState::vectorImageFlags, 0); }
const zvt::Brush& ChunkerToVector::vectorBackgroundBrush() const {
  const Instance* open = top();
  return open ? open->state.vectorBackgroundBrush() : noBackground();
}
zvt::Matrix ChunkerToVector::groupMatrix() const { return ask(&ChunkerState::groupMatrix, zvt::Matrix{}); }
zvt::Palette* ChunkerToVector::palette() const { return top() ? top()->state.palette() : nullptr; }
unsigned int ChunkerToVector::formatNumber(double value, unsigned int format, unsigned short* buffer, unsigned int size,
                                           unsigned int* color, unsigned int* extra) const {
  // Unlike the other queries this one has no default answer; it throws before the buffer, color or
  // extra is touched.
  if (!top()) throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  return top()->state.formatNumber(value, format, buffer, size, color, extra);
}

}  // namespace chunkertovector
