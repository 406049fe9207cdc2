// How components find each other's interfaces: every interface is bound as (port, protocol, interface id).
#pragma once

#include <cstdint>

/// The side of a component on which an interface lives.
enum class ZVComponentPorttag : std::uint32_t {
  Side1 = 1,  ///< Side ports of the export road.
  Side2 = 2,
  Upstream = 10,    ///< Facing the stage before: it drives us here, and we bind what it publishes on Downstream.
  Downstream = 11,  ///< Facing the stage after: we bind what it publishes on Upstream.
  Owner = 12,       ///< Queried directly by the owner of the pipeline.
};

enum class ZVProtocoltag : std::uint32_t { Zvt = 0xF040 };

/// The interface numbers. Hosts and stored pipelines rely on them.
enum class InterfaceId : std::uint32_t {
  ActiveComponent = 6000,
  Document = 6001,
  Vect = 6002,
  SimpleVect = 6003,
  Text = 6005,
  Chart = 6006,
  SmartArt = 6007,
  ChunkerInfo = 6008,
  VectorHotspots = 6009,
  SectionProcessorFirst = 6013,  ///< 6013 to 6017: the host's processors of other section types.
  SectionProcessorLast = 6017,
  ChunkerSectionFirst = 6018,  ///< 6018 to 6020: the chunk stream component, one id per section type it takes.
  ChunkerSectionLast = 6020,
  SectionProcessorMoreFirst = 6021,  ///< 6021 to 6024: more of the host's section processors.
  SectionProcessorMoreLast = 6024,
  FrameHostObject = 6029,
  FrameWrapper = 6030,
  Html5Document = 6031,
  FrameHostOptional = 6033,
  StyleMap = 6035,
  FrameHostClip = 6036,
  TextInfo = 6038,
  Metadata = 6039,
  SectionObserver = 6043,
  GenContext = 6044,
  KeepAlive = 6045,
  NotesSink = 6046,
};

/// The type of a component parameter.
enum class ZVOptionTypetag : std::uint32_t { Boolean = 1, Integer = 2, Pointer = 6 };
