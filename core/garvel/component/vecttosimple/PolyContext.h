// One level of the reducer's context stack: the outline that a path, a clip path or a symbol collects while it is
// open. Drawing calls that arrive inside it append to its poly instead of drawing; the end of the context decides
// what the outline becomes (a stored path, a clip region, a symbol handed on whole).
//
// Sub-polygons follow the rules of Poly: the last one is open until it is ended, ending without closing drops one
// of fewer than two points, and ending with closing first returns to its first point.
#pragma once

#include <cstdint>

#include "abi/Gdi.h"
#include "garvel/support/Symbol.h"

namespace zvt {
class Brush;
class Pen;
}  // namespace zvt

namespace vecttosimple {

enum class PolyContextTypetag { None = 0, Path = 1, ClipPath = 2, Symbol = 3 };

class PolyContext {
public:
  PolyContext() = default;
  PolyContext(const PolyContext&) = delete;
  PolyContext& operator=(const PolyContext&) = delete;

  /// Makes this the open context of a kind, with an empty outline.
  void open(PolyContextTypetag type);

  zvt::Symbol& poly() { return poly_; }
  const zvt::Symbol& poly() const { return poly_; }
  PolyContextTypetag type() const { return type_; }
  ZVClipModetag clipMode() const { return clipMode_; }
  ZVPolyFillModetag fillMode() const { return fillMode_; }
  bool keepsClip() const { return keep_; }

  void applyPen(const zvt::Pen* pen) { poly_.setPen(pen); }
  void applyBrush(const zvt::Brush* brush) { poly_.setBrush(brush); }

  // Each checks the context's kind first and throws code 18 when it differs, changing nothing.
  void beginPath();
  void beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keep);
  void beginSymbol(std::uint32_t id, int left, int top, int right, int bottom, const zvt::Pen* pen,
                   const zvt::Brush* brush);
  /// Leaves the last sub-polygon open: the symbol is handed on as it stands.
  void endSymbol(std::uint32_t id);
  /// Ends a path or a clip path; its last sub-polygon is ended without closing.
  void endPath();

  void closeSubpath() { poly_.endPoly(true); }
  void endSubpath() { poly_.endPoly(false); }
  /// Called before each shape: in a symbol every shape is a sub-polygon of its own, elsewhere shapes may continue
  /// the open sub-path.
  void beginShape();

private:
  void require(PolyContextTypetag type, const char* message) const;

  zvt::Symbol poly_;
  PolyContextTypetag type_ = PolyContextTypetag::None;
  // The value that no clip operation has; beginClipPath sets a real one.
  ZVClipModetag clipMode_ = static_cast<ZVClipModetag>(0);
  ZVPolyFillModetag fillMode_ = ZVPolyFillModetag::Alternate;
  bool keep_ = false;
};

}  // namespace vecttosimple
