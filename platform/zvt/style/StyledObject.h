// Something drawn with a style of its own or one it inherits: diagram nodes and shapes, chart elements. Styles
// can inherit from such an object, reading its style afresh each time.
#pragma once

namespace zvt {

class Style;
class TransformStack;

class StyledObject {
public:
  virtual ~StyledObject() = default;
  /// Null when the object has no style.
  virtual const Style* style() const = 0;
  /// Null for none.
  virtual const TransformStack* transform() const = 0;
};

}  // namespace zvt
