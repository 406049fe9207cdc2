// The page's mirror and turn: the one rule for how a section's image flags move what is drawn on it.
//
// Components draw in the page's own coordinates, the page as it lies before its turn. Each road applies the page
// transform once: the reducer on the way to the screen, the page group in SVG. Shapes follow the map exactly. Text
// is never mirrored: it stands upright over the mirrored place, its aligned edge at the mirrored anchor, and on a
// turned page it turns with the page. A component that must know the mirror (the 3D projection, a label's side)
// asks this rule and mirrors nothing itself.
//
// The maps, with W and H the page's own width and height: the mirror of x is x -> left + W - (x - left), of y
// likewise with H; then the turn by 90 degrees counter-clockwise (y -> top + W - ...), 180 or 270 about the left
// top, displaced so that the turned page starts at the left top again. A turn by 90 or 270 exchanges W and H.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "abi/Gdi.h"
#include "abi/Records.h"
#include "abi/Transform.h"
#include "zvt/geometry/Matrix.h"
#include "zvt/geometry/TransformStack.h"

namespace zvt {

class VRect;
class ZVChunkerInfo;

class PageTransform {
public:
  /// The records of a page's transform, as a section's header pushes them: the turn first, then the mirror, so that
  /// the mirror acts first.
  struct Records {
    std::optional<SOTRANSFORMtag> turn;
    std::optional<SOTRANSFORMtag> mirror;
    GDIRECTtag turned;            ///< The page's rectangle once it has turned.
    bool exchangesSides = false;  ///< A quarter turn: the turned page's width is the page's height.
  };

  /// From the page's own rectangle and the section's image flags.
  static Records records(const GDIRECTtag& page, std::uint32_t imageFlags);
  /// The record that mirrors the x axis, the y axis or both of a rectangle onto itself.
  static SOTRANSFORMtag mirror(const GDIRECTtag& rect, bool x, bool y);
  /// The image flags of a section whose picture is drawn on a page of `pageFlags`: its own mirror and turn, then the
  /// page's. The mirrors add up axis by axis and the turns add up, a turn reversed where the page mirrors one axis
  /// only; text on the section then stands and turns as it does on the page. Other flags are the section's own.
  static std::uint32_t onPage(std::uint32_t pageFlags, std::uint32_t ownFlags);

  PageTransform() = default;
  PageTransform(const GDIRECTtag& page, std::uint32_t imageFlags);
  /// The page of the section that the chunker reads now; its bounding rectangle is the turned one.
  explicit PageTransform(const ZVChunkerInfo& info);
  /// The page whose rectangle, once turned, is `turned`, as a section's header and the chunker give it.
  static PageTransform ofTurnedPage(const GDIRECTtag& turned, std::uint32_t imageFlags);
  /// The page's turn alone, without its mirror: text turns with the page but is never mirrored.
  PageTransform turn() const;

  bool isIdentity() const { return stack_.isOwnIdentity(); }
  /// The page's own rectangle, before it turns: where components lay out what they draw.
  const GDIRECTtag& page() const { return page_; }
  /// The mirror and turn as one stack.
  const TransformStack& stack() const { return stack_; }
  /// The page's mirror alone: -1 along each mirrored axis.
  Matrix mirrorMatrix() const { return Matrix::scaling(xMirrored_ ? -1 : 1, yMirrored_ ? -1 : 1); }
  bool xMirrored() const { return xMirrored_; }
  /// The way back: from the page to the page's own coordinates. A sender's transform that ends in the page's,
  /// preceded by this, is what a component draws with in the page's own coordinates.
  Matrix fromPage() const;
  bool yMirrored() const { return yMirrored_; }

  /// Moves a text's rectangle from the page's own coordinates onto the page: its middle where the page takes it, its
  /// turn kept as the reader sees it over a mirror, and turned with the page.
  void placeText(VRect& rect) const;
  /// The same for a text inside groups that scale, move or turn it (`groups`, in the page's own coordinates): its
  /// middle goes through them first, its sides scale as its font does (textScale), and their turn shows over a
  /// mirror the other way round, as the turn of their shapes does, while the text's own turn is kept as read.
  void placeText(VRect& rect, const Matrix& groups) const;
  /// How much groups scale the text inside them: the smaller of their scales along the two axes, so that the text
  /// fits the place they give it; 1 for groups that flatten it to nothing.
  static double textScale(const Matrix& groups);
  /// A text's rectangle, its sides and ascent, scaled by `factor` about its origin, which stays.
  static void scaleText(VRect& rect, double factor);
  /// The page's turn, counter-clockwise.
  double turnRadians() const;
  /// Shows an embedded object as the page shows it: each crop moves to the side that the page takes its side to,
  /// and a quarter turn exchanges the object's widths and heights, unless they follow the drawing transform.
  /// Its own flips and turns, which act in its frame, go as the page shows them too.
  void showObject(SOEMBEDDEDOBJECTtag& object) const;
  /// The same for an object whose sizes and crops the embedded document's own measure gave, as it lies before the
  /// page moves it: they move with the page even when they follow the drawing transform.
  void showMeasuredObject(SOEMBEDDEDOBJECTtag& object) const;
  /// Lays text at a point, placed by its align point at the mirrored anchor, over its mirrored place: its box is
  /// mirrored about the anchor and stays upright. Upright text is its mirror image mirrored back in its own frame: a
  /// mirror in x reverses it along its lines and one in y across them, and a transform's turn, which the mirror
  /// reverses, keeps that so. A font's turn the mirror keeps: where it lays the lines nearer the other axis
  /// (`fontTurnsAcross`, a quarter turn), a mirror of one axis reverses the text across them for x and along them for
  /// y. The edge that stood at the anchor goes to the other side of it; a baseline that lay the ascent below the
  /// box's top lies the ascent above its bottom.
  void placeOverMirror(VRect& text, bool fontTurnsAcross) const;

private:
  void showObjectTurns(SOEMBEDDEDOBJECTtag& object) const;
  void showSizes(SOEMBEDDEDOBJECTtag& object) const;
  void throughGroups(VRect& rect, const Matrix& groups) const;

  GDIRECTtag page_{};
  std::uint32_t imageFlags_ = 0;
  TransformStack stack_;
  bool xMirrored_ = false;
  bool yMirrored_ = false;
};

/// The resolutions along the page's own x and y axes, before it turns, where components lay out what they draw. The
/// chunker answers those of the page once turned: a quarter turn exchanges them with the sides they measure.
unsigned int ownHDPI(const ZVChunkerInfo& info);
unsigned int ownVDPI(const ZVChunkerInfo& info);
/// The same from the turned page's resolutions and the section's image flags: {x, y}.
std::pair<unsigned int, unsigned int> ownResolutions(unsigned int turnedX, unsigned int turnedY,
                                                     std::uint32_t imageFlags);

}  // namespace zvt
