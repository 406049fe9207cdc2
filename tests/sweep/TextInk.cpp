#include "TextInk.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace sweep {

namespace {

/// A pixel is text ink when one of its channels differs from the text-free picture's by more than this.
constexpr int kInkTolerance = 64;
/// Ink pixels at most this far apart, in pixels, belong to one block.
constexpr int kBlockGap = 3;
/// How far, in pixels, a copy's size and its unmoved edges may stand from the flag-0 block's: glyphs fall on other
/// pixels when their anchor does.
constexpr int kPlaceSlack = 2;
/// The share of a block's ink pixels that its copy may lack, one pixel's shift forgiven: far below what a mirrored
/// glyph gives. The same share of the mirrored page's text ink may be left over, for glyphs shaded otherwise.
constexpr double kCopyShare = 0.15;
/// The most places a text is looked for inside larger blocks, which bounds the time the search takes.
constexpr std::size_t kMostPlaces = 200000;

struct Box {
  int left = 0;
  int top = 0;
  int right = 0;  // exclusive
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

/// A picture's text ink, pixel by pixel.
class Ink {
public:
  Ink(cairo_surface_t* picture, cairo_surface_t* bare)
      : width_(pictures::width(picture)),
        height_(pictures::height(picture)),
        ink_(std::size_t(width_) * height_),
        near_(ink_.size()) {
    if (pictures::width(bare) != width_ || pictures::height(bare) != height_) return;
    const unsigned char* a = cairo_image_surface_get_data(picture);
    const unsigned char* b = cairo_image_surface_get_data(bare);
    const int strideA = cairo_image_surface_get_stride(picture);
    const int strideB = cairo_image_surface_get_stride(bare);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const unsigned char* pa = a + std::ptrdiff_t{y} * strideA + x * 4;
        const unsigned char* pb = b + std::ptrdiff_t{y} * strideB + x * 4;
        bool differs = false;
        for (int channel = 0; channel < 3; ++channel) differs |= std::abs(pa[channel] - pb[channel]) > kInkTolerance;
        ink_[index(x, y)] = differs;
      }
    }
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!ink_[index(x, y)]) continue;
        for (int ny = std::max(0, y - 1); ny <= std::min(height_ - 1, y + 1); ++ny) {
          for (int nx = std::max(0, x - 1); nx <= std::min(width_ - 1, x + 1); ++nx) near_[index(nx, ny)] = true;
        }
      }
    }
  }

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t index(int x, int y) const { return std::size_t(y) * width_ + x; }
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && ink_[index(x, y)]; }
  /// Whether there is ink at (x, y) or a pixel beside it: glyphs fall a pixel apart when their anchor does.
  bool nearAt(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && near_[index(x, y)]; }
  long count(const Box& box) const {
    long n = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) n += at(x, y);
    }
    return n;
  }

  /// The blocks of ink: the boxes of its pixels joined across gaps of up to kBlockGap.
  std::vector<Box> blocks() const {
    std::vector<Box> result;
    std::vector<bool> seen(ink_.size());
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!at(x, y) || seen[index(x, y)]) continue;
        Box box{x, y, x + 1, y + 1};
        stack.assign({{x, y}});
        seen[index(x, y)] = true;
        while (!stack.empty()) {
          const auto [px, py] = stack.back();
          stack.pop_back();
          box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px + 1),
                 std::max(box.bottom, py + 1)};
          for (int dy = -kBlockGap; dy <= kBlockGap; ++dy) {
            for (int dx = -kBlockGap; dx <= kBlockGap; ++dx) {
              const int nx = px + dx;
              const int ny = py + dy;
              if (at(nx, ny) && !seen[index(nx, ny)]) {
                seen[index(nx, ny)] = true;
                stack.emplace_back(nx, ny);
              }
            }
          }
        }
        result.push_back(box);
      }
    }
    return result;
  }

private:
  int width_;
  int height_;
  std::vector<bool> ink_;
  std::vector<bool> near_;
};

