// What the reducer's tests share: a receiver that writes each ZVSimpleVect call into the shared transcript and
// remembers what it was handed, chunk information with a settable header, and an adapter wired to both.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garvel/component/vecttosimple/VectToSimpleAdapter.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVSimpleVect.h"
#include "support/Recorder.h"
#include "support/StreamInfo.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Log.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"

namespace vecttosimple::test {

using zvt::test::Transcript;

/// Passes every call to the recorder while `recording` is set, and keeps the last point array and brush it saw.
/// A symbol is written as its own line and then as the poly-polygon of its outline, with its pen and brush.
class Sink final : public zvt::ZVSimpleVect {
public:
  // The transcript is held by reference and has to outlive the sink. The recorder writes into the
  // same one, so lines from both keep the order of the calls.
  explicit Sink(Transcript& out) : out_(out), recorder_(out) {}

  // When this is false the calls are still counted and their pointers kept, but no text is built
  // for them, so the sink itself does not disturb a count of allocations.
  bool recording = true;
  // Borrowed addresses of the latest call, not copies: read them before the owner changes or frees
  // what they point to. A call that passes no points or no brush to note() sets the matching one
  // back to null, so neither reaches back past the latest call.
  const GDIPOINTtag* lastPoints = nullptr;
  const zvt::Brush* lastBrush = nullptr;
  int calls = 0;

