#include "garvel/component/vecttosvg/ZVVectToSVGAdapter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>

#include "abi/DrawingLayer.h"
#include "garvel/component/vecttosvg/DrawGraphic.h"
#include "garvel/interfaces/ObjectPlacement.h"
#include "garvel/interfaces/PageTransform.h"
#include "garvel/support/PageInfo.h"
#include "garvel/support/QualitySettings.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/device/BitmapPixels.h"
#include "zvt/device/LineEnds.h"
#include "zvt/geometry/ClipSegment.h"
#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/VArc.h"

namespace vecttosvg {

using zvt::Matrix;
using zvt::SVGAttribute;
using zvt::TransformStack;

namespace {

constexpr char kObjectGroup[] = "zvt-xfobject";
constexpr char kGeneralGroup[] = "zvt-xfgeneral";
constexpr char kFlipGroup[] = "zvt-xfinvert";
constexpr char kSymbolGroup[] = "zvt-xfsymbol";
constexpr char kFrameGroup[] = "zvt-framescale";
constexpr char kEmbedGroup[] = "zvt-embedscale";
/// How far a flattened arc may stray from the true one, in pixels of the page at its own size, as on the screen.
constexpr double kArcFlatnessPixels = 0.2;
constexpr double kPixelsPerInch = 96;
/// The most points per whole turn that an arc is flattened to.
constexpr int kMostArcSteps = 1 << 16;
constexpr std::uint32_t kFrameLocation = 2;  // the only frame location an embedded object can be placed at
constexpr ColorRef kPlaceholderGrey = 0x7F7F7F;
constexpr std::uint32_t kDrawnByHost = 0;
constexpr std::uint32_t kDrawnByHostToo = 270;
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalvesPi = 4.712389f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kArcSteps = 360;                // points per whole turn of a flattened arc
constexpr double kEvenScaleTolerance = 1e-3;  // how far a transform's axes may part before a stroke shows it

bool has(std::uint32_t flags, EmbeddedObjectFlag flag) { return (flags & static_cast<std::uint32_t>(flag)) != 0; }

/// The stack's own maps in a stack of its own, without the parent link: a copy must not outlive what it points at.
void copyOwn(const TransformStack* from, TransformStack& to) {
  to.reset();
  if (!from || from->isIdentity()) return;
  for (const Matrix& matrix : from->matrices()) to.pushMatrix(matrix);
}

ZVTDPOINTtag transformPoint(const std::vector<Matrix>& list, ZVTDPOINTtag point) {
  for (auto m = list.rbegin(); m != list.rend(); ++m) point = m->apply(point.x, point.y);
  return point;
}

/// The one map that a list of steps makes: the last step acts first.
Matrix productOf(const std::vector<Matrix>& list) {
  Matrix product;
  for (const Matrix& step : list) product = product * step;
  return product;
}

/// The map that undoes another; none for one that flattens the plane.
std::optional<Matrix> inverseOf(const Matrix& m) {
  const double determinant = m.a * m.d - m.b * m.c;
  if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12) return std::nullopt;
  const double a = m.d / determinant, b = -m.b / determinant, c = -m.c / determinant, d = m.a / determinant;
  return Matrix{a, b, c, d, -(a * m.tx + c * m.ty), -(b * m.tx + d * m.ty)};
}

void mapFigures(std::vector<std::vector<GDIPOINTtag>>& figures, const Matrix& m) {
  for (auto& figure : figures) {
    for (GDIPOINTtag& point : figure) point = m.apply(point);
  }
}

GDIRECTtag boundsOf(const GDIPOINTtag* points, unsigned count) {
  if (count == 0) return {};
  GDIRECTtag rect{points[0].x, points[0].y, points[0].x, points[0].y};
  for (unsigned i = 1; i < count; ++i) {
    rect.left = std::min(rect.left, points[i].x);
    rect.top = std::min(rect.top, points[i].y);
    rect.right = std::max(rect.right, points[i].x);
    rect.bottom = std::max(rect.bottom, points[i].y);
  }
  return rect;
}

/// The box of a rectangle given by any two opposite corners.
ShapeBox boxOf(const GDIRECTtag& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
          zvt::absSat(zvt::subSat(rect.right, rect.left)), zvt::absSat(zvt::subSat(rect.bottom, rect.top))};
}

/// A shape's box as the groups of `toPage` carry it onto the page: a brush keeps to the box and follows the groups.
ShapeBox pageBox(ShapeBox box, const Matrix& toPage) {
  box.placement = toPage * box.placement;
  return box;
}

ShapeBox ellipseBox(int cx, int cy, int rx, int ry) {
  return {zvt::subSat(cx, rx), zvt::subSat(cy, ry), zvt::mulSat(rx, 2), zvt::mulSat(ry, 2)};
}

zvt::String hexadecimal(unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%x", value);
  return buffer;
}

using Figures = std::vector<std::vector<GDIPOINTtag>>;

Figures figuresOf(const zvt::StyledPoly& poly) {
  Figures figures;
  const GDIPOINTtag* points = poly.points();
  for (const int count : poly.countSpan()) {
    figures.emplace_back(points, points + count);
    points += count;
  }
  return figures;
}

/// One figure, with a point equal to the one before it left out.
Figures figureOf(const GDIPOINTtag* points, unsigned count) {
  Figures figures(1);
  for (unsigned i = 0; i < count; ++i)
    if (figures[0].empty() || figures[0].back().x != points[i].x || figures[0].back().y != points[i].y)
      figures[0].push_back(points[i]);
  return figures;
}

// --- shapes that an element cannot give -------------------------------------------------------------------------

/// Whether a rectangle or an ellipse of this extent needs a path: readers leave out an element of no width or no
/// height, which the screen draws as its pen's line, and an element's size cannot hold an extent over an integer.
bool needsPath(std::int64_t width, std::int64_t height) {
  constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
  return width == 0 || height == 0 || width > kLargest || height > kLargest;
}

/// A rectangle's outline, from its top-left corner round clockwise as the page shows it, with quarter-ellipse
/// corners of radii rx and ry when both are above 0.
zvt::SVGWriter::Path rectPath(const GDIRECTtag& r, int rx, int ry) {
  const float left = static_cast<float>(std::min(r.left, r.right)),
              right = static_cast<float>(std::max(r.left, r.right));
  const float top = static_cast<float>(std::min(r.top, r.bottom)),
              bottom = static_cast<float>(std::max(r.top, r.bottom));
  zvt::SVGWriter::Path path;
  if (rx <= 0 || ry <= 0) {
    path.moveTo(left, top, false);
    path.lineTo(right, top, false);
    path.lineTo(right, bottom, false);
    path.lineTo(left, bottom, false);
  } else {
    const float x = static_cast<float>(rx), y = static_cast<float>(ry);
    const auto corner = [&](float toX, float toY) { path.arc(x, y, 0, false, true, toX, toY); };
    path.moveTo(left + x, top, false);
    path.lineTo(right - x, top, false);
    corner(right, top + y);
    path.lineTo(right, bottom - y, false);
    corner(right - x, bottom);
    path.lineTo(left + x, bottom, false);
    corner(left, bottom - y);
    path.lineTo(left, top + y, false);
    corner(left + x, top);
  }
  path.closepath();
  return path;
}

/// An ellipse of no width or no height: the line across it, there and back.
zvt::SVGWriter::Path flatEllipsePath(int cx, int cy, int rx, int ry) {
  zvt::SVGWriter::Path path;
  path.moveTo(static_cast<float>(zvt::subSat(cx, rx)), static_cast<float>(zvt::subSat(cy, ry)), false);
  path.lineTo(static_cast<float>(zvt::addSat(cx, rx)), static_cast<float>(zvt::addSat(cy, ry)), false);
  path.closepath();
  return path;
}

/// The figures of an ended path's outline, moved, added to `to`; those that return to their start closed.
void addMoved(SVGPath& to, const SVGPath& from, int dx, int dy) {
  for (auto figure : figuresOf(from.outline())) {
    for (GDIPOINTtag& point : figure) point = {zvt::addSat(point.x, dx), zvt::addSat(point.y, dy)};
    to.polyline(figure.data(), static_cast<unsigned>(figure.size()));
    if (figure.size() > 2 && figure.front().x == figure.back().x && figure.front().y == figure.back().y)
      to.closeSubpath();
    else
      to.finishSubpath();
  }
}

std::size_t pointsIn(const Figures& figures) {
  std::size_t total = 0;
  for (const auto& figure : figures) total += figure.size();
  return total;
}

// --- embedded graphics -------------------------------------------------------------------------------------------

/// A push acts on the graphic before those pushed earlier, so the steps go on in the reverse of their order.
void pushSteps(const std::vector<Matrix>& steps, TransformStack& stack) {
  for (auto m = steps.rbegin(); m != steps.rend(); ++m) stack.pushMatrix(*m);
}

/// The owner of the page's current device, when it has one of the kind that hears of embedded graphics.
void* graphicOwner(ZQRDGENINFOtag* block) {
  const auto currentDevice = zvt::PageInfo(block).get<std::uint64_t>(zvt::PageField::CurrentDeviceContext);
  return currentDevice ? Win32VGetHandleParentByType(reinterpret_cast<const void*>(currentDevice), kGraphicOwnerType)
                       : nullptr;
}

