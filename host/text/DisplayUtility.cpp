// The DU functions of the stand-in host, on Pango. A frame keeps the layout that it was measured with, so that its
// line records, its characters and its drawing agree.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "abi/DrawingLayer.h"
#include "abi/HostText.h"
#include "abi/Records.h"
#include "abi/Result.h"
#include "abi/Win32Emulation.h"
#include "host/text/FrameReader.h"
#include "host/text/TextLayout.h"
#include "zvt/base/Saturate.h"

namespace {

using namespace host;

constexpr std::uint32_t kOk = 0;
constexpr auto kBadArgument = static_cast<std::uint32_t>(Result::BadArgument);
constexpr auto kNotFound = static_cast<std::uint32_t>(Result::NotFound);
constexpr auto kUnsupported = static_cast<std::uint32_t>(Result::Unsupported);
constexpr auto kNoValidFonts = static_cast<std::uint32_t>(Result::NoValidFonts);

/// While the block's option state has this bit, frames are made at the percentage of option kFitPercentOption.
constexpr std::uint32_t kFitState = 0x4;
constexpr std::uint32_t kFitPercentOption = 0x52783;
constexpr std::uint32_t kFullPercent = 100;

constexpr double kRadiansPerTenth = std::numbers::pi / 1800;

constexpr auto kDrawSymbol = static_cast<std::uint32_t>(FrameMessage::DrawSymbol);

/// Gives up the call, as the host does when it cannot go on at all: without fonts nothing can be set.
std::uint32_t abandon(std::uint32_t code) {
  UTBailOutEx(code, 0, 0);
  return code;  // only when the engine registered no bail-out point and the host returned
}

ZQRDUCONTEXTtag* contextOf(ZQRDGENINFOtag* block) {
  return block ? static_cast<ZQRDUCONTEXTtag*>(block->displayContext) : nullptr;
}

TextDevice* deviceOf(ZQRDGENINFOtag* block) {
  ZQRDUCONTEXTtag* context = contextOf(block);
  return context ? static_cast<TextDevice*>(context->device) : nullptr;
}

/// The font scale of the context: numerator over denominator, 1 when unset.
double fontScaleOf(const ZQRDUCONTEXTtag* context) {
  if (!context || context->scale == 0) return 1;
  const double numerator = static_cast<std::int16_t>(context->scale >> 16);
  const double denominator = context->scale & 0xFFFF;
  return denominator == 0 ? 1 : numerator / denominator;
}

/// The shrink-to-fit percentage that the engine asks frames to be made at, as a factor.
/// Whether a frame holds outline text, whose paragraphs open with bullets: text that wraps between words and is not
/// one of the document's own text frames, unless the frame asks for no bullets.
bool isOutline(std::uint32_t flags) {
  const auto has = [flags](FrameFlag flag) { return (flags & static_cast<std::uint32_t>(flag)) != 0; };
  return has(FrameFlag::WrapOnWords) && !has(FrameFlag::NoWrap) && !has(FrameFlag::DocumentFrame) &&
         !has(FrameFlag::NoBullet);
}

double fitFactorOf(ZQRDGENINFOtag* block) {
  if (!block || (block->optionState & kFitState) == 0 || !block->getOption) return 1;
  std::uint32_t percent = kFullPercent;
  block->getOption(block, kFitPercentOption, sizeof percent, &percent);
  return static_cast<double>(percent) / kFullPercent;
}

/// The redaction table of a frame: each redaction of its text with the rectangles that the frame's last drawing
/// put it in, in logical units of the page.
class Redactions {
public:
  explicit Redactions(const std::vector<std::uint32_t>& ids) : records_(ids.size()) {
    std::uint32_t slots = 1;
    while (slots < ids.size()) slots *= 2;
    slots_.resize(slots);
    pool_.reserve(ids.size());
    table_.mask = slots - 1;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      records_[i].id = ids[i];
      REDACTIONENTRYtag entry{ids[i], 0, reinterpret_cast<std::uint64_t>(&records_[i].record), kRedactionEnd, 1, 0};
      REDACTIONENTRYtag& slot = slots_[redactionSlot(ids[i], table_.mask)];
      if (!slot.inUse) {
        slot = entry;
        continue;
      }
      // At the end of the slot's chain.
      std::uint32_t* next = &slot.next;
      while (*next != kRedactionEnd) next = &pool_[*next].next;
      *next = static_cast<std::uint32_t>(pool_.size());
      pool_.push_back(entry);
    }
    table_.slots = slots_.data();
    table_.pool = pool_.data();
    table_.count = static_cast<std::uint32_t>(ids.size());
  }

