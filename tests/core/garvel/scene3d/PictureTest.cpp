// Pictures of scenes drawn as the display draws them: through the vector reducer and the screen back end onto a
// Cairo device. Set GARVEL_TEST_PNG to a folder to keep them, for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "Scenes.h"
#include "garvel/component/simpletogdi/ZVSimpleVectToGdi.h"
#include "garvel/component/vecttosimple/VectToSimpleAdapter.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/scene3d/FigureSet3D.h"
#include "garvel/scene3d/Projection3D.h"
#include "host/screen/CairoLayer.h"
#include "support/StreamInfo.h"
#include "zvt/base/Log.h"
#include "zvt/geometry/VRect.h"
#include "zvt/pipeline/GenInfo.h"

namespace zvt::test {
namespace {

constexpr ColorRef kWhite = 0xFFFFFF;

// The background matches the colour the device is cleared to, so any pixel that is not white was
// drawn by the scene.
struct PageInfo final : test::StreamInfo {
  PageInfo() { background = Brush(kWhite, 0); }
};

class GenContext final : public ZVGenContext {
public:
  explicit GenContext(ZQRDGENINFOtag& block) : gen_(block) {}
  GenInfo& gen() override { return gen_; }

private:
  GenInfo gen_;
};

class Context final : public ComponentContext {
public:
  // An unknown id gives a null pointer but still returns 0, so the output pointer is the only sign
  // of a missing interface. Testing with contains first keeps operator[] from adding an empty
  // entry.
  std::uint32_t bindInterface(const Component&, void** out, InterfaceAddress address) override {
    *out = interfaces.contains(address.id) ? interfaces[address.id] : nullptr;
    return 0;
  }
  // Null means the parameter was never set. Otherwise the pointer leads into the map and stays
  // valid while the entry exists, even when others are added.
  const ParameterValue* parameter(std::uint32_t id) const override {
    const auto found = parameters.find(id);
    return found == parameters.end() ? nullptr : &found->second;
  }
  Log& log() override { return log_; }

  std::map<std::uint32_t, void*> interfaces;
  std::map<std::uint32_t, ParameterValue> parameters;

private:
  SimpleLog log_;
};

/// A white device of the given size with the reducer and the screen back end over it.
class Screen {
public:
  static constexpr std::size_t kPageInfoSize = 9400;

  // The steps depend on each other: the interfaces are registered before the back end is created
  // from the context, the layer parameter is stored before the back end is told that it changed,
  // and the reducer gets its targets before its section starts.
  Screen(int width, int height) : device(width, height), layer(device), genContext(block), reducer(log) {
    device.clear(kWhite);
    info.bounds = {0, 0, width, height};
    block.displayContext = pageInfo.data();
    context.interfaces[static_cast<std::uint32_t>(InterfaceId::ChunkerInfo)] = &info;
    context.interfaces[static_cast<std::uint32_t>(InterfaceId::GenContext)] = &genContext;
    backEnd = record.createInstance(context);
    // backEnd keeps the ownership; gdi is a second, typed view of the same object and must not be
    // deleted.
    gdi = dynamic_cast<simpletogdi::ZVSimpleVectToGdi*>(backEnd.get());
    // Stored as a pointer to the base class GdiLayer, not to CairoLayer.
    context.parameters[static_cast<std::uint32_t>(simpletogdi::ScreenParameter::Layer)] =
        static_cast<GdiLayer*>(&layer);
    gdi->parameterChanged(static_cast<std::uint32_t>(simpletogdi::ScreenParameter::Layer));
    EXPECT_EQ(gdi->attach(), 0u);
    reducer.setChunkerInfo(&info);
    reducer.setSimpleVect(gdi);
    reducer.setText(gdi);
    reducer.start_vector_section(info.bounds, 96, 96, false, false, 0, info.background);
  }
  // Closes the section opened by the constructor. The tests read pixels and save pictures before
  // this runs, so they see the device with the section still open.
  ~Screen() { reducer.end_vector_section(); }

