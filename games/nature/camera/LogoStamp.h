// The photo's logo: which of the three logo pictures suits a photo of a given height, and the
// stamp of a logo into the photo's bottom-right corner, blended by the logo's own alpha and clipped
// to the photo (a logo larger than the photo covers only what lies inside it).
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Feldra::Runtime::Camera {

// The scoped path of the logo for a photo `size` pixels high:
// "Textures/Logo/naturelogo_<n>.png", n "1536" above 1535, "768" above 767, else "640".
GAMES_NATURE_API std::string LogoPathFor(int size);

// Blends the logo (logoWidth x logoHeight colours, row by row from the bottom) into the photo
// (width x height colours, likewise) at (width - logoWidth + i, j): P + (L - P) * L.a on all four
// channels. Pixels outside the photo, and colours missing from a short list, are left out; a
// non-finite logo colour is taken as transparent. The counts are range-checked: nothing is ever
// read or written out of range.
GAMES_NATURE_API void StampLogo(std::vector<engine::Color>& photo, int width, int height,
                                const std::vector<engine::Color>& logo, int logoWidth, int logoHeight);

} // namespace Feldra::Runtime::Camera
