// The host's diagram enumerations and records, as the chunk stream hands them to the diagram component.
//
// The enumerations are 32-bit values that travel through by value; the diagram component names the values it
// interprets.
#pragma once

#include <cstdint>

enum class SODIAGRAM_ALGORITHMtag : std::uint32_t {};
enum class SODIAGRAM_AXISTYPEtag : std::uint32_t {};
enum class SODIAGRAM_ELEMTYPEtag : std::uint32_t {};
enum class SODIAGRAM_VARIABLETYPEtag : std::uint32_t {};
enum class SODIAGRAM_FUNCTIONTYPEtag : std::uint32_t {};
enum class SODIAGRAM_OPERATORtag : std::uint32_t {};
enum class SODIAGRAM_ANIMLVLtag : std::uint32_t {};
enum class SODIAGRAM_ANIMONEtag : std::uint32_t {};
enum class SODIAGRAM_DIRECTIONtag : std::uint32_t {};
enum class SODIAGRAM_HIERBRANCHtag : std::uint32_t {};
enum class SODIAGRAM_CONSTRAINTtag : std::uint32_t {};

/// One adjust value of a shape, with the flag that says it was given.
struct SOSHAPEADJUSTtag {
  std::uint16_t given = 0;
  std::uint16_t reserved = 0;
  std::int32_t value = 0;
};

inline constexpr int kShapeAdjustCount = 8;

/// A preset shape by its rectangle and adjust values (88 bytes).
struct SOSHAPEINFOtag {
  std::uint32_t size = 88;  ///< The two leading words are not read; records made in the engine carry 88 and 0.
  std::uint32_t reserved4 = 0;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  SOSHAPEADJUSTtag adjust[kShapeAdjustCount] = {};
};

static_assert(sizeof(SOSHAPEADJUSTtag) == 8);
static_assert(sizeof(SOSHAPEINFOtag) == 88);

/// Marks a layout node variable that the definition does not give.
inline constexpr std::uint32_t kDiagramUnset = 0xFFFFFFFF;

/// What a layout node of a diagram's layout definition says of itself.
struct SODIAGRAMLAYOUTNODEDATAtag {
  std::uint32_t colorStyleId = 0;
  std::uint32_t quickStyleId = 0;
  std::uint16_t flag = 0;  ///< Not consulted.
  std::uint16_t reserved = 0;
  std::uint32_t chMax = kDiagramUnset;
  std::uint32_t chPref = kDiagramUnset;
  std::uint32_t dir = kDiagramUnset;
  std::uint32_t hierBranch = kDiagramUnset;
};

static_assert(sizeof(SODIAGRAMLAYOUTNODEDATAtag) == 28);

/// Where a data node of a diagram's data model stands in it.
struct SODIAGRAMNODEDATAtag {
  std::uint32_t kind = 0;
  std::uint32_t parentId = 0;
  std::uint32_t order = 0;
  std::uint32_t parentTransitionId = 0;
  std::uint32_t siblingTransitionId = 0;
};

static_assert(sizeof(SODIAGRAMNODEDATAtag) == 20);

/// Properties of a data node: a mask, then the values that its bits announce.
struct SODIAGRAMNODEPROPtag {
  std::uint32_t mask = 0;
  std::uint32_t values[11] = {};
};

static_assert(sizeof(SODIAGRAMNODEPROPtag) == 48);
