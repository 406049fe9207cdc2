// The 3D view of the plot. A 3D chart's series and axes do not draw themselves: each layout fills the plot's scene
// with their solids, lines and labels inside a box that the plot's size fixes (x to the right, y up, z into the
// depth that the series axes or the bars give), adds the walls once, chooses the projection and the light from the
// chart's type and view, and projects the scene into the figure set that render draws.
#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/Plot.h"
#include "garvel/component/charttovect/layout/TextLabel.h"
#include "garvel/component/charttovect/series/Bars3D.h"
#include "garvel/component/charttovect/series/PieSeries.h"
#include "garvel/glyph/TextObject.h"
#include "garvel/scene3d/FigureSet3D.h"
#include "garvel/scene3d/Projection3D.h"
#include "garvel/scene3d/Scene3D.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

constexpr float PieFrontAngle = 1.0471976f;  // 60 degrees
constexpr int QuarterTurn = 900;             // tenths of a degree
/// The most times a layout builds the scene: once, and again after each thinning of labels that crowd in the
/// picture, as many times as a flat axis's layout tries.
constexpr int MaxLabelPasses = 10;

/// Bits of the view's 3D flags.
namespace ViewFlag {
constexpr unsigned int BackWall = 0x01;
constexpr unsigned int LeftWall = 0x02;
constexpr unsigned int Floor = 0x04;
constexpr unsigned int RightWall = 0x08;
constexpr unsigned int Top = 0x10;
constexpr unsigned int FrontWall = 0x20;
constexpr unsigned int DefaultWalls = 0x40;
constexpr unsigned int Isometric = 0x100;
constexpr unsigned int Oblique = 0x400;
}  // namespace ViewFlag

constexpr int DefaultAmbient = 85;
constexpr ColorRef DefaultLightColor = 0xAAAAAA;

/// The light of a chart: ambient level, light colour, direction and level, by graph form and type.
struct Lighting {
  int ambient;
  ColorRef color;
  bool direct;  ///< false: the direction stays as the factory made it
  float dx, dy, dz;
  int level;  ///< −1: unchanged
};

constexpr std::uint32_t formOf(BarForm form) { return static_cast<std::uint32_t>(form); }

/// Forms that no build of this chart makes solids for, lit as the boxes are: the two bar forms between the pyramid
/// and the eight-sided cylinder, and three forms from 0x200011 on.
constexpr std::uint32_t UnbuiltBarForms[] = {5, 6};
constexpr std::uint32_t UnbuiltSolidForms[] = {0x200011, 0x200012, 0x200013};
/// Round and sliced solids get a light level of their own.
constexpr std::uint32_t RoundOrSlicedForms[] = {formOf(BarForm::Cylinder), formOf(BarForm::Cone),
                                                formOf(BarForm::ConeSlice), formOf(BarForm::PyramidSlice)};
constexpr std::uint32_t FlatSolidForms[] = {formOf(BarForm::Box), formOf(BarForm::Pyramid), formOf(BarForm::Octagon),
                                            GraphForm::Area};
constexpr int RoundLightLevel = 100;

