// The drawing state of one open section of the chunk stream. Every item handler receives it; it keeps what the
// items before have set (transforms, styles, pens and brushes, scopes of charts, diagrams, labels and symbols, the
// pending filled rectangle, the polygon being gathered) and answers the ZVChunkerInfo queries for the section.
//
// Transforms form one chain: the object stack's parent is the general stack, whose parent is the flip stack. A
// drawing call gets the whole chain (null when it is the identity). Changes are announced to the drawing interface
// only from currentTransform(), and only for a stack that differs from what it was last told.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "abi/Cells.h"
#include "abi/ChartRecords.h"
#include "abi/Chunk.h"
#include "abi/ChunkRecords.h"
#include "abi/HostUtility.h"
#include "abi/Linkage.h"
#include "garvel/component/chunkertovector/ConcealedText.h"
#include "garvel/interfaces/ZVChart.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVSmartArt.h"
#include "garvel/interfaces/ZVText.h"
#include "garvel/interfaces/ZVVect.h"
#include "zvt/base/Saturate.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/geometry/VRect.h"
#include "zvt/stream/ChunkerDispatcher.h"
#include "zvt/stream/ChunkerStyleMap.h"
#include "zvt/style/Brush.h"
#include "zvt/style/Pen.h"
#include "zvt/style/RenderEffect.h"
#include "zvt/style/Style.h"

/// Releases an entry of a section's number-format cache: unlocks and frees the movable memory whose handle the
/// entry starts with, and answers what the free answered. The host calls it as entries leave the cache.
GARVEL_ENTRY std::uint32_t C2MFreeNumFormats(void* entry);

namespace chunkertovector {

class ChunkerToVector;

/// The scopes that the section's items open and close, as bits of one word.
enum class Scope : std::uint32_t {
  ClipCollection = 0x2,
  Diagram = 0x4,
  DiagramAux = 0x8,
  Node = 0x10,
  ConstraintOrRule = 0x20,
  TextAtPoint = 0x40,
  TextAtDPoint = 0x80,
  CPTextAtPoint = 0x100,
  QuickStyle = 0x200,
  ChartTitle = 0x400,
  SeriesData = 0x800,
  CategoryData = 0x1000,
  CategoryNames = 0x2000,
  Label = 0x4000,
  Legend = 0x8000,
  Axis = 0x10000,
  LabelHasDatum = 0x20000,
  Chart = 0x40000,
  Series = 0x80000,
  Category = 0x100000,
  SeriesBubbleSize = 0x200000,
  SeriesLabels = 0x400000,
  SeriesName = 0x800000,
  Symbol = 0x1000000,
  TextFrameScan = 0x2000000,
  SectionStart = 0x4000000,
  StyleInSeriesLabels = 0x8000000,
};

/// The scopes inside which text, numbers and cells are chart data.
inline constexpr std::uint32_t kDatumScopes = 0x800 | 0x1000 | 0x2000 | 0x200000 | 0x400000;

class ChunkerState final : public zvt::ZVChunkerInfo {
public:
  ChunkerState(ChunkerToVector& component, zvt::ChunkerDispatcher& dispatcher);
  ~ChunkerState();
  ChunkerState(const ChunkerState&) = delete;
  ChunkerState& operator=(const ChunkerState&) = delete;

  void reset();

  // Scopes.
  bool in(Scope scope) const { return (flags & static_cast<std::uint32_t>(scope)) != 0; }
  bool inAny(std::uint32_t scopes) const { return (flags & scopes) != 0; }
  void set(Scope scope, bool on = true);

