#include "garvel/component/charttovect/layout/Legend.h"

#include <algorithm>

#include "garvel/component/charttovect/Chart.h"
#include "garvel/component/charttovect/layout/Border.h"
#include "garvel/component/charttovect/layout/TextLabel.h"

namespace charttovect {

namespace {

/// Entries keep a twentieth of an inch from each other and from the legend's edge.
constexpr unsigned int SpacingDivisor = 20;
constexpr std::uint32_t LeftMiddle = 0x30001;

}  // namespace

void Legend::resetLayout() {
  location_.clear();
  size_.clear();
}

int Legend::spacing() const { return static_cast<int>(chart_.chunkerInfo.vectorHDPI() / SpacingDivisor); }

int Legend::keySize() const { return rowHeight_ > 0 ? rowHeight_ * 2 / 3 : spacing(); }

void Legend::setup() {
  entries_.clear();
  const zvt::BasicStyle style(true);
  int i = 0;
  for (const auto& series : chart_.seriesList.dataSeries()) {
    Entry entry;
    if (i < data.count() && !data.at(i).text.empty()) {
      entry.text = data.at(i).text;
    } else if (!series->name.empty()) {
      entry.text = series->name;
    } else {
      entry.text = u"Series " + formatGeneral(series->index + 1);
    }
    if (series->pen.isSet()) entry.pen.set(series->pen.value());
    if (series->brush.isSet()) entry.brush.set(series->brush.value());
    const TextLabel label(chart_.text, entry.text, style);
    entry.textWidth = label.width();
    entry.textHeight = label.height();
    entries_.push_back(std::move(entry));
    ++i;
  }
}

void Legend::layout(int maxWidth, int maxHeight) {
  const int gap = spacing();
  rowHeight_ = 0;
  int widest = 0;
  for (const Entry& entry : entries_) {
    rowHeight_ = std::max(rowHeight_, entry.textHeight);
    widest = std::max(widest, entry.textWidth);
  }
  columnWidth_ = keySize() + gap + widest + gap;
  const int count = static_cast<int>(entries_.size());
  if (count == 0) {
    // An empty legend lies across, with no room for entries.
    columns_ = 1;
    width_ = std::min(2 * gap, std::max(maxWidth, 0));
    height_ = std::min(2 * gap, std::max(maxHeight, 0));
    return;
  }
  if (static_cast<LegendFlow>(flags) == LegendFlow::Rows) {
    const int fit = columnWidth_ > 0 ? std::max(1, (maxWidth - gap) / columnWidth_) : count;
    columns_ = std::clamp(fit, 1, count);
  } else {
    columns_ = 1;
  }
  const int rows = (count + columns_ - 1) / columns_;
  width_ = std::min(maxWidth, gap + columns_ * columnWidth_);
  height_ = std::min(maxHeight, gap + rows * (rowHeight_ + gap));
  if (size_.isSet()) {
    width_ = size_.value().x;
    height_ = size_.value().y;
  }
}

void Legend::render(int x, int y, zvt::ZVVect& vect, zvt::ZVText& text) {
  if (border.isSet()) drawBorder(vect, border.value(), {x, y, x + width_, y + height_});
  const int gap = spacing();
  const int key = keySize();
  const zvt::BasicStyle style(true);
  for (std::size_t k = 0; k < entries_.size(); ++k) {
    const Entry& entry = entries_[k];
    const int column = static_cast<int>(k) % columns_;
    const int row = static_cast<int>(k) / columns_;
    const int left = x + gap + column * columnWidth_;
    const int middle = y + gap + row * (rowHeight_ + gap) + rowHeight_ / 2;
    if (middle + rowHeight_ / 2 > y + height_) break;  // what does not fit is left out
    const zvt::Brush* brush = entry.brush.isSet() ? &entry.brush.value() : nullptr;
    const zvt::Pen* pen = entry.pen.isSet() ? &entry.pen.value() : nullptr;
    vect.rect(left, middle - key / 2, left + key, middle + key / 2, pen, brush, nullptr);
    TextLabel label(text, entry.text, style);
    label.render(left + key + gap, middle, LeftMiddle);
  }
}

}  // namespace charttovect
