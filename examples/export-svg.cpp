// A host in a page: converts a document to SVG through the engine's export pipeline, which the host assembles from
// the engine's component records and ends with its own SVG document; docs/embedding.md walks through each step.
//
//     export-svg DOCUMENT.json OUT.svg
#include <exception>
#include <fstream>
#include <iostream>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: export-svg DOCUMENT.json OUT.svg\n";
    return 2;
  }
  try {
    const auto document = host::loadDocumentFile(argv[1]);
    const host::Engine engine;
    // Every page of the document; the engine's warnings go to stderr, one a line.
    const std::string svg = host::exportSvg(engine, *document, {}, std::cerr);
    std::ofstream out(argv[2], std::ios::binary);
    out << svg;
    if (!out) {
      std::cerr << argv[2] << ": cannot be written\n";
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