  // ZVChunkerInfo.
  unsigned int currentItemId() const override;
  zvt::Range<unsigned int> accRange() const override;
  unsigned int compatibilityOptions() const override { return settings.compatibilityOptions; }
  unsigned int dateBase() const override { return settings.dateBase; }
  unsigned int dateBaseFlags() const override { return settings.dateBaseFlags; }
  unsigned int wpGridLinePitch() const override { return settings.gridLinePitch; }
  unsigned int wpGridCharSpace() const override { return settings.gridCharSpace; }
  unsigned int vertGridFlags() const override { return settings.vertGridFlags; }
  unsigned int horzGridFlags() const override { return settings.horzGridFlags; }
  const GDIRECTtag& vectorBoundingRect() const override;
  unsigned int vectorHDPI() const override;
  unsigned int vectorVDPI() const override;
  bool autoDPI() const override;
  int xDir() const override;
  int yDir() const override;
  bool xIsLeft() const override;
  bool yIsUp() const override;
  unsigned int vectorImageFlags() const override;
  const zvt::Brush& vectorBackgroundBrush() const override;
  zvt::Palette* palette() const override;
  unsigned int formatNumber(double value, unsigned int format, unsigned short* buffer, unsigned int size,
                            unsigned int* color, unsigned int* extra) const override;

  /// The open groups' transform times the object transform, from the copies last announced, so that a component's
  /// text goes where the roads draw its shapes (zvt::GroupTransform).
  zvt::Matrix groupMatrix() const { return sentGeneral_.ownMatrix() * sentObject_.ownMatrix(); }

  // Transforms.
  void setVectorHeader(const SOVECTORHEADERtag& header, bool automatic);
  void updateCurrentTransform();
  const zvt::TransformStack* currentTransform();
  void pushGeneralTransforms(std::span<const SOTRANSFORMtag> transforms);
  void popGeneralTransforms();
  void setObjectTransforms(std::span<const SOTRANSFORMtag> transforms);
  const zvt::TransformStack& flipStack() const { return flipTransforms_; }
  const zvt::TransformStack& generalStack() const { return generalTransforms_; }
  const zvt::TransformStack* symbolStack() const;

  // Groups. A hidden group, and every group inside one, produces no output: no drawing, and no link either.
  void openGroup(bool hidden) { hiddenGroups_ += hiddenGroups_ > 0 || hidden ? 1 : 0; }
  void closeGroup() { hiddenGroups_ -= hiddenGroups_ > 0 ? 1 : 0; }
  bool inHiddenGroup() const { return hiddenGroups_ > 0; }

  // Styles, pens and brushes.
  zvt::InheritingStyle& updateCurrentStyle();
  zvt::InheritingStyle& style() { return *currentStyle_; }
  const zvt::Pen* pen() const;
  const zvt::Brush* brush() const;
  zvt::ChunkerStyleMap& styleMap();
  zvt::BrushContext brushContext() const;
  void applyNamedStyleByTagId(std::uint32_t tagId);
  const zvt::CharStyle* namedCharStyle(std::uint32_t tagId);
  /// Whether the text items here are concealed: under a redaction, in hidden type by the current style, or inside a
  /// hidden group, whose chart hands its component no names.
  bool textConcealed();

  void setClipMode(std::uint32_t mode);
  std::shared_ptr<zvt::RenderEffect> startRenderEffect(std::uint32_t id);
  std::shared_ptr<zvt::RenderEffect> renderEffect(std::uint32_t id) const;
  void endRenderEffect() { currentRenderEffect = nullptr; }

  // The pending filled rectangle: drawn before any other call reaches the drawing interface, and before the
  // transform changes, so that it is drawn under the transform in force when it came.
  void addFilledRect(const GDIRECTtag& rect, ColorRef color);
  void flushFilledRect();
  /// The drawing interface, with any pending filled rectangle drawn first; null when none is bound.
  zvt::ZVVect* vect();

  // Symbols, paths, saved states.
  void beginSymbol(const GDIRECTtag& rect);
  void endSymbol();
  void beginPath(std::span<const SOTRANSFORMtag> transforms);
  void endPath();
  void saveState();
  void restoreState();

  // Text anchors.
  void beginTextAtPoint(const SOTEXTATPOINTtag& anchor);
  SOTEXTATPOINTtag endTextAtPoint();
  void beginTextAtDPoint(const SOTEXTATDPOINTtag& anchor);
  SOTEXTATDPOINTtag endTextAtDPoint();
  void beginCPTextAtPoint(const SOCPTEXTATPOINTtag& anchor);
  SOCPTEXTATPOINTtag endCPTextAtPoint();

