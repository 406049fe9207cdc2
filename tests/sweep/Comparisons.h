// What a page's image flags do to its picture, done to a picture: the mirrors and turns of a whole page, on whole
// pixels so that nothing is resampled.
#pragma once

#include "support/Pictures.h"

namespace sweep {

/// The change to a picture that an image flag asks of its page.
enum class Change { MirrorX, MirrorY, MirrorBoth, TurnQuarter, TurnHalf, TurnThreeQuarters };

/// What the flag does to the picture of the page as flag 0 draws it.
Change changeOf(int imageFlags);

/// The picture changed so: mirrored about its middle, or turned counter-clockwise by a quarter, a half or three
/// quarters (a quarter turn takes the top-left corner to the bottom-left one, as flag 0x80 turns a page).
pictures::Surface changed(cairo_surface_t* picture, Change change);

}  // namespace sweep
