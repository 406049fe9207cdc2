// The display road's pipeline: the format switch as source, the chunk stream component, the chart and diagram
// components beside each other, the vector reducer and the screen back end as sink. It sets their parameters, runs
// the drawing one chunk of work at a time onto a drawing layer, keeps the three interfaces that the display asks
// afterwards (stream queries, hotspots, text lookup) and collects what the components log.
//
// The layer is a component parameter only for the length of one step, so that no component keeps it between steps.
#pragma once

#include <cstdint>
#include <memory>

#include "abi/Display.h"
#include "garvel/display/DAParameterMap.h"
#include "garvel/interfaces/ZVChunkerInfo.h"
#include "garvel/interfaces/ZVTextInfo.h"
#include "garvel/interfaces/ZVVectorHotspots.h"
#include "zvt/base/Log.h"
#include "zvt/device/GdiLayer.h"
#include "zvt/pipeline/GenInfo.h"
#include "zvt/pipeline/Pipeline.h"

namespace zvt {

/// The parameters that the display pipeline sets.
enum class DisplayParameter : std::uint32_t {
  ChunkStream = 0x1C010010,
  StartItem = 0x1C010011,
  GenInfoBlock = 0x1C010040,
  Layer = 0x1C020010,
  UpdateRect = 0x1C020011,
  DrawToRectRequest = 0x1C020012,
  Quality = 0x1C020030,
  DiscardCharts = 0x1C020050,
};

/// Passes each entry to GlobalSettings::displayListener as it is logged, while one is set: a host may set it or
/// take it away between any two messages.
class ListenerLog final : public Log {
public:
  void log(Severity severity, std::string_view message) override;
};

class VectorPipeline {
public:
  static constexpr int kFullQuality = 100;
  static constexpr int kLowQuality = 25;

  VectorPipeline(GenInfo& genInfo, std::uint32_t startItem);
  VectorPipeline(const VectorPipeline&) = delete;
  VectorPipeline& operator=(const VectorPipeline&) = delete;
  /// Destroys the components before the log they write to.
  ~VectorPipeline();

  std::uint32_t startItem() const { return startItem_; }
  int quality() const { return quality_; }
  void setQuality(int quality) { quality_ = quality; }
  void setDrawToRectRequest(ZQRDDRAWTORECTtag* request) { drawToRectRequest_ = request; }

  /// The first step of a drawing pass: builds and creates the components on first use.
  std::uint32_t processFirstChunk(GdiLayer& layer, const GDIRECTtag* updateRect);
  std::uint32_t processNextChunk(GdiLayer& layer);
  void setUpdateRect(const GDIRECTtag* rect);
  /// Ends the components' life, with the layer available to them.
  void destroy(GdiLayer& layer);

  ZVChunkerInfo* chunkerInfo() const { return chunkerInfo_; }
  ZVVectorHotspots* hotspots() const { return hotspots_; }
  ZVTextInfo* textInfo() const { return textInfo_; }
  /// What the components logged.
  const SimpleLog& log() const { return log_; }
  /// The parameters that the components receive.
  const ParameterMap& parameters() { return pipeline_.parameters(); }

private:
  void buildPipeline();
  /// Runs `step` with the layer set as a parameter, clearing it again on every way out.
  template <typename Step>
  std::uint32_t withLayer(GdiLayer& layer, Step&& step);

  int quality_ = kFullQuality;
  GenInfo& genInfo_;
  std::uint32_t startItem_;
  ZQRDDRAWTORECTtag* drawToRectRequest_ = nullptr;
  GDIRECTtag updateRect_;
  /// Over the document's options when the host names them; it outlives the pipeline that uses it.
  std::unique_ptr<DAParameterMap> parameterMap_;
  SimpleLog log_;
  /// Tells the host's display listener what the components log, when a host has set one.
  ListenerLog listenerLog_;
  Pipeline pipeline_;
  ZVChunkerInfo* chunkerInfo_ = nullptr;
  ZVVectorHotspots* hotspots_ = nullptr;
  ZVTextInfo* textInfo_ = nullptr;
};

}  // namespace zvt
