// Pictures of a document's page as the display engine draws them, for the command's PNG forms: drawn into a
// rectangle of an image (the printing road), or as a window of a given size shows it (the window road).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/document/Document.h"
#include "host/screen/DeviceContext.h"
#include "host/screen/Driver.h"

namespace host {

/// The page cannot be drawn, or the engine refused or failed; then the message names the engine's code.
class RenderError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
  RenderError(std::uint32_t code, const std::string& message) : std::runtime_error(message), code_(code) {}

  /// The engine's code, when it was the engine that failed.
  std::optional<std::uint32_t> code() const { return code_; }

private:
  std::optional<std::uint32_t> code_;
};

/// Pixels per inch of a page drawn at its own size, and the largest side of such a picture.
inline constexpr int kPageDpi = 96;
inline constexpr int kMaxPageSide = 4096;

/// The size in pixels of the page of section `page` drawn `width` pixels wide, or at its own size at 96 dpi
/// reduced to fit 4096 pixels. Throws RenderError for a page that the document does not have or that has no size.
GDIPOINTtag pageImageSize(const Document& document, std::uint32_t page, std::optional<int> width);

/// The pixels of the page of section `page` drawn at its own size per unit of the page, x and y; none for a section
/// that is not a page.
std::optional<std::pair<float, float>> ownPageScales(const Document& document, std::uint32_t page);

/// Throws RenderError for a section that no road draws as a page: one that is not a vector drawing, or has no size.
void checkDrawable(const Document& document, std::uint32_t section);

/// Whether the page's picture at its own size is smaller than the page, reduced to fit 4096 pixels (a slide, which
/// is never larger than ten inches, is not reduced by that).
bool pageIsReduced(const Document& document, std::uint32_t page);

/// The section of the first page that is a vector drawing, or none.
std::optional<std::uint32_t> firstDrawing(const Document& document);

/// Draws the page into an image of pageImageSize through the rectangle messages, on white. The embedded graphics
/// that failed to draw go to `failures` when it is given.
std::unique_ptr<DeviceContext> drawPage(DEProcFunction entry, const Document& document, std::uint32_t page,
                                        std::optional<int> width, std::vector<EmbeddingFailure>* failures = nullptr);
/// What a window of that size shows of the page, once the engine has drawn all of it.
std::unique_ptr<DeviceContext> drawWindow(DEProcFunction entry, const Document& document, std::uint32_t page, int width,
                                          int height, std::vector<EmbeddingFailure>* failures = nullptr);

/// Writes the image; throws RenderError when the file cannot be written.
void writePng(DeviceContext& image, const std::filesystem::path& path);
/// The image as the bytes of a PNG file.
std::string encodePng(DeviceContext& image);

}  // namespace host
