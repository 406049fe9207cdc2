#include "garvel/scene3d/FigureSet3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "garvel/glyph/TextObject.h"
#include "garvel/interfaces/ZVVect.h"
#include "zvt/base/Saturate.h"

namespace zvt {

namespace {

/// A label may shrink the figures to this part of what they would get alone, and no further: beyond it the label
/// rather overflows than leave nothing else to see.
constexpr float kSmallestShare = 0.1f;

/// What must fit along one device axis: a picture coordinate, already turned to the device's direction, and the
/// device units that the thing drawn there covers from it: from `at + before` to `at + after` (before ≤ after).
struct Extent {
  float at;
  float before;
  float after;
};

/// The largest scale at which every extent fits into a span of `room`, or infinity when nothing limits it.
float largestScale(const std::vector<Extent>& extents, float room) {
  float scale = std::numeric_limits<float>::infinity();
  for (const Extent& j : extents)
    for (const Extent& i : extents)
      if (j.at > i.at) scale = std::min(scale, (room - j.after + i.before) / (j.at - i.at));
  return scale;
}

/// The offset that centres the extents, scaled, in [low, low + room].
float centringOffset(const std::vector<Extent>& extents, float scale, float low, float room) {
  float first = -std::numeric_limits<float>::infinity(), last = std::numeric_limits<float>::infinity();
  for (const Extent& e : extents) {
    first = std::max(first, low - scale * e.at - e.before);
    last = std::min(last, low + room - scale * e.at - e.after);
  }
  return (first + last) / 2;
}

/// Below this, a sliding label's heading has no step across the picture to keep its distance by.
constexpr float kLeastSideways = 0.1f;

/// How many times the fit is made again for the labels that move across as they slide.
constexpr int kSlideRefits = 4;

/// A sliding label stands clear of the others by this part of its own width.
constexpr int kClearingGapParts = 4;

int toDevice(float value) { return saturate<int>(std::floor(static_cast<double>(value) + 0.5)); }

}  // namespace

void FigureSet3D::clear() {
  walls.clear();
  lines.clear();
  faces.clear();
  labels.clear();
}

/// What must fit along each device axis: the figures' extreme points first (`figureExtents` of them), then one
/// extent for each label, whose box about its anchor is kept for its tooltip.
struct FigureSet3D::Extents {
  std::vector<Extent> xs, ys;
  std::size_t figureExtents = 0;
  std::vector<GDIRECTtag> labelBoxes;
};

/// Where the picture lands in the device rectangle: one scale for both directions and the origin that centres it.
struct FigureSet3D::Fit {
  float xSign, ySign;
  float scale;
  float xOrigin, yOrigin;
  int top, bottom;  ///< the rectangle's device rows, which a sliding label keeps within
  /// By label: how far across a sliding label moves as it slides; empty for the full move that keeps its distance.
  std::vector<int> steps;

