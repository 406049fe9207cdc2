// The value classes of the class library that the interfaces pass by reference or pointer. The interfaces only
// name them; a caller or implementer includes the class's own header.
#pragma once

namespace zvt {

class Brush;
class CharStyle;
class GenInfo;
class MappingMode;
class Palette;
class Pen;
class RectBorderStyle;
class RenderEffect;
class Style;
class Symbol;
class TextObject;
class TransformStack;
class VArc;
class VRect;
class VectorHotspot;

}  // namespace zvt
