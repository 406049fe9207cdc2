// The render effects of a document as the host reads them: each is a tag of its own, whose items give the effect's
// parts. A frame names the effect to draw its graphic through by the tag's instance, in the word of its embedded
// object that holds the effect's id; the host draws the graphic and so needs the effect too.
#pragma once

#include <cstdint>
#include <optional>

#include "zvt/style/RenderEffect.h"

namespace host {

class Document;

/// The effect that the document's render-effect tag `id` defines; none when it has no such tag or one of the tag's
/// items is shorter than its kind, which the engine reports when it meets the frame.
std::optional<zvt::RenderEffect> renderEffect(const Document& document, std::uint32_t id);

}  // namespace host
