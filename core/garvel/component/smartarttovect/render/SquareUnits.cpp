/*
 * Scales page lengths up to the higher of two resolutions, and builds the matrix that scales the
 * result back onto the page.
 */
#include "garvel/component/smartarttovect/render/SquareUnits.h"

#include <algorithm>
#include <cstdint>

#include "zvt/base/Saturate.h"

namespace smartarttovect {

namespace {

/// A length in units of `resolution` in the units of the finer `square` resolution.
int inSquareUnits(int length, unsigned int resolution, unsigned int square) {
  // The 64-bit product keeps a negative length negative, which int times unsigned would not.
  return zvt::saturate(static_cast<std::int64_t>(length) * square / resolution);
}

}  // namespace

SquareUnits::SquareUnits(unsigned int across, unsigned int down) {
  // All three members stay 1, so arePageUnits() holds.
  if (across == 0 || down == 0) return;
  across_ = across;
  down_ = down;
  square_ = std::max(across, down);
}

int SquareUnits::across(int pageLength) const {
  return arePageUnits() ? pageLength : inSquareUnits(pageLength, across_, square_);
}

int SquareUnits::down(int pageLength) const {
  return arePageUnits() ? pageLength : inSquareUnits(pageLength, down_, square_);
}

zvt::Matrix SquareUnits::toPage(int x, int y) const {
  if (arePageUnits()) return {};
  // A double, as integer division would give 0; 300 by 600 scales by 0.5 and 1.
  const double square = square_;
  return zvt::Matrix::about(x, y, zvt::Matrix::scaling(across_ / square, down_ / square));
}

}  // namespace smartarttovect