void notifyGraphicOwner(void* owner, int entry) {
  const Win32VObject* object = owner ? Win32VGetHandlePointerFunc(owner) : nullptr;
  if (!object || !object->operations || !object->operations[entry]) return;
  reinterpret_cast<HandleOwnerEntry::NoticeFunc>(object->operations[entry])(owner, kEmbeddedGraphicNotice, 0);
}

}  // namespace

// --- clip path entries -------------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::ClipPathInfo::generateId(unsigned section, unsigned number) {
  id = "clip" + std::to_string(section) + "." + std::to_string(number);
  reference = "url(#" + id + ")";
}

void ZVVectToSVGAdapter::ClipPathInfo::applyPathToBoundingRect(SVGPath& path) {
  const GDIRECTtag& bounds = path.objectBoundingRect();
  if (!hasRectangle) {
    rect = bounds;
    hasRectangle = true;
    return;
  }
  rect.left = std::min(rect.left, bounds.left);
  rect.top = std::min(rect.top, bounds.top);
  rect.right = std::max(rect.right, bounds.right);
  rect.bottom = std::max(rect.bottom, bounds.bottom);
}

// SVG readers differ on a clipPath of several children: some fill each child by its own rule and unite the regions,
// others join the children into one path filled by the last child's rule, where overlapping children cancel under
// even-odd. The two agree when every child fills nonzero with a winding number of 1 in its region and 0 outside,
// all running the same way round, and every region can be written so. A union with a member of too many corners to
// trace keeps each member's own rule.
void ZVVectToSVGAdapter::ClipPathInfo::windUnionAlike() {
  if (paths.size() < 2 ||
      !std::all_of(paths.begin(), paths.end(), [](const auto& path) { return path->canFillNonzero(); }))
    return;
  const bool clockwise = paths.front()->turning() > 0;
  for (const auto& path : paths) path->fillNonzeroRunning(clockwise);
}

void ZVVectToSVGAdapter::ClipPathInfo::write(zvt::ZVSVG& defs) {
  if (written) return;
  windUnionAlike();
  defs.beginClipPath(id.c_str());
  for (const auto& path : paths)
    for (const zvt::SVGWriter::Path& piece : path->pieces()) {
      defs.path(piece);
      if (path->fillMode() == ZVPolyFillModetag::Alternate)
        defs.setAttribute(SVGAttribute::ClipRule, "evenodd");
      else if (path->fillMode() == ZVPolyFillModetag::Winding)
        defs.setAttribute(SVGAttribute::ClipRule, "nonzero");
    }
  defs.endClipPath();
  written = true;
}

// --- the frame ---------------------------------------------------------------------------------------------------

ZVVectToSVGAdapter::ZVVectToSVGAdapter(unsigned section, zvt::ZVSVG& svg, StyleTracker& styles, zvt::Log* log)
    : section_(section), styles_(styles), log_(log), svg_(svg) {}

ZVVectToSVGAdapter::~ZVVectToSVGAdapter() { reset(); }

void ZVVectToSVGAdapter::reset() {
  shapeCount_ = pointCount_ = pathCount_ = 0;
  clipPaths_.clear();
  objectMatrices_.clear();
  generalMatrices_.clear();
  flipMatrices_.clear();
  lastEnded_.reset();
  pathStack_.clear();
  textClipping_ = objectGroupsOpen_ = generalGroupsOpen_ = flipGroupsOpen_ = false;
  clipGroupsOpen_ = 0;
}

bool ZVVectToSVGAdapter::limitExceeded() const {
  const auto over = [](int limit, int count) { return limit > 0 && count > limit; };
  return over(shapeLimit_, shapeCount_) || over(pointLimit_, pointCount_) || over(pathLimit_, pathCount_);
}

bool ZVVectToSVGAdapter::count(int shapes, std::int64_t points) {
  shapeCount_ = zvt::addSat(shapeCount_, shapes);
  pointCount_ = zvt::saturate(std::int64_t{pointCount_} + points);
  return !suppressed();
}

void ZVVectToSVGAdapter::warn(std::string_view message) const {
  if (log_) log_->logWarning(message);
}

void ZVVectToSVGAdapter::unimplemented(std::string_view operation) const {
  warn(std::string("Unimplemented method in VectTOSVGAdapter: ") + std::string(operation));
}

SVGPath* ZVVectToSVGAdapter::plainPath() const {
  if (pathStack_.empty() || dynamic_cast<SVGClipPath*>(pathStack_.back().get())) return nullptr;
  return pathStack_.back().get();
}

SVGClipPath* ZVVectToSVGAdapter::clipPath() const {
  return pathStack_.empty() ? nullptr : dynamic_cast<SVGClipPath*>(pathStack_.back().get());
}

Matrix ZVVectToSVGAdapter::groupsMap(bool withObject) const {
  ZVTDPOINTtag origin{0, 0};
  ZVTDPOINTtag xAxis{1, 0};
  ZVTDPOINTtag yAxis{0, 1};
  for (ZVTDPOINTtag* point : {&origin, &xAxis, &yAxis}) {
    if (withObject && !objectMatrices_.empty()) *point = transformPoint(objectMatrices_, *point);
    if (!generalMatrices_.empty()) *point = transformPoint(generalMatrices_, *point);
  }
  return {xAxis.x - origin.x, xAxis.y - origin.y, yAxis.x - origin.x, yAxis.y - origin.y, origin.x, origin.y};
}

ZVVectToSVGAdapter::Axes ZVVectToSVGAdapter::unitAxes(bool withObject) const {
  const Matrix map = groupsMap(withObject);
  return {{map.a, map.b}, {map.c, map.d}};
}

void ZVVectToSVGAdapter::applyPenScale(bool withObject) {
  if (penScale_ != 0 && penScaleWithObject_ == withObject) return;
  // The scale is the longer of the two unit axes as the groups carry them: a turn keeps both at length 1, and a plain
  // scale gives the larger of its two factors.
  const auto [xAxis, yAxis] = unitAxes(withObject);
  penScale_ = static_cast<float>(std::max(std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)));
  penScaleWithObject_ = withObject;
  if (StyleTracker::Context* context = styles_.current()) context->setPenScale(penScale_);
}

bool ZVVectToSVGAdapter::strokesUnevenly(const zvt::Pen* pen, bool withObject) const {
  if (currentSymbol_ || !pen || pen->isNull() || pen->drawMode() == zvt::DrawMode::NoOperation) return false;
  if (generalMatrices_.empty() && (!withObject || objectMatrices_.empty())) return false;
  // A stroke inside the groups grows with them: evenly only where they turn and scale alike along every direction.
  const auto [xAxis, yAxis] = unitAxes(withObject);
  const double across = std::hypot(xAxis.x, xAxis.y);
  const double down = std::hypot(yAxis.x, yAxis.y);
  const double slant = xAxis.x * yAxis.x + xAxis.y * yAxis.y;
  return std::abs(across - down) > kEvenScaleTolerance * std::max(across, down) ||
         std::abs(slant) > kEvenScaleTolerance * across * down;
}

// An image tile is laid out over the box of the shape as it is written; a gradient keeps to the shape's own box,
// which the groups map onto the page with the shape, and a hatch's tiles follow the groups as inside them.
template <typename AddShape>
ShapeBox ZVVectToSVGAdapter::mappedBox(SVGPath& mapped, const zvt::Brush* brush, bool withObject,
                                       AddShape addShape) const {
  const bool followsGroups =
      brush && (brush->style() == zvt::BrushStyle::Gradient || brush->style() == zvt::BrushStyle::Hatched);
  if (!followsGroups) return boxOf(mapped.objectBoundingRect());
  SVGPath own;
  addShape(own);
  ShapeBox box = boxOf(own.objectBoundingRect());
  box.placement = groupsMap(withObject);
  return box;
}

template <typename AddShape>
bool ZVVectToSVGAdapter::writeMapped(const zvt::Pen* pen, const zvt::Brush* brush, const TransformStack* transform,
                                     bool withObject, AddShape addShape) {
  if (!strokesUnevenly(pen, withObject)) return false;
  if (suppressed()) return true;
  // The shape goes through the groups' matrices into the page's own units and is written outside those groups, so
  // that its stroke is as wide along every side as the pen, as the screen draws it.
  TransformStack groups;
  for (const Matrix& matrix : generalMatrices_) groups.pushMatrix(matrix);
  if (withObject)
    for (const Matrix& matrix : objectMatrices_) groups.pushMatrix(matrix);
  SVGPath mapped;
  mapped.objectTransformChanged(&groups);
  addShape(mapped);
  if (!count(1, mapped.outline().pointCount())) return true;
  writeOnPage(mapped.path(), pen, brush, mappedBox(mapped, brush, withObject, addShape), transform);
  return true;
}

void ZVVectToSVGAdapter::writeOnPage(const zvt::SVGWriter::Path& path, const zvt::Pen* pen, const zvt::Brush* brush,
                                     const ShapeBox& box, const TransformStack* transform) {
  StyleTracker::Context* context = styles_.current();
  if (context) context->setPenScale(1);
  penScale_ = 0;  // the groups' scale holds again for the next element
  if (!styles_.buildStyle(pen, brush, box, transform, svg_)) return;
  enableObjectTransforms(false);
  enableGeneralTransforms(false);
  enableClipPath(true);
  enableFlipTransforms(true);
  svg_.path(path);
  finishElement();
}

