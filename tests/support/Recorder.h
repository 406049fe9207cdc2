// The one recorder that tests drive engine code into. It implements the ZV interfaces that components call on
// their neighbours and writes each call as one short line into a shared transcript, so that a test compares a few
// readable lines:
//
//     polygon (0,0) (10,0) (10,10) pen(0,20,#000000) brush(0,#4472C4)
//     rect [0,0,10,10] nopen brush(0,#4472C4) t[(0,0) (0,-1000) (1000,0)]
//     createTextAtPoint "Total" width=0 align=1 -> 50x20 #1
//
// Pens print as pen(style,width,colour) and brushes as brush(style,colour), colours as #RRGGBB with @alpha when
// not opaque; null ones as nopen and nobrush. A transform prints where it takes (0,0), (1000,0) and (0,1000), and
// nothing when it is null. Text handles print as #n, counted from 1 for each kind (text at a point, frames). Line
// counts and heights are queries and write no line.
//
// Text is measured without fonts: every character is kAdvance wide and every line kLineHeight high, both times a
// frame's font scale, so tests can state exact sizes. The interfaces are implemented by separate small classes because
// some of them share an operation's name and arguments with a different result; `Recorder` holds one of each over one
// transcript.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "garvel/interfaces/ZVChart.h"
#include "garvel/interfaces/ZVChunkerSection.h"
#include "garvel/interfaces/ZVDocument.h"
#include "garvel/interfaces/ZVFrameWrapper.h"
#include "garvel/interfaces/ZVSimpleVect.h"
#include "garvel/interfaces/ZVSmartArt.h"
#include "garvel/interfaces/ZVText.h"
#include "garvel/interfaces/ZVVect.h"
#include "zvt/geometry/VRect.h"

namespace zvt::test {

/// The lines written so far.
class Transcript {
public:
  // The line is taken by value and moved into the store, so a caller that builds a temporary
  // string pays for no second copy.
  void add(std::string line) { lines_.push_back(std::move(line)); }
  // This is a reference to the live store, not a snapshot: later calls add to it and clear()
  // empties it. A test that compares the state before and after a step must copy the vector first,
  // and must not hold a reference to a single line across another add().
  const std::vector<std::string>& lines() const { return lines_; }
  /// The lines joined, each ending in a line feed.
  std::string text() const;
  // Removes the written lines only. The recorders keep their own counters and texts elsewhere, so
  // those carry on from where they were.
  void clear() { lines_.clear(); }

private:
  std::vector<std::string> lines_;
};

/// Fixed text metrics, in the units of the drawing.
inline constexpr int kAdvance = 10;
// With kAdvance this gives the size of an unbroken text: "Total" has 5 characters in one line, so
// it measures 5 * 10 = 50 by 1 * 20 = 20. With a width of 30, three characters fit, the text
// breaks into "Tot" and "al", and the height becomes 2 * 20 = 40. A change to either constant
// changes the sizes that tests spell out.
inline constexpr int kLineHeight = 20;

/// Breaks text into lines as the recorders measure it: at line feeds, and, for a width above 0, after as many
/// characters as fit in it (at least one), each character `scale` times kAdvance wide.
std::vector<std::u16string> breakLines(std::u16string_view text, int width, double scale = 1);

// Turns drawing calls that carry their own transform into transcript lines. The class keeps
// nothing but the transcript reference, so it does not remember open groups, paths, symbols or the
// transform announced last. Whether begin and end calls pair up, and which calls fall between
// them, shows only in the order of the lines.
class VectRecorder final : public ZVVect {
public:
  // The transcript is borrowed, not owned, and has to outlive the recorder. The constructor is
  // explicit so that a Transcript never turns into a recorder by implicit conversion.
  explicit VectRecorder(Transcript& out) : out_(out) {}

