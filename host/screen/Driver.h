// A small host that drives the display engine as a real one does: it owns the general-information block with its
// callbacks, the display-utility context, the options and, for a window display, the window; it sends the
// messages through DEProc and records what the engine sends back. The two sequences it knows:
//
//   a window:     10301, then 10353 and 10352, then 10354 until nothing more is drawn, then 10304;
//   a rectangle:  10360, 10361, the host's mapping on its device context, 10362 (452 means done), 10367.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "abi/Chunk.h"
#include "abi/Display.h"
#include "abi/DrawGraphic.h"
#include "abi/HostText.h"
#include "host/screen/CairoTextDevice.h"
#include "host/screen/DeviceContext.h"
#include "host/screen/Options.h"
#include "host/screen/Window.h"
#include "zvt/base/ThreadListener.h"

namespace zvt {
class RenderEffect;
}

namespace host {

using DEProcFunction = std::uint32_t (*)(std::uint16_t, std::uint32_t, std::uint64_t, ZQRDGENINFOtag*);

/// What a message gave: the engine's result, or the code with which it bailed out.
struct Outcome {
  std::uint32_t result = 0;
  std::optional<std::uint32_t> bailOut;

  bool operator==(const Outcome&) const = default;
};

/// A message that the engine sent through the parent callback.
struct ParentMessage {
  std::uint32_t message;
  std::uint16_t argument;
  /// The pointer argument as a number, for the messages that pass a number there; 0 for the others.
  std::uint64_t value = 0;

  bool operator==(const ParentMessage&) const = default;
};

class Document;
struct Area;

/// What an image-tile brush needs of its graphic to take a tile's side from the graphic's own size: that size, as
/// the graphic's first section gives it, and the pixels of the filled page drawn at its own size per unit of it.
struct TileGraphic {
  std::uint32_t width;
  std::uint32_t height;
  float xScale;
  float yScale;
};

/// An embedded graphic whose drawing failed: a placeholder stands in its frame.
struct EmbeddingFailure {
  /// The object as the frame names it: the change item of its embedded-object item in `document`.
  std::uint32_t objectId;
  std::uint32_t code;
  /// The document whose frame names it, and the graphic that failed.
  const Document* document;
  const Document* graphic;
};

/// Hears, on its thread while it lives, each embedded graphic that fails to draw, as its placeholder is drawn: at the
/// place in the drawing where an export says so. The latest one made hears; it gives way to the one before when it
/// goes.
class EmbeddingFailureListener : public zvt::ThreadListener<EmbeddingFailureListener> {
public:
  virtual ~EmbeddingFailureListener() = default;
  virtual void failedToDraw(const EmbeddingFailure& failure) = 0;
};

class DisplayHost {
public:
  /// A host of a window of that size; a size of 0 by 0 has no window, as for a drawing into a rectangle.
  DisplayHost(DEProcFunction entry, std::uint64_t chunker, int width = 0, int height = 0);
  DisplayHost(const DisplayHost&) = delete;
  DisplayHost& operator=(const DisplayHost&) = delete;
  ~DisplayHost();

  Outcome send(DisplayMessage message, std::uint32_t argument = 0, std::uint64_t pointer = 0);
  template <typename T>
  Outcome send(DisplayMessage message, std::uint32_t argument, T* record) {
    return send(message, argument, reinterpret_cast<std::uint64_t>(record));
  }

  /// Opens the display, sizes it, and draws until nothing more is drawn; answers the first failure, a bail-out or an
  /// answer other than 0, if any. Throws RenderError, before it sends anything, for a host without a window or with
  /// one of a size that it cannot draw: each side is from 1 to kMaxDeviceSide pixels.
  Outcome openWindow();
  /// Repaints every invalid area and lets the engine draw at idle time until it is done.
  Outcome paint();
  /// How a drawing into a rectangle puts the picture into its target.
  enum class Fit {
    /// As large as the target holds it with the page's proportions, in the target's middle: a round pie stays round.
    KeepProportions,
    /// Over the whole target, stretched along one side where the target's proportions are not the page's.
    Stretch,
  };
  /// Draws into `target` of the given size through the rectangle messages; answers the draw message's outcome. The
  /// mapped rectangle goes into the target as `fit` says, on `paper` when it is given.
  Outcome drawToRect(DeviceContext& target, ZQRDDRAWTORECTtag& request, Fit fit = Fit::KeepProportions);
  /// The same, with the mapped rectangle drawn at `scales` (pixels per unit, x and y) from its top left corner.
  Outcome drawToRect(DeviceContext& target, ZQRDDRAWTORECTtag& request, std::pair<float, float> scales);

