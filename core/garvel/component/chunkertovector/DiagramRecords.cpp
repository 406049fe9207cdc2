// Diagram parameters and attributes, relayed to the diagram interface between the diagram's tags, and the
// clipping switch of the drawing interface.
//
// Fixed-point numbers are in units of 1/10000; 0x7F800000 in an attribute value stands for infinity.
#include "garvel/component/chunkertovector/Handlers.h"

namespace chunkertovector {
namespace {

using zvt::ChunkerReader;
using zvt::ChunkItem;
using zvt::ZVSmartArt;

// Matched against the raw word in value(), ahead of any scaling: as a fixed-point number the same
// bits would read 213909.504, so testing after the conversion would miss it.
constexpr std::uint32_t kInfinity = 0x7F800000;
// A double, so that the division sees every bit of the 32-bit word and rounding to single
// precision happens once, at the end.
constexpr double kFixedPointUnit = 10000.0;

// The word is taken as signed before dividing: 15000 gives 1.5, and 0xFFFFD8F0, which is -10000,
// gives -1.0. Without the signed cast, negative numbers would come out as large positive ones.
float fixedPoint(std::uint32_t word) { return static_cast<float>(static_cast<std::int32_t>(word) / kFixedPointUnit); }

/// Sends a property string's characters; nothing when the string cannot be read.
template <void (ZVSmartArt::*send)(const unsigned short*, unsigned int)>
Result stringAttribute(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  zvt::WString text;
  // Ok rather than an error, so the dispatcher is not told of the failure and the diagram simply
  // gets no call for this attribute.
  if (!reader.readPropertyString(item.record.word(0), text)) return Result::Ok;
  if (ZVSmartArt* diagram = state.smartArt()) {
    (diagram->*send)(reinterpret_cast<const unsigned short*>(text.data()), static_cast<unsigned int>(text.size()));
  }
  return Result::Ok;
}

// Relays one word as an enumeration or integer. The target method is a template argument, which
// makes each instantiation a plain function that the handler table can take. For a signed T the
// word 0xFFFFFFFF arrives as -1.
template <typename T, void (ZVSmartArt::*send)(T)>
Result wordAttribute(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t word = item.record.word(0);
  if (ZVSmartArt* diagram = state.smartArt()) (diagram->*send)(static_cast<T>(word));
  return Result::Ok;
}

// Any nonzero word counts as true, so 2 switches the attribute on just as 1 does.
template <void (ZVSmartArt::*send)(bool)>
Result flagAttribute(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const bool on = item.record.word(0) != 0;
  if (ZVSmartArt* diagram = state.smartArt()) (diagram->*send)(on);
  return Result::Ok;
}

// Relays a word scaled by fixedPoint(), so 5000 reaches the diagram as 0.5. The infinity word gets
// no special case here.
template <void (ZVSmartArt::*send)(float)>
Result fixedAttribute(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const float value = fixedPoint(item.record.word(0));
  if (ZVSmartArt* diagram = state.smartArt()) (diagram->*send)(value);
  return Result::Ok;
}

// One handler serves the whole range of parameter kinds, with the string read as in
// stringAttribute().
Result param(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  zvt::WString text;
  if (!reader.readPropertyString(item.record.word(0), text)) return Result::Ok;
  if (ZVSmartArt* diagram = state.smartArt()) {
    // The item's kind goes along with the characters, since it alone tells the diagram which
    // parameter this is.
    diagram->algorithmParam(item.kind, reinterpret_cast<const unsigned short*>(text.data()),
                            static_cast<unsigned int>(text.size()));
  }
  return Result::Ok;
}

Result argument(ChunkerReader& reader, const ChunkItem& item, ChunkerState& state) {
  // Kept even when no diagram is bound, because a value held back by value() is typed by it later.
  state.argumentKind = item.record.word(0);
  return wordAttribute<SODIAGRAM_VARIABLETYPEtag, &ZVSmartArt::attrArgument>(reader, item, state);
}

// The enclosing scope decides what the word means. In a constraint or rule it is a fixed-point
// number and goes out at once: 20000 is sent as 2.0. Anywhere else it is stored unconverted, so
// 20000 stays 20000 until its type is settled.
Result value(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t word = item.record.word(0);
  if (!state.in(Scope::ConstraintOrRule)) {
    state.pendingAttrValue = word;  // sent by the end of the If, typed by its argument
    return Result::Ok;
  }
  if (ZVSmartArt* diagram = state.smartArt()) {
    // Infinity has its own call, so the diagram never receives the marker as an ordinary number.
    word == kInfinity ? diagram->attrValueInfinity() : diagram->attrValue(fixedPoint(word));
  }
  return Result::Ok;
}

// The record is read as the whole property structure at once, so the structure's layout must match
// the record's.
Result nodeProp(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const auto props = item.record.read<SODIAGRAMNODEPROPtag>();
  if (ZVSmartArt* diagram = state.smartArt()) diagram->attrNodeProp(props);
  return Result::Ok;
}

// Goes to the drawing interface, not the diagram, and passes the word on as it is instead of
// reducing it to a flag.
Result clipping(ChunkerReader&, const ChunkItem& item, ChunkerState& state) {
  const std::uint32_t on = item.record.word(0);
  if (zvt::ZVVect* vect = state.vect()) vect->setClipping(on);
  return Result::Ok;
}

}  // namespace

// Ties each item kind to its handler. The type named in a wordAttribute entry must be exactly the
// parameter type of the method beside it, or the entry does not compile.
void addDiagramHandlers(HandlerTable& table) {
  table.add<param>(+ItemKind::ParamFirst, +ItemKind::ParamLast);
  table.add<stringAttribute<&ZVSmartArt::attrName>>(ItemKind::AttrName);
  table.add<stringAttribute<&ZVSmartArt::attrMoveWith>>(ItemKind::AttrMoveWith);
  table.add<wordAttribute<SODIAGRAM_AXISTYPEtag, &ZVSmartArt::attrAxis>>(ItemKind::AttrAxis);
  table.add<wordAttribute<SODIAGRAM_ELEMTYPEtag, &ZVSmartArt::attrPointType>>(ItemKind::AttrPointType);
  table.add<wordAttribute<unsigned int, &ZVSmartArt::attrCount>>(ItemKind::AttrCount);
  table.add<wordAttribute<int, &ZVSmartArt::attrStartIndex>>(ItemKind::AttrStartIndex);
  table.add<wordAttribute<int, &ZVSmartArt::attrStepIndex>>(ItemKind::AttrStepIndex);
  table.add<flagAttribute<&ZVSmartArt::attrHideLastTransition>>(ItemKind::AttrHideLastTransition);
  // This and AttrValue have handlers of their own because they share state across items, which the
  // templates do not touch.
  table.add<argument>(ItemKind::AttrArgument);
  table.add<wordAttribute<SODIAGRAM_FUNCTIONTYPEtag, &ZVSmartArt::attrFunction>>(ItemKind::AttrFunction);
  table.add<wordAttribute<SODIAGRAM_OPERATORtag, &ZVSmartArt::attrOperator>>(ItemKind::AttrOperator);
  table.add<value>(ItemKind::AttrValue);
  table.add<wordAttribute<SODIAGRAM_AXISTYPEtag, &ZVSmartArt::attrFor>>(ItemKind::AttrFor);
  table.add<stringAttribute<&ZVSmartArt::attrForName>>(ItemKind::AttrForName);
  table.add<wordAttribute<SODIAGRAM_AXISTYPEtag, &ZVSmartArt::attrRefFor>>(ItemKind::AttrRefFor);
  table.add<stringAttribute<&ZVSmartArt::attrRefForName>>(ItemKind::AttrRefForName);
  table.add<wordAttribute<SODIAGRAM_ELEMTYPEtag, &ZVSmartArt::attrRefPointType>>(ItemKind::AttrRefPointType);
  table.add<wordAttribute<SODIAGRAM_CONSTRAINTtag, &ZVSmartArt::attrRefConstraintType>>(
      ItemKind::AttrRefConstraintType);
  table.add<wordAttribute<SODIAGRAM_CONSTRAINTtag, &ZVSmartArt::attrConstraintType>>(ItemKind::AttrConstraintType);
  // Factor and maximum are fixed-point; rotation and z offset below go through as whole signed
  // numbers, unscaled.
  table.add<fixedAttribute<&ZVSmartArt::attrFactor>>(ItemKind::AttrFactor);
  table.add<fixedAttribute<&ZVSmartArt::attrMax>>(ItemKind::AttrMax);
  table.add<wordAttribute<unsigned int, &ZVSmartArt::attrBlipLocatorId>>(ItemKind::AttrBlipLocatorId);
  table.add<wordAttribute<int, &ZVSmartArt::attrRotation>>(ItemKind::AttrRotation);
  table.add<wordAttribute<int, &ZVSmartArt::attrZOffset>>(ItemKind::AttrZOffset);
  table.add<flagAttribute<&ZVSmartArt::attrHideGeometry>>(ItemKind::AttrHideGeometry);
  table.add<wordAttribute<unsigned int, &ZVSmartArt::attrColorStyleId>>(ItemKind::AttrColorStyleId);
  table.add<wordAttribute<unsigned int, &ZVSmartArt::attrQuickStyleId>>(ItemKind::AttrQuickStyleId);
  table.add<wordAttribute<unsigned int, &ZVSmartArt::attrPresAssocId>>(ItemKind::AttrPresAssocId);
  table.add<stringAttribute<&ZVSmartArt::attrPresName>>(ItemKind::AttrPresName);
  table.add<wordAttribute<int, &ZVSmartArt::attrPresStyleCount>>(ItemKind::AttrPresStyleCount);
  table.add<wordAttribute<int, &ZVSmartArt::attrPresStyleIndex>>(ItemKind::AttrPresStyleIndex);
  table.add<nodeProp>(ItemKind::AttrNodeProp);
  table.add<clipping>(ItemKind::Clipping);
}

}  // namespace chunkertovector
