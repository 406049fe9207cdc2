// A section of type 6, 7 or 8 as one SVG drawing. It sizes the drawing from the section's header and the writer's
// limits, asks the host's document for it, writes the background and the page-scale group, and makes the adapter
// that writes the section's drawing calls. It is also the section's text interface: text goes through the frame
// wrapper inside a drawing bracket, and symbols in text frames are placed from the adapter's symbols.
//
// Sizes: a header of w x h units at the section's source resolution becomes W x H pixels at the writer's dpi.
// When that passes a limit the dpi shrinks by the tightest of the three ratios (width, height, square root of the
// area), and the drawing maps units to pixels by one scale for both axes.
#pragma once

#include "abi/DrawingLayer.h"
#include "garvel/component/vecttosvg/Sections.h"
#include "garvel/interfaces/ZVSymbolRenderer.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/geometry/VRect.h"

namespace vecttosvg {

class VectorSection final : public GenericSection, public zvt::ZVText, public zvt::ZVSymbolRenderer {
public:
  /// Bits of the embedding flags.
  static constexpr unsigned kSameScale = 0x1;
  static constexpr unsigned kClipToRect = 0x40;
  static constexpr unsigned kNoBackground = 0xA8;

  VectorSection(unsigned number, const SVGParameters& settings) : GenericSection(settings), number_(number) {}
  ~VectorSection() override;

  zvt::ZVVect* zvVect() override { return adapter_.get(); }
  zvt::ZVText* zvText() override { return this; }
  void endSection() override;

  void startSection(unsigned type, const unsigned short* name, unsigned number);
  void startEmbedding(unsigned type, const unsigned short* name, unsigned objectId, int x, int y, int width, int height,
                      const GDIRECTtag& crop, unsigned flags);

  ZVVectToSVGAdapter* adapter() { return adapter_.get(); }
  float sectionScale() const { return sectionScale_; }

  // zvt::ZVText
  void storeTextInfo(zvt::TextObject*) override {}
  void* createTextAtPoint(int width, const unsigned short* text, unsigned int length, zvt::VRect& rect,
                          const zvt::CharStyle& style, ZVHorizAligntag align) override;
  int textAtPointLineCount(void* handle) override;
  int textAtPointLineHeight(void* handle, int line) override;
  void displayTextAtPoint(void* handle, const zvt::VRect& rect, const zvt::CharStyle& style) override;
  void destroyTextAtPoint(void* handle) override;
  void* createTextFrame(unsigned int changeItem, unsigned int flags, float xScale, float yScale, int xUnits, int yUnits,
                        float fontScale, const zvt::VRect& rect, zvt::VRect& laidOut,
                        const zvt::CharStyle& style) override;
  int textFrameLineCount(void* handle) override;
  int textFrameLineHeight(void* handle, int line) override;
  void displayTextFrame(void* handle, const zvt::VRect& rect, const zvt::CharStyle& style) override;
  void destroyTextFrame(void* handle) override;
  void cleanTextFrame(void*) override {}

  // zvt::ZVSymbolRenderer
  int getSymbolSize(tagFRAMECB_GETSYMBOLSIZEIN* in, tagFRAMECB_GETSYMBOLSIZEOUT* out) override;
  int drawSymbol(tagFRAMECB_DRAWSYMBOLIN* in, tagFRAMECB_DRAWSYMBOLOUT* out) override;
  int vectorTransform(tagFRAMECB_VECTORTRANSFORM* in, tagFRAMECB_VECTORTRANSFORMOUT* out) override;

  /// Tenths of a degree from a rectangle's turn in radians, rounded half away from zero.
  static int angleTenths(float radians);

private:
  void init(int x, int y, int width, int height, int dpi, float scaleX, float scaleY, const GDIRECTtag* crop,
            const unsigned short* name, unsigned flags, bool embedded);
  void beginDraw();
  void endDraw();
  void releaseDevice();
  /// The section's palette, made from the chunk stream's on first need, is the device's while a bracket is open.
  void selectPalette();
  void restorePalette();
  void deletePalette();
  /// Runs a frame wrapper call inside the drawing bracket. The wrapper's own failures are logged with the
  /// operation's name and absorbed (`fallback` is answered); others pass on. The bracket always closes.
  template <typename Call, typename Result>
  Result bracketed(const char* operation, Result fallback, Call&& call);
  template <typename Call, typename Result>
  Result unbracketed(const char* operation, Result fallback, Call&& call);
  void fillSymbolSize(const ZVVectToSVGAdapter::SymbolInfo& symbol, tagFRAMECB_GETSYMBOLSIZEOUT& out) const;

  unsigned type_ = 0;
  unsigned number_;
  float sectionScale_ = 1;
  zvt::ZVHTML5Drawing* drawing_ = nullptr;
  zvt::ZVSVG* svg_ = nullptr;
  std::unique_ptr<ZVVectToSVGAdapter> adapter_;
  bool pageScaleGroup_ = false;
  bool contextOpen_ = false;
  zvt::VRect frameRect_;
  zvt::TransformStack symbolTransform_;
  int drawDepth_ = 0;
  void* device_ = nullptr;         ///< the host's device for text, from the first bracket to the section's end
  std::uint64_t savedDevice_ = 0;  ///< the page's current device before the bracket
  bool outputTypesSet_ = false;    ///< the host was told what the page's text is formatted for
  HVPALETTE palette_ = 0;          ///< the section's palette, or 0
  HVPALETTE savedPalette_ = 0;     ///< the device's palette before the section's was selected
  bool paletteSelected_ = false;
};

}  // namespace vecttosvg
