// The 3D scene that charts build: a tree of objects under one root, the factory that makes them, the styles they are
// drawn with and the lights that shade them.
//
// Every object the factory makes belongs to the scene and starts in the root, so it is drawn even when its maker
// keeps no reference. Groups own their children: adding an object to a group moves it there from wherever it was,
// so it is still drawn exactly once. An object's draw state −1 hides it and everything below it.
//
// Figures are sets of planar faces with one style: a solid, a single polygon, or a wall. Faces keep their points in
// the order that makes their normal point out of the solid (see Geometry3D.h). Lines and labels are drawn unlit and
// unsorted: walls first, then lines, then the faces from far to near, then the labels.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "abi/Records.h"
#include "garvel/scene3d/Geometry3D.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace zvt {

class TextObject;
class ComplexObject3D;
class Figure3D;
class Scene3D;

/// How a style's faces are rendered. Charts pass the number they have: 0 for solids, 3 for surface bands. Both fill
/// and outline alike.
enum class ZVShapeRenderingtag : std::uint32_t { Solid = 0, Bands = 3 };

/// What a face is drawn with. A null pen (style Null) draws no edges and a null brush (style Null) no faces. The
/// light flag is set when a style is made; cleared, its faces keep their plain colour.
class Style3D {
public:
  Style3D(const Pen* pen, const Brush* brush, ZVShapeRenderingtag rendering);

  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  bool hasPen() const { return !pen_.isNull(); }
  bool hasBrush() const { return !brush_.isNull(); }
  ZVShapeRenderingtag rendering() const { return rendering_; }

  /// The one-byte flag: non-zero when the faces are lit.
  std::uint8_t flag = 1;
  bool isLit() const { return flag != 0; }

private:
  Pen pen_;
  Brush brush_;
  ZVShapeRenderingtag rendering_;
};

/// Keeps every style made for a scene for the scene's life, so figures can point at them.
class StyleRegistry3D {
public:
  Style3D& createStyle(const Pen* pen, const Brush* brush, ZVShapeRenderingtag rendering);
  Style3D& createStyle(const Pen* pen, const Brush* brush, std::uint32_t rendering) {
    return createStyle(pen, brush, static_cast<ZVShapeRenderingtag>(rendering));
  }
  std::size_t size() const { return styles_.size(); }

private:
  std::vector<std::unique_ptr<Style3D>> styles_;
};

/// A node of the scene's tree.
class Object3D {
public:
  virtual ~Object3D() = default;
  Object3D(const Object3D&) = delete;
  Object3D& operator=(const Object3D&) = delete;

  /// −1 hides the object; any other value draws it.
  int drawState() const { return drawState_; }
  void setDrawState(int state) { drawState_ = state; }
  bool isHidden() const { return drawState_ == kHidden; }

  /// The group that holds the object; only the root has none.
  ComplexObject3D* parent() const { return parent_; }

  virtual ComplexObject3D* asGroup() { return nullptr; }
  virtual Figure3D* asFigure() { return nullptr; }
  /// Of everything the object draws; empty for nothing.
  virtual Box3D boundingBox() const = 0;

  static constexpr int kHidden = -1;

protected:
  Object3D() = default;

private:
  friend class ComplexObject3D;
  ComplexObject3D* parent_ = nullptr;
  int drawState_ = 0;
};

/// A group: an ordered list of children that it owns.
class ComplexObject3D : public Object3D {
public:
  ComplexObject3D() = default;

  /// Moves the object to the end of this group. An object cannot go into itself or below itself (code 15).
  void addObject(Object3D& object);
  /// Moves the object to position `index` (0 to count) of this group.
  void insertObject(int index, Object3D& object);
  /// Deletes a child and everything below it; false when it is not a child of this group.
  bool destroyObject(Object3D& object);

  int objectCount() const { return static_cast<int>(children_.size()); }
  /// Child i, 0 to count − 1 (code 137 outside).
  Object3D& objectAt(int i) const;

  /// Divides every figure below this group that crosses the plane into its parts on either side, which take the
  /// figure's place, style and draw state; its faces that lie in the plane go with the part in front.
  void divide(const Plane3D& plane);

  ComplexObject3D* asGroup() override { return this; }
  Box3D boundingBox() const override;

private:
  std::unique_ptr<Object3D> detach(Object3D& object);
  void place(int index, std::unique_ptr<Object3D> object);
  friend class Factory3D;

  std::vector<std::unique_ptr<Object3D>> children_;
};

class Group3D final : public ComplexObject3D {};

/// One planar face. A two-sided face is seen from both sides; a one-sided face only from the side its normal
/// points to.
struct Face3D {
  Polygon3D polygon;
  bool twoSided = false;
};

/// What a figure is. Walls are drawn before everything else and need no ordering among themselves: they are sides
/// of the scene's box, seen from inside.
enum class FigureKind { Solid, Wall };

