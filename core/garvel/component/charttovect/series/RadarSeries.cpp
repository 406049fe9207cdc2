#include "garvel/component/charttovect/series/RadarSeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"
#include "zvt/base/Exception.h"
#include "zvt/device/Marker.h"
#include "zvt/geometry/Math.h"

namespace charttovect {

namespace {

constexpr float FullTurn = 6.2831855f;
constexpr float Upward = 4.712389f;

double valueAt(const DataSeries& member, int i) {
  const DataPoint& point = member.data.at(i);
  return point.isNullPoint() ? 0 : point.number.value();
}

}  // namespace

void RadarSeries::render(Plot&, int, int, zvt::ZVVect& vect, zvt::ZVText&) {
  Chart& owner = chart();
  const int count = getValueCount();
  if (count <= 0) return;
  Axis* radial = plotAxis();
  if (radial == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  // The corners stand round the start of the radar axis's line on the page, not round the plot's origin.
  const GDIPOINTtag centre = radial->startPointAbs();
  const int cx = centre.x;
  const int cy = centre.y;
  const float step = FullTurn / static_cast<float>(count);
  const auto subtype = static_cast<std::uint32_t>(owner.graphSubtype);
  const bool stacking = subtype == GraphSubtype::Stacked || subtype == GraphSubtype::HundredPercent;
  const bool hundred = subtype == GraphSubtype::HundredPercent;
  const auto form = static_cast<std::uint32_t>(owner.graphForm);

  // The magnitudes of the members drawn so far at each category: a running sum in place of the sums before each
  // member, which would cost the square of the member count.
  std::vector<double> below(static_cast<std::size_t>(count), 0.0);

  for (DataSeries* member : members()) {
    const int n = std::min(count, member->data.count());
    // A member without points has no figure.
    if (n == 0) continue;
    Axis* axis = member->plotAxis;
    if (axis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
    std::vector<GDIPOINTtag> corners(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      const auto at = static_cast<std::size_t>(i);
      double v = valueAt(*member, i);
      if (stacking) {
        const double stacked = v + below[at];
        below[at] += std::fabs(v);
        v = stacked;
        if (hundred) {
          // A category whose signed total is 0 has no shares: it stands at the value 0.
          const double total = pointSum(i);
          v = total == 0 ? 0 : axis->effectiveMax() * v / total;
        }
      }
      int r = axis->valueOffset(v);
      // A value that the axis cannot place (not above 0 on a logarithmic axis) stands at the centre.
      if (r == Axis::INVALID_VALUEPOS) r = 0;
      const float a = static_cast<float>(i) * step + Upward;
      corners[at] = {saturate(std::int64_t{cx} + static_cast<std::int64_t>(zvt::Math::cos(a) * static_cast<float>(r))),
                     saturate(std::int64_t{cy} + static_cast<std::int64_t>(zvt::Math::sin(a) * static_cast<float>(r)))};
    }
    const zvt::Pen& pen = member->pen.value();
    const zvt::Brush& brush = member->brush.value();
    if (form == GraphForm::LinesAndMarkers || brush.isNull()) {
      for (int i = 0; i < n; ++i) {
        const GDIPOINTtag& from = corners[static_cast<std::size_t>(i)];
        const GDIPOINTtag& to = corners[static_cast<std::size_t>((i + 1) % n)];
        vect.line(from.x, from.y, to.x, to.y, &pen, nullptr);
      }
      // The corners are page coordinates, and a marker goes on each whether or not it lies inside the plot.
      if (form != GraphForm::Filled) drawMarkersAtAll(corners, *member, vect);
    } else {
      vect.polygon(corners.data(), static_cast<unsigned int>(corners.size()), &pen, &brush, nullptr);
    }
  }
}

}  // namespace charttovect
