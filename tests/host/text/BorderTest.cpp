// Frame borders on a host without a device context of its own, as an export is: the bands go to the text device
// of the block's display context.
#include <gtest/gtest.h>

#include <vector>

#include "abi/DrawingLayer.h"
#include "abi/GenInfo.h"
#include "abi/HostText.h"
#include "abi/Result.h"
#include "abi/StyleRecords.h"
#include "host/text/TextDevice.h"

namespace host {
namespace {

struct Fill {
  double left, top, width, height;
  ColorRef color;
  bool operator==(const Fill&) const = default;
};

class FillDevice final : public TextDevice {
public:
  void drawRun(const TextPlacement&, const TextRun&) override {}
  void fillRect(const TextPlacement&, double left, double top, double width, double height, ColorRef color) override {
    fills.push_back({left, top, width, height, color});
  }
  std::vector<Fill> fills;
};

TEST(Border, FillsEachSideAlongTheInsideOfItsRectangle) {
  FillDevice device;
  ZQRDUCONTEXTtag context;
  context.device = &device;
  ZQRDGENINFOtag block{};
  block.displayContext = &context;
  SOBORDERtag sides[4];
  sides[0] = {10, 0x0000FF};   // top
  sides[1] = {0, 0x00FF00};    // left: no line
  sides[2] = {20, 0xFF0000};   // bottom
  sides[3] = {5, 0x01000003};  // a palette colour, and the request names no palette: black
  DUDRAWBORDERtag request;
  request.block = &block;
  request.rect = {100, 200, 400, 300};
  request.sides = sides;
  EXPECT_EQ(DUDrawBorder(&request), 0u);
  EXPECT_EQ(device.fills,
            (std::vector<Fill>{{100, 200, 300, 10, 0x0000FF}, {100, 280, 300, 20, 0xFF0000}, {395, 200, 5, 100, 0}}));

  // Nowhere to draw: refused, and nothing drawn.
  context.device = nullptr;
  EXPECT_EQ(DUDrawBorder(&request), static_cast<std::uint32_t>(Result::BadState));
  request.block = nullptr;
  EXPECT_EQ(DUDrawBorder(&request), static_cast<std::uint32_t>(Result::BadState));
  EXPECT_EQ(device.fills.size(), 3u);
}

}  // namespace
}  // namespace host
