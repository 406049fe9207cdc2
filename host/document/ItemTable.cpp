/*
 * Builds, once, the table that says which items a document may spell and which fields each one
 * has, and answers lookups in it. Small helpers make the field lists and wrap them in one of five
 * item shapes, and build() puts the results in one vector. itemTable() keeps that vector for the
 * life of the program, findItem() indexes it by name through pointers into it, and bareField()
 * works out from an entry's shape and fields whether a lone value can stand for a field. The
 * entries are plain data: nothing is encoded here, so the field order, fallbacks and counts
 * written in build() are the whole description of an item. Both statics are filled on first use
 * and stay const afterwards.
 */
#include "host/document/ItemTable.h"

#include <algorithm>
#include <map>
#include <string>

#include "abi/Chunk.h"

namespace host {
namespace {

using enum FieldType;

// The field specs hold only a span over these arrays, so the arrays must outlive the table; at
// namespace scope they last for the whole program. A pen whose style is left out gets 0, which is
// "solid".
constexpr EnumName kPenStyles[] = {{"solid", 0},      {"dash", 1}, {"dot", 2},         {"dashdot", 3},
                                   {"dashdotdot", 4}, {"null", 5}, {"insideframe", 6}, {"userdash", 7}};
// The values have gaps, as 4, 5 and 7 have no name, so a name must be matched to the value beside
// it and not to its position: "gradient" is the fifth entry but stands for 6. The value of "null"
// must stay equal to kNullBrush, which frames, titles and layouts use as their fallback.
constexpr EnumName kBrushStyles[] = {{"solid", 0},   {"null", 1},     {"hatched", 2},
                                     {"pattern", 3}, {"gradient", 6}, {"imagetile", 8}};
// Another list with gaps: "linefeed" is the second entry and stands for 5. Nothing here is named
// 0.
constexpr EnumName kSpecialChars[] = {{"tab", 1}, {"linefeed", 5}, {"space", 6}, {"hyphen", 7}};
// The values combine as bits: "both" is 3, that is stroke 1 with fill 2. DrawPath falls back to 3,
// so a path drawn without flags is both stroked and filled.
constexpr EnumName kPathFlags[] = {{"none", 0}, {"stroke", 1}, {"fill", 2}, {"both", 3}};
// Numbered from 1 without gaps, so each value is one more than the entry's index: "bezier" sits at
// index 2 and stands for 3. StartPoly falls back to 1, "polyline", because 0 has no name.
constexpr EnumName kPolyTypes[] = {{"polyline", 1}, {"polygon", 2},     {"bezier", 3},         {"bezierShape", 4},
                                   {"spline", 5},   {"splineShape", 6}, {"cpPolyline", 7},     {"cpPolygon", 8},
                                   {"cpBezier", 9}, {"cpArc", 10},      {"cpArcClockwise", 11}};
// Used by the "kind" field of NumberFormat, where a kind left out is 0, "general".
constexpr EnumName kNumberFormats[] = {{"general", 0}, {"fixed", 1}, {"thousands", 2}, {"percent", 3}, {"date", 4}};

// Fallback for fields where 0 is a value of its own and "not given" has to look different, such as
// a cell's format or a layout node's "chMax". The fallback member is a signed 64-bit number, so
// this is kept as 4294967295 and does not turn into -1.
constexpr std::uint32_t kUnset = 0xFFFFFFFF;
/// A layout's fill, and a chart frame's: none unless the document gives one.
constexpr std::int64_t kNullBrush = 1;

// The members are given by position: name, type, fallback, set bit, names. The two zeros therefore
// mean "solid when left out" and "sets no bit"; dropping one of them would put the names in the
// wrong place.
FieldSpec penStyle() { return {"style", U32, 0, 0, kPenStyles}; }
// Falls back to 0, "solid", unlike the Brush fields of frames, titles and layouts, which fall back
// to kNullBrush. A brush record that gives only a color thus paints with it.
FieldSpec brushStyle() { return {"style", U32, 0, 0, kBrushStyles}; }
// The order is the stored layout: 4 bytes of style, 8 for the width with its 0 word, and 4 of
// color, 16 in all, the same size as a Pen field inside a larger record. A width left out is 1.
std::vector<FieldSpec> penFields() { return {penStyle(), {"width", Width, 1}, {"color", Color}}; }
// Here the color comes second, where a pen has it last. Three words make 12 bytes, the size of a
// Brush field inside a larger record.
std::vector<FieldSpec> brushFields() { return {brushStyle(), {"color", Color}, {"hatch", U32}}; }
/// A chart frame: its border, its fill, and two words.
std::vector<FieldSpec> frameFields() { return {{"rect", Border}, {"brush", Brush, kNullBrush}, {"reserved", Pad, 8}}; }
// A single unsigned word that is 0 when left out. As it is the item's only field, an item without
// children that uses it can also be written bare: bareField() finds "flags" for AxisFlags, but
// nothing for Axis, which is a pair.
std::vector<FieldSpec> word(std::string_view name) { return {{name, U32}}; }
// As word(), but for values that may be negative, such as angles, offsets and spacings. Choosing
// the wrong one of the two changes which numbers the field's type can express, though both take
// four bytes.
std::vector<FieldSpec> signedWord(std::string_view name) { return {{name, I32}}; }

// For kinds below 0x100, whose values have room for three words at most. Nothing checks either
// limit here, so a new entry has to keep to them; the longest lists in the table, such as that of
// ParagraphIndent, have exactly three fields. The end kind stays 0, as only pairs have one.
ItemSpec item(std::string_view name, ItemKind kind, std::vector<FieldSpec> fields = {}) {
  return {name, ItemShape::ChangeItem, +kind, 0, std::move(fields)};
}
// The fields are laid down in the order given, so moving one changes the stored record. Padding
// has to be listed as well: in SelectPenEx the style, width and color take 16 bytes and three
// single bytes follow, so one Pad byte is needed for "lineStart" to begin at byte 20. With no
// fields, as in EndPoly, the record carries no field bytes.
ItemSpec record(std::string_view name, ItemKind kind, std::vector<FieldSpec> fields = {}) {
  return {name, ItemShape::Record, +kind, 0, std::move(fields)};
}
// The fields belong to the begin record alone, and the children go between the two records. Both
// kinds have the same type, so the compiler does not notice when they are passed in the wrong
// order. A pair never takes a bare value, even with a single field.
ItemSpec pair(std::string_view name, ItemKind begin, ItemKind end, std::vector<FieldSpec> fields = {}) {
  return {name, ItemShape::Pair, +begin, +end, std::move(fields)};
}
// Takes a TagId where the other helpers take an ItemKind, which keeps the two sets of numbers
// apart until both become the plain word `id`; from then on only the shape tells them apart. The
// end kind stays 0 because the end tag follows from the same id.
ItemSpec tag(std::string_view name, TagId id, std::vector<FieldSpec> fields = {}) {
  return {name, ItemShape::Tag, +id, 0, std::move(fields)};
}
// The only helper that sets the last member; the others leave it at Special::None. Both ids are 0
// and name no kind, so code that reads an entry must look at its shape before its id. Items such
// as Raw and Tag have an "id" field instead, which the document fills in.
ItemSpec special(std::string_view name, Special kind, std::vector<FieldSpec> fields = {}) {
  return {name, ItemShape::Special, 0, 0, std::move(fields), kind};
}

// In a field the third value depends on the type: {"gap", U32, 60} is a default of 60, but
// {"reserved", Pad, 20} is 20 bytes and {"values", Words, 7} is 7 words. The fourth is the bit for
// a SetBits word: a SelectFont given just a name and a height has 0x1 and 0x2 set, so its "set"
// word is 3. Entries may stand in any order, but their names must differ, since findItem() reaches
// only the first of two alike. Names are views of string literals, so they never dangle.
std::vector<ItemSpec> build() {
  std::vector<ItemSpec> table = {
      // Text, numbers and the section's settings.
      special("Text", Special::Text),
      special("Number", Special::Number, {{"value", I32}, {"type", U32, 2}}),
      special("Palette", Special::Palette, {{"colors", Words}}),
      item("Section", ItemKind::Section, word("number")),
      item("Break", ItemKind::Break, {{"kind", U32, 1}}),
      special("ListItem", Special::ListItem, {{"level", U32}, {"kind", U32, 10}, {"value", U32}}),
      item("ParagraphIndent", ItemKind::ParagraphIndent, {{"first", I32}, {"right", I32}, {"indent", U32}}),
      item("Paragraph", ItemKind::Paragraph, {{"kind", U32, 10}, {"level", U32}, {"begins", U32}}),
      item("CharAttributes", ItemKind::CharAttributes, {{"attribute", U32}, {"on", Bool, 1}}),
      item("CharHeight", ItemKind::CharHeight, signedWord("height")),
      item("Font", ItemKind::Font, {{"name", String}}),
      item("SpecialChar", ItemKind::SpecialChar, {{"char", U32, 0, 0, kSpecialChars}}),
      item("CharSet", ItemKind::CharSet, word("set")),
      item("CompatibilityOptions", ItemKind::CompatibilityOptions, word("options")),
      item("Style", ItemKind::Style, {{"value", U32}, {"tag", U32}}),
      item("TextColor", ItemKind::TextColor, {{"color", Color}}),
      item("DateBase", ItemKind::DateBase, {{"base", U32}, {"flags", U32}}),
      item("NumberFormatRef", ItemKind::NumberFormatRef, {{"reference", U32}, {"format", U32}}),
      special("Cell", Special::Cell, {{"row", U32}, {"column", U32}, {"flags", U32}, {"format", U32, kUnset}}),
      item("CellRefId", ItemKind::CellRefId, {{"section", U32}, {"column", U32}, {"row", U32}}),
      item("CellRefInfo", ItemKind::CellRefInfo, {{"first", U32}, {"second", U32}, {"flags", U32}}),
      item("CharSpacing", ItemKind::CharSpacing, signedWord("spacing")),
      item("Information", ItemKind::Information, word("message")),
      item("VerticalGrid", ItemKind::VerticalGrid, {{"enabled", U32, 1}, {"pitch", U32}, {"flags", U32}}),
      item("HorizontalGrid", ItemKind::HorizontalGrid, {{"enabled", U32, 1}, {"space", U32}, {"flags", U32}}),
      special("Tag", Special::Tag, {{"tag", U32}, {"id", U32}, {"hex", Words}}),
      special("NumberFormat", Special::NumberFormat,
              {{"id", U32}, {"kind", U32, 0, 0, kNumberFormats}, {"decimals", U32, 2}}),
      special("Frame", Special::Frame,
              {{"rect", Rect},
               {"object", U32},
               {"effect", U32},
               {"width", U32},
               {"height", U32},
               {"border", Pen},
               {"crop", Rect},
               {"flags", U32},
               {"rotation", I32}}),

      // Pens, brushes and the other vector styles.
      record("SelectFont", ItemKind::SelectFont,
             {{"set", SetBits},
              {"name", Name32, 0, 0x1},
              {"height", I32, 0, 0x2},
              {"weight", U32, 400, 0x4},
              {"italic", Bool, 0, 0x8},
              {"decorations", U32, 0, 0x10},
              {"color", Color, 0, 0x20},
              {"charset", U32, 0, 0x40}}),
      record("SelectPen", ItemKind::SelectPen, penFields()),
      record("SelectBrush", ItemKind::SelectBrush, brushFields()),
      record("PolyFillMode", ItemKind::PolyFillMode, {{"mode", U32, 1}}),
      record("TextColorVector", ItemKind::TextColorVector, {{"color", Color}}),
      record("TextAlign", ItemKind::TextAlign, word("align")),
      record("BkMode", ItemKind::BkMode, {{"mode", U32, 1}}),
      record("BkColor", ItemKind::BkColor, {{"color", Color, 0xFFFFFF}}),
      record("ObjectTransform", ItemKind::ObjectTransform, {{"transforms", Transforms}}),
      record("ClipMode", ItemKind::ClipMode, word("mode")),
      record("PointRelation", ItemKind::PointRelation, {{"relative", Bool, 1}}),
      record("SetClipRgn", ItemKind::SetClipRgn, {{"region", U32}, {"mode", U32, 1}}),
      record("EnablePenChange", ItemKind::EnablePenChange, {{"enabled", Bool, 1}}),
      record("SelectPenEx", ItemKind::SelectPenEx,
             {penStyle(),
              {"width", Width, 1},
              {"color", Color},
              {"alpha", U8},
              {"cap", U8},
              {"join", U8},
              {"reserved", Pad, 1},
              {"lineStart", U32},
              {"lineEnd", U32},
              {"dashes", Words, -1}}),
      record("SelectBrushEx", ItemKind::SelectBrushEx,
             {brushStyle(),
              {"color", Color},
              {"hatch", U32},
              {"alpha", U8},
              {"backgroundAlpha", U8},
              {"fillMode", U8},
              {"reserved", Pad, 1},
              {"extra", Words}}),
      record("CharSpacingVector", ItemKind::CharSpacingVector, signedWord("spacing")),
      record("TextRotation", ItemKind::TextRotation, signedWord("angle")),
      special("ClipRegion", Special::ClipRegion, {{"mode", U32, 1}}),

      // Diagram parameters and attributes.
      special("Param", Special::Param, {{"id", U32, +ItemKind::ParamFirst}, {"value", String}}),
      record("AttrName", ItemKind::AttrName, {{"value", String}}),
      record("AttrMoveWith", ItemKind::AttrMoveWith, {{"value", String}}),
      record("AttrAxis", ItemKind::AttrAxis, word("value")),
      record("AttrPointType", ItemKind::AttrPointType, word("value")),
      record("AttrCount", ItemKind::AttrCount, word("value")),
      record("AttrStartIndex", ItemKind::AttrStartIndex, signedWord("value")),
      record("AttrStepIndex", ItemKind::AttrStepIndex, signedWord("value")),
      record("AttrHideLastTransition", ItemKind::AttrHideLastTransition, {{"value", Bool, 1}}),
      record("AttrArgument", ItemKind::AttrArgument, word("value")),
      record("AttrFunction", ItemKind::AttrFunction, word("value")),
      record("AttrOperator", ItemKind::AttrOperator, word("value")),
      record("AttrValue", ItemKind::AttrValue, signedWord("value")),
      record("AttrFor", ItemKind::AttrFor, word("value")),
      record("AttrForName", ItemKind::AttrForName, {{"value", String}}),
      record("AttrRefFor", ItemKind::AttrRefFor, word("value")),
      record("AttrRefForName", ItemKind::AttrRefForName, {{"value", String}}),
      record("AttrRefPointType", ItemKind::AttrRefPointType, word("value")),
      record("AttrRefConstraintType", ItemKind::AttrRefConstraintType, word("value")),
      record("AttrConstraintType", ItemKind::AttrConstraintType, word("value")),
      record("AttrFactor", ItemKind::AttrFactor, signedWord("value")),
      record("AttrMax", ItemKind::AttrMax, signedWord("value")),
      record("AttrBlipLocatorId", ItemKind::AttrBlipLocatorId, word("value")),
      record("AttrRotation", ItemKind::AttrRotation, signedWord("value")),
      record("AttrZOffset", ItemKind::AttrZOffset, signedWord("value")),
      record("AttrHideGeometry", ItemKind::AttrHideGeometry, {{"value", Bool, 1}}),
      record("AttrColorStyleId", ItemKind::AttrColorStyleId, word("value")),
      record("AttrQuickStyleId", ItemKind::AttrQuickStyleId, word("value")),
      record("AttrPresAssocId", ItemKind::AttrPresAssocId, word("value")),
      record("AttrPresName", ItemKind::AttrPresName, {{"value", String}}),
      record("AttrPresStyleCount", ItemKind::AttrPresStyleCount, signedWord("value")),
      record("AttrPresStyleIndex", ItemKind::AttrPresStyleIndex, signedWord("value")),
      record("AttrNodeProp", ItemKind::AttrNodeProp, {{"mask", U32}, {"values", Words, 11}}),
      record("Clipping", ItemKind::Clipping, word("value")),
      record("RenderEffectsBrightness", ItemKind::RenderEffectsBrightness, signedWord("value")),
      record("RenderEffectsContrast", ItemKind::RenderEffectsContrast, signedWord("value")),
      record("RenderEffectsDuotone", ItemKind::RenderEffectsDuotone, {{"color1", Color}, {"color2", Color}}),
      record("RenderEffectsSoftEdge", ItemKind::RenderEffectsSoftEdge, signedWord("radius")),
      record("RenderEffectsGrayscale", ItemKind::RenderEffectsGrayscale),
      record("RenderEffectsBiLevel", ItemKind::RenderEffectsBiLevel, signedWord("threshold")),

      // Drawing records.
      record("Arc", ItemKind::Arc, {{"rect", Rect}, {"start", Point}, {"end", Point}}),
      record("Chord", ItemKind::Chord, {{"rect", Rect}, {"start", Point}, {"end", Point}}),
      record("Pie", ItemKind::Pie, {{"rect", Rect}, {"start", Point}, {"end", Point}}),
      record("ArcClockwise", ItemKind::ArcClockwise, {{"rect", Rect}, {"start", Point}, {"end", Point}}),
      record("TextInRect", ItemKind::TextInRect),
      record("Ellipse", ItemKind::Ellipse, {{"rect", Rect}}),
      record("FloodFill", ItemKind::FloodFill, {{"point", Point}, {"color", Color}}),
      record("Line", ItemKind::Line, {{"from", Point}, {"to", Point}}),
      record("StartPoly", ItemKind::StartPoly, {{"type", U32, 1, 0, kPolyTypes}}),
      record("EndPoly", ItemKind::EndPoly),
      record("Points", ItemKind::Points, {{"points", Points}}),
      record("Rectangle", ItemKind::Rectangle, {{"rect", Rect}}),
      pair("Path", ItemKind::BeginPath, ItemKind::EndPath, {{"reserved", Pad, 20}, {"transforms", Transforms}}),
      record("CloseSubpath", ItemKind::CloseSubpath),
      record("FinishSubPath", ItemKind::FinishSubPath),
      record("DrawPath", ItemKind::DrawPath, {{"flags", U32, 3, 0, kPathFlags}}),
      pair("Group", ItemKind::BeginGroup, ItemKind::EndGroup,
           {{"reserved", Pad, 4},
            {"rect", Rect},
            {"count", TransformCount},
            {"flags", U32},
            {"transforms", TransformList}}),
      record("RoundRect", ItemKind::RoundRect, {{"rect", Rect}, {"width", I32}, {"height", I32}}),
      record("SetPixel", ItemKind::SetPixel, {{"point", Point}, {"color", Color}}),
      record("TextAtPoint", ItemKind::TextAtPoint, {{"point", Point}, {"align", U32}, {"reserved", Pad, 4}}),
      record("TextAtDPoint", ItemKind::TextAtDPoint, {{"point", DPoint}, {"align", U32}, {"reserved", Pad, 4}}),
      record("CPTextAtPoint", ItemKind::CPTextAtPoint, {{"align", U32}, {"reserved", Pad, 4}}),
      record("ArcAngle", ItemKind::ArcAngle, {{"rect", Rect}, {"angle1", I32}, {"angle2", I32}}),
      record("ArcAngleClockwise", ItemKind::ArcAngleClockwise, {{"rect", Rect}, {"angle1", I32}, {"angle2", I32}}),
      record("PieAngle", ItemKind::PieAngle, {{"rect", Rect}, {"angle1", I32}, {"angle2", I32}}),
      record("ChordAngle", ItemKind::ChordAngle, {{"rect", Rect}, {"angle1", I32}, {"angle2", I32}}),
      record("CPSet", ItemKind::CPSet, {{"point", Point}}),
      record("CPLine", ItemKind::CPLine, {{"point", Point}}),
      record("CPRectangle", ItemKind::CPRectangle, {{"point", Point}}),
      record("CPEllipse", ItemKind::CPEllipse, {{"radii", Point}}),
      record("CPArcTriple", ItemKind::CPArcTriple, {{"point1", Point}, {"point2", Point}}),
      record("CPArcAngle", ItemKind::CPArcAngle, {{"point", Point}, {"angle", I32}}),
      record("CPPieAngle", ItemKind::CPPieAngle),
      record("TextAtArcAngle", ItemKind::TextAtArcAngle),
      pair("Symbol", ItemKind::BeginSymbol, ItemKind::EndSymbol, {{"rect", Rect}}),
      special("TextFrame", Special::TextFrame, {{"rect", Rect}, {"flags", U32}, {"rotation", I32}, {"center", Point}}),
      special("TextSymbol", Special::TextSymbol, {{"symbol", U32}, {"transforms", Transforms}}),
      special("Redacted", Special::Redacted, {{"id", U32, 1}}),
      record("TextInPara", ItemKind::TextInPara),
      record("ParaEnd", ItemKind::ParaEnd),
      record("ArcTriple", ItemKind::ArcTriple, {{"point1", Point}, {"point2", Point}, {"point3", Point}}),
      record("PieTriple", ItemKind::PieTriple, {{"point1", Point}, {"point2", Point}, {"point3", Point}}),
      record("ChordTriple", ItemKind::ChordTriple, {{"point1", Point}, {"point2", Point}, {"point3", Point}}),
      record("EllipseRadii", ItemKind::EllipseRadii, {{"values", Words, 6}}),
      record("ArcRadii", ItemKind::ArcRadii, {{"points", Words, 10}}),
      record("PieRadii", ItemKind::PieRadii, {{"points", Words, 10}}),
      record("ChordRadii", ItemKind::ChordRadii, {{"points", Words, 10}}),
      record("MarkerAtPoint", ItemKind::MarkerAtPoint),
      record("BeginGeoTextFrame", ItemKind::BeginGeoTextFrame),
      record("EndGeoTextFrame", ItemKind::EndGeoTextFrame),
      special("PresetShape", Special::PresetShape, {{"type", U32}, {"rect", Rect}, {"adjust", Words}}),
      record("AreaHyperlink", ItemKind::AreaHyperlink,
             {{"flags", U32, 1}, {"url", Url}, {"tooltip", Tooltip}, {"rect", Rect}}),
      special("InlineBitmap", Special::InlineBitmap,
              {{"rect", Rect},
               {"width", I32},
               {"height", I32},
               {"bitsPerPixel", U32, 32},
               {"pixels", Words},
               {"palette", Words}}),
      record("FilledRectangle", ItemKind::FilledRectangle, {{"rect", Rect}, {"color", Color}}),
      pair("Label", ItemKind::BeginLabel, ItemKind::EndLabel),
      special("Raw", Special::Raw, {{"id", U32}, {"hex", Words}}),

      // Charts.
      pair("Chart", ItemKind::BeginChart, ItemKind::EndChart),
      record("FrameAttributes", ItemKind::FrameAttributes, frameFields()),
      record("FrameFlags", ItemKind::FrameFlags, word("flags")),
      record("GraphType", ItemKind::GraphType, word("type")),
      record("GraphClass", ItemKind::GraphClass, word("class")),
      record("ChartAreaAttributes", ItemKind::ChartAreaAttributes, frameFields()),
      record("GraphSubtype", ItemKind::GraphSubtype, word("subtype")),
      record("GraphForm", ItemKind::GraphForm, word("form")),
      pair("Legend", ItemKind::BeginLegend, ItemKind::EndLegend),
      record("LegendFrame", ItemKind::LegendFrame, frameFields()),
      record("LegendFrameFlags", ItemKind::LegendFrameFlags, word("flags")),
      record("LegendFlags", ItemKind::LegendFlags, word("flags")),
      record("LegendItemCount", ItemKind::LegendItemCount, word("count")),
      record("LegendPosition", ItemKind::LegendPosition, word("position")),
      record("NullLabel", ItemKind::NullLabel),
      pair("Axis", ItemKind::BeginAxis, ItemKind::EndAxis, word("type")),
      record("AxisFlags", ItemKind::AxisFlags, word("flags")),
      record("AxisMin", ItemKind::AxisMin, {{"value", Number}}),
      record("AxisMax", ItemKind::AxisMax, {{"value", Number}}),
      record("AxisMajorIntervalsPerTick", ItemKind::AxisMajorIntervalsPerTick, word("value")),
      record("AxisMinorIntervalsPerTick", ItemKind::AxisMinorIntervalsPerTick, word("value")),
      record("AxisMajorInterval", ItemKind::AxisMajorInterval, {{"value", Number}}),
      record("AxisMinorInterval", ItemKind::AxisMinorInterval, {{"value", Number}}),
      record("AxisMajorTicksPerLabel", ItemKind::AxisMajorTicksPerLabel, word("value")),
      record("AxisMinorTicksPerLabel", ItemKind::AxisMinorTicksPerLabel, word("value")),
      record("AxisPen", ItemKind::AxisPen, penFields()),
      record("AxisPosition", ItemKind::AxisPosition, word("position")),
      record("AxisMajorTickType", ItemKind::AxisMajorTickType, word("type")),
      record("AxisMinorTickType", ItemKind::AxisMinorTickType, word("type")),
      record("AxisClass", ItemKind::AxisClass, word("class")),
      record("AxisMajorTickPen", ItemKind::AxisMajorTickPen, penFields()),
      record("AxisMinorTickPen", ItemKind::AxisMinorTickPen, penFields()),
      record("AxisTextStyle", ItemKind::AxisTextStyle, word("style")),
      record("AxisNumberFormat", ItemKind::AxisNumberFormat, word("format")),
      record("AxisLabelAngle", ItemKind::AxisLabelAngle, signedWord("angle")),
      record("AxisCrossType", ItemKind::AxisCrossType, word("type")),
      record("AxisBaseTimeUnit", ItemKind::AxisBaseTimeUnit, word("unit")),
      record("AxisMajorTimeUnit", ItemKind::AxisMajorTimeUnit, word("unit")),
      record("AxisMinorTimeUnit", ItemKind::AxisMinorTimeUnit, word("unit")),
      pair("AxisScale", ItemKind::BeginAxisScale, ItemKind::EndAxisScale,
           {{"value", InlineNumber},
            {"unit", U32},
            {"border", Border},
            {"reserved", Pad, 20},
            {"flags", U32},
            {"show", U32},
            {"hide", U32},
            {"position", U32},
            {"style", U32, kUnset}}),
      record("Grid", ItemKind::Grid, {{"axis", U32}, {"flags", U32, 1}, {"pen", Pen}}),
      pair("Title", ItemKind::BeginTitle, ItemKind::EndTitle,
           {{"type", U32},
            {"rect", Border},
            {"brush", Brush, kNullBrush},
            {"brushWord2", U32},
            {"brushWord1", U32},
            {"flags", U32}}),
      record("DataLabelFlags", ItemKind::DataLabelFlags, word("flags")),
      record("DataLabelAngle", ItemKind::DataLabelAngle, signedWord("angle")),
      pair("SeriesName", ItemKind::BeginSeriesName, ItemKind::EndSeriesName),
      pair("Series", ItemKind::BeginSeries, ItemKind::EndSeries, word("index")),
      record("SeriesType", ItemKind::SeriesType, word("type")),
      record("SeriesClass", ItemKind::SeriesClass, word("class")),
      record("SeriesDataDirection", ItemKind::SeriesDataDirection, word("direction")),
      record("SeriesMarkerType", ItemKind::SeriesMarkerType,
             {{"type", U32}, {"size", U32}, {"pen", Pen}, {"brush", Brush}}),
      record("SeriesPlotAxis", ItemKind::SeriesPlotAxis, word("axis")),
      record("SeriesFlags", ItemKind::SeriesFlags, word("flags")),
      record("SeriesLabelFrame", ItemKind::SeriesLabelFrame, frameFields()),
      record("SeriesLabelFrameFlags", ItemKind::SeriesLabelFrameFlags, word("flags")),
      record("SeriesPen", ItemKind::SeriesPen, penFields()),
      record("SeriesBrush", ItemKind::SeriesBrush, brushFields()),
      pair("SeriesData", ItemKind::BeginSeriesData, ItemKind::EndSeriesData),
      pair("SeriesLabels", ItemKind::BeginSeriesLabels, ItemKind::EndSeriesLabels),
      record("SeriesCatAxis", ItemKind::SeriesCatAxis, word("axis")),
      pair("Category", ItemKind::BeginCategory, ItemKind::EndCategory),
      pair("CatData", ItemKind::BeginCatData, ItemKind::EndCatData),
      pair("CatNames", ItemKind::BeginCatNames, ItemKind::EndCatNames),
      record("SeriesBrush2", ItemKind::SeriesBrush2, brushFields()),
      record("SeriesBrush3", ItemKind::SeriesBrush3, brushFields()),
      record("SeriesLabelLocation", ItemKind::SeriesLabelLocation, word("location")),
      record("SeriesLabelStyle", ItemKind::SeriesLabelStyle, word("style")),
      record("CatLabelStyle", ItemKind::CatLabelStyle, word("style")),
      record("SeriesLabelFormat", ItemKind::SeriesLabelFormat, word("format")),
      pair("SeriesBubbleSize", ItemKind::BeginSeriesBubbleSize, ItemKind::EndSeriesBubbleSize),
      record("SeriesLabelAngle", ItemKind::SeriesLabelAngle, signedWord("angle")),
      record("PieInfo", ItemKind::PieInfo,
             {{"center", Point},
              {"radius", I32},
              {"angle", I32},
              {"flags", U32},
              {"hole", U32},
              {"value6", U32},
              {"value7", U32},
              {"reserved", Pad, 4},
              {"brush", Brush}}),
      record("HiLoInfo", ItemKind::HiLoInfo, {{"pen", Pen}, {"flags", U32}}),
      record("ThreeDInfo", ItemKind::ThreeDInfo,
             {{"values", Words, 7},
              {"pen1", Pen},
              {"pen2", Pen},
              {"pen3", Pen},
              {"brush1", Brush},
              {"brush2", Brush},
              {"brush3", Brush}}),
      record("BarInfo", ItemKind::BarInfo,
             {{"gap", U32, 60}, {"overlap", I32}, {"flags", U32}, {"pen", Pen}, {"reserved", Pad, 4}, {"depth", U32}}),
      record("BubbleInfo", ItemKind::BubbleInfo, {{"flags", U32}, {"value", U32, 100}}),
      pair("Breakout", ItemKind::BeginBreakout, ItemKind::EndBreakout,
           {{"type", U32}, {"value", InlineNumber}, {"size", U32}, {"gap", U32}}),
      record("BreakoutCustomSplitIndex", ItemKind::BreakoutCustomSplitIndex, word("index")),

      // Diagrams.
      tag("Diagram", TagId::Diagram, {{"rect", Rect}}),
      tag("Layout", TagId::Layout,
          {{"type", U32}, {"colorStyle", U32}, {"quickStyle", U32}, {"brush", Brush, kNullBrush}}),
      tag("Node", TagId::Node, {{"kind", U32}, {"parent", U32}, {"order", U32}, {"parTrans", U32}, {"sibTrans", U32}}),
      tag("ColorStyle", TagId::ColorStyle),
      tag("QuickStyle", TagId::QuickStyle),
      tag("FillColors", TagId::FillColorStyle, {{"index", U32}, {"method", U32}}),
      tag("LineColors", TagId::LineColorStyle, {{"index", U32}, {"method", U32}}),
      tag("LayoutNode", TagId::LayoutNode,
          {{"colorStyle", U32},
           {"quickStyle", U32},
           {"flag", U16},
           {"reserved", Pad, 2},
           {"chMax", U32, kUnset},
           {"chPref", U32, kUnset},
           {"dir", U32, kUnset},
           {"hierBranch", U32, kUnset}}),
      tag("Algorithm", TagId::Algorithm, word("type")),
      tag("Choose", TagId::Choose),
      tag("If", TagId::If),
      tag("Else", TagId::Else),
      tag("ForEach", TagId::ForEach),
      tag("Constraint", TagId::Constraint),
      tag("Rule", TagId::Rule),
      tag("PresOf", TagId::PresOf),
      tag("Shape", TagId::Shape),
      tag("RenderEffect", TagId::RenderEffect),
      tag("NamedStyle", TagId::NamedStyle),
  };
  return table;
}

}  // namespace

// Hands out the same vector on every call, so references and pointers to its entries stay good for
// the rest of the program.
const std::vector<ItemSpec>& itemTable() {
  // A local static is built when control first gets here, and C++ makes other threads wait until
  // that is done. Being const, the vector never grows, which matters because growth would move the
  // entries that findItem() points to.
  static const std::vector<ItemSpec> table = build();
  return table;
}

// The match is exact, including upper and lower case: "Legend" is found and "legend" is not. The
// entry belongs to the table, so callers must not delete it.
const ItemSpec* findItem(std::string_view name) {
  // The index is made by a lambda that runs once, on the first lookup. It calls itemTable(), so
  // the table is complete before the index is, and at exit the index is destroyed first and its
  // pointers never outlive the entries.
  static const std::map<std::string, const ItemSpec*, std::less<>> byName = [] {
    std::map<std::string, const ItemSpec*, std::less<>> names;
    // The loop variable has to be a reference: with a copy, &spec would point to a local that is
    // gone after each round. emplace() leaves an existing key alone, so a repeated name keeps its
    // first entry without any error.
    for (const ItemSpec& spec : itemTable()) names.emplace(std::string(spec.name), &spec);
    return names;
  }();
  // std::less<> lets the map compare its string keys with a string_view directly, so a lookup
  // makes no temporary string. With the default comparison this call would not compile.
  const auto found = byName.find(name);
  // A name that is not in the table gives null, which callers have to test for before they use the
  // result.
  return found == byName.end() ? nullptr : found->second;
}

// Rules out items with children first, then goes through the fields and gives up at the second one
// that a document can spell. CharHeight gives "height"; Line, with "from" and "to", gives null,
// and so does EndPoly, which has no fields.
const FieldSpec* bareField(const ItemSpec& spec) {
  // Pairs and tags take children by their shape, but special items have to be listed one by one,
  // so a new special item with children must be added here. For ClipRegion and Redacted the test
  // decides the result: each has one field, which would otherwise be returned. TextFrame, Tag and
  // Cell have several fields and would end up with null in any case.
  const bool takesChildren = spec.shape == ItemShape::Pair || spec.shape == ItemShape::Tag ||
                             spec.special == Special::TextFrame || spec.special == Special::ClipRegion ||
                             spec.special == Special::Redacted || spec.special == Special::Tag ||
                             spec.special == Special::Cell;
  if (takesChildren) return nullptr;
  // Null means that no field that can be spelt has been seen yet. The loop uses this both to
  // notice a second one and, at the end, to report that there was none.
  const FieldSpec* only = nullptr;
  for (const FieldSpec& field : spec.fields) {
    // These three types are stored but worked out by the program, so they must not count as a
    // choice for the writer. CPTextAtPoint shows the effect: it has "align" and four bytes of
    // padding, and still takes a bare value for "align".
    if (field.type == FieldType::Pad || field.type == FieldType::SetBits || field.type == FieldType::TransformCount)
      continue;
    // With two candidates a bare value would be ambiguous, so the first field is not preferred and
    // the item has to name its fields.
    if (only) return nullptr;
    // Points into the vector of the caller's spec, not to a copy, so the result is good only as
    // long as that spec is. For entries from the table that is the whole run of the program.
    only = &field;
  }
  return only;
}

}  // namespace host
