// The data-access functions over the host's open documents.
#include "host/document/DataAccess.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

namespace host {
namespace {

// The set of documents now open, by address; the mutex must be held for every look at it or change
// to it.
struct LiveOpenDocuments {
  std::mutex mutex;
  std::set<const OpenDocument*> open;
};

// Being a local static, the set is built on first use, so it exists even for a document opened
// during static initialization.
LiveOpenDocuments& live() {
  static LiveOpenDocuments documents;
  return documents;
}

/// The file id of the documents that this host reads, and the kind of their format.
constexpr std::uint32_t kVectorFileId = 1;
// DAGetFormatInfo reports this kind, and only for the file id above.
constexpr std::uint32_t kVectorFormatKind = 7;

}  // namespace

// Entering the set is what makes the handle valid. A null parent marks a document that the host
// opened itself, which DACloseDocument relies on.
OpenDocument::OpenDocument(const Document& document, const OpenDocument* parent)
    : document_(document), parent_(parent) {
  const std::scoped_lock lock(live().mutex);
  live().open.insert(this);
}

// The entry goes before the members are destroyed, so a lookup made afterwards fails instead of
// finding a half-destroyed document.
OpenDocument::~OpenDocument() {
  const std::scoped_lock lock(live().mutex);
  live().open.erase(this);
}

// Turns a handle into a document only if its address is in the set. The pointer is compared and
// not followed, so a stale or made-up value can be asked about. The lock covers the lookup alone
// and doesn't keep the document open once it returns.
OpenDocument* OpenDocument::from(HDOCUMENT handle) {
  auto* document = reinterpret_cast<OpenDocument*>(handle);
  const std::scoped_lock lock(live().mutex);
  return live().open.contains(document) ? document : nullptr;
}

// Listeners are called in their order in the list, on the calling thread, each with its own
// listener pointer and the same event. An entry registered twice is called twice.
void OpenDocument::fire(const std::string& name, const void* event) const {
  for (const Listener& listener : listeners) {
    if (listener.name == name) listener.handler(listener.listener, name.c_str(), event);
  }
}

}  // namespace host

using host::OpenDocument;

// The data-access pointer is itself the address of an open document, so it passes the same check
// as a handle; anything else gives 0.
GARVEL_HOST_API HDOCUMENT DARetrieveDocHandle(void* dataAccess) {
  const OpenDocument* document = OpenDocument::from(reinterpret_cast<HDOCUMENT>(dataAccess));
  return document ? document->handle() : 0;
}

// The bridge from an open document to the chunk functions, which take the chunker handle rather
// than this one.
GARVEL_HOST_API Result DAGetHChunker(HDOCUMENT handle, HCHUNKER* chunker) {
  const OpenDocument* document = OpenDocument::from(handle);
  if (!document || !chunker) return Result::BadArgument;
  *chunker = document->document().handle();
  return Result::Ok;
}

// Opens a document embedded in another: the parent must be open, and the object id is looked up in
// that parent only. On failure the caller's handle is left unwritten.
GARVEL_HOST_API Result DAOpenDocument(HDOCUMENT* handle, std::uint32_t, const DAOPENREQUESTtag* request,
                                      std::uint32_t) {
  if (!handle || !request) return Result::BadArgument;
  const OpenDocument* parent = OpenDocument::from(request->parent);
  if (!parent) return Result::BadArgument;
  const host::Document* embedded = parent->document().embeddedAsShown(request->objectId);
  if (!embedded) return Result::NotFound;
  // The engine closes what it opens; until then the document is the host's, as every open one is.
  *handle = (new OpenDocument(*embedded, parent))->handle();
  return Result::Ok;
}

GARVEL_HOST_API Result DACloseDocument(HDOCUMENT handle) {
  OpenDocument* document = OpenDocument::from(handle);
  // A document without a parent belongs to the host, and deleting it here would pull it from under
  // its owner. A handle already closed is no longer in the set, so it is refused before the parent
  // is read.
  if (!document || !document->parent()) return Result::BadArgument;  // only what DAOpenDocument opened
  delete document;
  return Result::Ok;
}

// The answer is the same for every handle, and the handle isn't checked.
GARVEL_HOST_API std::uint32_t DAIsOLEObject(HDOCUMENT) { return 0; }

// Every open document has the same file id, which the caller can then pass to DAGetFormatInfo.
GARVEL_HOST_API Result DAGetFileId(HDOCUMENT handle, std::uint32_t* fileId) {
  if (!OpenDocument::from(handle) || !fileId) return Result::BadArgument;
  *fileId = host::kVectorFileId;
  return Result::Ok;
}

