#include "garvel/component/charttovect/layout/Plot.h"

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/axis/Axis.h"
#include "garvel/component/charttovect/layout/Border.h"
#include "garvel/component/charttovect/model/DataSeries.h"
#include "zvt/base/Exception.h"

namespace charttovect {

void Plot::setSize(int width, int height) {
  width_ = width;
  height_ = height;
}

bool Plot::pointInBounds(const GDIPOINTtag& point) const {
  return point.x >= 0 && point.x <= width_ && point.y >= 0 && point.y <= height_;
}

// The value of a point on its plot axis, or its place on its category axis: a category axis of class X or date
// places the category's number, any other places the index.
int Plot::coordinate(const Axis* axis, const DataSeries& series, const double* value, int i) const {
  if (series.plotAxis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no plot axis");
  if (axis == nullptr) throw zvt::Exception(Result::Unsupported, "Data series has no cat axis");
  if (axis == series.plotAxis) {
    if (value != nullptr) return axis->valueCoordinate(*value);
    if (i < 0 || i >= series.data.count()) return Axis::INVALID_VALUEPOS;
    const DataPoint& point = series.data.at(i);
    if (point.isNullPoint()) return Axis::INVALID_VALUEPOS;
    // A number that was never given maps as 0.
    return axis->valueCoordinate(point.number.value());
  }
  const auto axisClass = static_cast<AxisClass>(axis->axisClass());
  if (axisClass == AxisClass::X || axisClass == AxisClass::Date) {
    const Category* category = series.category;
    if (value != nullptr) return axis->valueCoordinate(*value);
    if (category != nullptr && i >= 0 && i < category->data.count() && category->data.at(i).hasNumber()) {
      return axis->valueCoordinate(category->data.at(i).number.value());
    }
    if (axisClass == AxisClass::X) return axis->valueCoordinate(i + 1.0);
  }
  return axis->indexCoordinate(i);
}

// With the axes of a horizontal plot axis exchanged, x comes from the value and y from the category.
int Plot::getXCoord(const DataSeries& series, int i) const {
  const Axis* axis = series.plotAxis != nullptr && !series.plotAxis->isVertical() ? series.plotAxis : series.catAxis;
  return coordinate(axis, series, nullptr, i);
}

int Plot::getXCoord(const DataSeries& series, double value, int i) const {
  const Axis* axis = series.plotAxis != nullptr && !series.plotAxis->isVertical() ? series.plotAxis : series.catAxis;
  return coordinate(axis, series, &value, i);
}

int Plot::getYCoord(const DataSeries& series, int i) const {
  const Axis* axis = series.plotAxis != nullptr && series.plotAxis->isVertical() ? series.plotAxis : series.catAxis;
  return coordinate(axis, series, nullptr, i);
}

int Plot::getYCoord(const DataSeries& series, double value, int i) const {
  const Axis* axis = series.plotAxis != nullptr && series.plotAxis->isVertical() ? series.plotAxis : series.catAxis;
  return coordinate(axis, series, &value, i);
}

void Plot::renderBorder(const GDIRECTtag& box, zvt::ZVVect& vect) const {
  if (border_) drawBorder(vect, *border_, box);
}

void Plot::renderSeries2D(const GDIRECTtag& box, zvt::ZVVect& vect, zvt::ZVText& text) {
  for (const auto& series : chart_.seriesList.drawableSeries()) {
    if (series->getValueCount() > 0) series->render(*this, box.left, box.top, vect, text);
  }
}

void Plot::render(int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  if (chart_.is3D()) {
    // The scene holds the axes with their labels and titles, so it fills the room that the plot area kept for
    // them round the plot: the plot area's box inside its frame, found from the plot's place in it.
    const GDIRECTtag plot = chart_.plotArea.plotBox();
    const GDIRECTtag area = chart_.plotArea.clientBox();
    const int dx = x - plot.left, dy = y - plot.top;
    render3D({area.left + dx, area.top + dy, area.right + dx, area.bottom + dy}, vect, text);
    return;
  }
  const GDIRECTtag box{x, y, x + width_, y + height_};
  renderBorder(box, vect);
  renderSeries2D(box, vect, text);
}

}  // namespace charttovect
