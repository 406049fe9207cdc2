// The calls that never join a context: hotspots, markers, pixels, flood fills, bitmaps, border rectangles, clip
// regions and object frames. Each goes straight to its ZVSimpleVect operation, its coordinates transformed when
// the call's transform is present. Rectangular hotspots become four-point polygons, the only hotspots ZVSimpleVect
// knows.
#include <algorithm>
#include <cstdlib>

#include "garvel/component/vecttosimple/VectToSimpleAdapter.h"
#include "garvel/interfaces/ObjectPlacement.h"
#include "garvel/interfaces/PageTransform.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVSimpleVect.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Saturate.h"
#include "zvt/device/BitmapPixels.h"
#include "zvt/device/UprightBitmap.h"

namespace vecttosimple {

namespace {

constexpr int RectCorners = 4;

// Moves x and y in place. A null transform leaves them as they are, so callers hand in the result
// of present() without testing it first.
void transformPoint(const TransformStack* transform, int& x, int& y) {
  if (transform == nullptr) return;
  GDIPOINTtag point{x, y};
  transform->transformPoint(point, point);
  x = point.x;
  y = point.y;
}

/// A point the given length along one axis, in the host's 32-bit arithmetic, which wraps.
std::int32_t along(std::int32_t from, std::uint32_t length, int direction) {
  // Unsigned arithmetic makes the wrap well defined, where signed overflow would not be. A
  // direction of -1 converts to 2^32 - 1, and multiplying by that subtracts the length: from 100
  // with length 30 the sum wraps round to 70.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(from) + length * static_cast<std::uint32_t>(direction));
}

}  // namespace

// Turns a frame given by origin, size and section directions into the upright box around its moved
// corners. With xDir -1 and yDir 1, origin (100, 50) and size 30 by 20 give the corners (100, 50),
// (70, 50), (70, 70) and (100, 70); under the identity the result is origin (70, 50), still 30 by
// 20. A quarter turn swaps width and height, and a slanted turn gives the box that encloses the
// slanted frame.
void VectToSimpleAdapter::transformRect(const GDIPOINTtag& origin, std::uint32_t width, std::uint32_t height,
                                        const TransformStack& transform, GDIPOINTtag& originOut,
                                        std::uint32_t& widthOut, std::uint32_t& heightOut) const {
  // Without chunker info both directions count as 1, so the frame extends from its origin towards
  // larger coordinates.
  const int dx = chunkerInfo_ != nullptr ? chunkerInfo_->xDir() : 1;
  const int dy = chunkerInfo_ != nullptr ? chunkerInfo_->yDir() : 1;
  const std::int32_t right = along(origin.x, width, dx);
  const std::int32_t bottom = along(origin.y, height, dy);
  GDIPOINTtag corners[RectCorners] = {{origin.x, origin.y}, {right, origin.y}, {right, bottom}, {origin.x, bottom}};
  transform.transformPoints(corners, corners, RectCorners, false);
  // The list form of std::minmax returns values, not references into the temporary list, so the
  // bindings stay valid after this statement.
  const auto [left, rightmost] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, lowest] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  originOut = {left, top};
  // The difference is taken in 64 bits because it can exceed a signed int: from -2000000000 to
  // 2000000000 is 4000000000, which still fits the unsigned width.
  widthOut = static_cast<std::uint32_t>(std::int64_t{rightmost} - left);
  heightOut = static_cast<std::uint32_t>(std::int64_t{lowest} - top);
}

// Refines what objectFrame has already worked out: origin and moved arrive holding the box from
// transformRect, and both early returns leave them so. Otherwise the box of the turned frame
// replaces them.
void VectToSimpleAdapter::turnWithGroups(const SOFRAMEtag& frame, const TransformStack& transform, GDIPOINTtag& origin,
                                         SOFRAMEtag& moved, SOEMBEDDEDOBJECTtag& object) const {
  if (chunkerInfo_ == nullptr) return;
  // The groups' part of the transform, in the page's own coordinates, turns the frame's graphic with them; the page
  // then moves the frame as it moves every rectangle.
  const zvt::PageTransform page(*chunkerInfo_);
  GDIPOINTtag own;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // The identity stack moves nothing; this call only settles the directions, so that own is the
  // left top corner whichever way the section runs.
  transformRect({frame.originX, frame.originY}, frame.width, frame.height, TransformStack(), own, width, height);
  // An unsigned width can carry the right edge past the int range, so the sum is made in 64 bits
  // and then limited: 2000000000 plus 1000000000 ends at 2147483647.
  const GDIRECTtag rect{own.x, own.y, zvt::saturate(std::int64_t{own.x} + width),
                        zvt::saturate(std::int64_t{own.y} + height)};
  const std::optional<GDIRECTtag> turned = zvt::turnWithGroups(rect, page.fromPage() * transform.matrix(), object);
  if (!turned) return;
  GDIPOINTtag corners[RectCorners];
  // A mirror or turn in the page's stack changes which corner is leftmost or topmost, so the box
  // is taken over the four moved corners.
  transformRect(turned->left, turned->top, turned->right, turned->bottom, corners, &page.stack());
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  origin = {left, top};
  moved.width = static_cast<std::uint32_t>(std::int64_t{right} - left);
  moved.height = static_cast<std::uint32_t>(std::int64_t{bottom} - top);
}

