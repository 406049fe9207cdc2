#include "Checks.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "Comparisons.h"
#include "Roads.h"
#include "TextInk.h"
#include "TextPlaces.h"
#include "Variants.h"
#include "WindowCheck.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

/// Both roads' drawings of one variant.
struct Drawn {
  const Drawing& png;
  const Drawing& svg;
  const Drawing& on(Road road) const { return road == Road::Png ? png : svg; }
};

class DocumentSweep {
public:
  DocumentSweep(const fs::path& document, const std::optional<int>& runLength, std::span<const int> orientations,
                const fs::path& work, bool window, const fs::path& inklessFonts)
      : document_(document),
        name_(document.stem().string()),
        runLength_(runLength),
        orientations_(orientations),
        work_(work),
        window_(window),
        inklessFonts_(inklessFonts) {}

  Sweep run() {
    for (const int flags : orientations_) drawnAs(flags, Text::Kept);
    for (const int flags : orientations_) checkDraw(flags);
    for (const int flags : orientations_) {
      if (quarterTurns(flags) == 0) continue;
      for (const Road road : kRoads) checkTurn(flags, road);
      checkGlyphs(flags);
    }
    checkMirrors();
    // The screen's record holds a turned PNG's texts, and the turn check its ink; the SVG has no record of its own,
    // so its ink is held against the page drawn without its texts on that road alone.
    const Text bare = textFreeVariant();
    for (const int flags : orientations_) {
      if (quarterTurns(flags) == 0) continue;
      checkPlaces(flags, Road::Png, std::nullopt);
      checkPlaces(flags, Road::Svg, bare);
    }
    for (const int flags : orientations_) checkRoads(flags);
    if (window_) {
      for (const int flags : orientations_) checkWindow(flags);
    }
    return std::move(sweep_);
  }

private:
  /// The files of a variant, without their extension.
  fs::path fileOf(int flags, Text text) const { return work_ / Variant{flags, runLength_, text}.name(); }
  static fs::path documentOf(const fs::path& file) {
    fs::path json = file;
    return json += ".json";
  }

  Drawn drawnAs(int flags, Text text) { return {drawnOn(flags, text, Road::Png), drawnOn(flags, text, Road::Svg)}; }

  /// The variant drawn on one road, drawn the first time it is asked for.
  const Drawing& drawnOn(int flags, Text text, Road road) {
    const auto key = std::make_tuple(flags, text, road);
    if (const auto found = drawn_.find(key); found != drawn_.end()) return found->second;
    const fs::path file = fileOf(flags, text);
    const fs::path json = documentOf(file);
    if (written_.insert({flags, text}).second) writeVariant(document_, Variant{flags, runLength_, text}, json);
    const fs::path fonts = text == Text::Inkless ? inklessFonts_ : fs::path();
    return drawn_.emplace(key, draw(json, road, file, fonts)).first->second;
  }

  CaseKey key(int flags, const std::string& road, const std::string& check) const {
    return {name_, flags, runLength_, road, check};
  }

  void record(CaseKey key, bool passed, double share, std::string detail) {
    sweep_.outcomes.push_back({std::move(key), passed, share, std::move(detail)});
  }

  /// Every swept document must draw: one that fails on both roads alike is no more right than one that fails on one,
  /// and would leave every other check without a picture.
  void checkDraw(int flags) {
    const Drawn& drawn = drawnAs(flags, Text::Kept);
    const bool drew = drawn.png.picture != nullptr && drawn.svg.picture != nullptr;
    record(key(flags, "both", "draw"), drew, 0,
           drew ? "" : "png: " + outcomeOf(drawn.png) + "; svg: " + outcomeOf(drawn.svg));
  }

  /// What the command made of a road, in words: its status and what it said, or the file that holds no picture.
  static std::string outcomeOf(const Drawing& drawing) {
    if (drawing.status != 0) return std::to_string(drawing.status) + " " + drawing.said;
    return drawing.picture != nullptr ? "drawn" : "no picture in " + drawing.file.string();
  }

