// A chain of components: a source stage, adapter stages and a sink stage, each holding one or more component
// records in the order they were added. The pipeline makes one instance per record, binds their interfaces to one
// another, hands them its parameters and drives them through their lifecycle.
//
// Binding, for a component at some place in the chain:
//   port 11 reference  ->  the nearest later component that publishes the id on port 10 (the stage it drives),
//   port 10 reference  ->  the nearest earlier component that publishes the id on port 11 (the stage that drives it),
//   port 1, 2 and 12   ->  the first other component that publishes the id on the same port.
// Components of one stage are alternatives beside each other, so nothing in a component's own stage counts as earlier
// or later. Where a fan-out is registered for an id, a reference that finds several publishers gets one interface that
// passes every call on to all of them, in chain order.
//
// Parameters are kept per pipeline. Only values that were set are delivered: those set before create() reach every
// component before attach() and create(); those set afterwards reach every component at once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "zvt/base/Log.h"
#include "zvt/pipeline/Component.h"

namespace zvt {

/// Numbered parameter values. A derived map may answer further ids from elsewhere, such as a document's options.
class ParameterMap {
public:
  virtual ~ParameterMap() = default;

  void setBoolean(std::uint32_t id, bool value) { set(id, value); }
  void setInteger(std::uint32_t id, int value) { set(id, value); }
  void setPointer(std::uint32_t id, void* value) { set(id, value); }

  /// The value, or null when it was never set.
  virtual const ParameterValue* find(std::uint32_t id) const;

  /// Told of every value set from now on; one at a time.
  void setListener(std::function<void(std::uint32_t)> listener) { listener_ = std::move(listener); }
  /// The ids set so far, in the order they were first set.
  const std::vector<std::uint32_t>& ids() const { return order_; }

private:
  void set(std::uint32_t id, ParameterValue value);

  std::map<std::uint32_t, ParameterValue> values_;
  std::vector<std::uint32_t> order_;
  std::function<void(std::uint32_t)> listener_;
};

/// One interface standing for several publishers of the same interface.
class InterfaceFanOut {
public:
  virtual ~InterfaceFanOut() = default;
  virtual void* iface() = 0;
};

/// Makes a fan-out over the given publishers, in chain order.
using FanOutFactory = std::function<std::unique_ptr<InterfaceFanOut>(std::span<void* const> targets)>;

/// Runs one step of the source: `active` is what the source publishes as interface 6000 on port 12.
using SourceStep = std::function<std::uint32_t(void* active, bool first)>;

class Pipeline final : private ComponentContext {
public:
  class Stage {
  public:
    void add(const ComponentInfo& info) { records_.push_back(&info); }
    std::span<const ComponentInfo* const> records() const { return records_; }

  private:
    std::vector<const ComponentInfo*> records_;
  };

  /// `step` knows the interface of the source and runs its steps.
  explicit Pipeline(SourceStep step);
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;
  ~Pipeline() override;

  Stage& sourceStage() { return source_; }
  /// Adapter stage `index`, made along with those before it on first use.
  Stage& adapterStageAt(std::size_t index);
  Stage& sinkStage() { return sink_; }
  bool empty() const;

  void addFanOut(std::uint32_t id, FanOutFactory factory) { fanOuts_[id] = std::move(factory); }

  /// The pipeline's own map, unless another has been installed. Setting a value reaches the components as the
  /// header says.
  ParameterMap& parameters() { return *parameters_; }
  /// Uses `map`, which must outlive the pipeline or the next install, in place of the present one.
  void installParameterMap(ParameterMap& map);

  /// The pipeline's log, where every component's log goes.
  MultiLog& log() override { return log_; }

  bool created() const { return created_; }

  /// Makes, parameterises, attaches and creates every component. On failure all that was done is undone and the first
  /// non-zero code answered. Answers 0 when already created.
  std::uint32_t create();
  /// Aborts, detaches, destroys and deletes every component, each phase over all of them from the sink back; answers
  /// the first non-zero code, having gone through all.
  std::uint32_t destroy();
  /// A step of the source, between beginExecute and endExecute of every component. 18 before create().
  std::uint32_t executeFirst() { return execute(true); }
  std::uint32_t executeNext() { return execute(false); }

  /// What some component publishes on port 12 under this protocol and id, or null.
  void* queryPipelineInterface(ZVProtocoltag protocol, std::uint32_t id) const;

private:
  struct Instance {
    std::unique_ptr<Component> component;
    std::size_t stage;  ///< Position of the component's stage in the chain.
    bool attachCalled = false;
    bool createCalled = false;
  };

  // The context that every component lives in.
  std::uint32_t bindInterface(const Component& component, void** out, InterfaceAddress address) override;
  const ParameterValue* parameter(std::uint32_t id) const override { return parameters_->find(id); }

  std::vector<const Stage*> chain() const;
  std::uint32_t deliver(std::uint32_t id);
  void deliverLate(std::uint32_t id);
  const Instance& instanceOf(const Component& component) const;
  std::uint32_t execute(bool first);
  void* fanOut(std::uint32_t id, std::vector<void*> targets);

  SourceStep step_;
  Stage source_;
  std::vector<Stage> adapters_;
  Stage sink_;
  std::map<std::uint32_t, FanOutFactory> fanOuts_;
  std::vector<std::unique_ptr<InterfaceFanOut>> liveFanOuts_;
  ParameterMap ownParameters_;
  ParameterMap* parameters_ = &ownParameters_;
  MultiLog log_;
  std::vector<Instance> instances_;
  bool created_ = false;
};

}  // namespace zvt
