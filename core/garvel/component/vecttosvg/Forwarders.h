// Forwarders of the drawing and text interfaces: each call goes to whatever its source names at that moment, and
// is dropped when the source names nothing. The SVG writer publishes these, so that callers bind once and always
// reach the section that is open.
#pragma once

#include "garvel/interfaces/ZVText.h"
#include "garvel/interfaces/ZVVect.h"

namespace zvt {

// Passes each drawing call on with its arguments unchanged and in the same order. The source
// pointer is its only state: it does not remember an open section, path, group or clip, nor the
// last transform. Calls that belong together are therefore looked up one by one, and they reach
// the same receiver only while the source keeps naming it. No caller learns whether a call
// arrived, since nothing here returns a value.
class ZVVectProxy final : public ZVVect {
public:
  // The source is borrowed, never deleted here, so it must outlive its use by the proxy or be
  // replaced first. Null is allowed and makes later calls go nowhere. The change counts from the
  // next call on; nothing sent earlier is repeated to the new receiver.
  void setSource(ZVVect::Source* source) { source_ = source; }

  // The source must already name the new section's receiver when this call comes. The bounds,
  // resolution and background are not kept, so a receiver named afterwards would never hear of
  // them.
  void start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi, bool xIsLeft, bool yIsUp,
                            unsigned int imageFlags, const Brush& background) override {
    if (auto* to = destination()) to->start_vector_section(bounds, hdpi, vdpi, xIsLeft, yIsUp, imageFlags, background);
  }
  // The receiver has to stay named until this call has gone through, or its section is never told
  // to end.
  void end_vector_section() override {
    if (auto* to = destination()) to->end_vector_section();
  }
  // This and the next two calls report changes as they happen. The proxy stores no transform, so a
  // receiver that is named after a change does not get it from here.
  void objectTransformChanged(const TransformStack* object, const TransformStack* current) override {
    if (auto* to = destination()) to->objectTransformChanged(object, current);
  }
  void generalTransformChanged(const TransformStack* general, const TransformStack* current) override {
    if (auto* to = destination()) to->generalTransformChanged(general, current);
  }
  void flipTransformChanged(const TransformStack* flip, const TransformStack* current) override {
    if (auto* to = destination()) to->flipTransformChanged(flip, current);
  }
  // The pen and the transform are not read here. A null in either reaches the receiver as null,
  // and what that means is the receiver's business.
  void line(int x1, int y1, int x2, int y2, const Pen* pen, const TransformStack* transform) override {
    if (auto* to = destination()) to->line(x1, y1, x2, y2, pen, transform);
  }
  void rect(int left, int top, int right, int bottom, const Pen* pen, const Brush* brush,
            const TransformStack* transform) override {
    if (auto* to = destination()) to->rect(left, top, right, bottom, pen, brush, transform);
  }
  // The border style in place of a pen and brush selects this overload, and the inner call picks
  // the receiver's matching one by the same types. A new overload needs its own forwarder, as the
  // override covers one signature only.
  void rect(int left, int top, int right, int bottom, const RectBorderStyle& border,
            const TransformStack* transform) override {
    if (auto* to = destination()) to->rect(left, top, right, bottom, border, transform);
  }
  void roundrect(int left, int top, int right, int bottom, int rx, int ry, const Pen* pen, const Brush* brush,
                 const TransformStack* transform) override {
    if (auto* to = destination()) to->roundrect(left, top, right, bottom, rx, ry, pen, brush, transform);
  }
  // The parameter hides the method's name inside the body, but the call after the arrow is looked
  // up in ZVVect and still finds the method. The same holds for symbol() below.
  void arc(const VArc& arc, const Pen* pen, const TransformStack* transform) override {
    if (auto* to = destination()) to->arc(arc, pen, transform);
  }
  void pie(const VArc& arc, const Pen* pen, const Brush* brush, const TransformStack* transform) override {
    if (auto* to = destination()) to->pie(arc, pen, brush, transform);
  }
  void chord(const VArc& arc, const Pen* pen, const Brush* brush, const TransformStack* transform) override {
    if (auto* to = destination()) to->chord(arc, pen, brush, transform);
  }
  void circle(int cx, int cy, int radius, const Pen* pen, const Brush* brush,
              const TransformStack* transform) override {
    if (auto* to = destination()) to->circle(cx, cy, radius, pen, brush, transform);
  }
  void ellipse(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush,
               const TransformStack* transform) override {
    if (auto* to = destination()) to->ellipse(cx, cy, rx, ry, pen, brush, transform);
  }
  // Two more coordinates tell this overload from the one above: nine arguments against seven.
  // Dropping two by mistake would still compile and would reach the other ellipse.
  void ellipse(int cx, int cy, int x1, int y1, int x2, int y2, const Pen* pen, const Brush* brush,
               const TransformStack* transform) override {
    if (auto* to = destination()) to->ellipse(cx, cy, x1, y1, x2, y2, pen, brush, transform);
  }
  // The points are passed as a bare pointer and a count, neither copied nor checked, and a count
  // of 0 is forwarded like any other. The array must stay valid for the length of the call;
  // whether it is needed longer depends on the receiver.
  void cubicBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                       const TransformStack* transform) override {
    if (auto* to = destination()) to->cubicBezierLine(points, count, pen, transform);
  }
  void cubicBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                        const TransformStack* transform) override {
    if (auto* to = destination()) to->cubicBezierShape(points, count, pen, brush, transform);
  }
  void quadBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                      const TransformStack* transform) override {
    if (auto* to = destination()) to->quadBezierLine(points, count, pen, transform);
  }
  void quadBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                       const TransformStack* transform) override {
    if (auto* to = destination()) to->quadBezierShape(points, count, pen, brush, transform);
  }
  void polyline(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                const TransformStack* transform) override {
    if (auto* to = destination()) to->polyline(points, count, pen, transform);
  }
  void polygon(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
               const TransformStack* transform) override {
    if (auto* to = destination()) to->polygon(points, count, pen, brush, transform);
  }
  // Neither array is walked here, so the counts are not added up or compared with the points. The
  // caller answers for their agreement.
  void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const Pen* pen,
                   const Brush* brush, const TransformStack* transform) override {
    if (auto* to = destination()) to->polyPolygon(points, counts, polygons, pen, brush, transform);
  }
  // Carries no argument that says what it ends, so it makes sense only to the receiver that got
  // the calls before it.
  void endPolygon() override {
    if (auto* to = destination()) to->endPolygon();
  }
  void objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int changeItem,
                   const TransformStack* transform, const RenderEffect* effect) override {
    if (auto* to = destination()) to->objectFrame(frame, object, changeItem, transform, effect);
  }
  void floodFill(int x, int y, unsigned int color, const TransformStack* transform) override {
    if (auto* to = destination()) to->floodFill(x, y, color, transform);
  }
  void setPixel(int x, int y, unsigned int color, const TransformStack* transform) override {
    if (auto* to = destination()) to->setPixel(x, y, color, transform);
  }
  // The pixels and the palette travel as pointers with their sizes, so even a large image costs no
  // copy at this stage. The sizes are not compared with the header.
  void bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header, const unsigned char* bits,
              unsigned int size, const unsigned int* palette, unsigned int paletteCount,
              const TransformStack* transform) override {
    if (auto* to = destination())
      to->bitmap(left, top, right, bottom, header, bits, size, palette, paletteCount, transform);
  }
  void addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode, ZVPolyFillModetag fillMode,
                     const TransformStack* transform) override {
    if (auto* to = destination()) to->addClipRegion(points, count, mode, fillMode, transform);
  }
  void addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
                     ZVPolyFillModetag fillMode, const TransformStack* transform) override {
    if (auto* to = destination()) to->addClipRegion(points, counts, polygons, mode, fillMode, transform);
  }
  // The switch stays an unsigned number and is not narrowed to a bool: a 2 arrives as 2, not as 1.
  void setClipping(unsigned int on) override {
    if (auto* to = destination()) to->setClipping(on);
  }
  void clearClipRegion() override {
    if (auto* to = destination()) to->clearClipRegion();
  }
  // A clip path is built over several calls, from here through the subpath calls to endClipPath().
  // If the source changed its answer halfway, one receiver would hold an unfinished path and the
  // other would get an end without a beginning.
  void beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keepExisting,
                     const TransformStack* transform) override {
    if (auto* to = destination()) to->beginClipPath(mode, fillMode, keepExisting, transform);
  }
  void finishClipSubpath() override {
    if (auto* to = destination()) to->finishClipSubpath();
  }
  void closeClipSubpath() override {
    if (auto* to = destination()) to->closeClipSubpath();
  }
  void endClipPath() override {
    if (auto* to = destination()) to->endClipPath();
  }
  void clipToPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, const TransformStack* transform) override {
    if (auto* to = destination()) to->clipToPath(mode, fillMode, transform);
  }
  // Nesting is not counted. With two groups open and the source then naming another receiver, that
  // one would get two endGroup() calls for groups it never saw begin; so the source should change
  // only outside groups.
  void beginGroup(int left, int top, int right, int bottom, bool hidden) override {
    if (auto* to = destination()) to->beginGroup(left, top, right, bottom, hidden);
  }
  void endGroup() override {
    if (auto* to = destination()) to->endGroup();
  }
  void beginSymbol(unsigned int id, int left, int top, int right, int bottom, const Pen* pen, const Brush* brush,
                   const TransformStack* transform) override {
    if (auto* to = destination()) to->beginSymbol(id, left, top, right, bottom, pen, brush, transform);
  }
  // The id, pen and brush are given again at the end because the caller supplies them; the proxy
  // has kept nothing from beginSymbol() to fill them in.
  void endSymbol(unsigned int id, const Pen* pen, const Brush* brush) override {
    if (auto* to = destination()) to->endSymbol(id, pen, brush);
  }
  void symbol(const Symbol& symbol, const TransformStack* transform) override {
    if (auto* to = destination()) to->symbol(symbol, transform);
  }
  void drawMarker(int x, int y, unsigned int type, unsigned int color, const TransformStack* transform) override {
    if (auto* to = destination()) to->drawMarker(x, y, type, color, transform);
  }
  // As with clip paths, the path under construction lives in the receiver. drawPath() brings its
  // own offset, pen, brush and transform but no points, so it depends on the path calls having
  // gone to the same place.
  void beginPath(const TransformStack* transform) override {
    if (auto* to = destination()) to->beginPath(transform);
  }
  void finishSubpath() override {
    if (auto* to = destination()) to->finishSubpath();
  }
  void closeSubpath() override {
    if (auto* to = destination()) to->closeSubpath();
  }
  void setPathPen(const Pen* pen) override {
    if (auto* to = destination()) to->setPathPen(pen);
  }
  void endPath() override {
    if (auto* to = destination()) to->endPath();
  }
  void drawPath(int dx, int dy, const Pen* pen, const Brush* brush, const TransformStack* transform) override {
    if (auto* to = destination()) to->drawPath(dx, dy, pen, brush, transform);
  }
  // The text goes with its length and is not searched for a terminator, so the length alone tells
  // the receiver where it stops.
  void setTooltipHotspot(int left, int top, int right, int bottom, const unsigned short* text, unsigned int length,
                         const TransformStack* transform) override {
    if (auto* to = destination()) to->setTooltipHotspot(left, top, right, bottom, text, length, transform);
  }
  // The count is signed here, unlike in the drawing calls above. It is passed on as it is, and a
  // negative value is not caught.
  void setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text, unsigned int length,
                         const TransformStack* transform) override {
    if (auto* to = destination()) to->setTooltipHotspot(points, count, text, length, transform);
  }
  void setBorderHotspot(int left, int top, int right, int bottom, const Pen* pen,
                        const TransformStack* transform) override {
    if (auto* to = destination()) to->setBorderHotspot(left, top, right, bottom, pen, transform);
  }
  void setBorderHotspot(const GDIPOINTtag* points, int count, const Pen* pen,
                        const TransformStack* transform) override {
    if (auto* to = destination()) to->setBorderHotspot(points, count, pen, transform);
  }
  void setMarkerHotspot(int left, int top, int right, int bottom, int markerX, int markerY, unsigned int markerType,
                        unsigned int markerColor, const TransformStack* transform) override {
    if (auto* to = destination())
      to->setMarkerHotspot(left, top, right, bottom, markerX, markerY, markerType, markerColor, transform);
  }
  void setMarkerHotspot(const GDIPOINTtag* points, int count, int markerX, int markerY, unsigned int markerType,
                        unsigned int markerColor, const TransformStack* transform) override {
    if (auto* to = destination())
      to->setMarkerHotspot(points, count, markerX, markerY, markerType, markerColor, transform);
  }
  // The target and the tip are handed on by reference, so forwarding makes no copy of either
  // string.
  void setAnnotationHotspot(int left, int top, int right, int bottom, const ZQRPOStag& position, const WString& target,
                            const WString& tip, const TransformStack* transform) override {
    if (auto* to = destination()) to->setAnnotationHotspot(left, top, right, bottom, position, target, tip, transform);
  }
  void setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position, const WString& target,
                            const WString& tip, const TransformStack* transform) override {
    if (auto* to = destination()) to->setAnnotationHotspot(points, count, position, target, tip, transform);
  }
  // The shape's number is given only here. endShape() does not repeat it, so a receiver that needs
  // it at the end must remember it.
  void startShape(unsigned int shape) override {
    if (auto* to = destination()) to->startShape(shape);
  }
  void endShape() override {
    if (auto* to = destination()) to->endShape();
  }
  void startText() override {
    if (auto* to = destination()) to->startText();
  }
  void endText() override {
    if (auto* to = destination()) to->endText();
  }

