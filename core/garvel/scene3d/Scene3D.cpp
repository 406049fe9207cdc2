/*
 * Implements the scene's object tree, its style and vertex stores, and the debug lines for the
 * box. Ownership runs through unique pointers: a child sits in one group's list and its parent
 * pointer names that group, so a move detaches it from the old group before placing it in the new
 * one. Dividing by a plane walks the same tree and swaps crossing figures for two new ones in
 * place. Styles and vertices are allocated so that references to them survive later additions.
 */
#include "garvel/scene3d/Scene3D.h"

#include <algorithm>

#include "zvt/base/Exception.h"

namespace zvt {

// --- Styles ---------------------------------------------------------------------------------------------------

Style3D::Style3D(const Pen* pen, const Brush* brush, ZVShapeRenderingtag rendering) : rendering_(rendering) {
  if (pen) pen_ = *pen;
  if (brush)
    brush_ = *brush;
  else
    brush_.setNull();
}

Style3D& StyleRegistry3D::createStyle(const Pen* pen, const Brush* brush, ZVShapeRenderingtag rendering) {
  // Each style has its own heap allocation, so the reference returned here stays valid when the
  // vector grows.
  return *styles_.emplace_back(std::make_unique<Style3D>(pen, brush, rendering));
}

// --- The tree -------------------------------------------------------------------------------------------------

Object3D& ComplexObject3D::objectAt(int i) const {
  if (i < 0 || i >= objectCount()) throw Exception(Result::OutOfRange, "ComplexObject3D.objectAt(): invalid index");
  return *children_[static_cast<std::size_t>(i)];
}

std::unique_ptr<Object3D> ComplexObject3D::detach(Object3D& object) {
  // New objects sit at the end of the root, and they are what callers move, so the search runs from the back.
  const auto found =
      std::find_if(children_.rbegin(), children_.rend(), [&](const auto& c) { return c.get() == &object; });
  if (found == children_.rend()) return nullptr;
  std::unique_ptr<Object3D> owned = std::move(*found);
  // A reverse iterator's base() lies one past its element, hence the step before erasing. The
  // pointer was moved out first, because erasing would otherwise delete the object.
  children_.erase(std::next(found).base());
  owned->parent_ = nullptr;
  return owned;
}

void ComplexObject3D::place(int index, std::unique_ptr<Object3D> object) {
  object->parent_ = this;
  children_.insert(children_.begin() + std::clamp(index, 0, objectCount()), std::move(object));
}

// The index is the position after the move: in A, B, C, inserting A at 1 gives B, A, C. All checks
// come before the detach, so a refused call leaves both groups unchanged.
void ComplexObject3D::insertObject(int index, Object3D& object) {
  // Walking up from this group finds the object if it is the group itself or an ancestor; moving
  // it would make a cycle of owners cut off from the tree.
  for (const Object3D* above = this; above; above = above->parent())
    if (above == &object) throw Exception(Result::BadArgument, "A 3D group cannot hold itself");
  if (index < 0 || index > objectCount())
    throw Exception(Result::OutOfRange, "ComplexObject3D.insertObject(): invalid index");
  ComplexObject3D* from = object.parent();
  if (!from) throw Exception(Result::BadArgument, "The 3D object belongs to no scene");
  // Moving within the same group shifts the later positions by one.
  const int at = from == this ? std::min(index, objectCount() - 1) : index;
  place(at, from->detach(object));
}

void ComplexObject3D::addObject(Object3D& object) {
  insertObject(object.parent() == this ? objectCount() - 1 : objectCount(), object);
}

// The pointer that detach() returns is a temporary, and its end deletes the object, so references
// to it or anything below it dangle afterwards.
bool ComplexObject3D::destroyObject(Object3D& object) { return object.parent() == this && detach(object) != nullptr; }

// Hidden children count too, since the draw state is not consulted.
Box3D ComplexObject3D::boundingBox() const {
  Box3D box = Box3D::empty();
  for (const auto& child : children_) box.include(child->boundingBox());
  return box;
}

// A figure that crosses is deleted and replaced by two new ones, so references to it held
// elsewhere become invalid; the others keep their identity.
void ComplexObject3D::divide(const Plane3D& plane) {
  if (!plane.isValid()) return;
  // The tolerance scales with this group's own extent: 500 gives 0.05, and anything up to 1 gives
  // 0.0001. Nested groups work out their own.
  const float tolerance = 1e-4f * std::max(1.0f, boundingBox().extent());
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Object3D& child = *children_[i];
    if (ComplexObject3D* group = child.asGroup()) {
      group->divide(plane);
      continue;
    }
    Figure3D* figure = child.asFigure();
    if (!figure) continue;
    bool crosses = false;
    for (const Face3D& face : figure->faces_)
      crosses |= classify(face.polygon.points, plane, tolerance) == PlaneSide::Both;
    if (!crosses) continue;
    auto front = std::make_unique<Figure3D>(figure->style(), figure->kind());
    auto back = std::make_unique<Figure3D>(figure->style(), figure->kind());
    for (const Face3D& face : figure->faces_) {
      switch (classify(face.polygon.points, plane, tolerance)) {
        case PlaneSide::Front:
        case PlaneSide::On: front->faces_.push_back(face); break;
        case PlaneSide::Back: back->faces_.push_back(face); break;
        case PlaneSide::Both: {
          Face3D f{Polygon3D(), face.twoSided}, b{Polygon3D(), face.twoSided};
          splitPolygon(face.polygon, plane, tolerance, f.polygon, b.polygon);
          // A side left without points adds no face.
          if (!f.polygon.points.empty()) front->faces_.push_back(std::move(f));
          if (!b.polygon.points.empty()) back->faces_.push_back(std::move(b));
          break;
        }
      }
    }
    // The draw states must be copied before the list slot is overwritten below, which deletes the
    // old figure.
    front->setDrawState(figure->drawState());
    back->setDrawState(figure->drawState());
    front->parent_ = back->parent_ = this;
    children_[i] = std::move(front);
    // The increment puts the back part right after the front and leaves the index on it, so the
    // loop does not visit the new part.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(++i), std::move(back));
  }
}