/// Whether a copy of the block may stand with its corner at (left, top): the mirror in x leaves rows where they are,
/// the mirror in y columns.
bool allowed(const Box& block, int left, int top, Change change) {
  if (!change.mirrorY && std::abs(top - block.top) > kPlaceSlack) return false;
  return change.mirrorX || std::abs(left - block.left) <= kPlaceSlack;
}

/// Where a copy of the block stands alone: its left edge at a mirrored page's block's, its top at the top of a block
/// that stands within the copy's width from there, each a little either way. Glyphs that fall on other pixels may
/// part a word into blocks of its own, and then no one of them need have the copy's corner: its left is the first
/// glyph's and its top the tallest glyph's, which may stand further on in the word.
std::vector<std::pair<int, int>> corners(const Box& block, const std::vector<Box>& copies, Change change) {
  std::vector<std::pair<int, int>> result;
  for (const Box& first : copies) {
    for (const Box& tallest : copies) {
      const bool within = tallest.left >= first.left - kPlaceSlack &&
                          tallest.left <= first.left + block.width() + kPlaceSlack && tallest.top <= first.top &&
                          tallest.top >= first.top - block.height() - kPlaceSlack;
      if (!within) continue;
      for (int dy = -kPlaceSlack; dy <= kPlaceSlack; ++dy) {
        for (int dx = -kPlaceSlack; dx <= kPlaceSlack; ++dx) {
          if (allowed(block, first.left + dx, tallest.top + dy, change))
            result.emplace_back(first.left + dx, tallest.top + dy);
        }
      }
    }
  }
  return result;
}

/// Where a copy stands over other ink (text that the mirror laid across another), or where its glyphs join other
/// blocks than the flag-0 page's do: on a page mirrored along one axis, anywhere along it in the block's own rows or
/// columns; on one mirrored both ways, anywhere inside a larger block. At most kMostPlaces.
std::vector<std::pair<int, int>> inside(const Box& block, const std::vector<Box>& copies, const Ink& to,
                                        Change change) {
  std::vector<std::pair<int, int>> result;
  if (change.mirrorX != change.mirrorY) {
    const bool across = change.mirrorX;
    const int last = across ? to.width() - block.width() : to.height() - block.height();
    for (int along = 0; along <= last; ++along) {
      for (int d = -kPlaceSlack; d <= kPlaceSlack; ++d) {
        if (result.size() >= kMostPlaces) return result;
        result.push_back(across ? std::pair{along, block.top + d} : std::pair{block.left + d, along});
      }
    }
    return result;
  }
  for (const Box& larger : copies) {
    if (larger.width() + kPlaceSlack < block.width() || larger.height() + kPlaceSlack < block.height()) continue;
    for (int top = larger.top - kPlaceSlack; top <= larger.bottom - block.height() + kPlaceSlack; ++top) {
      for (int left = larger.left - kPlaceSlack; left <= larger.right - block.width() + kPlaceSlack; ++left) {
        if (!allowed(block, left, top, change)) continue;
        if (result.size() >= kMostPlaces) return result;
        result.emplace_back(left, top);
      }
    }
  }
  return result;
}

/// The ink of the mirrored page that the block, laid at (x, y), has no ink within a pixel of: inside its box and as
/// far around it as a block reaches, since a copy that stands alone has no other ink as near.
long added(const Ink& from, const Box& box, const Ink& to, int x, int y) {
  long n = 0;
  for (int ty = std::max(0, y - kBlockGap); ty < std::min(to.height(), y + box.height() + kBlockGap); ++ty) {
    for (int tx = std::max(0, x - kBlockGap); tx < std::min(to.width(), x + box.width() + kBlockGap); ++tx) {
      if (to.at(tx, ty) && !from.nearAt(box.left + tx - x, box.top + ty - y)) ++n;
    }
  }
  return n;
}

