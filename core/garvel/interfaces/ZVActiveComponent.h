// How the pipeline drives its source, the format switch (interface 6000). Each step answers 0 while work remains,
// 452 when the document is finished, and any other code for a failure.
#pragma once

namespace zvt {

class ZVActiveComponent {
public:
  virtual unsigned int executeFirst() = 0;
  /// 18 when no document is open.
  virtual unsigned int executeNext() = 0;
};

}  // namespace zvt
