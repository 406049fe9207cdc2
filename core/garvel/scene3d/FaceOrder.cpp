#include "garvel/scene3d/FaceOrder.h"

#include <algorithm>
#include <numeric>
#include <variant>

namespace zvt {

namespace {

struct Item {
  FaceToOrder face;
  Plane3D plane;
  Box3D box;
};

Item makeItem(FaceToOrder face) {
  Item item{std::move(face), {}, Box3D::empty()};
  item.plane = Plane3D::of(item.face.polygon.points);
  for (const Point3D& p : item.face.polygon.points) item.box.include(p);
  return item;
}

/// The work still to do: a set to order, or an ordered face to hand out.
using Task = std::variant<std::vector<Item>, Item>;

/// A plane of constant `axis` with every face of `low` at or below it and every other face at or above it.
struct AxisCut {
  int axis = -1;
  float value = 0;
  std::vector<std::size_t> low;  ///< indices into the set, those below
};

/// The most even cut by an axis plane that no face crosses, if there is one.
AxisCut findAxisCut(const std::vector<Item>& items, float tolerance) {
  AxisCut best;
  std::size_t bestBalance = 0;
  std::vector<std::size_t> order(items.size());
  for (int axis = 0; axis < 3; ++axis) {
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return items[a].box.lower(axis) < items[b].box.lower(axis); });
    float reach = items[order[0]].box.upper(axis);
    for (std::size_t k = 1; k < order.size(); ++k) {
      const float next = items[order[k]].box.lower(axis);
      const std::size_t balance = std::min(k, order.size() - k);
      if (reach <= next + tolerance && balance > bestBalance) {
        bestBalance = balance;
        best.axis = axis;
        best.value = (reach + next) / 2;
        best.low.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k));
      }
      reach = std::max(reach, items[order[k]].box.upper(axis));
    }
  }
  return best;
}

/// The number of faces that the face's plane would cut: few cuts keep the partition small.
std::size_t cutsBy(const std::vector<Item>& items, std::size_t splitter, float tolerance) {
  std::size_t cuts = 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (i != splitter && classify(items[i].face.polygon.points, items[splitter].plane, tolerance) == PlaneSide::Both)
      ++cuts;
  return cuts;
}

/// The face among the items whose plane cuts few others; the first face when the sampled ones are all lines, and
/// the item count when there are only lines.
std::size_t chooseSplitter(const std::vector<Item>& items, float tolerance) {
  constexpr std::size_t kCandidates = 8;
  const std::size_t stride = std::max<std::size_t>(1, items.size() / kCandidates);
  std::size_t best = items.size(), bestCuts = static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i < items.size() && bestCuts > 0; i += stride) {
    if (items[i].face.line) continue;
    const std::size_t cuts = cutsBy(items, i, tolerance);
    if (cuts < bestCuts) best = i, bestCuts = cuts;
  }
  if (best < items.size()) return best;
  const auto face = std::find_if(items.begin(), items.end(), [](const Item& item) { return !item.face.line; });
  return static_cast<std::size_t>(face - items.begin());
}

/// Cuts a line that crosses the plane at the crossing.
void splitLine(const FaceToOrder& line, const Plane3D& plane, FaceToOrder& front, FaceToOrder& back) {
  const Point3D& a = line.polygon.points[0];
  const Point3D& b = line.polygon.points[1];
  const float da = plane.distance(a), db = plane.distance(b);
  const Point3D crossing = a + (b - a) * (da / (da - db));
  const bool aInFront = da > 0;
  front = {Polygon3D({aInFront ? a : b, crossing}), line.source, true};
  back = {Polygon3D({crossing, aInFront ? b : a}), line.source, true};
}

/// Pushes the tasks for painting `first`, then `second`: the stack hands out the last pushed first.
void pushInOrder(std::vector<Task>& stack, std::vector<Item> first, std::vector<Item> second) {
  if (!second.empty()) stack.emplace_back(std::move(second));
  if (!first.empty()) stack.emplace_back(std::move(first));
}

