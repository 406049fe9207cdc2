// The reducer's drawing interface: takes every ZVVect call and makes device-ready ZVSimpleVect calls of it.
//
// Each drawing call takes one of three routes. With no transform (null or the identity) and no context open it is
// forwarded as it is, points and all. With a context open (a path, clip path or symbol being collected) its outline
// is appended to the context instead of being drawn. With a transform its geometry is flattened where needed,
// transformed in the scratch outline and handed to the adapter's own polyline, polygon or polyPolygon, which take
// one of the first two routes. Bezier curves are always flattened; arcs, ellipses and rounded rectangles only under
// a transform or into a context.
//
// The scratch, stored-path and path outlines are members whose buffers only grow, and contexts are kept for reuse
// by depth, so steady drawing allocates nothing. Points handed downstream are valid for that call only.
//
// The adapter is not re-entrant: a receiver must not call back into it while it handles a call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "garvel/component/vecttosimple/ClipLog.h"
#include "garvel/component/vecttosimple/PolyContext.h"
#include "garvel/interfaces/ZVVect.h"
#include "garvel/support/Poly.h"
#include "garvel/support/QualitySettings.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/style/Brush.h"

namespace zvt {
class Log;
class ZVChunkerInfo;
class ZVSimpleVect;
class ZVText;
}  // namespace zvt

namespace vecttosimple {

using zvt::Brush;
using zvt::Pen;
using zvt::TransformStack;

class VectToSimpleAdapter final : public zvt::ZVVect {
public:
  /// The quality a new adapter draws at, and the one a quality parameter without a value gives.
  static constexpr int DefaultQuality = 100;

  explicit VectToSimpleAdapter(zvt::Log& log);
  VectToSimpleAdapter(const VectToSimpleAdapter&) = delete;
  VectToSimpleAdapter& operator=(const VectToSimpleAdapter&) = delete;
  ~VectToSimpleAdapter();

  zvt::QualitySettings& quality() { return quality_; }
  void setChunkerInfo(const zvt::ZVChunkerInfo* info) { chunkerInfo_ = info; }
  void setSimpleVect(zvt::ZVSimpleVect* simple) { simple_ = simple; }
  /// Bound with the others, though no drawing call goes to it: text bypasses the reducer.
  void setText(zvt::ZVText* text) { text_ = text; }

  /// Forgets every context and the stored path and empties the outlines; their buffers stay.
  void reset();
  /// The number of contexts open.
  int depth() const { return depth_ + 1; }

  // --- ZVVect, in slot order ---