  REDACTIONTABLEtag* table() { return &table_; }

  void clear() {
    for (Record& record : records_) record.rects.clear();
    publish();
  }
  void add(std::uint32_t id, const GDIRECTtag& rect) {
    for (Record& record : records_)
      if (record.id == id) record.rects.push_back(rect);
  }
  /// Makes the records name the rectangles added since the last clear.
  void publish() {
    for (Record& record : records_) {
      record.record.rects = record.rects.empty() ? nullptr : record.rects.data();
      record.record.rectCount = static_cast<std::uint32_t>(record.rects.size());
    }
  }

private:
  struct Record {
    std::uint32_t id = 0;
    REDACTIONRECORDtag record;
    std::vector<GDIRECTtag> rects;
  };
  std::vector<Record> records_;  ///< sized once: the entries point into it
  std::vector<REDACTIONENTRYtag> slots_;
  std::vector<REDACTIONENTRYtag> pool_;
  REDACTIONTABLEtag table_;
};

/// Where a point of a layout lies from the layout's origin, in logical units: turned with it, then scaled along the
/// page's axes.
struct Offset {
  double x;
  double y;
};
Offset turned(const TextPlacement& placement, double x, double y) {
  const double c = std::cos(placement.angle);
  const double s = std::sin(placement.angle);
  return {(x * c + y * s) * placement.scaleX, (y * c - x * s) * placement.scaleY};
}

/// Units to a layout unit along a text's lines and across them, where the layout is square and the page has `x`
/// units to a layout unit across and `y` down, and the text turns by `angle` radians. Level text measures its lines
/// in x units and their heights in y units; text turned by a quarter runs down the page, and measures its lines in
/// y units and their heights in x units; in between, each length takes the units of the direction it points in.
struct TurnedMeasure {
  double along = 1;
  double across = 1;
};
TurnedMeasure turnedMeasure(double x, double y, double angle) {
  if (x == y) return {x, y};
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {std::hypot(x * c, y * s), std::hypot(x * s, y * c)};
}

/// A redaction label as a frame's drawing leaves it: the run's own rectangle in layout units and the placement that
/// turns it onto the page. The engine's tracker keeps only the page rectangle round it, `rect`, which the label of a
/// turned frame would overfill.
struct RedactionLabel {
  std::uint32_t id = 0;
  GDIRECTtag rect;
  TextPlacement placement;
  double left = 0, top = 0, width = 0, height = 0;
};

/// The labels of the frames drawn on each device since its labels were last drawn; engines may draw on several
/// threads at once.
class PendingLabels {
public:
  void add(const TextDevice* device, RedactionLabel label) {
    const std::lock_guard lock(mutex_);
    labels_[device].push_back(label);
  }
  std::vector<RedactionLabel> take(const TextDevice* device) {
    const std::lock_guard lock(mutex_);
    const auto found = labels_.find(device);
    if (found == labels_.end()) return {};
    std::vector<RedactionLabel> taken = std::move(found->second);
    labels_.erase(found);
    return taken;
  }

private:
  std::mutex mutex_;
  std::unordered_map<const TextDevice*, std::vector<RedactionLabel>> labels_;
};

PendingLabels& pendingLabels() {
  static PendingLabels labels;
  return labels;
}

