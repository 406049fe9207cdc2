// The drawing interface of the SVG export: it writes each drawing call of one section as an SVG element through
// the host's writer, styled by the style tracker.
//
// The transforms that callers announce become nested groups rather than changed coordinates. From the outside in,
// the adapter keeps open: one group per active clip path, then one "zvt-xfinvert" group per flip matrix, one
// "zvt-xfgeneral" group per general matrix and one "zvt-xfobject" group per object matrix. The writer closes groups
// innermost first, so every change closes from the inside out and the next element reopens what it needs.
//
// Three limits (shapes, points, paths; 0 for none) cut the output of a section that is too complex: once a count
// passes its limit nothing more is written until `reset`. A hidden group suppresses output the same way.
#pragma once

#include <memory>
#include <vector>

#include "garvel/component/vecttosvg/SVGPath.h"
#include "garvel/component/vecttosvg/StyleTracker.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVFrameWrapper.h"
#include "garvel/interfaces/ZVHTML5Document.h"
#include "garvel/interfaces/ZVVect.h"
#include "zvt/base/Log.h"
#include "zvt/geometry/TransformStack.h"

struct ZQRDDRAWGRAPHICtag;
struct ZQRDGENINFOtag;

namespace vecttosvg {

class ZVVectToSVGAdapter final : public zvt::ZVVect {
public:
  /// One active clip path: the paths that unite in it, and the group that applies it.
  struct ClipPathInfo {
    std::vector<std::unique_ptr<SVGClipPath>> paths;
    zvt::String id;         ///< "clip" section "." number
    zvt::String reference;  ///< "url(#" id ")"
    bool hasRectangle = false;
    bool written = false;
    GDIRECTtag rect{};  ///< the union of the paths' bounding rectangles

    void generateId(unsigned section, unsigned number);
    void applyPathToBoundingRect(SVGPath& path);
    /// Writes the clipPath element once; paths that join later start a new definition under a new id.
    void write(zvt::ZVSVG& defs);
    /// Fills every path of a union nonzero, all running the same way, when each can be written so.
    void windUnionAlike();
  };

  /// One symbol of the section, placed later where text frames ask for it.
  struct SymbolInfo {
    unsigned id = 0;
    unsigned endValue = 0xFFFFFFFF;
    zvt::String name;  ///< "symbol" section "." id in hexadecimal
    GDIRECTtag rect{};
  };

  ZVVectToSVGAdapter(unsigned section, zvt::ZVSVG& svg, StyleTracker& styles, zvt::Log* log);
  ~ZVVectToSVGAdapter();
  ZVVectToSVGAdapter(const ZVVectToSVGAdapter&) = delete;
  ZVVectToSVGAdapter& operator=(const ZVVectToSVGAdapter&) = delete;

  void setGenInfo(ZQRDGENINFOtag* block) { block_ = block; }
  void setChunkerInfo(const zvt::ZVChunkerInfo* info) { chunkerInfo_ = info; }
  void setDrawing(zvt::ZVHTML5Drawing* drawing) { drawing_ = drawing; }
  void setFrameWrapper(zvt::ZVFrameWrapper* wrapper) { frameWrapper_ = wrapper; }
  void setPathLimit(int limit) { pathLimit_ = limit; }
  void setShapeLimit(int limit) { shapeLimit_ = limit; }
  void setPointLimit(int limit) { pointLimit_ = limit; }
  void setSectionType(int type) { sectionType_ = type; }

  /// Forgets counts, clip paths, matrices and paths, without closing the groups that were open.
  void reset();
  /// The first symbol with that id, or null.
  const SymbolInfo* getSymbol(unsigned id) const;
  void restoreTransformsAndClipping(bool withObject);
  void suspendTransformsAndClipping();

  bool hidden() const { return hidden_; }
  bool limitExceeded() const;
  int shapeCount() const { return shapeCount_; }
  int pointCount() const { return pointCount_; }
  int pathCount() const { return pathCount_; }
  const zvt::TransformStack& flipTransform() const { return flipTransform_; }
  zvt::ZVSVG& svg() { return svg_; }

