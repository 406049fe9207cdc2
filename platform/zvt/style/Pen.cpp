#include "zvt/style/Pen.h"

#include <algorithm>

#include "zvt/style/Palette.h"

namespace zvt {

namespace {

// Styles beyond those known draw as solid lines, as a device does with a style it lacks.
PenStyle penStyleOf(std::uint32_t value) {
  return value <= static_cast<std::uint32_t>(PenStyle::UserDash) ? static_cast<PenStyle>(value) : PenStyle::Solid;
}

PenEndCap capOf(std::uint8_t value) {
  return value <= static_cast<std::uint8_t>(PenEndCap::Flat) ? static_cast<PenEndCap>(value) : PenEndCap::Round;
}

PenJoin joinOf(std::uint8_t value) {
  return value <= static_cast<std::uint8_t>(PenJoin::Miter) ? static_cast<PenJoin>(value) : PenJoin::Round;
}

std::optional<LineEndStyle> lineEndOf(const SOLINEENDtag& end) {
  if (end.type == static_cast<std::uint8_t>(ZVLineEndTypetag::None) ||
      end.type > static_cast<std::uint8_t>(ZVLineEndTypetag::Open)) {
    return std::nullopt;
  }
  return LineEndStyle{static_cast<ZVLineEndTypetag>(end.type), end.width, end.length};
}

}  // namespace

void Pen::setPen(ColorRef color, std::uint8_t alpha, int width, int height, PenStyle style, PenEndCap cap,
                 PenJoin join) {
  *this = Pen{};
  style_ = style;
  width_ = width;
  height_ = height;
  brush_.setSolidBrush(color, alpha);
  endCap_ = cap;
  join_ = join;
}

void Pen::setPen(const Brush& brush, int width, int height, PenStyle style) {
  *this = Pen{};
  style_ = style;
  width_ = width;
  height_ = height;
  brush_ = brush;
}

void Pen::setPen(const SOLOGPENtag& pen, const Palette* palette) {
  // Widths are sizes: a negative one from a document counts as the thinnest line.
  setPen(resolveColor(pen.loColor, palette), 0, std::max(pen.loWidth.x, 0), std::max(pen.loWidth.y, 0),
         penStyleOf(pen.loPenStyle));
}

void Pen::setPen(const Record& record, const Palette* palette) {
  const auto head = record.read<SOLOGPENEXtag>();
  std::vector<std::uint32_t> dashes = record.readArray<std::uint32_t>(sizeof head, head.dashCount);

  setPen(head.pen, palette);
  brush_.setForegroundAlpha(head.alpha);
  endCap_ = capOf(head.endCap);
  join_ = joinOf(head.join);
  lineStart_ = lineEndOf(head.lineStart);
  lineEnd_ = lineEndOf(head.lineEnd);
  dashes_ = std::move(dashes);
}

bool Pen::equals(const SOLOGPENtag& pen, const Palette* palette) const {
  Pen made;
  made.setPen(pen, palette);
  return *this == made;
}

std::size_t Pen::hashCode() const {
  std::size_t seed = brush_.hashCode();
  for (std::size_t value :
       {static_cast<std::size_t>(style_), static_cast<std::size_t>(width_), static_cast<std::size_t>(height_),
        static_cast<std::size_t>(endCap_), static_cast<std::size_t>(join_), dashes_.size()}) {
    seed = seed * 31 + value;
  }
  return seed;
}

std::span<const double> devicePattern(PenStyle style) {
  static constexpr double kDash[] = {4, 2};
  static constexpr double kDot[] = {1, 1};
  static constexpr double kDashDot[] = {4, 2, 1, 2};
  static constexpr double kDashDotDot[] = {4, 2, 1, 2, 1, 2};
  switch (style) {
    case PenStyle::Dash: return kDash;
    case PenStyle::Dot: return kDot;
    case PenStyle::DashDot: return kDashDot;
    case PenStyle::DashDotDot: return kDashDotDot;
    default: return {};
  }
}

std::vector<double> strokedDashes(std::span<const double> lengths, double width, PenEndCap cap) {
  // A dash of no length at all is dropped by some strokers; the least one stands for it, caps and all.
  constexpr double kLeastDash = 1.0 / 100;
  const double reach = cap == PenEndCap::Flat ? 0 : width;
  // A pattern that has no length is no pattern: the line is solid, as SVG defines such a pattern.
  if (std::all_of(lengths.begin(), lengths.end(), [](double length) { return length == 0; })) return {};
  std::vector<double> stroked(lengths.begin(), lengths.end());
  // An odd count repeats with dashes and gaps swapped; spelled out twice, every entry keeps its part.
  if (stroked.size() % 2 != 0) stroked.insert(stroked.end(), lengths.begin(), lengths.end());
  for (std::size_t i = 0; i + 1 < stroked.size(); i += 2) {
    const double period = stroked[i] + stroked[i + 1];
    stroked[i] = std::max(stroked[i] - reach, kLeastDash * width);
    stroked[i + 1] = std::max(period - stroked[i], 0.0);  // a gap is never negative, which no stroker takes
  }
  return stroked;
}

}  // namespace zvt
