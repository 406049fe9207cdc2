#include "zvt/base/Exception.h"

namespace zvt {

Exception::Exception(Result code, std::string_view message)
    : std::runtime_error(std::string(message)), code_(code), text_(message) {}

void Exception::addContext(std::string_view context) { text_ = std::string(context) + ": " + text_; }

}  // namespace zvt
