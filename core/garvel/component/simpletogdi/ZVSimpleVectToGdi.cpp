/*
 * Sets up the screen back end, brackets each pipeline step with the device context, starts
 * sections and tests against the update rectangle. beginExecute takes the context and endExecute
 * gives it back, around whatever is drawn between them. start_vector_section resets what belongs
 * to one picture, such as clips, hotspots and hidden groups, but keeps a palette that already
 * exists. end_document forgets a palette that was handed to the host, while destroy deletes one
 * that is still owned.
 */
#include "garvel/component/simpletogdi/ZVSimpleVectToGdi.h"

#include <tuple>

#include "garvel/support/PageInfo.h"
#include "zvt/base/Exception.h"
#include "zvt/device/DeviceContext.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/style/Palette.h"

namespace simpletogdi {

namespace {

constexpr ZVComponentPorttag kUpstream = ZVComponentPorttag::Upstream;
constexpr ZVComponentPorttag kOwner = ZVComponentPorttag::Owner;
constexpr ZVProtocoltag kZvt = ZVProtocoltag::Zvt;

constexpr std::uint32_t id(InterfaceId interface) { return static_cast<std::uint32_t>(interface); }
constexpr std::uint32_t id(ScreenParameter parameter) { return static_cast<std::uint32_t>(parameter); }

/// Where the host's draw-to-rectangle record takes the palette handed over to it.
constexpr std::size_t kDrawToRectPaletteOffset = 80;

}  // namespace

ZVSimpleVectToGdiInfo::ZVSimpleVectToGdiInfo() : ComponentRecord("urn:x-zvt:c:simpletogdi", "", "", "1.0", "Talvor") {
  beginSetup();
  addInterface(kUpstream, kZvt, id(InterfaceId::Document));
  addInterface(kUpstream, kZvt, id(InterfaceId::SimpleVect));
  addInterface(kUpstream, kZvt, id(InterfaceId::Text));
  addInterface(kOwner, kZvt, id(InterfaceId::TextInfo));
  addRequiredReference(kUpstream, kZvt, id(InterfaceId::ChunkerInfo));
  addOptionalReference(kUpstream, kZvt, id(InterfaceId::GenContext));
  addInterface(kOwner, kZvt, id(InterfaceId::VectorHotspots));
  addRequiredParameter(id(ScreenParameter::Layer), ZVOptionTypetag::Pointer, "");
  addOptionalParameter(id(ScreenParameter::UpdateRect), ZVOptionTypetag::Pointer, "");
  addOptionalParameter(id(ScreenParameter::Quality), ZVOptionTypetag::Integer, "");
  addOptionalParameter(id(ScreenParameter::DrawToRect), ZVOptionTypetag::Pointer, "");
  endSetup();
}

ZVSimpleVectToGdi::ZVSimpleVectToGdi(const zvt::ComponentInfo& info, zvt::ComponentContext& context)
    : ComponentImpl(info, context) {
  publishInterface(kUpstream, kZvt, id(InterfaceId::Document), static_cast<zvt::ZVDocument*>(this));
  publishInterface(kUpstream, kZvt, id(InterfaceId::SimpleVect), static_cast<zvt::ZVSimpleVect*>(this));
  publishInterface(kUpstream, kZvt, id(InterfaceId::Text), static_cast<zvt::ZVText*>(this));
  publishInterface(kOwner, kZvt, id(InterfaceId::VectorHotspots), static_cast<zvt::ZVVectorHotspots*>(this));
  publishInterface(kOwner, kZvt, id(InterfaceId::TextInfo), static_cast<zvt::ZVTextInfo*>(this));
}

ZVSimpleVectToGdi::~ZVSimpleVectToGdi() { destroy(); }

std::uint32_t ZVSimpleVectToGdi::parameterChanged(std::uint32_t parameter) {
  switch (static_cast<ScreenParameter>(parameter)) {
    case ScreenParameter::Layer: {
      void* layer = nullptr;
      const std::uint32_t result = bindParameter(&layer, parameter);
      layer_ = static_cast<zvt::GdiLayer*>(layer);
      return result;
    }
    case ScreenParameter::UpdateRect: {
      void* rect = nullptr;
      const std::uint32_t result = bindParameter(&rect, parameter);
      updateRect_.reset();
      // The rectangle is copied, so the sender's own need not outlive this call. A null pointer
      // leaves it empty, which the update tests read as no limit.
      if (rect) updateRect_ = *static_cast<const GDIRECTtag*>(rect);
      return result;
    }
    case ScreenParameter::DrawToRect: return bindParameter(&drawToRect_, parameter);
    case ScreenParameter::Quality: {
      int quality = 100;
      const std::uint32_t result = bindParameter(&quality, parameter);
      quality_.setQuality(result == 0 ? quality : 100);
      return result;
    }
  }
  return 0;
}

std::uint32_t ZVSimpleVectToGdi::attach() {
  void* info = nullptr;
  if (const std::uint32_t result = bindInterface(&info, kUpstream, kZvt, id(InterfaceId::ChunkerInfo))) return result;
  info_ = static_cast<zvt::ZVChunkerInfo*>(info);
  wrapper_.chunkerInfo = info_;
  void* genContext = nullptr;
  const std::uint32_t result = bindInterface(&genContext, kUpstream, kZvt, id(InterfaceId::GenContext));
  genContext_ = static_cast<zvt::ZVGenContext*>(genContext);
  return result;
}

std::uint32_t ZVSimpleVectToGdi::beginExecute(bool) {
  // The hold comes first because the clip is selected into the context that it takes. The last
  // release restores the context's saved state, so a clip set in an earlier step has to be
  // selected again here.
  holdDC();
  if (clipActive_ && !clippingOff_ && layer_ && clipRegion_)
    layer_->selectClipRegion(*clipRegion_, zvt::RegionMode::Copy);
  return 0;
}

std::uint32_t ZVSimpleVectToGdi::endExecute() {
  releaseDC();
  return 0;
}

// Can run twice, as it does when the destructor follows an explicit call: what it frees is also
// cleared, and with no holds left the loop does nothing.
std::uint32_t ZVSimpleVectToGdi::destroy() {
  symbols_.clear();
  deleteRegions();
  if (palette_ && paletteOwned_) DUDeletePalette(paletteBlock_, palette_);
  palette_ = 0;
  paletteBlock_ = nullptr;
  info_ = nullptr;
  wrapper_.chunkerInfo = nullptr;
  while (holds_ > 0) releaseDC();
  dc_ = nullptr;
  savedBlockDC_ = 0;
  holds_ = 0;
  savedState_ = 0;
  xDirection_ = yDirection_ = 1;
  return 0;
}

zvt::GenInfo& ZVSimpleVectToGdi::genInfo() {
  if (!genContext_) throw zvt::Exception(Result::BadState, "The screen back end has no generation context");
  return genContext_->gen();
}

ZQRDGENINFOtag& ZVSimpleVectToGdi::block() { return genInfo().block(); }

zvt::GdiLayer& ZVSimpleVectToGdi::layer() {
  if (!layer_) throw zvt::Exception(Result::BadState, "The screen back end has no drawing layer");
  return *layer_;
}

HVDC__* ZVSimpleVectToGdi::holdDC() {
  // The count goes up even when no context can be taken, so that the matching releaseDC still
  // balances; holdTookLayer_ tells the last release whether there is anything to undo. A layer
  // that is set during such a hold is not used until the count has been back to zero.
  if (++holds_ != 1 || !layer_ || !genContext_) return dc_;
  holdTookLayer_ = true;
  // Layer and block are remembered because the Layer parameter can change before the release,
  // which must return the context to the layer that lent it.
  heldLayer_ = layer_;
  dc_ = layer_->getDeviceContext();
  heldBlock_ = &block();
  const zvt::PageInfo page(heldBlock_);
  savedBlockDC_ = page.get<std::uint64_t>(zvt::PageField::CurrentDeviceContext);
  page.set(zvt::PageField::CurrentDeviceContext, reinterpret_cast<std::uint64_t>(dc_));
  page.set(zvt::PageField::DeviceContextCounter,
           static_cast<std::uint16_t>(page.get<std::uint16_t>(zvt::PageField::DeviceContextCounter) + 1));
  savedBlockPalette_ = page.get<HVPALETTE>(zvt::PageField::CurrentPalette);
  DUSelectPalette(heldBlock_, palette_);
  if (dc_) savedState_ = zvt::deviceContext::saveState(dc_);
  return dc_;
}

void ZVSimpleVectToGdi::releaseDC() {
  if (holds_ <= 0) return;
  if (--holds_ != 0 || !holdTookLayer_) return;
  holdTookLayer_ = false;
  const zvt::PageInfo page(heldBlock_);
  // Undone in reverse order: the state was saved after the section's palette was selected, so it
  // is restored before the old palette returns, and the block gets its old context back after
  // both.
  if (dc_) zvt::deviceContext::restoreState(dc_, savedState_);
  if (savedBlockDC_) DUSelectPalette(heldBlock_, savedBlockPalette_);
  page.set(zvt::PageField::CurrentDeviceContext, savedBlockDC_);
  // A counter already at 0 stays there; subtracting would wrap it to 65535.
  if (const auto counter = page.get<std::uint16_t>(zvt::PageField::DeviceContextCounter))
    page.set(zvt::PageField::DeviceContextCounter, static_cast<std::uint16_t>(counter - 1));
  heldLayer_->releaseDeviceContext(dc_);
  dc_ = nullptr;
  savedBlockDC_ = 0;
  heldBlock_ = nullptr;
  heldLayer_ = nullptr;
}

void ZVSimpleVectToGdi::deleteRegions() {
  clipRegion_.reset();
  baseRegion_.reset();
  clipActive_ = false;
}

void ZVSimpleVectToGdi::start_vector_section(const GDIRECTtag& rect, unsigned int hres, unsigned int vres, bool xIsLeft,
                                             bool yIsUp, unsigned int flags, const zvt::Brush& background) {
  ZQRDGENINFOtag& gen = block();
  deleteRegions();
  clippingOff_ = false;
  sectionRect_ = rect;
  // Text, markers and borders are laid out in the page's own coordinates, measured by its own resolutions.
  std::tie(hres_, vres_) = zvt::ownResolutions(hres, vres, flags);
  flags_ = flags;
  background_ = background;
  xDirection_ = xIsLeft ? -1 : 1;
  yDirection_ = yIsUp ? -1 : 1;
  pageTurn_ = zvt::PageTransform::ofTurnedPage(rect, flags).turn();
  hotspots_.clear();
  // A repaint may have cut a hidden group short; the new section starts with nothing suppressed.
  hiddenGroups_.clear();
  suppressed_ = false;

  // One palette serves later sections until it is handed over and forgotten. Without stream
  // colours it is made from a description with a count of 0 and a null pointer.
  if (!palette_) {
    std::vector<ColorRef> colors;
    const zvt::Palette* streamPalette = info_ ? info_->palette() : nullptr;
    if (sectionFlag(SectionFlag::PaletteFromStream) && !sectionFlag(SectionFlag::EmptyPalette) && streamPalette)
      for (std::size_t i = 0; i < streamPalette->count(); ++i) colors.push_back(streamPalette->color(i));
    const DUPALETTEDESCtag description{static_cast<std::uint32_t>(colors.size()),
                                       colors.empty() ? nullptr : colors.data()};
    DUCreatePalette(&gen, &description, &palette_);
    paletteBlock_ = &gen;
  }
  if (drawToRect_ && zvt::PageInfo(&gen).get<std::uint16_t>(zvt::PageField::PaletteHandOver)) {
    // The handle itself is written into the host's record, as raw bytes because the field is
    // reached by offset. From then on destroy must not delete the palette.
    std::memcpy(static_cast<std::byte*>(drawToRect_) + kDrawToRectPaletteOffset, &palette_, sizeof palette_);
    paletteOwned_ = false;
  } else {
    paletteOwned_ = true;
  }
}

// A palette that was handed over is dropped without being deleted. The next section then finds
// none and makes its own.
void ZVSimpleVectToGdi::end_document() {
  if (paletteOwned_) return;
  palette_ = 0;
  paletteBlock_ = nullptr;
}

// Each entry stores the state with its outer groups included. Opening a visible, a hidden and a
// visible group stores false, true, true, so the innermost stays suppressed, and closing two
// groups lets drawing resume.
void ZVSimpleVectToGdi::beginGroup(bool hidden) {
  suppressed_ = suppressed_ || hidden;
  hiddenGroups_.add(suppressed_);
}

// Needs an open group. The entry that is now last already holds the combined state, so the outer
// groups need no search.
void ZVSimpleVectToGdi::endGroup() {
  hiddenGroups_.remove(hiddenGroups_.size() - 1);
  suppressed_ = !hiddenGroups_.empty() && hiddenGroups_.last();
}

// Edges count as inside: for an update area from 10 to 20 across, x = 20 passes and 21 does not.
bool ZVSimpleVectToGdi::pointInUpdateArea(const GDIPOINTtag& point) const {
  if (!updateRect_) return true;
  return updateRect_->left <= point.x && point.x <= updateRect_->right && updateRect_->top <= point.y &&
         point.y <= updateRect_->bottom;
}

// Rejects a rectangle that lies wholly to one side, so one that merely touches an edge still
// counts.
bool ZVSimpleVectToGdi::rectInUpdateArea(const GDIRECTtag& rect) const {
  if (!updateRect_) return true;
  return !(rect.right < updateRect_->left || rect.left > updateRect_->right || rect.bottom < updateRect_->top ||
           rect.top > updateRect_->bottom);
}

// The bounding box stands in for a turned rectangle, so the answer can be true though the shape
// itself misses the area.
bool ZVSimpleVectToGdi::rectInUpdateArea(const zvt::VRect& rect) const {
  GDIRECTtag bounds;
  rect.getBoundingRect(bounds);
  return rectInUpdateArea(bounds);
}

}  // namespace simpletogdi
