/*
 * Replays path commands as integer points in a shared buffer. The build method cuts a path into
 * sub-paths and passes on those whose values are finite; run then feeds them to command one by
 * one, with a look at the next command. Lines go straight to the buffer, while arcs and curves are
 * flattened first, starting where current says the outline stands. That start depends on the
 * buffer's state and on moveTo_, so commands have to arrive in path order.
 */
#include "garvel/component/smartarttovect/shapes/PathBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "garvel/component/smartarttovect/shapes/Guides.h"
#include "zvt/geometry/VArc.h"

namespace smartarttovect {
namespace {

using Verb = Path::Verb;

/// The number of values that each verb uses.
int valueCount(Verb verb) {
  switch (verb) {
    case Verb::Move:
    case Verb::Line: return 2;
    case Verb::Arc:
    case Verb::Quad: return 4;
    case Verb::Cubic: return 6;
    // With a count of zero the finite test looks at no values, so a close never causes its
    // sub-path to be dropped.
    case Verb::Close: return 0;
    case Verb::Curve: return 8;
    case Verb::EllipseArc: return 6;
  }
  return 0;
}

bool isFinite(const Path::Command& command) {
  const int count = valueCount(command.verb);
  return std::all_of(command.values, command.values + count, [](float value) { return std::isfinite(value); });
}

/// A verb that takes the current point as its start, so that a moveTo before it adds no point of its own.
bool startsAtCurrentPoint(const Path::Command* command) {
  // Curve and EllipseArc are absent because they carry their own position and never ask for the
  // current point.
  return command != nullptr &&
         (command->verb == Verb::Arc || command->verb == Verb::Cubic || command->verb == Verb::Quad);
}

}  // namespace

PathBuilder::PathBuilder(zvt::IntPoly& buffer, Figure::Rounding rounding, Quality quality)
    : buffer_(buffer), rounding_(rounding), quality_(std::move(quality)) {}

void PathBuilder::build(const Path& path) {
  // A sub-path runs from one moveTo to the next; each is kept or left out whole.
  const std::span<const Path::Command> commands = path.commands();
  std::size_t begin = 0;
  while (begin < commands.size()) {
    std::size_t end = begin + 1;
    while (end < commands.size() && commands[end].verb != Verb::Move) ++end;
    const std::span<const Path::Command> subPath = commands.subspan(begin, end - begin);
    // The whole sub-path is tested before its first point is written, so a bad value near its end
    // cannot leave half an outline in the buffer.
    if (std::all_of(subPath.begin(), subPath.end(), isFinite)) run(subPath);
    begin = end;
  }
}

void PathBuilder::run(std::span<const Path::Command> commands) {
  for (std::size_t i = 0; i < commands.size(); ++i) {
    command(commands[i], i + 1 < commands.size() ? &commands[i + 1] : nullptr);
  }
}

void PathBuilder::command(const Path::Command& command, const Path::Command* next) {
  const float* v = command.values;
  switch (command.verb) {
    case Verb::Move:
      // The previous sub-path must end before the new point is added, or the two would be joined.
      buffer_.endPoly(false);
      moveTo_ = point(v[0], v[1]);
      if (!startsAtCurrentPoint(next)) buffer_.addPoint(moveTo_.x, moveTo_.y, true);
      break;
    case Verb::Line: {
      const GDIPOINTtag to = point(v[0], v[1]);
      buffer_.addPoint(to.x, to.y, true);
      break;
    }
    case Verb::Arc: arc(current(), v[0], v[1], v[2], v[3]); break;
    case Verb::Cubic: cubic(current(), point(v[0], v[1]), point(v[2], v[3]), point(v[4], v[5])); break;
    case Verb::Quad: quad(current(), point(v[0], v[1]), point(v[2], v[3])); break;
    case Verb::Close: buffer_.endPoly(true); break;
    case Verb::Curve: cubic(point(v[0], v[1]), point(v[2], v[3]), point(v[4], v[5]), point(v[6], v[7])); break;
    case Verb::EllipseArc: {
      const zvt::VArc ellipse(coordinate(v[0]), coordinate(v[1]), coordinate(v[2]), coordinate(v[3]), v[4], v[5], 0,
                              v[6] != 0);
      buffer_.addArc(ellipse, quality_().ellipseSteps);
      break;
    }
  }
}

void PathBuilder::arc(GDIPOINTtag from, float radiusX, float radiusY, float start, float sweep) {
  const zvt::VArc flat(from.x, from.y, start, sweep, coordinate(radiusX), coordinate(radiusY), 0);
  buffer_.addArc(flat, quality_().ellipseSteps);
}

void PathBuilder::cubic(GDIPOINTtag p0, GDIPOINTtag p1, GDIPOINTtag p2, GDIPOINTtag p3) {
  const int n = quality_().bezierSteps;
  // The chord also keeps small step counts away from the division below, where n = 1 would make s3
  // zero.
  if (n <= 2 || (p1 == p0 && p2 == p3)) {
    buffer_.addPoint(p0.x, p0.y, true);
    buffer_.addPoint(p3.x, p3.y, true);
    return;
  }
  // The Bernstein form at t = i / s, scaled by s cubed, so that the ends come out exactly.
  const double s = n - 1;
  const double s3 = s * s * s;
  auto sample = [&](double c0, double c1, double c2, double c3, double i) {
    const double d = s - i;
    return zvt::saturate((c0 * d * d * d + 3 * i * d * (c1 * d + c2 * i) + c3 * i * i * i) / s3);
  };
  // All n slots are reserved at once, so the loop has to fill each of them. The control points are
  // copies, which growth of the buffer cannot disturb.
  GDIPOINTtag* samples = buffer_.addPoints(n);
  for (int i = 0; i < n; ++i) {
    // With n = 5, s is 4 and s3 is 64; at i = 2 the sum comes to (c0 + 3 c1 + 3 c2 + c3) / 8, the
    // curve's midpoint.
    samples[i] = {sample(p0.x, p1.x, p2.x, p3.x, i), sample(p0.y, p1.y, p2.y, p3.y, i)};
  }
}

void PathBuilder::quad(GDIPOINTtag p0, GDIPOINTtag p1, GDIPOINTtag p2) {
  // At least one interval, so even a setting of 0 or 1 steps yields both ends and t never divides
  // by zero; 5 steps give t = 0, 0.25, 0.5, 0.75 and 1.
  const int m = std::max(quality_().bezierSteps - 1, 1);
  auto sample = [](float c0, float c1, float c2, float t) {
    const float u = 1 - t;
    return zvt::saturate(c0 * (u * u) + c1 * (2 * t * u) + c2 * (t * t));
  };
  GDIPOINTtag* samples = buffer_.addPoints(m + 1);
  for (int i = 0; i <= m; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(m);
    samples[i] = {sample(static_cast<float>(p0.x), static_cast<float>(p1.x), static_cast<float>(p2.x), t),
                  sample(static_cast<float>(p0.y), static_cast<float>(p1.y), static_cast<float>(p2.y), t)};
  }
}

int PathBuilder::coordinate(float value) const {
  // 2.7 becomes 3 for a preset and 2 for a custom shape.
  return rounding_ == Figure::Rounding::Nearest ? round(value) : truncate(value);
}

GDIPOINTtag PathBuilder::current() const {
  // The count test also guards the index below, which would be -1 in an empty buffer.
  if (buffer_.newPolyPending() || buffer_.pointCount() == 0) return moveTo_;
  return buffer_.points()[buffer_.pointCount() - 1];
}

}  // namespace smartarttovect
