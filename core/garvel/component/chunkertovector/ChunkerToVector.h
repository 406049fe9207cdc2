// The chunk stream component: it takes vector sections of a host's chunk stream one at a time (a start, data runs,
// an end), dispatches each change item and record to its handler, and so drives the drawing, text, chart and
// diagram interfaces bound below it. Every component below asks it about the section being read.
//
// Sections nest, as an embedded document walked inside a section opens another: the open sections form a stack,
// and everything goes to the top one. Speaker-notes sections are not drawn: they go to the host's notes sink.
#pragma once

#include <memory>
#include <vector>

#include "garvel/interfaces/GroupTransform.h"
#include "garvel/interfaces/ZVChart.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVChunkerSection.h"
#include "garvel/interfaces/ZVGenContext.h"
#include "garvel/interfaces/ZVNotesSink.h"
#include "garvel/interfaces/ZVSmartArt.h"
#include "garvel/interfaces/ZVText.h"
#include "garvel/interfaces/ZVVect.h"
#include "zvt/pipeline/Component.h"
#include "zvt/stream/ChunkerDispatcher.h"

namespace chunkertovector {

class ChunkerState;

/// The component's parameter: the host object behind the host's handle.
inline constexpr std::uint32_t kHostHandleParameter = 0x1C010041;

class ChunkerToVector final : public zvt::ComponentImpl,
                              public zvt::ZVChunkerSection,
                              public zvt::ZVChunkerInfo,
                              public zvt::GroupTransform {
public:
  ChunkerToVector(const zvt::ComponentInfo& info, zvt::ComponentContext& context);
  ~ChunkerToVector() override;

  std::uint32_t attach() override;
  std::uint32_t parameterChanged(std::uint32_t id) override;
  std::uint32_t destroy() override;

  // ZVChunkerSection.
  unsigned int startChunkerSection(unsigned long long document, unsigned long long dataAccess, void* chunks,
                                   unsigned int type, unsigned int section, unsigned int flags,
                                   const unsigned short* name, unsigned int run, unsigned int changeItem) override;
  unsigned int chunkerDataRun(void* chunks, unsigned int run, unsigned int changeItem) override;
  unsigned int endChunkerSection(void* chunks) override;

  /// Replays a tag in the top section; false with none open.
  bool processTag(std::uint32_t tag, std::uint32_t instance, bool leaveOutBegin, bool leaveOutEnd);
  /// Dispatches up to an item of this kind in the top section; true when it was reached.
  bool processToChangeItem(std::uint32_t kind);

  // ZVChunkerInfo: the top section's answers, or the defaults with none open.
  unsigned int currentItemId() const override;
  zvt::Range<unsigned int> accRange() const override;
  unsigned int compatibilityOptions() const override;
  unsigned int dateBase() const override;
  unsigned int dateBaseFlags() const override;
  unsigned int wpGridLinePitch() const override;
  unsigned int wpGridCharSpace() const override;
  unsigned int vertGridFlags() const override;
  unsigned int horzGridFlags() const override;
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

  // GroupTransform: the top section's, the identity with none open.
  zvt::Matrix groupMatrix() const override;

  zvt::ZVGenContext* genContext() const { return genContext_; }
  zvt::ZVVect* vect() const { return vect_; }
  zvt::ZVText* text() const { return text_; }
  zvt::ZVChart* chart() const { return chart_; }
  zvt::ZVSmartArt* smartArt() const { return smartArt_; }
  void* hostHandle() const { return hostHandle_; }
  std::size_t openSections() const { return instances_.size(); }

private:
  struct Instance;

  Instance* top() const { return instances_.empty() ? nullptr : instances_.back().get(); }
  /// The top section's answer to a query, or the fallback with none open.
  template <typename Answer, typename Fallback>
  Answer ask(Answer (ChunkerState::*query)() const, Fallback fallback) const;
  void popInstance();
  /// The general-information block of the bound generation context, or null.
  ZQRDGENINFOtag* block() const;

  zvt::ZVGenContext* genContext_ = nullptr;
  zvt::ZVVect* vect_ = nullptr;
  zvt::ZVText* text_ = nullptr;
  zvt::ZVChart* chart_ = nullptr;
  zvt::ZVSmartArt* smartArt_ = nullptr;
  zvt::ZVNotesSink* notesSink_ = nullptr;
  std::vector<std::unique_ptr<Instance>> instances_;
  bool notesMode_ = false;
  void* hostHandle_ = nullptr;
};

/// The component's information record.
const zvt::ComponentInfoImpl& chunkerToVectorInfo();

}  // namespace chunkertovector
