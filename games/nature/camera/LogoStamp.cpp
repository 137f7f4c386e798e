// The logo's pick by photo height and its clipped blend into the photo's corner.
#include "games/nature/camera/LogoStamp.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Feldra::Runtime::Camera {

std::string LogoPathFor(int size) {
    const char* n = size > 1535 ? "1536" : size > 767 ? "768" : "640";
    return std::string("Textures/Logo/naturelogo_") + n + ".png";
}

void StampLogo(std::vector<engine::Color>& photo, int width, int height, const std::vector<engine::Color>& logo,
               int logoWidth, int logoHeight) {
    if (width <= 0 || height <= 0 || logoWidth <= 0 || logoHeight <= 0) return;
    // Only as many rows as both lists really hold.
    const long long photoRows = std::min<long long>(height, static_cast<long long>(photo.size()) / width);
    const long long logoRows = std::min<long long>(logoHeight, static_cast<long long>(logo.size()) / logoWidth);
    const long long rows = std::min(photoRows, logoRows);
    // The logo's column i lands on the photo's column width - logoWidth + i: a wider logo loses
    // its left part.
    const long long firstColumn = std::max<long long>(0, static_cast<long long>(logoWidth) - width);
    for (long long j = 0; j < rows; ++j) {
        for (long long i = firstColumn; i < logoWidth; ++i) {
            const engine::Color& l = logo[static_cast<size_t>(j * logoWidth + i)];
            const float a = l.a;
            if (!std::isfinite(l.r) || !std::isfinite(l.g) || !std::isfinite(l.b) || !std::isfinite(a) || a <= 0.0f)
                continue;
            const float t = std::min(a, 1.0f);
            const long long x = width - logoWidth + i;
            engine::Color& p = photo[static_cast<size_t>(j * width + x)];
            p = {p.r + (l.r - p.r) * t, p.g + (l.g - p.g) * t, p.b + (l.b - p.b) * t, p.a + (a - p.a) * t};
        }
    }
}

} // namespace Feldra::Runtime::Camera