/// A frame as this host keeps it.
std::size_t liveFrameCount = 0;

struct HostFrame {
  HostFrame() { ++liveFrameCount; }
  HostFrame(const HostFrame&) = delete;
  HostFrame& operator=(const HostFrame&) = delete;
  ~HostFrame() { --liveFrameCount; }

  std::unique_ptr<TextLayout> layout;
  /// The block the frame was made for, whose context says where and in which units it is drawn.
  ZQRDGENINFOtag* block = nullptr;
  double xRes = 0;
  double yRes = 0;
  /// Units of xRes and yRes to a layout unit along the frame's lines and across them, as it turns.
  TurnedMeasure measure;
  /// How the frame was set up, and the callback's data: the frame's symbols are drawn through its callback.
  tagZVFRAMESETUPSPEC setup;
  void* callbackData = nullptr;
  /// The characters of the line asked for last: the frame's per-frame data.
  std::vector<ZVCHARENTRYtag> characters;
  std::unique_ptr<Redactions> redactions;  ///< null when nothing in the frame is redacted
};

/// The room that a frame's caller gave its text, in layout units: the width and height it is laid out in, or the
/// text's own where it gave none or the text runs past it.
Offset roomOf(const HostFrame& frame) {
  const double width = std::max<double>(frame.setup.formatWidth / frame.measure.along, frame.layout->width());
  return {width, std::max<double>(frame.setup.formatHeight / frame.measure.across, frame.layout->height())};
}

HostFrame* frameOf(tagZVFRAMEINFO* info) { return info ? static_cast<HostFrame*>(info->host) : nullptr; }

/// Logical units of the page to a layout unit, along each axis. Layout units are 1 / yRes inch; logical units are
/// the context's.
SymbolScale logicalPerLayout(const HostFrame& frame) {
  const ZQRDUCONTEXTtag* context = contextOf(frame.block);
  return {context && context->units[0] > 0 ? context->units[0] / frame.yRes : frame.xRes / frame.yRes,
          context && context->units[1] > 0 ? context->units[1] / frame.yRes : 1.0};
}

/// Asks the frame's callback to draw a symbol of the layout, with its offset from the frame's origin turned as the
/// text is.
void drawSymbol(const HostFrame& frame, const TextPlacement& placement, const InlineSymbol& symbol, double x,
                double top) {
  if (!frame.setup.callback) return;
  announceSymbolTransforms(frame.setup, symbol.transforms, frame.callbackData);
  const Offset offset = turned(placement, x, top);
  tagFRAMECB_DRAWSYMBOLIN in;
  in.symbolId = symbol.id;
  in.offsetX = zvt::saturate(std::lround(offset.x));
  in.offsetY = zvt::saturate(std::lround(offset.y));
  tagFRAMECB_DRAWSYMBOLOUT out;
  frame.setup.callback(frame.setup.block, kDrawSymbol, &in, &out, frame.callbackData);
}

/// A font as this host keeps it. Text at a point is laid out in the logical units that its size is given in: those
/// down the page of the context that the font is made in.
struct HostFont {
  CharFormat format;
  double angle = 0;      ///< Radians, counter-clockwise.
  double unitsDown = 0;  ///< The context's units per inch down the page; 0 where it does not say.
};

HostFont* fontOf(DUFONTtag* font) { return font ? static_cast<HostFont*>(font->host) : nullptr; }

/// A value of the state of the block's current device context, through the entry of its table that sets it: the
/// entry answers the value that it had when given another, which is given back at once. None when the device has
/// no such entry.
template <typename Func, typename Value>
std::optional<Value> deviceValue(ZQRDGENINFOtag* block, int entry, Value probe) {
  const ZQRDUCONTEXTtag* context = contextOf(block);
  HVDC__* device = context ? context->deviceContext : nullptr;
  const Win32VObject* object = device ? Win32VGetHandlePointerFunc(device) : nullptr;
  if (!object || !object->operations || !object->operations[entry]) return std::nullopt;
  const auto set = reinterpret_cast<Func>(object->operations[entry]);
  const Value value = set(device, probe);
  set(device, value);
  return value;
}

