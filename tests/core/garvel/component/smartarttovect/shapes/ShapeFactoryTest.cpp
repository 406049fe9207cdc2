/*
 * Checks that the factory returns null for unknown numbers and the expected class for three known
 * ones.
 */
#include <gtest/gtest.h>

#include "garvel/component/smartarttovect/shapes/BasicShapes.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"

namespace smartarttovect {
namespace {

TEST(ShapeFactory, RefusesNumbersOutsideTheTableAndEmptyEntries) {
  // 770 and 1007 lie just beyond the ends, 771 and 1006; 772, 774, 799, 818 and 989 are gaps
  // between them.
  for (unsigned int type : {0u, 770u, 772u, 774u, 799u, 818u, 989u, 1007u, 0xFFFFFFFFu}) {
    EXPECT_EQ(createShape(type, nullptr), nullptr) << type;
  }
}

TEST(ShapeFactory, BuildsTheClassOfEachNumber) {
  EXPECT_NE(dynamic_cast<EllipseShape*>(createShape(771, nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<PieWedgeShape*>(createShape(1006, nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<TriangleShape*>(createShape(819, nullptr).get()), nullptr);
}

}  // namespace
}  // namespace smartarttovect