  void start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi, bool xIsLeft, bool yIsUp,
                            unsigned int imageFlags, const Brush& background) override;
  void end_vector_section() override;
  // This and the next two calls announce a change of one transform along with the resulting
  // current one. Drawing calls still bring their own transform argument, and the recorder has no
  // member in which to combine the two.
  void objectTransformChanged(const TransformStack* object, const TransformStack* current) override;
  void generalTransformChanged(const TransformStack* general, const TransformStack* current) override;
  void flipTransformChanged(const TransformStack* flip, const TransformStack* current) override;
  void line(int x1, int y1, int x2, int y2, const Pen* pen, const TransformStack* transform) override;
  void rect(int left, int top, int right, int bottom, const Pen* pen, const Brush* brush,
            const TransformStack* transform) override;
  // This overload takes a whole border style by reference in place of the pen and brush pointers.
  // The number of arguments tells them apart: six here, seven in the pen and brush form.
  void rect(int left, int top, int right, int bottom, const RectBorderStyle& border,
            const TransformStack* transform) override;
  void roundrect(int left, int top, int right, int bottom, int rx, int ry, const Pen* pen, const Brush* brush,
                 const TransformStack* transform) override;
  void arc(const VArc& arc, const Pen* pen, const TransformStack* transform) override;
  void pie(const VArc& arc, const Pen* pen, const Brush* brush, const TransformStack* transform) override;
  void chord(const VArc& arc, const Pen* pen, const Brush* brush, const TransformStack* transform) override;
  void circle(int cx, int cy, int radius, const Pen* pen, const Brush* brush, const TransformStack* transform) override;
  void ellipse(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush,
               const TransformStack* transform) override;
  // The form with nine arguments gives the ellipse by a centre and two further points, where the
  // form with seven gives a centre and two radii. The leading arguments are all int, so a caller
  // who mixes up their order gets no help from the compiler, and the difference appears in the
  // recorded line.
  void ellipse(int cx, int cy, int x1, int y1, int x2, int y2, const Pen* pen, const Brush* brush,
               const TransformStack* transform) override;
  // The points are borrowed for the length of the call and come with their count, as in the other
  // calls that take point arrays. The recorder has no member to keep them in, so whatever a test
  // needs to see has to be in the line.
  void cubicBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                       const TransformStack* transform) override;
  void cubicBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                        const TransformStack* transform) override;
  void quadBezierLine(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                      const TransformStack* transform) override;
  void quadBezierShape(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
                       const TransformStack* transform) override;
  void polyline(const GDIPOINTtag* points, unsigned int count, const Pen* pen,
                const TransformStack* transform) override;
  void polygon(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush,
               const TransformStack* transform) override;
  // The points of all polygons lie one after another in a single array, and counts holds one
  // length for each polygon. With polygons = 2 and counts = {4, 3} the array has 7 points: 0 to 3
  // form the first polygon and 4 to 6 the second. The number of points is never passed by itself;
  // it is the sum of the counts.
  void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const Pen* pen,
                   const Brush* brush, const TransformStack* transform) override;
  void endPolygon() override;
  void objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int changeItem,
                   const TransformStack* transform, const RenderEffect* effect) override;
  void floodFill(int x, int y, unsigned int color, const TransformStack* transform) override;
  void setPixel(int x, int y, unsigned int color, const TransformStack* transform) override;
  void bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header, const unsigned char* bits,
              unsigned int size, const unsigned int* palette, unsigned int paletteCount,
              const TransformStack* transform) override;
  void addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode, ZVPolyFillModetag fillMode,
                     const TransformStack* transform) override;
  // Uses the same flat layout of points and counts as polyPolygon. The single region form above
  // has one count by value instead of a pointer to counts and a polygon number.
  void addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
                     ZVPolyFillModetag fillMode, const TransformStack* transform) override;
  void setClipping(unsigned int on) override;
  void clearClipRegion() override;
  // A clip path is built over several calls: this one opens it, the subpath calls shape it,
  // endClipPath closes it and clipToPath names the mode to clip with. The calls between carry no
  // reference to the path, so they belong to it purely by their place in the sequence.
  void beginClipPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, bool keepExisting,
                     const TransformStack* transform) override;
  void finishClipSubpath() override;
  void closeClipSubpath() override;
  void endClipPath() override;
  void clipToPath(ZVClipModetag mode, ZVPolyFillModetag fillMode, const TransformStack* transform) override;
  void beginGroup(int left, int top, int right, int bottom, bool hidden) override;
  void endGroup() override;
  // The id comes again in endSymbol, so the two ends of a symbol can be matched in the transcript
  // even when other drawing lies between them.
  void beginSymbol(unsigned int id, int left, int top, int right, int bottom, const Pen* pen, const Brush* brush,
                   const TransformStack* transform) override;
  void endSymbol(unsigned int id, const Pen* pen, const Brush* brush) override;
  void symbol(const Symbol& symbol, const TransformStack* transform) override;
  void drawMarker(int x, int y, unsigned int type, unsigned int color, const TransformStack* transform) override;
  // The path calls share one implied path: none of them takes a handle. drawPath therefore refers
  // to whatever path the calls before it described, with an offset, pen, brush and transform of
  // its own, and moving it in the sequence changes its meaning.
  void beginPath(const TransformStack* transform) override;
  void finishSubpath() override;
  void closeSubpath() override;
  void setPathPen(const Pen* pen) override;
  void endPath() override;
  void drawPath(int dx, int dy, const Pen* pen, const Brush* brush, const TransformStack* transform) override;
  // Text arrives as 16-bit units with an explicit length. Each hotspot kind comes in two forms,
  // one for a rectangle and one for a list of points; here the point count is a signed int, unlike
  // the unsigned counts of the drawing calls.
  void setTooltipHotspot(int left, int top, int right, int bottom, const unsigned short* text, unsigned int length,
                         const TransformStack* transform) override;
  void setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text, unsigned int length,
                         const TransformStack* transform) override;
  void setBorderHotspot(int left, int top, int right, int bottom, const Pen* pen,
                        const TransformStack* transform) override;
  void setBorderHotspot(const GDIPOINTtag* points, int count, const Pen* pen, const TransformStack* transform) override;
  void setMarkerHotspot(int left, int top, int right, int bottom, int markerX, int markerY, unsigned int markerType,
                        unsigned int markerColor, const TransformStack* transform) override;
  void setMarkerHotspot(const GDIPOINTtag* points, int count, int markerX, int markerY, unsigned int markerType,
                        unsigned int markerColor, const TransformStack* transform) override;
  void setAnnotationHotspot(int left, int top, int right, int bottom, const ZQRPOStag& position, const WString& target,
                            const WString& tip, const TransformStack* transform) override;
  void setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position, const WString& target,
                            const WString& tip, const TransformStack* transform) override;
  void startShape(unsigned int shape) override;
  void endShape() override;
  void startText() override;
  void endText() override;