  void start_vector_section(const GDIRECTtag& bounds, unsigned int hdpi, unsigned int vdpi, bool xIsLeft, bool yIsUp,
                            unsigned int imageFlags, const zvt::Brush& background) override {
    // The background is not passed to note(), so starting a section leaves lastBrush null.
    if (note()) recorder_.start_vector_section(bounds, hdpi, vdpi, xIsLeft, yIsUp, imageFlags, background);
  }
  void end_vector_section() override {
    if (note()) recorder_.end_vector_section();
  }
  void line(int x1, int y1, int x2, int y2, const zvt::Pen* pen) override {
    if (note()) recorder_.line(x1, y1, x2, y2, pen);
  }
  void rect(int left, int top, int right, int bottom, const zvt::Pen* pen, const zvt::Brush* brush) override {
    // Shapes given by numbers have no point array, hence the null before the brush.
    if (note(nullptr, brush)) recorder_.rect(left, top, right, bottom, pen, brush);
  }
  void rect(int left, int top, int right, int bottom, const zvt::RectBorderStyle& border) override {
    if (note()) recorder_.rect(left, top, right, bottom, border);
  }
  void roundrect(int left, int top, int right, int bottom, int rx, int ry, const zvt::Pen* pen,
                 const zvt::Brush* brush) override {
    if (note(nullptr, brush)) recorder_.roundrect(left, top, right, bottom, rx, ry, pen, brush);
  }
  void arc(const zvt::VArc& arc, const zvt::Pen* pen) override {
    if (note()) recorder_.arc(arc, pen);
  }
  void pie(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) override {
    if (note(nullptr, brush)) recorder_.pie(arc, pen, brush);
  }
  void chord(const zvt::VArc& arc, const zvt::Pen* pen, const zvt::Brush* brush) override {
    if (note(nullptr, brush)) recorder_.chord(arc, pen, brush);
  }
  void circle(int cx, int cy, int radius, const zvt::Pen* pen, const zvt::Brush* brush) override {
    if (note(nullptr, brush)) recorder_.circle(cx, cy, radius, pen, brush);
  }
  void ellipse(int cx, int cy, int rx, int ry, const zvt::Pen* pen, const zvt::Brush* brush) override {
    if (note(nullptr, brush)) recorder_.ellipse(cx, cy, rx, ry, pen, brush);
  }
  void polyline(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen) override {
    // A polyline has no brush, so this resets lastBrush; a test that wants the brush of a fill has
    // to look before the outline follows.
    if (note(points)) recorder_.polyline(points, count, pen);
  }
  void polygon(const GDIPOINTtag* points, unsigned int count, const zvt::Pen* pen, const zvt::Brush* brush) override {
    if (note(points, brush)) recorder_.polygon(points, count, pen, brush);
  }
  void polyPolygon(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, const zvt::Pen* pen,
                   const zvt::Brush* brush) override {
    if (note(points, brush)) recorder_.polyPolygon(points, counts, polygons, pen, brush);
  }
  void objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int objectId) override {
    // Copied by value before note() decides, so the object stays readable after the call and is
    // kept even while recording is off.
    lastObject = object;
    if (note()) recorder_.objectFrame(frame, object, objectId);
  }
  void beginGroup(bool hidden) override {
    if (note()) recorder_.beginGroup(hidden);
  }
  void endGroup() override {
    if (note()) recorder_.endGroup();
  }
  void floodFill(int x, int y, unsigned int color) override {
    if (note()) recorder_.floodFill(x, y, color);
  }
  void setPixel(int x, int y, unsigned int color) override {
    if (note()) recorder_.setPixel(x, y, color);
  }
  void bitmap(int left, int top, int right, int bottom, const tagSOBITMAPHEADER& header, const unsigned char* bits,
              unsigned int size, const unsigned int* palette, unsigned int paletteCount) override {
    if (note()) recorder_.bitmap(left, top, right, bottom, header, bits, size, palette, paletteCount);
  }
  void addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode,
                     ZVPolyFillModetag fillMode) override {
    // Clip regions carry points but no brush; both overloads remember the start of the whole
    // array, not of a single polygon in it.
    if (note(points)) recorder_.addClipRegion(points, count, mode, fillMode);
  }
  void addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons, ZVClipModetag mode,
                     ZVPolyFillModetag fillMode) override {
    if (note(points)) recorder_.addClipRegion(points, counts, polygons, mode, fillMode);
  }
  void setClipping(unsigned int on) override {
    if (note()) recorder_.setClipping(on);
  }
  void clearClipRegion() override {
    if (note()) recorder_.clearClipRegion();
  }
  void symbol(const zvt::Symbol& symbol) override {
    // Leaves before any string or vector is made when recording is off. note() gets no arguments,
    // so lastPoints and lastBrush are null after a symbol, even if it has a brush.
    if (!note()) return;
    const GDIRECTtag& r = symbol.rect();
    out_.add("symbol " + std::to_string(symbol.beginId()) + "/" + std::to_string(symbol.endId()) + " [" +
             std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
             std::to_string(r.bottom) + "]");
    // The recorder takes a plain pointer to the counts, so they are copied into one vector that
    // lives until the call below returns.
    const std::vector<unsigned int> counts(symbol.countSpan().begin(), symbol.countSpan().end());
    // Calls the recorder directly and not this class's own polyPolygon(), which would count the
    // symbol as two calls and overwrite the remembered pointers.
    recorder_.polyPolygon(symbol.points(), counts.data(), static_cast<unsigned int>(counts.size()), symbol.pen(),
                          symbol.brush());
  }
  void drawMarker(int x, int y, unsigned int type, unsigned int color) override {
    if (note()) recorder_.drawMarker(x, y, type, color);
  }
  void setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text,
                         unsigned int length) override {
    // Like the other hotspots, this keeps the address of the points, which lets a test see which
    // array the adapter handed on.
    if (note(points)) recorder_.setTooltipHotspot(points, count, text, length);
  }
  void setBorderHotspot(const GDIPOINTtag* points, int count, const zvt::Pen* pen) override {
    if (note(points)) recorder_.setBorderHotspot(points, count, pen);
  }
  void setMarkerHotspot(const GDIPOINTtag* points, int count, int markerX, int markerY, unsigned int markerType,
                        unsigned int markerColor) override {
    if (note(points)) recorder_.setMarkerHotspot(points, count, markerX, markerY, markerType, markerColor);
  }
  void setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position,
                            const zvt::WString& tip) override {
    if (note(points)) recorder_.setAnnotationHotspot(points, count, position, tip);
  }
  void setTextFrameHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                           const ZQRPOStag& last) override {
    if (note(points)) recorder_.setTextFrameHotspot(points, count, first, last);
  }
  void setTextSelectionHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& first,
                               const ZQRPOStag& last) override {
    if (note(points)) recorder_.setTextSelectionHotspot(points, count, first, last);
  }

  SOEMBEDDEDOBJECTtag lastObject;