/// Where text at a point stands against its point on the block's current device context; top when it cannot say.
std::uint32_t textAlignOf(ZQRDGENINFOtag* block) {
  return deviceValue<DeviceContextEntry::SetTextAlignFunc>(block, DeviceContextEntry::SetTextAlign, kTextAlignTop)
      .value_or(kTextAlignTop);
}

/// The background that text gets on the block's current device context, as the context's background mode and
/// colour say; none when the device cannot say.
std::optional<std::optional<ColorRef>> textBackgroundOf(ZQRDGENINFOtag* block) {
  const auto mode = deviceValue<DeviceContextEntry::SetBackgroundModeFunc>(block, DeviceContextEntry::SetBackgroundMode,
                                                                           kBackgroundTransparent);
  const auto color =
      deviceValue<DeviceContextEntry::SetBackgroundColorFunc>(block, DeviceContextEntry::SetBackgroundColor, 0u);
  if (!mode || !color) return std::nullopt;
  return *mode == kBackgroundOpaque ? std::optional(*color) : std::nullopt;
}

std::unique_ptr<TextLayout> layOut(const HostFont& font, const std::uint16_t* text, std::uint16_t count) {
  Paragraph paragraph;
  paragraph.format = font.format;
  if (count > 0) {
    FormattedRun run;
    run.text.assign(reinterpret_cast<const char16_t*>(text), count);
    run.format = font.format;
    paragraph.runs.push_back(std::move(run));
  }
  std::vector<Paragraph> paragraphs;
  paragraphs.push_back(std::move(paragraph));
  return std::make_unique<TextLayout>(std::move(paragraphs), LayoutOptions{});
}

}  // namespace

namespace {

/// One line's measure of a text in a font.
struct Measure {
  int width = 0, height = 0, ascent = 0;
};

/// Laying text out with Pango is what measuring costs, and a chart measures the same labels in the same fonts again
/// in every pass of its layout: measures are kept by format and text until the font configuration is read again.
class Measures {
public:
  const Measure& of(const HostFont& font, const std::uint16_t* text, std::uint16_t count) {
    if (generation_ != fontGeneration() || known_.size() >= kMostKept) {
      known_.clear();
      generation_ = fontGeneration();
    }
    Key key{font.format, count > 0 ? std::u16string(reinterpret_cast<const char16_t*>(text), count) : u""};
    const auto found = known_.find(key);
    if (found != known_.end()) return found->second;
    const auto layout = layOut(font, text, count);
    const auto& line = layout->lines().front();
    return known_.emplace(std::move(key), Measure{line.width, line.height, line.ascent}).first->second;
  }

private:
  static constexpr std::size_t kMostKept = 1 << 16;
  struct Key {
    CharFormat format;
    std::u16string text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      const CharFormat& f = key.format;
      std::size_t hash = std::hash<std::u16string_view>{}(key.text);
      for (const std::size_t part :
           {std::hash<std::u16string_view>{}(f.face), std::size_t(f.size), std::size_t(f.attributes),
            std::size_t(f.color), std::size_t(f.opaque), std::size_t(f.background), std::size_t(f.redaction)}) {
        hash = hash * 31 + part;
      }
      return hash;
    }
  };
  std::unordered_map<Key, Measure, KeyHash> known_;
  std::uint64_t generation_ = 0;
};

const Measure& measureOf(const HostFont& font, const std::uint16_t* text, std::uint16_t count) {
  static Measures measures;
  return measures.of(font, text, count);
}

}  // namespace

std::size_t host::liveFrames() { return liveFrameCount; }

