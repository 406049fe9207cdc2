/*
 * Drives a format switch over small documents built in memory and compares the calls it makes, and
 * the results of its steps, with exact expectations. A builder lays out sections, tags and
 * embedded objects; a walk fixture publishes recorders as document sink and section processors,
 * hands over the parameters, then steps the component with executeFirst and executeNext. The
 * recorders write one line per call, so a test checks order as well as content. Parameters and
 * replacement processors have to be set before the fixture starts the component. The later tests
 * enter through the parent callback in the middle of a step, which starts a nested walk over an
 * embedded document while the outer one waits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "garvel/component/formatswitch/FormatSwitch.h"
#include "host/document/DataAccess.h"
#include "host/document/Document.h"
#include "support/Recorder.h"
#include "support/TestContext.h"
#include "zvt/base/Exception.h"
#include "zvt/base/ScopeGuard.h"

namespace {

using formatswitch::FormatSwitch;
using formatswitch::FormatSwitchInfo;
using formatswitch::Parameter;
using testing::ElementsAre;
using zvt::test::Recorder;

// Marks the end of a walk when a step returns it. A section processor may also answer it from its
// start, and then it ends that section alone, not the document.
constexpr std::uint32_t kFinished = 452;

// The two overloads turn the named enums into the plain numbers that the test context and
// parameterChanged work with.
std::uint32_t id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }
std::uint32_t id(Parameter parameter) { return static_cast<std::uint32_t>(parameter); }

/// The test's context, addressed by the names of the format switch.
class Context {
public:
  void publish(ZVComponentPorttag port, InterfaceId interface, void* object) {
    context.publish(port, id(interface), object);
  }
  void set(Parameter parameter, zvt::ParameterValue value) { context.set(id(parameter), value); }
  // Answers null for a parameter that was never set; Walk::start relies on this to deliver just
  // the ones a test chose.
  const zvt::ParameterValue* parameter(std::uint32_t parameter) const { return context.parameter(parameter); }

  zvt::test::TestContext context;
};

/// A section's items: a section item, the vector header, `items` further items, and the section's end.
void vectorSection(host::DocumentBuilder& builder, std::uint32_t flags, std::u16string name, int items,
                   SectionType type = SectionType::Vector) {
  // A section comes out `items` + 3 items long: with two further items it holds five, which fill
  // three runs when a run takes two. The tests' expected run numbers rest on this count. `type`
  // changes the section's type alone; the items stay those of a drawing.
  builder.beginSection(type, flags, std::move(name));
  builder.changeItem(+ItemKind::Section);
  builder.changeItem(+ItemKind::VectorHeader);
  for (int i = 0; i < items; ++i) builder.changeItem(+ItemKind::Text);
  builder.changeItem(+ItemKind::Break, static_cast<std::uint32_t>(BreakKind::SectionEnd));
  builder.endSection();
}

/// A format switch over a document, with the recorder as its document sink and as the vector sections' processor.
class Walk {
public:
  explicit Walk(std::unique_ptr<host::Document> document)
      : document_(std::move(document)), open_(std::make_unique<host::OpenDocument>(*document_)) {
    // The block and the ChunkStream parameter carry the same document handle, once as a number and
    // once as a pointer.
    block_.chunker = reinterpret_cast<std::uint64_t>(document_->handle());
    context_.publish(ZVComponentPorttag::Downstream, InterfaceId::Document, &recorder.document);
    // One recorder stands behind three interface numbers. A test that needs a processor of its own
    // for drawings publishes it under 6018 afterwards, and the later object takes the recorder's
    // place.
    for (std::uint32_t processor = 6018; processor <= 6020; ++processor) {
      context_.publish(ZVComponentPorttag::Downstream, static_cast<InterfaceId>(processor), &recorder.chunkerSection);
    }
    context_.set(Parameter::ChunkStream, static_cast<void*>(document_->handle()));
    context_.set(Parameter::DataAccess, open_->dataAccess());
    // The component gets the address of a member, so a walk has to stay where it was made. The
    // declared destructor suppresses moving, and the unique pointers rule out copying.
    context_.set(Parameter::GenInfo, static_cast<void*>(&block_));
  }
  // The component goes first, while the document, the block and the context it was given are still
  // alive.
  ~Walk() { component_.reset(); }

  Context& context() { return context_; }
  const host::OpenDocument& document() const { return *open_; }
  ZQRDGENINFOtag& block() { return block_; }

  /// Makes the component, delivers every parameter the test set, attaches and creates it.
  FormatSwitch& start() {
    component_ = info_.createInstance(context_.context);
    auto& formatSwitch = static_cast<FormatSwitch&>(*component_);
    for (const Parameter parameter :
         {Parameter::ChunkStream, Parameter::DataAccess, Parameter::StartItem, Parameter::PageMode,
          Parameter::FirstPage, Parameter::LastPage, Parameter::GenInfo, Parameter::InstallCallbacks,
          Parameter::KeepSkippedSpreadsheets}) {
      // A change is announced just for parameters that have a value, before attach and create.
      // What a test sets after start() is never announced to the component.
      if (context_.parameter(id(parameter))) {
        EXPECT_EQ(formatSwitch.parameterChanged(id(parameter)), 0u);
      }
    }
    EXPECT_EQ(formatSwitch.attach(), 0u);
    EXPECT_EQ(formatSwitch.create(), 0u);
    return formatSwitch;
  }

  /// Runs the walk to its end and answers every step's result.
  std::vector<std::uint32_t> run() {
    FormatSwitch& formatSwitch = start();
    // The limit of 100 results keeps a walk that never finishes from hanging the test. Results
    // other than kFinished do not stop the loop, so a failed section can be followed by the next
    // one.
    std::vector<std::uint32_t> results{formatSwitch.executeFirst()};
    while (results.back() != kFinished && results.size() < 100) results.push_back(formatSwitch.executeNext());
    return results;
  }

  // Declared before the other members, so it is constructed before the constructor body publishes
  // it and destroyed after the component.
  Recorder recorder;

private:
  // The open document is built from a reference to this one, so the order of the two members
  // matters: this is made first and destroyed last.
  std::unique_ptr<host::Document> document_;
  std::unique_ptr<host::OpenDocument> open_;
  // The braces zero the block, so a test that finds a callback in it knows that the component put
  // it there.
  ZQRDGENINFOtag block_{};
  Context context_;
  FormatSwitchInfo info_;
  std::unique_ptr<zvt::Component> component_;
};

// With the default run length the first section has five items in runs 0 to 2, and the second has
// three items in runs 3 and 4. Run numbers go on across sections.
std::unique_ptr<host::Document> twoSections(std::uint32_t runLength = 2) {
  host::DocumentBuilder builder(runLength);
  vectorSection(builder, 0, u"Drawing", 2);
  vectorSection(builder, 0, u"", 0);
  return builder.finish();
}

// An item id holds the run in its upper 16 bits and the position within the run in the lower ones,
// so run 1 starts at 1 × 65536 = 65536 and run 4 at 262144. The expected lines also fix the
// bracketing: a processor is started inside start_section and ended before end_section.
TEST(DocumentWalk, HandsEachSectionToItsProcessorRunByRun) {
  Walk walk(twoSections());
  const auto results = walk.run();
  EXPECT_EQ(results.back(), kFinished);
  // Runs of two items: the first section has runs 0 to 2, the second runs 3 and 4. The first data run of each starts
  // after the vector header, which ends its first run.
  EXPECT_THAT(walk.recorder.lines(),
              ElementsAre("start_document", "start_section type=6 section=0 flags=0 \"Drawing\"",
                          "startChunkerSection type=6 section=0 flags=0 \"Drawing\" run=0 item=0 -> 0",
                          "start_section_data type=6 section=0 flags=0 \"Drawing\"",
                          "chunkerDataRun run=1 item=65536 -> 0", "chunkerDataRun run=2 item=131072 -> 0",
                          "endChunkerSection -> 0", "end_section", "start_section type=6 section=1 flags=0 -",
                          "startChunkerSection type=6 section=1 flags=0 - run=3 item=196608 -> 0",
                          "start_section_data type=6 section=1 flags=0 -", "chunkerDataRun run=4 item=262144 -> 0",
                          "endChunkerSection -> 0", "end_section", "end_document"));
}

// One bad section must not cost the rest of the document. Both cases have five runs, three and
// two, and take five steps whether the first section is drawn or not.
TEST(DocumentWalk, GoesOnPastSectionsItCannotDraw) {
  struct Case {
    const char* what;
    std::vector<unsigned int> answers;  ///< The processor's answers, call by call.
    SectionType firstType;
    std::vector<std::uint32_t> results;
  };
  const Case cases[] = {
      // A section without a vector header is finished at once: the next one is still drawn.
      {"452 from the start", {kFinished}, SectionType::Vector, {0, 0, 0, 0, kFinished}},
      // A type that nothing takes is refused once, and its runs are passed over.
      {"type 3", {}, SectionType::Unused, {18, 0, 0, 0, kFinished}},
  };
  for (const Case& test : cases) {
    host::DocumentBuilder builder(2);
    vectorSection(builder, 0, u"", 2, test.firstType);
    vectorSection(builder, 0, u"", 0);
    Walk walk(builder.finish());
    // The answers are used up call by call, and later calls get 0. The 452 therefore meets the
    // first section's start, and the second section is started normally.
    walk.recorder.chunkerSection.answer(test.answers);
    EXPECT_EQ(walk.run(), test.results) << test.what;
    const auto& lines = walk.recorder.lines();
    // This line appears once the second section's processor was started, so it shows that the walk
    // really arrived there and did not merely count its runs.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "start_section_data type=6 section=1 flags=0 -"), 1) << test.what;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "end_document"), 1) << test.what;
  }
}

TEST(DocumentWalk, AFailureInTheLastRunEndsTheDocumentOnce) {
  host::DocumentBuilder builder(2);
  vectorSection(builder, 0, u"", 1);
  Walk walk(builder.finish());
  // The first answer goes to the section's start and the second to its first data run, which is
  // also the document's last run. The closing call gets 0 again.
  walk.recorder.chunkerSection.answer({0, 15});
  FormatSwitch& formatSwitch = walk.start();
  EXPECT_EQ(formatSwitch.executeFirst(), 0u);
  EXPECT_EQ(formatSwitch.executeNext(), 15u);
  // The failure was already reported by the step before, so this step has just the end to tell.
  // Asking once more gives the same result and must not send a second end_document.
  EXPECT_EQ(formatSwitch.executeNext(), kFinished);
  EXPECT_EQ(formatSwitch.executeNext(), kFinished);
  EXPECT_THAT(walk.recorder.lines(),
              ElementsAre("start_document", "start_section type=6 section=0 flags=0 -",
                          "startChunkerSection type=6 section=0 flags=0 - run=0 item=0 -> 0",
                          "start_section_data type=6 section=0 flags=0 -", "chunkerDataRun run=1 item=65536 -> 15",
                          "endChunkerSection -> 0", "end_section", "end_document"));
}

/// A processor whose start throws, as a broken section makes the chunk stream component do.
class ThrowingProcessor final : public zvt::ZVChunkerSection {
public:
  explicit ThrowingProcessor(zvt::test::Transcript& out) : out_(out) {}
  unsigned int startChunkerSection(unsigned long long, unsigned long long, void*, unsigned int, unsigned int,
                                   unsigned int, const unsigned short*, unsigned int, unsigned int) override {
    throw zvt::Exception(Result::BadArgument, "broken section");
  }
  unsigned int chunkerDataRun(void*, unsigned int, unsigned int) override { return 0; }
  // Notes the closing call, since the test's point is that a processor is ended even though its
  // start never returned.
  unsigned int endChunkerSection(void*) override {
    out_.add("endChunkerSection (thrower)");
    return 0;
  }

private:
  zvt::test::Transcript& out_;
};

// An exception leaves the section open when it passes through executeFirst; destroy() then closes
// what was begun, the processor before the section. No end_document is expected, because the walk
// did not reach the document's end.
TEST(DocumentWalk, ClosesASectionWhoseStartThrew) {
  Walk walk(twoSections());
  ThrowingProcessor thrower(walk.recorder.transcript);
  // Has to come before start(), and takes the place of the recorder that the fixture published for
  // drawings.
  walk.context().publish(ZVComponentPorttag::Downstream, static_cast<InterfaceId>(6018), &thrower);
  FormatSwitch& formatSwitch = walk.start();
  EXPECT_THROW(formatSwitch.executeFirst(), zvt::Exception);
  formatSwitch.destroy();
  EXPECT_THAT(walk.recorder.lines(), ElementsAre("start_document", "start_section type=6 section=0 flags=0 \"Drawing\"",
                                                 "endChunkerSection (thrower)", "end_section"));
}

TEST(DocumentWalk, WalksAPageRangeAndPassesOverSectionsThatAreNoPages) {
  constexpr std::uint32_t kSkipped = 1;
  host::DocumentBuilder builder;
  // The first section is flagged and does not count as a page. Section 1 is thus page 1, and the
  // range 2 to 3 selects sections 2 and 3; if the flagged one counted, it would be sections 1 and
  // 2.
  for (const std::uint32_t flags : {kSkipped, 0u, 0u, 0u, 0u}) vectorSection(builder, flags, u"", 0);
  Walk walk(builder.finish());
  walk.context().set(Parameter::PageMode, formatswitch::kPageRangeMode);
  walk.context().set(Parameter::FirstPage, 2);
  walk.context().set(Parameter::LastPage, 3);
  EXPECT_EQ(walk.run().back(), kFinished);
  std::vector<std::string> started;
  for (const std::string& line : walk.recorder.lines()) {
    if (line.starts_with("start_section ")) started.push_back(line);
  }
  EXPECT_THAT(started,
              ElementsAre("start_section type=6 section=2 flags=0 -", "start_section type=6 section=3 flags=0 -"));
}

/// A drawing that holds a saved object of one text, after the object's own header when it has one, walked from the
/// object's start; answers what the walk told its sink and processor.
std::vector<std::string> walkSavedObject(bool ownHeader, std::uint32_t runLength) {
  host::DocumentBuilder builder(runLength);
  builder.beginSection(SectionType::Vector, 0, u"");
  builder.changeItem(+ItemKind::Section);
  builder.changeItem(+ItemKind::VectorHeader);
  builder.changeItem(+ItemKind::Text);
  // Taken before the tag is begun, so it is the id of the begin tag itself. In runs of two that is
  // run 1, position 1, or 65537; in one long run it is position 3.
  const ItemId start = builder.nextItemId();
  builder.beginTag(+TagId::VectorSave, 7, {});
  // Without its own header the object's first item is the text, which is what the second of the
  // two tests depends on.
  if (ownHeader) builder.changeItem(+ItemKind::VectorHeader);
  builder.changeItem(+ItemKind::Text);
  builder.endTag(+TagId::VectorSave, 7);
  // Lies behind the object's end, so a walk that ran too far would hand it on.
  builder.changeItem(+ItemKind::Text);
  builder.endSection();
  Walk walk(builder.finish());
  walk.context().set(Parameter::StartItem, static_cast<int>(start));
  EXPECT_EQ(walk.run().back(), kFinished);
  return walk.recorder.lines();
}

TEST(DocumentWalk, WalksOnlyTheSavedObjectAtItsStartItem) {
  // Runs of two: the object's header opens run 2, and its end tag opens run 3, where the walk stops.
  EXPECT_THAT(walkSavedObject(true, 2),
              ElementsAre("start_document", "start_section type=6 section=0 flags=0 -",
                          "startChunkerSection type=6 section=0 flags=0 - run=2 item=131072 -> 0",
                          "start_section_data type=6 section=0 flags=0 -", "chunkerDataRun run=2 item=131073 -> 0",
                          "endChunkerSection -> 0", "end_section", "end_document"));
}

// A saved object is a drawing of its own and carries its header; one without is opened and closed, and its run is
// handed on past its end, so that nothing of it is drawn and nothing after it either.
TEST(DocumentWalk, ASavedObjectWithoutAHeaderOfItsOwnDrawsNothing) {
  // All items fit into run 0: section, header, text and begin tag take positions 0 to 3, so the
  // object begins at item 4. The data run's item 4294967295 has all 32 bits set, which no position
  // in this run reaches.
  EXPECT_THAT(walkSavedObject(false, chunk::kMaxItemsPerRun),
              ElementsAre("start_document", "start_section type=6 section=0 flags=0 -",
                          "startChunkerSection type=6 section=0 flags=0 - run=0 item=4 -> 0",
                          "start_section_data type=6 section=0 flags=0 -", "chunkerDataRun run=0 item=4294967295 -> 0",
                          "endChunkerSection -> 0", "end_section", "end_document"));
}

class KeepAlive final : public zvt::ZVKeepAlive {
public:
  unsigned int keepAlive(void*, unsigned int, unsigned int) override {
    ++calls;
    return answer;
  }
  int calls = 0;
  unsigned int answer = 0;
};

// The clock is replaced, so the test needs no waiting. Counting from 0, tick 2001 asks; 4001 is
// exactly 2000 later and does not; 6002 is 4001 after the last ask and does; 6003 is too soon.
// That makes two calls, and shows that the gap must be greater than 2000.
TEST(FormatSwitch, AsksTheKeepAliveAtMostEveryTwoSeconds) {
  Walk walk(twoSections());
  KeepAlive keepAlive;
  walk.context().publish(ZVComponentPorttag::Downstream, InterfaceId::KeepAlive, &keepAlive);
  FormatSwitch& formatSwitch = walk.start();
  std::uint32_t now = 0;
  formatSwitch.setTickSource([&] { return now; });
  for (const std::uint32_t tick : {2001u, 4001u, 6002u, 6003u}) {
    now = tick;
    formatSwitch.keepalive();
  }
  EXPECT_EQ(keepAlive.calls, 2);

  keepAlive.answer = 32;
  // This is 2998 after the last ask at 6002, so the keep-alive is asked again and its answer
  // counts.
  now = 9000;
  // A plain EXPECT_THROW would not look at the code. FAIL() is reached just when nothing was
  // thrown, and it leaves the test there.
  try {
    formatSwitch.keepalive();
    FAIL() << "no cancel";
  } catch (const zvt::Exception& cancelled) {
    EXPECT_EQ(cancelled.code(), Result::Cancelled);
  }
}

TEST(FormatSwitch, PublishesItsRecordAndInstallsItsCallbacks) {
  const FormatSwitchInfo info;
  EXPECT_EQ(info.identifier(), "urn:x-zvt:c:formatswitch");
  EXPECT_EQ(info.interfaces().size(), 3u);
  EXPECT_EQ(info.references().size(), 16u);
  EXPECT_EQ(info.parameters().size(), 10u);
  // Checks a position as well as a value: a reference inserted before the fifth one changes what
  // stands here.
  EXPECT_EQ(info.references()[4].address.id, 6013u);

  Walk walk(twoSections());
  // The callbacks are written into the block while the component starts, so the parameter has to
  // be set before that.
  walk.context().set(Parameter::InstallCallbacks, true);
  FormatSwitch& formatSwitch = walk.start();
  EXPECT_EQ(walk.block().parent, &FormatSwitchParentFunc);
  EXPECT_EQ(walk.block().component, &formatSwitch);
  // An option goes to the document through the block.
  std::uint32_t page = 4;
  // The value is written and read back through a different variable that starts at 0, so a
  // getOption that answers 1 without filling the buffer would be noticed.
  EXPECT_EQ(walk.block().setOption(&walk.block(), 80, sizeof page, &page), 1);
  std::uint32_t read = 0;
  EXPECT_EQ(walk.block().getOption(&walk.block(), 80, sizeof read, &read), 1);
  EXPECT_EQ(read, 4u);
}

// --- Embedded graphics --------------------------------------------------------------------------------------

constexpr std::uint32_t kDrawGraphic = 0x28A7;
constexpr std::uint32_t kGraphicSize = 0x28A9;
constexpr std::uint32_t kObject = 5;

/// A document whose one section embeds object kObject, a drawing with the header (100, 50)-(300, 250).
std::unique_ptr<host::Document> withEmbedding() {
  // The inner document is complete before the outer one takes it over as an embedded object.
  host::DocumentBuilder inner;
  inner.beginSection(SectionType::Vector, 0, u"");
  inner.changeItem(+ItemKind::Section);
  // The header's bytes are stored as a typed item, and the drawing's header item refers to it by
  // the id returned here.
  const std::uint32_t header = inner.addTypedItem(ItemType::VectorHeader, [] {
    std::vector<std::uint8_t> bytes(48);
    // Left, top, right and bottom follow the first four bytes. They give a size of 300 - 100 = 200
    // by 250 - 50 = 200, which the measuring test expects.
    const std::int32_t rect[] = {100, 50, 300, 250};
    std::memcpy(bytes.data() + 4, rect, sizeof rect);
    return bytes;
  }());
  inner.changeItem(+ItemKind::VectorHeader, header);
  inner.changeItem(+ItemKind::Text);
  inner.endSection();

  host::DocumentBuilder outer;
  vectorSection(outer, 0, u"", 1);
  outer.addEmbedded(kObject, inner.finish());
  return outer.finish();
}

// A record with a target of 100 by 50 at (10, 20), and a crop of 20 on a natural width of 400. The
// width differs on purpose from the embedded drawing's 200, so that scaling shows.
ZQRDDRAWGRAPHICtag graphic(std::uint32_t objectId) {
  ZQRDDRAWGRAPHICtag record;
  record.objectId = objectId;
  record.target.left = 10;
  record.target.top = 20;
  record.target.right = 110;
  record.target.bottom = 70;
  record.object.naturalWidth = 400;
  record.object.cropLeft = 20;
  return record;
}

/// Runs the walk until the section's data starts, then sends the message as a back end would from there.
std::uint32_t sendDuringWalk(Walk& walk, std::uint32_t message, ZQRDDRAWGRAPHICtag& record) {
  // Without this the block has no parent callback to call below.
  walk.context().set(Parameter::InstallCallbacks, true);
  FormatSwitch& formatSwitch = walk.start();
  EXPECT_EQ(formatSwitch.executeFirst(), 0u);
  // Drops the lines of the outer document's start, so that what is recorded afterwards comes from
  // the message alone.
  walk.recorder.clear();
  return walk.block().parent(&walk.block(), message, 0, &record);
}

// The record is both question and answer. The natural size is replaced by the drawing's own, 400
// becoming 200, and the crop keeps its share of the width: 20 × 200 / 400 = 10.
TEST(ParentCallback, MeasuresAnEmbeddedDrawingAndScalesItsCrops) {
  Walk walk(withEmbedding());
  ZQRDDRAWGRAPHICtag record = graphic(kObject);
  EXPECT_EQ(sendDuringWalk(walk, kGraphicSize, record), 0u);
  EXPECT_EQ(record.object.naturalWidth, 200u);
  EXPECT_EQ(record.object.naturalHeight, 200u);
  EXPECT_EQ(record.object.cropLeft, 10);
}

TEST(ParentCallback, DrawsAnEmbeddedDrawingAsANestedWalk) {
  Walk walk(withEmbedding());
  ZQRDDRAWGRAPHICtag record = graphic(kObject);
  // Sets what a measuring message would have left in the record. The crop is announced in the
  // target's units: 10 × 100 / 200 = 5, the first number in the brackets.
  record.object.naturalWidth = 200;
  record.object.cropLeft = 10;
  EXPECT_EQ(sendDuringWalk(walk, kDrawGraphic, record), 0u);
  EXPECT_THAT(walk.recorder.lines(),
              ElementsAre("start_embedding (10,20) 100x50 [5,0,0,0] flags=0 object=5 code=0",
                          "start_section type=6 section=0 flags=0 -",
                          "startChunkerSection type=6 section=0 flags=0 - run=0 item=0 -> 0",
                          "start_section_data type=6 section=0 flags=0 -", "chunkerDataRun run=0 item=2 -> 0",
                          "endChunkerSection -> 0", "end_section", "end_embedding"));
}

// An object that is not in the document still gets its embedding and an empty section of type 4,
// and the message answers 0. The error shows in code=25, and no data run is sent.
TEST(ParentCallback, BracketsAGraphicThatCannotBeOpened) {
  Walk walk(withEmbedding());
  Recorder bitmaps;
  // A second recorder keeps the calls to this processor apart from those to the document sink.
  walk.context().publish(ZVComponentPorttag::Downstream, static_cast<InterfaceId>(6016), &bitmaps.chunkerSection);
  ZQRDDRAWGRAPHICtag record = graphic(kObject + 1);
  EXPECT_EQ(sendDuringWalk(walk, kDrawGraphic, record), 0u);
  EXPECT_THAT(walk.recorder.lines(), ElementsAre("start_embedding (10,20) 100x50 [5,0,0,0] flags=0 object=6 code=25",
                                                 "start_section type=4 section=0 flags=0 -",
                                                 "start_section_data "
                                                 "type=4 section=0 flags=0 -",
                                                 "end_section", "end_embedding"));
  EXPECT_THAT(bitmaps.lines(), ElementsAre("startChunkerSection type=4 section=0 flags=0 - run=0 item=0 -> 0",
                                           "endChunkerSection -> 0"));
}

TEST(ParentCallback, RefusesEmptyTargetsAndTellsTheParentOfFailedGraphics) {
  Walk walk(withEmbedding());
  ZQRDDRAWGRAPHICtag empty = graphic(kObject);
  // A width of zero is refused with 15.
  empty.target.right = empty.target.left;
  EXPECT_EQ(sendDuringWalk(walk, kDrawGraphic, empty), 15u);

  // The next processor call is the start of the nested section, so the graphic fails there, and
  // 270 comes back as the message's result.
  walk.recorder.chunkerSection.answer({270});
  ZQRDDRAWGRAPHICtag record = graphic(kObject);
  EXPECT_EQ(walk.block().parent(&walk.block(), kDrawGraphic, 0, &record), 270u);
  // One entry stands for the failed graphic; the refused empty target before it added none.
  EXPECT_THAT(walk.document().changes, ElementsAre(std::pair(2u, 0u)));
}

/// A section processor whose runs fail while it is armed, with the system's exception or a foreign one.
class FailingRuns final : public zvt::ZVChunkerSection {
public:
  // Changed between messages, so that one processor can serve the outer walk normally and fail in
  // the nested ones.
  enum class Failure { None, Coded, Foreign };
  explicit FailingRuns(zvt::test::Transcript& out) : out_(out) {}
  unsigned int startChunkerSection(unsigned long long, unsigned long long, void*, unsigned int, unsigned int,
                                   unsigned int, const unsigned short*, unsigned int, unsigned int) override {
    return 0;
  }
  unsigned int chunkerDataRun(void*, unsigned int, unsigned int) override {
    if (failure == Failure::Coded) throw zvt::Exception(Result::BadArgument, "broken run");
    if (failure == Failure::Foreign) throw std::runtime_error("lost");
    return 0;
  }
  unsigned int endChunkerSection(void*) override {
    out_.add("endChunkerSection (failing)");
    return 0;
  }
  Failure failure = Failure::None;

private:
  zvt::test::Transcript& out_;
};

// Exceptions from a nested walk do not pass through the callback to its caller: a coded one
// becomes its code and a foreign one becomes 960. The cases run one after the other on the same
// outer walk, which also shows that one failure leaves nothing behind for the next.
TEST(ParentCallback, AFailedNestedWalkIsItsResultAndLeavesTheParentWalking) {
  Walk walk(withEmbedding());
  FailingRuns processor(walk.recorder.transcript);
  walk.context().publish(ZVComponentPorttag::Downstream, static_cast<InterfaceId>(6018), &processor);
  walk.context().set(Parameter::InstallCallbacks, true);
  FormatSwitch& formatSwitch = walk.start();
  // The outer section is begun while no failure is armed, so just the nested runs can fail.
  ASSERT_EQ(formatSwitch.executeFirst(), 0u);
  const struct {
    FailingRuns::Failure failure;
    std::uint32_t expected;
    const char* warning;
  } cases[] = {{FailingRuns::Failure::Coded, 15u, "Embedded graphic 5 failed with code 15: broken run"},
               {FailingRuns::Failure::Foreign, 960u, "Embedded graphic 5 failed with code 960"}};
  for (const auto& [failure, expected, warning] : cases) {
    walk.recorder.clear();
    processor.failure = failure;
    ZQRDDRAWGRAPHICtag record = graphic(kObject);
    // Counted before the message, so that exactly one new entry per failure can be demanded,
    // whatever was logged earlier.
    const std::size_t logged = walk.context().context.messages().entries().size();
    EXPECT_EQ(walk.block().parent(&walk.block(), kDrawGraphic, 0, &record), expected);
    // The code alone reaches the back end; the log says which graphic failed and in what words.
    ASSERT_EQ(walk.context().context.messages().entries().size(), logged + 1);
    EXPECT_EQ(walk.context().context.messages().entries().back().severity, zvt::Severity::Warning);
    EXPECT_EQ(walk.context().context.messages().entries().back().message, warning);
    // The nested section is closed and the embedding ended, so that the parent's drawing goes on outside it.
    EXPECT_THAT(walk.recorder.lines(),
                ElementsAre(testing::StartsWith("start_embedding"), "start_section type=6 section=0 flags=0 -",
                            "start_section_data type=6 section=0 flags=0 -", "endChunkerSection (failing)",
                            "end_section", "end_embedding"));
  }
  // The outer walk goes on with a working processor. Its closing lines belong to the section that
  // was open before the failures, so the nested walks must have put the outer document back.
  processor.failure = FailingRuns::Failure::None;
  walk.recorder.clear();
  EXPECT_EQ(formatSwitch.executeNext(), kFinished) << "the parent document is current again";
  EXPECT_THAT(walk.recorder.lines(), ElementsAre("endChunkerSection (failing)", "end_section", "end_document"));
}

// --- Document properties ------------------------------------------------------------------------------------

class Metadata final : public zvt::ZVMetadata {
public:
  void property(unsigned int id, const unsigned short* name, const unsigned short* value) override {
    lines.push_back(std::to_string(id) + " " + text(name) + "=" + text(value));
  }
  void positionedBookmark(unsigned int, const unsigned short* name, unsigned int position, unsigned int,
                          bool) override {
    lines.push_back("bookmark " + text(name) + " at " + std::to_string(position));
  }
  void bookmark(unsigned int, const unsigned short* name, bool) override { lines.push_back("bookmark " + text(name)); }
  void link(unsigned int, const unsigned short* url, const unsigned short* linkText, const unsigned short* target,
            unsigned int start, unsigned int length) override {
    // A missing target is written as "-". An empty link text adds nothing between its two spaces,
    // which explains the double space in the expected line.
    lines.push_back("link " + text(url) + " " + text(linkText) + " " + (target ? text(target) : "-") + " " +
                    std::to_string(start) + "+" + std::to_string(length));
  }

  std::vector<std::string> lines;

private:
  static std::string text(const unsigned short* characters) {
    std::string out;
    // Reads up to the terminating zero and narrows each unit to a char, which is enough for the
    // plain ASCII names and values used here.
    for (; *characters != 0; ++characters) out.push_back(static_cast<char>(*characters));
    return out;
  }
};

// Lays the values out one after another, four bytes each in the machine's byte order, as the data
// that a tag's beginning carries.
std::vector<std::uint8_t> words(std::initializer_list<std::uint32_t> values) {
  std::vector<std::uint8_t> bytes(values.size() * 4);
  std::memcpy(bytes.data(), std::data(values), bytes.size());
  return bytes;
}

TEST(DocumentProperties, ReportsEachPropertyWithItsNameAndValue) {
  host::DocumentBuilder builder;
  builder.beginSection(SectionType::Vector, 0, u"");
  // The tag's data is the property's id. For 64 the document gives no name, and the report
  // supplies "Author".
  builder.beginTag(+TagId::DocumentProperty, 0, words({64}));
  builder.text(u"Ada");
  builder.endTag(+TagId::DocumentProperty, 0);
  builder.beginTag(+TagId::DocumentProperty, 1, words({600}));
  // The name is a tag nested in the property. Its text must be taken as the name and kept out of
  // the value, which is the text that follows its end.
  builder.beginTag(+TagId::PropertyName, 0, {});
  builder.text(u"Mood");
  builder.endTag(+TagId::PropertyName, 0);
  builder.text(u"calm");
  builder.endTag(+TagId::DocumentProperty, 1);
  // Never ended, so never reported.
  builder.beginTag(+TagId::DocumentProperty, 2, words({62}));
  builder.changeItem(+ItemKind::VectorHeader);
  builder.endSection();
  Walk walk(builder.finish());
  Metadata metadata;
  walk.context().publish(ZVComponentPorttag::Downstream, InterfaceId::Metadata, &metadata);
  walk.run();
  EXPECT_THAT(metadata.lines, ElementsAre("64 Author=Ada", "600 Mood=calm"));
}

TEST(DocumentWalk, ReportsLinksWithTheirTargetsAndLengths) {
  host::DocumentBuilder builder;
  builder.beginSection(SectionType::Vector, 0, u"");
  builder.changeItem(+ItemKind::Section);
  builder.changeItem(+ItemKind::VectorHeader);
  // The characters are two bytes each and carry no terminator; the metadata sink nevertheless gets
  // a terminated "hi".
  const std::uint32_t url = builder.addTypedItem(ItemType::LocatorUrl, {'h', 0, 'i', 0});
  constexpr std::uint32_t kBlank = 3 << 16 | 0x2;
  const ItemId start = builder.nextItemId();
  // The second word is the id of the typed item that holds the address. The report resolves it to
  // its text.
  builder.beginTag(+TagId::LinkStart, 0, words({kBlank, url, 0}));
  builder.changeItem(+ItemKind::Text);
  builder.endTag(+TagId::LinkStart, 0);
  builder.endSection();
  Walk walk(builder.finish());
  Metadata metadata;
  walk.context().publish(ZVComponentPorttag::Downstream, InterfaceId::Metadata, &metadata);
  walk.run();
  // The length is counted in items from the begin tag up to the end tag: the tag itself and one
  // text, hence 2.
  EXPECT_THAT(metadata.lines, ElementsAre("link hi  _blank " + std::to_string(start) + "+2"));
}

TEST(DocumentWalk, ReportsBookmarksOfADrawingWithAPositionOnlyInsideLabels) {
  host::DocumentBuilder builder;
  builder.beginSection(SectionType::Vector, 0, u"");
  builder.changeItem(+ItemKind::Section);
  builder.changeItem(+ItemKind::VectorHeader);
  // The name is a typed item of its own, and the bookmark's second word holds its id.
  const std::uint32_t outside = builder.addTypedItem(ItemType::PropertyString, {'o', 0});
  const std::uint32_t inside = builder.addTypedItem(ItemType::PropertyString, {'i', 0});
  builder.beginTag(+TagId::Bookmark, 0, words({0, outside}));
  builder.endTag(+TagId::Bookmark, 0);
  builder.record(+ItemKind::BeginLabel, {});
  // Taken just before the tag begins, so the reported position is that of the bookmark's begin
  // tag.
  const ItemId insideItem = builder.nextItemId();
  builder.beginTag(+TagId::Bookmark, 1, words({0, inside}));
  builder.endTag(+TagId::Bookmark, 1);
  builder.record(+ItemKind::EndLabel, {});
  builder.endSection();
  Walk walk(builder.finish());
  Metadata metadata;
  walk.context().publish(ZVComponentPorttag::Downstream, InterfaceId::Metadata, &metadata);
  walk.run();
  EXPECT_THAT(metadata.lines, ElementsAre("bookmark o", "bookmark i at " + std::to_string(insideItem)));
}

TEST(DocumentWalk, ReportsTheBookmarksOfASectionsFirstRunWhateverItsType) {
  for (const SectionType type : {SectionType::WordProcessor, SectionType::Vector}) {
    host::DocumentBuilder builder;
    builder.beginSection(type, 0, u"");
    builder.changeItem(+ItemKind::Section);
    // A drawing needs its header, while a word processor section begins its content at once.
    if (type == SectionType::Vector) builder.changeItem(+ItemKind::VectorHeader);
    const std::uint32_t name = builder.addTypedItem(ItemType::PropertyString, {'w', 0});
    const ItemId item = builder.nextItemId();
    builder.beginTag(+TagId::Bookmark, 0, words({0, name}));
    builder.endTag(+TagId::Bookmark, 0);
    builder.endSection();
    Walk walk(builder.finish());
    Recorder text;
    // Word processor sections go to interface 6013, which the fixture does not publish.
    walk.context().publish(ZVComponentPorttag::Downstream, static_cast<InterfaceId>(6013), &text.chunkerSection);
    Metadata metadata;
    walk.context().publish(ZVComponentPorttag::Downstream, InterfaceId::Metadata, &metadata);
    walk.run();
    // In a drawing a bookmark outside a label is reported without a position; in a text the
    // position is the tag's item id.
    const std::string reported = type == SectionType::Vector ? "bookmark w" : "bookmark w at " + std::to_string(item);
    EXPECT_THAT(metadata.lines, ElementsAre(reported)) << +type;
  }
}

TEST(DocumentWalk, WalksSkippedSpreadsheetsOnlyWhenAskedTo) {
  constexpr std::uint32_t kSkipped = 1;
  for (const bool keep : {false, true}) {
    host::DocumentBuilder builder;
    vectorSection(builder, kSkipped, u"", 0, SectionType::Spreadsheet);
    Walk walk(builder.finish());
    Recorder spreadsheets;
    walk.context().publish(ZVComponentPorttag::Downstream, static_cast<InterfaceId>(6014),
                           &spreadsheets.chunkerSection);
    // Also set in the false case, so both values are delivered to the component and the default is
    // not what is tested.
    walk.context().set(Parameter::KeepSkippedSpreadsheets, keep);
    EXPECT_EQ(walk.run().back(), kFinished);
    EXPECT_EQ(spreadsheets.lines().size(), keep ? 2u : 0u) << keep;
  }
}

}  // namespace

// --- Embeddings inside embeddings ---------------------------------------------------------------------------

namespace nested {

// The depth of the innermost document, with the outermost at 0: four documents in all.
constexpr int kDeepest = 3;

/// A drawing that embeds object kObject, which embeds the next, down to `levels` below it.
std::unique_ptr<host::Document> embedding(int levels) {
  host::DocumentBuilder builder;
  vectorSection(builder, 0, u"", 1);
  // Each level is built completely before the one around it takes it over. At 0 nothing is
  // embedded, which ends the recursion.
  if (levels > 0) builder.addEmbedded(kObject, embedding(levels - 1));
  return builder.finish();
}

/// The drawings' processor. In every run it meets the embedded object, as a back end would, and notes which
/// document is walked at which depth and whose annotations are current there. `depth` counts the runs in progress,
/// so it is the depth of the walk that the format switch is stepping between runs.
class Embedder final : public zvt::ZVChunkerSection {
public:
  unsigned int startChunkerSection(unsigned long long, unsigned long long, void*, unsigned int, unsigned int,
                                   unsigned int, const unsigned short*, unsigned int, unsigned int) override {
    return 0;
  }
  unsigned int chunkerDataRun(void*, unsigned int, unsigned int) override {
    lines.push_back("run at " + std::to_string(depth));
    ZQRDGENINFOtag& block = formatSwitch->gen().block();
    // The outermost document is left out of the comparison.
    if (depth > 0) {
      lines.push_back(block.annotationDocument == formatSwitch->currentDocument() ? "own annotations"
                                                                                  : "foreign annotations");
    }
    ++depth;
    // Lowers the count when an exception leaves the run too, so the depth stays right after a
    // cancel.
    const auto back = zvt::ScopeExit([this] { --depth; });
    // The count has already been raised, so documents 0 to 2 ask for their graphic with 1 to 3,
    // and the innermost, with 4, does not.
    if (depth <= kDeepest) {
      ZQRDDRAWGRAPHICtag record = graphic(kObject);
      // The callback runs the nested walk to its end before the line is added, so the "graphic"
      // lines come after the lines of the deeper runs. A failed graphic would be noted here and
      // not passed on, as the run answers 0 either way.
      lines.push_back("graphic " + std::to_string(block.parent(&block, kDrawGraphic, 0, &record)));
    }
    return 0;
  }
  unsigned int endChunkerSection(void*) override { return 0; }

  // Set by NestedWalk::start before the first step, since runs look at the component's block and
  // current document.
  FormatSwitch* formatSwitch = nullptr;
  int depth = 0;
  std::vector<std::string> lines;
};

/// A keep-alive that cancels whenever the walk at one depth is stepped, and notes when it does.
class Canceller final : public zvt::ZVKeepAlive {
public:
  Canceller(const Embedder& embedder, int depth) : embedder_(embedder), depth_(depth) {}
  unsigned int keepAlive(void*, unsigned int, unsigned int) override {
    // Compares with the runs now in progress, so it cancels when the walk at the chosen depth is
    // being stepped, not when an outer or inner one is.
    if (embedder_.depth != depth_) return 0;
    ++cancels;
    return code(Result::Cancelled);
  }
  int cancels = 0;

private:
  static unsigned int code(Result result) { return static_cast<unsigned int>(result); }
  const Embedder& embedder_;
  int depth_;
};

struct NestedWalk {
  NestedWalk() : walk(embedding(kDeepest)) {
    walk.context().publish(ZVComponentPorttag::Downstream, static_cast<InterfaceId>(6018), &embedder);
    walk.context().set(Parameter::InstallCallbacks, true);
  }
  FormatSwitch& start() {
    FormatSwitch& formatSwitch = walk.start();
    // The component exists just after start(), and no run is handed out before the first step, so
    // this is early enough.
    embedder.formatSwitch = &formatSwitch;
    // Every chance to ask the keep-alive is taken.
    formatSwitch.setTickSource([now = 0u]() mutable { return now += 2001; });
    return formatSwitch;
  }
  /// Steps the walk to its end and answers the last step's result.
  static std::uint32_t finish(FormatSwitch& formatSwitch) {
    // Stops at the first result other than 0, unlike Walk::run, so that a failure is answered
    // instead of being walked past.
    std::uint32_t result = formatSwitch.executeFirst();
    for (int step = 0; result == 0 && step < 100; ++step) result = formatSwitch.executeNext();
    return result;
  }
  // Declared before the walk, so that it outlives the component that holds it as a processor.
  Embedder embedder;
  Walk walk;
};

TEST(NestedEmbeddings, EachDocumentsAnnotationsAreItsOwnAtEveryDepth) {
  NestedWalk nested;
  EXPECT_EQ(NestedWalk::finish(nested.start()), kFinished);
  // The runs go down from 0 to 3 and the three graphics finish on the way back. "foreign
  // annotations" would appear if a nested walk still saw those of the document around it.
  EXPECT_THAT(nested.embedder.lines,
              ElementsAre("run at 0", "run at 1", "own annotations", "run at 2", "own annotations", "run at 3",
                          "own annotations", "graphic 0", "graphic 0", "graphic 0"));
}

TEST(NestedEmbeddings, ACancelAtAnyDepthStopsTheWholeWalk) {
  for (int depth = 0; depth <= kDeepest; ++depth) {
    NestedWalk nested;
    Canceller canceller(nested.embedder, depth);
    nested.walk.context().publish(ZVComponentPorttag::Downstream, InterfaceId::KeepAlive, &canceller);
    FormatSwitch& formatSwitch = nested.start();
    try {
      // Arriving behind this call means that the cancel was lost on its way out. It has to pass
      // the callbacks of the outer documents, whose processor ignores the results of its graphics.
      const std::uint32_t result = NestedWalk::finish(formatSwitch);
      ADD_FAILURE() << "the walk ended with " << result << " after a cancel at depth " << depth;
    } catch (const zvt::Exception& cancelled) {
      EXPECT_EQ(cancelled.code(), Result::Cancelled) << depth;
    }
    // The keep-alive is asked once: the cancel is kept, and nothing of any document is drawn after it.
    EXPECT_EQ(canceller.cancels, 1) << depth;
    std::vector<std::string> runs;
    for (const std::string& line : nested.embedder.lines) {
      if (line.rfind("run at ", 0) == 0) runs.push_back(line);
    }
    // A cancel at depth 0 comes before the first run. At depth 2 the runs of documents 0 and 1
    // have begun, so two lines are expected; a further one would be drawing done after the cancel.
    EXPECT_EQ(runs.size(), static_cast<std::size_t>(depth)) << depth;
  }
}

}  // namespace nested