bool ZVVectToSVGAdapter::prepareElement(const zvt::Pen* pen, const zvt::Brush* brush, const ShapeBox& box,
                                        const TransformStack* transform, bool withObject) {
  applyPenScale(withObject);
  if (!styles_.buildStyle(pen, brush, box, transform, svg_)) return false;
  restoreTransformsAndClipping(withObject);
  return true;
}

void ZVVectToSVGAdapter::writePath(const zvt::SVGWriter::Path& path, const zvt::Pen* pen, const zvt::Brush* brush,
                                   const ShapeBox& box, const TransformStack* transform, bool withObject) {
  if (!prepareElement(pen, brush, box, transform, withObject)) return;
  svg_.path(path);
  finishElement();
}

// --- transform groups --------------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::collectTransforms(const TransformStack* stack, std::vector<Matrix>& list) {
  if (!stack || stack->isIdentity()) return;
  for (const Matrix& matrix : stack->matrices())
    if (!matrix.isIdentity()) list.push_back(matrix);
}

void ZVVectToSVGAdapter::switchGroups(bool on, bool& flag, const std::vector<Matrix>& list, const char* id) {
  if (on == flag) return;
  flag = on;
  if (on) {
    for (const Matrix& matrix : list) svg_.beginGroup(&matrix, id, nullptr);
  } else {
    for (std::size_t i = 0; i < list.size(); ++i) svg_.endGroup();
  }
}

void ZVVectToSVGAdapter::enableObjectTransforms(bool on) {
  switchGroups(on, objectGroupsOpen_, objectMatrices_, kObjectGroup);
}
void ZVVectToSVGAdapter::enableGeneralTransforms(bool on) {
  switchGroups(on, generalGroupsOpen_, generalMatrices_, kGeneralGroup);
}
void ZVVectToSVGAdapter::enableFlipTransforms(bool on) { switchGroups(on, flipGroupsOpen_, flipMatrices_, kFlipGroup); }

void ZVVectToSVGAdapter::restoreTransformsAndClipping(bool withObject) {
  if (currentSymbol_) return;
  enableClipPath(true);
  enableFlipTransforms(true);
  enableGeneralTransforms(true);
  if (withObject) enableObjectTransforms(true);
}

void ZVVectToSVGAdapter::suspendTransformsAndClipping() {
  enableObjectTransforms(false);
  enableGeneralTransforms(false);
  enableFlipTransforms(false);
  enableClipPath(false);
}

void ZVVectToSVGAdapter::end_vector_section() {
  objectTransformChanged(nullptr, nullptr);
  generalTransformChanged(nullptr, nullptr);
  flipTransformChanged(nullptr, nullptr);
  // The clip groups close with the section too, so that every group opened is closed.
  enableClipPath(false);
}

void ZVVectToSVGAdapter::objectTransformChanged(const TransformStack* object, const TransformStack*) {
  copyOwn(object, objectTransform_);
  if (SVGPath* path = openPath()) path->objectTransformChanged(&objectTransform_);
  enableObjectTransforms(false);
  objectMatrices_.clear();
  collectTransforms(object, objectMatrices_);
  penScale_ = 0;
}

void ZVVectToSVGAdapter::generalTransformChanged(const TransformStack* general, const TransformStack*) {
  suspendTransformsAndClipping();
  generalMatrices_.clear();
  collectTransforms(general, generalMatrices_);
  penScale_ = 0;
}

void ZVVectToSVGAdapter::flipTransformChanged(const TransformStack* flip, const TransformStack*) {
  if (sectionType_ == 8) return;  // such sections are drawn unflipped
  copyOwn(flip, flipTransform_);
  suspendTransformsAndClipping();
  flipMatrices_.clear();
  collectTransforms(flip, flipMatrices_);
}

// --- hidden groups and text --------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::beginGroup(int, int, int, int, bool hidden) {
  groupStack_.push_back(hidden || hidden_);
  hidden_ = groupStack_.back();
}

void ZVVectToSVGAdapter::endGroup() {
  if (groupStack_.empty()) throw zvt::Exception(Result::OutOfRange, "ArrayList.remove(): invalid parameter");
  groupStack_.pop_back();
  hidden_ = !groupStack_.empty() && groupStack_.back();
}

void ZVVectToSVGAdapter::startText() {
  if (!frameWrapper_ || !clippingEnabled_ || clipPaths_.empty() || textClipping_) return;
  textClipping_ = true;
  GDIRECTtag rect = clipPaths_.front()->rect;
  for (const auto& clip : clipPaths_) {
    rect.left = std::min(rect.left, clip->rect.left);
    rect.top = std::min(rect.top, clip->rect.top);
    rect.right = std::max(rect.right, clip->rect.right);
    rect.bottom = std::max(rect.bottom, clip->rect.bottom);
  }
  frameWrapper_->applyClippingRect(rect);
}

void ZVVectToSVGAdapter::endText() {
  if (!frameWrapper_ || !textClipping_) return;
  textClipping_ = false;
  frameWrapper_->removeClipping();
}

// A bitmap is a PNG image over its target, mirrored where the target's corners are; the groups turn and move it
// with the page as every other element. A record the screen would refuse draws nothing here either.
void ZVVectToSVGAdapter::bitmap(int x1, int y1, int x2, int y2, const tagSOBITMAPHEADER& header,
                                const unsigned char* bits, unsigned int size, const unsigned int* palette,
                                unsigned int paletteCount, const TransformStack*) {
  if (openPath() || suppressed() || x1 == x2 || y1 == y2) return;
  const std::optional<zvt::BitmapPixels> pixels = zvt::bitmapPixels(header, bits, size, palette, paletteCount);
  if (!pixels || !count(1, 4)) return;
  const zvt::String reference = styles_.imageResource(*pixels);
  if (reference.empty()) return;
  restoreTransformsAndClipping(true);
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = zvt::absSat(zvt::subSat(x2, x1)), height = zvt::absSat(zvt::subSat(y2, y1));
  const bool flipX = x2 < x1, flipY = y2 < y1;
  if (flipX || flipY) {
    const zvt::Matrix flip{flipX ? -1.0 : 1.0,
                           0,
                           0,
                           flipY ? -1.0 : 1.0,
                           flipX ? 2.0 * left + width : 0.0,
                           flipY ? 2.0 * top + height : 0.0};
    svg_.beginGroup(&flip, nullptr, nullptr);
  }
  svg_.image(reference.c_str(), left, top, width, height);
  if (flipX || flipY) svg_.endGroup();
}

// --- what is not written -----------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::rect(int, int, int, int, const zvt::RectBorderStyle&, const TransformStack*) {
  unimplemented("rect");
}
void ZVVectToSVGAdapter::floodFill(int, int, unsigned int, const TransformStack*) { unimplemented("floodFill"); }
void ZVVectToSVGAdapter::setPixel(int, int, unsigned int, const TransformStack*) { unimplemented("setPixel"); }

void ZVVectToSVGAdapter::addClipRegion(const GDIPOINTtag*, unsigned int, ZVClipModetag, ZVPolyFillModetag,
                                       const TransformStack*) {
  unimplemented("addClipRegion");
}
void ZVVectToSVGAdapter::addClipRegion(const GDIPOINTtag*, const unsigned int*, unsigned int, ZVClipModetag,
                                       ZVPolyFillModetag, const TransformStack*) {
  unimplemented("addClipRegion[2]");
}
void ZVVectToSVGAdapter::symbol(const zvt::Symbol&, const TransformStack*) { unimplemented("symbol"); }
void ZVVectToSVGAdapter::drawMarker(int, int, unsigned int, unsigned int, const TransformStack*) {
  unimplemented("drawMarker");
}

// --- shapes ------------------------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::line(int x1, int y1, int x2, int y2, const zvt::Pen* pen, const TransformStack*) {
  if (SVGPath* path = openPath()) {
    path->line(x1, y1, x2, y2);
    return;
  }
  if (pen && pen->hasLineEnds()) {
    const GDIPOINTtag ends[] = {{x1, y1}, {x2, y2}};
    polylineWithLineEnds(figureOf(ends, 2), *pen, nullptr, {}, true);
    return;
  }
  if (writeMapped(pen, nullptr, nullptr, true, [&](SVGPath& p) { p.line(x1, y1, x2, y2); })) return;
  const GDIPOINTtag ends[] = {{x1, y1}, {x2, y2}};
  if (writeSquareDot(ends, 2, pen) || writeCut(ends, 2, pen)) return;
  if (!count(1, 2) || !prepareElement(pen, nullptr, {}, nullptr, true)) return;
  svg_.line(x1, y1, x2, y2);
  finishElement();
}

void ZVVectToSVGAdapter::rect(int left, int top, int right, int bottom, const zvt::Pen* pen, const zvt::Brush* brush,
                              const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->rect(left, top, right, bottom);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) { p.rect(left, top, right, bottom); })) return;
  const int w = zvt::absSat(zvt::subSat(right, left));
  const int h = zvt::absSat(zvt::subSat(bottom, top));
  const ShapeBox box{std::min(left, right), std::min(top, bottom), w, h};
  if (needsPath(std::abs(std::int64_t{right} - left), std::abs(std::int64_t{bottom} - top))) {
    if (count(1, 2)) writePath(rectPath({left, top, right, bottom}, 0, 0), pen, brush, box, transform, true);
    return;
  }
  if (!count(1, 2) || !prepareElement(pen, brush, box, transform, true)) return;
  svg_.rect(std::min(left, right), std::min(top, bottom), w, h);
  finishElement();
}