private:
  // A reference member cannot be rebound, so a recorder stays with the transcript it was built on
  // and cannot be assigned. A copy would write into the same transcript.
  Transcript& out_;
};

// Records the drawing interface whose calls carry no transform. It also has no path, clip path or
// symbol bracket calls, and it takes hotspots as point lists only. Like VectRecorder it holds no
// state besides the transcript reference, so the order of the lines is the sole record of nesting.
class SimpleVectRecorder final : public ZVSimpleVect {
public:
  explicit SimpleVectRecorder(Transcript& out) : out_(out) {}

  void start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi, bool xIsLeft, bool yIsUp,
                            unsigned int imageFlags, const Brush& background) override;
  void end_vector_section() override;
  void line(int x1, int y1, int x2, int y2, const Pen* pen) override;
  void rect(int left, int top, int right, int bottom, const Pen* pen, const Brush* brush) override;
  void rect(int left, int top, int right, int bottom, const RectBorderStyle& border) override;
  void roundrect(int left, int top, int right, int bottom, int rx, int ry, const Pen* pen, const Brush* brush) override;
  void arc(const VArc& arc, const Pen* pen) override;
  void pie(const VArc& arc, const Pen* pen, const Brush* brush) override;
  void chord(const VArc& arc, const Pen* pen, const Brush* brush) override;
  void circle(int cx, int cy, int radius, const Pen* pen, const Brush* brush) override;
  void ellipse(int cx, int cy, int rx, int ry, const Pen* pen, const Brush* brush) override;
  void polyline(const GDIPOINTtag* points, unsigned int count, const Pen* pen) override;
  void polygon(const GDIPOINTtag* points, unsigned int count, const Pen* pen, const Brush* brush) override;
  // The points of the polygons follow each other in one array, split by counts: with counts = {3,
  // 3} the second polygon starts at point 3.
  void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const Pen* pen,
                   const Brush* brush) override;
  void objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int changeItem) override;
  // Groups come without bounds here, while the other vector interface passes a rectangle as well.
  void beginGroup(bool hidden) override;
  void endGroup() override;
  void floodFill(int x, int y, unsigned int color) override;
  void setPixel(int x, int y, unsigned int color) override;
  void bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header, const unsigned char* bits,
              unsigned int size, const unsigned int* palette, unsigned int paletteCount) override;
  void addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode,
                     ZVPolyFillModetag fillMode) override;
  void addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
                     ZVPolyFillModetag fillMode) override;
  void setClipping(unsigned int on) override;
  void clearClipRegion() override;
  void symbol(const Symbol& symbol) override;
  void drawMarker(int x, int y, unsigned int type, unsigned int color) override;
  void setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text,
                         unsigned int length) override;
  void setBorderHotspot(const GDIPOINTtag* points, int count, const Pen* pen) override;
  void setMarkerHotspot(const GDIPOINTtag* points, int count, int markerX, int markerY, unsigned int markerType,
                        unsigned int markerColor) override;
  void setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position,
                            const WString& tip) override;
  // Takes exactly the same arguments as setTextSelectionHotspot, so the arguments alone cannot
  // tell a frame from a selection in a test's expected lines; the operation has to.
  void setTextFrameHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                           const ZQRPOStag& last) override;
  void setTextSelectionHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                               const ZQRPOStag& last) override;

private:
  Transcript& out_;
};