/// The ink pixels of the block that have no ink of the mirrored page within a pixel, with the block laid at (x, y);
/// stops counting past `most`.
long uncovered(const Ink& from, const Box& box, const Ink& to, int x, int y, long most) {
  long n = 0;
  for (int fy = box.top; fy < box.bottom; ++fy) {
    for (int fx = box.left; fx < box.right; ++fx) {
      if (!from.at(fx, fy)) continue;
      const int tx = x + fx - box.left;
      const int ty = y + fy - box.top;
      if (!to.nearAt(tx, ty)) {
        if (++n > most) return n;
      }
    }
  }
  return n;
}

/// Claims the mirrored page's ink that the copy at (x, y) accounts for: its ink within a pixel of the block's.
void claim(const Ink& from, const Box& box, const Ink& to, std::vector<bool>& claimed, int x, int y) {
  for (int fy = box.top; fy < box.bottom; ++fy) {
    for (int fx = box.left; fx < box.right; ++fx) {
      if (!from.at(fx, fy)) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int tx = x + fx - box.left + dx;
          const int ty = y + fy - box.top + dy;
          if (to.at(tx, ty)) claimed[to.index(tx, ty)] = true;
        }
      }
    }
  }
}

/// Whether most of the place is a copy of another block already: two texts that read alike (the same words in two
/// labels) must not both find the one copy.
bool takenPlace(const std::vector<Box>& taken, const Box& place) {
  for (const Box& other : taken) {
    const int width = std::min(place.right, other.right) - std::max(place.left, other.left);
    const int height = std::min(place.bottom, other.bottom) - std::max(place.top, other.top);
    if (width > 0 && height > 0 && 2L * width * height > static_cast<long>(place.width()) * place.height()) return true;
  }
  return false;
}

/// The box shrunk to the ink inside it; empty when it holds none.
Box shrunk(const Ink& ink, const Box& box) {
  Box result{box.right, box.bottom, box.left, box.top};
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (!ink.at(x, y)) continue;
      result = {std::min(result.left, x), std::min(result.top, y), std::max(result.right, x + 1),
                std::max(result.bottom, y + 1)};
    }
  }
  return result;
}

/// The parts of the block between the rows that hold none of its ink, or where there are none between such columns,
/// each shrunk to its ink: lines of text, or texts side by side. One part when neither parts it.
std::vector<Box> parts(const Ink& ink, const Box& block) {
  for (const bool byRows : {true, false}) {
    std::vector<Box> result;
    const int first = byRows ? block.top : block.left;
    const int end = byRows ? block.bottom : block.right;
    int start = first;
    for (int at = first; at <= end; ++at) {
      const Box line = byRows ? Box{block.left, at, block.right, at + 1} : Box{at, block.top, at + 1, block.bottom};
      if (at < end && ink.count(line) > 0) continue;
      const Box part = byRows ? Box{block.left, start, block.right, at} : Box{start, block.top, at, block.bottom};
      if (ink.count(part) > 0) result.push_back(shrunk(ink, part));
      start = at + 1;
    }
    if (result.size() > 1) return result;
  }
  return {block};
}

std::string describe(const Box& box) {
  return std::to_string(box.width()) + "x" + std::to_string(box.height()) + " at " + std::to_string(box.left) + "," +
         std::to_string(box.top);
}

/// Looks for upright copies of the flag-0 page's blocks on the mirrored page, each on a place of its own, and claims
/// the mirrored page's ink that they account for.
class CopySearch {
public:
  CopySearch(const Ink& before, const Ink& after, Change change)
      : before_(before),
        after_(after),
        change_(change),
        copies_(after.blocks()),
        claimed_(after_.width() * std::size_t(after_.height())) {}

  /// Whether the block has a copy, whole or in its parts: texts that stand a few pixels apart on the flag-0 page are
  /// one block there, which the mirror may part (an axis' numbers beside its title, on the title's other side once
  /// mirrored in x), and then each is looked for on its own.
  bool findInParts(const Box& block) {
    if (find(block)) return true;
    const std::vector<Box> split = parts(before_, block);
    if (split.size() < 2) return false;
    bool all = true;
    for (const Box& part : split) all &= findInParts(part);
    return all;
  }

