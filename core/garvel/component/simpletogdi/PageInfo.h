// The fields of the host's page information (the display-utility context that the general-information block points
// to) that the screen back end reads and writes. The host lays the structure out; these are its fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "abi/GenInfo.h"

namespace simpletogdi {

enum class PageField : std::size_t {
  CurrentPalette = 72,          ///< 64-bit palette handle.
  CurrentDeviceContext = 7528,  ///< 64-bit device-context handle.
  DeviceContextCounter = 7696,  ///< 16-bit count of those who hold the context.
  TextColorFlag = 9004,         ///< 16-bit: set, text is drawn in colour 0.
  CurrentEmbedding = 9112,      ///< 32-bit object id of the embedding being drawn.
  PaletteHandOver = 9120,       ///< 16-bit: set, a drawing into a rectangle hands its palette to the host.
  SelectionDrawing = 9288,      ///< 16-bit: set while a selection is drawn.
};

/// Reads and writes the page information of a block; without one, reads give 0 and writes do nothing.
class PageInfo {
public:
  explicit PageInfo(const ZQRDGENINFOtag* block)
      : base_(block ? static_cast<std::byte*>(block->displayContext) : nullptr) {}

  bool exists() const { return base_ != nullptr; }

  template <typename T>
  T get(PageField field) const {
    T value{};
    if (base_) std::memcpy(&value, base_ + static_cast<std::size_t>(field), sizeof value);
    return value;
  }

  template <typename T>
  void set(PageField field, T value) const {
    if (base_) std::memcpy(base_ + static_cast<std::size_t>(field), &value, sizeof value);
  }

private:
  std::byte* base_;
};

}  // namespace simpletogdi