// --- Leaves ---------------------------------------------------------------------------------------------------

Box3D Figure3D::boundingBox() const {
  Box3D box = Box3D::empty();
  for (const Face3D& face : faces_)
    for (const Point3D& p : face.polygon.points) box.include(p);
  return box;
}

Box3D Line3D::boundingBox() const {
  Box3D box = Box3D::empty();
  box.include(from);
  box.include(to);
  return box;
}

Box3D Label3D::boundingBox() const {
  Box3D box = Box3D::empty();
  box.include(at);
  return box;
}

// --- Vertices -------------------------------------------------------------------------------------------------

std::span<Vertex3D> VertexBlock::addVertices(int count) {
  if (count < 1) return {};
  const auto n = static_cast<std::size_t>(count);
  if (n > kChunk) {
    // A long run gets a chunk of its own, kept ahead of the chunk still being filled.
    auto own = std::make_unique<Vertex3D[]>(n);
    Vertex3D* run = own.get();
    // The used count describes the last chunk, so a long run must not become last while another is
    // being filled. With no chunks yet, the count still reads full and the next short run opens a
    // new one.
    chunks_.insert(chunks_.empty() ? chunks_.end() : chunks_.end() - 1, std::move(own));
    return {run, n};
  }
  // A run must be contiguous, so a chunk's tail may stay unused: with 1000 used, a request for 30
  // starts a new chunk and leaves 24 spare.
  if (used_ + n > kChunk) {
    chunks_.push_back(std::make_unique<Vertex3D[]>(kChunk));
    used_ = 0;
  }
  Vertex3D* run = chunks_.back().get() + used_;
  used_ += n;
  return {run, n};
}

Vertex3D& VertexList3D::addVertex(float x, float y, float z) {
  Vertex3D& v = addVertices(1)[0];
  v = Vertex3D(x, y, z);
  numbered_.push_back(&v);
  return v;
}

Vertex3D& VertexList3D::vertex(int i) const {
  if (i < 0 || i >= count()) throw Exception(Result::OutOfRange, "VertexList3D.vertex(): invalid index");
  return *numbered_[static_cast<std::size_t>(i)];
}

// --- The scene ------------------------------------------------------------------------------------------------

Scene3D::Scene3D() : factory_(*this) {}

// The constructor is private, which rules out make_unique.
std::unique_ptr<Scene3D> Scene3D::create() { return std::unique_ptr<Scene3D>(new Scene3D()); }

void Scene3D::setAmbientLight(int level) { ambient_ = std::clamp(level, 0, 255); }

void Scene3D::buildAxis() {
  static const ColorRef colors[] = {0x0000FF, 0x00C000, 0xFF0000};  // x red, y green, z blue
  const Point3D origin(box.x0, box.y0, box.z0);
  const Point3D ends[] = {{box.x1, box.y0, box.z0}, {box.x0, box.y1, box.z0}, {box.x0, box.y0, box.z1}};
  for (int axis = 0; axis < 3; ++axis) {
    const Pen pen(colors[axis], 0);
    Style3D& style = factory_.styleRegistry().createStyle(&pen, nullptr, ZVShapeRenderingtag::Solid);
    // The factory puts the line in the root; adding it here moves it out, so it is not drawn with
    // the chart.
    debug_.addObject(factory_.createLine(origin, ends[axis], style));
  }
}

void Scene3D::buildBoundingBox() {
  Style3D& style = factory_.defaultStyle();
  const float xs[] = {box.x0, box.x1}, ys[] = {box.y0, box.y1}, zs[] = {box.z0, box.z1};
  // Each edge joins two corners that differ in one coordinate: corner bits are x, y, z.
  for (int corner = 0; corner < 8; ++corner)
    for (int bit = 1; bit < 8; bit <<= 1) {
      // Going only from a clear bit to a set one yields each edge once: 8 × 3 / 2 = 12. Corner 5
      // (x and z set) has just bit 2 left, giving the edge to corner 7 along y.
      if (corner & bit) continue;
      const int other = corner | bit;
      const Point3D a(xs[corner & 1], ys[(corner >> 1) & 1], zs[(corner >> 2) & 1]);
      const Point3D b(xs[other & 1], ys[(other >> 1) & 1], zs[(other >> 2) & 1]);
      debug_.addObject(factory_.createLine(a, b, style));
    }
}

}  // namespace zvt