  bool claimed(int x, int y) const { return claimed_[after_.index(x, y)]; }

private:
  /// The copy that stands alone and differs least, counting what either has without the other; else the place
  /// inside other ink that has most of the block's, at least all but kCopyShare of it.
  bool find(const Box& block) {
    const long pixels = before_.count(block);
    const long most = static_cast<long>(kCopyShare * static_cast<double>(pixels));
    bool found = false;
    double best = kCopyShare;
    std::pair<int, int> at;
    for (const auto& [x, y] : corners(block, copies_, change_)) {
      if (takenPlace(taken_, {x, y, x + block.width(), y + block.height()})) continue;
      const long lost = uncovered(before_, block, after_, x, y, most);
      if (lost > most) continue;
      const double share =
          static_cast<double>(lost + added(before_, block, after_, x, y)) /
          static_cast<double>(pixels + after_.count({x - kBlockGap, y - kBlockGap, x + block.width() + kBlockGap,
                                                     y + block.height() + kBlockGap}));
      if (share <= best) found = true, best = share, at = {x, y};
    }
    long fewest = most;
    for (const auto& [x, y] : found ? std::vector<std::pair<int, int>>{} : inside(block, copies_, after_, change_)) {
      const long lost = uncovered(before_, block, after_, x, y, fewest);
      if (lost <= fewest) found = true, fewest = lost, at = {x, y};
    }
    if (!found) return false;
    claim(before_, block, after_, claimed_, at.first, at.second);
    taken_.push_back({at.first, at.second, at.first + block.width(), at.second + block.height()});
    return true;
  }

  const Ink& before_;
  const Ink& after_;
  Change change_;
  std::vector<Box> copies_;
  std::vector<bool> claimed_;
  std::vector<Box> taken_;
};

}  // namespace

TextInkVerdict compareTextInk(cairo_surface_t* plain, cairo_surface_t* plainBare, cairo_surface_t* mirrored,
                              cairo_surface_t* mirroredBare, Change change) {
  const Ink before(plain, plainBare);
  const Ink after(mirrored, mirroredBare);
  CopySearch search(before, after, change);
  long ink = 0;
  long lostInk = 0;
  std::string missing;
  for (const Box& block : before.blocks()) {
    const long pixels = before.count(block);
    ink += pixels;
    if (search.findInParts(block)) continue;
    lostInk += pixels;
    missing += (missing.empty() ? "" : ", ") + describe(block);
  }
  long unclaimed = 0;
  long afterInk = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (!after.at(x, y)) continue;
      ++afterInk;
      unclaimed += !search.claimed(x, y);
    }
  }
  TextInkVerdict verdict;
  verdict.share = ink > 0 ? static_cast<double>(lostInk) / static_cast<double>(ink) : 0;
  const bool added = static_cast<double>(unclaimed) > kCopyShare * static_cast<double>(afterInk);
  verdict.passed = missing.empty() && !added;
  if (!missing.empty()) verdict.detail = "no upright copy of the text at " + missing;
  if (added) {
    verdict.detail += std::string(verdict.detail.empty() ? "" : "; ") + std::to_string(unclaimed) + " of " +
                      std::to_string(afterInk) + " pixels of text ink that flag 0 has no text for";
  }
  return verdict;
}

long inkOutside(cairo_surface_t* picture, cairo_surface_t* bare, const std::vector<PixelBox>& boxes) {
  const Ink ink(picture, bare);
  long outside = 0;
  for (int y = 0; y < ink.height(); ++y) {
    for (int x = 0; x < ink.width(); ++x) {
      if (!ink.at(x, y)) continue;
      outside += std::none_of(boxes.begin(), boxes.end(), [&](const PixelBox& box) { return box.holds(x, y); });
    }
  }
  return outside;
}

}  // namespace sweep