void ZVVectToSVGAdapter::roundrect(int left, int top, int right, int bottom, int rx, int ry, const zvt::Pen* pen,
                                   const zvt::Brush* brush, const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->roundrect(left, top, right, bottom, rx, ry);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) { p.roundrect(left, top, right, bottom, rx, ry); }))
    return;
  const int w = zvt::absSat(zvt::subSat(right, left));
  const int h = zvt::absSat(zvt::subSat(bottom, top));
  const ShapeBox box{std::min(left, right), std::min(top, bottom), w, h};
  if (needsPath(std::abs(std::int64_t{right} - left), std::abs(std::int64_t{bottom} - top))) {
    if (count(1, 2)) writePath(rectPath({left, top, right, bottom}, rx, ry), pen, brush, box, transform, true);
    return;
  }
  if (!count(1, 2) || !prepareElement(pen, brush, box, transform, true)) return;
  // The corner sizes arrive as the radii of the corner ellipse.
  svg_.roundRect(std::min(left, right), std::min(top, bottom), w, h, rx, ry);
  finishElement();
}

void ZVVectToSVGAdapter::arc(const zvt::VArc& arc, const zvt::Pen* pen, const TransformStack*) {
  if (SVGPath* path = openPath()) {
    path->arc(arc);
    return;
  }
  if (suppressed()) return;
  if (pen && pen->hasLineEnds()) {
    zvt::StyledPoly flattened;
    flattened.addArc(arc, kArcSteps);
    polylineWithLineEnds(figureOf(flattened.points(), static_cast<unsigned>(flattened.pointCount())), *pen, nullptr, {},
                         true);
    return;
  }
  if (writeMapped(pen, nullptr, nullptr, true, [&](SVGPath& p) { p.arc(arc); })) return;
  if (writeCutArc(arc, pen)) return;
  if (!count(1, 2)) return;
  zvt::SVGWriter::Path path;
  path.moveTo(arc.startPoint().x, arc.startPoint().y, false);
  appendArc(path, arc, ArcFlags::Strict);
  writePath(path, pen, nullptr, {}, nullptr, true);
}

void ZVVectToSVGAdapter::pie(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush,
                             const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->pie(arc);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) { p.pie(arc); })) return;
  if (suppressed() || !count(1, 4)) return;
  const GDIRECTtag box = arc.boundingRect();
  zvt::SVGWriter::Path path;
  path.moveTo(arc.startPoint().x, arc.startPoint().y, false);
  appendArc(path, arc, ArcFlags::Strict);
  path.lineTo(arc.centre().x, arc.centre().y, false);
  path.lineTo(arc.startPoint().x, arc.startPoint().y, false);
  writePath(path, pen, brush, boxOf(box), transform, true);
}

void ZVVectToSVGAdapter::chord(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush,
                               const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->chord(arc);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) { p.chord(arc); })) return;
  if (suppressed() || !count(1, 3)) return;
  const GDIRECTtag box = arc.boundingRect();
  zvt::SVGWriter::Path path;
  path.moveTo(arc.startPoint().x, arc.startPoint().y, false);
  appendArc(path, arc, ArcFlags::Strict);
  path.lineTo(arc.startPoint().x, arc.startPoint().y, false);
  writePath(path, pen, brush, boxOf(box), transform, true);
}

void ZVVectToSVGAdapter::circle(int cx, int cy, int radius, const zvt::Pen* pen, const zvt::Brush* brush,
                                const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->ellipse(cx, cy, radius, radius);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) { p.ellipse(cx, cy, radius, radius); })) return;
  const int size = zvt::mulSat(radius, 2);
  if (!count(1, 1) ||
      !prepareElement(pen, brush, {zvt::subSat(cx, radius), zvt::subSat(cy, radius), size, size}, transform, true))
    return;
  svg_.circle(cx, cy, radius);
  finishElement();
}

void ZVVectToSVGAdapter::ellipse(int cx, int cy, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush,
                                 const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->ellipse(cx, cy, rx, ry);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) { p.ellipse(cx, cy, rx, ry); })) return;
  if (rx == 0 || ry == 0) {
    if (count(1, 1))
      writePath(flatEllipsePath(cx, cy, rx, ry), pen, brush, ellipseBox(cx, cy, rx, ry), transform, true);
    return;
  }
  if (!count(1, 1) || !prepareElement(pen, brush, ellipseBox(cx, cy, rx, ry), transform, true)) return;
  svg_.ellipse(cx, cy, rx, ry);
  finishElement();
}

void ZVVectToSVGAdapter::ellipse(int cx, int cy, int x1, int y1, int x2, int y2, const zvt::Pen* pen,
                                 const zvt::Brush* brush, const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->ellipse(cx, cy, x1, y1, x2, y2);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) { p.ellipse(cx, cy, x1, y1, x2, y2); })) return;
  const int r1 = zvt::Geometry::distanceBetweenPoints(cx, cy, x1, y1);
  const int r2 = zvt::Geometry::distanceBetweenPoints(cx, cy, x2, y2);
  const float angle = zvt::Geometry::angleBetweenPoints(cx, cy, x1, y1);
  // The element's own box, before its turn: a quarter turn writes the radii swapped, without one.
  const bool across = angle == kHalfPi || angle == kThreeHalvesPi;
  const ShapeBox box = across ? ellipseBox(cx, cy, r2, r1) : ellipseBox(cx, cy, r1, r2);
  if (!count(1, 1) || !prepareElement(pen, brush, box, transform, true)) return;
  if (across) {
    svg_.ellipse(cx, cy, r2, r1);
  } else {
    svg_.ellipse(cx, cy, r1, r2);
    if (angle != 0 && angle != kPi) {
      // A turn about the centre; mirrored axes mirror it.
      const double sx = chunkerInfo_ && chunkerInfo_->xIsLeft() ? -1 : 1;
      const double sy = chunkerInfo_ && chunkerInfo_->yIsUp() ? -1 : 1;
      const Matrix turn = Matrix::about(cx, cy, Matrix::scaling(sx, sy) * Matrix::rotation(angle));
      svg_.setMatrixAttribute(SVGAttribute::Transform, turn);
    }
  }
  finishElement();
}

void ZVVectToSVGAdapter::quadBezierLine(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen,
                                        const TransformStack* transform) {
  if (count > 1) quadBezierLine(points[0], points + 1, count - 1, pen, transform);
}

void ZVVectToSVGAdapter::cubicBezierLine(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen,
                                         const TransformStack* transform) {
  if (count > 1) cubicBezierLine(points[0], points + 1, count - 1, pen, transform);
}

void ZVVectToSVGAdapter::quadBezierLine(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned int n,
                                        const zvt::Pen* pen, const TransformStack*) {
  if (SVGPath* path = openPath()) {
    path->quadBezierLine(start, points, n);
    return;
  }
  if (pen && pen->hasLineEnds()) return curveWithLineEnds(start, points, n, false, *pen);
  if (writeMapped(pen, nullptr, nullptr, true, [&](SVGPath& p) { p.quadBezierLine(start, points, n); })) return;
  if (suppressed() || n < 2 || !count(1, n)) return;
  zvt::SVGWriter::Path path;
  path.moveTo(start.x, start.y, false);
  for (unsigned i = 0; i + 1 < n; i += 2)
    path.quadBezier(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, false);
  writePath(path, pen, nullptr, {}, nullptr, true);
}

void ZVVectToSVGAdapter::cubicBezierLine(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned int n,
                                         const zvt::Pen* pen, const TransformStack*) {
  if (SVGPath* path = openPath()) {
    path->cubicBezierLine(start, points, n);
    return;
  }
  if (pen && pen->hasLineEnds()) return curveWithLineEnds(start, points, n, true, *pen);
  if (writeMapped(pen, nullptr, nullptr, true, [&](SVGPath& p) { p.cubicBezierLine(start, points, n); })) return;
  if (suppressed() || n < 3 || !count(1, n)) return;
  zvt::SVGWriter::Path path;
  path.moveTo(start.x, start.y, false);
  for (unsigned i = 0; i + 2 < n; i += 3)
    path.cubicBezier(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x, points[i + 2].y,
                     false);
  writePath(path, pen, nullptr, {}, nullptr, true);
}

void ZVVectToSVGAdapter::curveWithLineEnds(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned int n,
                                           bool cubic, const zvt::Pen& pen) {
  // Line ends sit on the curve's flattened ends, as the screen draws them: flattened as finely as it is.
  std::vector<GDIPOINTtag> curve{start};
  curve.insert(curve.end(), points, points + n);
  zvt::StyledPoly flattened;
  const double tolerance = zvt::QualitySettings::curveTolerance(chunkerInfo_ ? chunkerInfo_->vectorHDPI() : 0);
  flattened.addBezier(curve, cubic, zvt::QualitySettings::MAX_BEZIER_STEPS, tolerance);
  polylineWithLineEnds(figureOf(flattened.points(), static_cast<unsigned>(flattened.pointCount())), pen, nullptr, {},
                       true);
}

