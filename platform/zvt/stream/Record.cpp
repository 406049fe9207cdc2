/*
 * Builds the exception for a read that does not fit, such as 8 bytes at 4 of 10.
 */
#include "zvt/stream/Record.h"

#include <string>

namespace zvt {

void Record::throwShort(std::size_t offset, std::size_t length) const {
  throw Exception(Result::BadArgument, "Record too short: " + std::to_string(length) + " bytes at " +
                                           std::to_string(offset) + " of " + std::to_string(bytes_.size()));
}

}  // namespace zvt
