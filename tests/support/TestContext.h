// A component's context for tests that drive one component by hand: it binds what the test published, by port and
// id, holds the parameters that the test set, and keeps what the component logged.
#pragma once

#include <map>
#include <utility>

#include "zvt/base/Log.h"
#include "zvt/pipeline/Component.h"

namespace zvt::test {

class TestContext final : public ComponentContext {
public:
  void publish(ZVComponentPorttag port, std::uint32_t id, void* object) { published_[{port, id}] = object; }
  void set(std::uint32_t id, ParameterValue value) { parameters_[id] = value; }

  /// A reference that nobody published binds as null; it fails with 25 only when the record requires it.
  std::uint32_t bindInterface(const Component& component, void** out, InterfaceAddress address) override {
    const auto found = published_.find({address.port, address.id});
    *out = found != published_.end() ? found->second : nullptr;
    if (*out != nullptr) return 0;
    for (const auto& reference : component.componentInfo().references()) {
      if (reference.required && reference.address == address) return static_cast<std::uint32_t>(Result::NotFound);
    }
    return 0;
  }
  const ParameterValue* parameter(std::uint32_t id) const override {
    const auto found = parameters_.find(id);
    return found != parameters_.end() ? &found->second : nullptr;
  }
  Log& log() override { return log_; }
  const SimpleLog& messages() const { return log_; }

private:
  std::map<std::pair<ZVComponentPorttag, std::uint32_t>, void*> published_;
  std::map<std::uint32_t, ParameterValue> parameters_;
  SimpleLog log_;
};

}  // namespace zvt::test
