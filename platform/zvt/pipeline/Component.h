// The component model. A component publishes interfaces at (port, protocol, id) addresses, binds its neighbours'
// interfaces at the same kind of address, takes numbered parameters and is driven through a fixed lifecycle:
// parameters, attach, create, then execution steps each bracketed by beginExecute and endExecute, and at the end
// abort, detach and destroy. Its information record describes it to hosts and makes its instances.
//
// Every lifecycle operation answers an unsigned code: 0 for success. Interfaces travel as void* pointing at the
// sub-object that implements them; the one who binds knows the type that the id stands for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "abi/Addressing.h"
#include "abi/ComponentInfo.h"
#include "zvt/base/Log.h"

namespace zvt {

class Component;
class ComponentInfo;

/// A parameter's value as it was set: a boolean, an integer or a pointer.
using ParameterValue = std::variant<bool, int, void*>;

struct InterfaceAddress {
  ZVComponentPorttag port;
  ZVProtocoltag protocol;
  std::uint32_t id;

  bool operator==(const InterfaceAddress&) const = default;
};

/// What the owner of a component gives it: the binding of interfaces and parameters, and a log.
class ComponentContext {
public:
  virtual ~ComponentContext() = default;

  /// Stores the interface that answers `address` for `component` in `out`, which stays null when nobody publishes
  /// it. Answers 0, or a code when a required reference has no publisher.
  virtual std::uint32_t bindInterface(const Component& component, void** out, InterfaceAddress address) = 0;
  /// The value of a parameter that was set, or null.
  virtual const ParameterValue* parameter(std::uint32_t id) const = 0;
  virtual Log& log() = 0;
};

class Component {
public:
  virtual ~Component() = default;

  virtual const ComponentInfo& componentInfo() const = 0;
  virtual ComponentContext& context() const = 0;

  virtual std::uint32_t create() = 0;
  virtual std::uint32_t attach() = 0;
  /// A parameter has been set; a component answers 0 for ids that it does not take.
  virtual std::uint32_t parameterChanged(std::uint32_t id) = 0;
  /// `first` is true for the first step of a run.
  virtual std::uint32_t beginExecute(bool first) = 0;
  virtual std::uint32_t endExecute() = 0;
  virtual std::uint32_t abort() = 0;
  virtual std::uint32_t detach() = 0;
  virtual std::uint32_t destroy() = 0;
  /// Appends what the component publishes at that address.
  virtual std::uint32_t queryInterfaces(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id,
                                        std::vector<void*>& out) const = 0;
};

/// The base of every component: keeps what it publishes, binds through its context and logs into it. The lifecycle
/// operations do nothing and answer 0 until a component overrides them.
class ComponentImpl : public Component, public Log {
public:
  ComponentImpl(const ComponentInfo& info, ComponentContext& context) : info_(info), context_(context) {}
  ComponentImpl(const ComponentImpl&) = delete;
  ComponentImpl& operator=(const ComponentImpl&) = delete;

  const ComponentInfo& componentInfo() const final { return info_; }
  ComponentContext& context() const final { return context_; }

  std::uint32_t create() override { return 0; }
  std::uint32_t attach() override { return 0; }
  std::uint32_t parameterChanged(std::uint32_t) override { return 0; }
  std::uint32_t beginExecute(bool) override { return 0; }
  std::uint32_t endExecute() override { return 0; }
  std::uint32_t abort() final { return 0; }
  std::uint32_t detach() override { return 0; }
  std::uint32_t destroy() override { return 0; }
  std::uint32_t queryInterfaces(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id,
                                std::vector<void*>& out) const final;

  void log(Severity severity, std::string_view message) final { context_.log().log(severity, message); }

  /// "ComponentImpl" and the URN of the record.
  std::string toString() const;

protected:
  /// Called in the constructor, once for each address that the record lists.
  std::uint32_t publishInterface(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id, void* iface);
  std::uint32_t bindInterface(void** out, ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id);

