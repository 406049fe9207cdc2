#include "host/screen/Options.h"

#include <algorithm>

namespace host {

namespace {

Options& optionsOf(ZQRDGENINFOtag* block) { return *static_cast<Options*>(block->component); }

std::uint16_t getOption(ZQRDGENINFOtag* block, std::uint32_t option, std::uint32_t size, void* value) {
  return optionsOf(block).read(option, size, value) ? 1 : 0;
}

std::uint16_t setOption(ZQRDGENINFOtag* block, std::uint32_t option, std::uint32_t size, void* value) {
  optionsOf(block).write(option, size, value);
  return 1;
}

}  // namespace

bool Options::read(std::uint32_t option, std::uint32_t size, void* value) const {
  const auto found = values_.find(option);
  if (found == values_.end() || value == nullptr) return false;
  // A short stored value fills the start of the buffer; the rest keeps its default.
  std::memcpy(value, found->second.data(), std::min<std::size_t>(size, found->second.size()));
  return true;
}

void Options::write(std::uint32_t option, std::uint32_t size, const void* value) {
  if (value == nullptr) return;
  auto& bytes = values_[option];
  bytes.assign(static_cast<const std::uint8_t*>(value), static_cast<const std::uint8_t*>(value) + size);
}

void Options::install(ZQRDGENINFOtag& block) {
  block.component = this;
  block.getOption = getOption;
  block.setOption = setOption;
}

}  // namespace host