  void start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi, bool xIsLeft, bool yIsUp,
                            unsigned int imageFlags, const Brush& background) override;
  void end_vector_section() override;
  void objectTransformChanged(const TransformStack* object, const TransformStack* current) override;
  void generalTransformChanged(const TransformStack* general, const TransformStack* current) override;
  void flipTransformChanged(const TransformStack* flip, const TransformStack* current) override;
  void line(int x1, int y1, int x2, int y2, const Pen* pen, const TransformStack* transform) override;
  void rect(int x1, int y1, int x2, int y2, const Pen* pen, const Brush* brush,
            const TransformStack* transform) override;
  void rect(int x1, int y1, int x2, int y2, const zvt::RectBorderStyle& border,
            const TransformStack* transform) override;
  void roundrect(int x1, int y1, int x2, int y2, int rx, int ry, const Pen* pen, const Brush* brush,
                 const TransformStack* transform) override;
  void arc(const zvt::VArc& arc, const Pen* pen, const TransformStack* transform) override;
  void pie(const zvt::VArc& arc, const Pen* pen, const Brush* brush, const TransformStack* transform) override;
  void chord(const zvt::VArc& arc, const Pen* pen, const Brush* brush, const TransformStack* transform) override;
  void circle(int cx, int cy, int radius, const Pen* pen, const Brush* brush, const TransformStack* transform) override;
  void ellipse(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush,
               const TransformStack* transform) override;
  void ellipse(int cx, int cy, int ax, int ay, int bx, int by, const Pen* pen, const Brush* brush,
               const TransformStack* transform) override;
  void cubicBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                       const TransformStack* transform) override;
  void cubicBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                        const TransformStack* transform) override;
  void quadBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                      const TransformStack* transform) override;
  void quadBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                       const TransformStack* transform) override;
  void polyline(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                const TransformStack* transform) override;
  void polygon(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
               const TransformStack* transform) override;
  void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const Pen* pen,
                   const Brush* brush, const TransformStack* transform) override;
  void endPolygon() override;
  void objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int objectId,
                   const TransformStack* transform, const zvt::RenderEffect* effect) override;
  void floodFill(int x, int y, unsigned int color, const TransformStack* transform) override;
  void setPixel(int x, int y, unsigned int color, const TransformStack* transform) override;
  void bitmap(int x1, int y1, int x2, int y2, const tagSOBITMAPHEADER& header, const unsigned char* bits,
              unsigned int size, const unsigned int* palette, unsigned int paletteCount,
              const TransformStack* transform) override;
  void addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode, ZVPolyFillModetag fillMode,
                     const TransformStack* transform) override;
  void addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
                     ZVPolyFillModetag fillMode, const TransformStack* transform) override;
  void setClipping(unsigned int on) override;
  void clearClipRegion() override;
  void beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keepExisting,
                     const TransformStack* transform) override;
  void finishClipSubpath() override;
  void closeClipSubpath() override;
  void endClipPath() override;
  void clipToPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, const TransformStack* transform) override;
  void beginGroup(int left, int top, int right, int bottom, bool hidden) override;
  void endGroup() override;
  void beginSymbol(unsigned int id, int x1, int y1, int x2, int y2, const Pen* pen, const Brush* brush,
                   const TransformStack* transform) override;
  void endSymbol(unsigned int id, const Pen* pen, const Brush* brush) override;
  void symbol(const zvt::Symbol& symbol, const TransformStack* transform) override;
  void drawMarker(int x, int y, unsigned int type, unsigned int color, const TransformStack* transform) override;
  void beginPath(const TransformStack* transform) override;
  void finishSubpath() override;
  void closeSubpath() override;
  void setPathPen(const Pen* pen) override;
  void endPath() override;
  void drawPath(int dx, int dy, const Pen* pen, const Brush* brush, const TransformStack* transform) override;
  void setTooltipHotspot(int x1, int y1, int x2, int y2, const unsigned short* text, unsigned int length,
                         const TransformStack* transform) override;
  void setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text, unsigned int length,
                         const TransformStack* transform) override;
  void setBorderHotspot(int x1, int y1, int x2, int y2, const Pen* pen, const TransformStack* transform) override;
  void setBorderHotspot(const GDIPOINTtag* points, int count, const Pen* pen, const TransformStack* transform) override;
  void setMarkerHotspot(int x1, int y1, int x2, int y2, int markerX, int markerY, unsigned int markerType,
                        unsigned int markerColor, const TransformStack* transform) override;
  void setMarkerHotspot(const GDIPOINTtag* points, int count, int markerX, int markerY, unsigned int markerType,
                        unsigned int markerColor, const TransformStack* transform) override;
  void setAnnotationHotspot(int x1, int y1, int x2, int y2, const ZQRPOStag& position, const zvt::WString& target,
                            const zvt::WString& tip, const TransformStack* transform) override;
  void setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position, const zvt::WString& target,
                            const zvt::WString& tip, const TransformStack* transform) override;
  void startShape(unsigned int) override {}
  void endShape() override {}
  void startText() override {}
  void endText() override {}

