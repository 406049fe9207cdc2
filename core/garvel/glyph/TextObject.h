// The text box of the system. It holds either literal 16-bit text, laid out as a text at a point, or the number of
// a document change item, whose text is laid out as a text frame; both go through a ZVText that the owner supplies,
// which lays the text out into a rectangle, answers an opaque handle and later draws it. Around that it keeps the
// layout options, a format size, x and y scales that may follow shared values, a character style inherited from a
// styled object and a rotation. Layout is lazy: every change marks the object, and the next layout or render lays
// the text out again.
//
// A layout runs passes: each lays the text out into the box and tests whether the result fits within a tolerance of
// 10 %. With auto-scale on, a text that does not fit has both scales multiplied by the ratio of the box to the
// measure (kept between 0.1 and 0.95; 0.99 or more ends it), for at most 10 passes. With auto-rotate on and both
// format sizes set, the text is laid out turned by 3π/2 and unturned, and keeps the shape nearer the box's.
#pragma once

#include <cstdint>

#include "abi/Records.h"
#include "garvel/support/DynamicValue.h"
#include "garvel/support/SettableValue.h"
#include "zvt/base/String.h"
#include "zvt/geometry/VRect.h"
#include "zvt/style/Style.h"

namespace zvt {

class StyledObject;
class TransformStack;
class ZVText;

/// The change item of a text object that shows literal text.
inline constexpr unsigned int kLiteralText = 0xFFFFFFFF;
/// The turn that auto-rotate tries, 3π/2 in single precision: text read from bottom to top.
inline constexpr float kUpwardAngle = 4.712389f;
/// A length that reads up to the first 0 character.
inline constexpr unsigned int kUpToZero = 0xFFFFFFFF;

class TextObject {
public:
  /// A text frame of the change item.
  TextObject(unsigned int changeItemId, ZVText& target, int xDir, int yDir, float fontScale, int xUnits, int yUnits);
  /// Literal text; a length of kUpToZero reads up to the first 0 character.
  TextObject(const unsigned short* chars, unsigned int length, ZVText& target, int xDir, int yDir, float fontScale,
             int xUnits, int yUnits);
  /// Literal text, empty.
  TextObject(ZVText& target, int xDir, int yDir, float fontScale, int xUnits, int yUnits);
  virtual ~TextObject();
  TextObject(const TextObject&) = delete;
  TextObject& operator=(const TextObject&) = delete;

  /// Literal text from now on; a 0 inside the length cuts it there.
  void setText(const unsigned short* chars, unsigned int length);
  /// kLiteralText turns the object into empty literal text.
  void setChangeItemId(unsigned int id);
  /// Appends the text, or a name of the change item; answers false for empty literal text.
  bool getText(WString& out) const;

  void enableWrap();
  void disableWrap();
  /// Only while wrapping; marks the object even when already on. Nothing turns it off.
  void enableWrapOnWord();
  void setFixedHeight();
  void setVariableHeight();
  void enableAutoRotate();
  void disableAutoRotate();
  void enableAutoScale();
  void disableAutoScale();
  /// Kept for the owner; the layout does not read them.
  void setMinimumFontSize(int size);
  void setMaximumFontSize(int size);
  /// Resets the character style and makes it inherit from the object's style.
  void referenceCharStyle(const StyledObject* source);

  void setFormatWidth(int width);
  void resetFormatWidth();
  void setFormatHeight(int height);
  void resetFormatHeight();
  /// Nothing happens when both equal the stored values, set or not.
  void setFormatSize(int width, int height);

  /// The scale follows the source from now on; a source whose value is not above 0 throws code 15.
  void referenceXScale(DynamicValue<float>& source);
  void referenceYScale(DynamicValue<float>& source);

  /// Lays out when marked, then moves `rect` through the transform, which may be null.
  void layout(TransformStack* transform);
  /// One loop of passes into `out`.
  void layout(int width, int height, VRect& out);
  /// Lays out when marked and draws with the align point of `rect` at (x, y).
  void render(int x, int y, ZVAlignPointtag align, TransformStack* transform);

  /// Measures of the last layout; none of them lays out.
  void getBoundingBox(int x, int y, ZVAlignPointtag align, GDIRECTtag& out) const;
  int getBoundingBoxWidth() const;
  int getBoundingBoxHeight() const;
  int lineCount() const;
  int lineHeight(int line) const;

  void releaseFrame();
  void cleanFrame();

  bool showsChangeItem() const { return changeItemId != kLiteralText; }
  int xDir() const { return xDir_; }
  int yDir() const { return yDir_; }

  ZVText* textTarget;
  /// Of the kind that `changeItemId` names; owned.
  void* handle = nullptr;
  WString chars;
  unsigned int changeItemId = kLiteralText;
  /// Further text-frame flags of the owner.
  unsigned int frameFlags = 0;
  /// Units per inch for the frame; 0 lets the target use its own.
  int xUnits;
  int yUnits;
  float fontScale;
  bool dirty = true;
  bool visible = true;
  SettableValue<int> formatWidth;
  SettableValue<int> formatHeight;
  DynamicValue<float> xScale{1.0f};
  DynamicValue<float> yScale{1.0f};
  /// Radians, added to the font's rotation.
  float rotationAngle = 0;
  bool autoRotate = false;
  bool autoScale = false;
  bool wrap = false;
  bool wrapOnWord = false;
  bool fixedHeight = false;
  InheritingStyle charStyle;
  int minimumFontSize = 1;
  int maximumFontSize = -1;
  /// Of the lines of a text at a point.
  ZVHorizAligntag hAlign = ZVHorizAligntag::Left;
  /// Receives the laid-out size; after a layout with a transform, the transformed corners.
  VRect rect;

private:
  void initialize(int xDir, int yDir, float fontScale, int xUnits, int yUnits);
  void copyText(const unsigned short* chars, unsigned int length);
  unsigned int flagsForFrame() const;
  void createHandle(VRect& out);

  int xDir_ = 1;
  int yDir_ = 1;
};

}  // namespace zvt
