#include "garvel/support/QualitySettings.h"

#include <algorithm>

namespace zvt {

namespace {

/// The level up to which every count stays at its minimum.
constexpr int kMinimumLevel = 25;
constexpr int kTopLevel = 100;

/// `min` up to the minimum level, then rising to `max` at `top`; integer arithmetic, truncating.
int steps(int level, int min, int max, int top) {
  if (level <= kMinimumLevel) return min;
  return (level - kMinimumLevel) * (max - min) / (top - kMinimumLevel) + min;
}

}  // namespace

double QualitySettings::curveTolerance(unsigned int unitsPerInch) {
  constexpr double kPixelsPerInch = 96;
  constexpr double kLargestView = 8;     // the page shown at eight times its size
  constexpr double kPartOfPixel = 0.25;  // so that no facet shows there
  const double units = unitsPerInch > 0 ? unitsPerInch : kPixelsPerInch;
  return units / (kPixelsPerInch * kLargestView) * kPartOfPixel;
}

void QualitySettings::setQuality(int level) {
  quality = std::clamp(level, 0, kTopLevel);
  ellipseSteps = steps(quality, MIN_ELLIPSE_STEPS, MAX_ELLIPSE_STEPS, MAX_ELLIPSE_QUALITY);
  bezierSteps = steps(quality, MIN_BEZIER_STEPS, MAX_BEZIER_STEPS, MAX_BEZIER_QUALITY);
  shape3DSteps = steps(quality, MIN_SHAPE3D_STEPS, MAX_SHAPE3D_STEPS, MAX_SHAPE3D_QUALITY);
  gradientColors = steps(quality, MIN_GRADIENT_COLORS, MAX_GRADIENT_COLORS, MAX_GRADIENT_QUALITY);
  usePens = quality >= PEN_QUALITY;
  usePatternBrushes = quality >= PATTERN_BRUSH_QUALITY;
  useGradientBrushes = quality >= GRADIENT_BRUSH_QUALITY;
  useSolidBrushes = quality >= SOLID_BRUSH_QUALITY;
  useEmbeddings = quality >= EMBEDDING_QUALITY;
  useTextFormatting = quality >= TEXT_FORMATTING_QUALITY;
}

}  // namespace zvt
