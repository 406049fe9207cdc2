/*
 * Guards the life of one context level: open() sets the kind and empties the outline, the matching
 * begin call checks that kind, and ending sets the kind to None. A second end therefore throws
 * until the level is opened again. The collected outline survives the end, which lets the adapter
 * read it before leaving the level.
 */
#include "garvel/component/vecttosimple/PolyContext.h"

#include "zvt/base/Exception.h"

namespace vecttosimple {

void PolyContext::open(PolyContextTypetag type) {
  type_ = type;
  poly_.reset();
}

void PolyContext::require(PolyContextTypetag type, const char* message) const {
  if (type_ != type) throw zvt::Exception(Result::Unsupported, message);
}

void PolyContext::beginPath() {
  require(PolyContextTypetag::Path, "Invalid poly context type for beginPath");
  poly_.reset();
}

void PolyContext::beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keep) {
  require(PolyContextTypetag::ClipPath, "Invalid poly context type for beginClipPath");
  poly_.reset();
  clipMode_ = mode;
  fillMode_ = fillMode;
  keep_ = keep;
}

void PolyContext::beginSymbol(std::uint32_t id, int left, int top, int right, int bottom, const zvt::Pen* pen,
                              const zvt::Brush* brush) {
  require(PolyContextTypetag::Symbol, "Invalid poly context type for beginSymbol");
  poly_.begin(id, {left, top, right, bottom}, pen, brush);
}

void PolyContext::endSymbol(std::uint32_t id) {
  require(PolyContextTypetag::Symbol, "Invalid poly context type for endSymbol");
  type_ = PolyContextTypetag::None;
  poly_.end(id);
}

void PolyContext::endPath() {
  // Two kinds are accepted here, so require(), which tests for one, does not fit. The throw comes
  // before the outline or the kind changes.
  if (type_ != PolyContextTypetag::Path && type_ != PolyContextTypetag::ClipPath) {
    throw zvt::Exception(Result::Unsupported, "Invalid poly context type for endPath");
  }
  poly_.endPoly(false);
  type_ = PolyContextTypetag::None;
}

void PolyContext::beginShape() {
  if (type_ == PolyContextTypetag::Symbol) poly_.endPoly(false);
}

}  // namespace vecttosimple