class Figure3D final : public Object3D {
public:
  Figure3D(Style3D& style, FigureKind kind) : style_(&style), kind_(kind) {}

  Style3D& style() const { return *style_; }
  void setStyle(Style3D& style) { style_ = &style; }
  FigureKind kind() const { return kind_; }

  std::span<const Face3D> faces() const { return faces_; }
  void addFace(Face3D face) { faces_.push_back(std::move(face)); }

  /// Turns a figure of one face with area into the prism that the face sweeps along `vector`; false, and the figure
  /// unchanged, when it has another number of faces, no area, or the vector runs within its plane. The flags are
  /// those of the sides (`FaceFlag`).
  bool extrude(const Point3D& vector, unsigned int flags);

  Figure3D* asFigure() override { return this; }
  Box3D boundingBox() const override;

private:
  friend class ComplexObject3D;
  Style3D* style_;
  FigureKind kind_;
  std::vector<Face3D> faces_;
};

/// Flags of the faces that quadrangles and triangles make.
enum class FaceFlag : unsigned int { TwoSided = 0x4 };

/// A line between two points, drawn with its style's pen.
class Line3D final : public Object3D {
public:
  Line3D(const Point3D& from, const Point3D& to, Style3D& style) : from(from), to(to), style(&style) {}
  Box3D boundingBox() const override;

  Point3D from;
  Point3D to;
  Style3D* style;
};

/// A text object drawn at its own size with its align point at the projection of a scene point, moved by offsets
/// in the picture's pixels (x to the right, y down the picture). The text object stays its maker's.
class Label3D final : public Object3D {
public:
  Label3D(const Point3D& at, ZVAlignPointtag align, TextObject& text, float sizeFactor)
      : at(at), align(align), text(&text), sizeFactor(sizeFactor) {}
  /// The anchor only: a label takes no room in the scene.
  Box3D boundingBox() const override;

  void setHorizontalOffset(int dx) { xOffset = dx; }
  void setVerticalOffset(int dy) { yOffset = dy; }

  Point3D at;
  ZVAlignPointtag align;
  TextObject* text;
  /// Callers pass −1: the label keeps the size its text object lays out to.
  float sizeFactor;
  int xOffset = 0;
  int yOffset = 0;
  /// A label that stands beside the picture's side, such as an upright title, keeps within the drawing rectangle by
  /// sliding up or down it; the picture is not made smaller to hold it where it hangs.
  bool slides = false;
  /// The heading, as the offsets run, away from what a sliding label stands beside: a slide that would carry it
  /// back towards that moves it along this heading as well, so that it stays as far beyond as it was placed.
  float awayX = 0, awayY = 0;
};

/// A directional light: its colour (0x00BBGGRR) scaled by its level in percent, falling along its direction.
class Lightsource3D {
public:
  void setColor(ColorRef c) { color = c & 0xFFFFFF; }
  void setLevel(std::uint8_t l) { level = l; }
  void setDirection(float x, float y, float z) { direction = Point3D(x, y, z); }

  ColorRef color = 0xFFFFFF;
  std::uint8_t level = kFullLevel;
  Point3D direction{0, 0, 1};

  static constexpr std::uint8_t kFullLevel = 100;
};

/// Vertices that stay where they are while more are added, handed out in runs.
class VertexBlock {
public:
  /// A run of `count` vertices at (0, 0, 0), valid for the scene's life; a count below 1 gives an empty run.
  std::span<Vertex3D> addVertices(int count);

private:
  static constexpr std::size_t kChunk = 1024;
  std::vector<std::unique_ptr<Vertex3D[]>> chunks_;
  std::size_t used_ = kChunk;  ///< of the last chunk
};

/// The factory's store, with the vertices that addVertex made numbered from 0.
class VertexList3D final : public VertexBlock {
public:
  Vertex3D& addVertex(float x, float y, float z);
  /// Code 137 outside 0 to count − 1.
  Vertex3D& vertex(int i) const;
  int count() const { return static_cast<int>(numbered_.size()); }

private:
  std::vector<Vertex3D*> numbered_;
};

/// Makes the scene's objects. Each new object is appended to the scene's root. Lengths are signed: a negative one
/// runs the other way along its axis.
class Factory3D {
public:
  explicit Factory3D(Scene3D& scene);

  StyleRegistry3D& styleRegistry() { return registry_; }
  /// A black hairline and a light grey fill.
  Style3D& defaultStyle() { return *default_; }
  VertexList3D& vertices() { return vertices_; }

  Group3D& createGroup();

