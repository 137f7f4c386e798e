// ImageCompare: PNG reading and writing through libpng, pixel differences, reference checks.
#include "engine/testing/ImageCompare.h"

#include <png.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace engine::testing {

// Checks rendered pixels against a PNG on disk. FromBottomUp turns a bottom-first buffer into the
// top-first Image that the other functions work on. MatchesReference ties the rest together: it
// loads the reference with LoadPng, measures with Compare and, on a mismatch, saves the actual
// picture under FailureDir. In update mode it writes the reference and compares nothing.
Image Image::FromBottomUp(int width, int height, const uint8_t* rgba) {
    Image img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<size_t>(width) * height * 4);
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&img.rgba[static_cast<size_t>(height - 1 - y) * row], rgba + static_cast<size_t>(y) * row, row);
    return img;
}

// Reads the header first, then the pixels into a buffer sized from it. `error` may be null and is
// set only on failure; `out` may already be resized when the second step fails.
bool LoadPng(const std::filesystem::path& path, Image& out, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        if (error) *error = image.message;
        return false;
    }
    // Must be set between the two steps: PNG_IMAGE_SIZE depends on it, and libpng converts
    // whatever the file holds to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool SavePng(const std::filesystem::path& path, const Image& img) {
    std::error_code ec;
    // The error code is ignored here, because a missing directory makes the write below fail and
    // return false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(img.width);
    image.height = static_cast<png_uint_32>(img.height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, img.rgba.data(), 0, nullptr) != 0;
}

ImageDifference Compare(const Image& a, const Image& b) {
    ImageDifference d;
    d.sameSize = a.width == b.width && a.height == b.height && a.rgba.size() == b.rgba.size();
    // Differing sizes return with both differences at 0, so callers must look at sameSize first.
    // Two empty images count as equal.
    if (!d.sameSize || a.rgba.empty()) return d;
    uint64_t sum = 0;
    // If one pixel differs by 0, 0, 0 and 8, the mean is 2 and the maximum 8. The mean shows a
    // slight shift over the whole picture, the maximum a single bad spot.
    for (size_t i = 0; i < a.rgba.size(); ++i) {
        int diff = std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
        sum += static_cast<uint64_t>(diff);
        if (diff > d.maxDifference) d.maxDifference = diff;
    }
    d.meanDifference = static_cast<double>(sum) / static_cast<double>(a.rgba.size());
    return d;
}

std::filesystem::path FailureDir() {
    std::error_code ec;
    // On Linux this link names the running binary, so the result doesn't depend on the working
    // directory. If it can't be read, the temporary directory serves instead.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::temp_directory_path() / "image-failures";
    return exe.parent_path() / "image-failures";
}

::testing::AssertionResult MatchesReference(const Image& actual, const std::filesystem::path& referencePng,
                                            ImageTolerance tolerance) {
    const char* update = std::getenv("PIPKIN_UPDATE_REFERENCES");
    // Only the exact value "1" turns on writing; any other value compares as usual.
    if (update && std::strcmp(update, "1") == 0) {
        if (!SavePng(referencePng, actual)) return ::testing::AssertionFailure() << "could not write " << referencePng;
        return ::testing::AssertionSuccess() << "reference written";
    }
    Image expected;
    std::string error;
    auto failure = [&]() {
        auto out = FailureDir() / referencePng.filename();
        SavePng(out, actual);
        return out;
    };
    // A missing or unreadable reference fails the check and is not created, so a new test can't
    // pass unnoticed.
    if (!LoadPng(referencePng, expected, &error)) {
        auto out = failure();
        return ::testing::AssertionFailure()
               << "no reference " << referencePng << " (" << error << "); actual image written to " << out
               << " (PIPKIN_UPDATE_REFERENCES=1 writes references)";
    }
    ImageDifference d = Compare(actual, expected);
    if (!d.sameSize) {
        auto out = failure();
        return ::testing::AssertionFailure()
               << "size " << actual.width << "x" << actual.height << " differs from the reference's " << expected.width
               << "x" << expected.height << "; actual written to " << out;
    }
    // The limits themselves still pass: with the defaults, a mean of 1.0 and a maximum of 32 are
    // accepted.
    if (d.meanDifference > tolerance.mean || d.maxDifference > tolerance.max) {
        auto out = failure();
        return ::testing::AssertionFailure()
               << "differs from " << referencePng.filename() << ": mean " << d.meanDifference << " (allowed "
               << tolerance.mean << "), max " << d.maxDifference << " (allowed " << tolerance.max
               << "); actual written to " << out;
    }
    return ::testing::AssertionSuccess();
}

} // namespace engine::testing