  /// Holds the picture against the flag-0 one changed as the flags say; left out when neither was drawn, which the
  /// draw check holds.
  void compareChanged(int flags, Road road, const std::string& check, const Drawing& plain, const Drawing& picture,
                      Change change) {
    if (plain.picture == nullptr && picture.picture == nullptr) return;
    if (plain.picture == nullptr || picture.picture == nullptr) {
      const Drawing& failed = plain.picture == nullptr ? plain : picture;
      record(key(flags, roadName(road), check), false, 1, failed.file.string() + " not drawn: " + failed.said);
      return;
    }
    const pictures::Surface expected = changed(plain.picture.get(), change);
    const double share = pictures::differingShare(picture.picture.get(), expected.get());
    const bool passed = share <= kChangedShare;
    record(key(flags, roadName(road), check), passed, share,
           passed ? "" : picture.file.string() + " against " + plain.file.string() + " changed");
  }

  /// A turned page is the page with its mirrors alone turned, texts and all: the turn acts on what the mirrors made.
  void checkTurn(int flags, Road road) {
    compareChanged(flags, road, "turn", drawnAs(flags & ImageFlag::kMirrors, Text::Kept).on(road),
                   drawnAs(flags, Text::Kept).on(road), changeOf(flags).turn());
  }

  /// The screen's record of each text's glyphs holds what the picture cannot show at a share of its pixels: that on
  /// a turned page no text faces otherwise than on its page with the mirrors alone, turned.
  void checkGlyphs(int flags) {
    const Drawing& mirrored = drawnAs(flags & ImageFlag::kMirrors, Text::Kept).png;
    const Drawing& oriented = drawnAs(flags, Text::Kept).png;
    if (!mirrored.picture || !oriented.picture) return;
    const PlaceVerdict verdict =
        holdGlyphFaces(mirrored.texts, pictures::width(mirrored.picture.get()),
                       pictures::height(mirrored.picture.get()), oriented.texts, changeOf(flags).turn());
    record(key(flags, roadName(Road::Png), "glyphs"), verdict.passed, verdict.share,
           verdict.passed ? "" : verdict.detail + ": " + oriented.file.string());
  }

  void checkMirrors() {
    const Text bare = textFreeVariant();
    const Drawn& plain = drawnAs(ImageFlag::kNone, bare);
    for (const int flags : orientations_) {
      if (flags == ImageFlag::kNone || (flags & ImageFlag::kTurns) != 0) continue;
      for (const Road road : kRoads) {
        compareChanged(flags, road, "mirror", plain.on(road), drawnAs(flags, bare).on(road), changeOf(flags));
        checkText(flags, road, bare);
        checkPlaces(flags, road, bare);
      }
    }
  }

  /// The document with its texts made empty, unless the engine makes up text of its own (a chart's axis numbers),
  /// which that leaves: then the document in inkless fonts.
  Text textFreeVariant() {
    const Drawing& emptied = drawnOn(ImageFlag::kNone, Text::Emptied, Road::Svg);
    return emptied.status == 0 && holdsText(emptied.file) ? Text::Inkless : Text::Emptied;
  }

  void checkText(int flags, Road road, Text bare) {
    const Drawing& plain = drawnAs(ImageFlag::kNone, Text::Kept).on(road);
    const Drawing& plainBare = drawnAs(ImageFlag::kNone, bare).on(road);
    const Drawing& mirrored = drawnAs(flags, Text::Kept).on(road);
    const Drawing& mirroredBare = drawnAs(flags, bare).on(road);
    if (!plain.picture || !plainBare.picture || !mirrored.picture || !mirroredBare.picture) return;
    const TextInkVerdict verdict = compareTextInk(plain.picture.get(), plainBare.picture.get(), mirrored.picture.get(),
                                                  mirroredBare.picture.get(), changeOf(flags));
    record(key(flags, roadName(road), "text"), verdict.passed, verdict.share,
           verdict.passed ? "" : verdict.detail + ": " + mirrored.file.string());
  }

