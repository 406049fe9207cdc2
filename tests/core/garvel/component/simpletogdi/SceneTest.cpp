// A page drawn through the back end, to look at (set GARVEL_TEST_PNG to a folder): line ends, markers, a border
// style, a clip made of two modes and a hidden group.
#include <cstdlib>
#include <string>

#include "BackEndFixture.h"
#include "zvt/style/RectBorderStyle.h"

namespace simpletogdi::test {
namespace {

class SceneTest : public BackEndTest {};

TEST_F(SceneTest, LineEndsMarkersBordersAndClips) {
  host::DeviceContext page(320, 200);
  page.clear(kWhite);
  host::CairoLayer pageLayer(page);
  setParameter(ScreenParameter::Layer, static_cast<zvt::GdiLayer*>(&pageLayer));
  gdi->start_vector_section({0, 0, 320, 200}, 160, 160, false, false, 0, zvt::Brush());
  gdi->beginExecute(true);

  const ZVLineEndTypetag ends[] = {ZVLineEndTypetag::Triangle, ZVLineEndTypetag::Stealth, ZVLineEndTypetag::Diamond,
                                   ZVLineEndTypetag::Oval, ZVLineEndTypetag::Open};
  for (int i = 0; i < 5; ++i) {
    zvt::Pen pen(0x804000, 0);
    pen.setWidth(2);
    pen.setLineStart(zvt::LineEndStyle{ends[i], 0, 0});
    pen.setLineEnd(zvt::LineEndStyle{ends[(i + 1) % 5], 4, 4});
    gdi->line(20, 20 + i * 18, 140, 12 + i * 20, &pen);
  }
  for (unsigned int type = 2; type <= 15; ++type)
    gdi->drawMarker(20 + static_cast<int>(type - 2) * 20, 130, type, 0x0000C0);

  zvt::RectBorderStyle style;
  style.setLine(0x000000, 3);
  style.setMargin(2);
  style.setBrush(zvt::Brush(0xC0FFC0, 0));
  gdi->rect(170, 10, 300, 100, style);

  // A ring: the square, less a smaller square inside it.
  const GDIPOINTtag outer[] = {{180, 20}, {290, 20}, {290, 90}, {180, 90}};
  const GDIPOINTtag inner[] = {{210, 40}, {260, 40}, {260, 70}, {210, 70}};
  gdi->addClipRegion(outer, 4, ZVClipModetag::Intersect, ZVPolyFillModetag::Alternate);
  gdi->addClipRegion(inner, 4, ZVClipModetag::Difference, ZVPolyFillModetag::Alternate);
  const zvt::Brush orange(0x0080FF, 100);
  gdi->ellipse(235, 55, 60, 40, nullptr, &orange);
  gdi->clearClipRegion();

  gdi->beginGroup(true);
  gdi->rect(0, 150, 320, 200, nullptr, &red);
  gdi->endGroup();
  gdi->endExecute();

  if (const char* folder = std::getenv("GARVEL_TEST_PNG"))
    cairo_surface_write_to_png(page.surface(), (std::string(folder) + "/backend.png").c_str());

  EXPECT_EQ(page.pixel(235, 55) & 0xFFFFFF, 0xC0FFC0u);  // the hole of the ring shows the border's fill
  EXPECT_NE(page.pixel(200, 55) & 0xFFFFFF, 0xC0FFC0u);  // the ring itself is painted
  EXPECT_EQ(page.pixel(160, 180) & 0xFFFFFF, kWhite);    // the hidden group drew nothing
}

}  // namespace
}  // namespace simpletogdi::test
