/*
 * Rebuilds a render effect from the items between its begin and end tags, feeding each record's
 * bytes to the zvt reader and giving up the whole effect at the first record that is out of bounds
 * or that the reader rejects.
 */
#include "host/document/RenderEffects.h"

#include "host/document/Document.h"
#include "zvt/base/Exception.h"
#include "zvt/stream/Record.h"

namespace host {

namespace {

bool endsEffect(const CHCHANGEITEMtag& item) {
  return item.kind == +ItemKind::EndTag && item.value1 == +TagId::RenderEffect;
}

}  // namespace

std::optional<zvt::RenderEffect> renderEffect(const Document& document, std::uint32_t id) {
  const ItemId begin = document.findTag(+TagId::RenderEffect, id);
  if (begin == kNoItem) return std::nullopt;
  zvt::RenderEffect effect(id);
  for (ItemId at = document.next(begin); at != kNoItem; at = document.next(at)) {
    const CHCHANGEITEMtag& item = *document.item(at);
    if (endsEffect(item)) break;
    if (item.kind < +ItemKind::FirstRecord) continue;
    const std::vector<std::uint8_t>& records = document.run(chunk::runOf(at))->records;
    // The sum is taken in 64 bits, so a large offset plus length cannot wrap round and pass the
    // check.
    if (std::uint64_t{item.value1} + item.value2 > records.size()) return std::nullopt;
    try {
      zvt::readRenderEffectItem(effect, item.kind, zvt::Record(records.data() + item.value1, item.value2));
    } catch (const zvt::Exception&) {
      return std::nullopt;
    }
  }
  return effect;
}

}  // namespace host
