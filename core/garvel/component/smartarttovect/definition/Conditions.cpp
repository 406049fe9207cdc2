/*
 * Picks the branch of a layout definition that applies to a data object. A choice asks its
 * conditions in order; a condition first takes a measure, either a variable of the closest layout
 * node above it or a count or position in a node set built from the data object, and then compares
 * it with its own value. Both sides go through longValue, so the comparison is between signed
 * 32-bit numbers whatever their types. A condition that cannot be measured is false, which leaves
 * the choice to later branches.
 */
#include "garvel/component/smartarttovect/definition/Conditions.h"

#include <optional>

#include "garvel/component/smartarttovect/render/NodeSet.h"

namespace smartarttovect {

namespace {

// The underlying type is fixed, so a cast from a number without a name here is valid and simply
// matches no case.
enum class Function : std::uint32_t { Count = 1, Position = 4, EvenPosition = 5, OddPosition = 6, Variable = 8 };

enum class Variable : std::uint32_t {
  AnimLvl = 1,
  AnimOne = 2,
  BulletEnabled = 3,
  ChMax = 4,
  ChPref = 5,
  Dir = 6,
  HierBranch = 7,
};

enum class Operator : std::uint32_t {
  Equal = 1,
  NotEqual = 2,
  Greater = 3,
  GreaterOrEqual = 4,
  Less = 5,
  LessOrEqual = 6
};

using Type = DataFunctionValue::Type;

// Empty for an unknown variable, which makes the condition false rather than an error.
std::optional<DataFunctionValue> variable(const LayoutNode& node, SODIAGRAM_VARIABLETYPEtag argument) {
  switch (static_cast<Variable>(argument)) {
    case Variable::AnimLvl: return DataFunctionValue(Type::AnimLvl, static_cast<std::int32_t>(node.animLvl()));
    case Variable::AnimOne: return DataFunctionValue(Type::AnimOne, static_cast<std::int32_t>(node.animOne()));
    case Variable::BulletEnabled: return DataFunctionValue(Type::Boolean, node.bulletEnabled() ? 1 : 0);
    case Variable::ChMax: return DataFunctionValue(Type::Integer, node.chMax());
    case Variable::ChPref: return DataFunctionValue(Type::Integer, node.chPref());
    case Variable::Dir: return DataFunctionValue(Type::Direction, static_cast<std::int32_t>(node.dir()));
    case Variable::HierBranch: return DataFunctionValue(Type::HierBranch, static_cast<std::int32_t>(node.hierBranch()));
  }
  return std::nullopt;
}

}  // namespace

LayoutObject* LayoutChoose::eval(DataObject& data) const {
  LayoutObject* otherwise = nullptr;
  for (int i = 0; i < childCount(); ++i) {
    LayoutObject& branch = childAt(i);
    if (const auto* condition = dynamic_cast<const LayoutIf*>(&branch)) {
      if (condition->eval(data)) return &branch;
    } else {
      // Remembered, not returned, because a condition placed after it may still hold and goes
      // first.
      otherwise = &branch;
    }
  }
  return otherwise;
}

bool LayoutIf::eval(DataObject& data) const {
  std::optional<DataFunctionValue> measure;
  if (static_cast<Function>(function) == Function::Variable) {
    // The search starts above the condition and stops at the first layout node, so an inner node
    // hides the variables of outer ones.
    for (const LayoutObject* at = parent(); at != nullptr; at = at->parent()) {
      if (const auto* node = dynamic_cast<const LayoutNode*>(at)) {
        measure = variable(*node, argument);
        break;
      }
    }
  } else {
    // The set is built for every other function, so that a selection it refuses fails whatever is measured.
    const SmartArtNodeSetImpl set(data, selection);
    const int index = set.indexOf(data);
    switch (static_cast<Function>(function)) {
      case Function::Count: measure = DataFunctionValue(Type::Integer, set.nodeCount()); break;
      case Function::Position: measure = DataFunctionValue(Type::Integer, index); break;
      // Counted from 1 here: index 0 is odd, index 1 even. The test for index >= 0 keeps an object
      // outside the set from being even, since -1 + 1 is 0.
      case Function::EvenPosition:
        measure = DataFunctionValue(Type::Boolean, index >= 0 && (index + 1) % 2 == 0 ? 1 : 0);
        break;
      case Function::OddPosition:
        measure = DataFunctionValue(Type::Boolean, index >= 0 && (index + 1) % 2 == 1 ? 1 : 0);
        break;
      default: break;
    }
  }
  // This comes before the operator, so without a measure or a given value even NotEqual is false.
  if (!measure || !value.given()) return false;
  const std::int32_t m = measure->longValue();
  const std::int32_t v = value.longValue();
  switch (static_cast<Operator>(op)) {
    case Operator::Equal: return m == v;
    case Operator::NotEqual: return m != v;
    case Operator::Greater: return m > v;
    case Operator::GreaterOrEqual: return m >= v;
    case Operator::Less: return m < v;
    case Operator::LessOrEqual: return m <= v;
  }
  return false;
}

}  // namespace smartarttovect
