// Small scenes that are hard to paint in the right order: tall bars of every solid in rows, ribbons that cross in
// the picture, and an exploded pie. Every solid (every ribbon segment) gets a colour of its own, so a colour in a
// picture names the solid that shows there.
#pragma once

#include <cmath>
#include <vector>

#include "garvel/scene3d/Scene3D.h"

namespace zvt::test {

/// Colours are 0x00BBGGRR.
inline ColorRef solidColor(int i) {
  static const ColorRef colors[] = {0xC47244, 0x317DED, 0xA5A5A5, 0x00C0FF, 0xD59B5B, 0x47AD70, 0x784426, 0x0E489E,
                                    0x636363, 0x007399, 0x915E25, 0x2B6843, 0xD08E69, 0x5A97F1, 0xB7B7B7, 0x33CDFF};
  const ColorRef base = colors[i % 16];
  // Past the table, the blue channel counts on, so that no two solids share a colour.
  return (base + static_cast<ColorRef>(i / 16) * 0x010000) & 0xFFFFFF;
}

inline Style3D& solidStyle(Scene3D& scene, int i, bool outlined = false) {
  const Pen pen(0x000000, 0);
  const Brush brush(solidColor(i), 0);
  return scene.factory().styleRegistry().createStyle(outlined ? &pen : nullptr, &brush, ZVShapeRenderingtag::Solid);
}

/// Three rows of four: boxes in front, cylinders, then cones, each much taller than wide.
inline void buildTallBars(Scene3D& scene, bool outlined = false) {
  Factory3D& f = scene.factory();
  int n = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      const float height = 120.0f + 45.0f * static_cast<float>((row + col) % 3);
      const float x = 60.0f * static_cast<float>(col), z = 60.0f * static_cast<float>(row);
      Style3D& style = solidStyle(scene, n++, outlined);
      if (row == 0)
        f.createCuboid({x, 0, z}, 30, height, 30, style);
      else if (row == 1)
        f.createYCylinder({x + 15, 0, z + 15}, 15, 15, height, style, 24);
      else
        f.createYConicalFrustum({x + 15, 0, z + 15}, 15, 15, 0, height, height, style, 24);
    }
  scene.box = {0, 0, 0, 210, 210, 150};
}

/// Three ribbons, each two parallelograms per segment, zigzagging so that they cross one another in the picture.
inline void buildCrossingRibbons(Scene3D& scene, bool outlined = false) {
  Factory3D& f = scene.factory();
  int n = 0;
  for (int k = 0; k < 3; ++k) {
    const float front = 50.0f * static_cast<float>(k) + 10, back = front + 30;
    std::vector<float> heights;
    for (int i = 0; i <= 8; ++i)
      heights.push_back(100 + 80 * std::sin(static_cast<float>(i) * 1.3f + static_cast<float>(k) * 2.1f));
    Group3D& ribbon = f.createGroup();
    for (int i = 1; i <= 8; ++i) {
      const float ax = 50.0f * static_cast<float>(i - 1), bx = ax + 50;
      const Point3D p1(ax, heights[i - 1], front), p2(ax, heights[i - 1], back), p3(bx, heights[i], back);
      Style3D& style = solidStyle(scene, n++, outlined);
      ribbon.addObject(f.createParallelogram(p1, p2, p3, style));
      ribbon.addObject(f.createParallelogram(p3, p2, p1, style));
    }
  }
  scene.box = {0, 0, 0, 400, 200, 150};
}

/// Five sectors from the back, clockwise seen from above, the second pulled out.
inline void buildExplodedPie(Scene3D& scene, bool outlined = false) {
  Factory3D& f = scene.factory();
  const float shares[] = {0.3f, 0.25f, 0.2f, 0.15f, 0.1f};
  const float radius = 100, pi = 3.14159265f;
  float a = pi / 2;
  Group3D& pie = f.createGroup();
  for (int i = 0; i < 5; ++i) {
    const float e = a - shares[i] * 2 * pi;
    const float mid = (a + e) / 2, pull = i == 1 ? 25.0f : 0.0f;
    const Point3D centre(std::cos(mid) * pull, 0, std::sin(mid) * pull);
    pie.addObject(f.createYPie(centre, radius, radius, radius / 8, e, a - e, solidStyle(scene, i, outlined), 60));
    a = e;
  }
  scene.box = {-125, 0, -125, 125, 12.5f, 125};
}

}  // namespace zvt::test
