#include "zvt/base/Exception.h"

#include <string>

namespace zvt {

Exception::Exception(Result code, std::string_view message) : std::runtime_error(std::string(message)), code_(code) {}

}  // namespace zvt