void ZVVectToSVGAdapter::quadBezierShape(const GDIPOINTtag* points, unsigned int n, const zvt::Pen* pen,
                                         const zvt::Brush* brush, const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->quadBezierShape(points, n);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) {
        p.quadBezierShape(points, n);
        p.closeSubpath();
      }))
    return;
  if (suppressed() || n < 2 || !count(1, n)) return;
  zvt::SVGWriter::Path path;
  path.moveTo(points[0].x, points[0].y, false);
  for (unsigned i = 1; i + 1 < n; i += 2)
    path.quadBezier(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, false);
  if (points[n - 1].x != points[0].x || points[n - 1].y != points[0].y) path.lineTo(points[0].x, points[0].y, false);
  writePath(path, pen, brush, boxOf(boundsOf(points, n)), transform, true);
}

void ZVVectToSVGAdapter::cubicBezierShape(const GDIPOINTtag* points, unsigned int n, const zvt::Pen* pen,
                                          const zvt::Brush* brush, const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->cubicBezierShape(points, n);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) {
        p.cubicBezierShape(points, n);
        p.closeSubpath();
      }))
    return;
  if (suppressed() || n < 3 || !count(1, n)) return;
  zvt::SVGWriter::Path path;
  path.moveTo(points[0].x, points[0].y, false);
  for (unsigned i = 1; n > 3 && i + 2 < n; i += 3)
    path.cubicBezier(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x, points[i + 2].y,
                     false);
  if (points[n - 1].x != points[0].x || points[n - 1].y != points[0].y) path.lineTo(points[0].x, points[0].y, false);
  writePath(path, pen, brush, boxOf(boundsOf(points, n)), transform, true);
}

void ZVVectToSVGAdapter::polyline(const GDIPOINTtag* points, unsigned int n, const zvt::Pen* pen,
                                  const TransformStack*) {
  if (SVGPath* path = openPath()) {
    path->polyline(points, n);
    return;
  }
  if (pen && pen->hasLineEnds()) {
    polylineWithLineEnds(Figures{std::vector<GDIPOINTtag>(points, points + n)}, *pen, nullptr, {}, true);
    return;
  }
  if (writeMapped(pen, nullptr, nullptr, true, [&](SVGPath& p) { p.polyline(points, n); })) return;
  if (writeSquareDot(points, n, pen) || writeCut(points, n, pen)) return;
  if (!count(1, n) || !prepareElement(pen, nullptr, {}, nullptr, true)) return;
  svg_.beginPolyline();
  finishElement();
  svg_.points(points, n);
  svg_.endPolyline();
}

void ZVVectToSVGAdapter::polygon(const GDIPOINTtag* points, unsigned int n, const zvt::Pen* pen,
                                 const zvt::Brush* brush, const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->polygon(points, n);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) {
        p.polygon(points, n);
        p.closeSubpath();
      }))
    return;
  if (!count(1, n) || !prepareElement(pen, brush, boxOf(boundsOf(points, n)), transform, true)) return;
  svg_.beginPolygon();
  finishElement();
  svg_.points(points, n);
  svg_.endPolygon();
}

void ZVVectToSVGAdapter::polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                                     const zvt::Pen* pen, const zvt::Brush* brush, const TransformStack* transform) {
  if (SVGPath* path = openPath()) {
    path->polyPolygon(points, counts, polygons);
    return;
  }
  if (writeMapped(pen, brush, transform, true, [&](SVGPath& p) { p.polyPolygon(points, counts, polygons); })) return;
  if (suppressed()) return;
  std::int64_t total = 0;
  for (unsigned i = 0; i < polygons; ++i) total += counts[i];
  if (!count(1, total)) return;
  zvt::SVGWriter::Path path;
  const GDIPOINTtag* ring = points;
  for (unsigned i = 0; i < polygons; ++i) {
    if (counts[i] > 0) {
      path.moveTo(ring[0].x, ring[0].y, false);
      for (unsigned k = 1; k < counts[i]; ++k) path.lineTo(ring[k].x, ring[k].y, false);
      path.closepath();
    }
    ring += counts[i];
  }
  writePath(path, pen, brush, boxOf(boundsOf(points, static_cast<unsigned>(std::min<std::int64_t>(total, UINT32_MAX)))),
            transform, true);
}

void ZVVectToSVGAdapter::endPolygon() {
  // Ends the figure of the open path, so that the next one does not join it with a line.
  if (SVGPath* path = openPath()) path->finishSubpath();
}

std::optional<ZVVectToSVGAdapter::Box> ZVVectToSVGAdapter::strokeCover() const {
  if (!chunkerInfo_ || currentSymbol_) return std::nullopt;
  const GDIRECTtag page = coverOf(chunkerInfo_->vectorBoundingRect());
  const Matrix toPage = groupsMap(true);
  const std::optional<Matrix> fromPage = toPage.isIdentity() ? Matrix{} : inverseOf(toPage);
  if (!fromPage) return std::nullopt;
  // The cover as the groups' units hold it: the box around its corners taken back through them.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  Box box{kNone, kNone, -kNone, -kNone};
  for (const GDIPOINTtag corner : {GDIPOINTtag{page.left, page.top}, GDIPOINTtag{page.right, page.top},
                                   GDIPOINTtag{page.left, page.bottom}, GDIPOINTtag{page.right, page.bottom}}) {
    const ZVTDPOINTtag p = fromPage->apply(static_cast<double>(corner.x), static_cast<double>(corner.y));
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
  }
  return box;
}

