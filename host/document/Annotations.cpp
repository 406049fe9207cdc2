// The annotation functions that work on a whole open document: starting and ending its annotations, and mapping a
// change item to a position in their terms. This host counts positions by change item, so a position is the item's id.
#include <map>

#include "abi/DataAccess.h"
#include "host/document/DataAccess.h"

namespace {

/// The documents whose annotations have been started, with their handles.
std::map<const host::OpenDocument*, std::uint64_t>& started() {
  static std::map<const host::OpenDocument*, std::uint64_t> annotations;
  return annotations;
}

}  // namespace

GARVEL_HOST_API Result DAGetAnno(HDOCUMENT handle, std::uint64_t* annotations) {
  const host::OpenDocument* document = host::OpenDocument::from(handle);
  if (!document || !annotations) return Result::BadArgument;
  const auto found = started().find(document);
  *annotations = found != started().end() ? found->second : 0;
  return Result::Ok;
}

GARVEL_HOST_API Result DUANInit(HDOCUMENT handle, std::uint32_t, std::uint32_t, std::uint32_t) {
  const host::OpenDocument* document = host::OpenDocument::from(handle);
  if (!document) return Result::BadArgument;
  static std::uint64_t next = 1;
  started().try_emplace(document, next++);
  return Result::Ok;
}

GARVEL_HOST_API Result DUANDeInit(HDOCUMENT handle) {
  const host::OpenDocument* document = host::OpenDocument::from(handle);
  if (!document) return Result::BadArgument;
  started().erase(document);
  return Result::Ok;
}

GARVEL_HOST_API Result DUANMapPosition(HDOCUMENT handle, DUANMAPPOSITIONtag* request) {
  const host::OpenDocument* document = host::OpenDocument::from(handle);
  if (!document || !request || request->size != sizeof(DUANMAPPOSITIONtag)) return Result::BadArgument;
  if (!document->document().item(request->changeItem)) return Result::NotFound;
  request->position = request->changeItem;
  return Result::Ok;
}