  // zvt::ZVVect
  void start_vector_section(const GDIRECTtag&, unsigned int, unsigned int, bool, bool, unsigned int,
                            const zvt::Brush&) override {}
  void end_vector_section() override;
  void objectTransformChanged(const zvt::TransformStack* object, const zvt::TransformStack* current) override;
  void generalTransformChanged(const zvt::TransformStack* general, const zvt::TransformStack* current) override;
  void flipTransformChanged(const zvt::TransformStack* flip, const zvt::TransformStack* current) override;
  void line(int x1, int y1, int x2, int y2, const zvt::Pen* pen, const zvt::TransformStack* transform) override;
  void rect(int left, int top, int right, int bottom, const zvt::Pen* pen, const zvt::Brush* brush,
            const zvt::TransformStack* transform) override;
  void rect(int, int, int, int, const zvt::RectBorderStyle&, const zvt::TransformStack*) override;
  void roundrect(int left, int top, int right, int bottom, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush,
                 const zvt::TransformStack* transform) override;
  void arc(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::TransformStack* transform) override;
  void pie(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush,
           const zvt::TransformStack* transform) override;
  void chord(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush,
             const zvt::TransformStack* transform) override;
  void circle(int cx, int cy, int radius, const zvt::Pen* pen, const zvt::Brush* brush,
              const zvt::TransformStack* transform) override;
  void ellipse(int cx, int cy, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush,
               const zvt::TransformStack* transform) override;
  void ellipse(int cx, int cy, int x1, int y1, int x2, int y2, const zvt::Pen* pen, const zvt::Brush* brush,
               const zvt::TransformStack* transform) override;
  void cubicBezierLine(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen,
                       const zvt::TransformStack* transform) override;
  void cubicBezierShape(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen, const zvt::Brush* brush,
                        const zvt::TransformStack* transform) override;
  void quadBezierLine(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen,
                      const zvt::TransformStack* transform) override;
  void quadBezierShape(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen, const zvt::Brush* brush,
                       const zvt::TransformStack* transform) override;
  void polyline(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen,
                const zvt::TransformStack* transform) override;
  void polygon(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen, const zvt::Brush* brush,
               const zvt::TransformStack* transform) override;
  void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const zvt::Pen* pen,
                   const zvt::Brush* brush, const zvt::TransformStack* transform) override;
  void endPolygon() override;
  void objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int id,
                   const zvt::TransformStack* transform, const zvt::RenderEffect* effect) override;
  void floodFill(int, int, unsigned int, const zvt::TransformStack*) override;
  void setPixel(int, int, unsigned int, const zvt::TransformStack*) override;
  void bitmap(int, int, int, int, const tagSOBITMAPHEADER&, const unsigned char*, unsigned int, const unsigned int*,
              unsigned int, const zvt::TransformStack*) override;
  void addClipRegion(const GDIPOINTtag*, unsigned int, ZVClipModetag, ZVPolyFillModetag,
                     const zvt::TransformStack*) override;
  void addClipRegion(const GDIPOINTtag*, const unsigned int*, unsigned int, ZVClipModetag, ZVPolyFillModetag,
                     const zvt::TransformStack*) override;
  void setClipping(unsigned int on) override;
  void clearClipRegion() override;
  void beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keep,
                     const zvt::TransformStack* transform) override;
  void finishClipSubpath() override;
  void closeClipSubpath() override;
  void endClipPath() override;
  void clipToPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, const zvt::TransformStack* transform) override;
  void beginGroup(int, int, int, int, bool hidden) override;
  void endGroup() override;
  void beginSymbol(unsigned int id, int x1, int y1, int x2, int y2, const zvt::Pen* pen, const zvt::Brush* brush,
                   const zvt::TransformStack* transform) override;
  void endSymbol(unsigned int value, const zvt::Pen*, const zvt::Brush*) override;
  void symbol(const zvt::Symbol&, const zvt::TransformStack*) override;
  void drawMarker(int, int, unsigned int, unsigned int, const zvt::TransformStack*) override;
  void beginPath(const zvt::TransformStack* transform) override;
  void finishSubpath() override;
  void closeSubpath() override;
  void setPathPen(const zvt::Pen* pen) override;
  void endPath() override;
  void drawPath(int dx, int dy, const zvt::Pen* pen, const zvt::Brush* brush,
                const zvt::TransformStack* transform) override;
  void setTooltipHotspot(int, int, int, int, const unsigned short*, unsigned int, const zvt::TransformStack*) override {
  }
  void setTooltipHotspot(const GDIPOINTtag*, int, const unsigned short*, unsigned int,
                         const zvt::TransformStack*) override {}
  void setBorderHotspot(int left, int top, int right, int bottom, const zvt::Pen* pen,
                        const zvt::TransformStack* transform) override;
  void setBorderHotspot(const GDIPOINTtag* points, int count, const zvt::Pen* pen,
                        const zvt::TransformStack* transform) override;
  void setMarkerHotspot(int, int, int, int, int, int, unsigned int, unsigned int, const zvt::TransformStack*) override {
  }
  void setMarkerHotspot(const GDIPOINTtag*, int, int, int, unsigned int, unsigned int,
                        const zvt::TransformStack*) override {}
  void setAnnotationHotspot(int left, int top, int right, int bottom, const ZQRPOStag& position,
                            const zvt::WString& target, const zvt::WString& tip,
                            const zvt::TransformStack* transform) override;
  void setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position, const zvt::WString& target,
                            const zvt::WString& tip, const zvt::TransformStack* transform) override;
  void startShape(unsigned int) override {}
  void endShape() override {}
  void startText() override;
  void endText() override;

  /// The curve forms with an explicit start point.
  void quadBezierLine(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen,
                      const zvt::TransformStack* transform);
  void cubicBezierLine(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen,
                       const zvt::TransformStack* transform);

  /// A line that carries decorations at its ends: the line as one path through its figures, each begun with a move,
  /// then each decoration as a closed path in the pen's colour.
  /// A Bezier line whose pen has line ends: flattened, then drawn as a line with line ends.
  void curveWithLineEnds(const GDIPOINTtag& start, const GDIPOINTtag* points, unsigned int n, bool cubic,
                         const zvt::Pen& pen);
  void polylineWithLineEnds(const std::vector<std::vector<GDIPOINTtag>>& line, const zvt::Pen& pen,
                            const zvt::Brush* brush, const ShapeBox& box, bool withObject);

