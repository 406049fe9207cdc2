// Documents as the host opens them: a loaded document together with what is the host's about it while it is open
// (options, event listeners, the information changes it was told of) and the embedded documents opened from it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "abi/Annotation.h"
#include "abi/Chunk.h"
#include "abi/TextPosition.h"
#include "host/document/Document.h"

namespace host {

class OpenDocument {
public:
  explicit OpenDocument(const Document& document, const OpenDocument* parent = nullptr);
  ~OpenDocument();
  OpenDocument(const OpenDocument&) = delete;
  OpenDocument& operator=(const OpenDocument&) = delete;

  /// The handle by which the engine names it: also its data-access handle.
  HDOCUMENT handle() const { return reinterpret_cast<HDOCUMENT>(this); }
  void* dataAccess() const { return const_cast<OpenDocument*>(this); }
  /// The open document behind a handle, or null for one that names none.
  static OpenDocument* from(HDOCUMENT handle);

  const Document& document() const { return document_; }
  const OpenDocument* parent() const { return parent_; }

  std::map<std::uint32_t, std::vector<std::uint8_t>> options;
  struct Listener {
    std::string name;
    DAEVENTHANDLER handler;
    void* listener;
  };
  std::vector<Listener> listeners;
  /// Change numbers and values, in the order the engine told them.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> changes;

  /// The document's annotations: their handle once started (0 before), those the engine added, whether a track
  /// is open, and the events the engine told of, in order.
  struct Annotations {
    std::uint64_t handle = 0;
    std::vector<DUANANNOTATIONtag> added;
    bool tracking = false;
    struct Event {
      std::uint32_t event;
      std::uint64_t annotation;
      ZQRPOStag position;
    };
    std::vector<Event> events;
  } annotations;

  /// Calls the listeners of `name`.
  void fire(const std::string& name, const void* event) const;

private:
  const Document& document_;
  const OpenDocument* parent_;
};

}  // namespace host