private:
  // Has to run once in each call of the interface, before anything is written: it does the
  // bookkeeping and its result tells the caller whether to record. The defaults are what clears
  // the pointers of calls that have no points or brush.
  bool note(const GDIPOINTtag* points = nullptr, const zvt::Brush* brush = nullptr) {
    ++calls;
    lastPoints = points;
    lastBrush = brush;
    return recording;
  }

  Transcript& out_;
  zvt::test::SimpleVectRecorder recorder_;
};

/// A section header that tests set field by field; the other queries answer nothing in particular.
/// A stream whose header queries fail, as the chunk stream component's do, until the header is read.
class ChunkerInfo final : public zvt::test::StreamInfo {
public:
  // Set to false to act as a stream whose header has not arrived; the four queries below then
  // throw instead of returning their fields.
  bool headerRead = true;

  int xDir() const override { return header(xDirection); }
  int yDir() const override { return header(yDirection); }
  bool xIsLeft() const override { return header(left); }
  bool yIsUp() const override { return header(up); }

private:
  // One template serves the int directions and the bool flags alike, so the check stands in one
  // place and the type of the field is kept.
  template <typename T>
  T header(T value) const {
    // Thrown even if a test has already set the field, since the state of the header decides and
    // not the value.
    if (!headerRead) throw zvt::IllegalStateException("Vector header not yet available");
    return value;
  }
};

/// An adapter that draws into the transcript, with a thin black pen and a blue brush at hand.
class AdapterTest : public ::testing::Test {
protected:
  AdapterTest() {
    // The adapter gets addresses of members of this fixture. They are declared before it and
    // therefore destroyed after it, so the pointers hold for its whole life.
    adapter.setSimpleVect(&sink);
    adapter.setChunkerInfo(&info);
  }

  const std::vector<std::string>& lines() const { return transcript.lines(); }
  /// The warnings logged so far.
  std::vector<std::string> warnings() const {
    std::vector<std::string> found;
    for (const auto& entry : log.entries()) {
      if (entry.severity == zvt::Severity::Warning) found.push_back(entry.message);
    }
    return found;
  }

  // The angle is in tenths of a degree: 900 is a quarter turn. The stack is returned by value and
  // the adapter's calls take a pointer, so a test has to keep it in a variable for as long as it
  // is used.
  static zvt::TransformStack turn(int tenths, GDIPOINTtag about = {0, 0}) {
    zvt::TransformStack stack;
    stack.pushRotationTransform(about, tenths);
    return stack;
  }
  // Moves by whole units: shift(100, 0) takes (10, 10) to (110, 10).
  static zvt::TransformStack shift(int dx, int dy) {
    zvt::TransformStack stack;
    stack.pushTranslationTransform(dx, dy);
    return stack;
  }

  // Stands first because the sink below is constructed with a reference to it.
  Transcript transcript;
  Sink sink{transcript};
  ChunkerInfo info;
  // Has to be declared before the adapter, which is constructed with it and logs the warnings that
  // warnings() reads.
  zvt::SimpleLog log;
  VectToSimpleAdapter adapter{log};
  const zvt::Pen pen{0x000000, 0};
  // Colours hold red in the lowest byte, so 0xC47244 appears in the transcript as #4472C4, with
  // the bytes in reverse order.
  const zvt::Brush brush{0xC47244, 0};
  // Nothing has been pushed on it, so it stands for a transform that is given but moves nothing,
  // as opposed to a null pointer.
  const zvt::TransformStack identity;
};

}  // namespace vecttosimple::test