  GDIPOINTtag device(const PicturePoint& p) const {
    return GDIPOINTtag{toDevice(xOrigin + scale * xSign * p.x), toDevice(yOrigin + scale * ySign * p.y)};
  }
  /// The point a label with this box about it hangs on: its projected anchor, moved by its offsets, which run right
  /// and down the picture; a sliding label then moves up or down as far as it must to stay in the rectangle.
  GDIPOINTtag anchor(std::size_t i, const ProjectedLabel& label, const GDIRECTtag& box) const {
    const GDIPOINTtag p = placed(label);
    if (!label.slides) return p;
    const int y = slidTo(p.y, box);
    return {addSat(p.x, steps.empty() ? sidewaysFor(label, y - p.y) : steps[i]), y};
  }
  /// How far across a sliding label moves to keep its distance where it slides.
  int sideways(const ProjectedLabel& label, const GDIRECTtag& box) const {
    const int y = placed(label).y;
    return sidewaysFor(label, slidTo(y, box) - y);
  }
  /// Where a label hangs before it slides.
  GDIPOINTtag placed(const ProjectedLabel& label) const {
    const GDIPOINTtag at = device(label.at);
    return {addSat(at.x, label.xOffset * static_cast<int>(xSign)),
            addSat(at.y, label.yOffset * static_cast<int>(-ySign))};
  }
  /// The row a label hung at `y` slides to so that its box stays within the rectangle.
  int slidTo(int y, const GDIRECTtag& box) const {
    const int low = std::min(box.top, box.bottom), high = std::max(box.top, box.bottom);
    if (addSat(y, high) > bottom) y = bottom - high;
    if (addSat(y, low) < top) y = top - low;
    return y;
  }
  /// The device step across that keeps a label that slid `slid` device rows down as far beyond what it stands
  /// beside as it was: none when the slide carries it away, or when its heading runs straight up or down.
  int sidewaysFor(const ProjectedLabel& label, int slid) const {
    const float down = -ySign * static_cast<float>(slid);  // as the offsets run
    const float lost = -label.awayY * down;
    if (lost <= 0 || std::fabs(label.awayX) < kLeastSideways) return 0;
    return toDevice(xSign * lost / label.awayX);
  }
};

void FigureSet3D::draw(const GDIRECTtag& rect, ZVVect& vect, ZVText&) {
  const float xSign = xIsLeft ? -1.0f : 1.0f, ySign = yIsDown ? -1.0f : 1.0f;
  const Extents extents = measure(xSign, ySign);
  if (extents.xs.empty()) return;
  const Fit fit = fitWithSlides(rect, extents, xSign, ySign);
  std::vector<GDIPOINTtag> points;
  for (const ProjectedFace& wall : walls) drawFace(wall, fit, points, vect);
  std::size_t line = 0;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    line = drawLines(fit, line, i, vect);
    drawFace(faces[i], fit, points, vect);
  }
  drawLines(fit, line, faces.size(), vect);
  drawLabels(fit, extents.labelBoxes, vect);
}

std::vector<GDIRECTtag> FigureSet3D::labelBoxesIn(const GDIRECTtag& rect) const {
  const float xSign = xIsLeft ? -1.0f : 1.0f, ySign = yIsDown ? -1.0f : 1.0f;
  const Extents extents = measure(xSign, ySign);
  if (extents.xs.empty()) return {};
  const Fit fit = fitWithSlides(rect, extents, xSign, ySign);
  std::vector<GDIRECTtag> boxes;
  boxes.reserve(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const GDIRECTtag& box = extents.labelBoxes[i];
    const GDIPOINTtag at = fit.anchor(i, labels[i], box);
    boxes.push_back({addSat(at.x, box.left), addSat(at.y, box.top), addSat(at.x, box.right), addSat(at.y, box.bottom)});
  }
  return boxes;
}

float FigureSet3D::scaleIn(const GDIRECTtag& rect) const {
  const float xSign = xIsLeft ? -1.0f : 1.0f, ySign = yIsDown ? -1.0f : 1.0f;
  const Extents extents = measure(xSign, ySign);
  return extents.xs.empty() ? 0 : fitWithSlides(rect, extents, xSign, ySign).scale;
}

// The figures count by their extreme points; each label by its box about its anchor. Coordinates are turned to
// the device's directions first, so that everything after runs from low device values to high ones.
FigureSet3D::Extents FigureSet3D::measure(float xSign, float ySign) const {
  Extents extents;
  Extent xLow{0, 0, 0}, xHigh = xLow, yLow = xLow, yHigh = xLow;
  bool any = false;
  auto note = [&](const PicturePoint& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const float x = xSign * p.x, y = ySign * p.y;
    if (!any) xLow.at = xHigh.at = x, yLow.at = yHigh.at = y, any = true;
    xLow.at = std::min(xLow.at, x), xHigh.at = std::max(xHigh.at, x);
    yLow.at = std::min(yLow.at, y), yHigh.at = std::max(yHigh.at, y);
  };
  for (const auto* list : {&walls, &faces})
    for (const ProjectedFace& face : *list)
      for (const PicturePoint& p : face.points) note(p);
  for (const ProjectedLine& line : lines)
    if (shows(line)) note(line.from), note(line.to);
  if (any) extents.xs = {xLow, xHigh}, extents.ys = {yLow, yHigh};
  extents.figureExtents = extents.xs.size();
  for (const ProjectedLabel& label : labels) {
    label.text->layout(nullptr);
    GDIRECTtag box;
    label.text->getBoundingBox(0, 0, label.align, box);
    extents.labelBoxes.push_back(box);
    // Offsets run right and down the picture.
    const float dx = xSign * static_cast<float>(label.xOffset), dy = -ySign * static_cast<float>(label.yOffset);
    extents.xs.push_back({xSign * label.at.x, dx + static_cast<float>(std::min(box.left, box.right)),
                          dx + static_cast<float>(std::max(box.left, box.right))});
    // A sliding label counts down the picture by its middle alone: it finds its room by sliding, not by a smaller
    // picture.
    const float low = static_cast<float>(std::min(box.top, box.bottom));
    const float high = static_cast<float>(std::max(box.top, box.bottom));
    const float middle = 0.5f * (low + high);
    extents.ys.push_back({ySign * label.at.y, dy + (label.slides ? middle : low), dy + (label.slides ? middle : high)});
  }
  return extents;
}