// --- Hotspots -------------------------------------------------------------------------------------------------

void VectToSimpleAdapter::setTooltipHotspot(int x1, int y1, int x2, int y2, const unsigned short* text,
                                            unsigned int length, const TransformStack* transform) {
  GDIPOINTtag corners[RectCorners];
  // Two opposite corners cannot describe a turned rectangle, so the hotspot is sent as four moved
  // corners. They lie in a local array that lasts only until this method returns.
  transformRect(x1, y1, x2, y2, corners, transform);
  simple().setTooltipHotspot(corners, RectCorners, text, length);
}

void VectToSimpleAdapter::setTooltipHotspot(const GDIPOINTtag* points, int count, const unsigned short* text,
                                            unsigned int length, const TransformStack* transform) {
  if (const TransformStack* t = present(transform)) {
    // A negative count is sent as 0 along with the moved points; without a transform the caller's
    // pointer and count are handed over untouched.
    simple().setTooltipHotspot(transformIntoScratch(points, count, *t), std::max(count, 0), text, length);
    return;
  }
  simple().setTooltipHotspot(points, count, text, length);
}

void VectToSimpleAdapter::setBorderHotspot(int x1, int y1, int x2, int y2, const Pen* pen,
                                           const TransformStack* transform) {
  GDIPOINTtag corners[RectCorners];
  transformRect(x1, y1, x2, y2, corners, transform);
  simple().setBorderHotspot(corners, RectCorners, pen);
}

void VectToSimpleAdapter::setBorderHotspot(const GDIPOINTtag* points, int count, const Pen* pen,
                                           const TransformStack* transform) {
  if (const TransformStack* t = present(transform)) {
    simple().setBorderHotspot(transformIntoScratch(points, count, *t), std::max(count, 0), pen);
    return;
  }
  simple().setBorderHotspot(points, count, pen);
}

void VectToSimpleAdapter::setMarkerHotspot(int x1, int y1, int x2, int y2, int markerX, int markerY,
                                           unsigned int markerType, unsigned int markerColor,
                                           const TransformStack* transform) {
  GDIPOINTtag corners[RectCorners];
  transformRect(x1, y1, x2, y2, corners, transform);
  // The marker's position is separate from the area's corners and has to be moved as well, or it
  // would stay behind when the area moves.
  transformPoint(present(transform), markerX, markerY);
  simple().setMarkerHotspot(corners, RectCorners, markerX, markerY, markerType, markerColor);
}

void VectToSimpleAdapter::setMarkerHotspot(const GDIPOINTtag* points, int count, int markerX, int markerY,
                                           unsigned int markerType, unsigned int markerColor,
                                           const TransformStack* transform) {
  if (const TransformStack* t = present(transform)) {
    GDIPOINTtag* moved = transformIntoScratch(points, count, *t);
    transformPoint(t, markerX, markerY);
    simple().setMarkerHotspot(moved, std::max(count, 0), markerX, markerY, markerType, markerColor);
    return;
  }
  simple().setMarkerHotspot(points, count, markerX, markerY, markerType, markerColor);
}

// The first of the two strings is not used, here or in the polygon overload: the device gets the
// position and the tip.
void VectToSimpleAdapter::setAnnotationHotspot(int x1, int y1, int x2, int y2, const ZQRPOStag& position,
                                               const zvt::WString&, const zvt::WString& tip,
                                               const TransformStack* transform) {
  GDIPOINTtag corners[RectCorners];
  transformRect(x1, y1, x2, y2, corners, transform);
  simple().setAnnotationHotspot(corners, RectCorners, position, tip);
}

void VectToSimpleAdapter::setAnnotationHotspot(const GDIPOINTtag* points, int count, const ZQRPOStag& position,
                                               const zvt::WString&, const zvt::WString& tip,
                                               const TransformStack* transform) {
  if (const TransformStack* t = present(transform)) {
    simple().setAnnotationHotspot(transformIntoScratch(points, count, *t), std::max(count, 0), position, tip);
    return;
  }
  simple().setAnnotationHotspot(points, count, position, tip);
}

