// PNG encoding and decoding of plain pixel bytes, apart from any texture: it touches no engine object and no
// graphics context, so a worker thread may encode a copy of a texture's pixels while the main
// thread goes on drawing.
#pragma once

#include "engine/render/Export.h"

#include "engine/render/Texture2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A PNG of width x height pixels kept as a Texture2D of that format keeps them (bottom row first,
// GetRawTextureData's bytes): RGB for RGB24, Alpha8 as white with alpha, else RGBA, as
// Texture2D::EncodeToPNG writes them. Empty when the size does not match the bytes or the encoder
// fails. Safe on any thread.
ENGINE_RENDER_API std::vector<uint8_t> EncodePngPixels(const std::vector<uint8_t>& pixels, int width, int height,
                                                       TextureFormat format);

// Decodes a PNG into RGBA pixels laid out as a Texture2D of RGBA32 keeps them (what
// Texture2D::LoadImage would hold); false with a reason in `error` when the bytes are no whole PNG.
// Safe on any thread.
ENGINE_RENDER_API bool DecodePngPixels(const uint8_t* data, size_t size, int& width, int& height,
                                       std::vector<uint8_t>& rgba, std::string& error);

} // namespace engine
