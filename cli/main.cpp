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
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "host/document/DocumentLoader.h"
#include "host/export/Engine.h"
#include "host/export/ExportPipeline.h"
#include "host/screen/DriverRender.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFailure = 1;
constexpr int kUsage = 2;
/// Pages are sections, which a document has at most this many of: one run each, and runs are numbered in 16 bits.
constexpr int kMaxPage = 65536;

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

[[noreturn]] void cannotWrite(const fs::path& path, const std::string& reason) {
  throw CommandError(path.string() + ": cannot write the output: " + reason);
}

/// An existing output that may not be written is refused, though the command would only replace it.
void checkWritable(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::exists(status)) return;
  constexpr fs::perms kWritable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & kWritable) == fs::perms::none || ::access(path.c_str(), W_OK) != 0) {
    cannotWrite(path, std::generic_category().message(EACCES));
  }
}

/// The mode that a new output takes: what the process's file-creation mask leaves of read and write for all.
mode_t newFileMode() {
  constexpr mode_t kReadWriteAll = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return kReadWriteAll & ~mask;
}

/// The mode of the file that the output replaces, or a new file's.
mode_t outputMode(const fs::path& path) {
  struct stat existing {};
  // Read, write and run for each class alone: a new output never takes set-user, set-group or sticky bits.
  constexpr mode_t kPermissionBits = 0777;
  return ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) ? existing.st_mode & kPermissionBits
                                                                           : newFileMode();
}

/// A name for the file that is made beside the output: the output's own with a unique ending, shortened where the
/// output's name is too long for the folder to hold the ending too.
std::string temporaryName(const fs::path& path) {
  constexpr std::string_view kUnique = ".XXXXXX";  // mkstemp's template
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const auto longest = static_cast<std::size_t>(limit > 0 ? limit : NAME_MAX);
  std::string name = path.filename().string();
  if (name.size() + kUnique.size() > longest) name.resize(longest - kUnique.size());
  return (folder / name).string() + std::string(kUnique);
}

/// A file of the command's own beside the output, made new under a name that nothing had (so that no file or link
/// that is there is written through or destroyed), and removed again unless it is kept.
class PartialOutput {
public:
  explicit PartialOutput(const fs::path& path) : name_(temporaryName(path)) {
    fd_ = ::mkstemp(name_.data());  // creates with O_CREAT | O_EXCL
    if (fd_ < 0) cannotWrite(path, std::generic_category().message(errno));
  }
  ~PartialOutput() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(name_.c_str());
  }
  PartialOutput(const PartialOutput&) = delete;
  PartialOutput& operator=(const PartialOutput&) = delete;

  /// Writes all the bytes, gives the file its mode and closes it; answers 0 or the reason it failed.
  int write(const std::string& bytes, mode_t mode) {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) return errno;
      done += static_cast<std::size_t>(written);
    }
    if (::fchmod(fd_, mode) != 0) return errno;
    const int closed = ::close(fd_);
    fd_ = -1;
    return closed == 0 ? 0 : errno;
  }
  /// Moves the file to its final place; answers 0 or the reason it failed.
  int moveTo(const fs::path& path) {
    if (::rename(name_.c_str(), path.c_str()) != 0) return errno;
    kept_ = true;
    return 0;
  }

private:
  std::string name_;
  int fd_ = -1;
  bool kept_ = false;
};

/// Writes the output beside its final place and moves it there only when it is whole, so that a failure leaves an
/// existing file as it was.
void writeOutput(const fs::path& path, const std::string& bytes) {
  checkWritable(path);
  PartialOutput partial(path);
  if (const int reason = partial.write(bytes, outputMode(path)))
    cannotWrite(path, std::generic_category().message(reason));
  if (const int reason = partial.moveTo(path)) cannotWrite(path, std::generic_category().message(reason));
}

/// The section of the page that the options name, by the one rule of every road; fails for a page the document does
/// not have.
std::uint32_t sectionOfPage(const host::Document& document, const RenderOptions& options) {
  const std::optional<std::uint32_t> section = document.sectionOfPage(*options.page);
  if (!section) {
    throw CommandError(options.document.filename().string() + ": there is no page " + std::to_string(*options.page));
  }
  return *section;
}

/// The section that the command draws: the page that the options name, or else the first that is a drawing, since a
/// picture shows one page (an export holds them all). Every road fails alike, and before it draws, for a document or
/// a page that none of them can draw.
std::uint32_t pageToDraw(const host::Document& document, const RenderOptions& options) {
  const std::string name = options.document.filename().string();
  const std::optional<std::uint32_t> section =
      options.page ? sectionOfPage(document, options) : host::firstDrawing(document);
  if (!section) throw CommandError(name + ": no page is a vector drawing");
  try {
    host::checkDrawable(document, *section);
  } catch (const host::RenderError& error) {
    throw CommandError(name + ": " + error.what());
  }
  return *section;
}

