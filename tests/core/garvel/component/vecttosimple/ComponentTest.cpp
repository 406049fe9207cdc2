/*
 * Runs the component as a host would: creates it from its record, binds it through a context made
 * of maps, feeds drawing calls to its upstream interface and reads what arrives at the sink.
 * attach() has to come before drawing, since it is the step that looks up the neighbours. The
 * program's operator new is replaced as well, so that one test can count the allocations made
 * while a flag is set.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <new>
#include <utility>

#include "Fixture.h"
#include "garvel/component/vecttosimple/ZVVectToZVSimpleVect.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/VArc.h"

using ::testing::ElementsAre;

// Counts the allocations of the whole program while a test asks, through malloc so that the sanitizers still see
// every block.
namespace {
bool countingAllocations = false;
long allocations = 0;
}  // namespace

// malloc may answer a request for zero bytes with null, which would be taken for exhausted memory
// here, so one byte is asked for instead. The standard array form of new calls this one, so the
// buffers of vectors and arrays are counted too.
void* operator new(std::size_t size) {
  if (countingAllocations) ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
// Blocks come from malloc, so both forms have to give them to free; the second is the one a
// compiler may call when it knows the size.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace vecttosimple::test {
namespace {

constexpr auto Zvt = ZVProtocoltag::Zvt;

/// Hands out what a test put at each address, and the parameters it set.
class Context final : public zvt::ComponentContext {
public:
  // The values lose their type here, so each must be stored as a pointer to the interface its id
  // stands for.
  std::map<std::uint32_t, void*> interfaces;  ///< by interface id
  std::map<std::uint32_t, zvt::ParameterValue> parameters;
  std::vector<std::string> bound;

  std::uint32_t bindInterface(const zvt::Component&, void** out, zvt::InterfaceAddress address) override {
    // Noted before the lookup, so a request that fails still shows in bound. On failure *out keeps
    // the value the caller gave it.
    bound.push_back(std::to_string(static_cast<int>(address.port)) + ":" + std::to_string(address.id));
    const auto found = interfaces.find(address.id);
    if (found == interfaces.end()) return static_cast<std::uint32_t>(Result::NotFound);
    *out = found->second;
    return 0;
  }
  const zvt::ParameterValue* parameter(std::uint32_t id) const override {
    const auto found = parameters.find(id);
    // Points into the map, so the value stays readable until its entry is erased; null means that
    // the parameter was not set.
    return found == parameters.end() ? nullptr : &found->second;
  }
  zvt::Log& log() override { return log_; }

private:
  zvt::SimpleLog log_;
};

class ComponentTest : public ::testing::Test {
protected:
  ComponentTest() {
    // The cast to the interface comes before the conversion to void*, because a base class can lie
    // at another address than the object. A reader that casts the void* straight back to the
    // interface would otherwise get a wrong pointer.
    context.interfaces = {{6008, static_cast<zvt::ZVChunkerInfo*>(&info)},
                          {6003, static_cast<zvt::ZVSimpleVect*>(&sink)},
                          {6005, static_cast<zvt::ZVText*>(&recorder.text)}};
  }

  zvt::ZVVect& vect() {
    std::vector<void*> published;
    component->queryInterfaces(ZVComponentPorttag::Upstream, Zvt, 6002, published);
    EXPECT_EQ(published.size(), 1u);
    // at() throws when nothing was published, so the test fails there instead of reading past the
    // end of an empty vector.
    return *static_cast<zvt::ZVVect*>(published.at(0));
  }

  zvt::test::Recorder recorder;
  Sink sink{recorder.transcript};
  ChunkerInfo info;
  Context context;
  const ZVVectToZVSimpleVectInfo record;
  // Declared after the context and the record it is made from, and so destroyed before them. It is
  // created before the constructor's body fills the context's map, which works because the
  // interfaces are requested in attach().
  std::unique_ptr<zvt::Component> component = record.createInstance(context);
  const zvt::Pen pen{0, 0};
};

TEST_F(ComponentTest, DescribesItselfToHosts) {
  const ZVComponentInfotag& host = *record.toStruct();
  EXPECT_STREQ(host.urn, "urn:x-zvt:c:vecttosimple");
  EXPECT_STREQ(host.version, "1.0");
  EXPECT_STREQ(host.vendor, "Talvor");
  ASSERT_EQ(host.interfaceCount, 1u);
  EXPECT_EQ(host.interfaces[0].port, ZVComponentPorttag::Upstream);
  EXPECT_EQ(host.interfaces[0].id, 6002u);
  ASSERT_EQ(host.referenceCount, 3u);
  const std::pair<ZVComponentPorttag, std::uint32_t> references[] = {{ZVComponentPorttag::Upstream, 6008},
                                                                     {ZVComponentPorttag::Downstream, 6003},
                                                                     {ZVComponentPorttag::Downstream, 6005}};
  for (std::uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(host.references[i].address.port, references[i].first);
    EXPECT_EQ(host.references[i].address.id, references[i].second);
    EXPECT_EQ(host.references[i].address.protocol, Zvt);
    EXPECT_EQ(host.references[i].required, 1u);
  }
  ASSERT_EQ(host.parameterCount, 1u);
  EXPECT_EQ(host.parameters[0].id, 0x1C020030u);
  EXPECT_EQ(host.parameters[0].type, ZVOptionTypetag::Integer);
  EXPECT_STREQ(host.parameters[0].defaultValue, "");
  EXPECT_EQ(host.parameters[0].required, 0u);
}

TEST_F(ComponentTest, BindsItsNeighboursInOrderAndStopsAtTheFirstMissing) {
  ASSERT_EQ(component->attach(), 0u);
  // The number before the colon is the port: 10 is upstream, 11 downstream.
  EXPECT_THAT(context.bound, ElementsAre("10:6008", "11:6003", "11:6005"));
  vect().line(0, 0, 1, 1, &pen, nullptr);
  EXPECT_THAT(recorder.lines(), ElementsAre("line (0,0) (1,1) pen(0,0,#000000)"));

  context.bound.clear();
  context.interfaces.erase(6003);
  EXPECT_EQ(component->attach(), static_cast<std::uint32_t>(Result::NotFound));
  // 6005 is not asked for any more once 6003 has failed.
  EXPECT_THAT(context.bound, ElementsAre("10:6008", "11:6003"));
}

TEST_F(ComponentTest, TakesTheQualityFromItsParameter) {
  auto& reducer = static_cast<ZVVectToZVSimpleVect&>(*component);
  // An id the component does not know is accepted without effect, not reported as an error.
  EXPECT_EQ(component->parameterChanged(34), 0u);
  context.parameters[QualityParameter] = 10;
  EXPECT_EQ(component->parameterChanged(QualityParameter), 0u);
  EXPECT_EQ(reducer.adapter().quality().ellipseSteps, 8);
  EXPECT_EQ(reducer.adapter().quality().bezierSteps, 3);
  // A value of another type is refused, and the quality stays.
  context.parameters[QualityParameter] = static_cast<void*>(&context);
  EXPECT_EQ(component->parameterChanged(QualityParameter), static_cast<std::uint32_t>(Result::BadArgument));
  EXPECT_EQ(reducer.adapter().quality().quality, 10);
  context.parameters[QualityParameter] = 100;
  EXPECT_EQ(component->parameterChanged(QualityParameter), 0u);
  EXPECT_EQ(reducer.adapter().quality().ellipseSteps, 360);
  EXPECT_EQ(reducer.adapter().quality().bezierSteps, 16);
}

TEST_F(ComponentTest, KeepsOpenContextsAcrossStepsOfOneDrawing) {
  ASSERT_EQ(component->attach(), 0u);
  zvt::ZVVect& reducer = vect();
  reducer.beginPath(nullptr);
  reducer.line(0, 0, 10, 10, &pen, nullptr);
  EXPECT_EQ(component->beginExecute(false), 0u);
  reducer.endPath();
  reducer.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(recorder.lines(), ElementsAre("polyline (0,0) (10,10) pen(0,0,#000000)"));

  reducer.beginPath(nullptr);
  EXPECT_EQ(component->beginExecute(true), 0u);
  // Starting a new drawing has dropped the open path, so this has nothing to end. The path stored
  // by the first half is gone too; otherwise the next call would add a second line to the
  // transcript.
  reducer.endPath();
  reducer.drawPath(0, 0, &pen, nullptr, nullptr);
  EXPECT_THAT(recorder.lines(), ::testing::SizeIs(1));
}

TEST_F(ComponentTest, DrawsAgainWithoutAllocating) {
  ASSERT_EQ(component->attach(), 0u);
  zvt::ZVVect& reducer = vect();
  const zvt::Brush brush{0xFF, 0};
  zvt::TransformStack quarter;
  quarter.pushRotationTransform(GDIPOINTtag{0, 0}, 900);
  const zvt::VArc arc({0, 0}, 0.0f, zvt::Math::Pi, 300, 200, 0.0f);
  std::vector<GDIPOINTtag> many(600);
  const unsigned int counts[] = {300, 300};
  const auto draw = [&] {
    reducer.polygon(many.data(), 600, &pen, &brush, &quarter);
    reducer.polyPolygon(many.data(), counts, 2, &pen, &brush, &quarter);
    // A chain of cubic curves takes one start point and three more for each curve: 1 + 3 * 199 =
    // 598.
    reducer.cubicBezierLine(many.data(), 598, &pen, &quarter);
    reducer.ellipse(0, 0, 0, 300, 100, 0, &pen, &brush, &quarter);
    reducer.beginSymbol(1, 0, 0, 10, 10, &pen, &brush, nullptr);
    reducer.beginPath(nullptr);
    reducer.pie(arc, &pen, &brush, nullptr);
    reducer.polygon(many.data(), 600, &pen, &brush, nullptr);
    reducer.endPath();
    reducer.drawPath(5, 5, &pen, &brush, nullptr);
    reducer.endSymbol(1, nullptr, nullptr);
    reducer.drawPath(5, 5, &pen, &brush, nullptr);
    reducer.clipToPath(ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate, &quarter);
    reducer.setTooltipHotspot(many.data(), 600, nullptr, 0, &quarter);
  };
  // Writing transcript lines allocates strings, which would be counted as the adapter's. The sink
  // still counts its calls.
  sink.recording = false;
  countingAllocations = true;
  draw();
  // The first round may grow buffers. Its count is taken and set back to zero in one step, so that
  // the second round is measured by itself.
  const long growing = std::exchange(allocations, 0);
  draw();
  // Switched off before the checks, which may allocate for their own messages.
  countingAllocations = false;
  // Shows that the counter works at all; without it a zero in the second round would prove
  // nothing.
  EXPECT_GT(growing, 0);
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(sink.calls, 0);
}

}  // namespace
}  // namespace vecttosimple::test
