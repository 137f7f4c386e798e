// SvgRasterizer: turns an SVG into PNG bytes by running rsvg-convert (librsvg), at the SVG's own
// size or at a width and/or height given (one alone keeps the aspect ratio).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace pipkin::content {

class SvgRasterizer {
public:
    // 0 for a side means "from the SVG". Returns false with error holding rsvg-convert's words.
    static bool Rasterize(const std::filesystem::path& svg, std::uint32_t width, std::uint32_t height, std::string& png,
                          std::string& error);
};

} // namespace pipkin::content