private:
  // Asks the source anew on each call and keeps no result, which is what lets the receiver change
  // between two calls. Null has two causes, no source set or a source with no receiver at present,
  // and callers treat both alike. Keeping the pointer in a field would leave it pointing at a
  // section that has closed.
  ZVVect* destination() const { return source_ ? source_->zvVect() : nullptr; }

  // Null from the start, so a proxy can be handed out and called before setSource().
  ZVVect::Source* source_ = nullptr;
};

// Works like the drawing proxy, but some of its calls must return something. Without a receiver
// they give null for a handle and 0 for a count or height. Handles are the receiver's own and pass
// through unmarked: the proxy does not record who made one, so a handle must be used and destroyed
// while the source still names its maker.
class ZVTextProxy final : public ZVText {
public:
  // Best changed when no handle is outstanding, because later calls with an old handle would go to
  // the new receiver.
  void setSource(ZVText::Source* source) { source_ = source; }

  void storeTextInfo(TextObject* text) override {
    if (auto* to = destination()) to->storeTextInfo(text);
  }
  // The rectangle is not const, so the receiver may alter it. Without a receiver it stays as the
  // caller left it and the result is null, which the caller should be ready for.
  void* createTextAtPoint(int width, const unsigned short* text, unsigned int length, VRect& rect,
                          const CharStyle& style, ZVHorizAligntag align) override {
    auto* to = destination();
    return to ? to->createTextAtPoint(width, text, length, rect, style, align) : nullptr;
  }
  // With 0 lines, a caller's loop over the lines runs no times and asks for no heights.
  int textAtPointLineCount(void* handle) override {
    auto* to = destination();
    return to ? to->textAtPointLineCount(handle) : 0;
  }
  // The line number is not checked against the line count here.
  int textAtPointLineHeight(void* handle, int line) override {
    auto* to = destination();
    return to ? to->textAtPointLineHeight(handle, line) : 0;
  }
  void displayTextAtPoint(void* handle, const VRect& rect, const CharStyle& style) override {
    if (auto* to = destination()) to->displayTextAtPoint(handle, rect, style);
  }
  // With no receiver this does nothing, and the proxy has no means to free the text itself.
  // Handles should be destroyed before the source lets go of their maker.
  void destroyTextAtPoint(void* handle) override {
    if (auto* to = destination()) to->destroyTextAtPoint(handle);
  }
  // The laid-out rectangle is for the receiver to fill. When null comes back for want of a
  // receiver it has not been written, so the caller must not read a size from it unless it set one
  // beforehand.
  void* createTextFrame(unsigned int changeItem, unsigned int flags, float xScale, float yScale, int xUnits, int yUnits,
                        float fontScale, const VRect& rect, VRect& laidOut, const CharStyle& style) override {
    auto* to = destination();
    return to ? to->createTextFrame(changeItem, flags, xScale, yScale, xUnits, yUnits, fontScale, rect, laidOut, style)
              : nullptr;
  }
  // Frame handles and point-text handles are both plain void pointers, so the compiler cannot
  // catch one passed to the other's calls. Each kind has its own count, height, display and
  // destroy.
  int textFrameLineCount(void* handle) override {
    auto* to = destination();
    return to ? to->textFrameLineCount(handle) : 0;
  }
  int textFrameLineHeight(void* handle, int line) override {
    auto* to = destination();
    return to ? to->textFrameLineHeight(handle, line) : 0;
  }
  void displayTextFrame(void* handle, const VRect& rect, const CharStyle& style) override {
    if (auto* to = destination()) to->displayTextFrame(handle, rect, style);
  }
  void destroyTextFrame(void* handle) override {
    if (auto* to = destination()) to->destroyTextFrame(handle);
  }
  void cleanTextFrame(void* handle) override {
    if (auto* to = destination()) to->cleanTextFrame(handle);
  }

private:
  // Looked up per call, as in the drawing proxy. The two proxies have separate sources, so drawing
  // and text go to the same section only if both sources name it.
  ZVText* destination() const { return source_ ? source_->zvText() : nullptr; }

  ZVText::Source* source_ = nullptr;
};

}  // namespace zvt