  // Chart and diagram scopes.
  void beginChartScope(Scope scope);
  void endChartScope(Scope scope);
  void beginLabel();
  /// A series name may come in several runs, of text, labels and cells: their visible text is gathered and told to
  /// the chart once, when the name ends, and a name of no visible run leaves the series its default name.
  void addToSeriesName(std::span<const std::uint16_t> characters);
  void endSeriesName();
  void beginDiagramScope(Scope scope);
  void endDiagramScope(Scope scope);

  // Reporting, with the position in the stream.
  void logWarning(std::string_view message) const;
  void logError(std::string_view message) const;
  /// Adds the position to a failure on its way out of the section; its caller reports it.
  void addPosition(zvt::Exception& failure) const;
  std::string position() const;

  /// The settings of sheet `index` as the host gives them, asked once for each sheet until the next reset; null
  /// outside 0 to 65535.
  const DUSSSECTIONPARAMStag* getSSSectionParams(std::int64_t index);

  /// With relative points on, a point of the current-position family is an offset from the current position;
  /// else it stands as it is.
  GDIPOINTtag relate(GDIPOINTtag point) const;
  /// A run of such points, each an offset from the one before it and the first from `from`, made absolute in place.
  void relate(std::span<GDIPOINTtag> run, GDIPOINTtag from) const;
  /// The page's mirror of the document's axes, for text that stands over a mirrored place unmirrored
  /// (zvt::VRect::transform). The identity on a page that mirrors neither axis.
  zvt::Matrix pageMirror() const;

  // The interfaces below, each null when not bound. Any pending filled rectangle is drawn before one is handed out.
  zvt::ZVText* text();
  zvt::ZVChart* chart();
  zvt::ZVSmartArt* smartArt();

  ChunkerToVector& component;
  zvt::ChunkerDispatcher& dispatcher;
  ZQRDGENINFOtag* gen = nullptr;
  /// start_vector_section has been sent, so end_vector_section is owed.
  bool vectorStarted = false;

  std::uint32_t flags = 0;
  std::uint32_t charset = 0;

  /// What the section-level items set, which the queries answer.
  struct Settings {
    std::uint32_t sectionNumber = 0;
    std::uint32_t compatibilityOptions = 0;
    std::uint32_t dateBase = 0;
    std::uint32_t dateBaseFlags = 0;
    std::uint32_t gridLinePitch = 0;
    std::uint32_t gridCharSpace = 0;
    std::uint32_t vertGridFlags = 0;
    std::uint32_t horzGridFlags = 0;
  } settings;
  std::array<std::uint32_t, 3> cellRefInfo{kNone, kNone, kNone};

  // Pens, brushes and modes.
  std::optional<zvt::Pen> labelPen;
  std::optional<zvt::Brush> labelBrush;
  bool penChangeEnabled = false;
  std::uint32_t bkMode = 1;
  ColorRef bkColor = 0xFFFFFF;
  std::uint32_t polyFillMode = 1;
  bool relativePoints = false;
  bool paletteSeen = false;
  std::uint32_t clipMode = 0;
  bool keepClip = false;
  /// A path of a clip region is open: its drawing records build the clip.
  bool inClipPath = false;
  int pathDepth = -1;
  /// The groups that group records have opened and not yet closed.
  int openGroups = 0;
  std::shared_ptr<zvt::RenderEffect> currentRenderEffect;

  // Positions and anchors.
  GDIPOINTtag currentPosition{};
  SOTEXTATPOINTtag textAtPoint{};
  SOTEXTATDPOINTtag textAtDPoint{};
  SOCPTEXTATPOINTtag cpTextAtPoint{};

