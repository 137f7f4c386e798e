// Pictures of three of the shell's screens as the app shows them: the executable run headless
// with the developer switch that opens one screen at start, the screen's card cut out of the
// screenshot (the scene behind it is not what is checked) and compared, at a quarter of the size
// so edge pixels do not decide, with our reference pictures.
#include "engine/testing/ImageCompare.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The part of an image at (x, y) of size w x h.
engine::testing::Image Crop(const engine::testing::Image& image, int x, int y, int w, int h) {
    engine::testing::Image out;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            for (int c = 0; c < 4; ++c)
                out.rgba[(static_cast<size_t>(row) * w + col) * 4 + c] = image.At(x + col, y + row)[c];
    return out;
}

// A quarter-size copy: each pixel the mean of a 4 x 4 block.
engine::testing::Image Quarter(const engine::testing::Image& image) {
    engine::testing::Image out;
    out.width = image.width / 4;
    out.height = image.height / 4;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx) sum += image.At(x * 4 + dx, y * 4 + dy)[c];
                out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + c] = static_cast<uint8_t>(sum / 16);
            }
    return out;
}

struct Shot {
    const char* view;
    const char* language;
    const char* reference;
    int x, y, w, h; // the card, in the 1280 x 720 screenshot
};

class ScreensScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(ScreensScreenshot, MatchesItsReferencePicture) {
    const Shot& shot = GetParam();
    engine::testing::TempDir home("pipkin-screens-shot");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    auto png = home / "shot.png";
    std::string cmd = "PIPKIN_HOME='" + home.path().string() + "' LANGUAGE=" + shot.language +
                      " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                      "' --headless --developer --frames 90 --show-view " + shot.view + " --screenshot '" +
                      png.string() + "' > '" + (home / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << engine::testing::ReadFile(home / "log.txt");
    engine::testing::Image image;
    std::string error;
    ASSERT_TRUE(engine::testing::LoadPng(png, image, &error)) << error;
    auto reference =
        std::filesystem::path(std::getenv("PIPKIN_SOURCE_DIR")) / "app" / "startup" / "tests" / "data" / shot.reference;
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    EXPECT_TRUE(engine::testing::MatchesReference(Quarter(Crop(image, shot.x, shot.y, shot.w, shot.h)), reference,
                                                  {.mean = 1.5, .max = 48}));
}

INSTANTIATE_TEST_SUITE_P(
    ThreeScreens, ScreensScreenshot,
    ::testing::Values(Shot{"VumoStore.ErrorNoInternetRetryView", "en", "no_internet_retry_en.png", 280, 212, 720, 428},
                      Shot{"VumoStore.ActivityIndicatorConnectingView", "ja", "connecting_ja.png", 440, 196, 400, 312},
                      Shot{"PipkinBundle.Store.ErrorDownloadingNoSpaceLeftView", "ar", "no_space_left_ar.png", 280, 252,
                           720, 340}),
    [](const ::testing::TestParamInfo<Shot>& info) {
        return std::string(info.param.reference).substr(0, std::string(info.param.reference).find('.'));
    });

} // namespace
