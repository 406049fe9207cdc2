// The shape of a connector node: a line or a block arrow between two connection points. It draws no path of its
// own: it keeps a left-right arrow (a curved one for curved routing), sizes it to its own box, turns it by the
// direction from the start point to the end point, and draws the arrow's outline as its own, so that the node's
// transform and rotations apply.
//
// Nothing gives a connector its end points yet, and nothing lays it out: a connector node draws nothing.
#pragma once

#include <memory>

#include "garvel/component/smartarttovect/shapes/PresetShape.h"
#include "garvel/component/smartarttovect/shapes/SmartArtShape.h"

namespace smartarttovect {

class ConnectorShape final : public SmartArtShape {
public:
  enum Routing { Straight = 0, Bend = 1, Curve = 2, LongCurve = 3 };
  enum Dimension { Block = 0, Line = 1, Custom = 2 };
  enum Arrowhead { Automatic = 0, Arrow = 1, NoArrow = 2 };

  ConnectorShape() : SmartArtShape(0, nullptr) {}

  /// Makes the arrow on the first call (code 18 for an unknown routing), sizes it to the box and turns the path from
  /// the start point towards the end point. Answers 1.0.
  float layoutNode(float scale, zvt::ZVVect& vect, zvt::ZVText& text);
  void layout(zvt::ZVVect&, zvt::ZVText&) override {}
  void render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText& text) override;

  // These go to the arrow; without one the adjust values do nothing and the text rectangle is the box.
  void setAdjustValue(int index, float value) override;
  void resetAdjustValues() override;
  GDIRECTtag& textRect() override;
  Figure figure(int width, int height) const override;

  int routing = Straight;
  int bendPoint = 0;  ///< kept; drawing does not use it
  int dimension = Block;
  int beginArrowhead = Automatic;
  int endArrowhead = Automatic;
  GDIPOINTtag start{0, 0};
  GDIPOINTtag end{0, 0};

  const PresetShape* arrow() const { return arrow_.get(); }

private:
  std::unique_ptr<PresetShape> arrow_;
};

}  // namespace smartarttovect
