// The library's compiled-in settings: tunables of the display and of the components, a few switches that an
// embedding program may set (the library reads some of them and never writes any), and debug streams made on
// first use under the library's only lock.
#pragma once

#include <array>
#include <cstdint>

#include "abi/Gdi.h"
#include "abi/Linkage.h"
#include "zvt/base/Stream.h"
#include "zvt/geometry/Resolution.h"

namespace zvt {

class DisplayListener;

struct GlobalSettings {
  static constexpr bool useSysLogger = false;
  static constexpr bool enableDoubleBuffer = false;
  static constexpr bool showCursorPos = false;
  static constexpr bool alwaysShowTips = false;
  static constexpr int debugOutputMode = 0;
  static constexpr bool outputChunkDump = false;
  static constexpr bool bufferDebugOutput = false;
  static constexpr bool show3DAxis = false;
  static constexpr bool drawSmartArtTextOutlines = false;
  static constexpr bool disableSmartArtNodeFill = false;
  static constexpr bool disableSmartArtNodeText = false;
  static constexpr bool enableNativeRendering = true;
  static constexpr bool showAll3DEdges = false;
  static constexpr bool generateTestData = false;
  static constexpr bool displayUIMessages = false;
  static constexpr bool forceAlphaMode = false;
  static constexpr bool showPolyPoints = false;

  static constexpr ColorRef windowBackgroundColor = 0x404040;
  static constexpr ColorRef windowBackgroundColor2 = 0x404040;
  static constexpr ColorRef warningBackgroundColor = 0x2F2F2F;
  static constexpr ColorRef errorBackgroundColor = 0x0000BF;
  static constexpr ColorRef logTextColor = 0xFFFFFF;
  static constexpr ColorRef debugInfoBackgroundColor = 0x2F2F2F;
  static constexpr ColorRef debugInfoTextColor = 0xDFDFDF;
  static constexpr ColorRef textFormatRectColor = 0xFF7F7F;
  static constexpr ColorRef textOutputRectColor = 0x7F7FFF;
  static constexpr ColorRef hotspotBackgroundColor = 0xFFDFDF;
  static constexpr ColorRef hotspotTextColor = 0x000000;

  static constexpr bool centerPageInView = true;
  static constexpr int tooltipMargin = 4;
  static constexpr int pagetrackPadding = 20;
  static constexpr int displayPositionPadding = 5;
  static constexpr int horzWindowPadding = 15;
  static constexpr int vertWindowPadding = 15;
  static constexpr bool enableGdiPlus = false;
  static constexpr int textHeightThreshold = 2;
  static constexpr int markerHotspotSize = 8;
  static constexpr int defaultDocumentSize = zvt::kDefaultPageInches;
  static constexpr int simpleToStreamDPI = 120;

  /// Zoom steps in percent. The thirds are stored to two decimals, as hosts show them.
  static constexpr std::array<float, 34> fixedZoomPercentages = {
      0.05f, 0.1f,  0.2f,  0.3f,  0.4f,   0.5f,   0.7f,   1.f,    1.5f,   2.f,   3.f,   4.f,
      5.f,   6.25f, 8.33f, 12.5f, 16.67f, 25.f,   33.33f, 50.f,   66.67f, 100.f, 200.f, 300.f,
      400.f, 500.f, 600.f, 700.f, 800.f,  1200.f, 1600.f, 2500.f, 3200.f, 5000.f};
  static constexpr float minZoom = 0.05f;
  static constexpr float defaultZoom = 100.0f;
  static constexpr float maxZoom = 5000.0f;
  static constexpr float zoomCloseLow = 0.91f;
  static constexpr float zoomCloseHigh = 1.1f;

  static constexpr bool failOnUnsupportedDiagram = true;
  static constexpr int primaryChunkDisplayIncrement = 5;
  static constexpr int secondaryChunkDisplayIncrement = 20;
  static constexpr int maxChunkDisplayTime = 500;
  static constexpr std::array<ColorRef, 6> outlineColors = {0xFF7FFF, 0xFF7F7F, 0xFFFF7F, 0x7FFF7F, 0x7FFFFF, 0x7F7FFF};
  static constexpr char const* simpleToStreamStylesheet = "simpletosvg.xslt";

  // Switches for an embedding program, false at load. The library exports them (and the two stream getters) by
  // their C++ names, so that a program that loads it can set them.
  GARVEL_EXPORTED static bool displayErrors;
  GARVEL_EXPORTED static bool showDebugInfo;
  GARVEL_EXPORTED static bool displayTextTips;
  GARVEL_EXPORTED static bool displayNodeTips;
  GARVEL_EXPORTED static bool embeddingTips;
  /// Where the display tells a host what it logs and why it fails (DisplayListener); none tells nothing.
  GARVEL_EXPORTED static DisplayListener* displayListener;

  /// The debug output stream, a NullOutputStream made on first use.
  GARVEL_EXPORTED static OutputStream* getDebugOutputStream();
  /// A PrintStream over the debug output stream, made on first use.
  GARVEL_EXPORTED static PrintStream* getDebugPrintStream();
  /// Deletes the print stream, the buffered stream and the output stream, each when present.
  static void cleanup();
  /// Kept for hosts that call it; there are no log levels to set.
  static void setLogLevel(unsigned int) {}
};

}  // namespace zvt
