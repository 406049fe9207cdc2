// The geometry of the display: the window's client rectangle and the page, each in device units (window pixels) and
// logical units (the picture's own), the resolutions of device and page, the zoom and the fit mode, and as a mapping
// mode the transformation between the two units. calculateExtents places and scales the page in the window:
//
//     available area = client rectangle less the paddings (when the page is centred)
//     zoom placement:   viewport = page size * zoom / 100 * device dpi / page dpi, centred in the area
//     width placement:  viewport width = area width, height in proportion; height placement the other way round
//     stretch:          viewport = the area; each axis has its own zoom
//
// and reports the zoom to the host as a reduced fraction per axis.
#pragma once

#include <array>
#include <cstdint>

#include "abi/Gdi.h"
#include "zvt/device/MappingMode.h"
#include "zvt/pipeline/GenInfo.h"

namespace zvt {

/// How the page is fitted into the window.
enum class FitMode : std::uint32_t {
  Zoom = 1,       ///< By the zoom percentages.
  WholePage = 2,  ///< The larger of the two fits decides.
  PageHeight = 3,
  PageWidth = 4,
  Stretch = 5,  ///< Each axis on its own.
  Shrink = 6,   ///< The whole page when it does not fit at 100 %, else 100 %.
};

class VectorDisplayRect : public MappingMode {
public:
  /// The zoom last told to the host: x numerator, x denominator, y numerator, y denominator.
  using ZoomRatio = std::array<std::uint32_t, 4>;

  explicit VectorDisplayRect(GenInfo& genInfo);

  /// False, with nothing changed, when all three are the present ones. Does not recalculate.
  bool setFitMode(std::uint32_t mode, float zoomX, float zoomY);

  void setClientRectDU(const GDIRECTtag& rect);
  void setClientRectLU(const GDIRECTtag& rect);
  void setPageRectDU(const GDIRECTtag& rect);
  void setPageRectLU(const GDIRECTtag& rect);
  void updateClientRectLU() { clientRectLU_ = DPtoLP(clientRectDU_); }
  void updateClientRectDU() { clientRectDU_ = LPtoDP(clientRectLU_); }
  void updatePageRectLU() { pageRectLU_ = DPtoLP(pageRectDU_); }
  void updatePageRectDU() { pageRectDU_ = LPtoDP(pageRectLU_); }

  const GDIRECTtag& clientRectDU() const { return clientRectDU_; }
  const GDIRECTtag& clientRectLU() const { return clientRectLU_; }
  const GDIRECTtag& pageRectDU() const { return pageRectDU_; }
  const GDIRECTtag& pageRectLU() const { return pageRectLU_; }

  void setResolutions(int x, int y) { resolutionX_ = x, resolutionY_ = y; }
  int resolutionX() const { return resolutionX_; }
  int resolutionY() const { return resolutionY_; }
  void setDeviceResolutions(float x, float y) { dpiX_ = x, dpiY_ = y; }
  float dpiX() const { return dpiX_; }
  float dpiY() const { return dpiY_; }
  float zoomX() const { return zoomX_; }
  float zoomY() const { return zoomY_; }
  std::uint32_t fitMode() const { return fitMode_; }
  const ZoomRatio& zoomOption() const { return zoomOption_; }

  void calculateExtents(int leftPad, int topPad, int rightPad, int bottomPad, bool noCenter);
  /// Tells the host the zoom as option 0x528A4 when it differs from what it was last told.
  void setVECZOOMOption();

private:
  struct Area {
    int x, y, width, height;
  };
  enum class Placement { Zoom, Width, Height, Stretch };

  Placement choosePlacement(const Area& area, int pageWidth, int pageHeight, bool noCenter);
  void placeByZoom(const Area& area, int pageWidth, int pageHeight);
  void placeByWidth(const Area& area, int pageWidth, int pageHeight);
  void placeByHeight(const Area& area, int pageWidth, int pageHeight);
  void placeStretched(const Area& area, int pageWidth, int pageHeight);
  /// The zoom in percent at which `pageUnits` of the page fill `deviceUnits` pixels.
  static float fittingZoom(int deviceUnits, float dpi, int pageUnits, int resolution);

  GenInfo& genInfo_;
  GDIRECTtag clientRectDU_{0, 0, 1, 1};
  GDIRECTtag clientRectLU_{0, 0, 1, 1};
  GDIRECTtag pageRectDU_{0, 0, 1, 1};
  GDIRECTtag pageRectLU_{0, 0, 1, 1};
  ZoomRatio zoomOption_{0, 1, 0, 1};
  int resolutionX_ = 0;
  int resolutionY_ = 0;
  float dpiX_ = 0;
  float dpiY_ = 0;
  float zoomX_;
  float zoomY_;
  std::uint32_t fitMode_ = static_cast<std::uint32_t>(FitMode::Zoom);
};

}  // namespace zvt
