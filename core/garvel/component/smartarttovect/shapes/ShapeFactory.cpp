/*
 * Creates shapes from their type numbers. The families' entry tables are merged once into an array
 * indexed by type, and createShape then needs only a subtraction, a test and a call through the
 * stored function.
 */
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

#include <array>
#include <span>

#include "garvel/component/smartarttovect/shapes/ActionButtonShapes.h"
#include "garvel/component/smartarttovect/shapes/ArrowCalloutShapes.h"
#include "garvel/component/smartarttovect/shapes/BannerShapes.h"
#include "garvel/component/smartarttovect/shapes/BasicShapes.h"
#include "garvel/component/smartarttovect/shapes/BentArrowShapes.h"
#include "garvel/component/smartarttovect/shapes/BlockArrowShapes.h"
#include "garvel/component/smartarttovect/shapes/BracketShapes.h"
#include "garvel/component/smartarttovect/shapes/CalloutShapes.h"
#include "garvel/component/smartarttovect/shapes/CircularArrowShapes.h"
#include "garvel/component/smartarttovect/shapes/ConnectorShapes.h"
#include "garvel/component/smartarttovect/shapes/CurvedArrowShapes.h"
#include "garvel/component/smartarttovect/shapes/CustomShapes.h"
#include "garvel/component/smartarttovect/shapes/FlowchartShapes.h"
#include "garvel/component/smartarttovect/shapes/MathShapes.h"
#include "garvel/component/smartarttovect/shapes/PointedArrowShapes.h"
#include "garvel/component/smartarttovect/shapes/SolidShapes.h"
#include "garvel/component/smartarttovect/shapes/StarShapes.h"
#include "garvel/component/smartarttovect/shapes/SymbolShapes.h"

namespace smartarttovect {
namespace {

// The host's shape-type numbers run from 771 to 1006.
constexpr unsigned int firstType = 771;
// One slot for each number, both ends included: 1006 - 771 + 1.
constexpr unsigned int typeCount = 236;

using Maker = std::unique_ptr<SmartArtShape> (*)(const zvt::QualitySettings*);

// Each family adds its table here, one a line.
// clang-format off
constexpr std::span<const ShapeFactoryEntry> (*families[])() = {
    basicShapeEntries,
    customShapeEntries,
    connectorShapeEntries,
    symbolShapeEntries,
    solidShapeEntries,
    bracketShapeEntries,
    mathShapeEntries,
    blockArrowShapeEntries,
    pointedArrowShapeEntries,
    arrowCalloutShapeEntries,
    curvedArrowShapeEntries,
    bentArrowShapeEntries,
    circularArrowShapeEntries,
    actionButtonShapeEntries,
    flowchartShapeEntries,
    calloutShapeEntries,
    starShapeEntries,
    bannerShapeEntries,
};
// clang-format on

std::array<Maker, typeCount> buildTable() {
  std::array<Maker, typeCount> table{};
  for (auto family : families) {
    // An entry outside the range makes at throw rather than write past the array. If two entries
    // share a type, the later one in family order wins; slots that no family fills stay null.
    for (const ShapeFactoryEntry& entry : family()) table.at(entry.type - firstType) = entry.make;
  }
  return table;
}

}  // namespace

std::unique_ptr<SmartArtShape> createShape(unsigned int type, const zvt::QualitySettings* quality) {
  // Built on the first call and kept. Should buildTable throw, the exception leaves createShape
  // and the next call tries again.
  static const std::array<Maker, typeCount> table = buildTable();
  const unsigned int index = type - firstType;  // wraps for types below the first, which the test then refuses
  // The range test has to come first, since it guards the array access beside it. Type 847 gives
  // index 76; type 770 wraps to the largest unsigned value and is refused. Callers get null for an
  // unknown type and must check for it.
  if (index >= typeCount || table[index] == nullptr) return nullptr;
  return table[index](quality);
}

}  // namespace smartarttovect
