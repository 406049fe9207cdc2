// A symbol: an outline collected between the begin and the end of a symbol, kept whole under its id so that text
// frames can draw it later. It is a styled polygon with the rectangle that the begin gave and two ids, the one
// given at the begin and the one given at the end.
#pragma once

#include <cstdint>
#include <memory>

#include "abi/Gdi.h"
#include "garvel/support/StyledPoly.h"

namespace zvt {

class Symbol final : public StyledPoly {
public:
  /// The end id of a symbol that has not ended yet.
  static constexpr std::uint32_t NoId = 0xFFFFFFFF;

  Symbol() = default;
  /// The copy holds exactly the points in use, and refers to the same pen and brush.
  Symbol(const Symbol&) = default;

  std::unique_ptr<VShape> clone() const override { return std::make_unique<Symbol>(*this); }

  /// Empties the outline and starts a symbol over a rectangle: the end id becomes NoId.
  void begin(std::uint32_t id, const GDIRECTtag& rect, const Pen* pen, const Brush* brush);
  void end(std::uint32_t id) { endId_ = id; }

  std::uint32_t id() const { return beginId_; }
  std::uint32_t beginId() const { return beginId_; }
  std::uint32_t endId() const { return endId_; }
  /// The rectangle that the begin gave, as given.
  const GDIRECTtag& rect() const { return rect_; }

private:
  GDIRECTtag rect_;
  std::uint32_t beginId_ = 0;
  std::uint32_t endId_ = NoId;
};

}  // namespace zvt
