// The screen back end: the sink of the display pipeline. It draws the device-ready calls of the vector reducer on
// the host's drawing layer, inside the device context that the layer lends it, and keeps what the display needs once
// a page is drawn: the page's hotspots, the laid-out text for finding and selecting text, and the symbols that text
// frames place inline.
//
// The device context is held in nested brackets (holdDC and releaseDC): the outermost one takes the context from the
// layer, makes it the host block's current one and selects the section's palette; the last release undoes all that.
// Each pipeline step runs inside one such hold, and so does every operation that needs the context by itself.
//
// Hidden groups suppress drawing, never the bookkeeping: clip regions, hotspots and symbols go on. Their text alone
// is not kept, so that nothing the reader cannot see can be selected or copied.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "abi/DrawingLayer.h"
#include "garvel/TextWrapper.h"
#include "garvel/component/simpletogdi/TextRecords.h"
#include "garvel/interfaces/PageTransform.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVDocument.h"
#include "garvel/interfaces/ZVGenContext.h"
#include "garvel/interfaces/ZVSimpleVect.h"
#include "garvel/interfaces/ZVSymbolRenderer.h"
#include "garvel/interfaces/ZVText.h"
#include "garvel/interfaces/ZVTextInfo.h"
#include "garvel/interfaces/ZVVectorHotspots.h"
#include "garvel/support/ArrayList.h"
#include "garvel/support/QualitySettings.h"
#include "garvel/support/Symbol.h"
#include "zvt/device/GdiLayer.h"
#include "zvt/device/VectorHotspot.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/geometry/VRect.h"
#include "zvt/pipeline/Component.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace simpletogdi {

/// The component's parameters.
enum class ScreenParameter : std::uint32_t {
  Layer = 0x1C020010,       ///< The zvt::GdiLayer to draw on; set for each pipeline step.
  UpdateRect = 0x1C020011,  ///< The GDIRECTtag being redrawn, or null for all.
  DrawToRect = 0x1C020012,  ///< The host's draw-to-rectangle record that receives the palette.
  Quality = 0x1C020030,     ///< 0 to 100; 100 when not given.
};

/// Bits of the section's vector image flags.
enum class SectionFlag : std::uint32_t {
  PaletteFromStream = 0x2,  ///< With EmptyPalette clear: make the palette from the stream's colours.
  EmptyPalette = 0x1,
  YIsUp = 0x4,
  XIsLeft = 0x8,
};