GARVEL_HOST_API std::uint32_t DUCreateFont(ZQRDGENINFOtag* block, std::uint32_t, const ZQRDUFONTSPECtag* spec,
                                           DUFONTtag* font) {
  if (!spec || !font) return kBadArgument;
  if (!fontContext()) return abandon(kNoValidFonts);
  auto made = std::make_unique<HostFont>();
  made->format = formatOf(*spec, block);
  const ZQRDUCONTEXTtag* context = contextOf(block);
  if (context) made->format.color = context->blackText ? 0 : context->textColor;
  // Text takes the background of the device it is drawn on; a device that cannot say keeps the one the font was
  // asked for with.
  if (const auto background = textBackgroundOf(block)) {
    made->format.opaque = background->has_value();
    made->format.background = background->value_or(0);
  }
  if (context && context->blackText) made->format.background = 0;
  made->angle = spec->escapement * kRadiansPerTenth;
  if (context && context->units[1] > 0) made->unitsDown = context->units[1];
  const Measure& measure = measureOf(*made, nullptr, 0);
  font->height = zvt::saturate<std::int16_t>(measure.height);
  font->ascent = zvt::saturate<std::int16_t>(measure.ascent);
  font->host = made.release();
  font->characterMap = nullptr;
  // A font of a character set of its own brings the map from that set to the host's text.
  if (spec->charset != 0) {
    WIN32VMAPREQUESTtag request;
    request.from = spec->charset;
    request.to = kWin32VUnicode;
    font->characterMap = Win32VCreateMap(&request);
  }
  return kOk;
}

GARVEL_HOST_API std::uint32_t DUDestroyFont(ZQRDGENINFOtag*, DUFONTtag* font) {
  if (!font) return kBadArgument;
  delete fontOf(font);
  font->host = nullptr;
  if (font->characterMap) Win32VReleaseMap(std::exchange(font->characterMap, nullptr));
  return kOk;
}

GARVEL_HOST_API std::uint32_t DUMapFontIdToName(ZQRDGENINFOtag* block, std::uint32_t fontId, ZQRDUFONTSPECtag* spec) {
  if (!block || !spec) return kBadArgument;
  const std::u16string face = faceOf(reinterpret_cast<HCHUNKER>(block->chunker), fontId);
  if (face.empty()) return kNotFound;
  std::fill(std::begin(spec->faceName), std::end(spec->faceName), 0);
  std::copy_n(face.begin(), std::min(face.size(), kFaceNameLength), spec->faceName);
  return kOk;
}

namespace {

/// Logical units along each axis of the page to a unit of the font's layout, which is square, in the units down the
/// page that the font was made for; 1 where a context does not say. A page of unequal resolutions stretches text at
/// a point across by as much as a frame's. The context draws in the units of the page's axes as they lie on the
/// device, which a page turned by a quarter exchanges with those that the font was made in.
SymbolScale logicalPerLayout(const HostFont& font, ZQRDGENINFOtag* block) {
  const ZQRDUCONTEXTtag* context = contextOf(block);
  if (!context || context->units[0] <= 0 || context->units[1] <= 0) return {};
  const double down = font.unitsDown > 0 ? font.unitsDown : context->units[1];
  return {context->units[0] / down, context->units[1] / down};
}

}  // namespace

GARVEL_HOST_API std::int32_t DUGetTextWidth(ZQRDGENINFOtag* block, DUFONTtag* font, const std::uint16_t* text,
                                            std::uint16_t count) {
  const HostFont* host = fontOf(font);
  if (!host || (!text && count > 0)) return 0;
  // The width runs along the text's line, in the units of the direction that its font turns it to.
  const SymbolScale logical = logicalPerLayout(*host, block);
  const double along = turnedMeasure(logical.x, logical.y, host->angle).along;
  return zvt::saturate(std::lround(measureOf(*host, text, count).width * along));
}

