// The host's style map (interface 6035): it keeps the working style that the engine edits before each shape and
// turns the working style into a CSS class of the document when asked.
#pragma once

#include "zvt/style/Style.h"

namespace zvt {

class ZVStyleClass {
public:
  virtual ~ZVStyleClass() = default;
  /// N of the class name "zvtN".
  virtual unsigned number() const = 0;  // 8
};

class ZVStyleMap {
public:
  virtual ~ZVStyleMap() = default;

  /// The working style: its pen gives the stroke, its brush the fill; an unset brush leaves the fill to attributes.
  virtual BasicStyle& workingStyle() = 0;  // 0
  /// The class of the working style as it is now, made on first need; null when it has nothing to say.
  virtual const ZVStyleClass* classOfWorkingStyle() = 0;  // 5
};

}  // namespace zvt