/// Text laid out by fixed metrics, kept behind the handles that the text recorders hand out.
class TextLayouts {
public:
  // One measured text: its lines after breaking, and its overall size in drawing units. A default
  // one has no lines, no size and number 0, which is never the number of a layout that was handed
  // out, since those start at 1.
  struct Layout {
    std::vector<std::u16string> lines;
    int width = 0;
    int height = 0;
    int number = 0;  ///< Counts the layouts handed out, from 1, so transcripts do not depend on addresses.
  };

  /// Returns the new layout's handle.
  void* add(Layout layout);
  /// The layout behind a handle; a handle that this store did not hand out, or has dropped, raises exception 15.
  const Layout& get(void* handle) const;
  int lineCount(void* handle) const;
  /// kLineHeight for each of its lines, 0 past them.
  int lineHeight(void* handle, int line) const;
  /// The layout behind a handle that this store handed out and has not yet dropped; null otherwise.
  const Layout* find(void* handle) const;
  // After a drop, find() gives null for the handle, get() raises its exception, and size() is one
  // lower. The numbers of the remaining layouts stay as they are.
  bool drop(void* handle);
  // Counts the layouts still held, not those ever handed out: after three adds and one drop it is
  // 2.
  std::size_t size() const { return layouts_.size(); }

private:
  // Each layout sits in its own allocation, so its address stays the same when the vector grows or
  // an entry before it is removed. Storing the layouts by value would move them and break
  // references obtained through get() or find().
  std::vector<std::unique_ptr<Layout>> layouts_;
  // Kept apart from layouts_.size() because dropping must not free a number for reuse. After two
  // adds and one drop the size is 1, yet the next layout is number 3, so one number never stands
  // for two texts in a transcript.
  int handedOut_ = 0;
};

// Plays the text host: a create call breaks and measures the text by the fixed metrics, stores the
// layout and returns its handle, which the query, display and destroy calls then take. Texts at a
// point and frames live in separate stores, so a handle of one kind means nothing to the calls of
// the other. Besides writing lines it keeps the displayed rectangles and the frame texts that a
// test supplies.
class TextRecorder final : public ZVText {
public:
  explicit TextRecorder(Transcript& out) : out_(out) {}

  /// The document text that a text frame shows for a change item; frames of other items are empty.
  void setFrameText(unsigned int changeItem, std::u16string text) { frameTexts_[changeItem] = std::move(text); }

  void storeTextInfo(TextObject* text) override;
  // The measured size goes back through rect and the handle is the return value. The caller owns
  // the handle until destroyTextAtPoint; until then it counts in liveHandles().
  void* createTextAtPoint(int width, const unsigned short* text, unsigned int length, VRect& rect,
                          const CharStyle& style, ZVHorizAligntag align) override;
  // Because the line queries leave no trace in the transcript, engine code may ask more or less
  // often without changing what a test expects.
  int textAtPointLineCount(void* handle) override;
  int textAtPointLineHeight(void* handle, int line) override;
  void displayTextAtPoint(void* handle, const VRect& rect, const CharStyle& style) override;
  void destroyTextAtPoint(void* handle) override;
  void* createTextFrame(unsigned int changeItem, unsigned int flags, float xScale, float yScale, int xUnits, int yUnits,
                        float fontScale, const VRect& rect, VRect& laidOut, const CharStyle& style) override;
  int textFrameLineCount(void* handle) override;
  int textFrameLineHeight(void* handle, int line) override;
  void displayTextFrame(void* handle, const VRect& rect, const CharStyle& style) override;
  void destroyTextFrame(void* handle) override;
  void cleanTextFrame(void* handle) override;

  /// Handles not yet destroyed.
  std::size_t liveHandles() const { return atPoint_.size() + frames_.size(); }

  /// Called with the style that each text frame is laid out in: to look at it at that moment.
  std::function<void(const CharStyle&)> whileLayingOutFrame;
  /// Every rectangle that text was displayed in, in order: to look at where it stood.
  std::vector<VRect> displayed;

private:
  Transcript& out_;
  // Two stores mean two number sequences: the first text at a point and the first frame are both
  // #1, and the operation in the line tells which is meant.
  TextLayouts atPoint_;
  TextLayouts frames_;
  std::map<unsigned int, std::u16string> frameTexts_;
};

// Plays a text host of a different shape: its create calls return a code and pass the handle out
// through a pointer, and the style is set by a call of its own instead of travelling with each
// text. It has its own layout stores and frame texts, so neither handles nor texts given to
// TextRecorder are known here.
class FrameWrapperRecorder final : public ZVFrameWrapper {
public:
  explicit FrameWrapperRecorder(Transcript& out) : out_(out) {}

  // Must run before createFrame asks for the item. A second call for the same change item replaces
  // the earlier text.
  void setFrameText(unsigned int changeItem, std::u16string text) { frameTexts_[changeItem] = std::move(text); }