  ZQRDGENINFOtag& block() { return block_; }
  Options& options() { return options_; }
  Window* window() { return window_.get(); }
  const std::vector<ParentMessage>& parentMessages() const { return parentMessages_; }
  /// The embedded graphics that failed to draw, at any depth, in the order they were met.
  const std::vector<EmbeddingFailure>& embeddingFailures() const { return embeddingFailures_; }
  void clearParentMessages() { parentMessages_.clear(); }
  /// Called after each parent message is recorded, to send further messages from inside the callback.
  std::function<void(const ParentMessage&)> onParentMessage;
  /// The colour that a drawing into a rectangle paints the page's part of its target with, once the engine has
  /// mapped it and before it draws: the paper, which the engine leaves to the host under a white background. None
  /// paints nothing, as over an embedded graphic's frame.
  std::optional<ColorRef> paper;
  /// The status callback's answer; 20 or 32 stop a drawing.
  std::uint32_t status = 0;
  /// The start item that message 3382 answers.
  std::uint32_t startItem = 0;
  /// Has the engine start at a section, whose first change item is `firstItem`, and draw that section alone.
  void startAt(std::uint32_t section, std::uint32_t firstItem);
  /// The device context that the engine is to draw on: a drawing into a rectangle draws there.
  void setOutputDeviceContext(HVDC__* context) { displayContext_->deviceContext = context; }
  ZQRDUCONTEXTtag& displayContext() { return *displayContext_; }
  /// Draws the embedded graphic `objectId` of the document that `block` belongs to over the whole of `tile`, as an
  /// image-tile brush shows it. False when no host of this program has that block or the graphic cannot be drawn.
  static bool drawTile(const ZQRDGENINFOtag* block, std::uint32_t objectId, DeviceContext& tile);
  /// The own size of the embedded graphic `objectId` of the document that `block` belongs to, and the scales of the
  /// page that this host draws; `natural` stands for a graphic whose first section gives no size. None when no host
  /// of this program has that block or the document has no such graphic or page.
  static std::optional<TileGraphic> tileGraphic(const ZQRDGENINFOtag* block, std::uint32_t objectId,
                                                GDIPOINTtag natural);
  /// Draws drawing section `section` of `graphic` over the whole of `picture` with the engine behind `entry`, as a
  /// host draws a graphic that no page of its own holds: an export, for the picture of an image tile. 0, or the code
  /// of the drawing's failure.
  static std::uint32_t drawGraphicSection(DEProcFunction entry, const Document& graphic, std::uint32_t section,
                                          DeviceContext& picture);
  /// The open document whose options configure the engine's components.
  void setDocumentOptions(HDOCUMENT document) { displayContext_->documentOptions = document; }

private:
  static std::uint32_t parent(ZQRDGENINFOtag* block, std::uint32_t message, std::uint16_t argument, void* pointer);
  static std::uint32_t statusOf(ZQRDGENINFOtag* block);
  /// Draws an embedded graphic that the engine met into the record's rectangle of the device context in use, every
  /// section of it: a drawing as a drawing of its own, any other section by its bitmaps. Answers 0, or a code when
  /// there is no graphic or one of its drawings fails; then a grey placeholder covers the frame, as in an export.
  std::uint32_t drawEmbedded(const ZQRDDRAWGRAPHICtag& record);
  /// Draws one drawing section of an embedded graphic into the device's `area`; keeps the failures of the graphics
  /// that it embeds in turn.
  std::uint32_t drawEmbeddedDrawing(const Document& graphic, std::uint32_t section, DeviceContext& device,
                                    const GDIRECTtag& area);
  /// Draws every section of the graphic over `whole` through the render effect, within the device's clip; 0, or the
  /// code of the first drawing that fails, when nothing is painted.
  std::uint32_t drawThroughEffect(const Document& graphic, DeviceContext& device, const Area& whole,
                                  const zvt::RenderEffect& effect);
  /// Draws an object that flips or turns itself in its device `frame`: its graphic upright on a picture of its own,
  /// through the effect when there is one, and the picture flipped, turned and stretched over the frame as the
  /// object's placement puts it there, within the device's clip; 0, or the code of the first drawing that fails.
  std::uint32_t drawTurned(const Document& graphic, DeviceContext& device, const GDIRECTtag& frame,
                           const SOEMBEDDEDOBJECTtag& object, const std::optional<zvt::RenderEffect>& effect);
  /// Draws every section of the graphic over `whole`; 0, or the code of the first drawing that fails.
  std::uint32_t drawSections(const Document& graphic, DeviceContext& device, const Area& whole);
  /// Where a drawing into the rectangle `request` puts the mapped rectangle when it keeps the page's proportions,
  /// in device units: the part of the target that the page takes. Valid once the map message has answered.
  GDIRECTtag proportionalArea(const ZQRDDRAWTORECTtag& request) const;
  /// The rectangle messages, with the host's mapping of the mapped rectangle that `mapping` makes once it is mapped.
  Outcome drawMapped(DeviceContext& target, ZQRDDRAWTORECTtag& request,
                     const std::function<zvt::MappingMode(const ZQRDDRAWTORECTtag&)>& mapping);
  static void scrollPosition(ZQRDGENINFOtag* block, std::uint16_t value, bool vertical);
  static DisplayHost& of(ZQRDGENINFOtag* block);
  /// What the status function knows the document by.
  std::uint64_t uniqueHandle() const;

  DEProcFunction entry_;
  ZQRDGENINFOtag block_{};
  std::unique_ptr<ZQRDUCONTEXTtag> displayContext_;
  /// Where the host's text functions draw: the device context that the block names as current.
  CairoTextDevice textDevice_{block_};
  Options options_;
  std::unique_ptr<Window> window_;
  /// The size that the window was asked for; 0 by 0 for a host without one.
  GDIPOINTtag windowSize_;
  std::vector<ParentMessage> parentMessages_;
  std::vector<EmbeddingFailure> embeddingFailures_;
  /// How many drawing brackets the engine has opened: the begin-draw callback counts them.
  std::uint32_t drawings_ = 0;
};

}  // namespace host
