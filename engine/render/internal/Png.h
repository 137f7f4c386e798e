// PNG decoding and encoding over libpng's simplified interface. Pixels are 8-bit RGBA, or
// 1/3/4 channels on encoding, with the bottom row first as textures keep them. Private to
// engine/render.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render_internal {

// RGBA pixels of a PNG, bottom row first; false with a reason on bad or truncated data.
bool DecodePng(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint8_t>& rgba,
               std::string& error);
// A PNG of pixels with 1 (grey), 3 (RGB) or 4 (RGBA) channels, bottom row first; empty on failure.
std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels);

} // namespace engine::render_internal
