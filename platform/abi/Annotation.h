// The annotations that the engine adds to a document for the host: a link area of a drawing, say, which the host
// then tracks at its positions and tells of clicks. Positions are the host's (a change item and a character).
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/Chunk.h"
#include "abi/Linkage.h"
#include "abi/Result.h"

/// A position as an annotation's bounds give it: a change item, then three words that narrow it (kNoItem: not).
struct DUANBOUNDtag {
  ItemId item = kNoItem;
  std::uint32_t narrow[3] = {kNoItem, kNoItem, kNoItem};
};
static_assert(sizeof(DUANBOUNDtag) == 16);

/// One annotation as the engine describes it (72 bytes).
struct DUANANNOTATIONtag {
  std::uint32_t size = sizeof(DUANANNOTATIONtag);
  std::uint32_t id = 0;
  DUANBOUNDtag start;
  DUANBOUNDtag end;
  std::uint32_t kind = 0;
  std::uint32_t reserved44 = 0;
  std::uint64_t item = 0;  ///< The change item that made it.
  std::uint32_t reserved56 = 0;
  std::uint32_t reserved60 = 0;
  std::uint32_t flags = 0;
  std::uint32_t reserved68 = 0;
};
static_assert(sizeof(DUANANNOTATIONtag) == 72);
static_assert(offsetof(DUANANNOTATIONtag, start) == 8);
static_assert(offsetof(DUANANNOTATIONtag, end) == 24);
static_assert(offsetof(DUANANNOTATIONtag, kind) == 40);
static_assert(offsetof(DUANANNOTATIONtag, item) == 48);
static_assert(offsetof(DUANANNOTATIONtag, flags) == 64);

/// What DUANAddAnno is given: an annotation that the engine made (1).
enum class DUANSource : std::uint32_t { Engine = 1 };
constexpr std::uint32_t operator+(DUANSource value) { return static_cast<std::uint32_t>(value); }

/// Adds an annotation to the document's; answers Ok, or BadArgument for an unknown document or a record of another
/// size.
GARVEL_HOST_API Result DUANAddAnno(std::uint64_t document, std::uint32_t source, const DUANANNOTATIONtag* annotation);