bool ZVVectToSVGAdapter::writeCut(const GDIPOINTtag* points, unsigned int n, const zvt::Pen* pen) {
  const std::optional<Box> cover = strokeCover();
  if (!cover || !points || n < 2) return false;
  const auto inside = [&](const GDIPOINTtag& p) {
    return p.x >= cover->left && p.x <= cover->right && p.y >= cover->top && p.y <= cover->bottom;
  };
  if (std::all_of(points, points + n, inside)) return false;
  if (suppressed()) return true;
  // Readers that keep coordinates in single precision or in fixed point lose a segment that reaches too far past the
  // page: each is cut to the cover, where the part of it that shows lies, as the screen cuts it to the device.
  zvt::SVGWriter::Path path;
  bool open = false;
  ZVTDPOINTtag last{};
  std::int64_t written = 0;
  for (unsigned int i = 0; i + 1 < n; ++i) {
    ZVTDPOINTtag a{static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
    ZVTDPOINTtag b{static_cast<double>(points[i + 1].x), static_cast<double>(points[i + 1].y)};
    const bool whole = inside(points[i + 1]);
    if (!zvt::clipSegment(a, b, *cover)) {
      open = false;
      continue;
    }
    if (!open || a.x != last.x || a.y != last.y) path.moveTo(static_cast<float>(a.x), static_cast<float>(a.y), false);
    path.lineTo(static_cast<float>(b.x), static_cast<float>(b.y), false);
    written += 2;
    open = whole;
    last = b;
  }
  if (written == 0 || !count(1, written)) return true;
  writePath(path, pen, nullptr, {}, nullptr, true);
  return true;
}

bool ZVVectToSVGAdapter::writeCutArc(const zvt::VArc& arc, const zvt::Pen* pen) {
  const std::optional<Box> cover = strokeCover();
  if (!cover) return false;
  const GDIPOINTtag& centre = arc.centre();
  const double radius = std::max(arc.radiusX(), arc.radiusY());
  const bool within = centre.x - radius >= cover->left && centre.x + radius <= cover->right &&
                      centre.y - radius >= cover->top && centre.y + radius <= cover->bottom;
  if (within) return false;
  // An arc that reaches past the cover is flattened as finely as the screen flattens it at the page's own size, and
  // cut: readers rebuild an arc from its end points, and ends that single precision puts a little off an ellipse
  // this large give another ellipse.
  const double tolerance = kArcFlatnessPixels * (chunkerInfo_ ? chunkerInfo_->vectorHDPI() : 0) / kPixelsPerInch;
  const double step = 2 * std::sqrt(2 * std::max(tolerance, 1.0) / std::max(radius, 1.0));
  const int steps = static_cast<int>(std::min(std::ceil(2 * std::numbers::pi / step), double{kMostArcSteps}));
  zvt::StyledPoly flattened;
  flattened.addArc(arc, std::max(steps, kArcSteps));
  return writeCut(flattened.points(), static_cast<unsigned>(flattened.pointCount()), pen);
}

bool ZVVectToSVGAdapter::writeSquareDot(const GDIPOINTtag* points, unsigned int n, const zvt::Pen* pen) {
  if (!pen || pen->isNull() || pen->endCap() != zvt::PenEndCap::Square || !points || n == 0) return false;
  if (!std::all_of(points, points + n, [&](const GDIPOINTtag& p) { return p == points[0]; })) return false;
  if (suppressed() || !count(1, 4)) return true;
  // Readers give a line of no length no square caps: the square they make is filled instead, along the axes of the
  // units it is written in, as wide as the pen is written.
  applyPenScale(true);
  const double scale = penScale_ != 0 ? penScale_ : 1;
  const auto half = static_cast<float>(std::max(pen->width() / scale, 1.0) / 2);
  const auto x = static_cast<float>(points[0].x), y = static_cast<float>(points[0].y);
  zvt::SVGWriter::Path path;
  path.moveTo(x - half, y - half, false);
  path.lineTo(x + half, y - half, false);
  path.lineTo(x + half, y + half, false);
  path.lineTo(x - half, y + half, false);
  path.closepath();
  writePath(path, nullptr, &pen->brush(), {}, nullptr, true);
  return true;
}

void ZVVectToSVGAdapter::polylineWithLineEnds(const Figures& figures, const zvt::Pen& pen, const zvt::Brush* brush,
                                              const ShapeBox& box, bool withObject) {
  if (suppressed() || pointsIn(figures) == 0) return;
  // The decorations shorten the line to stop inside them.
  Figures line = figures;
  zvt::Pen startPen = pen;
  zvt::Pen endPen = pen;
  Figures startShape;
  Figures endShape;
  applyPenScale(withObject);
  // Decorations are sized on the page, as the screen sizes them, so that a scale of one axis neither shrinks nor
  // flattens them: the line goes out to the page, gets its decorations there and comes back with them. Under a map
  // that flattens the plane they stay inside, sized by the pen's scale.
  Matrix toPage = productOf(generalMatrices_);
  if (withObject) toPage = toPage * productOf(objectMatrices_);
  const std::optional<Matrix> fromPage = toPage.isIdentity() ? std::nullopt : inverseOf(toPage);
  const StyleTracker::Context* context = styles_.current();
  double scale = context && context->penScale() != 0 ? 1.0 / context->penScale() : 1.0;
  if (fromPage) {
    mapFigures(line, toPage);
    scale = 1;
  }
  const double unitsPerInch = chunkerInfo_ ? chunkerInfo_->vectorHDPI() : 0;
  const bool xIsLeft = chunkerInfo_ && chunkerInfo_->xIsLeft();
  const bool yIsUp = chunkerInfo_ && chunkerInfo_->yIsUp();
  // The decorations sit on the ends of the whole line: its first figure's start and its last figure's end.
  const auto& start = pen.lineStart();
  const auto& end = pen.lineEnd();
  if (start && !line.front().empty())
    zvt::LineEndToPoly(*start, unitsPerInch).renderLineStart(line.front(), startShape, startPen, scale, xIsLeft, yIsUp);
  if (end && !line.back().empty())
    zvt::LineEndToPoly(*end, unitsPerInch).renderLineEnd(line.back(), endShape, endPen, scale, xIsLeft, yIsUp);
  // Groups that would stretch the pen along one direction are left out: the line and its decorations stay on the
  // page, where the pen has its own width along every side, as the other shapes under such groups do.
  const bool onPage = fromPage && strokesUnevenly(&pen, withObject);
  if (fromPage && !onPage) {
    for (Figures* figures : {&line, &startShape, &endShape}) mapFigures(*figures, *fromPage);
  }
  const ShapeBox lineBox = onPage ? pageBox(box, toPage) : box;

  if (count(1, static_cast<std::int64_t>(pointsIn(line)))) {
    zvt::SVGWriter::Path path;
    for (const auto& figure : line) {
      for (std::size_t i = 0; i < figure.size(); ++i)
        i == 0 ? path.moveTo(figure[i].x, figure[i].y, false) : path.lineTo(figure[i].x, figure[i].y, false);
      // A figure of one point is the dot that its pen's caps draw, as on the screen: a segment of no length.
      if (figure.size() == 1) path.lineTo(figure[0].x, figure[0].y, false);
    }
    onPage ? writeOnPage(path, &pen, brush, lineBox, nullptr)
           : writePath(path, &pen, brush, lineBox, nullptr, withObject);
  }
  renderLineEnd(startShape, startPen, pen.brush(), withObject, onPage);
  renderLineEnd(endShape, endPen, pen.brush(), withObject, onPage);
}

void ZVVectToSVGAdapter::renderLineEnd(const Figures& decoration, const zvt::Pen& pen, const zvt::Brush& brush,
                                       bool withObject, bool onPage) {
  const std::size_t total = pointsIn(decoration);
  if (total == 0) return;
  zvt::SVGWriter::Path path;
  std::vector<GDIPOINTtag> all;
  for (const auto& figure : decoration) {
    if (figure.empty()) continue;
    path.moveTo(figure[0].x, figure[0].y, false);
    for (std::size_t i = 1; i < figure.size(); ++i) path.lineTo(figure[i].x, figure[i].y, false);
    path.closepath();
    all.insert(all.end(), figure.begin(), figure.end());
  }
  if (!count(1, static_cast<std::int64_t>(total))) return;
  const ShapeBox box = boxOf(boundsOf(all.data(), static_cast<unsigned>(all.size())));
  onPage ? writeOnPage(path, &pen, &brush, box, nullptr) : writePath(path, &pen, &brush, box, nullptr, withObject);
}

// --- paths -------------------------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::beginPath(const TransformStack* transform) {
  if (!currentSymbol_) enableObjectTransforms(false);
  pathStack_.push_back(std::make_unique<SVGPath>());
  pathStack_.back()->objectTransformChanged(currentSymbol_ ? nullptr : &objectTransform_);
  pathStack_.back()->beginPath(transform);
}

void ZVVectToSVGAdapter::finishSubpath() {
  if (SVGPath* path = plainPath()) path->finishSubpath();
}

void ZVVectToSVGAdapter::closeSubpath() {
  if (SVGPath* path = plainPath())
    path->closeSubpath();
  else
    warn("Not in a path at closeSubpath");
}

void ZVVectToSVGAdapter::setPathPen(const zvt::Pen* pen) {
  if (SVGPath* path = plainPath())
    path->setPathPen(pen);
  else
    warn("Not in a path at setPathPen");
}

void ZVVectToSVGAdapter::endPath() {
  if (!plainPath()) {
    warn("Not in a path at endPath");
    return;
  }
  pathStack_.back()->endPath();
  lastEnded_ = std::move(pathStack_.back());
  pathStack_.pop_back();
}

void ZVVectToSVGAdapter::drawPath(int dx, int dy, const zvt::Pen* pen, const zvt::Brush* brush,
                                  const TransformStack* transform) {
  if (!lastEnded_) {
    warn("No active path at drawPath");
    return;
  }
  pathCount_ = zvt::addSat(pathCount_, 1);
  if (suppressed() || lastEnded_->path().isEmpty()) return;
  if (openPath()) {
    unimplemented("drawPath (in path)");
    return;
  }
  const GDIRECTtag bounds = lastEnded_->objectBoundingRect();
  const bool decorated = pen && pen->hasLineEnds();
  if (!decorated && writeMapped(pen, brush, transform, false, [&](SVGPath& p) { addMoved(p, *lastEnded_, dx, dy); }))
    return;
  if (!decorated && !count(1, lastEnded_->outline().pointCount())) return;
  // The path holds the object transform already: its groups close, the others open, and the move encloses only
  // the path.
  applyPenScale(false);
  if (!decorated && !styles_.buildStyle(pen, brush, boxOf(bounds), transform, svg_)) return;
  enableObjectTransforms(false);
  restoreTransformsAndClipping(false);
  const bool moved = dx != 0 || dy != 0;
  if (decorated && strokesUnevenly(pen, false)) {
    // The line leaves the groups for the page, so the move cannot enclose it: it moves the points instead.
    Figures figures = figuresOf(lastEnded_->outline());
    mapFigures(figures, Matrix::translation(dx, dy));
    ShapeBox box = boxOf(bounds);
    box.left = zvt::addSat(box.left, dx);
    box.top = zvt::addSat(box.top, dy);
    polylineWithLineEnds(figures, *pen, brush, box, false);
    return;
  }
  if (moved) {
    const Matrix shift = Matrix::translation(dx, dy);
    svg_.beginGroup(&shift, nullptr, nullptr);
  }
  if (decorated) {
    polylineWithLineEnds(figuresOf(lastEnded_->outline()), *pen, brush, boxOf(bounds), false);
  } else {
    svg_.path(lastEnded_->path());
    finishElement();
  }
  if (moved) svg_.endGroup();
}

// --- clip paths --------------------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keep,
                                       const TransformStack* transform) {
  enableObjectTransforms(false);
  auto clip = std::make_unique<SVGClipPath>();
  clip->beginClipPath(mode, fillMode, keep, transform);
  pathStack_.push_back(std::move(clip));
}

void ZVVectToSVGAdapter::finishClipSubpath() {
  if (SVGClipPath* clip = clipPath())
    clip->finishClipSubpath();
  else
    warn("not in a clip path at finishSubpath");
}

void ZVVectToSVGAdapter::closeClipSubpath() {
  if (SVGClipPath* clip = clipPath())
    clip->closeClipSubpath();
  else
    warn("not in a clip path at closeClipSubpath");
}

void ZVVectToSVGAdapter::endClipPath() {
  SVGClipPath* clip = clipPath();
  if (!clip) {
    warn("not in a clip path at endClipPath");
    return;
  }
  clip->endClipPath();
  std::unique_ptr<SVGClipPath> ended(static_cast<SVGClipPath*>(pathStack_.back().release()));
  pathStack_.pop_back();
  setActiveClipPath(std::move(ended));
}

void ZVVectToSVGAdapter::clipToPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, const TransformStack* transform) {
  pathCount_ = zvt::addSat(pathCount_, 1);
  if (suppressed() || !lastEnded_) return;
  setActiveClipPath(std::make_unique<SVGClipPath>(*lastEnded_, mode, fillMode, true, transform));
}