  /// Copies the parameter's value into `value` and answers 0, or leaves it and answers 25 when the parameter has not
  /// been set and 15 when it was set as another type. Integers and booleans bind as one another.
  std::uint32_t bindParameter(void** value, std::uint32_t id);
  std::uint32_t bindParameter(bool* value, std::uint32_t id);
  std::uint32_t bindParameter(int* value, std::uint32_t id);
  std::uint32_t bindParameter(unsigned int* value, std::uint32_t id);

private:
  struct Publication {
    InterfaceAddress address;
    void* iface;
  };

  const ComponentInfo& info_;
  ComponentContext& context_;
  std::vector<Publication> published_;
};

/// What a component information record says and does.
class ComponentInfo {
public:
  struct Reference {
    InterfaceAddress address;
    bool required;
  };
  struct Parameter {
    std::uint32_t id;
    ZVOptionTypetag type;
    std::string defaultValue;
    bool required;
  };

  virtual ~ComponentInfo() = default;

  virtual const std::string& identifier() const = 0;
  /// A new instance that lives in `context`.
  virtual std::unique_ptr<Component> createInstance(ComponentContext& context) const = 0;
  virtual void deleteInstance(std::unique_ptr<Component> component) const = 0;
  virtual const std::vector<Parameter>& parameters() const = 0;
  virtual const std::vector<InterfaceAddress>& interfaces() const = 0;
  virtual const std::vector<Reference>& references() const = 0;
};

/// The base of every record. A record's constructor makes its setup calls inside beginSetup() and endSetup(), in the
/// order in which the component binds them; afterwards the record does not change.
class ComponentInfoImpl : public ComponentInfo {
public:
  /// The two texts, the two functions and the pointer after the vendor are kept for hosts that pass them; this
  /// engine passes empty texts and nulls.
  ComponentInfoImpl(std::string urn, const std::string&, const std::string&, std::string version, std::string vendor,
                    void* (*)(char const*, void*, void*) = nullptr, void (*)(void*, char const*, void*) = nullptr,
                    void* = nullptr);
  ComponentInfoImpl(const ComponentInfoImpl&) = delete;
  ComponentInfoImpl& operator=(const ComponentInfoImpl&) = delete;

  const std::string& identifier() const final { return urn_; }
  const std::string& version() const { return version_; }
  const std::string& vendor() const { return vendor_; }
  /// Destroys the instance through its own destructor.
  void deleteInstance(std::unique_ptr<Component> component) const override { component.reset(); }
  const std::vector<Parameter>& parameters() const final { return parameters_; }
  const std::vector<InterfaceAddress>& interfaces() const final { return interfaces_; }
  const std::vector<Reference>& references() const final { return references_; }

  /// The host's view of this record, valid while the record lives.
  const ZVComponentInfotag* toStruct() const;

protected:
  void beginSetup();
  void addInterface(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id);
  void addRequiredReference(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id);
  void addOptionalReference(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id);
  void addRequiredParameter(std::uint32_t id, ZVOptionTypetag type, char const* defaultValue);
  void addOptionalParameter(std::uint32_t id, ZVOptionTypetag type, char const* defaultValue);
  /// Builds the host structure.
  void endSetup();

private:
  void requireSetup(char const* operation) const;

  std::string urn_;
  std::string version_;
  std::string vendor_;
  bool inSetup_ = false;
  std::vector<InterfaceAddress> interfaces_;
  std::vector<Reference> references_;
  std::vector<Parameter> parameters_;

  // The host structure and the arrays it points into.
  std::vector<ZVInterfaceAddresstag> hostInterfaces_;
  std::vector<ZVReferencetag> hostReferences_;
  std::vector<ZVParametertag> hostParameters_;
  ZVComponentInfotag host_{};
};

/// The record of one component class: makes instances of `C`, constructed from (record, context).
template <typename C>
class ComponentRecord : public ComponentInfoImpl {
public:
  using ComponentInfoImpl::ComponentInfoImpl;

  std::unique_ptr<Component> createInstance(ComponentContext& context) const override {
    return std::make_unique<C>(*this, context);
  }
};

}  // namespace zvt
