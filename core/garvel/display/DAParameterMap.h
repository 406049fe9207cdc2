// The display pipeline's parameters over a document's options. Besides the values that the pipeline sets, the
// components' declared parameters take the values of the document's options of the same numbers, so that a host
// configures the display's components as it configures the document: a page range or a walk mode, say.
#pragma once

#include <cstdint>
#include <span>

#include "abi/Addressing.h"
#include "abi/Chunk.h"
#include "zvt/pipeline/Pipeline.h"

namespace zvt {

class DAParameterMap final : public ParameterMap {
public:
  explicit DAParameterMap(HDOCUMENT document) : document_(document) {}

  /// Gives each boolean and integer parameter that the records declare, and that is not set yet, the value of the
  /// document's option of that number, where the document holds one.
  void adoptOptions(std::span<const ComponentInfo* const> records);
  /// The same for one parameter; false when the document holds no such option or it does not fit the type.
  bool adoptOption(std::uint32_t id, ZVOptionTypetag type);

private:
  HDOCUMENT document_;
};

}  // namespace zvt
