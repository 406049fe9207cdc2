// The three kinds of controller that a display engine routes its messages to: the display controller (the window's
// scrolling, input, selection and options), the draw-to-rectangle controller (drawing into a rectangle of an output
// device) and the clipboard controller (rendering the selection).
#pragma once

#include <cstdint>

#include "abi/Display.h"
#include "abi/Records.h"

namespace zvt {

// Every operation is pure virtual, so a concrete controller must implement them all before it can
// be created. Sizes, origins and selection ends come back through arguments that the caller
// supplies; the void getters among them have no way to report a failure.
class DisplayController {
public:
  virtual ~DisplayController() = default;

  virtual void updateRect(const GDIRECTtag& rect) = 0;
  virtual void size(const GDIRECTtag& rect) = 0;
  virtual void getDocDimensions(tagLONGPOINT* size) = 0;
  virtual void getDocOrigin(tagLONGPOINT* origin) = 0;
  virtual std::uint32_t getCurrentPageNumber() = 0;
  virtual void activate(std::int16_t state) = 0;
  virtual bool queryPointInSelection(std::uint16_t keys, std::int16_t x, std::int16_t y) = 0;
  virtual bool getIdealWindowSize(tagLONGPOINT* size) = 0;
  // The page is 16 bits wide here, while getCurrentPageNumber returns 32 bits, so a number passes
  // unchanged only up to 65535.
  virtual void getPageDimensions(std::uint16_t page, tagLONGPOINT* size) = 0;
  virtual void verticalScroll(std::uint16_t code, int position) = 0;
  virtual void horizontalScroll(std::uint16_t code, int position) = 0;
  // Coordinates are signed, so a point left of or above the origin stays negative: x = -5 widened
  // through an unsigned 16-bit type would arrive as 65531.
  virtual void mouseMove(std::uint16_t keys, std::int16_t x, std::int16_t y) = 0;
  // Unlike the other mouse calls, the wheel's delta comes before the keys; both are 16-bit
  // integers, so swapped arguments still compile.
  virtual void mouseWheel(std::int16_t delta, std::uint16_t keys, std::int16_t x, std::int16_t y) = 0;
  virtual void leftButtonDown(std::uint16_t keys, std::int16_t x, std::int16_t y) = 0;
  virtual void leftButtonDoubleClick(std::uint16_t keys, std::int16_t x, std::int16_t y) = 0;
  virtual void leftButtonUp(std::uint16_t keys, std::int16_t x, std::int16_t y) = 0;
  virtual void rightButtonDown(std::uint16_t keys, std::int16_t x, std::int16_t y) = 0;
  virtual void rightButtonDoubleClick(std::uint16_t keys, std::int16_t x, std::int16_t y) = 0;
  virtual void rightButtonUp(std::uint16_t keys, std::int16_t x, std::int16_t y) = 0;
  virtual void keyDown(std::uint32_t key, std::uint16_t modifiers) = 0;
  virtual void selectAll() = 0;
  // The request is mutable, so an answer can come back inside it, whereas displayPosition takes
  // its request const and answers through the return value alone.
  virtual std::uint32_t findPosition(ZQRVWFINDPOSITION41tag& request) = 0;
  virtual std::uint32_t displayPosition(const ZQRVWDISPLAYPOSITION41tag& request) = 0;
  virtual bool getTextSelectionRange(ZQRPOStag& start, ZQRPOStag& end, GDIPOINTtag& startPoint,
                                     GDIPOINTtag& endPoint) = 0;
  virtual void paletteChanged() = 0;
  virtual std::uint32_t queryNewPalette() = 0;
  virtual void eraseBackground() = 0;
  virtual void setCursor() = 0;
};

class DrawToRectController {
public:
  virtual ~DrawToRectController() = default;

  // All four operations take the same record type by mutable reference, so each can leave results
  // in it for the caller.
  virtual std::uint32_t init(ZQRDDRAWTORECTtag& request) = 0;
  virtual std::uint32_t map(ZQRDDRAWTORECTtag& request) = 0;
  virtual std::uint32_t draw(ZQRDDRAWTORECTtag& request) = 0;
  virtual std::uint32_t deinit(ZQRDDRAWTORECTtag& request) = 0;
};

// The rendered data travels back inside the request, so the caller must check the result before
// reading the data field.
class ClipboardController {
public:
  virtual ~ClipboardController() = default;

  /// True when the request's data field now holds rendered data.
  virtual bool renderData(ZQRDRENDERDATAtag& request) = 0;
};

}  // namespace zvt