  // Drops the top byte so that the result compares equal to plain 24-bit colours such as kWhite.
  ColorRef at(int x, int y) { return device.pixel(x, y) & 0x00FFFFFF; }
  // Does nothing unless the environment variable is set, so ordinary runs write no files.
  void save(const std::string& name) {
    if (const char* folder = std::getenv("GARVEL_TEST_PNG"))
      cairo_surface_write_to_png(device.surface(), (std::string(folder) + "/" + name + ".png").c_str());
  }

  // Members are built in this order and destroyed in reverse. The layer needs the device,
  // genContext needs block, and the reducer needs log, so each must stay below what it is given.
  host::DeviceContext device;
  host::CairoLayer layer;
  std::vector<std::byte> pageInfo = std::vector<std::byte>(kPageInfoSize);
  ZQRDGENINFOtag block{};
  PageInfo info;
  GenContext genContext;
  Context context;
  simpletogdi::ZVSimpleVectToGdiInfo record;
  std::unique_ptr<Component> backEnd;
  simpletogdi::ZVSimpleVectToGdi* gdi = nullptr;
  SimpleLog log;
  vecttosimple::VectToSimpleAdapter reducer;
};

/// The screen back end draws text only through the engine's text wrapper, which needs the whole host; labels show
/// here as the boxes they take, each character 8 wide and a line 14 high, drawn at the place the text would go.
class LabelBoxes final : public ZVText {
public:
  explicit LabelBoxes(ZVVect& vect) : vect_(vect) {}
  void storeTextInfo(TextObject*) override {}
  // Only the length counts, so a one-digit label measures 8 by 14. The object itself serves as the
  // handle because no state is kept per text, which is why destroying a handle has nothing to do.
  void* createTextAtPoint(int, const unsigned short*, unsigned int length, VRect& rect, const CharStyle&,
                          ZVHorizAligntag) override {
    rect.setSize(8 * static_cast<int>(length), 14);
    return this;
  }
  int textAtPointLineCount(void*) override { return 1; }
  int textAtPointLineHeight(void*, int) override { return 14; }
  // Draws through the same ZVVect as the scene, so label boxes take their place in the paint
  // order. The null brush leaves the inside open, and what lies behind a label stays visible.
  void displayTextAtPoint(void*, const VRect& rect, const CharStyle&) override {
    GDIRECTtag box;
    rect.getBoundingRect(box);
    vect_.rect(box.left, box.top, box.right, box.bottom, &pen_, nullptr, nullptr);
  }
  void destroyTextAtPoint(void*) override {}
  void* createTextFrame(unsigned int, unsigned int, float, float, int, int, float, const VRect&, VRect&,
                        const CharStyle&) override {
    // Frames are not supported here; the null handle goes with the empty frame methods below.
    return nullptr;
  }
  int textFrameLineCount(void*) override { return 0; }
  int textFrameLineHeight(void*, int) override { return 0; }
  void displayTextFrame(void*, const VRect&, const CharStyle&) override {}
  void destroyTextFrame(void*) override {}
  void cleanTextFrame(void*) override {}

private:
  ZVVect& vect_;
  Pen pen_{0x0000C0, 0};
};

/// Lights the scene as bar charts are lit: ambient 127 and a grey light along the view.
void lightLikeBars(Scene3D& scene) {
  // Ambient light and the lamp are 127 each, 254 together, so a face turned straight to the viewer
  // stays just below its full colour.
  scene.setAmbientLight(127);
  Lightsource3D& light = scene.factory().createLightsource();
  light.setColor(0x7F7F7F);
  light.setDirection(0, 0, 1);
}

// Calculating the projection fills the figure set, so it has to come before drawing. Set and
// projection are made anew on each call, which lets one scene be drawn several times from
// different viewpoints.
void draw(Scene3D& scene, const std::function<void(Projection3D&)>& choose, Screen& screen, const GDIRECTtag& rect) {
  Projection3D projection;
  choose(projection);
  FigureSet3D set(scene);
  projection.calculate(set);
  set.draw(rect, screen.reducer, *screen.gdi);
}

TEST(ScenePicture, SolidsRibbonsAndPieFromSeveralViewpoints) {
  constexpr int kCell = 300;
  Screen screen(3 * kCell, 2 * kCell);
  using Build = void (*)(Scene3D&, bool);
  // Chosen by column, so each scene appears twice, once in each row.
  const Build builds[] = {buildTallBars, buildCrossingRibbons, buildExplodedPie};
  // Chosen by row * 3 + col: the pie in the second row takes entry 5, the oblique view.
  const std::function<void(Projection3D&)> views[] = {
      [](Projection3D& p) { p.setPerspective(30, 200, 300); },
      [](Projection3D& p) { p.setCabinet(ZVProjectionOctanttag::Octant1); },
      [](Projection3D& p) { p.setFrontView(0.5235988f); },
      [](Projection3D& p) { p.setPerspective(0, 250, 2250); },
      [](Projection3D& p) { p.setIsometric(ZVProjectionOctanttag::Octant1); },
      [](Projection3D& p) { p.setOblique(150, 200); },
  };
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      auto scene = Scene3D::create();
      builds[col](*scene, true);
      lightLikeBars(*scene);
      // Leaves a margin of 10 pixels on each side; row 1, column 2 gives 610, 310 to 890, 590.
      const GDIRECTtag rect{col * kCell + 10, row * kCell + 10, (col + 1) * kCell - 10, (row + 1) * kCell - 10};
      draw(*scene, views[row * 3 + col], screen, rect);
    }
  screen.save("scene3d-solids");
  // Lit from the viewer, a face that looks straight at it keeps nearly its colour: the cabinet ribbons' tops are
  // lit less, but the box in the front left of the perspective view shows its front.
  int coloured = 0;
  for (int y = 0; y < 2 * kCell; y += 4)
    for (int x = 0; x < 3 * kCell; x += 4) coloured += screen.at(x, y) != kWhite;
  // Sampling every fourth pixel both ways gives 540000 / 16 = 33750 samples, of which more than
  // 3375 must not be white. This shows that something was drawn, not that its shape is right.
  EXPECT_GT(coloured, 3 * kCell * 2 * kCell / 16 / 10);
}

TEST(ScenePicture, ChartLikeBoxWithWallsAxisAndLabels) {
  Screen screen(640, 400);
  auto scene = Scene3D::create();
  Factory3D& f = scene->factory();
  // The box is set by hand instead of being derived from the contents, so walls and axis have
  // fixed corners to refer to.
  scene->box = {0, 0, 0, 400, 240, 60};
  const Box3D& b = scene->box;

  // Walls as a chart makes them: the inward normal as facing, unlit.
  const Pen wallPen(0x808080, 0);
  const Brush wallBrush(0xF2F2F2, 0), floorBrush(0xD9D9D9, 0);
  Style3D& wall = f.styleRegistry().createStyle(&wallPen, &wallBrush, ZVShapeRenderingtag::Solid);
  Style3D& floor = f.styleRegistry().createStyle(&wallPen, &floorBrush, ZVShapeRenderingtag::Solid);
  // Clearing the flags is what keeps the walls out of the lighting; the exact colour test at the
  // end depends on it.
  wall.flag = floor.flag = 0;
  Group3D& walls = f.createGroup();
  // Starts at the far upper corner with negative extents, so it covers x from 400 down to 0 and y
  // from 240 down to 0 at z = 60. The -1 turns its face towards the front.
  walls.addObject(f.createXYRectangle({b.x1, b.y1, b.z1}, -400, -240, -1, wall));
  walls.addObject(f.createYZRectangle({b.x0, b.y0, b.z0}, 240, 60, 1, wall));
  walls.addObject(f.createXZRectangle({b.x0, b.y0, b.z0}, 400, 60, 1, floor));
  walls.addObject(f.createYZRectangle({b.x1, b.y1, b.z1}, -240, -60, -1, wall));  // faces away: dropped

  // A value axis with grid lines over the back wall and labels beside it.
  const Pen gridPen(0xA0A0A0, 0);
  Style3D& grid = f.styleRegistry().createStyle(&gridPen, nullptr, ZVShapeRenderingtag::Solid);
  // Declared before the text objects that are given it, so it is destroyed after them.
  LabelBoxes labelText(screen.reducer);
  // Owns the text objects, since the labels receive bare pointers; they must live until both
  // pictures are drawn. Holding them by unique_ptr keeps their addresses fixed while the vector
  // grows.
  std::vector<std::unique_ptr<TextObject>> texts;
  for (int tick = 0; tick <= 4; ++tick) {
    const float y = 60.0f * static_cast<float>(tick);
    // Each tick needs two lines that meet in the corner: one along the side wall from front to
    // back, then one across the back wall.
    walls.addObject(f.createLine({b.x0, y, b.z0}, {b.x0, y, b.z1}, grid));
    walls.addObject(f.createLine({b.x0, y, b.z1}, {b.x1, y, b.z1}, grid));
    // Labels run 0, 2, 4, 6, 8. The arithmetic on the character works only while the value stays a
    // single digit.
    const std::u16string value = std::u16string(1, static_cast<char16_t>(u'0' + 2 * tick));
    texts.push_back(std::make_unique<TextObject>(reinterpret_cast<const unsigned short*>(value.data()), 1, labelText, 1,
                                                 1, 1.0f, 0, 0));
    // Anchored at its middle right, 8 units left of the box, so a label grows away from the chart
    // however wide it is.
    walls.addObject(f.createXYLabel({b.x0 - 8, y, b.z0}, ZVAlignPointtag::MiddleRight, texts.back().get(), -1.0f));
  }
  walls.addObject(f.createLine({b.x0, b.y0, b.z0}, {b.x1, b.y0, b.z0}, f.defaultStyle()));

  // Four columns of clustered values, the tallest reaching above the box.
  const float heights[] = {100, 180, 260, 60};
  // Columns start at x = 25, 125, 225 and 325 and are 50 wide, so the last ends at 375 of 400; in
  // depth they fill 5 to 55 of 60.
  for (int i = 0; i < 4; ++i)
    f.createCuboid({25.0f + 100 * static_cast<float>(i), 0, 5}, 50, heights[i], 50, solidStyle(*scene, i, true));
  lightLikeBars(*scene);

  // The two pictures take the left and right halves and leave a gap from x = 310 to 330.
  draw(*scene, [](Projection3D& p) { p.setPerspective(30, 150, 200); }, screen, {10, 10, 310, 390});
  draw(*scene, [](Projection3D& p) { p.setCabinet(ZVProjectionOctanttag::Octant1); }, screen, {330, 10, 630, 390});
  screen.save("scene3d-chart");

  // The cabinet picture's back wall shows its plain colour, unlit; the labels stay inside their half.
  int wallPixels = 0;
  // The match is exact, so a wall changed by lighting would not count. Every second pixel is
  // tried, and 100 hits are plenty to tell the wall from chance.
  for (int y = 10; y < 390; y += 2)
    for (int x = 330; x < 630; x += 2) wallPixels += screen.at(x, y) == 0xF2F2F2;
  EXPECT_GT(wallPixels, 100);
  // Column 320 is the middle of the gap; a single pixel there that is not white means one of the
  // pictures ran out of its rectangle.
  for (int y = 0; y < 400; ++y) EXPECT_EQ(screen.at(320, y), kWhite) << y;
}

TEST(ScenePicture, SurfaceCutIntoBands) {
  Screen screen(480, 360);
  auto scene = Scene3D::create();
  Factory3D& f = scene->factory();
  constexpr int kColumns = 48, kRows = 32;
  constexpr float kStep = 8;
  // Sine times cosine stays within -1 and 1 and z within 0 and 1, so heights lie between 10 and
  // 140 and the cuts at 40, 70 and 100 fall inside that range.
  auto height = [](int i, int k) {
    const float x = static_cast<float>(i) / kColumns, z = static_cast<float>(k) / kRows;
    return 60 + 50 * std::sin(6 * x) * std::cos(4 * z) + 30 * z;
  };
  for (int k = 0; k <= kRows; ++k)
    for (int i = 0; i <= kColumns; ++i)
      f.vertices().addVertex(kStep * static_cast<float>(i), height(i, k), kStep * static_cast<float>(k));
  // Relies on the vertices having been added row by row from index 0, with 49 to a row: row 1,
  // column 0 is vertex 49. The row comes first here, while height takes the column first.
  auto vertex = [&](int k, int i) -> Vertex3D& { return f.vertices().vertex(k * (kColumns + 1) + i); };
  Group3D& surface = f.createGroup();
  // The surface is open and can be seen from above and below, so neither side may be dropped.
  constexpr auto twoSided = static_cast<unsigned int>(FaceFlag::TwoSided);
  for (int k = kRows - 1; k >= 0; --k)
    for (int i = 1; i <= kColumns; ++i) {
      // The two triangles of a cell share the diagonal from (k + 1, i - 1) to (k, i) and run the
      // same way round, so their normals agree.
      surface.addObject(
          f.createTriangle(vertex(k + 1, i - 1), vertex(k + 1, i), vertex(k, i), f.defaultStyle(), twoSided));
      surface.addObject(
          f.createTriangle(vertex(k, i), vertex(k, i - 1), vertex(k + 1, i - 1), f.defaultStyle(), twoSided));
    }
  const float cuts[] = {40, 70, 100};
  // Three points at height e make a level plane. Each cut works on the pieces left by the one
  // before, so in the end no piece crosses a cut and one colour per piece is enough.
  for (float e : cuts) surface.divide(Plane3D(Vertex3D(0, e, 0), Vertex3D(0, e, 1000), Vertex3D(1000, e, 0)));
  // Each piece takes the colour of the band it lies in.
  const ColorRef bands[] = {0xA57142, 0x4245AD, 0x4AA68C, 0x8C5973};
  std::vector<Style3D*> styles;
  for (ColorRef color : bands) {
    const Brush brush(color, 0);
    styles.push_back(&f.styleRegistry().createStyle(nullptr, &brush, ZVShapeRenderingtag::Bands));
  }
  for (int i = 0; i < surface.objectCount(); ++i) {
    // The result is used without a null test, which holds because the group was filled with
    // triangles only.
    Figure3D* piece = surface.objectAt(i).asFigure();
    const Box3D box = piece->boundingBox();
    const float middle = (box.y0 + box.y1) / 2;
    // upper_bound finds the first cut above the middle: 55 gives index 1 for 70, anything above
    // 100 gives 3, and a middle of exactly 70 counts to the upper band. The cuts must stay sorted.
    piece->setStyle(*styles[std::upper_bound(std::begin(cuts), std::end(cuts), middle) - std::begin(cuts)]);
  }
  scene->setAmbientLight(170);
  Lightsource3D& light = f.createLightsource();
  light.setColor(0xAAAAAA);
  light.setDirection(-1, -1, 1);
  light.setLevel(150);
  draw(*scene, [](Projection3D& p) { p.setPerspective(30, 250, 300); }, screen, {10, 10, 470, 350});
  screen.save("scene3d-surface");

  int banded = 0;
  for (int y = 0; y < 360; y += 3)
    for (int x = 0; x < 480; x += 3) banded += screen.at(x, y) != kWhite;
  // Every third pixel makes 160 x 120 = 19200 samples, and more than an eighth of them, 2400, must
  // be covered.
  EXPECT_GT(banded, 160 * 120 / 8);
}

}  // namespace
}  // namespace zvt::test