  // The create and display calls below take no style, so a style shows in the transcript only
  // through this call. Its position before the text it applies to is therefore part of what a test
  // checks.
  void applyStyle(GenInfo& gen, const CharStyle& style, int rotation) override;
  void applyClippingRect(const GDIRECTtag& rect) override;
  void removeClipping() override;
  // The return value is a code, not the handle; the handle is written through the last argument
  // and the measured size through extent. whileMeasuring runs during this call, which lets a test
  // inspect state that the caller sets up only for the measurement.
  unsigned int createTextAtPoint(GenInfo& gen, int width, const unsigned short* text, unsigned int length, int xUnits,
                                 int yUnits, ZVHorizAligntag align, VRect& extent, void** handle) override;
  int textAtPointLineCount(void* handle) override;
  int textAtPointLineHeight(void* handle, int line) override;
  // Takes just an origin, since the size was settled when the text was created. Frames, in
  // contrast, are displayed in a rectangle.
  unsigned int displayTextAtPoint(void* handle, const GDIPOINTtag& origin) override;
  unsigned int destroyTextAtPoint(void* handle) override;
  // rect is the space offered and formatted receives the result, so the two must not be confused
  // when reading a caller. The text again comes from frameTexts_ by change item.
  unsigned int createFrame(GenInfo& gen, const VRect& rect, unsigned int changeItem, unsigned int flags, float xScale,
                           float yScale, int xUnits, int yUnits, float fontScale, ZVSymbolRenderer& symbols,
                           VRect& formatted, void** handle) override;
  int frameLineCount(void* handle) override;
  int frameLineHeight(void* handle, int line) override;
  unsigned int displayFrame(const VRect& rect, void* handle) override;
  unsigned int destroyFrame(void* handle) override;

  // Covers both kinds: with two texts at a point and one frame created, and one text destroyed, it
  // is 2. A test can expect 0 at the end to show that the engine destroyed whatever it created.
  std::size_t liveHandles() const { return atPoint_.size() + frames_.size(); }

  /// Called as text at a point is measured, with the caller's generation information: to look at the host's state
  /// at that moment.
  std::function<void(GenInfo&)> whileMeasuring;

private:
  Transcript& out_;
  TextLayouts atPoint_;
  TextLayouts frames_;
  std::map<unsigned int, std::u16string> frameTexts_;
};

// Records the bracket calls around documents, embeddings, sections and pages. It neither counts
// nor checks the nesting, so a missing or doubled end call shows up as a difference in the
// transcript.
class DocumentRecorder final : public ZVDocument {
public:
  explicit DocumentRecorder(Transcript& out) : out_(out) {}

  void start_document() override;
  void end_document() override;
  void start_embedding(int x, int y, int width, int height, const GDIRECTtag* crop, unsigned int flags,
                       unsigned int objectId, unsigned int code) override;
  void end_embedding() override;
  void start_section(unsigned int type, unsigned int section, unsigned int flags, const unsigned short* name) override;
  // Has the same arguments as start_section, and the class has a single end_section for both. The
  // name comes without a length, unlike the texts in the other recorders.
  void start_section_data(unsigned int type, unsigned int section, unsigned int flags,
                          const unsigned short* name) override;
  void end_section() override;
  void start_page() override;
  void end_page() override;

private:
  Transcript& out_;
};

/// Answers each call with the next of the codes it was given, then with 0 for more to come.
class ChunkerSectionRecorder final : public ZVChunkerSection {
public:
  explicit ChunkerSectionRecorder(Transcript& out) : out_(out) {}

  // On a new recorder, answer({0, 7}) makes the first call return 0, the second 7 and every later
  // one 0. The codes are not tied to a method: start, run and end calls draw from the same list in
  // the order in which they arrive.
  void answer(std::vector<unsigned int> codes) { codes_ = std::move(codes); }

  // With codes {0, 7} this call takes the 0, the first chunkerDataRun after it gets the 7, and
  // endChunkerSection gets 0 because the list is used up. To make a particular run fail, a test
  // has to count the start call too.
  unsigned int startChunkerSection(unsigned long long document, unsigned long long dataAccess, void* chunks,
                                   unsigned int type, unsigned int section, unsigned int flags,
                                   const unsigned short* name, unsigned int run, unsigned int changeItem) override;
  unsigned int chunkerDataRun(void* chunks, unsigned int run, unsigned int changeItem) override;
  unsigned int endChunkerSection(void* chunks) override;

private:
  unsigned int next();

  Transcript& out_;
  std::vector<unsigned int> codes_;
  // Counts the codes used so far. The codes stay in codes_, and clearing the transcript leaves
  // this position alone.
  std::size_t answered_ = 0;
};

