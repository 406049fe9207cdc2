// The stand-in host's side of its utility functions: what it throws when it abandons a call of the engine, and the
// documents whose status callback it asks.
#pragma once

#include <cstdint>

#include "abi/GenInfo.h"

namespace host {

/// Thrown by UTBailOutEx. It unwinds to the latest bail-out point of the engine, or out of the engine's entry to
/// whoever called it.
struct BailOut {
  std::uint32_t code;
};

/// From now on UTStatCallback for this unique document handle asks the block's status callback. The block must stay
/// until it is forgotten.
void watchStatus(std::uint64_t uniqueHandle, ZQRDGENINFOtag& block);
void forgetStatus(std::uint64_t uniqueHandle);

/// The blocks of movable memory that are allocated now, for tests that look for leaks.
std::uint64_t liveNativeBlocks();

}  // namespace host
