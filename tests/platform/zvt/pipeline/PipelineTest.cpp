/*
 * Runs a whole pipeline of test components and checks binding, lifecycle order, parameters and
 * teardown after failures. A TestRecord describes what a component publishes and needs; the
 * component built from it publishes its interfaces in its constructor, binds its references in
 * attach() and writes its calls to the shared journal, which the tests then read back. The shared
 * failure setting makes one chosen operation answer 77 or throw. Journal, failure and the
 * component counters are globals, so the fixture resets the first two before each of its tests and
 * checks afterwards that no component is left alive.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zvt/base/Exception.h"
#include "zvt/pipeline/Pipeline.h"

namespace zvt {
namespace {

using Port = ZVComponentPorttag;
constexpr auto kZvt = ZVProtocoltag::Zvt;
constexpr std::uint32_t kQuality = 0x1C020030;
constexpr std::uint32_t kGenInfo = 0x1C010040;
constexpr std::uint32_t kLayer = 0x1C020010;

/// What the components did, one line per call, shared by every test component.
std::vector<std::string> journal;
// Raised in the component's constructor and lowered in its destructor, so a value other than 0
// after a test means a leaked component.
int liveComponents = 0;
class TestComponent;
/// The components alive now, by name.
std::map<std::string, TestComponent*> components;

/// Where a test makes one component fail: its name, the operation, and whether it throws instead of answering.
struct Failure {
  std::string component;
  // Matched as a prefix of the noted operation: "beginExecute" also hits "beginExecute first".
  std::string operation;
  bool throws = false;
};
// The default has an empty component name, which matches none of the components, so nothing fails
// until a test sets it.
Failure failure;

/// Every interface of the test components: it says whose it is.
struct Endpoint {
  virtual std::string owner() const = 0;
};

/// The document notifications, which every publisher must receive.
struct DocumentSink {
  virtual void startDocument() = 0;
};

/// What the source publishes as 6000.
struct Active {
  virtual std::uint32_t step(bool first) = 0;
};

// Stands in for several document sinks at once: it has the same interface as they do and passes
// each call on to all of them in the order given.
class DocumentFanOut final : public InterfaceFanOut, public DocumentSink {
public:
  explicit DocumentFanOut(std::span<void* const> targets) {
    // A cast from void* does not adjust the address, so this works only because publishers convert
    // to DocumentSink* before the type is lost. The pointers are copied, so the span is needed
    // only during construction.
    for (void* target : targets) targets_.push_back(static_cast<DocumentSink*>(target));
  }
  // The object has two bases, so it must be converted to DocumentSink* first; a bare this could
  // point at the wrong base.
  void* iface() override { return static_cast<DocumentSink*>(this); }
  void startDocument() override {
    for (DocumentSink* target : targets_) target->startDocument();
  }

private:
  std::vector<DocumentSink*> targets_;
};

/// A test component: its record says what it publishes and binds; it publishes one endpoint per address and keeps
/// what each reference bound, by the owner's name.
class TestComponent : public ComponentImpl, public Endpoint, public DocumentSink, public Active {
public:
  TestComponent(const ComponentInfo& info, ComponentContext& context);
  ~TestComponent() override {
    note("delete");
    --liveComponents;
    // The map is keyed by name, so it relies on there being one live component per name; a second
    // would replace the first one's entry.
    components.erase(name_);
  }

  std::string owner() const override { return name_; }
  void startDocument() override { note("startDocument"); }
  // Called through the pipeline's step function. The first step answers 0 and later ones 452, so a
  // test can tell that the source's own answer comes back to the caller.
  std::uint32_t step(bool first) override {
    note(first ? "executeFirst" : "executeNext");
    if (document_ != nullptr) document_->startDocument();
    return first ? 0 : 452;
  }

  std::uint32_t parameterChanged(std::uint32_t id) override {
    // Starts at a value the tests do not set, so a binding that reported success without writing
    // would show up as "quality 100".
    int quality = 100;
    void* layer = nullptr;
    std::uint32_t result = 0;
    if (id == kQuality) {
      result = bindParameter(&quality, id);
      if (result == 0) note("quality " + std::to_string(quality));
    }
    if (id == kLayer) {
      result = bindParameter(&layer, id);
      if (result == 0) note(layer ? "layer set" : "layer cleared");
    }
    // No test sets this parameter. If it arrived anyway, the extra line would break the exact
    // per-component list in RunsThroughItsLifecycleInOrder.
    if (id == kGenInfo) note("geninfo");
    // A failed binding wins over the planned failure, and then no "parameterChanged" line is
    // written.
    return result != 0 ? result : outcome("parameterChanged");
  }
  std::uint32_t attach() override;
  std::uint32_t create() override { return outcome("create"); }
  std::uint32_t beginExecute(bool first) override { return outcome(first ? "beginExecute first" : "beginExecute"); }
  std::uint32_t endExecute() override { return outcome("endExecute"); }
  std::uint32_t detach() override { return outcome("detach"); }
  std::uint32_t destroy() override { return outcome("destroy"); }

  /// Who answered each reference, in the record's order; "-" for none.
  std::vector<std::string> bound;

private:
  void note(const std::string& what) const { journal.push_back(name_ + " " + what); }
  // Notes the operation before deciding whether it fails, so the journal also holds the call that
  // failed or threw. The teardown tests count on this when they compare attach with detach and
  // create with destroy.
  std::uint32_t outcome(const std::string& operation) {
    note(operation);
    if (failure.component != name_ || !operation.starts_with(failure.operation)) return 0;
    if (failure.throws) throw IllegalStateException(name_ + " fails");
    return 77;
  }

  std::string name_;
  DocumentSink* document_ = nullptr;
};

// Builds a component's description from three address lists. Required references are added before
// optional ones, and that is the order in which attach() fills the bound list.
class TestRecord final : public ComponentRecord<TestComponent> {
public:
  struct Address {
    Port port;
    InterfaceId id;
  };

  TestRecord(const std::string& name, const std::vector<Address>& published, const std::vector<Address>& required,
             const std::vector<Address>& optional)
      : ComponentRecord("urn:x-zvt:c:" + name, "", "", "1.0", "Talvor") {
    // Additions are accepted only between beginSetup() and endSetup(); the Careless record below
    // shows that one made outside throws.
    beginSetup();
    for (const auto& [port, id] : published) addInterface(port, kZvt, static_cast<std::uint32_t>(id));
    for (const auto& [port, id] : required) addRequiredReference(port, kZvt, static_cast<std::uint32_t>(id));
    for (const auto& [port, id] : optional) addOptionalReference(port, kZvt, static_cast<std::uint32_t>(id));
    addOptionalParameter(kQuality, ZVOptionTypetag::Integer, "");
    endSetup();
  }
};

// Takes the text after the last colon of the identifier as the name, so "urn:x-zvt:c:chart"
// becomes "chart".
TestComponent::TestComponent(const ComponentInfo& info, ComponentContext& context)
    : ComponentImpl(info, context), name_(info.identifier().substr(info.identifier().rfind(':') + 1)) {
  ++liveComponents;
  components[name_] = this;
  for (const auto& address : info.interfaces()) {
    // The interface travels as void*, so it must be converted here to exactly the type its user
    // casts back to: DocumentSink for documents, Active for the step function, Endpoint for the
    // rest.
    void* iface = address.id == static_cast<std::uint32_t>(InterfaceId::Document) ? static_cast<DocumentSink*>(this)
                  : address.id == static_cast<std::uint32_t>(InterfaceId::ActiveComponent)
                      ? static_cast<void*>(static_cast<Active*>(this))
                      : static_cast<void*>(static_cast<Endpoint*>(this));
    publishInterface(address.port, address.protocol, address.id, iface);
  }
}

// Binds the references in the record's order. A binding error is returned at once, before the
// "attach" line is noted; success with a null interface is an optional reference that nobody
// answers.
std::uint32_t TestComponent::attach() {
  for (const auto& reference : componentInfo().references()) {
    void* iface = nullptr;
    const auto& [port, protocol, id] = reference.address;
    if (const auto result = bindInterface(&iface, port, protocol, id)) return result;
    if (id == static_cast<std::uint32_t>(InterfaceId::Document)) {
      // This may be a fan-out instead of a component, and it is no Endpoint, so it cannot be asked
      // for its owner; "documents" is recorded instead.
      document_ = static_cast<DocumentSink*>(iface);
      bound.push_back(iface ? "documents" : "-");
    } else {
      bound.push_back(iface ? static_cast<Endpoint*>(iface)->owner() : "-");
    }
  }
  return outcome("attach");
}

using I = InterfaceId;

/// The shape of the display road: a source, the stream reader, two alternatives, a reducer and a sink. The sink also
/// publishes a drawing interface, later than the reducer, which must not be bound past it.
struct Road {
  TestRecord source{"source",
                    {{Port::Owner, I::ActiveComponent}, {Port::Downstream, I::GenContext}},
                    {},
                    {{Port::Downstream, I::Document}, {Port::Downstream, I::Metadata}}};
  TestRecord reader{"reader",
                    {{Port::Downstream, I::ChunkerInfo}, {Port::Owner, I::ChunkerInfo}, {Port::Side2, I::ChunkerInfo}},
                    {},
                    {{Port::Upstream, I::GenContext}, {Port::Downstream, I::Vect}, {Port::Downstream, I::Chart}}};
  TestRecord chart{"chart",
                   {{Port::Upstream, I::Chart}, {Port::Upstream, I::Document}},
                   {{Port::Upstream, I::ChunkerInfo}, {Port::Downstream, I::Vect}},
                   {{Port::Side2, I::ChunkerInfo}}};
  TestRecord diagram{"diagram", {{Port::Upstream, I::SmartArt}}, {{Port::Upstream, I::ChunkerInfo}}, {}};
  TestRecord reducer{"reducer",
                     {{Port::Upstream, I::Vect}},
                     {{Port::Upstream, I::ChunkerInfo}, {Port::Downstream, I::SimpleVect}},
                     {}};
  TestRecord sink{"sink",
                  {{Port::Upstream, I::Document},
                   {Port::Upstream, I::SimpleVect},
                   {Port::Upstream, I::Vect},
                   {Port::Owner, I::VectorHotspots}},
                  {{Port::Upstream, I::ChunkerInfo}},
                  {}};

  // Declared after the records, so it is destroyed before them and they still exist while it takes
  // its components down. The function receives what the source published as its active component
  // and casts it back to Active.
  Pipeline pipeline{[](void* active, bool first) { return static_cast<Active*>(active)->step(first); }};

  Road() {
    pipeline.sourceStage().add(source);
    pipeline.adapterStageAt(0).add(reader);
    // The chart and the diagram share stage 1 as alternatives, so neither lies upstream or
    // downstream of the other.
    pipeline.adapterStageAt(1).add(chart);
    pipeline.adapterStageAt(1).add(diagram);
    pipeline.adapterStageAt(2).add(reducer);
    pipeline.sinkStage().add(sink);
    // The chart and the sink both publish the document interface upstream. For this id the
    // pipeline can join them into one object, so the source's single reference reaches both.
    pipeline.addFanOut(static_cast<std::uint32_t>(I::Document),
                       [](std::span<void* const> targets) { return std::make_unique<DocumentFanOut>(targets); });
  }

  TestComponent& component(std::uint32_t id) const {
    auto* endpoint = static_cast<Endpoint*>(pipeline.queryPipelineInterface(kZvt, id));
    return dynamic_cast<TestComponent&>(*endpoint);
  }
};

class PipelineTest : public testing::Test {
protected:
  void SetUp() override {
    journal.clear();
    failure = {};
  }
  // Runs after the test body's locals are gone, so components owned by a local pipeline must have
  // been deleted by now.
  void TearDown() override { EXPECT_EQ(liveComponents, 0); }

  // Compares the end of the line, so "beginExecute" does not pick up lines that end in
  // "beginExecute first".
  static std::vector<std::string> linesOf(const std::string& suffix) {
    std::vector<std::string> lines;
    for (const auto& line : journal) {
      if (line.ends_with(suffix)) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(PipelineTest, BindsEachReferenceToItsNeighbour) {
  Road road;
  ASSERT_EQ(road.pipeline.create(), 0u);

  auto* reader = static_cast<Endpoint*>(road.pipeline.queryPipelineInterface(kZvt, 6008));
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->owner(), "reader");
  EXPECT_EQ(static_cast<Endpoint*>(road.pipeline.queryPipelineInterface(kZvt, 6009))->owner(), "sink");
  EXPECT_EQ(road.pipeline.queryPipelineInterface(kZvt, 6038), nullptr);

  using Names = std::vector<std::string>;
  // The stage after the reader holds the chart, which does not publish a drawing interface: the reducer does.
  EXPECT_EQ(components.at("reader")->bound, (Names{"source", "reducer", "chart"}));
  // The third name comes from the Side2 reference, which the reader answers with the interface it
  // publishes on that same port.
  EXPECT_EQ(components.at("chart")->bound, (Names{"reader", "reducer", "reader"}));
  EXPECT_EQ(components.at("diagram")->bound, (Names{"reader"}));
  EXPECT_EQ(components.at("reducer")->bound, (Names{"reader", "sink"}));
  // The reader is several stages away and still found, since none of the stages between publishes
  // the chunker interface downstream.
  EXPECT_EQ(components.at("sink")->bound, (Names{"reader"}));
  // Two stages publish the document interface, so the source gets one that reaches both; nobody publishes 6039.
  EXPECT_EQ(components.at("source")->bound, (Names{"documents", "-"}));

  // What a component logs reaches the pipeline's listeners.
  SimpleLog log;
  road.pipeline.log().addLogListener(log);
  components.at("chart")->logWarning("axis without values");
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].message, "axis without values");
  // The log is declared after the road and therefore goes first, so the pipeline is taken down
  // here while its listener still exists.
  road.pipeline.destroy();
}

TEST_F(PipelineTest, RunsThroughItsLifecycleInOrder) {
  Road road;
  // Set before any component can hear of it; the value is kept and handed over during create().
  road.pipeline.parameters().setInteger(kQuality, 50);
  ASSERT_EQ(road.pipeline.create(), 0u);

  // Set parameters reach every component before attach and create; parameters that were never set never arrive.
  const auto& names = {"source", "reader", "chart", "diagram", "reducer", "sink"};
  for (const std::string name : names) {
    std::vector<std::string> mine;
    for (const auto& line : journal) {
      if (line.starts_with(name + " ")) mine.push_back(line.substr(name.size() + 1));
    }
    EXPECT_EQ(mine, (std::vector<std::string>{"quality 50", "parameterChanged", "attach", "create"})) << name;
  }

  journal.clear();
  // Any non-null pointer would do. After create() a change is delivered at once, and it reaches
  // all six components although their records declare only the quality parameter.
  road.pipeline.parameters().setPointer(kLayer, &road);
  EXPECT_EQ(linesOf("layer set").size(), 6u);

  journal.clear();
  EXPECT_EQ(road.pipeline.executeFirst(), 0u);
  EXPECT_EQ(linesOf("beginExecute first").size(), 6u);
  EXPECT_EQ(linesOf("endExecute").size(), 6u);
  // Both publishers of the document interface hear what the source tells it.
  EXPECT_EQ(linesOf("startDocument"), (std::vector<std::string>{"chart startDocument", "sink startDocument"}));
  EXPECT_EQ(road.pipeline.executeNext(), 452u);
  // The journal still holds the first step, but its lines end in "first", so these six belong to
  // executeNext() alone.
  EXPECT_EQ(linesOf("beginExecute").size(), 6u);

  journal.clear();
  EXPECT_EQ(road.pipeline.destroy(), 0u);
  // Teardown goes from the sink back to the source, so a component is detached before the ones
  // upstream of it are deleted.
  EXPECT_EQ(journal.front(), "sink detach");
  EXPECT_EQ(linesOf("destroy").size(), 6u);
  EXPECT_EQ(journal.back(), "source delete");
  // A destroyed pipeline answers a step just like one that was never created.
  EXPECT_EQ(road.pipeline.executeFirst(), 18u);
}

TEST_F(PipelineTest, KeepsItsOwnParameters) {
  Road first;
  Road second;
  first.pipeline.parameters().setInteger(kQuality, 30);
  EXPECT_NE(first.pipeline.parameters().find(kQuality), nullptr);
  EXPECT_EQ(second.pipeline.parameters().find(kQuality), nullptr);
  // Only the second pipeline is created, so a "quality 30" line could come only from the first
  // one's parameters leaking into it.
  ASSERT_EQ(second.pipeline.create(), 0u);
  EXPECT_TRUE(linesOf("quality 30").empty());
  second.pipeline.destroy();
}

TEST_F(PipelineTest, StepsNeedACreatedPipeline) {
  Road road;
  EXPECT_EQ(road.pipeline.executeFirst(), 18u);
  EXPECT_EQ(road.pipeline.executeNext(), 18u);
}

TEST_F(PipelineTest, AMissingRequiredReferenceFailsTheAttach) {
  // The source stage is the only one filled, so nothing downstream can answer the reference. As it
  // is required, the binding fails instead of leaving null.
  TestRecord lonely{"lonely", {}, {{Port::Downstream, I::SimpleVect}}, {}};
  Pipeline pipeline{[](void*, bool) { return 0u; }};
  pipeline.sourceStage().add(lonely);
  EXPECT_EQ(pipeline.create(), 25u);
  EXPECT_FALSE(pipeline.created());
}

TEST_F(PipelineTest, TearsDownCleanlyAfterAFailureAtAnyStage) {
  const struct {
    Failure failure;
    std::uint32_t created;  ///< What create() answers.
    std::uint32_t step;     ///< What executeFirst() answers after a successful create.
    std::size_t ended;      ///< How many components end the step: those whose beginExecute succeeded.
  } cases[] = {
      {{"chart", "parameterChanged"}, 77, 0, 0}, {{"reducer", "attach"}, 77, 0, 0},     {{"sink", "create"}, 77, 0, 0},
      {{"reader", "beginExecute"}, 0, 77, 1},    {{"diagram", "endExecute"}, 0, 77, 6},
  };
  for (const auto& [which, created, step, ended] : cases) {
    SCOPED_TRACE(which.component + " " + which.operation);
    journal.clear();
    failure = which;
    {
      Road road;
      road.pipeline.parameters().setInteger(kQuality, 40);
      ASSERT_EQ(road.pipeline.create(), created);
      if (created == 0) {
        EXPECT_EQ(road.pipeline.executeFirst(), step);
        EXPECT_EQ(linesOf("endExecute").size(), ended);
        road.pipeline.destroy();
      }
      EXPECT_FALSE(road.pipeline.created());
    }
    EXPECT_EQ(liveComponents, 0);
    EXPECT_EQ(linesOf("delete").size(), 6u);
    // What was attached was detached, and what was created was destroyed.
    EXPECT_EQ(linesOf("attach").size(), linesOf("detach").size());
    // The sink's failing create is in the journal too, so equal counts mean that a component whose
    // create failed still gets its destroy.
    EXPECT_EQ(linesOf("create").size(), linesOf("destroy").size());
  }
}

TEST_F(PipelineTest, TearsDownCleanlyWhenAComponentThrows) {
  enum class During { Create, Step, Destroy };
  const struct {
    const char* operation;
    During during;
  } cases[] = {{"attach", During::Create},
               {"create", During::Create},
               {"beginExecute", During::Step},
               {"endExecute", During::Step},
               {"detach", During::Destroy}};
  for (const auto& [operation, during] : cases) {
    SCOPED_TRACE(operation);
    journal.clear();
    failure = {"reducer", operation, true};
    SimpleLog log;  // Outlives the pipeline that tells it.
    Road road;
    road.pipeline.log().addLogListener(log);
    if (during == During::Create) {
      EXPECT_THROW(road.pipeline.create(), IllegalStateException);
    } else {
      ASSERT_EQ(road.pipeline.create(), 0u);
      if (during == During::Step && failure.operation == "beginExecute") {
        EXPECT_THROW(road.pipeline.executeFirst(), IllegalStateException);
        EXPECT_EQ(linesOf("endExecute").size(), 4u);  // Those before the reducer had begun.
      } else if (during == During::Step) {
        // A failure while ending a step becomes its code, and every other component still ends it.
        EXPECT_EQ(road.pipeline.executeFirst(), 9u);
        EXPECT_EQ(linesOf("endExecute").size(), 6u);
      }
      // Also called after a create that threw, where it answers 0. An exception from detach does
      // not escape: it becomes code 9, as it does when a step is being ended.
      EXPECT_EQ(road.pipeline.destroy(), during == During::Destroy ? 9u : 0u);
    }
    // The road is still in scope here, so destroy() itself must have deleted the components.
    EXPECT_EQ(liveComponents, 0);
    EXPECT_EQ(linesOf("attach").size(), linesOf("detach").size());
    EXPECT_EQ(linesOf("create").size(), linesOf("destroy").size());
    // What was turned into a code is in the log.
    EXPECT_EQ(log.count(Severity::Error), during == During::Create || failure.operation == "beginExecute" ? 0 : 1);
  }
}

TEST(ComponentInfo, DescribesItselfToTheHost) {
  const TestRecord record{
      "chart", {{Port::Upstream, I::Chart}}, {{Port::Upstream, I::ChunkerInfo}}, {{Port::Side2, I::ChunkerInfo}}};
  const ZVComponentInfotag& info = *record.toStruct();
  EXPECT_STREQ(info.urn, "urn:x-zvt:c:chart");
  EXPECT_STREQ(info.version, "1.0");
  EXPECT_STREQ(info.vendor, "Talvor");
  ASSERT_EQ(info.interfaceCount, 1u);
  EXPECT_EQ(info.interfaces[0].id, 6006u);
  ASSERT_EQ(info.referenceCount, 2u);
  // Required references come first in the array; the flag tells them from the optional ones that
  // follow.
  EXPECT_EQ(info.references[0].required, 1u);
  EXPECT_EQ(info.references[1].address.port, Port::Side2);
  EXPECT_EQ(info.references[1].required, 0u);
  ASSERT_EQ(info.parameterCount, 1u);
  EXPECT_EQ(info.parameters[0].id, kQuality);
  EXPECT_STREQ(info.parameters[0].defaultValue, "");
  EXPECT_EQ(info.record, &record);
}

TEST(ComponentInfo, TakesSetupCallsOnlyInsideTheBracket) {
  struct Careless final : ComponentRecord<TestComponent> {
    Careless() : ComponentRecord("urn:x-zvt:c:careless", "", "", "1.0", "Talvor") {
      // Called without beginSetup(), so the constructor itself throws and no record comes into
      // being.
      addInterface(Port::Upstream, kZvt, 6002);
    }
  };
  EXPECT_THROW(Careless{}, IllegalStateException);
}

}  // namespace
}  // namespace zvt
