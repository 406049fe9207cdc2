// The box a shape is laid out in, as its geometry sees it: the integer size, the built-in values of the preset
// geometries in both of their forms, and the adjust values.
//
// The two forms matter. Inside a guide formula the built-ins are floats (`w`, `h`, `ss`, and hc = w * 0.5). Used
// directly as a coordinate or a radius they are integer quotients of the integer size (`r`, `b`, `hc`, `vc`, and
// `wd(4)` for w / 4): in a box 101 wide the built-in hc is 50, while a guide equal to w * 0.5 rounds to 51.
#pragma once

#include <array>
#include <span>

namespace smartarttovect {

struct Box {
  /// The most adjust values a shape message can carry.
  static constexpr int maxAdjustValues = 8;

  Box(int width, int height, std::span<const float> adjustValues = {})
      : width(width),
        height(height),
        w(static_cast<float>(width)),
        h(static_cast<float>(height)),
        ss(h > w ? w : h),
        ls(h > w ? h : w),
        r(width),
        b(height),
        hc(width / 2),
        vc(height / 2),
        adjust_(adjustValues) {}

  /// Adjust value `index` as the shape stores it (unpinned); 0 for an index the shape does not have.
  float adjust(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < adjust_.size() ? adjust_[index] : 0.0f;
  }

  /// w / n and h / n as integer coordinates.
  int wd(int n) const { return width / n; }
  int hd(int n) const { return height / n; }

  int width;
  int height;

  // For guide formulas.
  float w;
  float h;
  /// The shorter side: w when h is greater, else h.
  float ss;
  /// The longer side.
  float ls;

  // For coordinates: the right and bottom edges and the centre lines, in integers (l and t are 0).
  int r;
  int b;
  int hc;
  int vc;

private:
  std::span<const float> adjust_;
};

}  // namespace smartarttovect
