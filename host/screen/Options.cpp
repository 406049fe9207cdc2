#include "host/screen/Options.h"

#include <algorithm>

#include "abi/Display.h"

namespace host {

namespace {

/// Options whose setters may pass a size of 0, which stands for the option's own size: a 32-bit value.
constexpr std::uint32_t kOwnSizeOptions[] = {static_cast<std::uint32_t>(HostOption::ZoomCommand)};

std::uint32_t sizeOf(std::uint32_t option, std::uint32_t size) {
  if (size != 0) return size;
  return std::ranges::find(kOwnSizeOptions, option) != std::end(kOwnSizeOptions) ? sizeof(std::uint32_t) : 0;
}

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
  const auto* first = static_cast<const std::uint8_t*>(value);
  bytes.assign(first, first + sizeOf(option, size));
}

void Options::install(ZQRDGENINFOtag& block) {
  block.component = this;
  block.getOption = getOption;
  block.setOption = setOption;
}

}  // namespace host