bool isOneOf(std::uint32_t form, std::span<const std::uint32_t> forms) {
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

Lighting lightingFor(std::uint32_t form, GraphType type) {
  if (isOneOf(form, RoundOrSlicedForms)) return {127, 0x7F7F7F, true, 0, 0, 1, RoundLightLevel};
  if (isOneOf(form, FlatSolidForms) || isOneOf(form, UnbuiltBarForms) || isOneOf(form, UnbuiltSolidForms)) {
    return {127, 0x7F7F7F, true, 0, 0, 1, -1};
  }
  if (type == GraphType::Contour) return {170, 0xAAAAAA, true, -1, -1, 1, 150};
  if (form == GraphForm::ScatterLines || form == GraphForm::LinesAndMarkers) return {85, 0xFFFFFF, true, 0, -1, 0, -1};
  if (type == GraphType::Pie) return {85, 0xAAAAAA, true, 0, -1, 1, -1};
  if (type == GraphType::Bubble) return {85, 0xAAAAAA, true, -1, -1, 1, 120};
  return {255, 0, false, 0, 0, 0, -1};
}

enum class View { PieFromFront, Front, Isometric, Oblique, Perspective, Cabinet };

/// The projection of a chart: the first that its type, subtype and view ask for.
View viewOf(GraphType type, std::uint32_t subtype, const ThreeDView& view) {
  if (type == GraphType::Pie) return subtype == GraphSubtype::SeveralPies3D ? View::PieFromFront : View::Front;
  if ((view.flags3D & ViewFlag::Isometric) != 0) return View::Isometric;
  if ((view.flags3D & ViewFlag::Oblique) != 0) return View::Oblique;
  if (view.perspective > 0 || view.elevation != 0 || view.rotation != 0) return View::Perspective;
  if (subtype == GraphSubtype::ThreeAxes3D) return View::Isometric;
  return View::Cabinet;
}

// The order in which the axes keep their labels where they cover one another: names before numbers; among names,
// the axis that shows fewer first, since each of its names is a larger part of what it tells; otherwise in axis
// order.
std::vector<std::size_t> keepingOrder(const std::vector<std::unique_ptr<Axis>>& axes,
                                      const std::vector<std::vector<Axis::DrawnLabel>>& drawn) {
  std::vector<std::size_t> order(axes.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto rank = [&](std::size_t i) {
    const bool names = axes[i]->showsNames();
    return std::pair{names ? 0 : 1, names ? drawn[i].size() : 0};
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
  return order;
}

// Whether, taken in that order, a scale would lose all of its numbers to the names before it.
bool losesItsScale(const std::vector<std::unique_ptr<Axis>>& axes, const std::vector<std::size_t>& order,
                   const std::vector<std::vector<Axis::DrawnLabel>>& drawn) {
  std::vector<GDIRECTtag> names;
  for (const std::size_t i : order) {
    const std::vector<Axis::DrawnLabel>& own = drawn[i];
    const auto covered = [&](const Axis::DrawnLabel& d) { return Axis::coveredBy3D(d, names); };
    if (!axes[i]->showsNames()) {
      if (!own.empty() && std::all_of(own.begin(), own.end(), covered)) return true;
      continue;
    }
    for (const Axis::DrawnLabel& d : own) names.push_back(d.box);
  }
  return false;
}

}  // namespace

Plot::Plot(Chart& chart) : chart_(chart), scene_(zvt::Scene3D::create()) {}

Plot::~Plot() = default;

// The rotation is kept within one turn, so that the projection, the axes' edges and the series' order, which all
// read it, see -1200 as the 2400 that it equals. The elevation stops at straight above and straight below: past
// them the eye would come over the top and see the chart upside down, its labels on the solids.
void Plot::set3DInfo(unsigned int flags, int perspective, int elevation, int rotation, int unused, int depthGap,
                     unsigned int flags3D, const zvt::Pen& pen1, const zvt::Pen& pen2, const zvt::Pen& pen3,
                     const zvt::Brush& brush1, const zvt::Brush& brush2, const zvt::Brush& brush3) {
  view3D_ = {flags,
             perspective,
             std::clamp(elevation, -QuarterTurn, QuarterTurn),
             zvt::Math::normalizeAngle(rotation, 0),
             unused,
             depthGap,
             flags3D,
             {pen1, pen2, pen3},
             {brush1, brush2, brush3}};
}

float Plot::pieViewAngle() const {
  const bool grid = static_cast<std::uint32_t>(chart_.graphSubtype) == GraphSubtype::SeveralPies3D;
  return grid ? PieFrontAngle : zvt::Math::tenthsToRadians(view3D_.elevation);
}

void Plot::addAxisGroup(zvt::ComplexObject3D& group) {
  if (walls_ != nullptr) walls_->addObject(group);
  axisGroups_.push_back(&group);
}

TextLabel& Plot::keepLabel(std::unique_ptr<TextLabel> label) { return *labels3D_.emplace_back(std::move(label)); }

zvt::TextObject& Plot::keepText(std::unique_ptr<zvt::TextObject> text) {
  return *texts3D_.emplace_back(std::move(text));
}

// A second layout starts from the walls alone: the series' solids, the axes' groups and the light of the last one
// go, so nothing is built twice and no label outlives the tick it stood for.
void Plot::clear3D() {
  zvt::ComplexObject3D& root = scene_->root();
  for (int i = root.objectCount() - 1; i >= 0; --i) {
    zvt::Object3D& object = root.objectAt(i);
    if (&object != walls_) root.destroyObject(object);
  }
  for (zvt::ComplexObject3D* group : axisGroups_) {
    if (group->parent() != nullptr) group->parent()->destroyObject(*group);
  }
  axisGroups_.clear();
  scene_->removeLightsources();
}

// A 3D pie labels its slices; the bars, ribbons, areas and surfaces of a 3D chart have no labels to draw, and a
// chart that asks for them says so rather than leave them out without a word.
void Plot::warnOfUndrawnLabels() const {
  for (const auto& series : chart_.seriesList.drawableSeries()) {
    if (dynamic_cast<const PieSeries*>(series.get()) != nullptr) continue;
    const auto& members = series->members();
    if (std::any_of(members.begin(), members.end(), [](const DataSeries* s) { return s->labelFlags() != 0; })) {
      chart_.log.logWarning("Data labels are not drawn on the bars, lines, areas or surfaces of a 3D chart");
      return;
    }
  }
}

void Plot::layout() {
  if (!chart_.is3D()) return;
  warnOfUndrawnLabels();
  for (const auto& axis : chart_.axes) axis->fitAgain3D();
  // The labels of the last figure set stay until the new one replaces it, as a failed build keeps the old one.
  const std::size_t oldLabels = labels3D_.size();
  const std::size_t oldTexts = texts3D_.size();
  std::unique_ptr<zvt::FigureSet3D> figures;
  for (int pass = 0;; ++pass) {
    const std::size_t passLabels = labels3D_.size();
    const std::size_t passTexts = texts3D_.size();
    figures = buildScene();
    if (pass + 1 == MaxLabelPasses || !thinCrowdedLabels(*figures)) break;
    // The pass's picture goes, and with it the texts that it kept.
    dropKept(passLabels, passTexts);
  }
  figureSet_ = std::move(figures);
  labels3D_.erase(labels3D_.begin(), labels3D_.begin() + static_cast<std::ptrdiff_t>(oldLabels));
  texts3D_.erase(texts3D_.begin(), texts3D_.begin() + static_cast<std::ptrdiff_t>(oldTexts));
}

std::unique_ptr<zvt::FigureSet3D> Plot::buildScene() {
  auto figures = std::make_unique<zvt::FigureSet3D>(*scene_);
  clear3D();

  // The axes build with the marks, gap, label type and titles of the plot area's layout; a series axis's length is
  // the scene's depth.
  float depth = 0;
  for (const auto& axis : chart_.axes) {
    if (isZType(axis->type())) depth = std::max(depth, static_cast<float>(axis->length()));
  }
  zvt::Box3D& box = scene_->box;
  box = {0, 0, 0, static_cast<float>(width_), static_cast<float>(height_), depth};

  for (const auto& series : chart_.seriesList.drawableSeries()) {
    if (series->getValueCount() > 0) series->build3D(*this);
  }
  create3DWalls();

  zvt::Projection3D projection;
  // The scene is projected onto the page's own coordinates, y down; the road mirrors it with the page, once.
  projection.setYIsDown(true);
  const auto subtype = static_cast<std::uint32_t>(chart_.graphSubtype);
  switch (viewOf(chart_.type(), subtype, view3D_)) {
    case View::PieFromFront:
    case View::Front: projection.setFrontView(pieViewAngle()); break;
    case View::Isometric: projection.setIsometric(zvt::ZVProjectionOctanttag::Octant1); break;
    case View::Oblique: projection.setOblique(view3D_.elevation, view3D_.rotation); break;
    case View::Perspective: projection.setPerspective(view3D_.perspective, view3D_.elevation, view3D_.rotation); break;
    case View::Cabinet: projection.setCabinet(zvt::ZVProjectionOctanttag::Octant1); break;
  }
  // The axes stand their titles clear of their labels by where the box's edges lie in the picture.
  pictureView_ = projection.view(box);
  for (const auto& axis : chart_.axes) axis->build3D(*this);
  if (zvt::GlobalSettings::show3DAxis) {
    scene_->buildAxis();
    scene_->buildBoundingBox();
  }

  zvt::Lightsource3D& light = scene_->factory().createLightsource();
  light.setColor(DefaultLightColor);
  scene_->setAmbientLight(DefaultAmbient);
  const Lighting lighting = lightingFor(static_cast<std::uint32_t>(chart_.graphForm), chart_.type());
  scene_->setAmbientLight(lighting.ambient);
  light.setColor(lighting.color);
  if (lighting.direct) light.setDirection(lighting.dx, lighting.dy, lighting.dz);
  if (lighting.level >= 0) light.setLevel(static_cast<std::uint8_t>(lighting.level));

  projection.calculate(*figures);
  return figures;
}

// Each axis's labels are measured where the picture, fitted into the room the plot area keeps for the scene as
// render fits it, draws them. Each axis first thins its own; once none crowd, labels of different axes that cover
// one another are left out, after names fitted to a flat axis's room are laid out unfitted where a scale would lose
// all its numbers: a number rather than a name, since the next number tells what it was and nothing tells a lost
// category or series.
bool Plot::thinCrowdedLabels(const zvt::FigureSet3D& figures) {
  const std::vector<GDIRECTtag> boxes = figures.labelBoxesIn(chart_.plotArea.clientBox());
  pictureScale_ = figures.scaleIn(chart_.plotArea.clientBox());
  std::unordered_map<const zvt::TextObject*, GDIRECTtag> boxOf;
  for (std::size_t i = 0; i < boxes.size() && i < figures.labels.size(); ++i) boxOf[figures.labels[i].text] = boxes[i];
  std::vector<std::vector<Axis::DrawnLabel>> drawn;
  for (const auto& axis : chart_.axes) {
    auto& own = drawn.emplace_back();
    for (const Axis::SceneLabel& label : axis->labels3D()) {
      if (const auto found = boxOf.find(label.text); found != boxOf.end()) own.push_back({label.label, found->second});
    }
  }
  bool changed = false;
  for (std::size_t i = 0; i < chart_.axes.size(); ++i) changed = chart_.axes[i]->thinCrowded3D(drawn[i]) || changed;
  if (changed) return true;
  const std::vector<std::size_t> order = keepingOrder(chart_.axes, drawn);
  // Before a scale loses all its numbers to names, the names that the flat layout fitted to its room are laid out
  // unfitted, once.
  if (losesItsScale(chart_.axes, order, drawn)) {
    for (const auto& axis : chart_.axes) changed = (axis->showsNames() && axis->layOutUnfitted3D()) || changed;
    if (changed) return true;
  }
  std::vector<GDIRECTtag> taken;
  const GDIRECTtag room = chart_.plotArea.clientBox();
  for (const std::size_t i : order) changed = chart_.axes[i]->leaveOutCovering3D(drawn[i], taken, room) || changed;
  return changed;
}

void Plot::dropKept(std::size_t labels, std::size_t texts) {
  labels3D_.erase(labels3D_.begin() + static_cast<std::ptrdiff_t>(labels), labels3D_.end());
  texts3D_.erase(texts3D_.begin() + static_cast<std::ptrdiff_t>(texts), texts3D_.end());
}

zvt::ComplexObject3D* Plot::create3DWalls() {
  if (chart_.type() == GraphType::Pie) return nullptr;
  if (walls_ != nullptr) return walls_;
  zvt::Factory3D& factory = scene_->factory();
  zvt::Group3D& group = factory.createGroup();
  scene_->root().insertObject(0, group);
  walls_ = &group;
  unsigned int f = view3D_.flags3D & 0x3F;
  if (view3D_.flags3D == ViewFlag::DefaultWalls) f = ViewFlag::BackWall | ViewFlag::LeftWall | ViewFlag::Floor;
  if (f == 0) return walls_;

  zvt::StyleRegistry3D& registry = factory.styleRegistry();
  zvt::Style3D* styles[3];
  for (int i = 0; i < 3; ++i) {
    styles[i] = &registry.createStyle(&view3D_.wallPens[i], &view3D_.wallBrushes[i], 0u);
    styles[i]->flag = 0;
  }
  zvt::Style3D& front = *styles[0];
  zvt::Style3D& floor = *styles[1];
  zvt::Style3D& side = *styles[2];
  const zvt::Box3D& b = scene_->box;
  const zvt::Point3D lower(b.x0, b.y0, b.z0), upper(b.x1, b.y1, b.z1);
  const float width = b.x1 - b.x0, height = b.y1 - b.y0, depth = b.z1 - b.z0;
  const bool has[] = {(f & ViewFlag::FrontWall) != 0, (f & ViewFlag::BackWall) != 0, (f & ViewFlag::LeftWall) != 0,
                      (f & ViewFlag::RightWall) != 0, (f & ViewFlag::Floor) != 0,    (f & ViewFlag::Top) != 0};
  if (width != 0 && height != 0) {
    if (has[0]) group.addObject(factory.createXYRectangle(lower, width, height, 1, front));
    if (has[1]) group.addObject(factory.createXYRectangle(upper, -width, -height, -1, front));
  }
  if (depth > 0 && height != 0) {
    if (has[2]) group.addObject(factory.createYZRectangle(lower, height, depth, 1, side));
    if (has[3]) group.addObject(factory.createYZRectangle(upper, -height, -depth, -1, side));
  }
  if (depth > 0 && width != 0) {
    if (has[4]) group.addObject(factory.createXZRectangle(lower, width, depth, 1, floor));
    if (has[5]) group.addObject(factory.createXZRectangle(upper, -width, -depth, -1, floor));
  }
  return walls_;
}

void Plot::render3D(const GDIRECTtag& area, zvt::ZVVect& vect, zvt::ZVText& text) {
  if (figureSet_ == nullptr) return;
  figureSet_->setShowAxes(zvt::GlobalSettings::show3DAxis);
  figureSet_->setTextTips(zvt::GlobalSettings::displayTextTips);
  figureSet_->draw(area, vect, text);
}

}  // namespace charttovect
