/*
 * Turns the geometry a shape states into stored data: path calls append fixed-size commands, and
 * figure calls wrap finished paths into passes, kept in call order. Nothing is scaled here and
 * coordinates stay floats; only the text rectangle is converted to integers, on request, under the
 * figure's own rounding rule.
 */
#include "garvel/component/smartarttovect/shapes/Figure.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "garvel/component/smartarttovect/shapes/Guides.h"

namespace smartarttovect {

Path& Path::add(Verb verb, std::initializer_list<float> values) {
  // Slots the verb does not use stay zero; eight values, as a Curve passes, is the most that fits.
  Command command{verb, {}};
  std::copy(values.begin(), values.end(), command.values);
  commands_.push_back(command);
  return *this;
}

Path& Path::lineTo(std::initializer_list<Point> points) {
  for (const Point& point : points) lineTo(point);
  return *this;
}

Path& Path::subPath(std::initializer_list<Point> points) {
  if (points.size() == 0) return *this;
  moveTo(*points.begin());
  for (auto point = points.begin() + 1; point != points.end(); ++point) lineTo(*point);
  return *this;
}

Path polygon(std::initializer_list<Point> points) {
  Path path;
  path.subPath(points).close();
  return path;
}

Path polyline(std::initializer_list<Point> points) {
  Path path;
  path.subPath(points);
  return path;
}

void Figure::solid(Path path) {
  fill(path);
  stroke(std::move(path));
}

void Figure::fill(Path path, PathFillMode mode) { pass(mode, false, {std::move(path)}); }

void Figure::stroke(Path path) { pass(PathFillMode::None, true, {std::move(path)}); }

void Figure::fillAndStroke(Path path, PathFillMode mode) { pass(mode, true, {std::move(path)}); }

void Figure::pass(PathFillMode fill, bool stroke, std::vector<Path> groups) {
  passes_.push_back({fill, stroke, std::move(groups)});
}

GDIRECTtag Figure::textRect(int width, int height) const {
  // The finite test has to come before rounding, which sends NaN to 0 and would collapse a right
  // edge of a 200-wide box to 0 instead of 200.
  auto edge = [this](float value, int boxEdge) {
    if (!std::isfinite(value)) return boxEdge;
    return rounding_ == Rounding::Nearest ? round(value) : truncate(value);
  };
  return {edge(text_.left, 0), edge(text_.top, 0), edge(text_.right, width), edge(text_.bottom, height)};
}

void Figure::clear() {
  passes_.clear();
  text_ = {};
  rounding_ = Rounding::Nearest;
  unclipped_ = false;
  nonZero_ = false;
}

}  // namespace smartarttovect