private:
  /// Strokes one sub-polygon of a drawn path, closed when it returns to its start.
  void strokeFigure(const GDIPOINTtag* points, unsigned int count, const Pen* pen);
  using Outline = zvt::Poly<GDIPOINTtag, int>;

  /// The call's transform with the page's mirror and turn, when it moves anything; null when nothing moves and for
  /// points already on the device (onDevice()).
  const TransformStack* present(const TransformStack* transform);
  /// The transform of the adapter's own calls with points it has placed already.
  const TransformStack* onDevice() const { return &onDevice_; }
  /// The transform already ends in the page's: it is the chunker's current one, or one that the adapter built.
  bool endsOnPage(const TransformStack& transform) const;
  /// Remembers a stack that the chunker announced, so that its drawing calls are known by their transforms.
  void announced(const TransformStack* stack, const TransformStack*& source, zvt::Matrix& own);
  /// The points of a poly-polygon, over all its polygons.
  static long long totalPoints(const unsigned int* counts, unsigned int polygons);
  /// The bound receiver; code 9 while none is bound.
  zvt::ZVSimpleVect& simple() const;
  /// The open context, or null.
  PolyContext* context() { return depth_ < 0 ? nullptr : contexts_[static_cast<std::size_t>(depth_)].get(); }

  PolyContext& beginPolyContext(PolyContextTypetag type);
  void endPolyContext();
  PolyContext& requireContext(const char* message);

  /// The transformed brush, or the caller's when the transform leaves it as it is; null stays null.
  /// The brush moved with a shape whose box before the transform is `box`, or that the points hold.
  const Brush* transformBrush(const Brush* brush, const TransformStack& transform, const GDIRECTtag& box);
  const Brush* transformBrush(const Brush* brush, const TransformStack& transform, const GDIPOINTtag* points,
                              long long count);
  /// The corners (x1, y1), (x2, y1), (x2, y2), (x1, y2), moved by the transform when there is one.
  static void transformRect(int x1, int y1, int x2, int y2, GDIPOINTtag (&corners)[4], const TransformStack* transform);
  /// A frame in groups that turn it: its box on the page and its object's turn, as ObjectPlacement's turnWithGroups
  /// gives them; left as they are otherwise.
  void turnWithGroups(const SOFRAMEtag& frame, const TransformStack& transform, GDIPOINTtag& origin, SOFRAMEtag& moved,
                      SOEMBEDDEDOBJECTtag& object) const;
  /// The bounding box of a transformed frame rectangle that extends from its origin along the page's directions.
  void transformRect(const GDIPOINTtag& origin, std::uint32_t width, std::uint32_t height,
                     const TransformStack& transform, GDIPOINTtag& originOut, std::uint32_t& widthOut,
                     std::uint32_t& heightOut) const;
  /// Copies points into the emptied scratch outline, transformed; points that are the scratch outline's own are
  /// transformed where they lie. Null for a count below 1.
  GDIPOINTtag* transformIntoScratch(const GDIPOINTtag* points, long long count, const TransformStack& transform);
  /// Transforms the scratch outline's points where they lie.
  void transformScratch(const TransformStack& transform);
  GDIPOINTtag* scratchPoints() { return scratch_.pointCount() > 0 ? scratch_.points() : nullptr; }
  unsigned int scratchCount() const { return static_cast<unsigned int>(scratch_.pointCount()); }

  // Collecting into the open context.
  void collect(PolyContext& context, const GDIPOINTtag* points, long long count);
  void collectRect(PolyContext& context, const GDIPOINTtag (&corners)[4], const Pen* pen, const Brush* brush);
  // Outlines of the curved kinds, appended to a poly.
  void addChord(Outline& outline, const zvt::VArc& arc, bool withCentre);
  void addEllipse(Outline& outline, int cx, int cy, int rx, int ry);
  /// A filled curved shape, under a present transform (flattened into the scratch outline, transformed and drawn
  /// as a polygon) or, without one, into the open context. `addOutline` appends the shape to the poly it is given.
  template <typename AddOutline>
  void curvedShape(const Pen* pen, const Brush* brush, const TransformStack* transform, AddOutline addOutline);
  void ellipseShape(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush,
                    const TransformStack* transform);

  /// Flattens a cubic or quadratic curve into the emptied scratch outline, as one sub-polygon.
  void flattenBezier(const GDIPOINTtag* points, unsigned int count, bool cubic);

  void storeLastPath(const Outline& path);

  // The device's clip, sent through the clip log, so that a call can lay a clip of its own over it for a moment.
  void sendClip(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode, ZVPolyFillModetag fillMode);
  void sendClip(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
                ZVPolyFillModetag fillMode);
  void sendClearClip();
  /// A bitmap whose target the transform has turned or slanted, given by the target's moved corners in the order of
  /// transformRect: its pixels laid out again upright, and cut to the corners when they do not fill their box.
  void turnedBitmap(const GDIPOINTtag (&corners)[4], const tagSOBITMAPHEADER& header, const unsigned char* bits,
                    unsigned int size, const unsigned int* palette, unsigned int paletteCount);

  zvt::QualitySettings quality_{DefaultQuality};
  zvt::Log& log_;
  const zvt::ZVChunkerInfo* chunkerInfo_ = nullptr;
  zvt::ZVSimpleVect* simple_ = nullptr;
  zvt::ZVText* text_ = nullptr;
  ClipLog clipLog_;
  Outline scratch_;
  /// One context per depth, kept for reuse after it ends.
  std::vector<std::unique_ptr<PolyContext>> contexts_;
  /// The index of the open context in contexts_; -1 when none is open.
  int depth_ = -1;
  /// A copy of the outline that the last endPath ended. It is the adapter's own, so that later contexts, which
  /// reuse the stored contexts, cannot change it, and drawing it into an open context reads another buffer.
  Outline lastPath_;
  /// The stored path moved by drawPath's offset.
  Outline pathOutline_;
  Brush transformedBrush_;
  // Stacks built by the adapter itself, kept so that building them again allocates nothing.
  TransformStack offset_;
  TransformStack rotation_;
  // The page's mirror and turn, the open groups' transforms and the object transform as the chunker last announced
  // them. The sources are its stacks, only compared, never read: a call whose transform runs through one of them
  // comes from the chunker and holds them all already. composed_ is another caller's transform followed by the
  // object's, the groups' and the page's.
  const TransformStack* pageSource_ = nullptr;
  const TransformStack* generalSource_ = nullptr;
  const TransformStack* objectSource_ = nullptr;
  zvt::Matrix general_;
  zvt::Matrix object_;
  TransformStack page_;
  TransformStack composed_;
  const TransformStack onDevice_;
};

}  // namespace vecttosimple