  // Chart and label scratch.
  SOCHARTFRAMEtag plotFrame{};
  std::uint32_t plotFrameFlags = 0;
  SOCHARTFRAMEtag legendFrame{};
  std::uint32_t legendFrameFlags = 0;
  SOTITLEtag title{};
  std::uint32_t labelFormat = kNone;
  std::uint32_t labelFormatReference = 0;
  std::uint32_t graphType = 0, graphSubtype = 0, graphForm = 0, graphClass = 0;
  bool subtypeSet = false, formSet = false;
  std::uint32_t seriesType = 0, seriesClass = 0;
  std::optional<std::uint32_t> seriesPlotAxis, seriesCatAxis;
  std::uint32_t dataLabelFlags = 0;
  std::optional<std::int32_t> dataLabelAngle;
  zvt::WString labelText;
  bool labelConcealed = false;             ///< The open label's text, or some of it, is concealed.
  std::optional<zvt::WString> seriesName;  ///< The open series name's visible text, once some was given.
  /// Each symbol that the section's text uses from the first symbol on, and whether a use of it shows: read once a
  /// section, when its first symbol begins.
  std::optional<std::map<ItemId, bool>> symbolUses;
  /// The open symbol's every use is withheld: its definition reaches no drawing interface.
  bool symbolWithheld = false;
  ConcealedText redactions;  ///< Follows the redaction items alone; the style keeps the hidden type.
  ItemId labelStart = kNoItem;

  // Diagram and tag values.
  std::uint32_t argumentKind = 0;
  std::optional<std::uint32_t> pendingAttrValue;
  std::uint32_t quickStyleId = 0;
  std::array<std::uint32_t, 2> colorStyleWords{};
  ItemId textStart = kNoItem;
  std::uint32_t hyperlinkCount = 0;

  // The polygon being gathered.
  std::uint32_t polyType = 0;
  std::vector<GDIPOINTtag> polyPoints;
  bool newSubPolygon = true;

  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

private:
  void requireHeader() const;
  void copyFrom(const ChunkerState& other);

  /// The open groups from the outermost hidden one in; 0 outside every hidden group. The innermost open group is
  /// one of them whenever there are any, so an end of group always closes one of them first.
  std::uint32_t hiddenGroups_ = 0;
  zvt::ZVVect* vect_ = nullptr;
  zvt::ZVText* text_ = nullptr;
  zvt::ZVChart* chart_ = nullptr;
  zvt::ZVSmartArt* smartArt_ = nullptr;

  SOVECTORHEADERtag header_{};
  bool headerAvailable_ = false;
  bool autoDPI_ = false;
  zvt::ZVTBrush backgroundBrush_;
  int xDir_ = 1, yDir_ = 1;
  bool xIsLeft_ = false, yIsUp_ = false;

  zvt::TransformStack flipTransforms_;
  zvt::TransformStack generalTransforms_;
  zvt::TransformStack objectTransforms_;
  zvt::TransformStack symbolTransforms_;
  zvt::TransformStack sentObject_, sentGeneral_, sentFlip_;
  const zvt::TransformStack* currentTransformStack_ = nullptr;
  bool objectChanged_ = true, generalChanged_ = true, flipChanged_ = true;
  /// How many transforms each general push put on its stack, so that a pop takes them off again.
  std::vector<int> generalPushes_, symbolPushes_;

  zvt::BasicStyle basicStyle_{false};
  zvt::InheritingStyle generalStyle_, diagramStyle_, nodeStyle_, diagramAuxStyle_, chartElementStyle_, labelStyle_;
  zvt::InheritingStyle* currentStyle_ = &generalStyle_;
  std::unique_ptr<zvt::ChunkerStyleMap> styleMap_;

  std::map<std::uint32_t, std::shared_ptr<zvt::RenderEffect>> renderEffects_;
  /// The host's cache of what it has made of number formats, kept for the section and emptied on each reset.
  UTCACHE numberFormatCache_ = 0;
  std::vector<std::unique_ptr<DUSSSECTIONPARAMStag>> sheetSettings_;

  std::optional<GDIRECTtag> pendingRect_;
  ColorRef pendingColor_ = kNone;
  /// The brush of the last filled rectangle. A symbol that the rectangle is drawn in refers to it until its end.
  zvt::Brush filledRectBrush_;

  std::unique_ptr<ChunkerState> savedState_;
};

}  // namespace chunkertovector