class ZVSimpleVectToGdi final : public zvt::ComponentImpl,
                                public zvt::ZVDocument,
                                public zvt::ZVSimpleVect,
                                public zvt::ZVText,
                                public zvt::ZVTextInfo,
                                public zvt::ZVVectorHotspots,
                                public zvt::ZVSymbolRenderer {
public:
  ZVSimpleVectToGdi(const zvt::ComponentInfo& info, zvt::ComponentContext& context);
  ~ZVSimpleVectToGdi() override;

  // Component
  std::uint32_t attach() override;
  std::uint32_t parameterChanged(std::uint32_t id) override;
  std::uint32_t beginExecute(bool first) override;
  std::uint32_t endExecute() override;
  std::uint32_t destroy() override;

  // ZVDocument
  void start_document() override {}
  void end_document() override;
  void start_embedding(int, int, int, int, const GDIRECTtag*, unsigned int, unsigned int, unsigned int) override {}
  void end_embedding() override {}
  void start_section(unsigned int, unsigned int, unsigned int, const unsigned short*) override {}
  void start_section_data(unsigned int, unsigned int, unsigned int, const unsigned short*) override {}
  void end_section() override;
  void start_page() override {}
  void end_page() override {}

  // ZVSimpleVect
  void start_vector_section(const GDIRECTtag& rect, unsigned int hres, unsigned int vres, bool xIsLeft, bool yIsUp,
                            unsigned int flags, const zvt::Brush& background) override;
  void end_vector_section() override {}
  void line(int x1, int y1, int x2, int y2, const zvt::Pen* pen) override;
  void rect(int x1, int y1, int x2, int y2, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void rect(int x1, int y1, int x2, int y2, const zvt::RectBorderStyle& style) override;
  void roundrect(int x1, int y1, int x2, int y2, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void arc(const zvt::VArc& arc, const zvt::Pen* pen) override;
  void pie(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void chord(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void circle(int cx, int cy, int r, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void ellipse(int cx, int cy, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void polyline(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen) override;
  void polygon(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen, const zvt::Brush* brush) override;
  void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const zvt::Pen* pen,
                   const zvt::Brush* brush) override;
  void objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int objectId) override;
  void beginGroup(bool hidden) override;
  void endGroup() override;
  void floodFill(int x, int y, unsigned int color) override;
  void setPixel(int x, int y, unsigned int color) override;
  void bitmap(int x1, int y1, int x2, int y2, const tagSOBITMAPHEADER& header, const unsigned char* bits,
              unsigned int size, const unsigned int* palette, unsigned int paletteCount) override;
  void addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode,
                     ZVPolyFillModetag fillMode) override;
  void addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
                     ZVPolyFillModetag fillMode) override;
  void setClipping(unsigned int on) override;
  void clearClipRegion() override;
  void symbol(const zvt::Symbol& symbol) override;
  void drawMarker(int x, int y, unsigned int type, unsigned int color) override;
  void setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text,
                         unsigned int length) override;
  void setBorderHotspot(const GDIPOINTtag* points, int count, const zvt::Pen* pen) override;
  void setMarkerHotspot(const GDIPOINTtag* points, int count, int x, int y, unsigned int type,
                        unsigned int color) override;
  void setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position,
                            const zvt::WString& text) override;
  void setTextFrameHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                           const ZQRPOStag& last) override;
  void setTextSelectionHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                               const ZQRPOStag& last) override;

  // ZVVectorHotspots
  unsigned int hotspotCount() override { return static_cast<unsigned int>(hotspots_.size()); }
  zvt::VectorHotspot* hotspotAt(unsigned int index) override;

  // ZVText
  void storeTextInfo(zvt::TextObject* text) override;
  void* createTextAtPoint(int width, const unsigned short* text, unsigned int length, zvt::VRect& rect,
                          const zvt::CharStyle& style, ZVHorizAligntag align) override;
  int textAtPointLineCount(void* handle) override;
  int textAtPointLineHeight(void* handle, int line) override;
  void displayTextAtPoint(void* handle, const zvt::VRect& rect, const zvt::CharStyle& style) override;
  void destroyTextAtPoint(void* handle) override;
  void* createTextFrame(unsigned int item, unsigned int flags, float xScale, float yScale, int xUnits, int yUnits,
                        float fontScale, const zvt::VRect& rect, zvt::VRect& laidOut,
                        const zvt::CharStyle& style) override;
  int textFrameLineCount(void* handle) override;
  int textFrameLineHeight(void* handle, int line) override;
  void displayTextFrame(void* handle, const zvt::VRect& rect, const zvt::CharStyle& style) override;
  void destroyTextFrame(void* handle) override;
  void cleanTextFrame(void* handle) override;

  // ZVTextInfo
  unsigned int findTextPos(unsigned int operation, ZQRPOStag* start, ZQRPOStag* found) override;
  unsigned int findTextCoords(const ZQRPOStag* position, GDIPOINTtag* corners) override;
  unsigned int mapCoordsToTextPos(ZQRPOStag& position, int x, int y) override;
  void finalizeTextSelection(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint, GDIPOINTtag& endPoint) override;
  void drawTextSelectionBox(HVDC__* dc, ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint,
                            GDIPOINTtag& endPoint, const zvt::MappingMode& mapping) override;
  void getRawText(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint, GDIPOINTtag& endPoint,
                  ZQRDRENDERDATAtag& request) override;

  // ZVSymbolRenderer
  int getSymbolSize(tagFRAMECB_GETSYMBOLSIZEIN* in, tagFRAMECB_GETSYMBOLSIZEOUT* out) override;
  int drawSymbol(tagFRAMECB_DRAWSYMBOLIN* in, tagFRAMECB_DRAWSYMBOLOUT* out) override;
  int vectorTransform(tagFRAMECB_VECTORTRANSFORM* in, tagFRAMECB_VECTORTRANSFORMOUT* out) override;

  /// Takes the device context (or one more hold of it) and answers it; null without a layer.
  HVDC__* holdDC();
  void releaseDC();

  bool pointInUpdateArea(const GDIPOINTtag& point) const;
  bool rectInUpdateArea(const GDIRECTtag& rect) const;
  bool rectInUpdateArea(const zvt::VRect& rect) const;
  void drawRectHotspot(const GDIRECTtag&, const zvt::WString&) {}

  /// The text of the page, for lookups and selection.
  TextRecords& textRecords() { return text_; }
  bool suppressed() const { return suppressed_; }
  int holdCount() const { return holds_; }