  /// Holds each text to its flag-0 room moved as the page is: the screen's record of what it drew on the PNG road,
  /// and, given the variant without texts, the text ink of the picture on either road, found against that variant in
  /// the same orientation.
  void checkPlaces(int flags, Road road, const std::optional<Text>& bare) {
    const Drawing& plain = drawnAs(ImageFlag::kNone, Text::Kept).png;
    const Drawing& oriented = drawnAs(flags, Text::Kept).on(road);
    if (!plain.picture || !oriented.picture) return;
    const int width = pictures::width(plain.picture.get());
    const int height = pictures::height(plain.picture.get());
    PlaceVerdict verdict{true, 0, ""};
    if (road == Road::Png) verdict = holdTextPlaces(plain.texts, width, height, oriented.texts, changeOf(flags));
    const auto rooms = orientedRooms(plain.texts, width, height, changeOf(flags));
    if (bare && rooms) holdInk(oriented, drawnOn(flags, *bare, road), *rooms, verdict);
    record(key(flags, roadName(road), "place"), verdict.passed, verdict.share,
           verdict.passed ? "" : verdict.detail + ": " + oriented.file.string());
  }

  /// Holds the text ink of the picture, where it differs from the variant without texts, to the flag-0 page's rooms
  /// moved as the page is.
  static void holdInk(const Drawing& oriented, const Drawing& orientedBare, const std::vector<PixelBox>& rooms,
                      PlaceVerdict& verdict) {
    std::string fault;
    if (!orientedBare.picture) {
      // Without it the ink is not known: a page that cannot be drawn without its texts must not pass unseen.
      fault = orientedBare.file.string() + " not drawn";
    } else if (const long outside = inkOutside(oriented.picture.get(), orientedBare.picture.get(), rooms);
               outside > 0) {
      fault = std::to_string(outside) + " pixels of text ink outside every text's room";
    }
    if (fault.empty()) return;
    verdict.passed = false;
    verdict.detail += (verdict.detail.empty() ? "" : "; ") + fault;
  }

  void checkRoads(int flags) {
    const Drawn& drawn = drawnAs(flags, Text::Kept);
    if (drawn.png.picture == nullptr || drawn.svg.picture == nullptr) return;
    // At the PNG's size, as the samples are compared: the SVG may round its size the other way.
    const pictures::Surface svg = pictures::rasterize(drawn.svg.file, pictures::width(drawn.png.picture.get()),
                                                      pictures::height(drawn.png.picture.get()));
    if (svg == nullptr) return;
    const double share = pictures::differingShare(drawn.png.picture.get(), svg.get());
    const bool passed = share <= pictures::kDifferingShare;
    record(key(flags, "both", "roads"), passed, share,
           passed ? "" : drawn.png.file.string() + " against " + drawn.svg.file.string());
  }

  /// Draws the variant in a window that leaves the window's margin around the PNG's picture, and holds the page in
  /// it against that picture and the rest against the margin's colour; left out when the PNG was not drawn, which the
  /// draw check holds.
  void checkWindow(int flags) {
    const Drawing& png = drawnAs(flags, Text::Kept).png;
    if (png.picture == nullptr) return;
    const fs::path file = fileOf(flags, Text::Kept);
    const Drawing window = drawWindow(documentOf(file), file, windowAround(png.picture.get()));
    const CaseKey caseKey = key(flags, "window", "window");
    if (window.picture == nullptr) {
      record(caseKey, false, 1, "window: " + std::to_string(window.status) + " " + window.said);
      return;
    }
    const WindowVerdict verdict = holdWindow(window.picture.get(), png.picture.get());
    record(caseKey, verdict.passed, verdict.share,
           verdict.passed ? ""
                          : window.file.string() + " against " + png.file.string() + ", " +
                                std::to_string(verdict.outside) + " pixels off the page not of the margin's colour");
  }

  fs::path document_;
  std::string name_;
  std::optional<int> runLength_;
  std::span<const int> orientations_;
  fs::path work_;
  bool window_;
  fs::path inklessFonts_;
  std::map<std::tuple<int, Text, Road>, Drawing> drawn_;
  std::set<std::pair<int, Text>> written_;
  Sweep sweep_;
};

}  // namespace

Sweep sweepDocument(const fs::path& document, const std::optional<int>& runLength, std::span<const int> orientations,
                    const fs::path& work, bool window, const fs::path& inklessFonts) {
  fs::create_directories(work);
  return DocumentSweep(document, runLength, orientations, work, window, inklessFonts).run();
}

}  // namespace sweep