GARVEL_HOST_API std::uint32_t DUTextOut(ZQRDGENINFOtag* block, DUFONTtag* font, std::int32_t x, std::int32_t y,
                                        const std::uint16_t* text, std::uint16_t count, std::uint32_t, std::uint32_t,
                                        std::uint32_t) {
  const HostFont* host = fontOf(font);
  if (!host || (!text && count > 0)) return kBadArgument;
  TextDevice* device = deviceOf(block);
  if (!device || count == 0) return kOk;  // nowhere to draw, or nothing
  const auto layout = layOut(*host, text, count);
  // On a device aligned to the baseline, the point is the line's baseline: the layout's top lies one ascent above
  // it, across the text's turn.
  double top = 0;
  if ((textAlignOf(block) & kTextAlignBaseline) == kTextAlignBaseline) top = layout->lines().front().ascent;
  const SymbolScale logical = logicalPerLayout(*host, block);
  TextPlacement placement{static_cast<double>(x), static_cast<double>(y), host->angle, logical.x, logical.y};
  const Offset baseline = turned(placement, 0, top);
  placement.x -= baseline.x;
  placement.y -= baseline.y;
  device->placeText(placement, layout->width(), layout->height());
  layout->draw(*device, placement);
  device->closeText();
  return kOk;
}

GARVEL_HOST_API void DUSetTextColor(ZQRDUCONTEXTtag* context, ColorRef color) {
  if (context) context->textColor = color;
}

GARVEL_HOST_API void DUSetFrameStateDefaultVal(ZQRDGENINFOtag* block, tagZVFRAMESTATE* state) {
  if (!state) return;
  *state = {};
  const std::string_view face = kDefaultFace;
  std::copy(face.begin(), face.end(), state->font.faceName);
  // The default face at its default size, black on nothing.
  state->font.size = defaultFontSize(block);
  if (const ZQRDUCONTEXTtag* context = contextOf(block)) state->outputType = context->outputType;
}

GARVEL_HOST_API std::uint32_t DUCreateFrame(tagZVFRAMEINFO* info, tagZVFRAMESETUPSPEC* setup, tagZVFRAMESTATE* state,
                                            tagZVFRAMESTATE*, std::uint64_t data) {
  if (!info || !setup || !setup->block || !state || setup->xResolution < 1 || setup->yResolution < 1)
    return kBadArgument;
  if (!fontContext()) return abandon(kNoValidFonts);
  DUDestroyFrame(info);

  auto frame = std::make_unique<HostFrame>();
  frame->block = setup->block;
  frame->xRes = setup->xResolution;
  frame->yRes = setup->yResolution;
  frame->setup = *setup;
  frame->callbackData = reinterpret_cast<void*>(data);
  // The layout is in units of 1 / yRes inch along both axes; lengths along and across the lines are converted at
  // the end, each by the units of the direction that it points in once the frame has turned.
  frame->measure = turnedMeasure(frame->xRes / frame->yRes, 1, state->angle);
  const double along = frame->measure.along;
  const double across = frame->measure.across;
  // Sizes are in the logical units of the context, which say how many make an inch.
  const ZQRDUCONTEXTtag* context = contextOf(setup->block);
  const double sizeUnits = context && context->units[1] > 0 ? context->units[1] : frame->yRes;
  LayoutOptions options;
  options.sizeScale = frame->yRes / sizeUnits * fontScaleOf(context) * fitFactorOf(setup->block);
  // Indents are lengths across the frame, as its width is.
  options.lengthScale = 1 / along;
  const bool wrap = (setup->flags & static_cast<std::uint32_t>(FrameFlag::NoWrap)) == 0;
  options.width = wrap && setup->formatWidth > 0 ? zvt::saturate(std::floor(setup->formatWidth / along)) : 0;
  options.breakWords = (setup->flags & static_cast<std::uint32_t>(FrameFlag::BreakWords)) != 0;
  options.centreLines = (setup->flags & static_cast<std::uint32_t>(FrameFlag::CentreLines)) != 0;
  options.bullets = isOutline(setup->flags);
  // Symbols are measured in logical units, their widths along the lines and their heights across them.
  const SymbolScale logical = logicalPerLayout(*frame);
  const TurnedMeasure symbol = turnedMeasure(logical.x, logical.y, state->angle);
  frame->layout =
      std::make_unique<TextLayout>(readFrameText(*setup, formatOf(state->font, setup->block), frame->callbackData,
                                                 {1 / symbol.along, 1 / symbol.across}),
                                   options);

  std::vector<ZVLINEINFOtag> lines = frame->layout->lines();
  for (ZVLINEINFOtag& line : lines) {
    line.left = zvt::saturate(std::lround(line.left * along));
    line.width = zvt::saturate(std::lround(line.width * along));
    line.trailing = zvt::saturate<std::int16_t>(std::lround(line.trailing * along));
    if (across != 1) {
      line.top = zvt::saturate(std::lround(line.top * across));
      line.height = zvt::saturate(std::lround(line.height * across));
      line.ascent = zvt::saturate(std::lround(line.ascent * across));
    }
  }
  const SYSNATIVEHANDLE handle = SYSNativeAlloc(lines.size() * sizeof(ZVLINEINFOtag));
  void* memory = handle ? SYSNativeLock(handle) : nullptr;
  if (!memory) {
    if (handle) SYSNativeFree(handle);
    return static_cast<std::uint32_t>(Result::OutOfMemory);
  }
  std::memcpy(memory, lines.data(), lines.size() * sizeof(ZVLINEINFOtag));
  SYSNativeUnlock(handle);

  *info = {};
  info->lineCount = zvt::saturate<std::uint16_t>(lines.size());
  info->formattedWidth = zvt::saturate(std::lround(frame->layout->width() * along));
  info->formattedHeight =
      across != 1 ? zvt::saturate(std::lround(frame->layout->height() * across)) : frame->layout->height();
  info->xResolution = setup->xResolution;
  info->yResolution = setup->yResolution;
  info->lines = handle;
  info->start = frame->layout->firstPosition();
  info->end = frame->layout->lastPosition();
  info->data = &frame->characters;
  if (const std::vector<std::uint32_t> ids = frame->layout->redactions(); !ids.empty()) {
    frame->redactions = std::make_unique<Redactions>(ids);
    info->redactions = frame->redactions->table();
  }
  info->host = frame.release();
  return kOk;
}