GARVEL_HOST_API Result DAGetFormatInfo(std::uint32_t fileId, std::uint32_t, std::uint32_t info[4]) {
  if (!info) return Result::BadArgument;
  // The file id stands in for a handle here, so no document needs to be open for the question.
  if (fileId != host::kVectorFileId) return Result::NotFound;
  info[0] = 16;
  info[1] = host::kVectorFormatKind;
  info[2] = info[3] = 0;
  return Result::Ok;
}

// This host shows whole documents: nothing in them is selected, no object is saved alone, and they come from no
// file that the engine could move in.
GARVEL_HOST_API Result DAGetSelection(HDOCUMENT handle, void*) {
  // The handle is still checked, so a caller can tell an open document with nothing to give from a
  // bad handle. The output pointer is never written, here or in the two functions below.
  return OpenDocument::from(handle) ? Result::NotFound : Result::BadArgument;
}
GARVEL_HOST_API Result DAGetObjectLocator(HDOCUMENT handle, void*) {
  return OpenDocument::from(handle) ? Result::NotFound : Result::BadArgument;
}
GARVEL_HOST_API Result DAGetHFile(HDOCUMENT handle, void**) {
  return OpenDocument::from(handle) ? Result::NotFound : Result::BadArgument;
}

// Duplicates are kept: adding the same triple twice means two calls per event and takes two
// removals to undo. A null listener is accepted and handed to the handler as it is.
GARVEL_HOST_API Result DAAddEventListener(HDOCUMENT handle, const char* name, DAEVENTHANDLER handler, void* listener) {
  OpenDocument* document = OpenDocument::from(handle);
  if (!document || !name || !handler) return Result::BadArgument;
  document->listeners.push_back({name, handler, listener});
  return Result::Ok;
}

GARVEL_HOST_API Result DARemoveEventListener(HDOCUMENT handle, const char* name, DAEVENTHANDLER handler,
                                             void* listener) {
  OpenDocument* document = OpenDocument::from(handle);
  if (!document || !name) return Result::BadArgument;
  auto& listeners = document->listeners;
  // Name, handler and listener must all match, since one handler may serve several listeners or
  // events. Only the first match is removed, and the others keep their order.
  const auto found = std::find_if(listeners.begin(), listeners.end(), [&](const OpenDocument::Listener& l) {
    return l.name == name && l.handler == handler && l.listener == listener;
  });
  if (found == listeners.end()) return Result::NotFound;
  listeners.erase(found);
  return Result::Ok;
}

GARVEL_HOST_API Result DAInformationChange(HDOCUMENT handle, std::uint32_t change, std::uint32_t value) {
  OpenDocument* document = OpenDocument::from(handle);
  if (!document) return Result::BadArgument;
  // Changes are appended, not merged, so a value reported twice stays twice and the order of
  // reports is kept.
  document->changes.emplace_back(change, value);
  return Result::Ok;
}

GARVEL_HOST_API Result DACopyExportStatusInfoFromHandle(HDOCUMENT child, HDOCUMENT parent, std::uint32_t) {
  const OpenDocument* from = OpenDocument::from(child);
  OpenDocument* to = OpenDocument::from(parent);
  if (!from || !to) return Result::BadArgument;
  // The child's changes go after those the parent already has: a parent with (1, 5) and a child
  // with (2, 7) leave the parent with both, in that order. The child's own list is unchanged.
  to->changes.insert(to->changes.end(), from->changes.begin(), from->changes.end());
  return Result::Ok;
}

// Stores a copy of the bytes, so the caller may free its value afterwards. Setting an option again
// replaces the old bytes whole, even when the new value is shorter.
GARVEL_HOST_API Result DASetOption(HDOCUMENT handle, std::uint32_t option, const void* value, std::uint32_t size) {
  OpenDocument* document = OpenDocument::from(handle);
  // A null value is allowed with size 0; the option then exists with no bytes, and DAGetOption
  // reports length 0 rather than NotFound.
  if (!document || (!value && size > 0)) return Result::BadArgument;
  const auto* bytes = static_cast<const std::uint8_t*>(value);
  document->options[option].assign(bytes, bytes + size);
  return Result::Ok;
}

GARVEL_HOST_API Result DAGetOption(HDOCUMENT handle, std::uint32_t option, void* value, std::uint32_t* size) {
  const OpenDocument* document = OpenDocument::from(handle);
  if (!document || !size) return Result::BadArgument;
  const auto found = document->options.find(option);
  if (found == document->options.end()) return Result::NotFound;
  const auto length = static_cast<std::uint32_t>(found->second.size());
  // Copies no more than the caller's room but reports the full length: an option of 12 bytes read
  // with *size 8 copies 8, sets *size to 12 and returns Ok. The copy must come before *size is
  // overwritten, because it reads the room from there.
  if (value && length > 0) std::memcpy(value, found->second.data(), std::min(*size, length));
  *size = length;
  return Result::Ok;
}