// Records a chart as a long sequence of small calls, one property at a time between begin and end
// calls. Many of the property calls do not say which axis, series or list they belong to, so their
// meaning depends on the bracket that is open, and the recorder preserves that only as line order.
// Its one setting is the answer that beginChart gives.
class ChartRecorder final : public ZVChart {
public:
  explicit ChartRecorder(Transcript& out) : out_(out) {}

  /// What beginChart answers: true unless a test plays a receiver that keeps the chart.
  void wantCharts(bool want) { wantCharts_ = want; }

  // The sole chart call with a result. Switching wantCharts lets a test drive both paths that a
  // caller can take on the answer.
  bool beginChart(unsigned int changeItemId, const Style& style) override;
  void graphType(ZVGraphTypetag type) override;
  void graphSubtype(ZVGraphSubtypetag subtype) override;
  void graphForm(ZVGraphFormtag form) override;
  void chartLocation(int x, int y) override;
  void chartSize(int width, int height) override;
  void chartBorder(const RectBorderStyle& border) override;
  void endChart() override;
  void plotLocation(int x, int y) override;
  void plotSize(int width, int height) override;
  void plotBorder(const RectBorderStyle& border) override;
  void beginLegend() override;
  void legendLocation(int x, int y) override;
  void legendSize(int width, int height) override;
  void legendBorder(const RectBorderStyle& border) override;
  void legendFlags(unsigned int flags) override;
  void legendItemCount(int count) override;
  void legendPosition(unsigned int position) override;
  void endLegend() override;
  // The axis calls up to endAxis do not repeat the type, so a property recorded outside its
  // bracket can no longer be assigned to an axis.
  void beginAxis(ZVAxisTypetag type) override;
  void axisFlags(unsigned int flags) override;
  void axisMin(double min) override;
  void axisMax(double max) override;
  void axisMajorIntervalsPerTick(unsigned int intervals) override;
  void axisMinorIntervalsPerTick(unsigned int intervals) override;
  void axisMajorInterval(double interval) override;
  void axisMinorInterval(double interval) override;
  void axisMajorTicksPerLabel(unsigned int ticks) override;
  void axisMinorTicksPerLabel(unsigned int ticks) override;
  // Pens that come by reference always exist, so a null pen can arise only in the calls that take
  // a pointer, such as seriesMarker or numberDatum.
  void axisPen(const Pen& pen) override;
  void axisPosition(ZVAxisPositiontag position) override;
  void axisMajorTickType(ZVChartTicktag type) override;
  void axisMinorTickType(ZVChartTicktag type) override;
  void axisClass(ZVAxisClasstag axisClass) override;
  void axisCrossType(ZVAxisCrossTypetag type) override;
  void axisBaseTimeUnit(ZVTimeUnitTypetag unit) override;
  void axisMajorTimeUnit(ZVTimeUnitTypetag unit) override;
  void axisMinorTimeUnit(ZVTimeUnitTypetag unit) override;
  void axisMajorTickPen(const Pen& pen) override;
  void axisMinorTickPen(const Pen& pen) override;
  void axisTextStyle(const CharStyle& style) override;
  void axisNumberFormat(unsigned int format) override;
  void axisLabelAngle(int degrees) override;
  void axisScale(double scale, bool automatic, unsigned int units, const RectBorderStyle& border, bool flag1,
                 bool flag2, bool flag3, unsigned int value, const CharStyle* style) override;
  void endAxis() override;
  // Names its axis explicitly, unlike the calls between beginAxis and endAxis, so it can be
  // understood without an open bracket.
  void axisMajorGridPen(ZVAxisTypetag axis, const Pen& pen) override;
  void axisMinorGridPen(ZVAxisTypetag axis, const Pen& pen) override;
  void title(unsigned int changeItemId, ZVChartTitleTypetag type, const GDIRECTtag& rect, bool useLocation,
             bool useSize, const RectBorderStyle& border, ZVHorizAligntag hAlign, ZVVertAligntag vAlign,
             const CharStyle& style) override;
  // The index is given once; the series calls that follow, up to endSeries, rely on it.
  void beginSeries(unsigned int index) override;
  void seriesName(const unsigned short* text, unsigned int length) override;
  void seriesType(ZVSeriesTypetag type) override;
  void seriesClass(unsigned int seriesClass) override;
  void seriesMarker(unsigned int shape, int size, const Pen* pen, const Brush* brush) override;
  void seriesPlotAxis(ZVAxisTypetag axis) override;
  void seriesCatAxis(ZVAxisTypetag axis) override;
  void seriesFlags(unsigned int flags) override;
  void seriesLabelFrame(const GDIRECTtag& rect, const RectBorderStyle& border) override;
  void seriesLabelFrameFlags(bool flag1, bool flag2) override;
  void seriesLabelPosition(unsigned int position) override;
  void seriesLabelStyle(const CharStyle& style) override;
  void seriesLabelFormat(unsigned int format) override;
  void seriesLabelAngle(int degrees) override;
  void seriesPen(const Pen& pen) override;
  void seriesBrush(const Brush& brush) override;
  // The datum calls are the same for series data, series labels, bubble sizes and categories. Only
  // the surrounding begin and end lines show which list a value went to, so a test that drops
  // those lines loses that distinction.
  void beginSeriesData() override;
  void endSeriesData() override;
  void beginSeriesLabels() override;
  void endSeriesLabels() override;
  void beginSeriesBubbleSize() override;
  void endSeriesBubbleSize() override;
  void endSeries() override;
  void beginBreakout(unsigned int splitType, double splitValue, int value1, int value2) override;
  void breakoutPointIndex(unsigned int index) override;
  void endBreakout() override;
  void beginCategory() override;
  void beginCategoryData() override;
  void endCategoryData() override;
  void beginCategoryNames() override;
  void endCategoryNames() override;
  void categoryLabelStyle(const CharStyle& style) override;
  void endCategory() override;
  void barInfo(const SOBARINFOtag& info) override;
  void pieInfo(const GDIPOINTtag& centre, unsigned int radius, unsigned int startAngle, unsigned int flags,
               unsigned int holeSize, int value1, int value2, const Brush& brush) override;
  void hiloInfo(const Pen& pen, unsigned int flags) override;
  // The three pens share one type and so do the three brushes, so swapped arguments still compile.
  // The recorded line is where a mix-up becomes visible.
  void threeDInfo(unsigned int flags, int view1, int view2, int view3, int view4, int view5, unsigned int flags2,
                  const Pen& wallPen1, const Pen& wallPen2, const Pen& wallPen3, const Brush& wallBrush1,
                  const Brush& wallBrush2, const Brush& wallBrush3) override;
  void bubbleInfo(const SOBUBBLEINFOtag& info) override;
  void beginLabel() override;
  void labelDatum(unsigned int labelItemId, const CharStyle* style, int angle, unsigned int flags) override;
  void labelDatumText(const unsigned short* text, unsigned int length) override;
  void textDatum(const unsigned short* text, unsigned int length, const CharStyle* style, const Pen* pen,
                 const Brush* brush, int angle, unsigned int flags) override;
  // Passes the number together with a text for it. The two are independent arguments, so a test
  // can catch a right value with a wrong text and the reverse.
  void numberDatum(double value, const unsigned short* text, unsigned int length, const CharStyle* style,
                   const Pen* pen, const Brush* brush, int angle, unsigned int flags) override;
  void formatDatum(const Pen* pen, const Brush* brush, int angle, unsigned int flags) override;
  // A datum without a value still makes a call and a line, so the items after it keep their
  // position: three points with the middle one missing give number, null, number.
  void nullDatum() override;
  void endLabel() override;

private:
  Transcript& out_;
  // Stays as the test set it when the transcript is cleared.
  bool wantCharts_ = true;
};

