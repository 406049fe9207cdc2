// The six diagram shapes of the engine's own, which no preset geometry describes: two bevelled shapes, the waxing
// moon, the door plate and two arrows.
//
// They keep older rules than the presets: coordinates are truncated, never rounded; an adjust value is limited to
// its range as it is stored; the whole box is the text rectangle; a face is filled and outlined in one write.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "garvel/component/smartarttovect/shapes/Box.h"
#include "garvel/component/smartarttovect/shapes/Figure.h"
#include "garvel/component/smartarttovect/shapes/ShapeFactory.h"
#include "garvel/component/smartarttovect/shapes/SmartArtShape.h"

namespace zvt {
struct QualitySettings;
}

namespace smartarttovect {

class CustomShape : public SmartArtShape {
public:
  /// Limits the value to the shape's range, then stores it; an index the shape does not have changes nothing.
  void setAdjustValue(int index, float value) override;
  void resetAdjustValues() override;

  /// Does nothing: the custom shapes compute their geometry as they draw.
  void layout(zvt::ZVVect&, zvt::ZVText&) override {}
  void render(int dx, int dy, zvt::ZVVect& vect, zvt::ZVText& text) override;
  /// The whole box.
  GDIRECTtag& textRect() override;

  /// The shape's figure for a box of this size and the current adjust values.
  Figure figure(int width, int height) const override;

protected:
  CustomShape(unsigned int type, const zvt::QualitySettings* quality, float maximum,
              std::initializer_list<float> defaults);

  /// States the geometry in truncated integer coordinates.
  virtual void define(const Box& box, Figure& figure) const = 0;

private:
  float maximum_;
  std::array<float, Box::maxAdjustValues> defaults_{};
  std::array<float, Box::maxAdjustValues> adjust_{};
  int count_ = 0;
};

/// Declares a custom shape class: its name, the upper limit of its adjust values and their defaults.
#define SMARTART_CUSTOM_SHAPE(Name, maximum, ...)                \
  class Name final : public CustomShape {                        \
  public:                                                        \
    Name(unsigned int type, const zvt::QualitySettings* quality) \
        : CustomShape(type, quality, maximum, {__VA_ARGS__}) {}  \
                                                                 \
  private:                                                       \
    void define(const Box& box, Figure& figure) const override;  \
  }

SMARTART_CUSTOM_SHAPE(DiamondBevelShape, 50000, 12500);
SMARTART_CUSTOM_SHAPE(OctagonBevelShape, 50000, 12500);
SMARTART_CUSTOM_SHAPE(ArrowURDShape, 100000, 50000, 50000, 50000);
SMARTART_CUSTOM_SHAPE(CalloutArrowURShape, 100000, 50000, 50000, 50000, 50000);
SMARTART_CUSTOM_SHAPE(DoorplateShape, 50000, 16667);
SMARTART_CUSTOM_SHAPE(MoonWaxingShape, 87500, 50000);

/// The factory's entries for the custom shapes.
std::span<const ShapeFactoryEntry> customShapeEntries();

}  // namespace smartarttovect
