// The annotation functions: starting and ending a document's annotations, adding the engine's, tracking them at a
// position, hearing of clicks on them, and mapping a change item to a position in their terms. This host counts
// positions by change item, so a position is the item's id, and an annotation covers the items from its start's
// to its end's.
#include <algorithm>

#include "abi/Annotation.h"
#include "abi/DataAccess.h"
#include "abi/Display.h"
#include "host/document/DataAccess.h"

using host::OpenDocument;

namespace {

/// The added annotation that covers the item, the latest first; null when none does.
const DUANANNOTATIONtag* covering(const OpenDocument& document, ItemId item) {
  const auto& added = document.annotations.added;
  const auto found = std::find_if(added.rbegin(), added.rend(), [item](const DUANANNOTATIONtag& annotation) {
    const ItemId last = annotation.end.item == kNoItem ? annotation.start.item : annotation.end.item;
    return annotation.start.item <= item && item <= last;
  });
  return found != added.rend() ? &*found : nullptr;
}

}  // namespace

GARVEL_HOST_API Result DAGetAnno(HDOCUMENT handle, std::uint64_t* annotations) {
  const OpenDocument* document = OpenDocument::from(handle);
  if (!document || !annotations) return Result::BadArgument;
  *annotations = document->annotations.handle;
  return Result::Ok;
}

GARVEL_HOST_API Result DUANInit(HDOCUMENT handle, std::uint32_t, std::uint32_t, std::uint32_t) {
  OpenDocument* document = OpenDocument::from(handle);
  if (!document) return Result::BadArgument;
  static std::uint64_t next = 1;
  if (document->annotations.handle == 0) document->annotations.handle = next++;
  return Result::Ok;
}

GARVEL_HOST_API Result DUANDeInit(HDOCUMENT handle) {
  OpenDocument* document = OpenDocument::from(handle);
  if (!document) return Result::BadArgument;
  document->annotations = {};
  return Result::Ok;
}

GARVEL_HOST_API Result DUANAddAnno(std::uint64_t handle, std::uint32_t, const DUANANNOTATIONtag* annotation) {
  OpenDocument* document = OpenDocument::from(handle);
  if (!document || !annotation || annotation->size != sizeof(DUANANNOTATIONtag)) return Result::BadArgument;
  document->annotations.added.push_back(*annotation);
  return Result::Ok;
}

GARVEL_HOST_API std::uint32_t DUANStartAnnoTrack(std::uint64_t handle, const ZQRPOStag* position, DUANTRACKtag* track) {
  OpenDocument* document = OpenDocument::from(handle);
  if (!document || !position || !track) return 0;
  const DUANANNOTATIONtag* annotation = covering(*document, position->item);
  if (!annotation) return 0;
  track->item = annotation->start.item;
  track->annotation = annotation->id;
  document->annotations.tracking = true;
  return 1;
}

GARVEL_HOST_API void DUANEndAnnoTrack(std::uint64_t handle, DUANTRACKtag*) {
  if (OpenDocument* document = OpenDocument::from(handle)) document->annotations.tracking = false;
}

GARVEL_HOST_API void DUANAnnoEvent(std::uint64_t handle, std::uint32_t event, std::uint64_t annotation,
                                   ZQRPOStag* position) {
  OpenDocument* document = OpenDocument::from(handle);
  if (!document) return;
  document->annotations.events.push_back({event, annotation, position ? *position : ZQRPOStag{}});
}

GARVEL_HOST_API Result DUANMapPosition(HDOCUMENT handle, DUANMAPPOSITIONtag* request) {
  const OpenDocument* document = OpenDocument::from(handle);
  if (!document || !request || request->size != sizeof(DUANMAPPOSITIONtag)) return Result::BadArgument;
  if (!document->document().item(request->changeItem)) return Result::NotFound;
  request->position = request->changeItem;
  return Result::Ok;
}