// --- Points and rectangles ------------------------------------------------------------------------------------

void VectToSimpleAdapter::drawMarker(int x, int y, unsigned int type, unsigned int color,
                                     const TransformStack* transform) {
  // Just the anchor point moves. Type and colour go on unchanged, so a scaling transform shifts
  // the marker without asking for a larger one.
  transformPoint(present(transform), x, y);
  simple().drawMarker(x, y, type, color);
}

void VectToSimpleAdapter::setPixel(int x, int y, unsigned int color, const TransformStack* transform) {
  transformPoint(present(transform), x, y);
  simple().setPixel(x, y, color);
}

void VectToSimpleAdapter::floodFill(int x, int y, unsigned int color, const TransformStack* transform) {
  transformPoint(present(transform), x, y);
  simple().floodFill(x, y, color);
}

void VectToSimpleAdapter::bitmap(int x1, int y1, int x2, int y2, const tagSOBITMAPHEADER& header,
                                 const unsigned char* bits, unsigned int size, const unsigned int* palette,
                                 unsigned int paletteCount, const TransformStack* transform) {
  GDIPOINTtag corners[RectCorners];
  transformRect(x1, y1, x2, y2, corners, present(transform));
  // The corners run around the target, so the test below compares the ends of its top and left
  // edges. A half turn of a 40 by 20 target at (0, 0) gives (0, 0), (-40, 0), (-40, -20), (0, -20)
  // and passes as mirrored; a quarter turn puts the top right corner at (0, 40), fails, and goes
  // to turnedBitmap.
  const auto [topLeft, topRight, bottomRight, bottomLeft] = corners;
  // A target that stays upright is drawn between its moved corners, mirrored where they run backwards.
  if (topLeft.y == topRight.y && topLeft.x == bottomLeft.x) {
    simple().bitmap(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, header, bits, size, palette, paletteCount);
    return;
  }
  turnedBitmap(corners, header, bits, size, palette, paletteCount);
}

// Draws a turned or slanted bitmap by making an upright one that already shows it so, and clipping
// that to the real outline where it does not fill its target. When either the pixels or the
// upright bitmap cannot be made, nothing is drawn and the clip is not touched.
void VectToSimpleAdapter::turnedBitmap(const GDIPOINTtag (&corners)[4], const tagSOBITMAPHEADER& header,
                                       const unsigned char* bits, unsigned int size, const unsigned int* palette,
                                       unsigned int paletteCount) {
  const std::optional<zvt::BitmapPixels> pixels = zvt::bitmapPixels(header, bits, size, palette, paletteCount);
  if (!pixels) return;
  // Three corners are enough: the origin and the ends of the two edges that leave it fix a
  // parallelogram.
  const std::optional<zvt::UprightBitmap> upright = zvt::uprightBitmap(*pixels, corners[0], corners[1], corners[3]);
  if (!upright) return;
  const zvt::BitmapRecord record = zvt::bitmapRecord(upright->bitmap);
  // This region goes straight to the device instead of through sendClip, which keeps it out of the
  // log. Were it logged, the restore below would send it again and the outline would go on
  // clipping later calls.
  if (!upright->fillsTarget) {
    // With clipping off the bitmap's outline is its only clip; else it narrows the document's.
    simple().addClipRegion(corners, RectCorners,
                           clipLog_.clippingOff() ? ZVClipModetag::Copy : ZVClipModetag::Intersect,
                           ZVPolyFillModetag::Winding);
  }
  // The reference points into upright, and the bits sent below belong to record, so both must live
  // until the bitmap call is done. The caller's palette was already used by bitmapPixels, hence
  // none is passed.
  const GDIRECTtag& to = upright->target;
  simple().bitmap(to.left, to.top, to.right, to.bottom, record.header, record.bits.data(),
                  static_cast<unsigned int>(record.bits.size()), nullptr, 0);
  // Has to follow the drawing, and is needed only where the outline was added above.
  if (!upright->fillsTarget) clipLog_.restore(simple());
}

void VectToSimpleAdapter::rect(int x1, int y1, int x2, int y2, const zvt::RectBorderStyle& border,
                               const TransformStack* transform) {
  // Two opposite corners are moved, not four, so the border stays upright under any turn. They are
  // not put in order again: a quarter turn can take (10, 0) and (30, 20) to (0, 10) and (-20, 30).
  const TransformStack* t = present(transform);
  transformPoint(t, x1, y1);
  transformPoint(t, x2, y2);
  if (context() != nullptr) {
    throw zvt::IllegalArgumentException("Can't draw a border rect in a shape, path or polygon");
  }
  simple().rect(x1, y1, x2, y2, border);
}

