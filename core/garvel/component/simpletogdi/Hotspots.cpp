// The hotspots of the drawn page, in the order their calls arrive. A global switch shows borders and markers at once
// instead of keeping them.
#include <cmath>

#include "garvel/component/simpletogdi/ZVSimpleVectToGdi.h"
#include "garvel/support/GlobalSettings.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"

namespace simpletogdi {

// The hotspot is built as an object and handed over to addHotspot whatever the global switch says,
// as it is for annotations, text frames and text selections.
void ZVSimpleVectToGdi::setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text,
                                          unsigned int length) {
  addHotspot(std::make_unique<zvt::VectorTooltipHotspot>(text, length, points, count));
}

// Without a pen there is neither a drawing nor an entry. When the border is drawn at once,
// hotspotAt has no index for it.
void ZVSimpleVectToGdi::setBorderHotspot(const GDIPOINTtag* points, int count, const zvt::Pen* pen) {
  if (!pen) return;
  // The count becomes unsigned here, so a negative one is first made 0; a plain cast would turn -1
  // into 4294967295 points.
  if (zvt::GlobalSettings::alwaysShowTips)
    return layer().polygon(points, count > 0 ? static_cast<unsigned int>(count) : 0, pen, nullptr);
  addHotspot(std::make_unique<zvt::VectorBorderHotspot>(*pen, points, count));
}

// The outline matters only to a kept marker; one drawn at once uses just x and y.
void ZVSimpleVectToGdi::setMarkerHotspot(const GDIPOINTtag* points, int count, int x, int y, unsigned int type,
                                         unsigned int color) {
  constexpr int size = zvt::GlobalSettings::markerHotspotSize;
  if (!zvt::GlobalSettings::alwaysShowTips)
    return addHotspot(std::make_unique<zvt::VectorMarkerHotspot>(x, y, type, size, color, points, count));
  // Drawn in device units, so that the marker has the same size in pixels at every zoom.
  zvt::GdiLayer& target = layer();
  // A copy, since the layer's mode is replaced below and has to be put back afterwards.
  const zvt::MappingMode kept = target.mappingMode();
  // The point is converted with the page's own mapping, before device units take over.
  const GDIPOINTtag device = kept.LPtoDP(GDIPOINTtag{x, y});
  zvt::MappingMode deviceUnits;
  target.setMappingMode(deviceUnits);
  renderMarker(device.x, device.y, type, color, size);
  target.setMappingMode(kept);
}

void ZVSimpleVectToGdi::setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position,
                                             const zvt::WString& text) {
  addHotspot(std::make_unique<zvt::VectorAnnotationHotspot>(position, points, count, text));
}

void ZVSimpleVectToGdi::setTextFrameHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                                            const ZQRPOStag& last) {
  addHotspot(std::make_unique<zvt::VectorTextFrameHotspot>(first, last, points, count));
}

// Takes the same arguments as setTextFrameHotspot; only the class of the kept object tells the two
// apart.
void ZVSimpleVectToGdi::setTextSelectionHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                                                const ZQRPOStag& last) {
  addHotspot(std::make_unique<zvt::VectorTextSelectionHotspot>(first, last, points, count));
}

// Indexes count from 0: with three hotspots, 2 gives the last and 3 throws. The list keeps
// ownership of the returned object.
zvt::VectorHotspot* ZVSimpleVectToGdi::hotspotAt(unsigned int index) {
  if (index >= hotspots_.size()) throw zvt::Exception(Result::OutOfRange, "ArrayList.get(): invalid parameter");
  return hotspots_[index].get();
}

}  // namespace simpletogdi