private:
  /// A box in the units that elements are written in, with fractions.
  struct Box {
    double left, top, right, bottom;
  };
  /// What the section may show and as much again on every side, in the units inside the transform groups; none in a
  /// symbol or under groups that flatten the plane.
  std::optional<Box> strokeCover() const;
  /// A line or polyline that reaches past the cover, cut to it; false (nothing written) for one that lies within.
  bool writeCut(const GDIPOINTtag* points, unsigned int n, const zvt::Pen* pen);
  /// An arc that reaches past the cover, flattened and cut to it; false (nothing written) for one within it.
  bool writeCutArc(const zvt::VArc& arc, const zvt::Pen* pen);
  /// The bounds of what a section draws, and as much again on every side.
  static GDIRECTtag coverOf(const GDIRECTtag& bounds);
  /// A line or polyline whose points all coincide, under a pen with square caps, as the square its caps make; false
  /// (nothing written) for any other.
  bool writeSquareDot(const GDIPOINTtag* points, unsigned int n, const zvt::Pen* pen);
  /// A decoration as a closed path, inside the groups or, with `onPage`, on the page outside them.
  void renderLineEnd(const std::vector<std::vector<GDIPOINTtag>>& decoration, const zvt::Pen& pen,
                     const zvt::Brush& brush, bool withObject, bool onPage);
  bool suppressed() const { return limitExceeded() || hidden_; }
  /// Adds to the counters; false when the element must not be written.
  bool count(int shapes, std::int64_t points);
  /// The shared start of writing one element: pen scale, style, groups. False when nothing is to be written; the
  /// caller then writes the element and calls `finishElement`.
  bool prepareElement(const zvt::Pen* pen, const zvt::Brush* brush, const ShapeBox& box,
                      const zvt::TransformStack* transform, bool withObject);
  void finishElement() { styles_.applyStyle(svg_); }
  void writePath(const zvt::SVGWriter::Path& path, const zvt::Pen* pen, const zvt::Brush* brush, const ShapeBox& box,
                 const zvt::TransformStack* transform, bool withObject);
  /// Writes path data that lies in the page's units outside the transform groups, under the pen's own width.
  void writeOnPage(const zvt::SVGWriter::Path& path, const zvt::Pen* pen, const zvt::Brush* brush, const ShapeBox& box,
                   const zvt::TransformStack* transform);
  void warn(std::string_view message) const;
  void unimplemented(std::string_view operation) const;
  /// Makes `clip` the exclusive-or of itself and the clip region in force, which it then replaces.
  void joinExclusively(SVGClipPath& clip);
  /// A rectangle that holds all the section may draw, within which a clip path is turned inside out.
  GDIRECTtag clipCover(SVGClipPath& clip) const;
  void applyPenScale(bool withObject);
  /// The images of the unit axes under the general matrices (and the object ones, with `withObject`).
  struct Axes {
    ZVTDPOINTtag x, y;
  };
  Axes unitAxes(bool withObject) const;
  /// The map that the general matrices (and the object ones, with `withObject`) make together.
  zvt::Matrix groupsMap(bool withObject) const;
  /// The box that a shape written mapped through the groups as `mapped` fills with `brush`.
  template <typename AddShape>
  ShapeBox mappedBox(SVGPath& mapped, const zvt::Brush* brush, bool withObject, AddShape addShape) const;
  /// Whether the pen strokes and the groups scale unequally along two directions, or slant.
  bool strokesUnevenly(const zvt::Pen* pen, bool withObject) const;
  /// Under groups that would stretch the pen, writes the shape that `addShape` adds to a path as path data mapped
  /// through their matrices, outside them; true when it did (or the element was not to be written).
  template <typename AddShape>
  bool writeMapped(const zvt::Pen* pen, const zvt::Brush* brush, const zvt::TransformStack* transform, bool withObject,
                   AddShape addShape);
  /// The path or clip path being collected, or null.
  SVGPath* openPath() const { return pathStack_.empty() ? nullptr : pathStack_.back().get(); }
  SVGPath* plainPath() const;
  SVGClipPath* clipPath() const;

  void collectTransforms(const zvt::TransformStack* stack, std::vector<zvt::Matrix>& list);
  void enableObjectTransforms(bool on);
  void enableGeneralTransforms(bool on);
  void enableFlipTransforms(bool on);
  void switchGroups(bool on, bool& flag, const std::vector<zvt::Matrix>& list, const char* id);
  void setActiveClipPath(std::unique_ptr<SVGClipPath> clip);
  void enableClipPath(bool on);

  /// Turns and scales the object's sizes and crops with the drawing transform inside the page.
  void followTransform(SOEMBEDDEDOBJECTtag& object, const zvt::TransformStack& transform) const;
  bool createDrawGraphic(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int id,
                         const zvt::TransformStack* transform, ZQRDDRAWGRAPHICtag& record);
  void drawFramedGraphic(ZQRDDRAWGRAPHICtag& record, unsigned int id, const zvt::TransformStack* transform,
                         const zvt::RenderEffect* effect);
  /// Opens a group that places the graphic, unless the stack does nothing; true when one was opened.
  bool beginPlacementGroup(const zvt::TransformStack& stack, const char* groupId);
  void endPlacementGroup();
  bool beginEffectGroup(const zvt::RenderEffect* effect, unsigned int id);
  /// Writes the effect's filter with the grey level of the colour that the host says it drew, and closes its group.
  void endEffectGroup(const zvt::RenderEffect& effect, ColorRef drawn, unsigned int id);
  void drawGraphicOrPlaceholder(ZQRDDRAWGRAPHICtag& record, const zvt::TransformStack* transform);
  /// A frame in groups that turn it: its box on the page and its object's turn, as ObjectPlacement's turnWithGroups
  /// gives them; left as they are otherwise. `given` is the frame's origin as the stream gives it.
  void turnWithGroups(const GDIPOINTtag& given, const SOFRAMEtag& frameIn, const zvt::TransformStack& transform,
                      GDIPOINTtag& origin, SOFRAMEtag& frame, SOEMBEDDEDOBJECTtag& object) const;
  void transformRect(const GDIPOINTtag& origin, unsigned width, unsigned height, const zvt::TransformStack& transform,
                     GDIPOINTtag& originOut, unsigned& widthOut, unsigned& heightOut) const;

  zvt::TransformStack objectTransform_;
  zvt::TransformStack flipTransform_;
  std::vector<zvt::Matrix> objectMatrices_;
  std::vector<zvt::Matrix> generalMatrices_;
  std::vector<zvt::Matrix> flipMatrices_;
  bool textClipping_ = false;
  bool exclusiveClipWarned_ = false;
  bool objectGroupsOpen_ = false;
  bool generalGroupsOpen_ = false;
  bool flipGroupsOpen_ = false;
  unsigned section_;
  StyleTracker& styles_;
  ZQRDGENINFOtag* block_ = nullptr;
  int sectionType_ = -1;
  int shapeLimit_ = 0, shapeCount_ = 0;
  int pointLimit_ = 0, pointCount_ = 0;
  int pathLimit_ = 0, pathCount_ = 0;
  zvt::Log* log_;
  const zvt::ZVChunkerInfo* chunkerInfo_ = nullptr;
  zvt::ZVSVG& svg_;
  zvt::ZVHTML5Drawing* drawing_ = nullptr;
  zvt::ZVFrameWrapper* frameWrapper_ = nullptr;
  float embedScaleX_ = 1;
  float embedScaleY_ = 1;
  float penScale_ = 0;  ///< 0 until computed
  bool penScaleWithObject_ = false;
  std::vector<bool> groupStack_;
  bool hidden_ = false;
  std::vector<std::unique_ptr<SymbolInfo>> symbols_;
  SymbolInfo* currentSymbol_ = nullptr;
  std::unique_ptr<SVGPath> lastEnded_;
  std::vector<std::unique_ptr<SVGPath>> pathStack_;  ///< the current path is the last
  std::vector<std::unique_ptr<ClipPathInfo>> clipPaths_;
  int clipGroupsOpen_ = 0;
  int clipCounter_ = 0;
  bool clippingEnabled_ = true;
};

}  // namespace vecttosvg