// Records diagrams as nested begin and end calls with attribute calls between them. The attribute
// calls do not name the element they describe, so, with no state kept here, their position in the
// transcript is what ties them to a node, rule or constraint.
class SmartArtRecorder final : public ZVSmartArt {
public:
  explicit SmartArtRecorder(Transcript& out) : out_(out) {}

  void shape(unsigned int type, const SOSHAPEINFOtag& info, const Style& style, const TransformStack* transform,
             ZQRDGENINFOtag* gen) override;
  void beginDiagram(unsigned int id, const GDIRECTtag& rect, const Style& style) override;
  void endDiagram() override;
  void beginLayout(unsigned int id, unsigned int layoutType, unsigned int colorStyleId, unsigned int quickStyleId,
                   const Brush* background) override;
  void beginLayoutNode(const SODIAGRAMLAYOUTNODEDATAtag& data) override;
  void beginAlgorithm(SODIAGRAM_ALGORITHMtag type) override;
  void endAlgorithm() override;
  void beginChoose() override;
  void endChoose() override;
  void beginIf() override;
  void endIf() override;
  void beginElse() override;
  void endElse() override;
  void beginForEach() override;
  void endForEach() override;
  void beginConstraint() override;
  void endConstraint() override;
  void beginRule() override;
  void endRule() override;
  void beginPresOf() override;
  void endPresOf() override;
  void beginShape() override;
  void endShape() override;
  void endLayoutNode() override;
  void endLayout() override;
  void beginNode(unsigned int id, const SODIAGRAMNODEDATAtag& data) override;
  // The style arrives with the end of the node, not with its beginning, so a node's line with its
  // style comes after those of everything inside it.
  void endNode(const Style& style) override;
  void beginColorStyle(unsigned int id) override;
  void fillColorStyle(unsigned int value, const Palette& palette) override;
  void lineColorStyle(unsigned int value, const Palette& palette) override;
  void endColorStyle() override;
  // Complete in a single call, whereas a colour style is spread over a begin, its fill and line
  // palettes, and an end.
  void quickStyle(unsigned int id, const Style& style) override;
  void algorithmParam(unsigned int id, const unsigned short* value, unsigned int length) override;
  void attrName(const unsigned short* text, unsigned int length) override;
  void attrMoveWith(const unsigned short* text, unsigned int length) override;
  void attrAxis(SODIAGRAM_AXISTYPEtag axis) override;
  void attrPointType(SODIAGRAM_ELEMTYPEtag type) override;
  void attrCount(unsigned int count) override;
  void attrStartIndex(int index) override;
  void attrStepIndex(int step) override;
  void attrHideLastTransition(bool hide) override;
  void attrArgument(SODIAGRAM_VARIABLETYPEtag variable) override;
  void attrFunction(SODIAGRAM_FUNCTIONTYPEtag function) override;
  void attrOperator(SODIAGRAM_OPERATORtag op) override;
  void attrValueInfinity() override;
  // The static type of the argument picks the overload: 1.0f is recorded as a float, 1 as an int
  // and true as a bool. A double literal such as 1.0 does not compile, because its conversions to
  // float, int and bool rank equally. An unscoped enumeration without an overload of its own would
  // silently go to an integer, so a new value type needs its own overload.
  void attrValue(float value) override;
  void attrValue(SODIAGRAM_ANIMLVLtag value) override;
  void attrValue(SODIAGRAM_ANIMONEtag value) override;
  void attrValue(bool value) override;
  void attrValue(int value) override;
  void attrValue(SODIAGRAM_DIRECTIONtag value) override;
  void attrValue(SODIAGRAM_HIERBRANCHtag value) override;
  void attrFor(SODIAGRAM_AXISTYPEtag axis) override;
  void attrForName(const unsigned short* text, unsigned int length) override;
  void attrRefFor(SODIAGRAM_AXISTYPEtag axis) override;
  void attrRefForName(const unsigned short* text, unsigned int length) override;
  void attrRefPointType(SODIAGRAM_ELEMTYPEtag type) override;
  void attrRefConstraintType(SODIAGRAM_CONSTRAINTtag type) override;
  void attrConstraintType(SODIAGRAM_CONSTRAINTtag type) override;
  void attrFactor(float factor) override;
  void attrMax(float max) override;
  void attrBlipLocatorId(unsigned int id) override;
  void attrRotation(int rotation) override;
  void attrZOffset(int offset) override;
  void attrHideGeometry(bool hide) override;
  void attrColorStyleId(unsigned int id) override;
  void attrQuickStyleId(unsigned int id) override;
  void attrPresAssocId(unsigned int id) override;
  void attrPresName(const unsigned short* text, unsigned int length) override;
  void attrPresStyleCount(int count) override;
  void attrPresStyleIndex(int index) override;
  void attrNodeProp(const SODIAGRAMNODEPROPtag& props) override;

private:
  Transcript& out_;
};

