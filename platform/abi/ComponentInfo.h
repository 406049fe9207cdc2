// What a component tells a host about itself: the structure that ZVGetComponentInfo hands out for each record.
// The host reads it to assemble a pipeline of its own; the engine keeps it alive for as long as it is loaded.
#pragma once

#include <cstdint>

#include "abi/Addressing.h"

/// Where an interface is published or bound.
struct ZVInterfaceAddresstag {
  ZVComponentPorttag port;
  ZVProtocoltag protocol;
  std::uint32_t id;
};

/// An interface that the component binds from a neighbour.
struct ZVReferencetag {
  ZVInterfaceAddresstag address;
  std::uint32_t required;  ///< 1 when the component cannot work without it, else 0.
};

/// A numbered parameter that the component takes.
struct ZVParametertag {
  std::uint32_t id;
  ZVOptionTypetag type;
  char const* defaultValue;  ///< Text; empty in every record of this engine.
  std::uint32_t required;    ///< 1 when declared required, else 0. Nothing enforces it.
};

struct ZVComponentInfotag {
  char const* urn;  ///< "urn:x-zvt:c:" and the component's name.
  char const* version;
  char const* vendor;
  std::uint32_t interfaceCount;
  ZVInterfaceAddresstag const* interfaces;
  std::uint32_t referenceCount;
  ZVReferencetag const* references;
  std::uint32_t parameterCount;
  ZVParametertag const* parameters;
  void* record;  ///< The engine's own record behind this structure; opaque to the host.
};
