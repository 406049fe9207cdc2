/*
 * Turns calls on drawing, text, document, chart and diagram interfaces into a transcript with one
 * line of text per recorded call. Small helpers render the arguments as tokens, a Line joins them
 * behind the call's name, and its destructor hands the finished line to the Transcript that the
 * recorder refers to. The vector, text and document recorders build their lines with <<, while the
 * chart and diagram recorders go through record(), which picks a token() overload by argument
 * type. The text recorders also do simple work of their own: they lay text out with a fixed
 * character advance and line height, keep the result in a TextLayouts and return its address as
 * the handle. Such a handle must come from the same store and still be held there when it is
 * displayed, measured or destroyed, since an unknown one raises an exception.
 */
#include "support/Recorder.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdio>
#include <string_view>
#include <utility>

#include "zvt/base/Exception.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/geometry/VArc.h"
#include "zvt/geometry/VRect.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"
#include "zvt/style/RectBorderStyle.h"

namespace zvt::test {
namespace {

// --- Tokens ---------------------------------------------------------------------------------------------------
// Each value prints as one token without spaces (text excepted), so that a line reads as the call's arguments.

template <std::integral Integer>
std::string num(Integer value) {
  // A byte, such as the alpha of a pen, is promoted to int here, so 65 prints as 65 and not as the
  // letter A.
  return std::to_string(value);
}

// Six significant digits hide the noise of float arithmetic: 0.1f widened to double still prints
// as 0.1. The price is that large values lose detail, so 1234567 prints as 1.23457e+06.
std::string num(double value) {
  char buffer[32];
  // The longest results of %g, such as -1.23457e+308, take 13 characters, so 32 bytes leave room
  // for the terminator.
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

// Enumerators print by number, not by name, so renumbering an enum changes the transcripts. The
// constraint keeps this overload apart from the integral one, as std::integral does not hold for
// enums.
template <typename Enum>
requires std::is_enum_v<Enum> std::string num(Enum value) {
  // The cast to the underlying type leads to the integral overload. It is needed for scoped enums,
  // which do not convert to a number implicitly.
  return num(static_cast<std::underlying_type_t<Enum>>(value));
}

std::string flag(bool value) { return value ? "true" : "false"; }

// No space follows the comma, so that a point stays one token: 3 and -4 give (3,-4).
std::string point(int x, int y) { return "(" + num(x) + "," + num(y) + ")"; }
std::string point(const GDIPOINTtag& p) { return point(p.x, p.y); }

// Square brackets set a rectangle apart from a point. The order is left, top, right, bottom, and
// the edges print as given, without sorting them or turning them into a size.
std::string box(int left, int top, int right, int bottom) {
  return "[" + num(left) + "," + num(top) + "," + num(right) + "," + num(bottom) + "]";
}
std::string box(const GDIRECTtag& r) { return box(r.left, r.top, r.right, r.bottom); }

// Joins the points with single spaces, so two points give (1,2) (3,4). The count is a long long
// because callers pass both unsigned and int counts, and either fits without changing its value.
// With a count of zero or less the list is not read, so it may then be null.
std::string points(const GDIPOINTtag* list, long long count) {
  std::string text;
  for (long long i = 0; i < count; ++i) text += (i ? " " : "") + point(list[i]);
  // Line drops empty tokens, so an empty list needs a visible form. Without the () a call with no
  // points would read like a call that takes no list.
  return count > 0 ? text : "()";
}

/// The points of a poly-polygon, over all its polygons.
unsigned int total(const unsigned int* sizes, unsigned int polygons) {
  // Three polygons of 3, 4 and 3 points give 10, the number of entries the shared point list must
  // hold.
  unsigned int sum = 0;
  for (unsigned int i = 0; i < polygons; ++i) sum += sizes[i];
  return sum;
}

// Prints the size of each polygon, such as {3,4}. The points themselves follow as one flat run, so
// these sizes are what shows where one polygon ends and the next begins. No polygons give {},
// which is not empty and therefore stays on the line.
std::string counts(const unsigned int* list, unsigned int polygons) {
  std::string text = "{";
  for (unsigned int i = 0; i < polygons; ++i) text += (i ? "," : "") + num(list[i]);
  return text + "}";
}

/// A colour given as 0x00BBGGRR prints as #RRGGBB.
std::string color(unsigned int bgr) {
  // Red sits in the lowest byte, so the bytes are taken from the bottom up: 0x00112233 prints as
  // #332211. Bits above the lowest 24 are masked off and do not show. Seven characters and the
  // terminator fit the buffer easily.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  return buffer;
}

/// Quotes and line feeds are escaped, so that a text stays on its line.
std::string quoted(std::u16string_view text) {
  std::string escaped = "\"";
  // The loop works on bytes. In UTF-8 the bytes of a multi-byte character are all 0x80 or higher,
  // so none of them can be taken for a line feed, a quote or a backslash.
  for (const char c : toUtf8(text)) {
    if (c == '\n') {
      escaped += "\\n";
      continue;
    }
    // The backslash is escaped as well, which keeps the output unambiguous: a line feed prints as
    // \n, while a backslash followed by the letter n prints as \\n.
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped + "\"";
}

// Despite its name this returns a string that owns a copy of the characters. A null pointer gives
// an empty string whatever the length says, so a null text and a zero-length text look the same to
// the callers.
std::u16string view(const unsigned short* text, unsigned int length) {
  if (text == nullptr) return {};
  return std::u16string(text, text + length);
}

// The copy made by view() is a temporary that lives until the whole expression ends, so the
// string_view taken by the other overload stays valid while it is read. A null text prints as "".
std::string quoted(const unsigned short* text, unsigned int length) { return quoted(view(text, length)); }

/// A section name ends in 0, or is null.
std::string name(const unsigned short* text) {
  // The bare dash keeps a null name apart from an empty one, which prints as "". A name that
  // consists of a dash cannot be confused with it, because it prints inside quotes.
  if (text == nullptr) return "-";
  unsigned int length = 0;
  while (text[length] != 0) ++length;
  // The length leaves out the terminating 0, so it does not appear within the quotes.
  return quoted(text, length);
}

// The @ marks a position in a document: item 5 at offset 12 prints as @5:12.
std::string position(const ZQRPOStag& p) { return "@" + num(p.item) + ":" + num(p.offset); }

/// The colour, and its alpha when it is not opaque.
std::string color(unsigned int bgr, std::uint8_t alpha) { return color(bgr) + (alpha ? "@" + num(alpha) : ""); }

/// pen(style,width,colour), or nopen for a null pointer.
std::string pen(const Pen* p) {
  // A null pen gets a word of its own rather than an empty token. A pen and a brush often follow
  // each other, and the word shows which of the two was missing.
  if (p == nullptr) return "nopen";
  // An opaque red pen of style 0 and width 1 prints as pen(0,1,#FF0000). Opaque means an alpha of
  // 0 here; with an alpha of 128 the colour becomes #FF0000@128.
  return "pen(" + num(p->style()) + "," + num(p->width()) + "," + color(p->color(), p->alpha()) + ")";
}
// Some interfaces pass pens by reference and others by pointer. Both forms end in the pointer
// version, so that the same pen prints the same way.
std::string pen(const Pen& p) { return pen(&p); }

/// brush(style,colour), or nobrush for a null pointer.
std::string brush(const Brush* b) {
  if (b == nullptr) return "nobrush";
  // Only the style, the colour and the alpha print. A brush's background colour is left out here,
  // and ChartRecorder::title adds it to its own line.
  return "brush(" + num(b->style()) + "," + color(b->color(), b->alpha()) + ")";
}
std::string brush(const Brush& b) { return brush(&b); }

/// Where the transform takes the origin and the points 1000 along each axis: t[(x,y) (x,y) (x,y)]. A stack that
/// maps every point to itself prints t[id]; a null transform prints nothing.
std::string transform(const TransformStack* t) {
  // An empty token is skipped by Line, so a call without a transform leaves no trace of one. The
  // messages that want a null transform to show handle it before they come here.
  if (t == nullptr) return "";
  // Naming the identity keeps the common case short, and still tells a stack that does nothing
  // from a null pointer.
  if (t->isIdentity()) return "t[id]";
  constexpr int kUnit = 1000;
  // Three points fix an affine map: the origin gives the offset, the other two the images of the
  // axes. At a distance of 1000 a factor such as 1.5 survives the integer coordinates. A pure
  // shift by (10,20) prints as t[(10,20) (1010,20) (10,1020)].
  const GDIPOINTtag probes[] = {{0, 0}, {kUnit, 0}, {0, kUnit}};
  std::string text = "t[";
  for (const auto& probe : probes) {
    // Not initialised because transformPoint fills it in; it is read only after that call.
    GDIPOINTtag image;
    t->transformPoint(probe, image);
    // The separator goes before every probe but the first. The test relies on the origin being
    // first and being the only probe with both coordinates zero, so a new probe must keep to that.
    text += (probe.x || probe.y ? " " : "") + point(image);
  }
  return text + "]";
}

// Angles are kept in radians but are easier to read in degrees. Four significant digits absorb
// float rounding, so the float nearest to half of pi prints as 90, and one radian prints as 57.3.
std::string degrees(float radians) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", double(radians) * 180 / 3.14159265358979323846);
  return buffer;
}

/// arc(centre rx,ry from=degrees sweep=degrees), with the ellipse's rotation when it has one.
std::string arcText(const VArc& a) {
  // A quarter arc around the origin prints as arc((0,0) 50,30 from=0 sweep=90). It contains
  // spaces, but the outer parentheses hold it together as one argument. The rotation shows only if
  // it is not exactly zero, so unrotated arcs keep the short form.
  return "arc(" + point(a.centre()) + " " + num(a.radiusX()) + "," + num(a.radiusY()) +
         " from=" + degrees(a.startAngle()) + " sweep=" + degrees(a.sweep()) +
         (a.rotation() != 0 ? " rot=" + degrees(a.rotation()) : "") + ")";
}

// The other value classes print by presence until their contents matter to a test.
std::string style(const CharStyle* s) { return s ? "charstyle" : "nocharstyle"; }

/// Collects the tokens of one call and writes them as one line when the statement ends.
class Line {
public:
  // The line starts with the name of the call, so a call without arguments still gives a complete
  // line. Only a reference to the transcript is kept, so the transcript must outlive the Line.
  Line(Transcript& out, std::string_view name) : out_(out), text_(name) {}
  // A copy would write the same line a second time when it is destroyed. Deleting the copy
  // constructor also means that no move constructor is generated.
  Line(const Line&) = delete;
  // An unnamed Line lives until the end of its full expression, so all tokens have been added by
  // the time it is written. It is also written when a token throws: displaying an unknown handle
  // leaves a line with the tokens collected so far, and the exception then carries on to the
  // caller.
  ~Line() { out_.add(std::move(text_)); }

  // Returning the same object lets the tokens be chained. + binds tighter than <<, so callers may
  // build a token such as num(w) + "x" + num(h) without parentheses, whereas a ?: expression needs
  // them.
  Line& operator<<(const std::string& token) {
    // Each token brings its own leading space and an empty one brings none. Optional arguments can
    // therefore be passed as "" without leaving double or trailing spaces that would upset a
    // comparison.
    if (!token.empty()) text_ += ' ' + token;
    return *this;
  }

private:
  Transcript& out_;
  std::string text_;
};

}  // namespace

std::string Transcript::text() const {
  std::string all;
  // Every line is ended by a line feed, the last one included. An empty transcript gives an empty
  // string, and an expected text must end in a line feed as well.
  for (const auto& line : lines_) all += line + '\n';
  return all;
}

// Wraps by counting UTF-16 units of equal width and pays no attention to words. Line feeds always
// break. With kAdvance * scale at 100 and a width of 350, three characters fit, so abcdefg becomes
// abc, def and g.
std::vector<std::u16string> breakLines(std::u16string_view text, int width, double scale) {
  // At least one character must fit, even if the width is narrower than that. With a limit of 0
  // the size test below would match only an empty line, and the text would never wrap after its
  // first character. A width of zero or less means no wrapping: the limit is then one more than
  // the text has characters, which no line can reach.
  const std::size_t fit =
      width > 0 ? static_cast<std::size_t>(std::max(1.0, std::floor(width / (kAdvance * scale)))) : text.size() + 1;
  // Starting with one empty line makes lines.back() valid from the first character on, and gives
  // an empty text one line rather than none.
  std::vector<std::u16string> lines(1);
  for (const char16_t c : text) {
    // The line feed itself is dropped. A text that ends in one gets a last, empty line, so "ab"
    // plus a line feed counts as two lines.
    if (c == u'\n') {
      lines.emplace_back();
      continue;
    }
    // The break is made only when a further character arrives. A text that exactly fills its line
    // thus gets no empty line after it, and a line feed behind a full line breaks once, not twice.
    if (lines.back().size() == fit) lines.emplace_back();
    lines.back() += c;
  }
  return lines;
}

// --- Text layouts ---------------------------------------------------------------------------------------------

void* TextLayouts::add(Layout layout) {
  // The number stands in for the handle in transcripts. The counter only goes up and drop() leaves
  // it alone, so a number is not used again after its layout is destroyed.
  layout.number = ++handedOut_;
  // Each layout is allocated on its own because its address is the handle. Held by value in the
  // vector, the layouts would move when the vector grows or when an earlier one is erased, and the
  // handles already given out would point elsewhere.
  layouts_.push_back(std::make_unique<Layout>(std::move(layout)));
  return layouts_.back().get();
}

// The handle is only compared with the stored addresses and is not dereferenced, so null or a
// pointer from elsewhere can be passed in and simply yields null.
const TextLayouts::Layout* TextLayouts::find(void* handle) const {
  for (const auto& layout : layouts_)
    if (layout.get() == handle) return layout.get();
  return nullptr;
}

// The lookup for callers that need the layout to exist. A handle from another store, such as a
// frame handle given to a text-at-point call, ends here in an exception. The reference returned is
// valid until that layout is dropped.
const TextLayouts::Layout& TextLayouts::get(void* handle) const {
  const auto* layout = find(handle);
  if (layout == nullptr) throw Exception(Result::BadArgument, "Not a text handle of this recorder");
  return *layout;
}

// Counts both wrapped lines and lines made by line feeds. It is at least 1, since breakLines never
// returns an empty list, and an unknown handle throws.
int TextLayouts::lineCount(void* handle) const { return int(get(handle).lines.size()); }

int TextLayouts::lineHeight(void* handle, int line) const {
  // A line number outside the layout gives 0. Numbers start at 0, so a layout of three lines
  // answers for 0, 1 and 2. The test for a negative number comes first, and in that case the
  // handle is not looked up at all.
  return line >= 0 && line < lineCount(handle) ? kLineHeight : 0;
}

// Destroys the layout behind the handle and tells whether there was one. The recorders ignore the
// answer because they call get() first, which has already thrown for an unknown handle.
bool TextLayouts::drop(void* handle) {
  // Comparing the sizes shows whether anything was erased, as the predicate matches at most one
  // entry.
  const auto before = layouts_.size();
  std::erase_if(layouts_, [handle](const auto& layout) { return layout.get() == handle; });
  return layouts_.size() != before;
}

namespace {

/// A frame's font scale scales its characters and lines alike; text at a point is always at full size.
TextLayouts::Layout layOut(std::u16string_view text, int width, double scale = 1) {
  // The lines are the first member of the aggregate; the remaining members keep their defaults
  // until they are set below.
  TextLayouts::Layout layout{breakLines(text, width, scale)};
  for (const auto& line : layout.lines) {
    // The width is that of the longest line, not the width asked for: lines of 3, 3 and 1
    // characters at an advance of 100 give 300. Multiplying as double and converting last lets a
    // fractional scale act on the whole line before the fraction is cut off.
    layout.width = std::max(layout.width, static_cast<int>(static_cast<double>(line.size()) * kAdvance * scale));
  }
  // There is always at least one line, so an empty text still has a height. Three lines at a scale
  // of 0.5 give one and a half times kLineHeight, cut down to a whole number.
  layout.height = static_cast<int>(static_cast<double>(layout.lines.size()) * kLineHeight * scale);
  return layout;
}

// A layout of width 300 and height 60 prints as 300x60.
std::string size(const TextLayouts::Layout& layout) { return num(layout.width) + "x" + num(layout.height); }

/// The arguments of both frame-creating calls.
std::string frameArguments(unsigned int changeItem, unsigned int flags, float xScale, float yScale, int xUnits,
                           int yUnits, float fontScale) {
  // Shared so that both calls describe a frame in the same words and their transcripts can be
  // compared. Pairs such as scale=1,0.5 name the horizontal value first. The casts to double
  // select the %g form, which prints 0.1f as 0.1.
  return "item=" + num(changeItem) + " flags=" + num(flags) + " scale=" + num(double(xScale)) + "," +
         num(double(yScale)) + " upi=" + num(xUnits) + "," + num(yUnits) + " font=" + num(double(fontScale));
}

// Prints the running number, such as #3, because the address itself would differ from run to run
// and make transcripts impossible to compare.
std::string handle(const TextLayouts::Layout& layout) { return "#" + num(layout.number); }

}  // namespace

// --- ZVVect ---------------------------------------------------------------------------------------------------

void VectRecorder::start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi, bool xIsLeft,
                                        bool yIsUp, unsigned int imageFlags, const Brush& background) {
  // The resolution prints as one token, horizontal value first, such as 600x300. The two flags
  // carry their names because a bare true or false would not show which is which.
  Line(out_, "start_vector_section") << box(bounds) << num(hdpi) + "x" + num(vdpi) << "xIsLeft=" + flag(xIsLeft)
                                     << "yIsUp=" + flag(yIsUp) << "flags=" + num(imageFlags) << brush(background);
}
void VectRecorder::end_vector_section() { Line(out_, "end_vector_section"); }
void VectRecorder::objectTransformChanged(const TransformStack* object, const TransformStack* current) {
  // A null object transform prints as the word identity, whereas a null current transform prints
  // nothing. Without that word a single t[...] on the line could belong to either argument. A
  // transform that is present but changes nothing prints as t[id], so the cases stay distinct.
  Line(out_, "objectTransformChanged") << (object ? transform(object) : "identity") << transform(current);
}
void VectRecorder::generalTransformChanged(const TransformStack* general, const TransformStack* current) {
  // Follows the same rule as objectTransformChanged: the first transform always shows, the current
  // one only when it is given.
  Line(out_, "generalTransformChanged") << (general ? transform(general) : "identity") << transform(current);
}
void VectRecorder::flipTransformChanged(const TransformStack* flip, const TransformStack* current) {
  Line(out_, "flipTransformChanged") << (flip ? transform(flip) : "identity") << transform(current);
}
void VectRecorder::line(int x1, int y1, int x2, int y2, const Pen* p, const TransformStack* t) {
  // The pattern of the drawing calls below: geometry first, then pen, brush and transform as far
  // as the call has them. A null pen shows as nopen, but a null transform adds nothing to the
  // line.
  Line(out_, "line") << point(x1, y1) << point(x2, y2) << pen(p) << transform(t);
}
void VectRecorder::rect(int left, int top, int right, int bottom, const Pen* p, const Brush* b,
                        const TransformStack* t) {
  Line(out_, "rect") << box(left, top, right, bottom) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::rect(int left, int top, int right, int bottom, const RectBorderStyle&, const TransformStack* t) {
  // Shares the name rect with the overload above, and the token border tells them apart. The
  // style's contents are not printed, so two different borders give the same line.
  Line(out_, "rect") << box(left, top, right, bottom) << "border" << transform(t);
}
void VectRecorder::roundrect(int left, int top, int right, int bottom, int rx, int ry, const Pen* p, const Brush* b,
                             const TransformStack* t) {
  Line(out_, "roundrect") << box(left, top, right, bottom) << "r=" + num(rx) + "," + num(ry) << pen(p) << brush(b)
                          << transform(t);
}
void VectRecorder::arc(const VArc& a, const Pen* p, const TransformStack* t) {
  Line(out_, "arc") << arcText(a) << pen(p) << transform(t);
}
void VectRecorder::pie(const VArc& a, const Pen* p, const Brush* b, const TransformStack* t) {
  Line(out_, "pie") << arcText(a) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::chord(const VArc& a, const Pen* p, const Brush* b, const TransformStack* t) {
  Line(out_, "chord") << arcText(a) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::circle(int cx, int cy, int radius, const Pen* p, const Brush* b, const TransformStack* t) {
  Line(out_, "circle") << point(cx, cy) << "r=" + num(radius) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::ellipse(int cx, int cy, int rx, int ry, const Pen* p, const Brush* b, const TransformStack* t) {
  // The two ellipse overloads share a name and differ in their tokens: this one prints the radii
  // as r=rx,ry, while the other prints two further points.
  Line(out_, "ellipse") << point(cx, cy) << "r=" + num(rx) + "," + num(ry) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::ellipse(int cx, int cy, int x1, int y1, int x2, int y2, const Pen* p, const Brush* b,
                           const TransformStack* t) {
  // The points are printed as received, without deriving radii or an angle from them.
  Line(out_, "ellipse") << point(cx, cy) << point(x1, y1) << point(x2, y2) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::cubicBezierLine(const GDIPOINTtag* list, unsigned int count, const Pen* p, const TransformStack* t) {
  // The list holds whatever points the caller sends, and their number is not checked against what
  // a Bezier curve needs. A call with a partial segment is recorded like any other.
  Line(out_, "cubicBezierLine") << points(list, count) << pen(p) << transform(t);
}
void VectRecorder::cubicBezierShape(const GDIPOINTtag* list, unsigned int count, const Pen* p, const Brush* b,
                                    const TransformStack* t) {
  Line(out_, "cubicBezierShape") << points(list, count) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::quadBezierLine(const GDIPOINTtag* list, unsigned int count, const Pen* p, const TransformStack* t) {
  Line(out_, "quadBezierLine") << points(list, count) << pen(p) << transform(t);
}
void VectRecorder::quadBezierShape(const GDIPOINTtag* list, unsigned int count, const Pen* p, const Brush* b,
                                   const TransformStack* t) {
  Line(out_, "quadBezierShape") << points(list, count) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::polyline(const GDIPOINTtag* list, unsigned int count, const Pen* p, const TransformStack* t) {
  Line(out_, "polyline") << points(list, count) << pen(p) << transform(t);
}
void VectRecorder::polygon(const GDIPOINTtag* list, unsigned int count, const Pen* p, const Brush* b,
                           const TransformStack* t) {
  Line(out_, "polygon") << points(list, count) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::polyPolygon(const GDIPOINTtag* list, const unsigned int* sizes, unsigned int polygons, const Pen* p,
                               const Brush* b, const TransformStack* t) {
  // The call does not state how many points there are, so the number is summed from the sizes.
  // Sizes of 3 and 4 print as {3,4} followed by seven points, the first three of which belong to
  // the first polygon. The list must hold that many, as all of them are read.
  Line(out_, "polyPolygon") << counts(sizes, polygons) << points(list, total(sizes, polygons)) << pen(p) << brush(b)
                            << transform(t);
}
void VectRecorder::endPolygon() { Line(out_, "endPolygon"); }
void VectRecorder::objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag&, unsigned int changeItem,
                               const TransformStack* t, const RenderEffect* effect) {
  // The embedded object itself is not printed, and of the effect only its presence is: the word
  // effect appears when there is one. The frame's origin and size are printed separately, not as a
  // box of edges.
  Line(out_, "objectFrame") << point(frame.originX, frame.originY) << num(frame.width) + "x" + num(frame.height)
                            << "item=" + num(changeItem) << (effect ? "effect" : "") << transform(t);
}
void VectRecorder::floodFill(int x, int y, unsigned int c, const TransformStack* t) {
  // The colour is read as 0x00BBGGRR and printed without an alpha, as the call carries none.
  Line(out_, "floodFill") << point(x, y) << color(c) << transform(t);
}
void VectRecorder::setPixel(int x, int y, unsigned int c, const TransformStack* t) {
  Line(out_, "setPixel") << point(x, y) << color(c) << transform(t);
}
void VectRecorder::bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header,
                          const unsigned char*, unsigned int size, const unsigned int*, unsigned int paletteCount,
                          const TransformStack* t) {
  // Neither the pixels nor the palette entries are printed, only their sizes, so two bitmaps that
  // differ just in content give the same line. The box is the target area, and the WxH behind it
  // comes from the bitmap's header.
  Line(out_, "bitmap") << box(left, top, right, bottom) << num(header.width) + "x" + num(header.height)
                       << "bytes=" + num(size) << "palette=" + num(paletteCount) << transform(t);
}
void VectRecorder::addClipRegion(const GDIPOINTtag* list, unsigned int count, ZVClipModetag mode,
                                 ZVPolyFillModetag fillMode, const TransformStack* t) {
  // Both modes print as numbers behind a label, since two bare numbers side by side could not be
  // told apart.
  Line(out_, "addClipRegion") << points(list, count) << "mode=" + num(mode) << "fill=" + num(fillMode) << transform(t);
}
void VectRecorder::addClipRegion(const GDIPOINTtag* list, const unsigned int* sizes, unsigned int polygons,
                                 ZVClipModetag mode, ZVPolyFillModetag fillMode, const TransformStack* t) {
  // The overload for several polygons shares its name with the one above. The leading sizes, such
  // as {4,4}, mark it, even when there is only one polygon.
  Line(out_, "addClipRegion") << counts(sizes, polygons) << points(list, total(sizes, polygons)) << "mode=" + num(mode)
                              << "fill=" + num(fillMode) << transform(t);
}
// The value is an unsigned int, not a bool, so it prints as the number received and a 2 would not
// be hidden behind true.
void VectRecorder::setClipping(unsigned int on) { Line(out_, "setClipping") << num(on); }
void VectRecorder::clearClipRegion() { Line(out_, "clearClipRegion"); }
void VectRecorder::beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keepExisting,
                                 const TransformStack* t) {
  // keep= is printed for both values, unlike optional tokens that show only when set, so the
  // choice can always be read off the line.
  Line(out_, "beginClipPath") << "mode=" + num(mode) << "fill=" + num(fillMode) << "keep=" + flag(keepExisting)
                              << transform(t);
}
void VectRecorder::finishClipSubpath() { Line(out_, "finishClipSubpath"); }
void VectRecorder::closeClipSubpath() { Line(out_, "closeClipSubpath"); }
void VectRecorder::endClipPath() { Line(out_, "endClipPath"); }
void VectRecorder::clipToPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, const TransformStack* t) {
  Line(out_, "clipToPath") << "mode=" + num(mode) << "fill=" + num(fillMode) << transform(t);
}
void VectRecorder::beginGroup(int left, int top, int right, int bottom, bool hidden) {
  // Only a hidden group gets an extra word. A visible one ends after its box.
  Line(out_, "beginGroup") << box(left, top, right, bottom) << (hidden ? "hidden" : "");
}
void VectRecorder::endGroup() { Line(out_, "endGroup"); }
void VectRecorder::beginSymbol(unsigned int id, int left, int top, int right, int bottom, const Pen* p, const Brush* b,
                               const TransformStack* t) {
  Line(out_, "beginSymbol") << num(id) << box(left, top, right, bottom) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::endSymbol(unsigned int id, const Pen* p, const Brush* b) {
  // The end repeats the id from beginSymbol, so nested symbols can be paired in a transcript.
  Line(out_, "endSymbol") << num(id) << pen(p) << brush(b);
}
// The symbol's contents are not printed, so the line proves only that a symbol was sent, and under
// which transform.
void VectRecorder::symbol(const Symbol&, const TransformStack* t) { Line(out_, "symbol") << transform(t); }
void VectRecorder::drawMarker(int x, int y, unsigned int type, unsigned int c, const TransformStack* t) {
  Line(out_, "drawMarker") << point(x, y) << "type=" + num(type) << color(c) << transform(t);
}
void VectRecorder::beginPath(const TransformStack* t) { Line(out_, "beginPath") << transform(t); }
void VectRecorder::finishSubpath() { Line(out_, "finishSubpath"); }
void VectRecorder::closeSubpath() { Line(out_, "closeSubpath"); }
void VectRecorder::setPathPen(const Pen* p) { Line(out_, "setPathPen") << pen(p); }
void VectRecorder::endPath() { Line(out_, "endPath"); }
void VectRecorder::drawPath(int dx, int dy, const Pen* p, const Brush* b, const TransformStack* t) {
  // The first token holds dx and dy in the form of a point, although they are two separate
  // arguments. Pen and brush follow even if null, as nopen and nobrush.
  Line(out_, "drawPath") << point(dx, dy) << pen(p) << brush(b) << transform(t);
}
void VectRecorder::setTooltipHotspot(int left, int top, int right, int bottom, const unsigned short* text,
                                     unsigned int length, const TransformStack* t) {
  // The text is quoted and escaped, so a tooltip of several lines still takes up one line of the
  // transcript. A null text prints as "".
  Line(out_, "setTooltipHotspot") << box(left, top, right, bottom) << quoted(text, length) << transform(t);
}
void VectRecorder::setTooltipHotspot(const GDIPOINTtag* list, int count, const unsigned short* text,
                                     unsigned int length, const TransformStack* t) {
  // Here the count is a signed int. A negative one prints as () like an empty list, and no point
  // is read.
  Line(out_, "setTooltipHotspot") << points(list, count) << quoted(text, length) << transform(t);
}
void VectRecorder::setBorderHotspot(int left, int top, int right, int bottom, const Pen* p, const TransformStack* t) {
  Line(out_, "setBorderHotspot") << box(left, top, right, bottom) << pen(p) << transform(t);
}
void VectRecorder::setBorderHotspot(const GDIPOINTtag* list, int count, const Pen* p, const TransformStack* t) {
  Line(out_, "setBorderHotspot") << points(list, count) << pen(p) << transform(t);
}
void VectRecorder::setMarkerHotspot(int left, int top, int right, int bottom, int markerX, int markerY,
                                    unsigned int markerType, unsigned int markerColor, const TransformStack* t) {
  // The first point token is the marker's position; the type and the colour after it belong to the
  // marker too, not to the area described by the box.
  Line(out_, "setMarkerHotspot") << box(left, top, right, bottom) << point(markerX, markerY)
                                 << "type=" + num(markerType) << color(markerColor) << transform(t);
}
void VectRecorder::setMarkerHotspot(const GDIPOINTtag* list, int count, int markerX, int markerY,
                                    unsigned int markerType, unsigned int markerColor, const TransformStack* t) {
  Line(out_, "setMarkerHotspot") << points(list, count) << point(markerX, markerY) << "type=" + num(markerType)
                                 << color(markerColor) << transform(t);
}
void VectRecorder::setAnnotationHotspot(int left, int top, int right, int bottom, const ZQRPOStag& at,
                                        const WString& target, const WString& tip, const TransformStack* t) {
  // Two quoted strings follow the position, the target first and then the tip. Both print even
  // when empty, so the order is enough to tell them apart.
  Line(out_, "setAnnotationHotspot") << box(left, top, right, bottom) << position(at) << quoted(target) << quoted(tip)
                                     << transform(t);
}
void VectRecorder::setAnnotationHotspot(const GDIPOINTtag* list, int count, const ZQRPOStag& at, const WString& target,
                                        const WString& tip, const TransformStack* t) {
  Line(out_, "setAnnotationHotspot") << points(list, count) << position(at) << quoted(target) << quoted(tip)
                                     << transform(t);
}
// The shape prints as its bare number. The calls that follow are not indented; only the later
// endShape line shows where the shape stops.
void VectRecorder::startShape(unsigned int shape) { Line(out_, "startShape") << num(shape); }
void VectRecorder::endShape() { Line(out_, "endShape"); }
void VectRecorder::startText() { Line(out_, "startText"); }
void VectRecorder::endText() { Line(out_, "endText"); }

// --- ZVSimpleVect ---------------------------------------------------------------------------------------------

void SimpleVectRecorder::start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi,
                                              bool xIsLeft, bool yIsUp, unsigned int imageFlags,
                                              const Brush& background) {
  Line(out_, "start_vector_section") << box(bounds) << num(hdpi) + "x" + num(vdpi) << "xIsLeft=" + flag(xIsLeft)
                                     << "yIsUp=" + flag(yIsUp) << "flags=" + num(imageFlags) << brush(background);
}
void SimpleVectRecorder::end_vector_section() { Line(out_, "end_vector_section"); }
void SimpleVectRecorder::line(int x1, int y1, int x2, int y2, const Pen* p) {
  // The same tokens as VectRecorder::line gives for a null transform, so transcripts from the two
  // interfaces can be compared line by line. A change to one recorder's format should be carried
  // over to the other.
  Line(out_, "line") << point(x1, y1) << point(x2, y2) << pen(p);
}
void SimpleVectRecorder::rect(int left, int top, int right, int bottom, const Pen* p, const Brush* b) {
  Line(out_, "rect") << box(left, top, right, bottom) << pen(p) << brush(b);
}
void SimpleVectRecorder::rect(int left, int top, int right, int bottom, const RectBorderStyle&) {
  Line(out_, "rect") << box(left, top, right, bottom) << "border";
}
void SimpleVectRecorder::roundrect(int left, int top, int right, int bottom, int rx, int ry, const Pen* p,
                                   const Brush* b) {
  Line(out_, "roundrect") << box(left, top, right, bottom) << "r=" + num(rx) + "," + num(ry) << pen(p) << brush(b);
}
void SimpleVectRecorder::arc(const VArc& a, const Pen* p) { Line(out_, "arc") << arcText(a) << pen(p); }
void SimpleVectRecorder::pie(const VArc& a, const Pen* p, const Brush* b) {
  // Null pens and brushes keep their words here too. Dropping them would make a pie without a
  // brush look like an arc with a different name.
  Line(out_, "pie") << arcText(a) << pen(p) << brush(b);
}
void SimpleVectRecorder::chord(const VArc& a, const Pen* p, const Brush* b) {
  Line(out_, "chord") << arcText(a) << pen(p) << brush(b);
}
void SimpleVectRecorder::circle(int cx, int cy, int radius, const Pen* p, const Brush* b) {
  Line(out_, "circle") << point(cx, cy) << "r=" + num(radius) << pen(p) << brush(b);
}
void SimpleVectRecorder::ellipse(int cx, int cy, int rx, int ry, const Pen* p, const Brush* b) {
  Line(out_, "ellipse") << point(cx, cy) << "r=" + num(rx) + "," + num(ry) << pen(p) << brush(b);
}
void SimpleVectRecorder::polyline(const GDIPOINTtag* list, unsigned int count, const Pen* p) {
  Line(out_, "polyline") << points(list, count) << pen(p);
}
void SimpleVectRecorder::polygon(const GDIPOINTtag* list, unsigned int count, const Pen* p, const Brush* b) {
  Line(out_, "polygon") << points(list, count) << pen(p) << brush(b);
}
void SimpleVectRecorder::polyPolygon(const GDIPOINTtag* list, const unsigned int* sizes, unsigned int polygons,
                                     const Pen* p, const Brush* b) {
  // As in the other vector recorder, the number of points comes from summing the sizes, and the
  // list must hold them all.
  Line(out_, "polyPolygon") << counts(sizes, polygons) << points(list, total(sizes, polygons)) << pen(p) << brush(b);
}
void SimpleVectRecorder::objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag&, unsigned int changeItem) {
  Line(out_, "objectFrame") << point(frame.originX, frame.originY) << num(frame.width) + "x" + num(frame.height)
                            << "item=" + num(changeItem);
}
// This interface gives a group no rectangle, so the line is beginGroup alone or beginGroup hidden.
void SimpleVectRecorder::beginGroup(bool hidden) { Line(out_, "beginGroup") << (hidden ? "hidden" : ""); }
void SimpleVectRecorder::endGroup() { Line(out_, "endGroup"); }
void SimpleVectRecorder::floodFill(int x, int y, unsigned int c) { Line(out_, "floodFill") << point(x, y) << color(c); }
void SimpleVectRecorder::setPixel(int x, int y, unsigned int c) { Line(out_, "setPixel") << point(x, y) << color(c); }
void SimpleVectRecorder::bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header,
                                const unsigned char*, unsigned int size, const unsigned int*,
                                unsigned int paletteCount) {
  // Content is again reduced to counts: a bitmap of 100 bytes with 16 colours ends in bytes=100
  // palette=16.
  Line(out_, "bitmap") << box(left, top, right, bottom) << num(header.width) + "x" + num(header.height)
                       << "bytes=" + num(size) << "palette=" + num(paletteCount);
}
void SimpleVectRecorder::addClipRegion(const GDIPOINTtag* list, unsigned int count, ZVClipModetag mode,
                                       ZVPolyFillModetag fillMode) {
  Line(out_, "addClipRegion") << points(list, count) << "mode=" + num(mode) << "fill=" + num(fillMode);
}
void SimpleVectRecorder::addClipRegion(const GDIPOINTtag* list, const unsigned int* sizes, unsigned int polygons,
                                       ZVClipModetag mode, ZVPolyFillModetag fillMode) {
  Line(out_, "addClipRegion") << counts(sizes, polygons) << points(list, total(sizes, polygons)) << "mode=" + num(mode)
                              << "fill=" + num(fillMode);
}
void SimpleVectRecorder::setClipping(unsigned int on) { Line(out_, "setClipping") << num(on); }
void SimpleVectRecorder::clearClipRegion() { Line(out_, "clearClipRegion"); }
void SimpleVectRecorder::symbol(const Symbol&) { Line(out_, "symbol"); }
void SimpleVectRecorder::drawMarker(int x, int y, unsigned int type, unsigned int c) {
  Line(out_, "drawMarker") << point(x, y) << "type=" + num(type) << color(c);
}
void SimpleVectRecorder::setTooltipHotspot(const GDIPOINTtag* list, int count, const unsigned short* text,
                                           unsigned int length) {
  Line(out_, "setTooltipHotspot") << points(list, count) << quoted(text, length);
}
void SimpleVectRecorder::setBorderHotspot(const GDIPOINTtag* list, int count, const Pen* p) {
  Line(out_, "setBorderHotspot") << points(list, count) << pen(p);
}
void SimpleVectRecorder::setMarkerHotspot(const GDIPOINTtag* list, int count, int markerX, int markerY,
                                          unsigned int markerType, unsigned int markerColor) {
  Line(out_, "setMarkerHotspot") << points(list, count) << point(markerX, markerY) << "type=" + num(markerType)
                                 << color(markerColor);
}
void SimpleVectRecorder::setAnnotationHotspot(const GDIPOINTtag* list, int count, const ZQRPOStag& at,
                                              const WString& tip) {
  // There is only one quoted string here, the tip, because this interface passes no target. The
  // line therefore differs from the VectRecorder one even for the same area.
  Line(out_, "setAnnotationHotspot") << points(list, count) << position(at) << quoted(tip);
}
void SimpleVectRecorder::setTextFrameHotspot(const GDIPOINTtag* list, int count, const ZQRPOStag& first,
                                             const ZQRPOStag& last) {
  // The two positions are the ends of a range, first and last, such as @5:0 @5:12. They print in
  // the order received and are not compared.
  Line(out_, "setTextFrameHotspot") << points(list, count) << position(first) << position(last);
}
void SimpleVectRecorder::setTextSelectionHotspot(const GDIPOINTtag* list, int count, const ZQRPOStag& first,
                                                 const ZQRPOStag& last) {
  Line(out_, "setTextSelectionHotspot") << points(list, count) << position(first) << position(last);
}

// --- ZVText ---------------------------------------------------------------------------------------------------
// Line counts and heights are queries, answered without a line, so transcripts do not depend on how often a
// caller asks.

void TextRecorder::storeTextInfo(TextObject* text) {
  // A null text writes no line at all. For one that is present only the name is written, so the
  // transcript shows that the call happened but not what the object holds.
  if (text != nullptr) Line(out_, "storeTextInfo");
}
void* TextRecorder::createTextAtPoint(int width, const unsigned short* text, unsigned int length, VRect& rect,
                                      const CharStyle&, ZVHorizAligntag align) {
  // Text at a point is laid out at the default scale of 1. The layout is stored before it is
  // described because add() is what assigns the number printed below.
  void* h = atPoint_.add(layOut(view(text, length), width));
  const auto& layout = atPoint_.get(h);
  // The caller learns the size through rect, which receives the laid-out size, not the width it
  // asked for.
  rect.setSize(layout.width, layout.height);
  // The arrow separates what the caller passed from what it got back. A transcript may read:
  // createTextAtPoint "ab" width=0 align=0 -> 200x50 #1.
  Line(out_, "createTextAtPoint") << quoted(text, length) << "width=" + num(width) << "align=" + num(align) << "->"
                                  << size(layout) << handle(layout);
  return h;
}
// Writes no line, but an unknown handle still throws, so a caller that measures text after
// destroying it is noticed.
int TextRecorder::textAtPointLineCount(void* h) { return atPoint_.lineCount(h); }
int TextRecorder::textAtPointLineHeight(void* h, int line) { return atPoint_.lineHeight(h, line); }
void TextRecorder::displayTextAtPoint(void* h, const VRect& rect, const CharStyle&) {
  // The list keeps the whole rectangle, while the line shows only its origin. Text at a point and
  // frames go into the same list, in the order in which they are displayed.
  displayed.push_back(rect);
  Line(out_, "displayTextAtPoint") << handle(atPoint_.get(h)) << "at" << point(rect.origin());
}
void TextRecorder::destroyTextAtPoint(void* h) {
  // The line must come before the drop, because the number it prints is stored in the layout.
  // Looking the handle up also makes a second destroy of the same text throw, as the first has
  // removed it from the store.
  Line(out_, "destroyTextAtPoint") << handle(atPoint_.get(h));
  atPoint_.drop(h);
}
void* TextRecorder::createTextFrame(unsigned int changeItem, unsigned int flags, float xScale, float yScale, int xUnits,
                                    int yUnits, float fontScale, const VRect& rect, VRect& laidOut,
                                    const CharStyle& style) {
  // A hook that may be left unset. It runs before the frame is laid out or recorded, so anything
  // it makes the caller draw appears in the transcript ahead of the createTextFrame line, and
  // frames it creates get lower numbers.
  if (whileLayingOutFrame) whileLayingOutFrame(style);
  // The call names its text only by item, so the characters come from the texts given to the
  // recorder. The width of rect sets the wrapping and the font scale widens the characters: where
  // six fit on a line at scale 1, three fit at scale 2. The flags, the x and y scales and the
  // units are recorded but do not affect the layout.
  void* h = frames_.add(layOut(frameTexts_[changeItem], rect.width(), fontScale));
  const auto& layout = frames_.get(h);
  // The result takes over the requested rectangle first and gets the laid-out size afterwards. In
  // the other order the copy would overwrite the new size.
  laidOut = rect;
  laidOut.setSize(layout.width, layout.height);
  Line(out_, "createTextFrame") << frameArguments(changeItem, flags, xScale, yScale, xUnits, yUnits, fontScale) << "->"
                                << size(layout) << handle(layout);
  return h;
}
int TextRecorder::textFrameLineCount(void* h) { return frames_.lineCount(h); }
int TextRecorder::textFrameLineHeight(void* h, int line) { return frames_.lineHeight(h, line); }
void TextRecorder::displayTextFrame(void* h, const VRect& rect, const CharStyle&) {
  displayed.push_back(rect);
  Line(out_, "displayTextFrame") << handle(frames_.get(h)) << "at" << point(rect.origin());
}
void TextRecorder::destroyTextFrame(void* h) {
  // Recorded first and dropped second, as for text at a point: the frame's number is gone once the
  // layout is.
  Line(out_, "destroyTextFrame") << handle(frames_.get(h));
  frames_.drop(h);
}
// Cleaning leaves the layout in the store, so the frame can still be measured, displayed and
// destroyed under the same handle. Only destroyTextFrame ends its life.
void TextRecorder::cleanTextFrame(void* h) { Line(out_, "cleanTextFrame") << handle(frames_.get(h)); }

// --- ZVFrameWrapper -------------------------------------------------------------------------------------------

void FrameWrapperRecorder::applyStyle(GenInfo&, const CharStyle&, int rotation) {
  // Of the arguments only the rotation is printed, as the plain integer received. The line looks
  // the same for any two styles.
  Line(out_, "applyStyle") << "rotation=" + num(rotation);
}
void FrameWrapperRecorder::applyClippingRect(const GDIRECTtag& rect) { Line(out_, "applyClippingRect") << box(rect); }
void FrameWrapperRecorder::removeClipping() { Line(out_, "removeClipping"); }
unsigned int FrameWrapperRecorder::createTextAtPoint(GenInfo& gen, int width, const unsigned short* text,
                                                     unsigned int length, int xUnits, int yUnits, ZVHorizAligntag align,
                                                     VRect& extent, void** h) {
  // Runs ahead of the layout and the line, so whatever the hook records comes first. It gets the
  // caller's own gen, by which a test can look at the state during measuring.
  if (whileMeasuring) whileMeasuring(gen);
  *h = atPoint_.add(layOut(view(text, length), width));
  // Read back through the handle just stored in *h. The reference stays good while the line is
  // built, since nothing is dropped in between.
  const auto& layout = atPoint_.get(*h);
  extent.setSize(layout.width, layout.height);
  // Unlike the call of the same name in TextRecorder, this one also prints the units, as upi=x,y.
  // The requested width shows up front and the resulting size behind the arrow.
  Line(out_, "createTextAtPoint") << quoted(text, length) << "width=" + num(width)
                                  << "upi=" + num(xUnits) + "," + num(yUnits) << "align=" + num(align) << "->"
                                  << size(layout) << handle(layout);
  // The layout is handed back through h, so the return value carries nothing but a fixed 0.
  // Failures leave as exceptions instead.
  return 0;
}
int FrameWrapperRecorder::textAtPointLineCount(void* h) { return atPoint_.lineCount(h); }
int FrameWrapperRecorder::textAtPointLineHeight(void* h, int line) { return atPoint_.lineHeight(h, line); }
unsigned int FrameWrapperRecorder::displayTextAtPoint(void* h, const GDIPOINTtag& origin) {
  // Takes a bare point instead of a rectangle, and the line has no "at" before it as the
  // TextRecorder line does. An expected transcript must use the right form for the interface under
  // test.
  Line(out_, "displayTextAtPoint") << handle(atPoint_.get(h)) << point(origin);
  return 0;
}
unsigned int FrameWrapperRecorder::destroyTextAtPoint(void* h) {
  // The number has to be read while the layout still exists. If the handle is unknown, get()
  // throws and the drop is not reached.
  Line(out_, "destroyTextAtPoint") << handle(atPoint_.get(h));
  atPoint_.drop(h);
  return 0;
}
unsigned int FrameWrapperRecorder::createFrame(GenInfo&, const VRect& rect, unsigned int changeItem, unsigned int flags,
                                               float xScale, float yScale, int xUnits, int yUnits, float fontScale,
                                               ZVSymbolRenderer&, VRect& formatted, void** h) {
  // The same refusals as the real wrapper, so that callers' tests meet them.
  if (xScale < 0 || yScale < 0) throw IllegalArgumentException("Scale must not be less than zero");
  // The checks come before the layout and the line, so a refused call adds nothing to the store or
  // the transcript and leaves *h as it was. The limits differ: a scale of 0 passes and only
  // negative ones are refused, while the units must be at least 1.
  if (xUnits < 1 || yUnits < 1) throw IllegalArgumentException("Document UPI must be greater than zero");
  *h = frames_.add(layOut(frameTexts_[changeItem], rect.width()));
  const auto& layout = frames_.get(*h);
  // Origin and size from the request are copied first, then the size is replaced by the laid-out
  // one.
  formatted = rect;
  formatted.setSize(layout.width, layout.height);
  // Uses the same argument text as createTextFrame, but under the name of this interface's call,
  // followed by the size and number of the new frame.
  Line(out_, "createFrame") << frameArguments(changeItem, flags, xScale, yScale, xUnits, yUnits, fontScale) << "->"
                            << size(layout) << handle(layout);
  return 0;
}
int FrameWrapperRecorder::frameLineCount(void* h) { return frames_.lineCount(h); }
int FrameWrapperRecorder::frameLineHeight(void* h, int line) { return frames_.lineHeight(h, line); }
unsigned int FrameWrapperRecorder::displayFrame(const VRect& rect, void* h) {
  // Only the origin of the rectangle is printed. Its size is not, so showing a frame in a larger
  // rectangle does not change the line.
  Line(out_, "displayFrame") << handle(frames_.get(h)) << "at" << point(rect.origin());
  return 0;
}
unsigned int FrameWrapperRecorder::destroyFrame(void* h) {
  // Handles of frames and of text at a point live in separate stores, so a handle from
  // createTextAtPoint is unknown here and throws.
  Line(out_, "destroyFrame") << handle(frames_.get(h));
  frames_.drop(h);
  return 0;
}

// --- ZVDocument and ZVChunkerSection --------------------------------------------------------------------------

void DocumentRecorder::start_document() { Line(out_, "start_document"); }
void DocumentRecorder::end_document() { Line(out_, "end_document"); }
void DocumentRecorder::start_embedding(int x, int y, int width, int height, const GDIRECTtag* crop, unsigned int flags,
                                       unsigned int objectId, unsigned int code) {
  // A missing crop rectangle is spelled out as nocrop, since an empty token would vanish and leave
  // the reader to guess. The last three numbers are labelled because they are all plain unsigned
  // values.
  Line(out_, "start_embedding") << point(x, y) << num(width) + "x" + num(height) << (crop ? box(*crop) : "nocrop")
                                << "flags=" + num(flags) << "object=" + num(objectId) << "code=" + num(code);
}
void DocumentRecorder::end_embedding() { Line(out_, "end_embedding"); }
void DocumentRecorder::start_section(unsigned int type, unsigned int section, unsigned int flags,
                                     const unsigned short* sectionName) {
  // The name closes the line: quoted when given, "" when it is empty and a dash when the pointer
  // is null.
  Line(out_, "start_section") << "type=" + num(type) << "section=" + num(section) << "flags=" + num(flags)
                              << name(sectionName);
}
void DocumentRecorder::start_section_data(unsigned int type, unsigned int section, unsigned int flags,
                                          const unsigned short* sectionName) {
  // Prints the same tokens as start_section, so only the leading name tells the two calls apart.
  Line(out_, "start_section_data") << "type=" + num(type) << "section=" + num(section) << "flags=" + num(flags)
                                   << name(sectionName);
}
void DocumentRecorder::end_section() { Line(out_, "end_section"); }
void DocumentRecorder::start_page() { Line(out_, "start_page"); }
void DocumentRecorder::end_page() { Line(out_, "end_page"); }

// Hands out the scripted return codes one at a time, shared by the three chunker calls in the
// order in which they arrive. With codes 0 and 5 the start of a section gets 0, the first data run
// 5, and later calls 0, because 0 is the answer once the list is used up.
unsigned int ChunkerSectionRecorder::next() { return answered_ < codes_.size() ? codes_[answered_++] : 0; }
unsigned int ChunkerSectionRecorder::startChunkerSection(unsigned long long, unsigned long long, void*,
                                                         unsigned int type, unsigned int section, unsigned int flags,
                                                         const unsigned short* sectionName, unsigned int run,
                                                         unsigned int changeItem) {
  // Fetched once and kept, since every call of next() moves on to the following code. Calling it
  // again for the return value would give the caller another code than the line shows. The unnamed
  // arguments are not printed.
  const unsigned int code = next();
  Line(out_, "startChunkerSection") << "type=" + num(type) << "section=" + num(section) << "flags=" + num(flags)
                                    << name(sectionName) << "run=" + num(run) << "item=" + num(changeItem) << "->"
                                    << num(code);
  return code;
}
unsigned int ChunkerSectionRecorder::chunkerDataRun(void*, unsigned int run, unsigned int changeItem) {
  // A data run uses up a code just like a start or an end does, so a test must count its runs when
  // it scripts a code for a later call.
  const unsigned int code = next();
  Line(out_, "chunkerDataRun") << "run=" + num(run) << "item=" + num(changeItem) << "->" << num(code);
  return code;
}
unsigned int ChunkerSectionRecorder::endChunkerSection(void*) {
  // Takes the next code in line even if an earlier call has already answered with something other
  // than 0; what to do about such an answer is left to the caller.
  const unsigned int code = next();
  Line(out_, "endChunkerSection") << "->" << num(code);
  return code;
}

// --- Message interfaces ---------------------------------------------------------------------------------------
// The chart and diagram messages print every argument in order, each through the token of its type.

namespace {

// Joins a pointer and its length into one argument for record(). Passed on its own, the pointer
// would convert to bool and print as true, with the length as a stray number behind it. It owns
// nothing and is meant to live only for the call.
struct Text {
  const unsigned short* text;
  unsigned int length;
};

// The overloads are chosen by the argument's exact type, which is why the simple types each have
// one. A pointer to a type without its own overload would silently take the bool version, so a new
// pointer argument needs a new overload here.
std::string token(int value) { return num(value); }
std::string token(unsigned int value) { return num(value); }
std::string token(double value) { return num(value); }
std::string token(float value) { return num(double(value)); }
// Without this overload a bool would be promoted to int and print as 1 or 0.
std::string token(bool value) { return flag(value); }
// Lets a caller pass a token it has already composed, as title() does. It has to be a std::string:
// a plain literal would prefer the conversion from pointer to bool and print as true.
std::string token(const std::string& value) { return value; }
// An exact match for any enum, so unscoped enums come here too rather than being promoted to an
// integer. Either way the number is printed.
template <typename Enum>
requires std::is_enum_v<Enum> std::string token(Enum value) { return num(value); }
// Quotes and escapes the characters, so text with spaces still reads as one argument among the
// others.
std::string token(const Text& t) { return quoted(t.text, t.length); }
std::string token(const GDIPOINTtag& p) { return point(p); }
std::string token(const GDIRECTtag& r) { return box(r); }
std::string token(const Pen* p) { return pen(p); }
std::string token(const Pen& p) { return pen(p); }
std::string token(const Brush* b) { return brush(b); }
std::string token(const Brush& b) { return brush(b); }
std::string token(const CharStyle* s) { return style(s); }
std::string token(const CharStyle& s) { return style(&s); }
std::string token(const Style&) { return "style"; }
std::string token(const RectBorderStyle&) { return "border"; }
std::string token(const Palette&) { return "palette"; }
// Differs from transform(), which prints nothing for null. These messages list their arguments by
// position, so a missing transform prints as not and the tokens behind it keep their places.
std::string token(const TransformStack* t) { return t ? transform(t) : "not"; }
// Only tells whether the pointer was set. Its contents are not read.
std::string token(const ZQRDGENINFOtag* gen) { return gen ? "gen" : "nogen"; }
// The four numbers carry no labels, so their order matters: gap, overlap, flags, depth. Note that
// the flags come before the depth.
std::string token(const SOBARINFOtag& bar) {
  return "bar(" + num(bar.gapPercent) + "," + num(bar.overlapPercent) + "," + num(bar.flags) + "," +
         num(bar.depthPercent) + ")";
}
std::string token(const SOBUBBLEINFOtag& bubble) {
  return "bubble(" + num(bubble.first) + "," + num(bubble.second) + ")";
}
// A box followed by the adjustments that were given. With adjustments 0 and 3 set to 50 and 7 it
// ends in adjust{0=50,3=7}, and with none set in adjust{}.
std::string token(const SOSHAPEINFOtag& info) {
  std::string text = box(info.left, info.top, info.right, info.bottom) + " adjust{";
  // The comma cannot depend on the index, because the first adjustment given need not be number 0.
  bool first = true;
  for (int i = 0; i < kShapeAdjustCount; ++i) {
    // Entries that were not given are skipped, and their stored value is ignored. The index is
    // printed with each value so that the gaps remain visible.
    if (!info.adjust[i].given) continue;
    text += (first ? "" : ",") + num(i) + "=" + num(info.adjust[i].value);
    first = false;
  }
  return text + "}";
}
/// An unset layout variable prints as '-'.
std::string variable(std::uint32_t value) { return value == kDiagramUnset ? "-" : num(value); }
// The two style ids print bare, the layout variables with their names because any of them may be
// unset. A node with ids 1 and 2 and only chPref set to 3 prints as
// node(1,2,chMax=-,chPref=3,dir=-,hierBranch=-).
std::string token(const SODIAGRAMLAYOUTNODEDATAtag& data) {
  return "node(" + num(data.colorStyleId) + "," + num(data.quickStyleId) + ",chMax=" + variable(data.chMax) +
         ",chPref=" + variable(data.chPref) + ",dir=" + variable(data.dir) +
         ",hierBranch=" + variable(data.hierBranch) + ")";
}
std::string token(const SODIAGRAMNODEDATAtag& data) {
  return "data(" + num(data.kind) + "," + num(data.parentId) + "," + num(data.order) + "," +
         num(data.parentTransitionId) + "," + num(data.siblingTransitionId) + ")";
}
// The mask comes first and all the values follow, whatever the mask contains. The number of tokens
// is therefore fixed, and values whose bits are not set show as well.
std::string token(const SODIAGRAMNODEPROPtag& props) {
  std::string text = "props(" + num(props.mask);
  for (const auto value : props.values) text += "," + num(value);
  return text + ")";
}

// Writes one line with a token for every argument. New token() overloads for types from outside
// this namespace must be declared above this template, because the call inside it would not find
// later ones.
template <typename... Args>
void record(Transcript& out, std::string_view name, const Args&... args) {
  // The Line has a name here, so it is written when the function returns, after the fold has added
  // the tokens. The comma operator in the fold guarantees order from left to right, and with no
  // arguments the line holds just the name of the call.
  Line line(out, name);
  ((line << token(args)), ...);
}

}  // namespace

// ZVChart
bool ChartRecorder::beginChart(unsigned int changeItemId, const Style& style) {
  // The line is written before the answer is given, so a chart that is turned down still leaves
  // its beginChart in the transcript.
  record(out_, "beginChart", changeItemId, style);
  // The test decides beforehand through wantCharts_. The caller gets the same answer for each
  // chart as long as the test does not change it.
  return wantCharts_;
}
void ChartRecorder::graphType(ZVGraphTypetag type) { record(out_, "graphType", type); }
void ChartRecorder::graphSubtype(ZVGraphSubtypetag subtype) { record(out_, "graphSubtype", subtype); }
void ChartRecorder::graphForm(ZVGraphFormtag form) { record(out_, "graphForm", form); }
void ChartRecorder::chartLocation(int x, int y) { record(out_, "chartLocation", x, y); }
void ChartRecorder::chartSize(int width, int height) { record(out_, "chartSize", width, height); }
// Prints just the word border. The plot area and the legend also print their fill, so a changed
// chart fill does not show up on this line.
void ChartRecorder::chartBorder(const RectBorderStyle& border) { record(out_, "chartBorder", border); }
void ChartRecorder::endChart() { record(out_, "endChart"); }
void ChartRecorder::plotLocation(int x, int y) { record(out_, "plotLocation", x, y); }
void ChartRecorder::plotSize(int width, int height) { record(out_, "plotSize", width, height); }
// A chart's frames show their fill, which a frame that the stream leaves out must not have.
void ChartRecorder::plotBorder(const RectBorderStyle& border) { record(out_, "plotBorder", border, border.brush()); }
void ChartRecorder::beginLegend() { record(out_, "beginLegend"); }
void ChartRecorder::legendLocation(int x, int y) { record(out_, "legendLocation", x, y); }
void ChartRecorder::legendSize(int width, int height) { record(out_, "legendSize", width, height); }
void ChartRecorder::legendBorder(const RectBorderStyle& border) {
  // The brush comes as a pointer, so a legend without a fill prints as border nobrush, and one
  // with a fill as border brush(...).
  record(out_, "legendBorder", border, border.brush());
}
void ChartRecorder::legendFlags(unsigned int flags) { record(out_, "legendFlags", flags); }
void ChartRecorder::legendItemCount(int count) { record(out_, "legendItemCount", count); }
void ChartRecorder::legendPosition(unsigned int position) { record(out_, "legendPosition", position); }
void ChartRecorder::endLegend() { record(out_, "endLegend"); }
void ChartRecorder::beginAxis(ZVAxisTypetag type) { record(out_, "beginAxis", type); }
void ChartRecorder::axisFlags(unsigned int flags) { record(out_, "axisFlags", flags); }
// Axis limits have six significant digits in the transcript. 44927.5 prints in full, but two
// limits such as 1234567 and 1234568 both read 1.23457e+06.
void ChartRecorder::axisMin(double min) { record(out_, "axisMin", min); }
void ChartRecorder::axisMax(double max) { record(out_, "axisMax", max); }
void ChartRecorder::axisMajorIntervalsPerTick(unsigned int intervals) {
  record(out_, "axisMajorIntervalsPerTick", intervals);
}
void ChartRecorder::axisMinorIntervalsPerTick(unsigned int intervals) {
  record(out_, "axisMinorIntervalsPerTick", intervals);
}
void ChartRecorder::axisMajorInterval(double interval) { record(out_, "axisMajorInterval", interval); }
void ChartRecorder::axisMinorInterval(double interval) { record(out_, "axisMinorInterval", interval); }
void ChartRecorder::axisMajorTicksPerLabel(unsigned int ticks) { record(out_, "axisMajorTicksPerLabel", ticks); }
void ChartRecorder::axisMinorTicksPerLabel(unsigned int ticks) { record(out_, "axisMinorTicksPerLabel", ticks); }
void ChartRecorder::axisPen(const Pen& pen) { record(out_, "axisPen", pen); }
void ChartRecorder::axisPosition(ZVAxisPositiontag position) { record(out_, "axisPosition", position); }
void ChartRecorder::axisMajorTickType(ZVChartTicktag type) { record(out_, "axisMajorTickType", type); }
void ChartRecorder::axisMinorTickType(ZVChartTicktag type) { record(out_, "axisMinorTickType", type); }
void ChartRecorder::axisClass(ZVAxisClasstag axisClass) { record(out_, "axisClass", axisClass); }
void ChartRecorder::axisCrossType(ZVAxisCrossTypetag type) { record(out_, "axisCrossType", type); }
void ChartRecorder::axisBaseTimeUnit(ZVTimeUnitTypetag unit) { record(out_, "axisBaseTimeUnit", unit); }
void ChartRecorder::axisMajorTimeUnit(ZVTimeUnitTypetag unit) { record(out_, "axisMajorTimeUnit", unit); }
void ChartRecorder::axisMinorTimeUnit(ZVTimeUnitTypetag unit) { record(out_, "axisMinorTimeUnit", unit); }
void ChartRecorder::axisMajorTickPen(const Pen& pen) { record(out_, "axisMajorTickPen", pen); }
void ChartRecorder::axisMinorTickPen(const Pen& pen) { record(out_, "axisMinorTickPen", pen); }
void ChartRecorder::axisTextStyle(const CharStyle& style) { record(out_, "axisTextStyle", style); }
void ChartRecorder::axisNumberFormat(unsigned int format) { record(out_, "axisNumberFormat", format); }
void ChartRecorder::axisLabelAngle(int degrees) { record(out_, "axisLabelAngle", degrees); }
void ChartRecorder::axisScale(double scale, bool automatic, unsigned int units, const RectBorderStyle& border,
                              bool flag1, bool flag2, bool flag3, unsigned int value, const CharStyle* style) {
  // Nine tokens in the order of the parameters, without labels, so a reader has to count. A scale
  // of a million prints as 1e+06, the flags as true or false, and a missing style as nocharstyle.
  record(out_, "axisScale", scale, automatic, units, border, flag1, flag2, flag3, value, style);
}
void ChartRecorder::endAxis() { record(out_, "endAxis"); }
void ChartRecorder::axisMajorGridPen(ZVAxisTypetag axis, const Pen& pen) {
  // The axis comes first because grid pens are sent by axis type as an argument, not between
  // beginAxis and endAxis as a matter of this signature.
  record(out_, "axisMajorGridPen", axis, pen);
}
void ChartRecorder::axisMinorGridPen(ZVAxisTypetag axis, const Pen& pen) {
  record(out_, "axisMinorGridPen", axis, pen);
}
void ChartRecorder::title(unsigned int changeItemId, ZVChartTitleTypetag type, const GDIRECTtag& rect, bool useLocation,
                          bool useSize, const RectBorderStyle& border, ZVHorizAligntag hAlign, ZVVertAligntag vAlign,
                          const CharStyle& style) {
  // A title's fill may carry a background of its own, which the hatch shows through.
  const Brush* fill = border.brush();
  // The border may have no brush, so the pointer is tested before its background is asked for. A
  // white background gives " on#FFFFFF", and the 0 stands for an opaque colour, which keeps an @
  // part out.
  const std::string background = fill && fill->hasBackground() ? " on" + color(fill->backgroundColor(), 0) : "";
  // The suffix is joined to the border's token first, so a title reads border on#FFFFFF in the
  // place of one argument. Without a background it is plain border, the same as in other messages.
  record(out_, "title", changeItemId, type, rect, useLocation, useSize, token(border) + background, hAlign, vAlign,
         style);
}
void ChartRecorder::beginSeries(unsigned int index) { record(out_, "beginSeries", index); }
void ChartRecorder::seriesName(const unsigned short* text, unsigned int length) {
  // Wrapping the pair in Text makes the name print as one quoted string. The length is not printed
  // separately.
  record(out_, "seriesName", Text{text, length});
}
void ChartRecorder::seriesType(ZVSeriesTypetag type) { record(out_, "seriesType", type); }
void ChartRecorder::seriesClass(unsigned int seriesClass) { record(out_, "seriesClass", seriesClass); }
void ChartRecorder::seriesMarker(unsigned int shape, int size, const Pen* pen, const Brush* brush) {
  // Pen and brush are pointers here and may be null, which shows as nopen or nobrush. The tokens
  // stay in place, so the fourth is always the brush.
  record(out_, "seriesMarker", shape, size, pen, brush);
}
void ChartRecorder::seriesPlotAxis(ZVAxisTypetag axis) { record(out_, "seriesPlotAxis", axis); }
void ChartRecorder::seriesCatAxis(ZVAxisTypetag axis) { record(out_, "seriesCatAxis", axis); }
void ChartRecorder::seriesFlags(unsigned int flags) { record(out_, "seriesFlags", flags); }
void ChartRecorder::seriesLabelFrame(const GDIRECTtag& rect, const RectBorderStyle& border) {
  record(out_, "seriesLabelFrame", rect, border);
}
void ChartRecorder::seriesLabelFrameFlags(bool flag1, bool flag2) {
  record(out_, "seriesLabelFrameFlags", flag1, flag2);
}
void ChartRecorder::seriesLabelPosition(unsigned int position) { record(out_, "seriesLabelPosition", position); }
void ChartRecorder::seriesLabelStyle(const CharStyle& style) { record(out_, "seriesLabelStyle", style); }
void ChartRecorder::seriesLabelFormat(unsigned int format) { record(out_, "seriesLabelFormat", format); }
void ChartRecorder::seriesLabelAngle(int degrees) { record(out_, "seriesLabelAngle", degrees); }
void ChartRecorder::seriesPen(const Pen& pen) { record(out_, "seriesPen", pen); }
void ChartRecorder::seriesBrush(const Brush& brush) { record(out_, "seriesBrush", brush); }
void ChartRecorder::beginSeriesData() { record(out_, "beginSeriesData"); }
void ChartRecorder::endSeriesData() { record(out_, "endSeriesData"); }
void ChartRecorder::beginSeriesLabels() { record(out_, "beginSeriesLabels"); }
void ChartRecorder::endSeriesLabels() { record(out_, "endSeriesLabels"); }
void ChartRecorder::beginSeriesBubbleSize() { record(out_, "beginSeriesBubbleSize"); }
void ChartRecorder::endSeriesBubbleSize() { record(out_, "endSeriesBubbleSize"); }
void ChartRecorder::endSeries() { record(out_, "endSeries"); }
void ChartRecorder::beginBreakout(unsigned int splitType, double splitValue, int value1, int value2) {
  // The split value goes through the double overload and the two values after it through the int
  // one, so 2.0 and 2 look alike in the line.
  record(out_, "beginBreakout", splitType, splitValue, value1, value2);
}
void ChartRecorder::breakoutPointIndex(unsigned int index) { record(out_, "breakoutPointIndex", index); }
void ChartRecorder::endBreakout() { record(out_, "endBreakout"); }
void ChartRecorder::beginCategory() { record(out_, "beginCategory"); }
void ChartRecorder::beginCategoryData() { record(out_, "beginCategoryData"); }
void ChartRecorder::endCategoryData() { record(out_, "endCategoryData"); }
void ChartRecorder::beginCategoryNames() { record(out_, "beginCategoryNames"); }
void ChartRecorder::endCategoryNames() { record(out_, "endCategoryNames"); }
void ChartRecorder::categoryLabelStyle(const CharStyle& style) { record(out_, "categoryLabelStyle", style); }
void ChartRecorder::endCategory() { record(out_, "endCategory"); }
void ChartRecorder::barInfo(const SOBARINFOtag& info) { record(out_, "barInfo", info); }
void ChartRecorder::pieInfo(const GDIPOINTtag& centre, unsigned int radius, unsigned int startAngle, unsigned int flags,
                            unsigned int holeSize, int value1, int value2, const Brush& brush) {
  // The start angle prints as the number received, without the conversion to degrees that arcs in
  // the vector recorders get.
  record(out_, "pieInfo", centre, radius, startAngle, flags, holeSize, value1, value2, brush);
}
void ChartRecorder::hiloInfo(const Pen& pen, unsigned int flags) { record(out_, "hiloInfo", pen, flags); }
void ChartRecorder::threeDInfo(unsigned int flags, int view1, int view2, int view3, int view4, int view5,
                               unsigned int flags2, const Pen& wallPen1, const Pen& wallPen2, const Pen& wallPen3,
                               const Brush& wallBrush1, const Brush& wallBrush2, const Brush& wallBrush3) {
  // Three pens in a row are followed by three brushes, and only the position tells which belongs
  // together: the first pen goes with the first brush, as numbered in the parameters.
  record(out_, "threeDInfo", flags, view1, view2, view3, view4, view5, flags2, wallPen1, wallPen2, wallPen3, wallBrush1,
         wallBrush2, wallBrush3);
}
void ChartRecorder::bubbleInfo(const SOBUBBLEINFOtag& info) { record(out_, "bubbleInfo", info); }
void ChartRecorder::beginLabel() { record(out_, "beginLabel"); }
void ChartRecorder::labelDatum(unsigned int labelItemId, const CharStyle* style, int angle, unsigned int flags) {
  record(out_, "labelDatum", labelItemId, style, angle, flags);
}
void ChartRecorder::labelDatumText(const unsigned short* text, unsigned int length) {
  record(out_, "labelDatumText", Text{text, length});
}
void ChartRecorder::textDatum(const unsigned short* text, unsigned int length, const CharStyle* style, const Pen* pen,
                              const Brush* brush, int angle, unsigned int flags) {
  // A datum without any formatting still prints its placeholders, such as "abc" nocharstyle nopen
  // nobrush 0 0, so lines of formatted and plain data have the same columns.
  record(out_, "textDatum", Text{text, length}, style, pen, brush, angle, flags);
}
void ChartRecorder::numberDatum(double value, const unsigned short* text, unsigned int length, const CharStyle* style,
                                const Pen* pen, const Brush* brush, int angle, unsigned int flags) {
  // The number and its text both print, because they are independent: 0.5 may come with the text
  // 50%. A null text gives "", which keeps the style in third place.
  record(out_, "numberDatum", value, Text{text, length}, style, pen, brush, angle, flags);
}
void ChartRecorder::formatDatum(const Pen* pen, const Brush* brush, int angle, unsigned int flags) {
  record(out_, "formatDatum", pen, brush, angle, flags);
}
// An empty point is recorded as a line of its own, so the position of the data after it can still
// be counted.
void ChartRecorder::nullDatum() { record(out_, "nullDatum"); }
void ChartRecorder::endLabel() { record(out_, "endLabel"); }

// ZVSmartArt
void SmartArtRecorder::shape(unsigned int type, const SOSHAPEINFOtag& info, const Style& style,
                             const TransformStack* transform, ZQRDGENINFOtag* gen) {
  // The transform and the gen pointer may both be null, in which case the line ends in not nogen.
  // The style shows only as the word style.
  record(out_, "shape", type, info, style, transform, gen);
}
void SmartArtRecorder::beginDiagram(unsigned int id, const GDIRECTtag& rect, const Style& style) {
  record(out_, "beginDiagram", id, rect, style);
}
void SmartArtRecorder::endDiagram() { record(out_, "endDiagram"); }
void SmartArtRecorder::beginLayout(unsigned int id, unsigned int layoutType, unsigned int colorStyleId,
                                   unsigned int quickStyleId, const Brush* background) {
  // The background is optional and prints as nobrush when null. The id comes first, ahead of the
  // layout type and the two style ids, all as bare numbers.
  record(out_, "beginLayout", id, layoutType, colorStyleId, quickStyleId, background);
}
void SmartArtRecorder::beginLayoutNode(const SODIAGRAMLAYOUTNODEDATAtag& data) {
  record(out_, "beginLayoutNode", data);
}
void SmartArtRecorder::beginAlgorithm(SODIAGRAM_ALGORITHMtag type) { record(out_, "beginAlgorithm", type); }
// The bare begin and end lines are all that shows the nesting of a layout. Nothing here checks
// that they match, so a missing end is noticed only when the transcript is compared.
void SmartArtRecorder::endAlgorithm() { record(out_, "endAlgorithm"); }
void SmartArtRecorder::beginChoose() { record(out_, "beginChoose"); }
void SmartArtRecorder::endChoose() { record(out_, "endChoose"); }
void SmartArtRecorder::beginIf() { record(out_, "beginIf"); }
void SmartArtRecorder::endIf() { record(out_, "endIf"); }
void SmartArtRecorder::beginElse() { record(out_, "beginElse"); }
void SmartArtRecorder::endElse() { record(out_, "endElse"); }
void SmartArtRecorder::beginForEach() { record(out_, "beginForEach"); }
void SmartArtRecorder::endForEach() { record(out_, "endForEach"); }
void SmartArtRecorder::beginConstraint() { record(out_, "beginConstraint"); }
void SmartArtRecorder::endConstraint() { record(out_, "endConstraint"); }
void SmartArtRecorder::beginRule() { record(out_, "beginRule"); }
void SmartArtRecorder::endRule() { record(out_, "endRule"); }
void SmartArtRecorder::beginPresOf() { record(out_, "beginPresOf"); }
void SmartArtRecorder::endPresOf() { record(out_, "endPresOf"); }
void SmartArtRecorder::beginShape() { record(out_, "beginShape"); }
void SmartArtRecorder::endShape() { record(out_, "endShape"); }
void SmartArtRecorder::endLayoutNode() { record(out_, "endLayoutNode"); }
void SmartArtRecorder::endLayout() { record(out_, "endLayout"); }
void SmartArtRecorder::beginNode(unsigned int id, const SODIAGRAMNODEDATAtag& data) {
  // The id prints outside the data(...) group, because it is an argument of its own and not part
  // of the structure.
  record(out_, "beginNode", id, data);
}
// The style arrives with the end of a node, not with its beginning, and the node's id is not
// repeated. A reader pairs the line with the beginNode by its place in the transcript.
void SmartArtRecorder::endNode(const Style& style) { record(out_, "endNode", style); }
void SmartArtRecorder::beginColorStyle(unsigned int id) { record(out_, "beginColorStyle", id); }
void SmartArtRecorder::fillColorStyle(unsigned int value, const Palette& palette) {
  // The palette prints as a word only, so the value before it is the one thing that can differ
  // between two such lines.
  record(out_, "fillColorStyle", value, palette);
}
void SmartArtRecorder::lineColorStyle(unsigned int value, const Palette& palette) {
  record(out_, "lineColorStyle", value, palette);
}
void SmartArtRecorder::endColorStyle() { record(out_, "endColorStyle"); }
void SmartArtRecorder::quickStyle(unsigned int id, const Style& style) { record(out_, "quickStyle", id, style); }
void SmartArtRecorder::algorithmParam(unsigned int id, const unsigned short* value, unsigned int length) {
  record(out_, "algorithmParam", id, Text{value, length});
}
void SmartArtRecorder::attrName(const unsigned short* text, unsigned int length) {
  record(out_, "attrName", Text{text, length});
}
void SmartArtRecorder::attrMoveWith(const unsigned short* text, unsigned int length) {
  record(out_, "attrMoveWith", Text{text, length});
}
void SmartArtRecorder::attrAxis(SODIAGRAM_AXISTYPEtag axis) { record(out_, "attrAxis", axis); }
void SmartArtRecorder::attrPointType(SODIAGRAM_ELEMTYPEtag type) { record(out_, "attrPointType", type); }
void SmartArtRecorder::attrCount(unsigned int count) { record(out_, "attrCount", count); }
void SmartArtRecorder::attrStartIndex(int index) { record(out_, "attrStartIndex", index); }
void SmartArtRecorder::attrStepIndex(int step) { record(out_, "attrStepIndex", step); }
void SmartArtRecorder::attrHideLastTransition(bool hide) { record(out_, "attrHideLastTransition", hide); }
void SmartArtRecorder::attrArgument(SODIAGRAM_VARIABLETYPEtag variable) { record(out_, "attrArgument", variable); }
void SmartArtRecorder::attrFunction(SODIAGRAM_FUNCTIONTYPEtag function) { record(out_, "attrFunction", function); }
void SmartArtRecorder::attrOperator(SODIAGRAM_OPERATORtag op) { record(out_, "attrOperator", op); }
// A name of its own rather than a special number, so an infinite value cannot be mistaken for any
// ordinary attrValue line.
void SmartArtRecorder::attrValueInfinity() { record(out_, "attrValueInfinity"); }
// All attrValue overloads write the same name. A float 1, an int 1 and an enumerator with the
// value 1 all read attrValue 1, so the line does not reveal which overload was called. Only a bool
// stands out, as it prints true or false.
void SmartArtRecorder::attrValue(float value) { record(out_, "attrValue", value); }
void SmartArtRecorder::attrValue(SODIAGRAM_ANIMLVLtag value) { record(out_, "attrValue", value); }
void SmartArtRecorder::attrValue(SODIAGRAM_ANIMONEtag value) { record(out_, "attrValue", value); }
void SmartArtRecorder::attrValue(bool value) { record(out_, "attrValue", value); }
void SmartArtRecorder::attrValue(int value) { record(out_, "attrValue", value); }
void SmartArtRecorder::attrValue(SODIAGRAM_DIRECTIONtag value) { record(out_, "attrValue", value); }
void SmartArtRecorder::attrValue(SODIAGRAM_HIERBRANCHtag value) { record(out_, "attrValue", value); }
void SmartArtRecorder::attrFor(SODIAGRAM_AXISTYPEtag axis) { record(out_, "attrFor", axis); }
void SmartArtRecorder::attrForName(const unsigned short* text, unsigned int length) {
  record(out_, "attrForName", Text{text, length});
}
void SmartArtRecorder::attrRefFor(SODIAGRAM_AXISTYPEtag axis) { record(out_, "attrRefFor", axis); }
void SmartArtRecorder::attrRefForName(const unsigned short* text, unsigned int length) {
  record(out_, "attrRefForName", Text{text, length});
}
void SmartArtRecorder::attrRefPointType(SODIAGRAM_ELEMTYPEtag type) { record(out_, "attrRefPointType", type); }
void SmartArtRecorder::attrRefConstraintType(SODIAGRAM_CONSTRAINTtag type) {
  record(out_, "attrRefConstraintType", type);
}
void SmartArtRecorder::attrConstraintType(SODIAGRAM_CONSTRAINTtag type) { record(out_, "attrConstraintType", type); }
// Widened to double for printing, so a factor of 0.7f reads 0.7 and not 0.699999988.
void SmartArtRecorder::attrFactor(float factor) { record(out_, "attrFactor", factor); }
void SmartArtRecorder::attrMax(float max) { record(out_, "attrMax", max); }
void SmartArtRecorder::attrBlipLocatorId(unsigned int id) { record(out_, "attrBlipLocatorId", id); }
// The integer is printed in whatever unit the caller uses; no conversion is made.
void SmartArtRecorder::attrRotation(int rotation) { record(out_, "attrRotation", rotation); }
void SmartArtRecorder::attrZOffset(int offset) { record(out_, "attrZOffset", offset); }
void SmartArtRecorder::attrHideGeometry(bool hide) { record(out_, "attrHideGeometry", hide); }
void SmartArtRecorder::attrColorStyleId(unsigned int id) { record(out_, "attrColorStyleId", id); }
void SmartArtRecorder::attrQuickStyleId(unsigned int id) { record(out_, "attrQuickStyleId", id); }
void SmartArtRecorder::attrPresAssocId(unsigned int id) { record(out_, "attrPresAssocId", id); }
void SmartArtRecorder::attrPresName(const unsigned short* text, unsigned int length) {
  record(out_, "attrPresName", Text{text, length});
}
void SmartArtRecorder::attrPresStyleCount(int count) { record(out_, "attrPresStyleCount", count); }
void SmartArtRecorder::attrPresStyleIndex(int index) { record(out_, "attrPresStyleIndex", index); }
// Prints the mask and the full set of values even if the mask is 0, so two sets of properties can
// differ in the transcript although the same bits are set.
void SmartArtRecorder::attrNodeProp(const SODIAGRAMNODEPROPtag& props) { record(out_, "attrNodeProp", props); }

}  // namespace zvt::test
