// Image comparison for tests that check rendered pictures against small reference PNGs.
//
// A comparison passes when both images have the same size, the mean of all channel
// differences is within `mean` and no channel differs by more than `max` (0..255). On failure
// the actual image is written to "image-failures/<reference name>" beside the test executable
// (in the build tree), for a look.
//
// Regenerating references: run the test binary with PIPKIN_UPDATE_REFERENCES=1; every
// comparison then writes its actual image over the reference and passes. Review the new
// pictures before committing them.
#pragma once

#include "engine/testing/Export.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

// 8-bit RGBA pixels, top row first.
struct PIPKIN_TESTING_API Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    // From pixels stored bottom row first (as GL and textures keep them).
    static Image FromBottomUp(int width, int height, const uint8_t* rgba);
};

PIPKIN_TESTING_API bool LoadPng(const std::filesystem::path& path, Image& out, std::string* error = nullptr);
PIPKIN_TESTING_API bool SavePng(const std::filesystem::path& path, const Image& image);

struct ImageDifference {
    bool sameSize = false;
    double meanDifference = 0; // over every channel of every pixel
    int maxDifference = 0;
};
PIPKIN_TESTING_API ImageDifference Compare(const Image& actual, const Image& expected);

struct ImageTolerance {
    double mean = 1.0;
    int max = 32;
};

// The directory failed images go to.
PIPKIN_TESTING_API std::filesystem::path FailureDir();

PIPKIN_TESTING_API ::testing::AssertionResult MatchesReference(const Image& actual,
                                                               const std::filesystem::path& referencePng,
                                                               ImageTolerance tolerance = {});

} // namespace engine::testing
