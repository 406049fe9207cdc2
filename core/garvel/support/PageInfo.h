// The fields of the host's page information (the display-utility context that the general-information block points
// to) that the back ends read and write by offset. The host lays the structure out; these are its fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "abi/GenInfo.h"

namespace zvt {

enum class PageField : std::size_t {
  CurrentPalette = 72,          ///< 64-bit palette handle selected on the current device.
  CurrentDeviceContext = 7528,  ///< 64-bit device-context handle that text draws on.
  Device0 = 7616,               ///< 64-bit each: the devices the page's text may use.
  Device1 = 7624,
  Device2 = 7632,
  Device3 = 7640,
  Device4 = 7648,
  Device5 = 7656,
  DeviceContextCounter = 7696,  ///< 16-bit count of those who hold the context.
  CounterTrack = 8992,          ///< 64-bit: the host's counter track, 0 until it is started.
  TextColorFlag = 9004,         ///< 16-bit: set, text is drawn in colour 0.
  CurrentEmbedding = 9112,      ///< 32-bit object id of the embedding being drawn.
  PageNumber = 9116,            ///< 32-bit number of the page being drawn.
  PaletteHandOver = 9120,       ///< 16-bit: set, a drawing into a rectangle hands its palette to the host.
  Document = 9280,              ///< 64-bit handle of the document being drawn or converted.
  SelectionDrawing = 9288,      ///< 16-bit: set while a selection is drawn.
};

/// Reads and writes the page information of a block; without one, reads give 0 and writes do nothing.
class PageInfo {
public:
  explicit PageInfo(const ZQRDGENINFOtag* block)
      : base_(block ? static_cast<std::byte*>(block->displayContext) : nullptr) {}
  /// The page information itself, as a draw request carries it; null has none.
  static PageInfo at(void* context) { return PageInfo(static_cast<std::byte*>(context)); }

  bool exists() const { return base_ != nullptr; }
  void* context() const { return base_; }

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
  explicit PageInfo(std::byte* base) : base_(base) {}

  std::byte* base_;
};

}  // namespace zvt