GARVEL_HOST_API std::uint32_t DUDisplayFrame(tagZVFRAMEINFO* info, std::int32_t x, std::int32_t y,
                                             std::int32_t rotation, GDIRECTtag*) {
  HostFrame* frame = frameOf(info);
  if (!frame) return kBadArgument;
  TextDevice* device = deviceOf(frame->block);
  if (!device) return kOk;  // nowhere to draw
  const SymbolScale scale = logicalPerLayout(*frame);
  const TextPlacement placement{static_cast<double>(x), static_cast<double>(y), rotation * kRadiansPerTenth, scale.x,
                                scale.y};
  if (frame->redactions) frame->redactions->clear();
  device->placeText(placement, roomOf(*frame).x, roomOf(*frame).y);
  // Redacted text is left out; each of its runs is recorded as the page rectangle that holds it, for its label.
  const auto redacted = [&](std::uint32_t id, double left, double top, double width, double height) {
    if (!frame->redactions) return;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (const auto& [cx, cy] :
         {std::pair{left, top}, {left + width, top}, {left, top + height}, {left + width, top + height}}) {
      const Offset corner = turned(placement, cx, cy);
      x0 = first ? corner.x : std::min(x0, corner.x);
      y0 = first ? corner.y : std::min(y0, corner.y);
      x1 = first ? corner.x : std::max(x1, corner.x);
      y1 = first ? corner.y : std::max(y1, corner.y);
      first = false;
    }
    const GDIRECTtag rect{zvt::saturate(std::floor(x + x0)), zvt::saturate(std::floor(y + y0)),
                          zvt::saturate(std::ceil(x + x1)), zvt::saturate(std::ceil(y + y1))};
    frame->redactions->add(id, rect);
    // A level run's label is the page rectangle itself; a turned one's is its own, turned with it.
    if (placement.angle != 0) pendingLabels().add(device, {id, rect, placement, left, top, width, height});
  };
  frame->layout->draw(
      *device, placement,
      [&](const InlineSymbol& symbol, double left, double top) { drawSymbol(*frame, placement, symbol, left, top); },
      redacted);
  device->closeText();
  if (frame->redactions) frame->redactions->publish();
  return kOk;
}

