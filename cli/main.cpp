// The garvel command: draws a document with the engine, as a host would.
//
//     garvel render DOCUMENT.json -o OUT.svg [--page N]                the export pipeline
//     garvel render DOCUMENT.json -o OUT.png [--page N] [--width PX]   drawing into a rectangle
//     garvel render DOCUMENT.json -o OUT.png [--page N] --window WxH   what a window of that size shows
//
// Each form of output is a road of its own: the export pipeline for SVG, the display engine's rectangle or window
// messages for PNG. Any failure gives one line that says what
// and where, exit status 1, and leaves an existing output file as it was; wrong usage gives the usage text and
// status 2.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "Engine.h"
#include "ExportPipeline.h"
#include "host/document/DocumentLoader.h"
#include "host/screen/DriverRender.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFailure = 1;
constexpr int kUsage = 2;
/// Pages are sections, which a document has at most this many of.
constexpr std::uint32_t kMaxPage = 65535;

/// The largest picture the PNG roads make, along either side.
constexpr int kMaxPixels = 16384;

struct RenderOptions {
  fs::path document;
  fs::path output;
  std::optional<std::uint32_t> page;
  std::optional<int> width;
  std::optional<std::string> window;  ///< "WxH"
  bool showLog = false;               ///< Draw the engine's report of warnings and errors over a .png.
};

/// A failure that the command reports as one line.
class CommandError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Writes the output beside its final place and moves it there only when it is whole, so that a failure leaves an
/// existing file as it was.
void writeOutput(const fs::path& path, const std::string& bytes) {
  const fs::path partial = path.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) throw CommandError(path.string() + ": cannot write the output");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(partial, ignored);
      throw CommandError(path.string() + ": cannot write the output");
    }
  }
  std::error_code error;
  fs::rename(partial, path, error);
  if (error) {
    fs::remove(partial, error);
    throw CommandError(path.string() + ": cannot write the output");
  }
}

/// The export road: the document through the engine's export pipeline into one SVG file.
void renderSvg(const RenderOptions& options) {
  const auto document = host::loadDocumentFile(options.document);
  const cli::Engine engine;
  cli::ExportRequest request;
  request.page = options.page;
  std::string svg;
  try {
    svg = cli::exportSvg(engine, *document, request, std::cerr);
  } catch (const cli::RenderError& error) {
    if (options.page && error.code() == 1792) {
      throw CommandError(options.document.filename().string() + ": there is no page " + std::to_string(*options.page));
    }
    throw CommandError(options.document.filename().string() + ": " + error.what());
  }
  writeOutput(options.output, svg);
}

/// A window's size from its "WxH" spelling.
GDIPOINTtag windowSize(const std::string& spelling) {
  const auto x = spelling.find('x');
  const auto number = [&](const std::string& digits) {
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(digits);
  };
  const int width = x == std::string::npos ? 0 : number(spelling.substr(0, x));
  const int height = x == std::string::npos ? 0 : number(spelling.substr(x + 1));
  if (width < 1 || height < 1 || width > kMaxPixels || height > kMaxPixels) {
    throw CLI::ValidationError("--window", "the window is WIDTHxHEIGHT in pixels, each from 1 to 16384");
  }
  return {width, height};
}

/// The display roads: the page drawn into a rectangle of an image, or as a window of the size shows it.
void renderPng(const RenderOptions& options, std::optional<GDIPOINTtag> window) {
  const auto document = host::loadDocumentFile(options.document);
  cli::Engine engine;
  engine.setDisplayErrors(options.showLog);
  const std::string name = options.document.filename().string();
  // Without a page, the first that is a drawing: a picture shows one page.
  const std::optional<std::uint32_t> first = host::firstDrawing(*document);
  if (!options.page && !first) throw CommandError(name + ": no page is a vector drawing");
  const std::uint32_t page = options.page ? *options.page - 1 : *first;
  if (page >= document->sections().size()) throw CommandError(name + ": there is no page " + std::to_string(page + 1));
  std::unique_ptr<host::DeviceContext> image;
  try {
    if (window) {
      image = host::drawWindow(engine.displayEntry(), *document, page, window->x, window->y);
    } else {
      image = host::drawPage(engine.displayEntry(), *document, page, options.width);
    }
  } catch (const host::RenderError& error) {
    throw CommandError(name + ": " + error.what());
  }
  writeOutput(options.output, host::encodePng(*image));
}

int render(const RenderOptions& options) {
  const std::string extension = options.output.extension().string();
  if (extension == ".png") {
    renderPng(options, options.window ? std::optional(windowSize(*options.window)) : std::nullopt);
    return 0;
  }
  if (extension != ".svg") {
    throw CommandError(options.output.string() + ": the output must be an .svg or a .png file");
  }
  if (options.width || options.window) {
    throw CLI::ValidationError("--width, --window", "only a .png output takes a width or a window");
  }
  renderSvg(options);
  return 0;
}

int run(int argc, char** argv) {
  CLI::App app{"Draws documents with the Garvel engine.", "garvel"};
  app.require_subcommand(1);
  RenderOptions options;
  CLI::App* renderCommand = app.add_subcommand("render", "Draws a document into a file.");
  renderCommand->add_option("document", options.document, "The document, in JSON")->required();
  renderCommand->add_option("-o,--output", options.output, "The output file: .svg or .png")->required();
  renderCommand->add_option("--page", options.page, "The page to draw, counted from 1")
      ->check(CLI::Range(1u, kMaxPage));
  auto* width = renderCommand->add_option("--width", options.width, "The width of a .png in pixels")
                    ->check(CLI::Range(1, kMaxPixels));
  renderCommand->add_option("--window", options.window, "Draw a .png as a window of WIDTHxHEIGHT pixels shows it")
      ->excludes(width);
  renderCommand->add_flag("--show-log", options.showLog,
                          "Draw the engine's report of its warnings and errors over a .png, as a host may ask");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << "garvel: " << error.what() << "\n\n" << (renderCommand->parsed() ? renderCommand->help() : app.help());
    return kUsage;
  }

  try {
    return render(options);
  } catch (const CLI::ValidationError& error) {
    std::cerr << "garvel: " << error.what() << "\n\n" << renderCommand->help();
    return kUsage;
  } catch (const CommandError& error) {
    std::cerr << "garvel: " << error.what() << '\n';
  } catch (const host::DocumentError& error) {
    std::cerr << "garvel: " << error.what() << '\n';
  } catch (const cli::EngineError& error) {
    std::cerr << "garvel: " << error.what() << '\n';
  }
  return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    // Only running out of memory or a broken stream get this far.
    std::cerr << "garvel: " << error.what() << '\n';
    return kFailure;
  }
}