  /// The box from `corner` along the three edges.
  Figure3D& createCuboid(const Point3D& corner, float dx, float dy, float dz, Style3D& style);
  /// Elliptic cylinders from the base centre along the axis; the radii are those across it (y then z for x, x then
  /// z for y). `steps` facets make the round.
  Figure3D& createXCylinder(const Point3D& base, float r1, float r2, float length, Style3D& style, int steps);
  Figure3D& createYCylinder(const Point3D& base, float r1, float r2, float length, Style3D& style, int steps);
  /// The part between distances `from` and `to` of a cone whose base centre is `base` and whose apex lies at
  /// distance `apex`, all measured along the axis from the base centre. At distance t the section is scaled by
  /// 1 − |t / apex|, never below 0; an apex of 0 gives no taper.
  Figure3D& createXConicalFrustum(const Point3D& base, float r1, float r2, float from, float to, float apex,
                                  Style3D& style, int steps);
  Figure3D& createYConicalFrustum(const Point3D& base, float r1, float r2, float from, float to, float apex,
                                  Style3D& style, int steps);
  /// The same for a pyramid whose base is a rectangle of the two widths centred on `base`.
  Figure3D& createXPyramidalFrustum(const Point3D& base, float w1, float w2, float from, float to, float apex,
                                    Style3D& style);
  Figure3D& createYPyramidalFrustum(const Point3D& base, float w1, float w2, float from, float to, float apex,
                                    Style3D& style);
  /// A sector of an elliptic cylinder standing on `centre` and `thickness` high: radius rx along x and rz along z,
  /// from angle `start` through `sweep` (radians; angle t points along (cos t, 0, sin t)). `steps` facets make a
  /// full turn.
  Figure3D& createYPie(const Point3D& centre, float rx, float rz, float thickness, float start, float sweep,
                       Style3D& style, int steps);

  /// Walls: the rectangle from `corner` along the two axes of its plane, seen from the side that `facing` (+1 or −1)
  /// points to along the third axis.
  Figure3D& createXYRectangle(const Point3D& corner, float dx, float dy, int facing, Style3D& style);
  Figure3D& createYZRectangle(const Point3D& corner, float dy, float dz, int facing, Style3D& style);
  Figure3D& createXZRectangle(const Point3D& corner, float dx, float dz, int facing, Style3D& style);

  /// The parallelogram a, b, c, a + c − b, seen from the side that its order makes the front.
  Figure3D& createParallelogram(const Point3D& a, const Point3D& b, const Point3D& c, Style3D& style);
  /// One face of the points in their order.
  Figure3D& createPolygon(const Point3D* points, int count, Style3D& style);
  Figure3D& createQuadrangle(Vertex3D& a, Vertex3D& b, Vertex3D& c, Vertex3D& d, Style3D& style, unsigned int flags);
  Figure3D& createTriangle(Vertex3D& a, Vertex3D& b, Vertex3D& c, Style3D& style, unsigned int flags);

  Line3D& createLine(const Point3D& from, const Point3D& to, Style3D& style);
  Label3D& createXYLabel(const Point3D& at, ZVAlignPointtag align, TextObject* text, float sizeFactor);

  Lightsource3D& createLightsource();

private:
  template <typename T, typename... Args>
  T& make(Args&&... args);
  Figure3D& createFace(std::vector<Point3D> points, Style3D& style, unsigned int flags, FigureKind kind);
  Figure3D& createWall(std::vector<Point3D> points, const Point3D& facing, Style3D& style);

  Scene3D& scene_;
  StyleRegistry3D registry_;
  Style3D* default_;
  VertexList3D vertices_;
};

class Scene3D {
public:
  static std::unique_ptr<Scene3D> create();
  Scene3D(const Scene3D&) = delete;
  Scene3D& operator=(const Scene3D&) = delete;

  /// The box the chart builds in: lower corner (x0, y0, z0), upper corner (x1, y1, z1).
  Box3D box;

  Factory3D& factory() { return factory_; }
  ComplexObject3D& root() { return root_; }
  const ComplexObject3D& root() const { return root_; }

  /// 0 to 255: the light that every lit face receives whatever its direction.
  void setAmbientLight(int level);
  int ambientLight() const { return ambient_; }
  std::span<const std::unique_ptr<Lightsource3D>> lightsources() const { return lights_; }
  void removeLightsources() { lights_.clear(); }

  /// Debug figures: the three axes from the box's lower corner, and the box's twelve edges. They live outside the
  /// root and are drawn only by a figure set whose axis display is on.
  void buildAxis();
  void buildBoundingBox();
  ComplexObject3D& debugFigures() { return debug_; }
  const ComplexObject3D& debugFigures() const { return debug_; }

  static constexpr int kDefaultAmbient = 85;

private:
  Scene3D();
  friend class Factory3D;

  ComplexObject3D root_;
  Factory3D factory_;
  int ambient_ = kDefaultAmbient;
  std::vector<std::unique_ptr<Lightsource3D>> lights_;
  ComplexObject3D debug_;
};

}  // namespace zvt
