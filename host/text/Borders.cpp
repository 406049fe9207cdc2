/*
 * Draws a frame's border as up to four filled rectangles, computed together and then filled side
 * by side on the device passed in.
 */
#include "host/text/Borders.h"

#include "abi/GenInfo.h"
#include "abi/HostText.h"
#include "abi/StyleRecords.h"
#include "zvt/base/Saturate.h"

namespace host {

std::array<GDIRECTtag, 4> borderBands(const GDIRECTtag& r, const SOBORDERtag* sides) {
  // Bands overlap at the corners, where the side filled later lies on top: at width 2 in a 100 by
  // 50 frame, top and right share the 2 by 2 corner at x 98.
  return {GDIRECTtag{r.left, r.top, r.right, zvt::addSat(r.top, sides[0].width)},
          GDIRECTtag{r.left, r.top, zvt::addSat(r.left, sides[1].width), r.bottom},
          GDIRECTtag{r.left, zvt::subSat(r.bottom, sides[2].width), r.right, r.bottom},
          GDIRECTtag{zvt::subSat(r.right, sides[3].width), r.top, r.right, r.bottom}};
}

TextDevice* borderTextDevice(const DUDRAWBORDERtag& request) {
  if (!request.block || !request.block->displayContext) return nullptr;
  // The context must hold exactly a TextDevice pointer, not one to a derived class.
  return static_cast<TextDevice*>(static_cast<ZQRDUCONTEXTtag*>(request.block->displayContext)->device);
}

std::uint32_t drawBorder(TextDevice& device, const DUDRAWBORDERtag& request,
                         const std::function<ColorRef(ColorRef)>& resolve) {
  const std::array<GDIRECTtag, 4> bands = borderBands(request.rect, request.sides);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (request.sides[i].width <= 0) continue;
    const GDIRECTtag& band = bands[i];
    // Widened before subtracting, as an extent can exceed 32 bits.
    device.fillRect({}, band.left, band.top, static_cast<double>(std::int64_t{band.right} - band.left),
                    static_cast<double>(std::int64_t{band.bottom} - band.top), resolve(request.sides[i].color));
  }
  return 0;
}

}  // namespace host