/// One recorder of each interface, all writing to one transcript.
class Recorder {
public:
  Recorder() = default;
  // The member recorders hold references to the transcript inside this very object. A copied
  // Recorder would have recorders that still write into the original's transcript, so copying is
  // ruled out; declaring this also keeps the compiler from supplying a move.
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  const std::vector<std::string>& lines() const { return transcript.lines(); }
  // Starts a fresh transcript between two steps of a test, and nothing more. Live handles, their
  // numbering, frame texts, displayed rectangles and chunker codes remain: if #2 was the last text
  // at a point before the call, the next one is #3. For a full reset, create a new Recorder.
  void clear() { transcript.clear(); }

  // Must stay the first member. Members are constructed in declaration order and destroyed in
  // reverse, so the transcript exists before the recorders that refer to it and outlives them.
  // Sharing it also puts calls to different interfaces in one sequence, which lets a test check,
  // for example, that a shape is drawn before its text.
  Transcript transcript;
  VectRecorder vect{transcript};
  SimpleVectRecorder simpleVect{transcript};
  TextRecorder text{transcript};
  // Independent of the text member apart from the shared transcript: both number their handles
  // from 1, and a frame text has to be set on the recorder that the code under test will use.
  FrameWrapperRecorder frameWrapper{transcript};
  DocumentRecorder document{transcript};
  ChunkerSectionRecorder chunkerSection{transcript};
  ChartRecorder chart{transcript};
  SmartArtRecorder smartArt{transcript};
};

}  // namespace zvt::test