GARVEL_HOST_API std::uint32_t DUDestroyFrame(tagZVFRAMEINFO* info) {
  if (!info) return kBadArgument;
  delete frameOf(info);
  if (info->lines) SYSNativeFree(info->lines);
  *info = {};
  return kOk;
}

GARVEL_HOST_API SYSNATIVEHANDLE DUGetLineInfoHnd(tagZVFRAMEINFO* info) { return info ? info->lines : 0; }

GARVEL_HOST_API std::uint32_t DUGetCharInfo(ZVCHARINFOtag* chars, std::int32_t line, tagZVFRAMEINFO* info) {
  HostFrame* frame = frameOf(info);
  if (!frame || !chars) return kBadArgument;
  if (line < 0 || line >= static_cast<std::int32_t>(frame->layout->lines().size())) return kUnsupported;
  frame->characters = frame->layout->characters(line);
  const double along = frame->measure.along;
  // Both edges are scaled, so that boxes that meet in layout units still meet.
  for (ZVCHARENTRYtag& entry : frame->characters) {
    const double left = static_cast<double>(entry.x) * along;
    entry.x = zvt::saturate(std::lround(left));
    entry.width = std::max(0, zvt::subSat(zvt::saturate(std::lround(left + entry.width * along)), entry.x));
  }
  chars->count = static_cast<std::uint32_t>(frame->characters.size());
  chars->entries = frame->characters.data();
  return kOk;
}

GARVEL_HOST_API std::uint32_t DUFDeInitNPData(void* data, ZQRDGENINFOtag*) {
  if (data) static_cast<std::vector<ZVCHARENTRYtag>*>(data)->clear();
  return kOk;
}

// This host measures through Pango's own caches and keeps no glyph width tables, table nodes or pseudo tables of
// its own: there is nothing to release.
GARVEL_HOST_API void DUFreeGlyphWidthTables(ZQRDGENINFOtag*, void*) {}
GARVEL_HOST_API void DUDeleteTableNodes(void*) {}
GARVEL_HOST_API void DUDeletePseudoTable(void*) {}

GARVEL_HOST_API void DUDisplayTextRedactionLabels(ZQRDGENINFOtag* block, RedactionRectTracker* tracker) {
  TextDevice* device = deviceOf(block);
  if (!tracker || !device) return;
  // Each label covers its own run, turned with it, where the frame's drawing left one for the tracker's rectangle.
  const std::vector<RedactionLabel> labels = pendingLabels().take(device);
  for (const RedactionRectTracker::Entry& entry : tracker->entries()) {
    const GDIRECTtag& r = entry.rect;
    const auto own = std::find_if(labels.begin(), labels.end(),
                                  [&](const RedactionLabel& label) { return label.id == entry.id && label.rect == r; });
    if (own != labels.end()) {
      device->fillRect(own->placement, own->left, own->top, own->width, own->height, 0);
    } else {
      device->fillRect({}, r.left, r.top, r.right - r.left, r.bottom - r.top, 0);
    }
  }
}

GARVEL_HOST_API void DUSetInfoMessages(ZQRDGENINFOtag* block, std::uint32_t messages) {
  if (ZQRDUCONTEXTtag* context = contextOf(block)) context->infoMessages = messages;
}

// This host lays out and draws text alike for every output, so what a drawing formats for changes nothing here.
GARVEL_HOST_API void DUSetFormatType(void*, std::uint32_t) {}
GARVEL_HOST_API void DUSetOutputType(void*, std::uint32_t) {}
