/*
 * Keeps a component's published interfaces in a list that lookups scan, and passes its own binding
 * requests to the context. Parameter reads fetch the stored variant from the context and convert
 * it to the caller's type. The record half gathers declarations between beginSetup and endSetup,
 * then builds a flat host structure that points into the record's own strings and vectors. That
 * structure can be had only once endSetup has run.
 */
#include "zvt/pipeline/Component.h"

#include <algorithm>

#include "zvt/base/Exception.h"

namespace zvt {

namespace {

constexpr auto code(Result result) { return static_cast<std::uint32_t>(result); }

/// Reads a set value as T: integers and booleans stand in for one another, a pointer is only a pointer.
template <typename T>
std::uint32_t bindValue(const ParameterValue* value, T* out) {
  // Tested before the output pointer, so an unset parameter answers NotFound even when `out` is
  // null.
  if (value == nullptr) return code(Result::NotFound);
  if (out == nullptr) return code(Result::BadArgument);
  return std::visit(
      [out](auto held) -> std::uint32_t {
        using Held = decltype(held);
        // The branch is chosen at compile time because a static_cast from int or bool to void*
        // would not compile. Numbers convert by the language's rules: a set 5 binds to bool as
        // true, a set true binds to int as 1, and a set -1 binds to unsigned int as 4294967295.
        if constexpr (std::is_pointer_v<T> == std::is_pointer_v<Held>) {
          *out = static_cast<T>(held);
          return 0;
        } else {
          return code(Result::BadArgument);
        }
      },
      *value);
}

}  // namespace

std::uint32_t ComponentImpl::publishInterface(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id,
                                              void* iface) {
  if (iface == nullptr) return code(Result::BadArgument);
  // Only the pointer is kept, and an address already in the list is not refused: both entries
  // stay, in the order published.
  published_.push_back({{port, protocol, id}, iface});
  return 0;
}

std::uint32_t ComponentImpl::queryInterfaces(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id,
                                             std::vector<void*>& out) const {
  const InterfaceAddress wanted{port, protocol, id};
  for (const auto& publication : published_) {
    // Appends without clearing `out`, so results can be gathered over several components.
    if (publication.address == wanted) out.push_back(publication.iface);
  }
  // No match also answers 0; the caller tells by whether `out` has grown.
  return 0;
}

std::uint32_t ComponentImpl::bindInterface(void** out, ZVComponentPorttag port, ZVProtocoltag protocol,
                                           std::uint32_t id) {
  if (out == nullptr) return code(Result::BadArgument);
  return context_.bindInterface(*this, out, {port, protocol, id});
}

std::uint32_t ComponentImpl::bindParameter(void** value, std::uint32_t id) {
  return bindValue(context_.parameter(id), value);
}
std::uint32_t ComponentImpl::bindParameter(bool* value, std::uint32_t id) {
  return bindValue(context_.parameter(id), value);
}
std::uint32_t ComponentImpl::bindParameter(int* value, std::uint32_t id) {
  return bindValue(context_.parameter(id), value);
}
std::uint32_t ComponentImpl::bindParameter(unsigned int* value, std::uint32_t id) {
  return bindValue(context_.parameter(id), value);
}

std::string ComponentImpl::toString() const { return "ComponentImpl " + info_.identifier(); }

ComponentInfoImpl::ComponentInfoImpl(std::string urn, const std::string&, const std::string&, std::string version,
                                     std::string vendor, void* (*)(char const*, void*, void*),
                                     void (*)(void*, char const*, void*), void*)
    : urn_(std::move(urn)), version_(std::move(version)), vendor_(std::move(vendor)) {}

void ComponentInfoImpl::requireSetup(char const* operation) const {
  if (!inSetup_) throw IllegalStateException(std::string("ComponentInfoImpl::") + operation + ": not in setup");
}

void ComponentInfoImpl::beginSetup() {
  // A non-null `host_.urn` marks a finished setup, since c_str() is never null even for an empty
  // URN. A second setup would append to the host arrays again.
  if (inSetup_ || host_.urn != nullptr) throw IllegalStateException("ComponentInfoImpl::beginSetup: already set up");
  inSetup_ = true;
}

void ComponentInfoImpl::addInterface(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id) {
  requireSetup("addInterface");
  interfaces_.push_back({port, protocol, id});
}

void ComponentInfoImpl::addRequiredReference(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id) {
  requireSetup("addRequiredReference");
  references_.push_back({{port, protocol, id}, true});
}

void ComponentInfoImpl::addOptionalReference(ZVComponentPorttag port, ZVProtocoltag protocol, std::uint32_t id) {
  requireSetup("addOptionalReference");
  references_.push_back({{port, protocol, id}, false});
}

void ComponentInfoImpl::addRequiredParameter(std::uint32_t id, ZVOptionTypetag type, char const* defaultValue) {
  requireSetup("addRequiredParameter");
  // A null default is stored as empty text, because a std::string must not be built from a null
  // pointer.
  parameters_.push_back({id, type, defaultValue != nullptr ? defaultValue : "", true});
}

void ComponentInfoImpl::addOptionalParameter(std::uint32_t id, ZVOptionTypetag type, char const* defaultValue) {
  requireSetup("addOptionalParameter");
  parameters_.push_back({id, type, defaultValue != nullptr ? defaultValue : "", false});
}

void ComponentInfoImpl::endSetup() {
  requireSetup("endSetup");
  // From here on the add calls throw, so the vectors and strings that the host structure points
  // into no longer move.
  inSetup_ = false;

  const auto hostAddress = [](const InterfaceAddress& a) { return ZVInterfaceAddresstag{a.port, a.protocol, a.id}; };
  std::ranges::transform(interfaces_, std::back_inserter(hostInterfaces_), hostAddress);
  std::ranges::transform(references_, std::back_inserter(hostReferences_), [&](const Reference& r) {
    return ZVReferencetag{hostAddress(r.address), r.required ? 1u : 0u};
  });
  // Takes each parameter by reference: c_str() of a copy would dangle once the lambda returned.
  std::ranges::transform(parameters_, std::back_inserter(hostParameters_), [](const Parameter& p) {
    return ZVParametertag{p.id, p.type, p.defaultValue.c_str(), p.required ? 1u : 0u};
  });

  // Filled last, because data() is final only when the three arrays have stopped growing.
  host_ = {urn_.c_str(),           version_.c_str(),
           vendor_.c_str(),        static_cast<std::uint32_t>(hostInterfaces_.size()),
           hostInterfaces_.data(), static_cast<std::uint32_t>(hostReferences_.size()),
           hostReferences_.data(), static_cast<std::uint32_t>(hostParameters_.size()),
           hostParameters_.data(), this};
}

const ZVComponentInfotag* ComponentInfoImpl::toStruct() const {
  if (host_.urn == nullptr) throw IllegalStateException("ComponentInfoImpl::toStruct: setup not finished");
  return &host_;
}

}  // namespace zvt