void partition(std::vector<Item> items, const View3D& view, float tolerance, std::vector<Task>& stack) {
  const std::size_t s = chooseSplitter(items, tolerance);
  // Lines alone cannot hide one another.
  if (s == items.size()) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) stack.emplace_back(std::move(*it));
    return;
  }
  Item splitter = std::move(items[s]);
  std::vector<Item> front, back, on;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i == s) continue;
    Item& item = items[i];
    switch (classify(item.face.polygon.points, splitter.plane, tolerance)) {
      case PlaneSide::Front: front.push_back(std::move(item)); break;
      case PlaneSide::Back: back.push_back(std::move(item)); break;
      case PlaneSide::On: on.push_back(std::move(item)); break;
      case PlaneSide::Both: {
        FaceToOrder f{Polygon3D(), item.face.source}, b{Polygon3D(), item.face.source};
        if (item.face.line) {
          splitLine(item.face, splitter.plane, f, b);
          front.push_back(makeItem(std::move(f)));
          back.push_back(makeItem(std::move(b)));
          break;
        }
        splitPolygon(item.face.polygon, splitter.plane, tolerance, f.polygon, b.polygon);
        if (!f.polygon.points.empty()) front.push_back(makeItem(std::move(f)));
        if (!b.polygon.points.empty()) back.push_back(makeItem(std::move(b)));
        break;
      }
    }
  }
  // Faces in the splitter's plane cannot hide one another from any viewpoint that sees them; they are painted
  // with the splitter, between the far side and the near side, and the lines in the plane after them.
  const bool eyeInFront = view.eyeSide(splitter.plane) > 0;
  const auto lines = std::stable_partition(on.begin(), on.end(), [](const Item& item) { return !item.face.line; });
  on.insert(lines, std::move(splitter));
  std::vector<Item>& farSide = eyeInFront ? back : front;
  std::vector<Item>& nearSide = eyeInFront ? front : back;
  if (!nearSide.empty()) stack.emplace_back(std::move(nearSide));
  for (auto it = on.rbegin(); it != on.rend(); ++it) stack.emplace_back(std::move(*it));
  if (!farSide.empty()) stack.emplace_back(std::move(farSide));
}

void order(std::vector<Item> items, const View3D& view, float tolerance, std::vector<Task>& stack) {
  if (items.size() == 1) {
    stack.emplace_back(std::move(items[0]));
    return;
  }
  AxisCut cut = findAxisCut(items, tolerance);
  if (cut.axis < 0) {
    partition(std::move(items), view, tolerance, stack);
    return;
  }
  std::vector<std::uint8_t> isLow(items.size(), 0);
  for (std::size_t i : cut.low) isLow[i] = 1;
  std::vector<Item> low, high;
  for (std::size_t i = 0; i < items.size(); ++i) (isLow[i] ? low : high).push_back(std::move(items[i]));
  // The viewer above the plane sees the low side behind the high one.
  if (view.eyeSide(cut.axis, cut.value) >= 0)
    pushInOrder(stack, std::move(low), std::move(high));
  else
    pushInOrder(stack, std::move(high), std::move(low));
}

}  // namespace

std::vector<FaceToOrder> orderFarToNear(std::vector<FaceToOrder> faces, const View3D& view, float tolerance) {
  std::vector<FaceToOrder> ordered;
  if (faces.empty()) return ordered;
  std::vector<Item> items;
  items.reserve(faces.size());
  for (FaceToOrder& face : faces) items.push_back(makeItem(std::move(face)));
  std::vector<Task> stack;
  stack.emplace_back(std::move(items));
  while (!stack.empty()) {
    Task task = std::move(stack.back());
    stack.pop_back();
    if (Item* done = std::get_if<Item>(&task))
      ordered.push_back(std::move(done->face));
    else
      order(std::move(std::get<std::vector<Item>>(task)), view, tolerance, stack);
  }
  return ordered;
}

}  // namespace zvt
