// The photo button's own work apart from a scene: the logotype's blend into the picture's lower
// right corner (where it lands, what a clear or half-clear pixel does, what a logo too large for
// the picture or of the wrong size does), and the album's writer, killed in the middle of saving,
// leaving the album's picture old or new and whole, never torn.
#include "games/character_maker/show/PhotoButton.h"

#include "engine/core/GameObject.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/KillMidWrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace Dolbo {
namespace {

namespace fs = std::filesystem;
using engine::Color;

class PhotoButtonTests : public engine::testing::EngineFixture {};

// An RGB picture of one grey.
std::vector<std::uint8_t> Grey(int w, int h, std::uint8_t v) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3, v);
}

std::uint8_t PixelAt(const std::vector<std::uint8_t>& rgb, int w, int x, int y, int c = 0) {
    return rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c];
}

TEST_F(PhotoButtonTests, TheLogotypeLandsTwentyEightFromTheRightAndTwentyAboveTheBottom) {
    constexpr int W = 200, H = 120, LW = 30, LH = 10;
    // Opaque red, with a clear column at i = 0 and a half-clear white one at i = 1.
    std::vector<Color> logo(LW * LH, Color{1, 0, 0, 1});
    for (int j = 0; j < LH; ++j) logo[j * LW] = {0, 1, 0, 0}, logo[j * LW + 1] = {1, 1, 1, 0.5f};
    auto rgb = Grey(W, H, 100);
    PhotoButton::BlendLogo(rgb, W, H, 3, logo, LW, LH);
    const int left = W - LW - 28, bottom = 20;
    struct Case {
        const char* what;
        int x, y;
        std::uint8_t r, g;
    };
    const Case cases[] = {
        {"a clear logo pixel leaves the picture", left, bottom, 100, 100},
        {"half clear: half and half", left + 1, bottom, 178, 178},
        {"the first opaque pixel", left + 2, bottom, 255, 0},
        {"the logo's top right", left + LW - 1, bottom + LH - 1, 255, 0},
        {"just right of the logo", left + LW, bottom, 100, 100},
        {"just above it", left + 5, bottom + LH, 100, 100},
        {"just below it", left + 5, bottom - 1, 100, 100},
        {"the picture's corner", W - 1, 0, 100, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PixelAt(rgb, W, c.x, c.y, 0), c.r) << c.what;
        EXPECT_EQ(PixelAt(rgb, W, c.x, c.y, 1), c.g) << c.what;
    }
}

TEST_F(PhotoButtonTests, TheBlendStaysInsideThePictureAndIgnoresALogoOfTheWrongSize) {
    struct Case {
        const char* what;
        int w, h, logoW, logoH, logoPixels, channels;
        int changed; // pixels the blend changed
    };
    const Case cases[] = {
        {"a logo wider and taller than the picture", 40, 30, 100, 50, 100 * 50, 3, 12 * 10},
        {"a logo of the picture's size", 64, 64, 64, 64, 64 * 64, 3, 36 * 44},
        {"a picture smaller than the margins", 20, 10, 8, 8, 64, 3, 0},
        {"fewer logo pixels than its size says", 64, 64, 10, 10, 99, 3, 0},
        {"no logo", 64, 64, 0, 0, 0, 3, 0},
        {"a four-channel picture", 64, 64, 10, 10, 100, 4, 100},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.w) * c.h * c.channels, 100);
        const std::vector<Color> logo(static_cast<std::size_t>(c.logoPixels), Color{1, 1, 1, 1});
        PhotoButton::BlendLogo(pixels, c.w, c.h, c.channels, logo, c.logoW, c.logoH);
        int changed = 0;
        for (std::size_t p = 0; p < pixels.size(); p += c.channels) changed += pixels[p] != 100;
        EXPECT_EQ(changed, c.changed) << c.what;
        if (c.channels == 4) {
            const std::size_t corner = (static_cast<std::size_t>(20) * c.w + (c.w - c.logoW - 28)) * 4;
            EXPECT_EQ(pixels[corner + 3], 255) << "alpha a x a + (1 - a) x alpha";
        }
    }
}

// A picture whose every pixel carries its generation.
engine::Ref<engine::Texture2D> Picture(int generation) {
    auto picture = engine::MakeRef<engine::Texture2D>(256, 256, engine::TextureFormat::RGB24, false);
    picture->LoadRawTextureData(Grey(256, 256, static_cast<std::uint8_t>(generation % 250)));
    return picture;
}

TEST_F(PhotoButtonTests, AnAlbumWriterKilledMidSaveLeavesThePictureOldOrNewAndWhole) {
    const fs::path album = engine::Paths::picturesPath() / "Pipkin";
    auto go = engine::GameObject::Create("Button_Photo");
    auto button = go->AddComponent<PhotoButton>();
    // The writers are children: the album's worker starts in each of them, never here, so that no
    // child inherits a worker it does not have.
    fs::path photo;
    std::mt19937 rng(20270102);
    int last = 0;
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(engine::testing::KillWriterMidWrite(
            [&](int readyFd) {
                for (int generation = last + 1;; ++generation) {
                    button->texture2 = Picture(generation);
                    button->SaveToAlbum();
                    PhotoButton::FinishAlbumWrites();
                    if (generation == last + 1) {
                        const char c = 1;
                        if (::write(readyFd, &c, 1) != 1) ::_exit(4);
                    }
                }
            },
            rng, 40000));
        if (photo.empty())
            for (const auto& entry : fs::directory_iterator(album))
                if (entry.path().extension() == ".png") photo = entry.path();
        std::string bytes;
        ASSERT_TRUE(engine::AtomicFile::Read(photo, bytes).ok()) << "round " << round << ": " << photo;
        engine::Texture2D read(2, 2);
        ASSERT_TRUE(read.LoadImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
            << "round " << round << ": the picture is whole";
        EXPECT_EQ(read.width(), 256);
        const int generation = read.GetPixels32()[0].r;
        EXPECT_EQ(read.GetPixels32().back().r, generation) << "one picture, not two halves";
        EXPECT_GT(generation, last % 250) << "round " << round << " kept a finished save";
        last = generation;
        for (const auto& entry : fs::directory_iterator(album))
            EXPECT_TRUE(entry.path() == photo || engine::AtomicFile::IsTemporaryName(entry.path().filename().string()))
                << entry.path();
    }
}

} // namespace
} // namespace Dolbo
