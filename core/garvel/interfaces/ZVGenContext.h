// Gives every component the general-information block of the document being walked (interface 6044).
#pragma once

#include "garvel/interfaces/Forward.h"

namespace zvt {

class ZVGenContext {
public:
  /// The innermost document's, else the one given as a parameter; with neither, IllegalStateException.
  virtual GenInfo& gen() = 0;
};

}  // namespace zvt
