// The photo's way into the album, as the photo button hands it over: a writer killed in the
// middle of saving a picture leaves the album's picture of that name as it was or wholly new.
#include "games/inventions/interface/PhotoButton.h"
#include "games/inventions/kit/Screenshot.h"

#include "framework/presentation/Photo/CameraRoll.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/KillMidWrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace Tinkra::Scripts::GUI::MainScene {
namespace {

namespace fs = std::filesystem;

class PhotoAlbumTests : public engine::testing::EngineFixture {};

// A photo whose every pixel carries its generation, stamped with a logotype as the button does.
engine::Ref<engine::Texture2D> Photo(int generation) {
    auto picture = engine::MakeRef<engine::Texture2D>(512, 512, engine::TextureFormat::RGB24, false);
    const float g = static_cast<float>(generation % 200) / 255.0f;
    picture->SetPixels(std::vector<engine::Color>(512 * 512, engine::Color{g, g, g, 1}));
    PhotoButton::StampLogo(*picture, std::vector<engine::Color>(40 * 10, engine::Color{1, 1, 1, 1}), 40, 10);
    return picture;
}

TEST_F(PhotoAlbumTests, APictureWriterKilledMidSaveLeavesTheAlbumsPictureOldOrNewAndWhole) {
    const fs::path album = engine::Paths::picturesPath() / "Pipkin";
    const std::string name = "2027-01-02-000000.000.png";
    ASSERT_TRUE(VumoPhoto::CameraRoll::Save(Photo(0), name));
    std::mt19937 rng(20270102);
    int last = 0;
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(engine::testing::KillWriterMidWrite(
            [&](int readyFd) {
                for (int generation = last + 1;; ++generation) {
                    if (!VumoPhoto::CameraRoll::Save(Photo(generation), name)) ::_exit(3);
                    if (generation == last + 1) {
                        const char c = 1;
                        if (::write(readyFd, &c, 1) != 1) ::_exit(4);
                    }
                }
            },
            rng, 60000));
        engine::Texture2D picture(2, 2);
        ASSERT_TRUE(picture.LoadImageFromFile(album / name)) << "round " << round << ": the picture is whole";
        EXPECT_EQ(picture.width(), 512);
        const int generation = picture.GetPixels32()[0].r;
        EXPECT_GT(generation, last % 200) << "round " << round << " kept a finished save";
        EXPECT_EQ(picture.GetPixels32()[20 * 512 + 512 - 20 - 40].r, 255) << "the logotype in its corner";
        last = generation;
        // Temporaries the killed writer left are cleared by the next save.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(album, ec))
            EXPECT_TRUE(entry.path().filename() == name ||
                        engine::AtomicFile::IsTemporaryName(entry.path().filename().string()))
                << entry.path();
    }
}

} // namespace
} // namespace Tinkra::Scripts::GUI::MainScene
