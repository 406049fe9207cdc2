// Turns one drawing-quality level, 0 to 100, into the step counts with which curves, round 3D shapes and gradients are
// approximated, and into switches for the drawing features that are worth using at that level. Up to level 25 every
// count is its minimum; from there it rises linearly to its maximum at 100.
#pragma once

namespace zvt {

struct QualitySettings {
  static constexpr int MIN_ELLIPSE_STEPS = 8;
  static constexpr int MAX_ELLIPSE_STEPS = 360;
  static constexpr int MAX_ELLIPSE_QUALITY = 100;
  static constexpr int MIN_BEZIER_STEPS = 3;
  static constexpr int MAX_BEZIER_STEPS = 16;
  static constexpr int MAX_BEZIER_QUALITY = 100;
  static constexpr int MIN_GRADIENT_COLORS = 1;
  static constexpr int MAX_GRADIENT_COLORS = 256;
  static constexpr int MAX_GRADIENT_QUALITY = 100;
  static constexpr int MIN_SHAPE3D_STEPS = 8;
  static constexpr int MAX_SHAPE3D_STEPS = 60;
  static constexpr int MAX_SHAPE3D_QUALITY = 100;
  // The lowest levels at which each feature is used.
  static constexpr int PEN_QUALITY = 15;
  static constexpr int PATTERN_BRUSH_QUALITY = 15;
  static constexpr int GRADIENT_BRUSH_QUALITY = 15;
  static constexpr int SOLID_BRUSH_QUALITY = 10;
  static constexpr int EMBEDDING_QUALITY = 25;
  static constexpr int TEXT_FORMATTING_QUALITY = 20;

  explicit QualitySettings(int level) { setQuality(level); }

  /// Clamps the level to 0 to 100 and derives every other field from it.
  void setQuality(int level);
  /// How far a flattened Bezier curve drawn at the highest quality may stray from the curve, in units of that
  /// resolution (96 an inch when 0): a quarter of a pixel of the page shown at eight times its size. Curves are
  /// flattened before the device is known, so their fineness follows the page; a large curve gets as many steps as
  /// it needs, beyond the quality's.
  static double curveTolerance(unsigned int unitsPerInch);

  int quality = 0;
  int ellipseSteps = 0;    ///< Segments of a full ellipse or circle.
  int bezierSteps = 0;     ///< Segments of one Bezier curve.
  int shape3DSteps = 0;    ///< Facets of a round 3D shape.
  int gradientColors = 0;  ///< Colour bands of a gradient.
  bool usePens = false;
  bool usePatternBrushes = false;
  bool useGradientBrushes = false;
  bool useSolidBrushes = false;
  bool useEmbeddings = false;
  bool useTextFormatting = false;
};

}  // namespace zvt
