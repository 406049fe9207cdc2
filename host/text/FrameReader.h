// Reads the text of a frame from the document's chunk stream: from the setup's start item, item by item, asking
// the frame callback what each item means, until the callback (or the end of the section) says that the frame
// ends. Text items add characters in the current format; character items change the format.
#pragma once

#include <vector>

#include "abi/HostText.h"
#include "host/text/TextLayout.h"

namespace host {

/// The paragraphs of the frame's text, the first set in `initial`. `data` is handed to the callback.
std::vector<Paragraph> readFrameText(const tagZVFRAMESETUPSPEC& setup, const CharFormat& initial, void* data);

/// The format that a font specification describes.
CharFormat formatOf(const ZQRDUFONTSPECtag& spec);

}  // namespace host