// --- Clip regions ---------------------------------------------------------------------------------------------

void VectToSimpleAdapter::addClipRegion(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode,
                                        ZVPolyFillModetag fillMode, const TransformStack* transform) {
  // Either way the region leaves through sendClip, so the log receives the coordinates the device
  // gets, and restoring them later needs no transform.
  if (const TransformStack* t = present(transform)) {
    sendClip(transformIntoScratch(points, count, *t), count, mode, fillMode);
    return;
  }
  sendClip(points, count, mode, fillMode);
}

void VectToSimpleAdapter::addClipRegion(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                                        ZVClipModetag mode, ZVPolyFillModetag fillMode,
                                        const TransformStack* transform) {
  if (const TransformStack* t = present(transform)) {
    // The caller's counts go with the moved points, so each polygon of the region stays one of its own.
    GDIPOINTtag* moved = transformIntoScratch(points, totalPoints(counts, polygons), *t);
    sendClip(moved, counts, polygons, mode, fillMode);
    return;
  }
  sendClip(points, counts, polygons, mode, fillMode);
}

// Keeps log and device in step: a lasting region sent without being logged would vanish at the
// next restore.
void VectToSimpleAdapter::sendClip(const GDIPOINTtag* points, unsigned int count, ZVClipModetag mode,
                                   ZVPolyFillModetag fillMode) {
  // A single polygon is logged as a list of one count, so the log holds one form of region
  // whichever overload sent it.
  clipLog_.add(points, &count, 1, mode, fillMode);
  simple().addClipRegion(points, count, mode, fillMode);
}

void VectToSimpleAdapter::sendClip(const GDIPOINTtag* points, const unsigned int* counts, unsigned int polygons,
                                   ZVClipModetag mode, ZVPolyFillModetag fillMode) {
  clipLog_.add(points, counts, polygons, mode, fillMode);
  simple().addClipRegion(points, counts, polygons, mode, fillMode);
}

// Log and device are cleared together; if the log kept its regions, the next restore would bring
// back a clip that had been cleared.
void VectToSimpleAdapter::sendClearClip() {
  clipLog_.reset();
  simple().clearClipRegion();
}

// --- Object frames --------------------------------------------------------------------------------------------

void VectToSimpleAdapter::objectFrame(const SOFRAMEtag& frame, const SOEMBEDDEDOBJECTtag& object, unsigned int objectId,
                                      const TransformStack* transform, const zvt::RenderEffect*) {
  // Changes are made to copies, since the caller's frame and object are const and their original
  // sizes are read again below.
  SOFRAMEtag movedFrame = frame;
  SOEMBEDDEDOBJECTtag movedObject = object;
  // A frame's origin is the corner where the section's directions start, the right or bottom edge along a mirrored
  // axis; it becomes the left top corner even when the transform leaves every point where it is, as a page's two
  // mirrors under its half turn do.
  const TransformStack* t = present(transform);
  GDIPOINTtag origin;
  // With xDir -1, an origin at x 500 and a width of 200 come out as left edge 300 when no
  // transform is present.
  transformRect({frame.originX, frame.originY}, frame.width, frame.height, t != nullptr ? *t : TransformStack(), origin,
                movedFrame.width, movedFrame.height);
  // Runs after transformRect because it may replace that result, and falls back on it when there
  // is nothing to turn.
  if (t != nullptr) turnWithGroups(frame, *t, origin, movedFrame, movedObject);
  movedFrame.originX = origin.x;
  movedFrame.originY = origin.y;
  if (t != nullptr) {
    // Without this flag the natural and display sizes are not recalculated here, even though the
    // frame itself has moved.
    if ((movedObject.flags & static_cast<std::uint32_t>(EmbeddedObjectFlag::SizesFollowTransform)) != 0) {
      GDIPOINTtag unused;
      // Only the size is wanted. Measuring from (0, 0) is enough, because a translation shifts
      // opposite corners alike and cancels out of the width and height.
      transformRect({0, 0}, object.naturalWidth, object.naturalHeight, *t, unused, movedObject.naturalWidth,
                    movedObject.naturalHeight);
      transformRect({0, 0}, object.displayWidth, object.displayHeight, *t, unused, movedObject.displayWidth,
                    movedObject.displayHeight);
      // Crops are amounts, not positions, so the translation is removed and just the turning,
      // scaling and mirroring part is applied to them.
      zvt::Matrix linear = t->matrix();
      linear.tx = linear.ty = 0;
      zvt::turnCrops(movedObject, linear);
    }
  }
  simple().objectFrame(movedFrame, movedObject, objectId);
}

}  // namespace vecttosimple
