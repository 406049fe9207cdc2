#include "zvt/device/SelectionRect.h"

#include <algorithm>

#include "zvt/device/DeviceContext.h"

namespace zvt {

namespace {

/// Dots and gaps of the outline, in pixels.
constexpr int kDot = 4;
constexpr int kPeriod = 2 * kDot;

}  // namespace

GDIRECTtag SelectionRect::rect() const {
  return {std::min(start_.x, end_.x), std::min(start_.y, end_.y), std::max(start_.x, end_.x),
          std::max(start_.y, end_.y)};
}

void SelectionRect::invertOutline(HVDC__* context, const GDIRECTtag& box, int phase) const {
  // The outline runs round the box clockwise; each pixel's place along it decides whether it is a dot.
  const int width = box.right - box.left, height = box.bottom - box.top;
  // Calls pixelRect(first, count) for each run of dot pixels along one side.
  const auto dotsAlong = [&](int length, int offset, auto pixelRect) {
    const auto isDot = [&](int i) { return ((i + offset + kPeriod - phase) / kDot) % 2 == 0; };
    for (int i = 0; i < length;) {
      int run = i;
      while (run < length && isDot(run) == isDot(i)) ++run;
      if (isDot(i)) pixelRect(i, run - i);
      i = run;
    }
  };
  // Each side stops a pixel short of the next corner, so that no corner is inverted twice.
  const int across = width - 1, down = height - 1;
  dotsAlong(across, 0, [&](int i, int n) {
    deviceContext::invertRect(context, {box.left + i, box.top, box.left + i + n, box.top + 1});
  });
  dotsAlong(down, across, [&](int i, int n) {
    deviceContext::invertRect(context, {box.right - 1, box.top + i, box.right, box.top + i + n});
  });
  dotsAlong(across, across + down, [&](int i, int n) {
    deviceContext::invertRect(context, {box.right - i - n, box.bottom - 1, box.right - i, box.bottom});
  });
  dotsAlong(down, 2 * across + down, [&](int i, int n) {
    deviceContext::invertRect(context, {box.left, box.bottom - i - n, box.left + 1, box.bottom - i});
  });
}

bool SelectionRect::pointInSelection(int x, int y) const {
  const GDIRECTtag box = rect();
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

void SelectionRect::draw(HVDC__* context, const MappingMode& mapping) {
  shown_ = false;
  if (!context || isEmpty()) return;
  const GDIRECTtag device = mapping.LPtoDP(rect());
  shownRect_ = {std::min(device.left, device.right), std::min(device.top, device.bottom),
                std::max(device.left, device.right) + 1, std::max(device.top, device.bottom) + 1};
  shownPhase_ = phase_;
  invertOutline(context, shownRect_, shownPhase_);
  shown_ = true;
}

bool SelectionRect::erase(HVDC__* context) {
  if (!shown_) return false;
  shown_ = false;
  if (!context) return false;
  invertOutline(context, shownRect_, shownPhase_);
  return true;
}

void SelectionRect::animate(HVDC__* context) {
  phase_ = (phase_ + 1) % kPeriod;
  if (!shown_ || !context) return;
  invertOutline(context, shownRect_, shownPhase_);
  shownPhase_ = phase_;
  invertOutline(context, shownRect_, shownPhase_);
}

}  // namespace zvt