// A sliding label that moves across as it slides may then reach past the rectangle's side; the fit is made again
// with its extent across widened by that move, a few times, as the move itself changes with the scale. The widening
// only grows, so that a move once made room for keeps its room.
FigureSet3D::Fit FigureSet3D::fitWithSlides(const GDIRECTtag& rect, const Extents& extents, float xSign,
                                            float ySign) const {
  Fit fit = fitInto(rect, extents, xSign, ySign);
  Extents widened = extents;
  for (int round = 0; round < kSlideRefits; ++round) {
    bool wider = false;
    const std::vector<int> steps = leastSteps(fit, extents);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (!labels[i].slides) continue;
      const float step = xSign * static_cast<float>(steps[i]);
      const Extent& was = extents.xs[extents.figureExtents + i];
      Extent& e = widened.xs[extents.figureExtents + i];
      if (step < 0 && was.before + step < e.before) e.before = was.before + step, wider = true;
      if (step > 0 && was.after + step > e.after) e.after = was.after + step, wider = true;
    }
    if (!wider) break;
    fit = fitInto(rect, widened, xSign, ySign);
  }
  fit.steps = leastSteps(fit, extents);
  return fit;
}

namespace {

bool overlaps(const GDIRECTtag& a, const GDIRECTtag& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

GDIRECTtag movedBy(const GDIRECTtag& box, int x, int y) {
  return {addSat(box.left, x), addSat(box.top, y), addSat(box.right, x), addSat(box.bottom, y)};
}

}  // namespace

// Keeping its distance along the slant, a sliding label may stand far off beyond the end of the labels it slid
// past. It moves across only as far as it must to clear every label that does not slide, by a gap of a quarter of
// its own width, and never further than the full move.
std::vector<int> FigureSet3D::leastSteps(const Fit& fit, const Extents& extents) const {
  std::vector<GDIRECTtag> fixed;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i].slides) continue;
    const GDIPOINTtag at = fit.placed(labels[i]);
    fixed.push_back(movedBy(extents.labelBoxes[i], at.x, at.y));
  }
  std::vector<int> steps(labels.size(), 0);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (!labels[i].slides) continue;
    const GDIRECTtag& box = extents.labelBoxes[i];
    const int full = fit.sideways(labels[i], box);
    steps[i] = full;
    if (full == 0) continue;
    const GDIPOINTtag at = fit.placed(labels[i]);
    const GDIRECTtag slid = movedBy(box, at.x, fit.slidTo(at.y, box));
    const int gap = std::abs(box.right - box.left) / kClearingGapParts;
    // The moves that just clear one of the labels, each tried from the shortest.
    std::vector<int> tries{0};
    for (const GDIRECTtag& other : fixed) {
      const int clear = full > 0 ? other.right + gap - slid.left : slid.right - (other.left - gap);
      if (clear > 0 && clear < std::abs(full)) tries.push_back(clear);
    }
    std::sort(tries.begin(), tries.end());
    for (const int t : tries) {
      const int step = full > 0 ? t : -t;
      const GDIRECTtag moved = movedBy(slid, step, 0);
      const GDIRECTtag wide{addSat(moved.left, -gap), moved.top, addSat(moved.right, gap), moved.bottom};
      if (std::none_of(fixed.begin(), fixed.end(), [&](const GDIRECTtag& o) { return overlaps(wide, o); })) {
        steps[i] = step;
        break;
      }
    }
  }
  return steps;
}

