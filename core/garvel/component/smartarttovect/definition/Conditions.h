// The elements that make a layout definition depend on its data: a choice among conditions and otherwise branches,
// an iteration over the data objects that its selection lists pick, and the presentation-of element that names the
// data objects whose text a render node shows.
#pragma once

#include <cstdint>

#include "garvel/component/smartarttovect/data/DataObject.h"
#include "garvel/component/smartarttovect/definition/LayoutObject.h"
#include "garvel/component/smartarttovect/definition/Selection.h"

namespace smartarttovect {

class LayoutIf;
class LayoutElse;

class LayoutChoose final : public LayoutObject {
public:
  using LayoutObject::LayoutObject;

  const char* elementName() const override { return "choose"; }

  LayoutIf& createIf(const char16_t* name);
  LayoutElse& createElse(const char16_t* name);

  /// The first condition that holds for `data`, else the last otherwise branch, else null.
  LayoutObject* eval(DataObject& data) const;
};

class LayoutIf final : public LayoutComplexObject {
public:
  using LayoutComplexObject::LayoutComplexObject;

  const char* elementName() const override { return "if"; }

  /// Whether the condition holds for `data`. Node-set failures pass out.
  bool eval(DataObject& data) const;

  SODIAGRAM_VARIABLETYPEtag argument{};
  SODIAGRAM_FUNCTIONTYPEtag function{};
  SODIAGRAM_OPERATORtag op{};
  DataFunctionValue value;
  SelectionLists selection;
};

class LayoutElse final : public LayoutComplexObject {
public:
  using LayoutComplexObject::LayoutComplexObject;

  const char* elementName() const override { return "else"; }
};

class LayoutForEach final : public LayoutComplexObject {
public:
  using LayoutComplexObject::LayoutComplexObject;

  const char* elementName() const override { return "forEach"; }

  SelectionLists selection;
};

}  // namespace smartarttovect