// The clip region in force is the intersection of the entries, each a clipPath element and so the union of its
// paths; with no entry, everything. Union joins the path to the last entry. Intersect nests a new entry inside the
// others, and so does difference, with the path turned inside out. Exclusive-or is one even-odd outline of the path
// and the region, which can be said when the region is one path or everything. Copy starts the region anew.
void ZVVectToSVGAdapter::setActiveClipPath(std::unique_ptr<SVGClipPath> clip) {
  if (suppressed()) return;
  const ZVClipModetag mode = clip->clipMode();
  if (!clip->keep() || mode == ZVClipModetag::Copy) clearClipRegion();
  if (mode == ZVClipModetag::Difference) clip->invertWithin(clipCover(*clip));
  if (mode == ZVClipModetag::Xor) joinExclusively(*clip);
  if (clipPaths_.empty() || mode != ZVClipModetag::Union) clipPaths_.push_back(std::make_unique<ClipPathInfo>());
  ClipPathInfo& entry = *clipPaths_.back();
  ++clipCounter_;
  // A definition once written clips what was drawn under it; a path that joins later makes a new one, numbered from
  // the counter, for what follows.
  if (entry.id.empty() || entry.written) {
    entry.generateId(section_, static_cast<unsigned>(clipCounter_));
    entry.written = false;
  }
  entry.applyPathToBoundingRect(*clip);
  entry.paths.push_back(std::move(clip));
  // Its group must open outside the transform groups: they close now and reopen inside it.
  suspendTransformsAndClipping();
}

void ZVVectToSVGAdapter::joinExclusively(SVGClipPath& clip) {
  const bool onePath = clipPaths_.size() == 1 && clipPaths_.front()->paths.size() == 1;
  if (onePath) {
    clipPaths_.front()->paths.front()->windOnce();
    clip.joinEvenOdd(*clipPaths_.front()->paths.front());
    clearClipRegion();
    return;
  }
  if (!clipPaths_.empty() && !exclusiveClipWarned_) {
    exclusiveClipWarned_ = true;
    warn("Exclusive-or of a clip path with a clip region of several paths is written as their difference");
  }
  clip.invertWithin(clipCover(clip));
}

GDIRECTtag ZVVectToSVGAdapter::clipCover(SVGClipPath& clip) const {
  return coverOf(chunkerInfo_ ? chunkerInfo_->vectorBoundingRect() : clip.objectBoundingRect());
}

GDIRECTtag ZVVectToSVGAdapter::coverOf(const GDIRECTtag& bounds) {
  // Whatever the section draws, turned or mirrored on its page: its bounds, and as much again on every side.
  const int margin = std::max(zvt::absSat(zvt::subSat(bounds.right, bounds.left)),
                              zvt::absSat(zvt::subSat(bounds.bottom, bounds.top)));
  return {zvt::subSat(std::min(bounds.left, bounds.right), margin),
          zvt::subSat(std::min(bounds.top, bounds.bottom), margin),
          zvt::addSat(std::max(bounds.left, bounds.right), margin),
          zvt::addSat(std::max(bounds.top, bounds.bottom), margin)};
}

void ZVVectToSVGAdapter::clearClipRegion() {
  suspendTransformsAndClipping();
  clipPaths_.clear();
}

void ZVVectToSVGAdapter::setClipping(unsigned int on) {
  // The groups in force change with the switch: what is open closes, and the next element opens what now holds.
  suspendTransformsAndClipping();
  clippingEnabled_ = on != 0;
}

void ZVVectToSVGAdapter::enableClipPath(bool on) {
  if (on && !suppressed()) {
    if (!clippingEnabled_ || clipPaths_.empty()) return;
    for (std::size_t i = static_cast<std::size_t>(clipGroupsOpen_); i < clipPaths_.size(); ++i) {
      ClipPathInfo& entry = *clipPaths_[i];
      entry.write(svg_.definitions());
      svg_.beginGroup(nullptr, nullptr, entry.reference.c_str());
      ++clipGroupsOpen_;
    }
    return;
  }
  for (; clipGroupsOpen_ > 0; --clipGroupsOpen_) svg_.endGroup();
}

// --- symbols -----------------------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::beginSymbol(unsigned int id, int x1, int y1, int x2, int y2, const zvt::Pen* pen,
                                     const zvt::Brush* brush, const TransformStack* transform) {
  if (currentSymbol_) {
    if (log_) log_->logError("Already in a symbol at beginSymbol");
    return;
  }
  if (suppressed()) return;
  suspendTransformsAndClipping();
  enableFlipTransforms(false);
  auto entry = std::make_unique<SymbolInfo>();
  entry->id = id;
  entry->name = "symbol" + std::to_string(section_) + "." + hexadecimal(id);
  entry->rect = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  currentSymbol_ = entry.get();
  symbols_.push_back(std::move(entry));
  styles_.buildStyle(pen, brush, boxOf({x1, y1, x2, y2}), nullptr, svg_);
  svg_.beginSymbol(currentSymbol_->name.c_str(), currentSymbol_->rect);
  styles_.applyStyle(svg_);
  if (transform)
    svg_.beginGroup(*transform, kSymbolGroup);
  else
    svg_.beginGroup(nullptr, kSymbolGroup, nullptr);
}

void ZVVectToSVGAdapter::endSymbol(unsigned int value, const zvt::Pen*, const zvt::Brush*) {
  if (!currentSymbol_) return;
  svg_.endGroup();
  svg_.endSymbol();
  currentSymbol_->endValue = value;
  currentSymbol_ = nullptr;
}

const ZVVectToSVGAdapter::SymbolInfo* ZVVectToSVGAdapter::getSymbol(unsigned id) const {
  for (const auto& entry : symbols_)
    if (entry->id == id) return entry.get();
  return nullptr;
}

// --- hotspots ----------------------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::setBorderHotspot(int left, int top, int right, int bottom, const zvt::Pen* pen,
                                          const TransformStack* transform) {
  rect(left, top, right, bottom, pen, nullptr, transform);
}

void ZVVectToSVGAdapter::setBorderHotspot(const GDIPOINTtag* points, int count, const zvt::Pen* pen,
                                          const TransformStack* transform) {
  if (count > 0) polygon(points, static_cast<unsigned>(count), pen, nullptr, transform);
}

void ZVVectToSVGAdapter::setAnnotationHotspot(int left, int top, int right, int bottom, const ZQRPOStag&,
                                              const zvt::WString& target, const zvt::WString& tip,
                                              const TransformStack* transform) {
  if (target.empty() || !drawing_) return;
  if (!transform || transform->isIdentity()) {
    drawing_->linkArea(left, top, right, bottom, target, tip);
    return;
  }
  GDIPOINTtag corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  transform->transformPoints(corners, corners, 4);
  drawing_->linkArea(corners, 4, target, tip);
}

void ZVVectToSVGAdapter::setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag&,
                                              const zvt::WString& target, const zvt::WString& tip,
                                              const TransformStack* transform) {
  if (target.empty() || !drawing_ || count < 1) return;
  if (!transform || transform->isIdentity()) {
    drawing_->linkArea(points, count, target, tip);
    return;
  }
  std::vector<GDIPOINTtag> copies(points, points + count);
  transform->transformPoints(copies.data(), copies.data(), count);
  drawing_->linkArea(copies.data(), count, target, tip);
}

// --- embedded objects --------------------------------------------------------------------------------------------

void ZVVectToSVGAdapter::transformRect(const GDIPOINTtag& origin, unsigned width, unsigned height,
                                       const TransformStack& transform, GDIPOINTtag& originOut, unsigned& widthOut,
                                       unsigned& heightOut) const {
  const std::int64_t xDir = chunkerInfo_ ? chunkerInfo_->xDir() : 1;
  const std::int64_t yDir = chunkerInfo_ ? chunkerInfo_->yDir() : 1;
  const int right = zvt::saturate(origin.x + xDir * width);
  const int bottom = zvt::saturate(origin.y + yDir * height);
  GDIPOINTtag corners[] = {{origin.x, origin.y}, {right, origin.y}, {right, bottom}, {origin.x, bottom}};
  transform.transformPoints(corners, corners, 4);
  const GDIRECTtag box = boundsOf(corners, 4);
  originOut = {box.left, box.top};
  widthOut = static_cast<unsigned>(std::int64_t{box.right} - box.left);
  heightOut = static_cast<unsigned>(std::int64_t{box.bottom} - box.top);
}

void ZVVectToSVGAdapter::followTransform(SOEMBEDDEDOBJECTtag& object, const TransformStack& transform) const {
  // The page's own mirror and turn are left out: the size query measures the embedded document as it lies before
  // the page moves it, and the page shows the object's sizes and crops once they are measured (drawFramedGraphic).
  TransformStack inside;
  inside.pushMatrix(chunkerInfo_ ? zvt::PageTransform(*chunkerInfo_).fromPage() * transform.matrix()
                                 : transform.matrix());
  GDIPOINTtag ignored;
  transformRect({0, 0}, object.naturalWidth, object.naturalHeight, inside, ignored, object.naturalWidth,
                object.naturalHeight);
  transformRect({0, 0}, object.displayWidth, object.displayHeight, inside, ignored, object.displayWidth,
                object.displayHeight);
  Matrix linear = inside.matrix();
  linear.tx = linear.ty = 0;
  zvt::turnCrops(object, linear);
}