FigureSet3D::Fit FigureSet3D::fitInto(const GDIRECTtag& rect, const Extents& extents, float xSign, float ySign) {
  const float left = static_cast<float>(std::min(rect.left, rect.right));
  const float top = static_cast<float>(std::min(rect.top, rect.bottom));
  const float width = std::fabs(static_cast<float>(rect.right) - static_cast<float>(rect.left));
  const float height = std::fabs(static_cast<float>(rect.bottom) - static_cast<float>(rect.top));
  const auto figures = static_cast<std::ptrdiff_t>(extents.figureExtents);
  const std::vector<Extent> figureXs(extents.xs.begin(), extents.xs.begin() + figures);
  const std::vector<Extent> figureYs(extents.ys.begin(), extents.ys.begin() + figures);
  const float alone = std::min(largestScale(figureXs, width), largestScale(figureYs, height));
  float scale = std::min(largestScale(extents.xs, width), largestScale(extents.ys, height));
  if (std::isfinite(alone)) scale = std::max(scale, kSmallestShare * alone);
  if (!std::isfinite(scale) || scale <= 0) scale = 1;
  return {xSign,
          ySign,
          scale,
          centringOffset(extents.xs, scale, left, width),
          centringOffset(extents.ys, scale, top, height),
          std::min(rect.top, rect.bottom),
          std::max(rect.top, rect.bottom)};
}

void FigureSet3D::drawFace(const ProjectedFace& face, const Fit& fit, std::vector<GDIPOINTtag>& points, ZVVect& vect) {
  const Pen* pen = face.pen.isNull() ? nullptr : &face.pen;
  const Brush* brush = face.brush.isNull() ? nullptr : &face.brush;
  points.clear();
  for (const PicturePoint& p : face.points) points.push_back(fit.device(p));
  const auto n = static_cast<unsigned int>(points.size());
  const bool whole = std::all_of(face.outlined.begin(), face.outlined.end(), [](std::uint8_t e) { return e != 0; });
  // Where a face meets the rest of its surface along an edge that is not drawn (a cut of the ordering, or an edge
  // between the facets of a round side), a hairline of its own colour keeps the background from showing through
  // the seam.
  const bool seamless = brush && brush->style() == BrushStyle::Solid && brush->alpha() == Brush::kOpaque;
  const Pen seam(seamless ? brush->color() : 0, Brush::kOpaque);
  const Pen* fillPen = !whole && seamless ? &seam : nullptr;
  if (whole || !pen) {
    vect.polygon(points.data(), n, whole ? pen : fillPen, brush, nullptr);
    return;
  }
  // A face cut by the ordering shows only the edges it had before the cut.
  if (brush) vect.polygon(points.data(), n, fillPen, brush, nullptr);
  for (std::size_t i = 0; i < points.size(); ++i)
    if (face.outlined[i]) {
      const GDIPOINTtag& a = points[i];
      const GDIPOINTtag& b = points[(i + 1) % points.size()];
      vect.line(a.x, a.y, b.x, b.y, pen, nullptr);
    }
}

std::size_t FigureSet3D::drawLines(const Fit& fit, std::size_t next, std::size_t faces, ZVVect& vect) const {
  for (; next < lines.size() && lines[next].after <= faces; ++next) {
    const ProjectedLine& line = lines[next];
    if (!shows(line)) continue;
    const GDIPOINTtag a = fit.device(line.from), b = fit.device(line.to);
    vect.line(a.x, a.y, b.x, b.y, &line.pen, nullptr);
  }
  return next;
}

void FigureSet3D::drawLabels(const Fit& fit, const std::vector<GDIRECTtag>& labelBoxes, ZVVect& vect) const {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const ProjectedLabel& label = labels[i];
    const GDIRECTtag& box = labelBoxes[i];
    const auto [x, y] = fit.anchor(i, label, box);
    label.text->render(x, y, label.align, nullptr);
    if (textTips_ && !label.text->chars.empty()) {
      vect.setTooltipHotspot(addSat(x, box.left), addSat(y, box.top), addSat(x, box.right), addSat(y, box.bottom),
                             reinterpret_cast<const unsigned short*>(label.text->chars.data()),
                             static_cast<unsigned int>(label.text->chars.size()), nullptr);
    }
  }
}

}  // namespace zvt