/// One line for a failure of the engine: the document, where the engine stopped in it as far as the host saw it read,
/// and what the engine said.
CommandError engineFailure(const RenderOptions& options, const std::string& where, const std::string& what) {
  return CommandError(options.document.filename().string() + ": " + (where.empty() ? "" : where + ": ") + what);
}

/// The export road: the document through the engine's export pipeline into one SVG file.
void renderSvg(const RenderOptions& options) {
  const auto document = host::loadDocumentFile(options.document);
  const std::uint32_t section = pageToDraw(*document, options);
  const host::Engine engine;
  const host::ExportRequest request =
      host::exportRequest(*document, options.page ? std::optional(section) : std::nullopt);
  std::string svg;
  // A failure is one line, so the warnings are told only of an export that succeeds.
  std::ostringstream warnings;
  try {
    svg = host::exportSvg(engine, *document, request, warnings);
  } catch (const host::ExportError& error) {
    throw engineFailure(options, document->lastRead(), error.what());
  } catch (const host::ExportRequestError& error) {
    throw CommandError(options.document.filename().string() + ": page " + std::to_string(*options.page) + ": " +
                       error.what());
  }
  writeOutput(options.output, svg);
  std::cerr << warnings.str();
}

/// Whether the text is a decimal number, digits alone, from 1 to `most`.
bool isCount(const std::string& text, int most) {
  constexpr std::size_t kMostDigits = 9;
  if (text.empty() || text.size() > kMostDigits || text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const long number = std::stol(text);
  return number >= 1 && number <= most;
}

/// Checks that an option's value is a count from 1 to `most` of `what`.
CLI::Validator countUpTo(int most, const std::string& what) {
  return CLI::Validator(
      [most, what](const std::string& value) {
        return isCount(value, most) ? std::string{} : what + " is a number from 1 to " + std::to_string(most);
      },
      "1.." + std::to_string(most));
}

/// A window's size from its "WxH" spelling.
GDIPOINTtag windowSize(const std::string& spelling) {
  const auto x = spelling.find('x');
  const auto number = [](const std::string& digits) { return isCount(digits, kMaxPixels) ? std::stoi(digits) : 0; };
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
  host::Engine engine;
  engine.setDisplayErrors(options.showLog);
  const std::string name = options.document.filename().string();
  const std::uint32_t page = pageToDraw(*document, options);
  std::unique_ptr<host::DeviceContext> image;
  // A failure is one line, so the warnings are told only of a picture that is written.
  std::ostringstream warnings;
  // What the engine says as it draws, it says of this very picture.
  const host::PictureWarnings warned(engine, *document, page, warnings);
  try {
    if (window) {
      image = host::drawWindow(engine.displayEntry(), *document, page, window->x, window->y);
    } else {
      image = host::drawPage(engine.displayEntry(), *document, page, options.width);
      if (!options.width && host::pageIsReduced(*document, page)) {
        warnings << "warning: sections[" << page << "]: the page is larger than " << host::kMaxPageSide << " pixels at "
                 << host::kPageDpi << " dpi; its picture is reduced to fit\n";
      }
    }
  } catch (const host::RenderError& error) {
    if (!error.code()) throw CommandError(name + ": " + error.what());
    // The display messages answer only a code; the engine told its words for it as it gave up.
    const host::ExportError failure(*error.code(), warned.failureWords(*error.code()));
    throw engineFailure(options, document->lastRead(), failure.what());
  }
  writeOutput(options.output, host::encodePng(*image));
  std::cerr << warnings.str();
}

/// The output's ending in lower case: an ending names the kind of file whatever its case.
std::string endingOf(const fs::path& output) {
  std::string ending = output.extension().string();
  for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ending;
}

int render(const RenderOptions& options) {
  const std::string extension = endingOf(options.output);
  if (extension == ".png") {
    renderPng(options, options.window ? std::optional(windowSize(*options.window)) : std::nullopt);
    return 0;
  }
  if (extension != ".svg") {
    throw CLI::ValidationError("--output", options.output.string() + ": the output must be an .svg or a .png file");
  }
  if (options.width || options.window) {
    throw CLI::ValidationError("--width, --window", "only a .png output takes a width or a window");
  }
  if (options.showLog) throw CLI::ValidationError("--show-log", "only a .png output shows the engine's log");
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
      ->check(countUpTo(kMaxPage, "the page"));
  auto* width = renderCommand->add_option("--width", options.width, "The width of a .png in pixels")
                    ->check(countUpTo(kMaxPixels, "the width in pixels"));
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
  } catch (const host::EngineError& error) {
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
