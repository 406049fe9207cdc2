// A drawing into a rectangle keeps the page's proportions in a target of other proportions, by the page's own
// resolutions, unless the host asks for it stretched over the whole target; the host's paper covers the page's part
// of the target and no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/screen/Driver.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
/// What the host shows around the page.
constexpr std::uint32_t kDesk = 0x808080;

/// The box of the pixels that are neither paper nor desk, as [left, top, right, bottom) in device pixels.
GDIRECTtag inkBox(host::DeviceContext& device) {
  GDIRECTtag box{device.width(), device.height(), 0, 0};
  for (int y = 0; y < device.height(); ++y) {
    for (int x = 0; x < device.width(); ++x) {
      const std::uint32_t colour = device.pixel(x, y) & 0xFFFFFF;
      if (colour == kWhite || colour == kDesk) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  return box;
}

TEST(DrawToRect, KeepsThePagesProportionsUnlessAskedToStretchOnTheHostsPaper) {
  // A page an inch square at unequal resolutions, filled by a disc.
  const auto document = host::loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 1440, 720],
    "dpi": [1440, 720], "items": [["SelectBrush", {"color": "#C00000"}], ["SelectPen", {"style": 5}],
    ["Ellipse", [0, 0, 1440, 720]]]}]})");
  const host::Engine engine;
  constexpr int kSlack = 2;
  const struct {
    int width, height;
    host::DisplayHost::Fit fit;
    GDIRECTtag ink;
  } cases[] = {
      {400, 100, host::DisplayHost::Fit::KeepProportions, {150, 0, 250, 100}},
      {100, 400, host::DisplayHost::Fit::KeepProportions, {0, 150, 100, 250}},
      {200, 200, host::DisplayHost::Fit::KeepProportions, {0, 0, 200, 200}},
      {400, 100, host::DisplayHost::Fit::Stretch, {0, 0, 400, 100}},
      {100, 400, host::DisplayHost::Fit::Stretch, {0, 0, 100, 400}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                 (c.fit == host::DisplayHost::Fit::Stretch ? " stretched" : " in proportion"));
    host::DisplayHost host(engine.displayEntry(), reinterpret_cast<std::uint64_t>(document->handle()));
    host.startAt(0, chunk::itemId(document->sections()[0].firstRun, 0));
    host.paper = kWhite;
    host::DeviceContext target(c.width, c.height);
    target.clear(kDesk);
    ZQRDDRAWTORECTtag request;
    request.targetRight = c.width;
    request.targetBottom = c.height;
    request.resolution = 96;
    ASSERT_EQ(host.drawToRect(target, request, c.fit).result, static_cast<std::uint32_t>(Result::Finished));
    const GDIRECTtag ink = inkBox(target);
    EXPECT_NEAR(ink.left, c.ink.left, kSlack);
    EXPECT_NEAR(ink.top, c.ink.top, kSlack);
    EXPECT_NEAR(ink.right, c.ink.right, kSlack);
    EXPECT_NEAR(ink.bottom, c.ink.bottom, kSlack);
    // The disc leaves the corners of its square to the paper, and the desk shows beside the square.
    EXPECT_EQ(target.pixel(c.ink.left + kSlack, c.ink.top + kSlack) & 0xFFFFFF, kWhite);
    if (c.ink.left > kSlack) {
      EXPECT_EQ(target.pixel(c.ink.left - kSlack, c.ink.top + kSlack) & 0xFFFFFF, kDesk);
    }
    if (c.ink.top > kSlack) {
      EXPECT_EQ(target.pixel(c.ink.left + kSlack, c.ink.top - kSlack) & 0xFFFFFF, kDesk);
    }
  }
}

}  // namespace
