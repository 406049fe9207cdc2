/*
 * Holds the drawing state of one section while its chunks are walked: scope flags, header data,
 * transform stacks, inherited styles and details of charts, labels and diagrams. Begin and end
 * calls set or clear a scope, then pick the matching style or transform stack again, so later
 * queries answer for the innermost scope. Filled rectangles are held back to be merged, and
 * transform changes or requests for an output interface flush them first to keep the drawing
 * order. Transform changes only raise flags; currentTransform() compares the stacks with what was
 * last sent and announces the differences. The header queries throw until setVectorHeader() has
 * run, and reset() takes the state back to before that point.
 */
#include "garvel/component/chunkertovector/ChunkerState.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "abi/DataAccess.h"
#include "abi/GenInfo.h"
#include "garvel/component/chunkertovector/ChunkerToVector.h"
#include "garvel/interfaces/PageTransform.h"
#include "zvt/base/Exception.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/style/Palette.h"

namespace chunkertovector {
namespace {

using zvt::Exception;

bool has(std::uint32_t flags, ImageFlag flag) { return (flags & static_cast<std::uint32_t>(flag)) != 0; }

// The number-format cache: twenty entries of four words, each released as it leaves.
constexpr std::uint32_t kFormatCacheEntries = 20;
constexpr std::uint32_t kFormatCacheEntryWords = 4;
constexpr std::uint32_t kFormatCacheReleases = 1;

}  // namespace

// Called by the number-format cache when an entry leaves. The handle sits at the start of the
// entry and is copied out bytewise, which makes no demand on the entry's alignment. It is unlocked
// before it is freed, and only the result of the free is returned.
GARVEL_ENTRY std::uint32_t C2MFreeNumFormats(void* entry) {
  SYSNATIVEHANDLE handle;
  std::memcpy(&handle, entry, sizeof handle);
  SYSNativeUnlock(handle);
  return SYSNativeFree(handle);
}

// The output interfaces are fetched once from the owner and kept. The parent links and the cache
// must be in place before reset() runs, because reset() empties the cache and works out the
// current transform from the chain. The symbol stack gets no parent here: a symbol's transforms
// stand apart from the page's.
ChunkerState::ChunkerState(ChunkerToVector& owner, zvt::ChunkerDispatcher& chunks)
    : component(owner),
      dispatcher(chunks),
      vect_(owner.vect()),
      text_(owner.text()),
      chart_(owner.chart()),
      smartArt_(owner.smartArt()) {
  if (zvt::ZVGenContext* context = owner.genContext()) {
    try {
      gen = &context->gen().block();
    } catch (const Exception&) {
      gen = nullptr;  // a context without a block: the state does without one
    }
  }
  // The chain that every drawing call gets: object, then general, then the header's flip.
  generalTransforms_.setParent(&flipTransforms_);
  objectTransforms_.setParent(&generalTransforms_);
  // A nonzero result means there is no cache. The handle is then zero, which is the mark that
  // reset(), the destructor and formatNumber() test before they touch it.
  if (UTCacheInit(kFormatCacheEntries, kFormatCacheEntryWords, kFormatCacheReleases, C2MFreeNumFormats, 0,
                  &numberFormatCache_) != 0) {
    numberFormatCache_ = 0;  // numbers are then formatted without one
  }
  reset();
}

// The cache goes with its section, so that a long walk does not gather one cache for each section it met.
ChunkerState::~ChunkerState() {
  if (numberFormatCache_ != 0) UTCacheDeInit(numberFormatCache_);
}

// Changes only the bit of the given scope. The current style and transform pointers do not follow
// by themselves, so a caller whose scope affects them must run updateCurrentStyle() or
// updateCurrentTransform() afterwards.
void ChunkerState::set(Scope scope, bool on) {
  const auto bit = static_cast<std::uint32_t>(scope);
  flags = on ? flags | bit : flags & ~bit;
}

// The flags are cleared early because the style and transform selections further down read them.
// The symbol stack is left alone, since beginSymbol() clears it before use.
void ChunkerState::reset() {
  if (numberFormatCache_ != 0) UTCacheEmpty(numberFormatCache_);
  sheetSettings_.clear();
  flags = 0;
  headerAvailable_ = false;
  header_ = {};
  autoDPI_ = false;
  xDir_ = yDir_ = 1;
  xIsLeft_ = yIsUp_ = false;
  clipMode = 0;
  keepClip = false;
  // Minus one means that no path is open: the first beginPath() brings the depth to 0, and
  // endPath() ignores a call while it is negative.
  pathDepth = -1;
  openGroups = 0;
  penChangeEnabled = false;
  relativePoints = false;
  paletteSeen = false;
  // A rectangle still pending is dropped here, not drawn.
  pendingRect_.reset();
  pendingColor_ = kNone;
  polyType = 0;
  polyPoints.clear();
  newSubPolygon = true;
  currentPosition = {};
  settings = {};
  cellRefInfo = {kNone, kNone, kNone};
  labelFormat = kNone;
  labelFormatReference = 0;
  labelStart = kNoItem;
  redactions = {};
  plotFrame = {};
  plotFrameFlags = 0;
  legendFrame = {};
  legendFrameFlags = 0;
  title = {};
  graphType = graphSubtype = graphForm = graphClass = 0;
  subtypeSet = formSet = false;
  seriesType = seriesClass = 0;
  seriesPlotAxis.reset();
  seriesCatAxis.reset();
  dataLabelFlags = 0;
  dataLabelAngle.reset();
  labelText.clear();
  labelConcealed = false;
  seriesName.reset();
  symbolUses.reset();
  symbolWithheld = false;
  argumentKind = 0;
  pendingAttrValue.reset();
  quickStyleId = 0;
  colorStyleWords = {};
  textStart = kNoItem;
  hyperlinkCount = 0;
  hiddenGroups_ = 0;

  for (zvt::TransformStack* stack :
       {&objectTransforms_, &generalTransforms_, &flipTransforms_, &sentObject_, &sentGeneral_, &sentFlip_}) {
    stack->reset();
  }
  generalPushes_.clear();
  // All three stacks count as changed, but the sent copies were reset with them. The next
  // currentTransform() therefore announces only a stack that has come to differ from its reset
  // copy.
  objectChanged_ = generalChanged_ = flipChanged_ = true;
  updateCurrentTransform();

  // The basic style ends every lookup, so it alone is filled with defaults and the charset; the
  // charset itself survives a reset.
  basicStyle_.reset();
  basicStyle_.setDefaults();
  basicStyle_.setCharset(charset);
  for (zvt::InheritingStyle* style :
       {&generalStyle_, &diagramStyle_, &nodeStyle_, &diagramAuxStyle_, &chartElementStyle_, &labelStyle_}) {
    style->reset();
  }
  // Styles form a tree: general inherits from basic, diagram and chart element from general, node
  // and diagram auxiliary from diagram, and label from chart element. A property unset in a node
  // is thus looked for in the diagram, then the general, then the basic style.
  generalStyle_.setInheritFrom(&basicStyle_);
  diagramStyle_.setInheritFrom(&generalStyle_);
  nodeStyle_.setInheritFrom(&diagramStyle_);
  diagramAuxStyle_.setInheritFrom(&diagramStyle_);
  chartElementStyle_.setInheritFrom(&generalStyle_);
  labelStyle_.setInheritFrom(&chartElementStyle_);
  updateCurrentStyle();

  savedState_.reset();
  // The style map was built with the old header's mirror flags, so it goes too and styleMap()
  // builds another when asked.
  styleMap_.reset();
  polyFillMode = 1;
  bkMode = 1;
  bkColor = 0xFFFFFF;
  textAtPoint = {};
  textAtDPoint = {};
  cpTextAtPoint = {};
  renderEffects_.clear();
  currentRenderEffect = nullptr;
}

// --- Queries -------------------------------------------------------------------------------------------------

unsigned int ChunkerState::currentItemId() const { return dispatcher.currentItemId(); }

// Maps the first and last item of the current run to positions in the annotation document. A
// separate reader does the seeking, so the dispatcher's own reader is not moved. Without a block,
// or when the seek or either mapping fails, the result is a default range.
zvt::Range<unsigned int> ChunkerState::accRange() const {
  if (!gen) return {};
  // The bounds are those of the run that holds the current item, as a reader standing on it gives them.
  zvt::ChunkerReader reader(dispatcher.reader().chunker());
  if (reader.setIdCurChange(currentItemId()) != Result::Ok) return {};
  const auto map = [this](ItemId item, std::uint32_t& position) {
    DUANMAPPOSITIONtag request;
    request.changeItem = item;
    request.offset = kNoItem;  // the item as a whole
    if (DUANMapPosition(gen->annotationDocument, &request) != Result::Ok) return false;
    position = request.position;
    return true;
  };
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  if (!map(reader.runFirstItem(), first) || !map(reader.runLastItem(), last)) return {};
  // The last position is one past the range, unless the range is a single position.
  const std::uint32_t end = first < last ? last - 1 : last;
  return {std::min(first, end), std::max(first, end)};
}

// The header fields hold plausible defaults after a reset, such as a direction of 1, so a query
// made too early would look valid. Throwing here makes the wrong order visible.
void ChunkerState::requireHeader() const {
  if (!headerAvailable_) throw Exception(Result::BadState, "Vector header not yet available");
}

// These are the bounds after setVectorHeader() has worked on them: moved down if the host asks for
// it and turned with the page. They need not equal the rectangle in the record.
const GDIRECTtag& ChunkerState::vectorBoundingRect() const {
  requireHeader();
  return header_.bounds;
}
// After a quarter turn of the page this is the record's vertical resolution, since the two have
// been exchanged; vectorVDPI() mirrors that.
unsigned int ChunkerState::vectorHDPI() const {
  requireHeader();
  return static_cast<unsigned int>(header_.hdpi);
}
unsigned int ChunkerState::vectorVDPI() const {
  requireHeader();
  return static_cast<unsigned int>(header_.vdpi);
}
bool ChunkerState::autoDPI() const {
  requireHeader();
  return autoDPI_;
}
int ChunkerState::xDir() const {
  requireHeader();
  return xDir_;
}
int ChunkerState::yDir() const {
  requireHeader();
  return yDir_;
}
bool ChunkerState::xIsLeft() const {
  requireHeader();
  return xIsLeft_;
}
bool ChunkerState::yIsUp() const {
  requireHeader();
  return yIsUp_;
}
unsigned int ChunkerState::vectorImageFlags() const {
  requireHeader();
  return header_.imageFlags;
}
const zvt::Brush& ChunkerState::vectorBackgroundBrush() const {
  requireHeader();
  return backgroundBrush_;
}

// The palette belongs to whichever style is current, so the answer can change with the scope. It
// can be null, and callers here check for that or pass it on.
zvt::Palette* ChunkerState::palette() const { return const_cast<zvt::Palette*>(currentStyle_->palette()); }

// Formats into the caller's buffer with the date base from the settings and returns the
// formatter's result unchanged. The colour and extra outputs may be null, in which case locals
// take their place. The cache is filled from within a const method, hence the cast.
unsigned int ChunkerState::formatNumber(double value, unsigned int format, unsigned short* buffer, unsigned int size,
                                        unsigned int* color, unsigned int* extra) const {
  std::uint32_t noColor = 0;
  std::uint32_t noExtra = 0;
  std::uint32_t* colorOut = color ? color : &noColor;
  const std::int32_t result =
      FMTFormatNumber(gen, dispatcher.reader().chunker(), buffer, size, format, settings.dateBase, value,
                      settings.dateBaseFlags, 0, colorOut, extra ? extra : &noExtra,
                      numberFormatCache_ != 0 ? const_cast<UTCACHE*>(&numberFormatCache_) : nullptr, 0);
  // The formatter's colour goes through the current palette only if the caller asked for it and a
  // palette exists; otherwise it stays as the formatter gave it.
  if (color && palette()) *color = palette()->resolveColor(*color);
  return static_cast<unsigned int>(result);
}

// The highest index accepted, which also bounds the growth of the settings list: 65535 is served,
// 65536 yields null.
constexpr std::int64_t kLastSheet = 65535;

// Fetches a sheet's settings on first request and keeps them until reset(). Index 3 on an empty
// list grows it to four slots and fills only the last. The slots hold pointers, so a result handed
// out earlier stays valid when the list grows.
const DUSSSECTIONPARAMStag* ChunkerState::getSSSectionParams(std::int64_t index) {
  if (index < 0 || index > kLastSheet) return nullptr;
  const auto at = static_cast<std::size_t>(index);
  if (sheetSettings_.size() <= at) sheetSettings_.resize(at + 1);
  if (!sheetSettings_[at]) {
    auto settings = std::make_unique<DUSSSECTIONPARAMStag>();
    // Without a block the settings keep their initial values, and the caller still gets an object,
    // not null.
    if (gen) DUGetSSSectionParams(gen, static_cast<std::uint32_t>(index), settings.get());  // what it leaves counts
    sheetSettings_[at] = std::move(settings);
  }
  return sheetSettings_[at].get();
}

// --- Transforms ----------------------------------------------------------------------------------------------

void ChunkerState::setVectorHeader(const SOVECTORHEADERtag& header, bool automatic) {
  // The steps below depend on their order: the bounds are moved before the page records are
  // computed from them, and the old stacks are emptied before rotation and mirror are pushed.
  autoDPI_ = automatic;
  header_ = header;
  GDIRECTtag& bounds = header_.bounds;
  // The host's switch puts a section that starts above the page onto it.
  if (gen && gen->clampNegativeTop != 0 && bounds.top < 0) {
    // The bottom moves by the same amount, so the height is kept: top -200 and bottom 1000 become
    // 0 and 1200. It must be computed before the top is overwritten, and it saturates where the
    // subtraction would overflow.
    bounds.bottom = zvt::subSat(bounds.bottom, bounds.top);
    bounds.top = 0;
  }
  headerAvailable_ = true;
  // The default font under every style of the section is ten points at the section's resolution.
  basicStyle_.editFont().setSize(zvt::BasicStyle::defaultFontSize(header_.vdpi));

  if (has(header_.imageFlags, ImageFlag::LogicalBackground)) {
    backgroundBrush_.setLogBrush(header_.backgroundBrush, static_cast<ZVBackgroundModetag>(bkMode), header_.background,
                                 palette(), gen);
  } else {
    // Assigning a new brush first drops whatever an earlier header left in it.
    backgroundBrush_ = zvt::ZVTBrush();
    backgroundBrush_.setSolidBrush(header_.background);
  }

  objectTransforms_.reset();
  generalTransforms_.reset();
  flipTransforms_.reset();
  // The push counts must go together with the stack they describe, or a later pop would take away
  // something that no longer belongs to it.
  generalPushes_.clear();
  // An earlier mirrored header may have left a direction of -1 on these stacks, and only the
  // mirrored axes are set again below.
  for (zvt::TransformStack* stack : {&objectTransforms_, &generalTransforms_}) {
    stack->setXDirection(1);
    stack->setYDirection(1);
  }
  xIsLeft_ = yIsUp_ = false;
  xDir_ = yDir_ = 1;

  const bool mirrorX = has(header_.imageFlags, ImageFlag::MirrorX);
  const bool mirrorY = has(header_.imageFlags, ImageFlag::MirrorY);
  // A stack applies what was pushed last first, so the page rotation goes on before the mirror.
  const zvt::PageTransform::Records page = zvt::PageTransform::records(bounds, header_.imageFlags);
  if (page.turn) {
    flipTransforms_.pushTransforms(std::span(&*page.turn, 1), "Page Rotation Transform");
    // A quarter turn exchanges the page's sides, and with them the resolutions that measure them.
    if (page.exchangesSides) std::swap(header_.hdpi, header_.vdpi);
    flipChanged_ = true;
  }
  bounds = page.turned;
  if (mirrorX || mirrorY) {
    // The direction is recorded three times for different readers: as a sign for pageMirror(), as
    // a flag for beginSymbol(), and on the stacks for the transforms pushed later.
    if (mirrorX) {
      xDir_ = -1;
      xIsLeft_ = true;
      objectTransforms_.setXDirection(-1);
      generalTransforms_.setXDirection(-1);
    }
    if (mirrorY) {
      yDir_ = -1;
      yIsUp_ = true;
      objectTransforms_.setYDirection(-1);
      generalTransforms_.setYDirection(-1);
    }
    // The mirror record is read without a test, which relies on the page records holding one
    // whenever either mirror flag is set.
    flipTransforms_.pushTransforms(std::span(&*page.mirror, 1), "Flip Transform");
    flipChanged_ = true;
  }
  updateCurrentTransform();
}

// Keeps a pointer to the stack that drawing calls use, or null where it amounts to no transform.
// It has to run after every change of the symbol scope or of the stacks' contents, because the
// choice is not made again on reading.
void ChunkerState::updateCurrentTransform() {
  const zvt::TransformStack& stack = in(Scope::Symbol) ? symbolTransforms_ : objectTransforms_;
  currentTransformStack_ = stack.isIdentity() ? nullptr : &stack;
}

// Brings the output up to date before a drawing call and returns the transform for it. Each
// changed stack is compared with its last sent copy, so a push followed by its pop announces
// nothing.
const zvt::TransformStack* ChunkerState::currentTransform() {
  // A pending filled rectangle goes out first, under the changes announced before it came.
  flushFilledRect();
  const auto announce = [this](bool& changed, const zvt::TransformStack& stack, zvt::TransformStack& sent,
                               void (zvt::ZVVect::*call)(const zvt::TransformStack*, const zvt::TransformStack*)) {
    if (!changed) return;
    // Lowered before any call goes out, so that coming back here through a flush does not announce
    // the same change twice.
    changed = false;
    if (stack.equals(sent)) return;
    sent = stack;
    // The first argument is null when the stack itself adds nothing, even if its parents do; the
    // second stands for the whole current chain.
    if (zvt::ZVVect* out = vect()) (out->*call)(stack.isOwnIdentity() ? nullptr : &stack, currentTransformStack_);
  };
  announce(objectChanged_, objectTransforms_, sentObject_, &zvt::ZVVect::objectTransformChanged);
  announce(generalChanged_, generalTransforms_, sentGeneral_, &zvt::ZVVect::generalTransformChanged);
  announce(flipChanged_, flipTransforms_, sentFlip_, &zvt::ZVVect::flipTransformChanged);
  return currentTransformStack_;
}

const zvt::TransformStack* ChunkerState::symbolStack() const {
  return symbolTransforms_.isIdentity() ? nullptr : &symbolTransforms_;
}

// The pending rectangle is flushed first so that it is drawn under the transform it came with. The
// size of each push is noted, even when it is zero, so that every pop can be matched to its push.
// Push and pop must happen on the same side of the symbol scope, since that decides which stack
// they use.
void ChunkerState::pushGeneralTransforms(std::span<const SOTRANSFORMtag> transforms) {
  flushFilledRect();
  const bool symbol = in(Scope::Symbol);
  (symbol ? symbolTransforms_ : generalTransforms_).pushTransforms(transforms);
  (symbol ? symbolPushes_ : generalPushes_).push_back(static_cast<int>(transforms.size()));
  updateCurrentTransform();
  // Raised inside a symbol as well; there the general stack is untouched, and the comparison in
  // currentTransform() filters it out.
  if (!transforms.empty()) generalChanged_ = true;
}

void ChunkerState::popGeneralTransforms() {
  flushFilledRect();
  const bool symbol = in(Scope::Symbol);
  std::vector<int>& pushes = symbol ? symbolPushes_ : generalPushes_;
  if (pushes.empty()) return;
  const int count = pushes.back();
  pushes.pop_back();
  // A push of no transforms has a note but nothing on the stack to remove; popping here regardless
  // would take off the transforms of an outer push.
  if (count > 0) (symbol ? symbolTransforms_ : generalTransforms_).popTransforms();
  updateCurrentTransform();
  if (count > 0) generalChanged_ = true;
}

// Outside a symbol the list replaces the previous object transform. Inside one it is added to the
// symbol's stack, which also carries the symbol's mirror and so cannot simply be emptied.
void ChunkerState::setObjectTransforms(std::span<const SOTRANSFORMtag> transforms) {
  flushFilledRect();
  if (in(Scope::Symbol)) {
    symbolTransforms_.pushTransforms(transforms);
  } else {
    objectTransforms_.reset();
    objectTransforms_.pushTransforms(transforms);
  }
  updateCurrentTransform();
  // A list of none replaces the old object transform all the same, and is announced as a change.
  objectChanged_ = true;
}

// --- Styles --------------------------------------------------------------------------------------------------

zvt::InheritingStyle& ChunkerState::updateCurrentStyle() {
  // A diagram takes precedence over a chart, and a node over a diagram auxiliary. Within a chart
  // the label style wins over the element style, even if one of the tested element bits is set
  // too.
  if (!in(Scope::Diagram)) {
    if (in(Scope::Chart) && in(Scope::Label)) {
      currentStyle_ = &labelStyle_;
    } else if (in(Scope::Chart) && inAny(0x400 | 0x80000 | 0x100000 | 0x8000 | 0x10000)) {
      currentStyle_ = &chartElementStyle_;
    } else {
      currentStyle_ = &generalStyle_;
    }
  } else if (in(Scope::Node)) {
    currentStyle_ = &nodeStyle_;
  } else if (in(Scope::DiagramAux)) {
    currentStyle_ = &diagramAuxStyle_;
  } else {
    currentStyle_ = &diagramStyle_;
  }
  return *currentStyle_;
}

// A style without a pen and one with a null pen look the same to callers: both give a null
// pointer. brush() follows the same rule.
const zvt::Pen* ChunkerState::pen() const {
  const zvt::Pen* pen = currentStyle_->pen();
  return pen && !pen->isNull() ? pen : nullptr;
}

const zvt::Brush* ChunkerState::brush() const {
  const zvt::Brush* brush = currentStyle_->brush();
  return brush && !brush->isNull() ? brush : nullptr;
}

// Built on first use from the header's mirror flags as they stand then, so the header should be
// set before the first named style is asked for.
zvt::ChunkerStyleMap& ChunkerState::styleMap() {
  if (!styleMap_) {
    styleMap_ = std::make_unique<zvt::ChunkerStyleMap>(dispatcher.reader().chunker());
    styleMap_->setVectorFlags(has(header_.imageFlags, ImageFlag::MirrorX), has(header_.imageFlags, ImageFlag::MirrorY),
                              gen);
  }
  return *styleMap_;
}

zvt::BrushContext ChunkerState::brushContext() const {
  return {static_cast<ZVBackgroundModetag>(bkMode), bkColor, gen};
}

// The named style is copied over the general style, from which chart and diagram styles inherit.
// An unknown tag leaves the style as it was and logs a warning, where tag 31 appears as
// 0x0000001F.
void ChunkerState::applyNamedStyleByTagId(std::uint32_t tagId) {
  if (const zvt::BasicStyle* named = styleMap().getStyleByTagId(tagId)) {
    generalStyle_.copy(*named, true);
    return;
  }
  char id[16];
  std::snprintf(id, sizeof id, "%08X", tagId);
  logWarning(std::string("Named style not found: tag id=0x") + id);
}

const zvt::CharStyle* ChunkerState::namedCharStyle(std::uint32_t tagId) { return styleMap().getStyleByTagId(tagId); }

bool ChunkerState::textConcealed() {
  const zvt::Font* font = style().font();
  return redactions.redacted() || (font && font->isHidden()) || inHiddenGroup();
}

// Modes 17 to 21 are modes 1 to 5 with the existing clip kept: 18 gives mode 2 and sets keepClip,
// while plain 2 clears it. Other values change neither field.
void ChunkerState::setClipMode(std::uint32_t mode) {
  if (mode >= 1 && mode <= 5) {
    clipMode = mode;
    keepClip = false;
  } else if (mode >= 17 && mode <= 21) {
    clipMode = mode - 16;
    keepClip = true;
  }
}

std::shared_ptr<zvt::RenderEffect> ChunkerState::startRenderEffect(std::uint32_t id) {
  // The map shares the effect with the brushes that use it, so replacing it leaves theirs alive.
  auto effect = std::make_shared<zvt::RenderEffect>(id);
  renderEffects_[id] = effect;
  currentRenderEffect = effect;
  return effect;
}

std::shared_ptr<zvt::RenderEffect> ChunkerState::renderEffect(std::uint32_t id) const {
  const auto found = renderEffects_.find(id);
  return found == renderEffects_.end() ? nullptr : found->second;
}

// --- The pending filled rectangle ----------------------------------------------------------------------------

inline constexpr ColorRef kHatchedColor = 0x10000000;
inline constexpr std::uint32_t kFilledRectHatch = 6;

// Joins a rectangle to the pending one if the colour matches and the union is itself a rectangle.
// Otherwise the pending one is drawn and the new one takes its place. The comparisons expect top
// not above bottom in value, and left not above right.
void ChunkerState::addFilledRect(const GDIRECTtag& rect, ColorRef record) {
  // The colour is the palette's as the rectangle comes; the hatch bit rides above it.
  const ColorRef color = (record & kHatchedColor) | zvt::resolveColor(record & ~kHatchedColor, palette());
  if (pendingRect_ && pendingColor_ == color) {
    GDIRECTtag& pending = *pendingRect_;
    // Same left and right, touching or overlapping vertically: a pending 0..100 by 0..20 and a new
    // 0..100 by 20..40 become 0..100 by 0..40. With a gap between them they stay apart.
    if (rect.left == pending.left && rect.right == pending.right && pending.top <= rect.bottom &&
        pending.bottom >= rect.top) {
      pending.top = std::min(pending.top, rect.top);
      pending.bottom = std::max(pending.bottom, rect.bottom);
      return;
    }
    // The same test turned on its side, for neighbours in one row.
    if (rect.top == pending.top && rect.bottom == pending.bottom && pending.left <= rect.right &&
        rect.left <= pending.right) {
      pending.left = std::min(pending.left, rect.left);
      pending.right = std::max(pending.right, rect.right);
      return;
    }
  }
  // Must come before the new values are stored, since the flush draws with the pending colour.
  flushFilledRect();
  pendingRect_ = rect;
  pendingColor_ = color;
}

void ChunkerState::flushFilledRect() {
  if (!pendingRect_) return;
  const GDIRECTtag rect = *pendingRect_;
  // Cleared before the transform is asked for: announcing a change of it hands out the drawing interface, which
  // flushes again.
  pendingRect_.reset();
  const zvt::TransformStack* transform = currentTransform();
  if (!vect_) return;
  // The brush is kept in a member, so the pointer given to the output does not refer to a local of
  // this call. The assignment clears what the previous rectangle left.
  zvt::Brush& brush = filledRectBrush_ = zvt::Brush{};
  if (pendingColor_ & kHatchedColor) {
    brush.setHatchedBrush(pendingColor_ & ~kHatchedColor, static_cast<zvt::HatchStyle>(kFilledRectHatch));
  } else {
    brush.setSolidBrush(pendingColor_);
  }
  vect_->rect(rect.left, rect.top, rect.right, rect.bottom, nullptr, &brush, transform);
}

// Handing out an output interface means that something is about to be drawn, so the pending
// rectangle goes ahead of it. The other three getters do the same.
zvt::ZVVect* ChunkerState::vect() {
  flushFilledRect();
  // A symbol that only withheld text uses is never shown: nothing of its definition may reach an output.
  return symbolWithheld ? nullptr : vect_;
}
zvt::ZVText* ChunkerState::text() {
  flushFilledRect();
  // A symbol's definition draws only when a frame uses it, from the drawing calls it kept, which hold no text: text
  // set inside it would stand at the definition's place, which is on no page.
  return in(Scope::Symbol) ? nullptr : text_;
}
zvt::ZVChart* ChunkerState::chart() {
  flushFilledRect();
  return chart_;
}
zvt::ZVSmartArt* ChunkerState::smartArt() {
  flushFilledRect();
  return smartArt_;
}

// --- Symbols, paths, saved states ----------------------------------------------------------------------------

void ChunkerState::beginSymbol(const GDIRECTtag& rect) {
  if (in(Scope::Symbol)) throw Exception(Result::BadState, "ChunkerState::beginSymbol(): Already in a symbol");
  // Flushed while the scope is still off, so a rectangle from outside is drawn with the page's
  // transform, not the symbol's.
  flushFilledRect();
  set(Scope::Symbol);
  symbolTransforms_.reset();
  // With the notes emptied, an unmatched pop inside the symbol finds nothing to undo.
  symbolPushes_.clear();
  if (xIsLeft_ || yIsUp_) {
    // The symbol is mirrored within its own rectangle, along the same axes as the page.
    const SOTRANSFORMtag flip = zvt::PageTransform::mirror(rect, xIsLeft_, yIsUp_);
    if (xIsLeft_) symbolTransforms_.setXDirection(-1);
    if (yIsUp_) symbolTransforms_.setYDirection(-1);
    symbolTransforms_.pushTransforms(std::span(&flip, 1));
  }
  updateCurrentTransform();
}

void ChunkerState::endSymbol() {
  if (!in(Scope::Symbol)) throw Exception(Result::BadState, "ChunkerState::endSymbol(): Not in a symbol");
  // The last rectangle of the symbol has to go out before the scope ends and before withholding is
  // lifted, while the symbol's transform is still current.
  flushFilledRect();
  set(Scope::Symbol, false);
  symbolWithheld = false;
  updateCurrentTransform();
}

// Each path adds one push, even an empty one, so endPath() can undo exactly one.
void ChunkerState::beginPath(std::span<const SOTRANSFORMtag> transforms) {
  ++pathDepth;
  pushGeneralTransforms(transforms);
}

void ChunkerState::endPath() {
  if (pathDepth < 0) return;
  --pathDepth;
  popGeneralTransforms();
}

// Carries over only the page transforms with their push notes and the general style. Scopes, clip
// mode, change flags and the sent copies are not part of it, which makes this the exact extent of
// saveState() and restoreState().
void ChunkerState::copyFrom(const ChunkerState& other) {
  objectTransforms_ = other.objectTransforms_;
  generalTransforms_ = other.generalTransforms_;
  flipTransforms_ = other.flipTransforms_;
  generalPushes_ = other.generalPushes_;
  // The copies keep the chain of this state, not the other's.
  generalTransforms_.setParent(&flipTransforms_);
  objectTransforms_.setParent(&generalTransforms_);
  generalStyle_.copy(other.generalStyle_, false);
  updateCurrentTransform();
}

// One level only: a second save before a restore throws, since it would overwrite the first. The
// copy is a complete state object with its own transform chain.
void ChunkerState::saveState() {
  if (savedState_) throw Exception(Result::BadArgument, "Nested calls to ChunkerState::saveState() are not allowed");
  savedState_ = std::make_unique<ChunkerState>(component, dispatcher);
  savedState_->copyFrom(*this);
}

void ChunkerState::restoreState() {
  if (!savedState_) return;
  flushFilledRect();
  // Only what differs from the saved copy is announced again; a flag already raised stays raised.
  objectChanged_ = objectChanged_ || !objectTransforms_.equals(savedState_->objectTransforms_);
  generalChanged_ = generalChanged_ || !generalTransforms_.equals(savedState_->generalTransforms_);
  flipChanged_ = flipChanged_ || !flipTransforms_.equals(savedState_->flipTransforms_);
  // Moving the copy out leaves the member empty, so another saveState() is allowed afterwards.
  const std::unique_ptr<ChunkerState> saved = std::move(savedState_);
  copyFrom(*saved);
}

// --- Text anchors --------------------------------------------------------------------------------------------

void ChunkerState::beginTextAtPoint(const SOTEXTATPOINTtag& anchor) {
  // The anchor is stored for the calls that come while the scope is on. The end call returns a
  // copy and clears only the scope, and the other two anchor kinds work alike.
  textAtPoint = anchor;
  set(Scope::TextAtPoint);
}
SOTEXTATPOINTtag ChunkerState::endTextAtPoint() {
  set(Scope::TextAtPoint, false);
  return textAtPoint;
}
void ChunkerState::beginTextAtDPoint(const SOTEXTATDPOINTtag& anchor) {
  textAtDPoint = anchor;
  set(Scope::TextAtDPoint);
}
SOTEXTATDPOINTtag ChunkerState::endTextAtDPoint() {
  set(Scope::TextAtDPoint, false);
  return textAtDPoint;
}
void ChunkerState::beginCPTextAtPoint(const SOCPTEXTATPOINTtag& anchor) {
  cpTextAtPoint = anchor;
  set(Scope::CPTextAtPoint);
}
SOCPTEXTATPOINTtag ChunkerState::endCPTextAtPoint() {
  set(Scope::CPTextAtPoint, false);
  return cpTextAtPoint;
}

// --- Chart and diagram scopes --------------------------------------------------------------------------------

void ChunkerState::beginChartScope(Scope scope) {
  set(scope);
  // Each element inside a chart starts with a clean style, so nothing set for the element before
  // it carries over. The chart scope itself does not touch it.
  if (scope != Scope::Chart) chartElementStyle_.reset();
  if (scope == Scope::Series) {
    // Type and axes belong to one series; left in place, they would pass to the next series that
    // sets none.
    seriesType = seriesClass = 0;
    seriesPlotAxis.reset();
    seriesCatAxis.reset();
  }
  updateCurrentStyle();
}

void ChunkerState::endChartScope(Scope scope) {
  set(scope, false);
  updateCurrentStyle();
}

void ChunkerState::addToSeriesName(std::span<const std::uint16_t> characters) {
  // Creating the name even for an empty run tells a series with an empty name from one with no
  // name at all.
  if (!seriesName) seriesName.emplace();
  seriesName->append(characters.begin(), characters.end());
}

void ChunkerState::endSeriesName() {
  // With no name gathered, no call is made; an empty one is reported as a null pointer with length
  // 0. The name is dropped in either case, so the next series starts without one.
  if (zvt::ZVChart* named = chart(); named && seriesName) {
    const auto* text = reinterpret_cast<const unsigned short*>(seriesName->data());
    named->seriesName(seriesName->empty() ? nullptr : text, static_cast<unsigned int>(seriesName->size()));
  }
  seriesName.reset();
}

void ChunkerState::beginLabel() {
  set(Scope::Label);
  labelText.clear();
  labelConcealed = false;
  // Only the label's own settings go; what it does not set then comes from the chart element
  // style.
  labelStyle_.reset();
  updateCurrentStyle();
  labelStart = currentItemId();
  labelFormat = kNone;
  labelFormatReference = 0;
  dataLabelFlags = 0;
  dataLabelAngle.reset();
  set(Scope::LabelHasDatum, false);
}

// The checks come before the style reset and the scope change, so a refused call leaves the state
// as it was. Nodes and auxiliaries both need an open diagram but do not exclude each other.
void ChunkerState::beginDiagramScope(Scope scope) {
  const auto fail = [](const char* message) { throw Exception(Result::BadState, message); };
  switch (scope) {
    case Scope::Diagram:
      if (in(Scope::Diagram)) fail("Already in a diagram");
      diagramStyle_.reset();
      break;
    case Scope::Node:
      if (!in(Scope::Diagram)) fail("Not in a diagram");
      if (in(Scope::Node)) fail("Already in a node");
      nodeStyle_.reset();
      break;
    case Scope::DiagramAux:
      if (!in(Scope::Diagram)) fail("Not in a diagram");
      if (in(Scope::DiagramAux)) fail("Already in a diagram auxiliary");
      diagramAuxStyle_.reset();
      break;
    default: break;
  }
  set(scope);
  updateCurrentStyle();
}

// Only the named scope is cleared. A node flag left on after its diagram ends has no effect on the
// style, because updateCurrentStyle() looks at it only inside a diagram.
void ChunkerState::endDiagramScope(Scope scope) {
  const char* message = scope == Scope::Diagram ? "Not in a diagram"
                        : scope == Scope::Node  ? "Not in a node"
                                                : "Not in a diagram auxiliary";
  if (!in(scope)) throw Exception(Result::BadState, message);
  set(scope, false);
  updateCurrentStyle();
}

// --- Reporting -----------------------------------------------------------------------------------------------

std::string ChunkerState::position() const {
  // Run and index in hexadecimal, at least four digits each: run 18 and index 171 give 0012-00AB.
  // Even eight digits on both sides fit the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%04X-%04X", dispatcher.currentRun(), dispatcher.currentIndex());
  return text;
}

void ChunkerState::logWarning(std::string_view message) const {
  component.logWarning(std::string(message) + " at change item " + position());
}

void ChunkerState::logError(std::string_view message) const {
  component.logError(std::string(message) + " at change item " + position());
}

void ChunkerState::addPosition(Exception& failure) const {
  failure.addContext("During processing of change item " + position());
}

// Reads the directions without the header check, so before a header it is a scaling by 1 in both
// axes.
zvt::Matrix ChunkerState::pageMirror() const { return zvt::Matrix::scaling(xDir_, yDir_); }

// The point is a copy, and currentPosition is read but not moved; advancing it is left to the
// caller.
GDIPOINTtag ChunkerState::relate(GDIPOINTtag point) const {
  relate(std::span(&point, 1), currentPosition);
  return point;
}

// In relative mode each point is an offset from the one before it, already made absolute: from
// (10,10), the run (5,0), (0,5) becomes (15,10), (15,15). Sums saturate instead of overflowing,
// and in absolute mode the run is left unchanged.
void ChunkerState::relate(std::span<GDIPOINTtag> run, GDIPOINTtag from) const {
  if (!relativePoints) return;
  for (GDIPOINTtag& point : run) {
    point = {zvt::addSat(from.x, point.x), zvt::addSat(from.y, point.y)};
    from = point;
  }
}

}  // namespace chunkertovector
