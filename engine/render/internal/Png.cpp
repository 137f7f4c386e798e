// PNG through libpng's simplified read and write calls.
#include "engine/render/internal/Png.h"

#include <png.h>

#include <cstring>

namespace engine::render_internal {

// Works in two libpng steps, header first and pixels second, so the size can be checked before
// memory is taken. The output arguments other than `error` are written only after both succeed.
bool DecodePng(const uint8_t* data, size_t size, int& width, int& height, std::vector<uint8_t>& rgba,
               std::string& error) {
    // The size test comes first because the signature check reads eight bytes.
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = "not a PNG image";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("bad PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    // Must be set before the size and stride macros below, which work from it; grey or palette
    // files are expanded to four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    // Guard against absurd headers before allocating.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        error = "PNG size " + std::to_string(image.width) + "x" + std::to_string(image.height) + " is out of range";
        png_image_free(&image);
        return false;
    }
    // At the largest accepted size this is 16384 * 16384 * 4 bytes, 1 GiB, which still fits 32
    // bits.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative row stride stores the image bottom row first.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        error = std::string("bad PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    rgba = std::move(pixels);
    return true;
}

std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels) {
    if (!pixels || width <= 0 || height <= 0) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // Counts other than 1 and 3 are read as four bytes per pixel.
    image.format = channels == 1 ? PNG_FORMAT_GRAY : channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    // Rows are taken as tightly packed: 5 RGB pixels give a stride of -15.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_alloc_size_t size = 0;
    // With no output buffer, this call only works out the bytes needed.
    if (!png_image_write_get_memory_size(image, size, 0, pixels, stride, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, stride, nullptr)) return {};
    out.resize(size);
    return out;
}

} // namespace engine::render_internal
