/*
 * Fixes the conventions that transform stacks, angle helpers, arcs and rectangles have to share,
 * mostly through small cases with hand-computed results. The page's y axis points down, integer
 * angles are tenths of a degree and floating ones radians. Stack rotations and angleBetweenPoints
 * count counter-clockwise as seen on the page, whereas a positive arc sweep runs towards +y first,
 * so an angle cannot be carried from one to the other unchanged. Stacks apply their latest push
 * first, and the rectangle tests at the end rely on that order when they transform a VRect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "zvt/geometry/Geometry.h"
#include "zvt/geometry/Math.h"
#include "zvt/geometry/TransformStack.h"
#include "zvt/geometry/VArc.h"
#include "zvt/geometry/VRect.h"

namespace zvt {
namespace {

// Passes the same object as source and destination, so these tests also depend on transformPoint
// working in place. The point is taken by value and the caller's stays as it was.
GDIPOINTtag through(const TransformStack& stack, GDIPOINTtag p) {
  stack.transformPoint(p, p);
  return p;
}

TEST(TransformStack, TurnsCounterClockwiseOnTheYDownPage) {
  TransformStack stack;
  stack.pushRotationTransform({0, 0}, 900);
  EXPECT_EQ(through(stack, {10, 0}), (GDIPOINTtag{0, -10}));
  EXPECT_FLOAT_EQ(Geometry::angleBetweenPoints(0, 0, 0, -10), Math::HalfPi);

  // The later push acts on the point first: scaled to (20, 0), then turned.
  stack.pushScaleTransform({0, 0}, 2, 1);
  EXPECT_EQ(through(stack, {10, 0}), (GDIPOINTtag{0, -20}));

  TransformStack radians;
  // The two overloads take different units: HalfPi is read as radians and 900 as tenths of a
  // degree. Both carry the offset (10, 0) from the centre to (0, -10), hence (5, -5).
  radians.pushRotationTransform({5, 5}, Math::HalfPi);
  TransformStack tenths;
  tenths.pushRotationTransform({5, 5}, 900);
  EXPECT_EQ(through(radians, {15, 5}), through(tenths, {15, 5}));
  EXPECT_EQ(through(tenths, {15, 5}), (GDIPOINTtag{5, -5}));

  // Double points keep their fractions; integer points round; arrays may be transformed in place.
  TransformStack half;
  half.pushScaleTransform({0, 0}, 0.5f, 0.5f);
  ZVTDPOINTtag exact{3, -5};
  half.transformPoint(exact, exact);
  EXPECT_EQ(exact, (ZVTDPOINTtag{1.5, -2.5}));
  GDIPOINTtag points[] = {{3, 3}, {-3, -3}};
  half.transformPoints(points, points, 2);
  // Halves round away from zero: 1.5 becomes 2 and -1.5 becomes -2, so the result is symmetric
  // about the origin.
  EXPECT_EQ(points[0], (GDIPOINTtag{2, 2}));
  EXPECT_EQ(points[1], (GDIPOINTtag{-2, -2}));
}

// The child's own transforms act first, then the parent's: (1, 1) shifts to (6, 1) and doubles to
// (12, 2). The parent is scaled only after setParent, which shows that the child refers to it and
// does not keep a snapshot.
TEST(TransformStack, ActsBeforeItsLiveParent) {
  TransformStack parent;
  TransformStack child;
  child.setParent(&parent);
  child.pushTranslationTransform(5, 0);
  parent.pushScaleTransform({0, 0}, 2, 2);
  EXPECT_EQ(through(child, {1, 1}), (GDIPOINTtag{12, 2}));

  TransformStack empty;
  empty.setParent(&parent);
  // isIdentity takes the parent into account, while isOwnIdentity and equals look at the stack's
  // own transforms alone.
  EXPECT_FALSE(empty.isIdentity());
  EXPECT_TRUE(empty.isOwnIdentity());
  EXPECT_TRUE(empty.equals(TransformStack{}));

  parent.popTransforms();
  EXPECT_TRUE(empty.isIdentity());
  EXPECT_EQ(through(child, {1, 1}), (GDIPOINTtag{6, 1}));
}

TEST(TransformStack, PopsOneGroupAtATime) {
  SOTRANSFORMtag shift;
  shift.set(TransformFlag::XDisplace);
  shift.xDisplacement = 7;
  const SOTRANSFORMtag pair[] = {shift, shift};

  TransformStack stack;
  // Both shifts go in as one group, adding up to 14, and come out with one pop. popTransforms
  // returns the number of transforms it removed, which is 0 on an empty stack.
  stack.pushTransforms(pair, "group");
  // An empty push opens no group. Otherwise the name found after the next pop would be "nothing",
  // and one more pop would be needed to reach the pair.
  stack.pushTransforms({}, "nothing");
  stack.pushTranslationTransform(0, 1);
  EXPECT_EQ(through(stack, {0, 0}), (GDIPOINTtag{14, 1}));
  EXPECT_EQ(stack.popTransforms(), 1);
  EXPECT_EQ(stack.lastName(), "group");
  EXPECT_EQ(stack.popTransforms(), 2);
  EXPECT_EQ(stack.popTransforms(), 0);
  EXPECT_TRUE(stack.isIdentity());

  // A turn and its inverse leave the stack the identity, though it is not equal to an empty one.
  stack.pushRotationTransform({3, 4}, 900);
  stack.pushRotationTransform({3, 4}, -900);
  EXPECT_TRUE(stack.isIdentity());
  EXPECT_FALSE(stack.equals(TransformStack{}));
}

// A record turns or scales about its origin first and adds the displacement afterwards. For the
// mirror, (30, 25) lies (20, 5) from the origin, becomes (-20, -5), then (80, 45) with the
// displacement, and ends at (90, 65).
TEST(TransformStack, ReadsHostRecords) {
  const GDIRECTtag page{10, 20, 110, 70};
  SOTRANSFORMtag mirror;
  mirror.origin = {page.left, page.top};
  mirror.flags = 0x3C;  // both axes scaled and displaced
  mirror.xFactor = mirror.yFactor = -TransformFactorOne;
  mirror.xDisplacement = page.right - page.left;
  mirror.yDisplacement = page.bottom - page.top;

  SOTRANSFORMtag quarter;
  quarter.origin = {page.left, page.top};
  quarter.flags = 0xE;
  quarter.angle = 900;
  // The turn alone would put the page above its origin; moving it down by the old width brings it
  // back. The corner (110, 20) turns to the offset (0, -100), and adding 100 lands it on (10, 20).
  quarter.yDisplacement = page.right - page.left;

  SOTRANSFORMtag half;
  half.origin = {100, 100};
  // Only the x flag is set, so y passes through unchanged. The factor is fixed-point, and 0x8000
  // halves the distance from the origin: 120 goes to 110.
  half.set(TransformFlag::XScale);
  half.xFactor = 0x8000;

  const struct {
    SOTRANSFORMtag record;
    GDIPOINTtag in;
    GDIPOINTtag out;
  } cases[] = {
      {mirror, {10, 20}, {110, 70}},                                   // an exact mirror of the page onto itself
      {mirror, {30, 25}, {90, 65}},   {quarter, {110, 20}, {10, 20}},  // the turned page keeps its left top corner
      {quarter, {10, 70}, {60, 120}}, {half, {120, 7}, {110, 7}},
  };
  for (const auto& [record, in, out] : cases) {
    TransformStack stack;
    stack.pushTransforms({&record, 1});
    EXPECT_EQ(through(stack, in), out) << in.x << "," << in.y;
  }
}

// The second argument is the low end of a range one turn long whose high end is excluded, so 3600
// gives 0. The smallest int has to work too: it lies 848 below a multiple of 3600, which leaves
// 3600 - 848 = 2752.
TEST(Math, NormalizesByWholeTurns) {
  EXPECT_EQ(Math::normalizeAngle(-900, 0), 2700);
  EXPECT_EQ(Math::normalizeAngle(7300, 0), 100);
  EXPECT_EQ(Math::normalizeAngle(3600, 0), 0);
  EXPECT_EQ(Math::normalizeAngle(-2147483647 - 1, 0), 2752);
  EXPECT_FLOAT_EQ(Math::normalizeAngle(-Math::HalfPi, 0), 3 * Math::HalfPi);
  EXPECT_FLOAT_EQ(Math::normalizeAngle(Math::TwoPi, 0), 0);
  EXPECT_DOUBLE_EQ(Math::normalizeAngle(7.0, -Math::PiD), 7.0 - Math::TwoPiD);
}

TEST(Math, RoundsToMultiplesAndRoundNumbers) {
  // A step of 0 selects round numbers, 1, 2 or 5 times a power of ten, so 130 lies between 100 and
  // 200. The last case needs a tolerance: 0.1 + 0.2 is slightly more than 0.3 as a double, and a
  // plain ceiling would give 0.4.
  const struct {
    double value, step, up, down;
  } cases[] = {{7, 5, 10, 5},      {10, 5, 10, 10}, {0.3, 0, 0.5, 0.2},
               {130, 0, 200, 100}, {2, 0, 2, 2},    {0.1 + 0.2, 0.1, 0.3, 0.3}};
  for (const auto& [value, step, up, down] : cases) {
    EXPECT_DOUBLE_EQ(Math::roundUp(value, step, true, false), up) << value;
    EXPECT_DOUBLE_EQ(Math::roundDown(value, step, true, false), down) << value;
  }
  // Without keepRound a round value moves on, so that repeated rounding always grows.
  EXPECT_DOUBLE_EQ(Math::roundUp(2, 0, false, false), 5);
  EXPECT_DOUBLE_EQ(Math::roundUp(5, 0, false, false), 10);
  EXPECT_DOUBLE_EQ(Math::roundUp(3, 0, false, false), 5);
}

TEST(Geometry, AnglesAndDistances) {
  const struct {
    GDIPOINTtag to;
    float angle;
  } cases[] = {{{10, 0}, 0}, {{0, -10}, Math::HalfPi}, {{-10, 0}, Math::Pi}, {{0, 10}, 3 * Math::HalfPi}, {{0, 0}, 0}};
  for (const auto& [to, angle] : cases) EXPECT_FLOAT_EQ(Geometry::angleBetweenPoints({0, 0}, to), angle) << to.x;
  // A point just below the axis gives an angle just short of a whole turn, which must not round up
  // to TwoPi.
  EXPECT_LT(Geometry::angleBetweenPoints(0, 0, 1000, 1), Math::TwoPi);
  EXPECT_EQ(Geometry::distanceBetweenPoints(1, 1, 4, 5), 5);

  GDIPOINTtag a, b;
  // The tangent points from (25, 0) to a circle of radius 15 lie at x = 15 * 15 / 25 = 9 and y =
  // ±12. From a point inside the circle, as in the second call, there is no tangent and the result
  // is false.
  ASSERT_TRUE(Geometry::calculateTangents(0, 0, 15, 25, 0, a, b));
  EXPECT_EQ(a, (GDIPOINTtag{9, 12}));
  EXPECT_EQ(b, (GDIPOINTtag{9, -12}));
  EXPECT_FALSE(Geometry::calculateTangents(0, 0, 5, 3, 0, a, b));

  // The range may run past a whole turn: 0.1 is found in it as TwoPi + 0.1.
  EXPECT_TRUE(Geometry::angleInRange(0.1f, Math::TwoPi - 0.5f, Math::TwoPi + 0.5f));
  EXPECT_FALSE(Geometry::angleInRange(Math::Pi, 0, Math::HalfPi));
}

TEST(Geometry, EllipseAnglesKeepTheirTurn) {
  // On radii 2 and 1 the direction 45° meets the ellipse where tan t = 2.
  const float t = Geometry::ellipseAngle(2, 1, Math::Pi / 4);
  EXPECT_NEAR(t, std::atan(2.0f), 1e-6);
  EXPECT_NEAR(Geometry::inverseEllipseAngle(2, 1, t), Math::Pi / 4, 1e-6);

  const float turns[] = {-Math::TwoPi, 0, Math::TwoPi, 2 * Math::TwoPi};
  // The turns are carried over to the result, since a sweep would otherwise lose them. On an axis,
  // where the tangent is no help, the angle maps to itself.
  for (float turn : turns) {
    EXPECT_NEAR(Geometry::ellipseAngle(2, 1, turn + Math::Pi / 4), turn + t, 1e-5) << turn;
    EXPECT_NEAR(Geometry::ellipseAngle(2, 1, turn + 3 * Math::HalfPi), turn + 3 * Math::HalfPi, 1e-5) << turn;
  }
  // With equal radii, or a radius of zero, the angle comes back untouched, so exact equality is
  // expected.
  EXPECT_EQ(Geometry::ellipseAngle(3, 3, 7.5f), 7.5f);
  EXPECT_EQ(Geometry::ellipseAngle(0, 3, -7.5f), -7.5f);
}

// Allows one unit on each axis, because points computed from float angles are rounded to integers.
void expectNear(const GDIPOINTtag& actual, const GDIPOINTtag& expected) {
  EXPECT_LE(std::abs(actual.x - expected.x), 1) << actual.x << "," << actual.y;
  EXPECT_LE(std::abs(actual.y - expected.y), 1) << actual.x << "," << actual.y;
}

// Two points in one direction from the centre close the arc: it is the whole ellipse, either way round.
TEST(VArc, FromADirectionToTheSameIsTheWholeEllipse) {
  const GDIRECTtag rect{0, 0, 200, 100};
  for (const GDIPOINTtag& to : {GDIPOINTtag{300, 50}, GDIPOINTtag{250, 50}}) {
    EXPECT_FLOAT_EQ(VArc(rect, GDIPOINTtag{300, 50}, to, 0.0f, false).sweep(), Math::TwoPi);
    EXPECT_FLOAT_EQ(VArc(rect, GDIPOINTtag{300, 50}, to, 0.0f, true).sweep(), -Math::TwoPi);
  }
}

// A whole turn from any start angle stays a whole turn, though the end angle's rounding makes the sweep miss it.
TEST(VArc, AClosedEndRunsAWholeTurn) {
  for (const float start : {0.0f, 1.0f, 5.8190117f, -4.0f}) {
    for (const bool decreasing : {false, true}) {
      const VArc arc(GDIRECTtag{0, 0, 200, 100}, start, VArc::closedEnd(start, decreasing), 0.0f, decreasing);
      EXPECT_FLOAT_EQ(arc.sweep(), decreasing ? -Math::TwoPi : Math::TwoPi) << start;
    }
  }
}

// Arc angles place a point at centre + radius * sin in y, so HalfPi is the lower end of the
// ellipse, (100, 100). Going down from HalfPi to 3 * HalfPi passes 0 and stops at -HalfPi.
// endAngle reports start plus sweep, not the angle that was passed in.
TEST(VArc, FlagSetRunsThroughDecreasingAngles) {
  const VArc arc(0, 0, 200, 100, Math::HalfPi, 3 * Math::HalfPi, 0.0f, true);
  EXPECT_NEAR(arc.sweep(), -Math::Pi, 1e-6);
  EXPECT_NEAR(arc.endAngle(), -Math::HalfPi, 1e-6);
  EXPECT_EQ(arc.centre(), (GDIPOINTtag{100, 50}));
  expectNear(arc.startPoint(), {100, 100});
  expectNear(arc.endPoint(), {100, 0});
  // Half way lies the angle 0: the right end of the ellipse.
  const VArc half(arc.centre(), arc.startAngle(), arc.sweep() / 2, arc.radiusX(), arc.radiusY(), 0.0f);
  expectNear(half.endPoint(), {200, 50});

  // The rectangle's corners are swapped here, yet the radii must come out positive.
  const VArc back(GDIRECTtag{200, 100, 0, 0}, 3 * Math::HalfPi, Math::HalfPi, 0.0f, false);
  EXPECT_NEAR(back.sweep(), Math::Pi, 1e-6);
  EXPECT_EQ(back.radiusX(), 100);
  EXPECT_EQ(back.radiusY(), 50);
}

// Equal start and end angles give an empty arc, unlike two equal directions given as points, which
// give the whole ellipse. Ends further away than one turn are reduced: 3 * TwoPi + 1 leaves a
// sweep of 1.
TEST(VArc, SweepsStayWithinOneTurnAndMayFillIt) {
  const struct {
    float start, end;
    bool decreasing;
    float sweep;
  } cases[] = {
      {0, Math::TwoPi, false, Math::TwoPi},
      {0, -Math::TwoPi, true, -Math::TwoPi},
      {0, Math::Pi, true, -Math::Pi},
      {Math::Pi, 0, false, Math::Pi},
      {1, 1, false, 0},
      {0, 3 * Math::TwoPi + 1, false, 1},
  };
  for (const auto& [start, end, decreasing, sweep] : cases) {
    const VArc arc(0, 0, 10, 10, start, end, 0.0f, decreasing);
    EXPECT_NEAR(arc.sweep(), sweep, 1e-5) << start << " " << end;
    EXPECT_NEAR(arc.endAngle(), start + sweep, 1e-5);
  }
}

TEST(VArc, ComputesItsPointsOnDemand) {
  const VArc arc({0, 0}, 0.0f, Math::HalfPi, 10, 20, 0.0f);
  // The end points are computed lazily and cached even on a const arc. calcValues fills in what
  // its mask asks for, and an accessor such as startPoint works without a prior call.
  EXPECT_EQ(arc.computedValues() & (VArc::StartPoint | VArc::EndPoint), 0u);
  arc.calcValues(VArc::EndPoint, 0);
  EXPECT_NE(arc.computedValues() & VArc::EndPoint, 0u);
  EXPECT_EQ(arc.endPoint(), (GDIPOINTtag{0, 20}));
  EXPECT_EQ(arc.startPoint(), (GDIPOINTtag{10, 0}));

  // A negative radius is its size.
  EXPECT_EQ(VArc({0, 0}, 0.0f, 1.0f, -4, -5, 0.0f).radiusY(), 5);
}

TEST(VArc, StartsAtAGivenPoint) {
  // A quarter from the left end of an ellipse of radii 50 and 30 up to its top.
  const VArc arc(0, 30, Math::Pi, Math::HalfPi, 50, 30, 0.0f);
  EXPECT_EQ(arc.centre(), (GDIPOINTtag{50, 30}));
  EXPECT_EQ(arc.startPoint(), (GDIPOINTtag{0, 30}));
  expectNear(arc.endPoint(), {50, 0});

  // Off the axes, the start point is still the ellipse point in the start direction.
  const VArc slanted(100, 100, Math::Pi / 4, Math::HalfPi, 40, 20, 0.0f);
  // The centre is found with the ellipse angle, not the direction itself. Here tan t = 2, which
  // puts the centre at about (82, 82), from where (100, 100) does lie at 45°; using 45° directly
  // would give (72, 86).
  const float t = Geometry::ellipseAngle(40, 20, Math::Pi / 4);
  expectNear(slanted.centre(), {static_cast<int>(std::lround(100 - 40 * std::cos(t))),
                                static_cast<int>(std::lround(100 - 20 * std::sin(t)))});
}

// The middle point decides which way the arc runs: the same ends give +Pi through (0, 10) and -Pi
// through (0, -10).
TEST(VArc, RunsThroughThreePoints) {
  const VArc arc(GDIPOINTtag{10, 0}, GDIPOINTtag{0, 10}, GDIPOINTtag{-10, 0}, 0.0f);
  EXPECT_EQ(arc.centre(), (GDIPOINTtag{0, 0}));
  EXPECT_EQ(arc.radiusX(), 10);
  EXPECT_NEAR(arc.sweep(), Math::Pi, 1e-6);  // through +y
  const VArc other(GDIPOINTtag{10, 0}, GDIPOINTtag{0, -10}, GDIPOINTtag{-10, 0}, 0.0f);
  EXPECT_NEAR(other.sweep(), -Math::Pi, 1e-6);

  // No circle passes through three points in a line, so the arc degenerates to a straight segment
  // that keeps its ends.
  const VArc line(GDIPOINTtag{0, 0}, GDIPOINTtag{5, 5}, GDIPOINTtag{10, 10}, 0.0f);
  EXPECT_TRUE(line.isStraight());
  EXPECT_EQ(line.startPoint(), (GDIPOINTtag{0, 0}));
  EXPECT_EQ(line.endPoint(), (GDIPOINTtag{10, 10}));
}

TEST(VRect, TurnsAboutItsOrigin) {
  VRect rect({0, 0, 20, 10}, VRect::LeftTop, nullptr, nullptr);
  rect.setAngle(Math::HalfPi);
  const auto corners = rect.corners();
  // Corners are listed from the left top through the right top to the right bottom, named as
  // before the turn. The right top (20, 0) therefore lands on (0, -20).
  EXPECT_EQ(corners[1], (GDIPOINTtag{0, -20}));
  EXPECT_EQ(corners[2], (GDIPOINTtag{10, -20}));
  GDIRECTtag box;
  rect.getBoundingRect(box);
  EXPECT_EQ(box, (GDIRECTtag{0, -20, 10, 0}));

  // A new align point keeps the rectangle where it is.
  rect.setAlignPoint(0x30003);
  EXPECT_EQ(rect.origin(), (GDIPOINTtag{5, -10}));
  EXPECT_EQ(rect.corners(), corners);
}

TEST(VRect, PlacesItsOriginAtEveryAlignPoint) {
  // The high half of the align value selects the vertical position, 1 top, 2 bottom, 3 middle and
  // 5 baseline; the low half selects the horizontal one, 1 left, 2 right and 3 centre. Changing it
  // moves the origin but not the corners.
  const struct {
    std::uint32_t align;
    GDIPOINTtag origin;
  } cases[] = {
      {0x10001, {100, 50}}, {0x10002, {120, 50}}, {0x10003, {110, 50}}, {0x20001, {100, 60}},
      {0x30002, {120, 55}}, {0x50001, {100, 58}}, {0x50003, {110, 58}},  // the baseline, 8 below the top
  };
  for (const auto& [align, origin] : cases) {
    VRect rect({100, 50, 120, 60}, VRect::LeftTop, nullptr, nullptr);
    rect.setAscent(8);
    rect.setAlignPoint(align);
    EXPECT_EQ(rect.origin(), origin) << std::hex << align;
    EXPECT_EQ(rect.corners()[0], (GDIPOINTtag{100, 50})) << std::hex << align;
  }
  // Without an ascent the baseline is the bottom; a stretched rectangle stretches its ascent.
  VRect plain({100, 50, 120, 60}, 0x50001, nullptr, nullptr);
  EXPECT_EQ(plain.origin(), (GDIPOINTtag{100, 60}));
  VRect text({0, 0, 20, 10}, VRect::LeftTop, nullptr, nullptr);
  text.setAscent(8);
  TransformStack stack;
  stack.pushScaleTransform({0, 0}, 1, 2);
  text.transform(stack);
  EXPECT_EQ(text.ascent(), 16);
}

// The first corner tells which one leads after a mirror, while the bounding box and the positive
// size show that the covered area is the same. The last two rows use the same scaling and differ
// only in the upright matrix, which decides between (-20, -10) and a true half turn.
TEST(VRect, LiesUnmirroredOverTheCornersOfAMirror) {
  const struct {
    double sx, sy;
    Matrix upright;
    GDIPOINTtag leftTop;
  } cases[] = {
      {-1, 1, {}, {-20, 0}},                          // mirrored across: the old right top leads
      {1, -1, {}, {0, -10}},                          // mirrored down: the old left bottom leads
      {-1, -1, Matrix::scaling(-1, -1), {-20, -10}},  // both: upright again, not turned by half
      {-1, -1, {}, {0, 0}},                           // a half turn that is no page's mirror turns it
  };
  for (const auto& [sx, sy, upright, leftTop] : cases) {
    VRect rect({0, 0, 20, 10}, VRect::LeftTop, nullptr, nullptr);
    TransformStack stack;
    stack.pushScaleTransform({0, 0}, sx, sy);
    rect.transform(stack, upright);
    EXPECT_EQ(rect.corners()[0], leftTop) << sx << " " << sy;
    EXPECT_EQ(rect.width(), 20);
    EXPECT_EQ(rect.height(), 10);
    GDIRECTtag box;
    rect.getBoundingRect(box);
    EXPECT_EQ(box, (GDIRECTtag{sx < 0 ? -20 : 0, sy < 0 ? -10 : 0, sx < 0 ? 0 : 20, sy < 0 ? 0 : 10}))
        << sx << " " << sy;
  }
}

// The scale was pushed last and acts first: (10, 0) goes to (20, 0) and then turns to (0, -20),
// with a size of 40 by 30. In the other order the origin would be (0, -30).
TEST(VRect, FollowsATransformStack) {
  VRect rect({10, 0, 30, 10}, VRect::LeftTop, nullptr, nullptr);
  TransformStack stack;
  stack.pushRotationTransform({0, 0}, 900);
  stack.pushScaleTransform({0, 0}, 2, 3);
  rect.transform(stack);
  EXPECT_EQ(rect.origin(), (GDIPOINTtag{0, -20}));
  EXPECT_EQ(rect.width(), 40);
  EXPECT_EQ(rect.height(), 30);
  EXPECT_NEAR(rect.angle(), Math::HalfPi, 1e-6);
}

}  // namespace
}  // namespace zvt
