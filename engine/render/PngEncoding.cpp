// PNG encoding and decoding of plain pixel bytes over the renderer's own encoder.
#include "engine/render/PngEncoding.h"

#include "engine/render/internal/Png.h"

namespace engine {

// Checks the byte count against the size and format, then hands the pixels to the internal
// encoder, which takes a channel count instead of a format.
std::vector<uint8_t> EncodePngPixels(const std::vector<uint8_t>& pixels, int width, int height, TextureFormat format) {
    if (width <= 0 || height <= 0) return {};
    const int channels = Texture2D::BytesPerPixel(format);
    // Widened before multiplying, so large dimensions do not overflow int.
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels))
        return {};
    if (format == TextureFormat::Alpha8) {
        // Filled with 255 so only alpha needs writing: a source byte of 128 becomes 255, 255, 255,
        // 128.
        std::vector<uint8_t> rgba(pixels.size() * 4, 255);
        for (size_t i = 0; i < pixels.size(); ++i) rgba[i * 4 + 3] = pixels[i];
        return render_internal::EncodePng(rgba.data(), width, height, 4);
    }
    return render_internal::EncodePng(pixels.data(), width, height, channels);
}

bool DecodePngPixels(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint8_t>& rgba,
                     std::string& error) {
    return render_internal::DecodePng(data, size, width, height, rgba, error);
}

} // namespace engine
