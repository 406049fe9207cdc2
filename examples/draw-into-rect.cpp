// A host in a page: draws the first drawing of a document into a rectangle of any size, as a host draws a page into
// a window's or a printer's rectangle. The page keeps its proportions in the middle of the rectangle, on white paper,
// with the host's own grey around it; docs/embedding.md walks through each step.
//
//     draw-into-rect DOCUMENT.json WIDTHxHEIGHT OUT.png
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

#include "abi/Chunk.h"
#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/screen/DriverRender.h"

namespace {

/// The host's grey around the page, and the page's paper, as 0x00BBGGRR.
constexpr ColorRef kDesk = 0x808080;
constexpr ColorRef kPaper = 0xFFFFFF;
/// The pixels per inch that the host tells the engine its device has.
constexpr std::int32_t kDeviceDpi = 96;

}  // namespace

int main(int argc, char** argv) {
  int width = 0;
  int height = 0;
  char end = 0;
  if (argc != 4 || std::sscanf(argv[2], "%dx%d%c", &width, &height, &end) != 2 || width < 1 || height < 1 ||
      width > host::kMaxDeviceSide || height > host::kMaxDeviceSide) {
    std::cerr << "usage: draw-into-rect DOCUMENT.json WIDTHxHEIGHT OUT.png\n";
    return 2;
  }
  try {
    const auto document = host::loadDocumentFile(argv[1]);
    const host::Engine engine;
    const std::optional<std::uint32_t> page = host::firstDrawing(*document);
    CHSECTIONINFOtag section;
    if (!page || CHGetSectionInfo(document->handle(), *page, &section) != Result::Ok) {
      std::cerr << argv[1] << ": no page is a vector drawing\n";
      return 1;
    }
    // 1. The host's device: its own grey, where the page will not be.
    host::DeviceContext target(width, height);
    target.clear(kDesk);
    // 2. A host for a drawing into a rectangle, that starts the engine at the page, and paints the page's part of the
    //    target white once the engine has mapped it: under a white background the engine paints no paper itself.
    host::DisplayHost display(engine.displayEntry(), reinterpret_cast<std::uint64_t>(document->handle()));
    display.startAt(*page, section.firstItem);
    display.paper = kPaper;
    // 3. The rectangle messages over the whole target; the page keeps its proportions in it
    //    (host::DisplayHost::Fit::Stretch would fill the target instead).
    ZQRDDRAWTORECTtag request;
    request.targetRight = width;
    request.targetBottom = height;
    request.resolution = kDeviceDpi;
    const host::Outcome drawn = display.drawToRect(target, request);
    if (drawn.bailOut || drawn.result != static_cast<std::uint32_t>(Result::Finished)) {
      std::cerr << argv[1] << ": the engine failed with code " << (drawn.bailOut ? *drawn.bailOut : drawn.result)
                << "\n";
      return 1;
    }
    host::writePng(target, argv[3]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