void ZVVectToSVGAdapter::turnWithGroups(const GDIPOINTtag& given, const SOFRAMEtag& frameIn,
                                        const TransformStack& transform, GDIPOINTtag& origin, SOFRAMEtag& frame,
                                        SOEMBEDDEDOBJECTtag& object) const {
  // The groups' part of the transform, in the page's own coordinates, turns the frame's graphic with them; the page
  // then moves the frame as it moves every rectangle.
  const zvt::PageTransform page(*chunkerInfo_);
  GDIPOINTtag own;
  unsigned width = 0;
  unsigned height = 0;
  transformRect(given, frameIn.width, frameIn.height, TransformStack(), own, width, height);
  const GDIRECTtag rect{own.x, own.y, zvt::saturate(std::int64_t{own.x} + width),
                        zvt::saturate(std::int64_t{own.y} + height)};
  const std::optional<GDIRECTtag> turned = zvt::turnWithGroups(rect, page.fromPage() * transform.matrix(), object);
  if (!turned) return;
  GDIPOINTtag corners[] = {{turned->left, turned->top},
                           {turned->right, turned->top},
                           {turned->right, turned->bottom},
                           {turned->left, turned->bottom}};
  page.stack().transformPoints(corners, corners, 4);
  const GDIRECTtag box = boundsOf(corners, 4);
  origin = {box.left, box.top};
  frame.width = static_cast<unsigned>(std::int64_t{box.right} - box.left);
  frame.height = static_cast<unsigned>(std::int64_t{box.bottom} - box.top);
}

bool ZVVectToSVGAdapter::createDrawGraphic(const SOFRAMEtag& frameIn, const SOEMBEDDEDOBJECTtag& objectIn,
                                           unsigned int id, const TransformStack* transform,
                                           ZQRDDRAWGRAPHICtag& record) {
  SOFRAMEtag frame = frameIn;
  SOEMBEDDEDOBJECTtag object = objectIn;
  GDIPOINTtag origin{frame.originX, frame.originY};
  // The origin is the corner where the section's directions start (see transformRect); it becomes the left top one
  // even without a transform, as where a page's two mirrors and its half turn cancel.
  const GDIPOINTtag given = origin;
  transformRect(given, frame.width, frame.height, transform ? *transform : TransformStack(), origin, frame.width,
                frame.height);
  if (transform && chunkerInfo_) turnWithGroups(given, frameIn, *transform, origin, frame, object);
  if (transform && has(object.flags, EmbeddedObjectFlag::SizesFollowTransform)) followTransform(object, *transform);
  if (frame.width == 0 || frame.height == 0) return false;

  record = ZQRDDRAWGRAPHICtag{};
  record.object = object;
  record.objectId = id;
  record.target = {origin.x, origin.y, zvt::saturate(std::int64_t{origin.x} + frame.width),
                   zvt::saturate(std::int64_t{origin.y} + frame.height)};
  record.pageInformation = block_->displayContext;
  record.chunker = block_->chunker;
  record.one = 1;
  record.rasterEvent = kUndrawnGrey;
  zvt::PageInfo(block_).set(zvt::PageField::CurrentEmbedding, std::uint32_t{id});
  // The border is the host's to draw; the graphic goes inside it.
  if (frame.top.width || frame.left.width || frame.bottom.width || frame.right.width) {
    std::array<std::byte, sizeof(ZQRDDRAWGRAPHICtag)> scratch{};
    DUDRAWBORDERtag request;
    request.flags = kBorderAllSides;
    request.block = block_;
    request.scratch = scratch.data();
    const int hres = chunkerInfo_ ? static_cast<int>(zvt::ownHDPI(*chunkerInfo_)) : 1;
    const int vres = chunkerInfo_ ? static_cast<int>(zvt::ownVDPI(*chunkerInfo_)) : 1;
    request.hres = request.hres2 = hres;
    request.vres = request.vres2 = vres;
    request.rect = record.target;
    request.sides = &frame.top;
    DUDrawBorder(&request);
    record.target.left = zvt::addSat(record.target.left, frame.left.width);
    record.target.top = zvt::addSat(record.target.top, frame.top.width);
    record.target.right = zvt::subSat(record.target.right, frame.right.width);
    record.target.bottom = zvt::subSat(record.target.bottom, frame.bottom.width);
  }
  sendGraphicMessage(block_, ParentMessage::GraphicSize, record);
  if (record.object.displayWidth < 2) record.object.displayWidth = record.object.naturalWidth;
  if (record.object.displayHeight < 2) record.object.displayHeight = record.object.naturalHeight;
  return true;
}

void ZVVectToSVGAdapter::objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int id,
                                     const TransformStack* transform, const zvt::RenderEffect* effect) {
  if (frame.locationType != kFrameLocation) {
    if (log_) log_->logError("Unrecognized location type in objectFrame");
    return;
  }
  if (!block_) {
    warn("GENINFO not set in objectFrame");
    return;
  }
  if (suppressed()) return;
  suspendTransformsAndClipping();
  enableFlipTransforms(false);
  enableClipPath(true);

  ZQRDDRAWGRAPHICtag record;
  if (createDrawGraphic(frame, object, id, transform, record)) drawFramedGraphic(record, id, transform, effect);
  enableClipPath(false);
  styles_.resetRenderEffect();
}

void ZVVectToSVGAdapter::drawFramedGraphic(ZQRDDRAWGRAPHICtag& record, unsigned int id, const TransformStack* transform,
                                           const zvt::RenderEffect* effect) {
  SOEMBEDDEDOBJECTtag& shown = record.object;
  // The embedded document draws with the page's mirror and turn itself; its frame takes it as the page shows it.
  if (chunkerInfo_) zvt::PageTransform(*chunkerInfo_).showMeasuredObject(shown);
  const zvt::ObjectPlacement placed = zvt::placeObject(shown, record.target);
  embedScaleX_ = placed.scaleX;
  embedScaleY_ = placed.scaleY;
  shown.displayWidth = placed.width;
  shown.displayHeight = placed.height;
  record.target = {0, 0, static_cast<int>(shown.displayWidth), static_cast<int>(shown.displayHeight)};

  TransformStack embeddingStack;
  TransformStack frameStack;
  pushSteps(placed.embedding, embeddingStack);
  pushSteps(placed.framing, frameStack);

  const bool plainGroup = clippingEnabled_ && !clipPaths_.empty();
  if (plainGroup) svg_.beginGroup(nullptr, nullptr, nullptr);
  const bool framed = beginPlacementGroup(frameStack, kFrameGroup);
  const bool embedded = beginPlacementGroup(embeddingStack, kEmbedGroup);
  const bool filtered = beginEffectGroup(effect, id);
  // What the embedded sections reckon in pixels of the page goes through the groups, the frame and the embedding.
  const Matrix toPage = groupsMap(true) * frameStack.matrix() * embeddingStack.matrix();
  styles_.setFrameScales(static_cast<float>(std::hypot(toPage.a, toPage.b)),
                         static_cast<float>(std::hypot(toPage.c, toPage.d)));
  drawGraphicOrPlaceholder(record, transform);
  styles_.setFrameScales(1, 1);
  if (filtered) endEffectGroup(*effect, record.rasterEvent, id);
  if (embedded) endPlacementGroup();
  if (framed) endPlacementGroup();
  if (plainGroup) svg_.endGroup();
  embedScaleX_ = embedScaleY_ = 1;
}

bool ZVVectToSVGAdapter::beginPlacementGroup(const TransformStack& stack, const char* groupId) {
  if (stack.isIdentity()) return false;
  svg_.beginGroup(stack, groupId);
  if (drawing_) drawing_->beginPlacement(stack);
  return true;
}

void ZVVectToSVGAdapter::endPlacementGroup() {
  if (drawing_) drawing_->endPlacement();
  svg_.endGroup();
}

bool ZVVectToSVGAdapter::beginEffectGroup(const zvt::RenderEffect* effect, unsigned int id) {
  zvt::String url;
  const bool filtered = effect && !effect->isNull();
  if (filtered) {
    styles_.getRenderEffectURL(id, url);
    svg_.beginGroup(nullptr, nullptr, nullptr);
    svg_.setAttribute(SVGAttribute::Filter, url);
  }
  return filtered;
}

void ZVVectToSVGAdapter::endEffectGroup(const zvt::RenderEffect& effect, ColorRef drawn, unsigned int id) {
  zvt::RenderEffect copy = effect;
  copy.setGreyLevel(zvt::greyLevelOf(drawn));
  styles_.writeRenderEffect(svg_, copy, id);
  svg_.endGroup();
}

void ZVVectToSVGAdapter::drawGraphicOrPlaceholder(ZQRDDRAWGRAPHICtag& record, const TransformStack* transform) {
  // The owner of the page's current device, when it has one of that kind, hears that a graphic is drawn.
  void* owner = graphicOwner(block_);
  notifyGraphicOwner(owner, HandleOwnerEntry::Begin);
  const std::uint32_t answer = sendGraphicMessage(block_, ParentMessage::DrawGraphic, record);
  notifyGraphicOwner(owner, HandleOwnerEntry::End);
  if (answer == kDrawnByHost || answer == kDrawnByHostToo) return;
  // The host could not draw it: a grey rectangle of its size stands in.
  const zvt::Brush grey(kPlaceholderGrey, zvt::Brush::kOpaque);
  if (count(1, 0)) {
    applyPenScale(true);
    if (styles_.buildStyle(nullptr, &grey, {}, transform, svg_)) {
      svg_.rect(0, 0, static_cast<int>(record.object.displayWidth), static_cast<int>(record.object.displayHeight));
      finishElement();
    }
  }
}

}  // namespace vecttosvg
