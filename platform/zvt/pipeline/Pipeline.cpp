/*
 * Turns the component records of the stages into live instances, connects them and runs them.
 * instances_ holds them in chain order, source first, and nearly everything here is a walk over
 * it: forwards to create, parameterise and begin, backwards to end and tear down. Components call
 * back through bindInterface(), which searches the same list. created_ gates execution and late
 * parameters, and it is set only once every component has been attached and created.
 */
#include "zvt/pipeline/Pipeline.h"

#include <algorithm>
#include <ranges>
#include <string>

#include "zvt/base/Exception.h"
#include "zvt/base/ScopeGuard.h"

namespace zvt {

namespace {

constexpr auto code(Result result) { return static_cast<std::uint32_t>(result); }

/// Where each kind of reference looks for its publisher.
enum class Direction { Later, Earlier, Anywhere };

struct Search {
  Direction direction;
  ZVComponentPorttag publishedOn;
};

/// What a lifecycle operation answered; an engine exception becomes its code, in the log, so that the rest of a
/// teardown still runs.
template <typename Operation>
std::uint32_t answerOf(Log& log, Operation&& operation) {
  try {
    return operation();
  } catch (const Exception& exception) {
    log.logError(exception);
    return static_cast<std::uint32_t>(exception.code());
  }
}

Search searchFor(ZVComponentPorttag port) {
  switch (port) {
    case ZVComponentPorttag::Downstream: return {Direction::Later, ZVComponentPorttag::Upstream};
    // An Upstream reference is met by a Downstream publisher and the other way round, while the
    // remaining ports are matched with themselves.
    case ZVComponentPorttag::Upstream: return {Direction::Earlier, ZVComponentPorttag::Downstream};
    default: return {Direction::Anywhere, port};
  }
}

}  // namespace

const ParameterValue* ParameterMap::find(std::uint32_t id) const {
  const auto found = values_.find(id);
  return found != values_.end() ? &found->second : nullptr;
}

void ParameterMap::set(std::uint32_t id, ParameterValue value) {
  // The second member is true only for a new id, so setting an id again changes its value but
  // keeps its one place in order_.
  if (values_.insert_or_assign(id, value).second) order_.push_back(id);
  // Called after the value is stored, because the listener gets only the id and the value has to
  // be looked up.
  if (listener_) listener_(id);
}

Pipeline::Pipeline(SourceStep step) : step_(std::move(step)) {
  ownParameters_.setListener([this](std::uint32_t id) { deliverLate(id); });
}

Pipeline::~Pipeline() { destroy(); }

Pipeline::Stage& Pipeline::adapterStageAt(std::size_t index) {
  // Growing the vector can move the stages, so a reference from an earlier call must not be kept
  // across a call with a higher index. Index 2 on an empty pipeline makes three stages; those left
  // without records add no instances.
  if (index >= adapters_.size()) adapters_.resize(index + 1);
  return adapters_[index];
}

bool Pipeline::empty() const {
  return std::ranges::all_of(chain(), [](const Stage* stage) { return stage->records().empty(); });
}

void Pipeline::installParameterMap(ParameterMap& map) {
  if (parameters_ == &map) return;
  // The old map's listener captures this pipeline; left in place, values set there later would
  // still be announced here. Installing delivers nothing by itself: a created pipeline hears only
  // of values set in the new map from now on.
  parameters_->setListener(nullptr);
  parameters_ = &map;
  parameters_->setListener([this](std::uint32_t id) { deliverLate(id); });
}

std::vector<const Pipeline::Stage*> Pipeline::chain() const {
  std::vector<const Stage*> stages{&source_};
  for (const Stage& adapter : adapters_) stages.push_back(&adapter);
  stages.push_back(&sink_);
  return stages;
}

std::uint32_t Pipeline::create() {
  if (created_) return 0;
  // Covers each early return and exception below; destroy() copes with a half-finished state
  // through the flags in Instance.
  auto undo = ScopeExit([this] { destroy(); });

  const auto stages = chain();
  for (std::size_t stage = 0; stage < stages.size(); ++stage) {
    for (const ComponentInfo* record : stages[stage]->records()) {
      // The instance joins the list only after createInstance() has returned, so a component that
      // binds from within that call is still unknown to instanceOf(), which throws.
      instances_.push_back({record->createInstance(*this), stage});
    }
  }
  for (const std::uint32_t id : parameters_->ids()) {
    if (const auto result = deliver(id)) return result;
  }
  for (Instance& instance : instances_) {
    // Set before the call, so that a component whose attach() fails or throws is still detached.
    // createCalled works the same way for destroy().
    instance.attachCalled = true;
    if (const auto result = instance.component->attach()) return result;
  }
  for (Instance& instance : instances_) {
    instance.createCalled = true;
    if (const auto result = instance.component->create()) return result;
  }

  undo.dismiss();
  created_ = true;
  return 0;
}

std::uint32_t Pipeline::destroy() {
  // Cleared first, so that values set during the teardown are not delivered and execute() refuses
  // to run.
  created_ = false;
  std::uint32_t first = 0;
  // Every phase reaches every component, whatever another one answered or threw, so that nothing is left half made.
  const auto run = [&](Component& component, std::uint32_t (Component::*operation)()) {
    const auto result = answerOf(log_, [&] { return (component.*operation)(); });
    if (first == 0) first = result;
  };
  // Abort goes to every instance, even one that was never attached; the two later phases follow
  // the flags.
  for (Instance& instance : instances_ | std::views::reverse) run(*instance.component, &Component::abort);
  for (Instance& instance : instances_ | std::views::reverse) {
    if (instance.attachCalled) run(*instance.component, &Component::detach);
  }
  for (Instance& instance : instances_ | std::views::reverse) {
    if (instance.createCalled) run(*instance.component, &Component::destroy);
  }
  while (!instances_.empty()) {
    Instance& instance = instances_.back();
    // Each component goes back to its own ComponentInfo for deletion, the last made first.
    instance.component->componentInfo().deleteInstance(std::move(instance.component));
    instances_.pop_back();
  }
  // Components may hold interface pointers to these fan-outs, so they go only after the last
  // component.
  liveFanOuts_.clear();
  return first;
}

std::uint32_t Pipeline::deliver(std::uint32_t id) {
  std::uint32_t first = 0;
  for (Instance& instance : instances_) {
    // A refusal does not stop the round: every component hears of the id, and the first non-zero
    // code is kept.
    const auto result = instance.component->parameterChanged(id);
    if (first == 0) first = result;
  }
  return first;
}

void Pipeline::deliverLate(std::uint32_t id) {
  // Before creation there is nothing to do, as create() delivers the ids collected in the map
  // itself.
  if (!created_) return;
  if (const auto result = deliver(id)) {
    log_.logWarning("Parameter " + std::to_string(id) + " was refused with code " + std::to_string(result));
  }
}

std::uint32_t Pipeline::execute(bool first) {
  if (!created_) return code(Result::Unsupported);

  std::size_t begun = 0;
  std::uint32_t endResult = 0;
  // Ends what began, on every way out; a failure here must not hide the step's own, so it becomes a code.
  const auto endAll = [&] {
    while (begun > 0) {
      Component& component = *instances_[--begun].component;
      const auto result = answerOf(log_, [&] { return component.endExecute(); });
      if (endResult == 0) endResult = result;
    }
  };
  auto end = ScopeExit(endAll);

  for (Instance& instance : instances_) {
    // Only components whose beginExecute() answered 0 are counted. If the second of three answers
    // 5, begun is 1, the first alone gets endExecute(), and 5 is returned.
    const auto result = instance.component->beginExecute(first);
    if (result != 0) return result;
    ++begun;
  }
  void* const active =
      queryPipelineInterface(ZVProtocoltag::Zvt, static_cast<std::uint32_t>(InterfaceId::ActiveComponent));
  if (active == nullptr) return code(Result::Unsupported);

  const auto result = step_(active, first);
  // On the normal way out endAll() is called by hand, because endResult must be known before the
  // return value is chosen. The guard serves the early returns and a step that throws.
  end.dismiss();
  endAll();
  return result != 0 ? result : endResult;
}

void* Pipeline::queryPipelineInterface(ZVProtocoltag protocol, std::uint32_t id) const {
  std::vector<void*> found;
  for (const Instance& instance : instances_) {
    instance.component->queryInterfaces(ZVComponentPorttag::Owner, protocol, id, found);
    // The first publisher in chain order wins, so a source comes before an adapter that publishes
    // the same id.
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

const Pipeline::Instance& Pipeline::instanceOf(const Component& component) const {
  const auto found =
      std::ranges::find_if(instances_, [&](const Instance& i) { return i.component.get() == &component; });
  if (found == instances_.end()) throw IllegalArgumentException("Pipeline::bindInterface: unknown component");
  return *found;
}

std::uint32_t Pipeline::bindInterface(const Component& component, void** out, InterfaceAddress address) {
  *out = nullptr;
  // Throws for a component that is not in instances_; *out is already null by then.
  const Instance& self = instanceOf(component);
  const auto [direction, publishedOn] = searchFor(address.port);

  // Candidates nearest first; a stage's own alternatives are never candidates for one another.
  std::vector<const Instance*> candidates;
  for (const Instance& other : instances_) {
    // Stages are numbered along the chain: with two adapters the source is 0, the adapters 1 and 2
    // and the sink 3. A Downstream reference in stage 1 thus considers stages 2 and 3.
    const bool fits = direction == Direction::Later     ? other.stage > self.stage
                      : direction == Direction::Earlier ? other.stage < self.stage
                                                        : &other != &self;
    if (fits) candidates.push_back(&other);
  }
  // A fan-out takes every publisher in chain order; otherwise the nearest earlier one comes first.
  const bool fansOut = fanOuts_.contains(address.id);
  if (direction == Direction::Earlier && !fansOut) {
    // instances_ runs from the source on, so later candidates are already nearest first, but
    // earlier ones must be turned round: for the sink, 0, 1, 2 becomes 2, 1, 0. The stable sort
    // keeps the order of records within a stage.
    std::ranges::stable_sort(candidates, std::ranges::greater{}, &Instance::stage);
  }

  std::vector<void*> publishers;
  for (const Instance* other : candidates) {
    other->component->queryInterfaces(publishedOn, address.protocol, address.id, publishers);
    if (!publishers.empty() && !fansOut) break;
  }

  if (publishers.empty()) {
    const auto& references = component.componentInfo().references();
    // Only a reference the component itself declares as required makes a missing publisher an
    // error. Otherwise the answer is 0 with *out still null, so the caller has to test the pointer
    // as well.
    const bool required = std::ranges::any_of(references, [&](const ComponentInfo::Reference& reference) {
      return reference.required && reference.address == address;
    });
    return required ? code(Result::NotFound) : 0;
  }
  *out = publishers.size() == 1 ? publishers.front() : fanOut(address.id, std::move(publishers));
  return 0;
}

void* Pipeline::fanOut(std::uint32_t id, std::vector<void*> targets) {
  // The factory must copy the pointers it wants to keep, as targets ends with this call.
  // liveFanOuts_ owns the result, which keeps the returned interface valid until destroy().
  liveFanOuts_.push_back(fanOuts_.at(id)(targets));
  return liveFanOuts_.back()->iface();
}

}  // namespace zvt
