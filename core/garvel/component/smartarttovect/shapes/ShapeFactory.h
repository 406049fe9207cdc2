// The one place where a host shape-type number becomes a shape object. Families contribute their entries as a
// table (see ShapeFactory.cpp for the list of families).
#pragma once

#include <memory>

namespace zvt {
struct QualitySettings;
}

namespace smartarttovect {

class SmartArtShape;

/// One filled entry of the factory's table.
struct ShapeFactoryEntry {
  unsigned int type;
  std::unique_ptr<SmartArtShape> (*make)(const zvt::QualitySettings* quality);
};

/// Makes a shape of class S as the factory does: shape-type argument 0 and the given quality settings.
template <class S>
std::unique_ptr<SmartArtShape> makeShape(const zvt::QualitySettings* quality) {
  return std::make_unique<S>(0, quality);
}

/// The shape of a host shape-type number (771 to 1006), or null for a number without a shape class.
std::unique_ptr<SmartArtShape> createShape(unsigned int type, const zvt::QualitySettings* quality);

}  // namespace smartarttovect