private:
  /// A kept symbol with its own copies of the pen and brush that it refers to.
  struct KeptSymbol {
    std::unique_ptr<zvt::Symbol> symbol;
    std::optional<zvt::Pen> pen;
    std::optional<zvt::Brush> brush;
  };

  /// The block of the document being drawn; code 9 without a generation context.
  ZQRDGENINFOtag& block();
  zvt::GenInfo& genInfo();
  /// The layer to draw on; code 9 without one.
  zvt::GdiLayer& layer();
  bool sectionFlag(SectionFlag flag) const { return (flags_ & static_cast<std::uint32_t>(flag)) != 0; }

  void polylineWithLineEnds(std::span<const GDIPOINTtag> line, const zvt::Pen& pen);
  void flattenedArc(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush, bool toCentre);
  bool isThinPolygon(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen, const zvt::Brush* brush) const;
  void addClip(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
               ZVPolyFillModetag fillMode);
  zvt::GdiRegion& baseRegion();
  void renderMarker(int x, int y, unsigned int type, unsigned int color, int size);
  void renderSymbol(const KeptSymbol& kept, const GDIPOINTtag& offset);
  void deleteRegions();
  void addHotspot(std::unique_ptr<zvt::VectorHotspot> hotspot) { hotspots_.push_back(std::move(hotspot)); }

  zvt::TextWrapper wrapper_{*this};
  zvt::QualitySettings quality_{100};
  std::optional<GDIRECTtag> updateRect_;
  void* drawToRect_ = nullptr;
  bool paletteOwned_ = false;
  zvt::ZVChunkerInfo* info_ = nullptr;
  zvt::ZVGenContext* genContext_ = nullptr;
  zvt::GdiLayer* layer_ = nullptr;

  // The device context and what the outermost hold changed in the host's block.
  HVDC__* dc_ = nullptr;
  std::uint64_t savedBlockDC_ = 0;
  HVPALETTE savedBlockPalette_ = 0;
  bool holdTookLayer_ = false;
  ZQRDGENINFOtag* heldBlock_ = nullptr;
  zvt::GdiLayer* heldLayer_ = nullptr;
  int holds_ = 0;
  std::int16_t savedState_ = 0;

  GDIRECTtag sectionRect_{};
  unsigned int hres_ = 0;
  unsigned int vres_ = 0;
  unsigned int flags_ = 0;
  zvt::Brush background_;
  /// The page's turn: the text records lie on the page before it turns, where text that turns only with the page
  /// lies level, and the points of a selection are taken there and back.
  zvt::PageTransform pageTurn_;
  int xDirection_ = 1;
  int yDirection_ = 1;
  HVPALETTE palette_ = 0;
  /// The block the palette was made for. The component that lends the block may be gone before destroy.
  ZQRDGENINFOtag* paletteBlock_ = nullptr;

  zvt::ArrayList<bool> hiddenGroups_;
  bool suppressed_ = false;

  /// The clip that the device brought to the section, kept when the picture first clips or switches its clipping off:
  /// a window's page, or a rectangle's target. The picture's clip regions narrow it, and nothing it does widens it.
  std::unique_ptr<zvt::GdiRegion> baseRegion_;
  std::unique_ptr<zvt::GdiRegion> clipRegion_;
  bool clipActive_ = false;
  /// setClipping(0) holds until clipping is asked for again, so that a new step does not select the clip anew.
  bool clippingOff_ = false;

  std::vector<std::unique_ptr<zvt::VectorHotspot>> hotspots_;
  TextRecords text_;
  std::map<std::uint32_t, KeptSymbol> symbols_;
  zvt::TransformStack symbolTransform_;
  zvt::VRect currentFrame_;
};

/// The text wrapper's rotation for a rectangle's angle in radians: tenths of a degree, rounded half away from zero,
/// turned the other way by an axis that runs leftward or upward (a direction of -1).
int wrapperRotation(float radians, int xDirection, int yDirection);

/// The information record of the screen back end: registry entry 5.
class ZVSimpleVectToGdiInfo final : public zvt::ComponentRecord<ZVSimpleVectToGdi> {
public:
  ZVSimpleVectToGdiInfo();
};

}  // namespace simpletogdi
