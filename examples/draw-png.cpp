// A host in a page: draws the first drawing of a document into a PNG through the engine's rectangle messages. The
// reference host does the work that any host must do; docs/embedding.md walks through each step.
//
//     draw-png DOCUMENT.json OUT.png
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <sstream>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"
#include "host/screen/DriverRender.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: draw-png DOCUMENT.json OUT.png\n";
    return 2;
  }
  try {
    // 1. The document, as the chunk stream that the engine reads through the host's CH functions.
    const auto document = host::loadDocumentFile(argv[1]);
    // 2. The engine, loaded as a shared library and known by its exported entries.
    const host::Engine engine;
    // 3. The page: a section that is a vector drawing.
    const std::optional<std::uint32_t> page = host::firstDrawing(*document);
    if (!page) {
      std::cerr << argv[1] << ": no page is a vector drawing\n";
      return 1;
    }
    // 4. The warnings of the picture, heard from the engine as it draws: one a line, in the document's words, told
    //    once the picture is written.
    std::ostringstream warnings;
    const host::PictureWarnings warned(engine, *document, *page, warnings);
    // 5. The rectangle messages into a device context over a Cairo image, at 96 pixels an inch.
    const auto image = host::drawPage(engine.displayEntry(), *document, *page, std::nullopt);
    host::writePng(*image, argv[2]);
    std::cerr << warnings.str();
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
