// The garvel command: draws a document with the engine, as a host would.
//
//     garvel render DOCUMENT.json -o OUT.svg [--page N]
//
// Each form of output is a road of its own: the export pipeline for SVG. Any failure gives one line that says what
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

namespace {

namespace fs = std::filesystem;

constexpr int kFailure = 1;
constexpr int kUsage = 2;
/// Pages are sections, which a document has at most this many of.
constexpr std::uint32_t kMaxPage = 65535;

struct RenderOptions {
  fs::path document;
  fs::path output;
  std::optional<std::uint32_t> page;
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

int render(const RenderOptions& options) {
  const std::string extension = options.output.extension().string();
  if (extension != ".svg") {
    throw CommandError(options.output.string() + ": the output must be an .svg file");
  }
  renderSvg(options);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws documents with the Garvel engine.", "garvel"};
  app.require_subcommand(1);
  RenderOptions options;
  CLI::App* renderCommand = app.add_subcommand("render", "Draws a document into a file.");
  renderCommand->add_option("document", options.document, "The document, in JSON")->required();
  renderCommand->add_option("-o,--output", options.output, "The output file: .svg")->required();
  renderCommand->add_option("--page", options.page, "The page to draw, counted from 1")
      ->check(CLI::Range(1u, kMaxPage));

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
  } catch (const CommandError& error) {
    std::cerr << "garvel: " << error.what() << '\n';
  } catch (const host::DocumentError& error) {
    std::cerr << "garvel: " << error.what() << '\n';
  } catch (const cli::EngineError& error) {
    std::cerr << "garvel: " << error.what() << '\n';
  }
  return kFailure;
}
