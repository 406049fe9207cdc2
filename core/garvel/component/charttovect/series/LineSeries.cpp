#include "garvel/component/charttovect/series/LineSeries.h"

#include <algorithm>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/series/SeriesDrawing.h"

namespace charttovect {

namespace {

// Where the centre of an area's label stands in the plot: midway between its point and the plot's bottom, moved in
// as far as it takes to keep the whole label inside the plot. The first and last categories lie on the plot's sides
// and the lowest values on its bottom, where the axes' own labels stand.
GDIPOINTtag areaLabelCentre(const Plot& plot, const GDIPOINTtag& p, const zvt::TextObject& label) {
  const auto inside = [](int at, int extent, int length) {
    const int half = extent / 2;
    return length < extent ? length / 2 : std::clamp(at, half, length - half);
  };
  return {inside(p.x, label.getBoundingBoxWidth(), plot.width()),
          inside((p.y + plot.height()) / 2, label.getBoundingBoxHeight(), plot.height())};
}

}  // namespace

bool isAreaForm(ZVGraphFormtag form) {
  const auto f = static_cast<std::uint32_t>(form);
  return f == GraphForm::Area || f == GraphForm::AreaVariant;
}

bool isSplineSubtype(ZVGraphSubtypetag subtype) {
  const auto s = static_cast<std::uint32_t>(subtype);
  return s == GraphSubtype::CubicSpline || s == GraphSubtype::BSpline;
}

void LineSeries::render(Plot& plot, int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  Chart& owner = chart();
  const bool areas = isAreaForm(owner.graphForm);
  for (DataSeries* member : members()) {
    const Points points = seriesPoints(owner, plot, *member);
    if (points.empty()) continue;
    if (areas) fillSeries(plot, *member, x, y, points, true, member->brush.value(), vect);
    const zvt::Pen& pen = member->pen.value();
    if (!pen.isNull() && !isSplineSubtype(owner.graphSubtype)) drawSeriesLine(plot, x, y, points, pen, vect);
    if (!areas) drawMarkers(plot, x, y, points, *member, vect);
  }
  const int gap = pointLabelDistance(owner);
  for (DataSeries* member : members()) {
    if (member->labelFlags() == 0) continue;
    const int d = gap + markerAllowance(member->marker);
    for (int i = 0; i < member->data.count(); ++i) {
      if (labelHidden(*member, i)) continue;
      const GDIPOINTtag p{plot.getXCoord(*member, i), plot.getYCoord(*member, i)};
      // A point that cannot be placed gets no label, rather than one far off the page.
      if (isInvalid(p)) continue;
      auto label = makeDataLabel(owner, *member, i, text);
      if (!label) continue;
      if (areas) {
        const GDIPOINTtag c = areaLabelCentre(plot, p, *label);
        label->render(x + c.x, y + c.y, ZVAlignPointtag::Centre, nullptr);
        continue;
      }
      const LabelAnchor at = placeLabel(labelPlace(member->data.at(i).labelFlags, member->labelFlags()), x + p.x,
                                        y + p.y, d, *label, labelRadians(*member, i));
      label->render(at.x, at.y, at.align, nullptr);
    }
  }
}

}  // namespace charttovect
